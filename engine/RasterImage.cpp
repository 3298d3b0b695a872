// The diagnostic picture of a raster: one RGB pixel per cell.
#include "engine/GridImage.h"
#include "engine/ImageGridAccessImpl.h"
#include "engine/RasterInstances.h"

#include <cmath>

template <class K, class T>
void ImageGridAccessImpl<K, T>::WriteImage(const std::string& path, const ImageOptions& options,
                                           const std::vector<CornerPoint>& markers,
                                           const ImageRegion& overlay) const {
    auto isSet = [&](std::size_t bit) { return bit < options.size() && options[bit]; };
    const bool fixedRange = isSet(ImageGridAccess::FixedRange);
    const bool blackLow = isSet(ImageGridAccess::BlackLowCells);
    const bool whiteBlocked = isSet(ImageGridAccess::WhiteBlockedCells);
    const bool whiteUnset = isSet(ImageGridAccess::WhiteUnsetCells);
    const T blocked = GetBlockedRaw();
    const T unset = GetUnsetRaw();
    const T minRaw = GetMinRaw();
    const T maxRaw = GetMaxRaw();

    const std::int32_t width = GetWidth();
    const std::int32_t height = GetHeight();
    const std::size_t count = grid_ ? grid_->GetCellCount() : 0;
    const T* cells = count > 0 ? grid_->GetCells() : nullptr;
    std::vector<std::uint8_t> pixels(count * 3 + 1);

    // The grey ramp spans the open values present unless the whole range is asked for.
    T low = minRaw;
    T high = maxRaw;
    if (!fixedRange) {
        bool any = false;
        for (std::size_t i = 0; i < count; ++i) {
            const T v = cells[i];
            if (v < minRaw || v > maxRaw) continue;
            if (!any || v < low) low = v;
            if (!any || v > high) high = v;
            any = true;
        }
        if (!any) {
            low = minRaw;
            high = maxRaw;
        }
    }

    for (std::size_t i = 0; i < count; ++i) {
        const T v = cells[i];
        std::uint8_t* p = pixels.data() + i * 3;
        if (v <= low) {
            p[0] = 0;
            p[1] = blackLow ? 0 : 255;
            p[2] = 0;
        } else if (v == unset) {
            p[0] = whiteUnset ? 255 : 0;
            p[1] = whiteUnset ? 255 : 0;
            p[2] = 255;
        } else if (v == blocked || v > high) {
            p[0] = 255;
            p[1] = whiteBlocked ? 255 : 0;
            p[2] = whiteBlocked ? 255 : 0;
        } else {
            // low < v <= high here, so the grey lies in 1 .. 255.
            const auto grey = static_cast<std::uint8_t>(std::trunc((v - low) * 255.0 / (high - low)));
            p[0] = grey;
            p[1] = grey;
            p[2] = grey;
        }
    }

    for (const CornerPoint& marker : markers) {
        std::size_t index = 0;
        if (!CellIndex(this->GetCellCoords(marker.position), index)) continue;
        std::uint8_t* p = pixels.data() + index * 3;
        p[0] = 255;
        p[1] = 255;
        p[2] = 255;
    }
    overlay.Paint(pixels.data(), count);

    WriteGridImagePng(path, width, height, 3, pixels.data());
}

#define PX_INSTANTIATE_IMAGE(K, T)                                                                   \
    template void ImageGridAccessImpl<K, T>::WriteImage(const std::string&, const ImageOptions&,     \
                                                        const std::vector<CornerPoint>&, const ImageRegion&) const;
PX_FOR_EACH_RASTER_INSTANCE(PX_INSTANTIATE_IMAGE)
