// Filling a raster from what other surface maps hold at the same place.
#include "engine/ImageGridAccessImpl.h"
#include "engine/RasterInstances.h"
#include "engine/SurfaceMap.h"

#include <cstddef>

namespace {

// A measured (open) value at the point; a null map has none.
bool HasValueAt(const SurfaceMap* map, const Vec3f& point) {
    const ImageGridAccess* raster = map != nullptr ? map->GetRaster() : nullptr;
    return raster != nullptr && raster->HasValue(point);
}

// Inside the map's raster and not unset there.
bool KnowsPoint(const SurfaceMap& map, const Vec3f& point) {
    const ImageGridAccess* raster = map.GetRaster();
    return raster != nullptr && raster->IsInside(point) && !raster->IsUnset(point);
}

}  // namespace

template <class K, class T>
template <class Rule>
void ImageGridAccessImpl<K, T>::FillByCentre(Rule rule) {
    if (!grid_) return;
    const std::int32_t width = GetWidth();
    const std::int32_t height = GetHeight();
    const std::size_t w = static_cast<std::size_t>(width);
    T* cells = grid_->GetCells();
    for (std::int32_t c = 0; c < width; ++c) {
        for (std::int32_t r = 0; r < height; ++r) {
            const Vec3f centre(this->origin_.x + (static_cast<float>(c) + 0.5f) * this->cellSize_, this->origin_.y,
                               this->origin_.z + (static_cast<float>(r) + 0.5f) * this->cellSize_);
            T& cell = cells[static_cast<std::size_t>(c) + static_cast<std::size_t>(r) * w];
            cell = rule(centre, cell);
        }
    }
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::MarkOpen(const SurfaceMap& map, const SurfaceMap* extraMap,
                                         const SurfaceMap* fallbackMap, double openValue, double closedValue) {
    const T open = ToRaw(openValue);
    const T closed = ToRaw(closedValue);
    FillByCentre([&](const Vec3f& p, T) {
        const bool yes = HasValueAt(&map, p) || HasValueAt(extraMap, p) ||
                         (HasValueAt(fallbackMap, p) && !KnowsPoint(map, p));
        return yes ? open : closed;
    });
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::MarkOpen(const SurfaceMap& map, std::vector<const SurfaceMap*> maps,
                                         double openValue, double closedValue) {
    const T open = ToRaw(openValue);
    const T closed = ToRaw(closedValue);
    FillByCentre([&](const Vec3f& p, T) {
        if (HasValueAt(&map, p)) return open;
        for (const SurfaceMap* other : maps) {
            if (HasValueAt(other, p)) return open;
        }
        return closed;
    });
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::CopyBlockedAndUnset(const SurfaceMap& source) {
    const ImageGridAccess* raster = source.GetRaster();
    const T blocked = GetBlockedRaw();
    const T unset = GetUnsetRaw();
    FillByCentre([&](const Vec3f& p, T current) {
        if (raster == nullptr || !raster->IsInside(p)) return unset;
        if (raster->GetValue(p) == raster->GetBlockedValue()) return blocked;
        if (raster->IsUnset(p)) return unset;
        return current;
    });
}

#define PX_INSTANTIATE_FILLING(K, T)                                                                             \
    template void ImageGridAccessImpl<K, T>::MarkOpen(const SurfaceMap&, const SurfaceMap*, const SurfaceMap*, \
                                                      double, double);                                         \
    template void ImageGridAccessImpl<K, T>::MarkOpen(const SurfaceMap&, std::vector<const SurfaceMap*>, double, \
                                                      double);                                                 \
    template void ImageGridAccessImpl<K, T>::CopyBlockedAndUnset(const SurfaceMap&);
PX_FOR_EACH_RASTER_INSTANCE(PX_INSTANTIATE_FILLING)
#undef PX_INSTANTIATE_FILLING
