#include "geometry/DrawingCache.h"

#include "geometry/DrawingGeometry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace geometry {

// ------------------------------------------------------------ IntervalSet

void IntervalSet::Insert(int lo, int hi) {
    if (hi < lo) return;
    std::vector<Interval> out;
    out.reserve(intervals_.size() + 1);
    bool placed = false;
    for (const Interval& iv : intervals_) {
        // Touching neighbours (hi + 1 == lo) merge as well: the set is of ints.
        if (static_cast<long long>(iv.second) + 1 < lo) {
            out.push_back(iv);
        } else if (static_cast<long long>(hi) + 1 < iv.first) {
            if (!placed) {
                out.emplace_back(lo, hi);
                placed = true;
            }
            out.push_back(iv);
        } else {
            lo = std::min(lo, iv.first);
            hi = std::max(hi, iv.second);
        }
    }
    if (!placed) out.emplace_back(lo, hi);
    std::sort(out.begin(), out.end());
    intervals_ = std::move(out);
}

void IntervalSet::Remove(int lo, int hi) {
    if (hi < lo) return;
    std::vector<Interval> out;
    out.reserve(intervals_.size() + 1);
    for (const Interval& iv : intervals_) {
        if (iv.second < lo || iv.first > hi) {
            out.push_back(iv);
            continue;
        }
        if (iv.first < lo) out.emplace_back(iv.first, lo - 1);
        if (iv.second > hi) out.emplace_back(hi + 1, iv.second);
    }
    intervals_ = std::move(out);
}

bool IntervalSet::Contains(int index) const {
    const auto it = std::upper_bound(intervals_.begin(), intervals_.end(), index,
                                     [](int v, const Interval& iv) { return v < iv.first; });
    return it != intervals_.begin() && std::prev(it)->second >= index;
}

std::vector<int> IntervalSet::GetIndices() const {
    std::vector<int> out;
    for (const Interval& iv : intervals_) {
        for (long long i = iv.first; i <= iv.second; ++i) out.push_back(static_cast<int>(i));
    }
    return out;
}

// -------------------------------------------------------- per-entry caches

template <class T>
void DrawingPerCache<T>::Detach() {
    if (this->values && this->values.use_count() > 1) {
        this->values = std::make_shared<std::vector<T>>(*this->values);
    }
}

template <class T>
const T& DrawingPerCache<T>::Get(const DrawingGeometry& drawing, int index) const {
    DrawingPerCache& self = Self();
    if (!self.values) {
        const int n = this->GetCount(drawing);
        if (index < 0 || index >= n) {
            throw std::out_of_range("drawing cache entry " + std::to_string(index) + " of " + std::to_string(n));
        }
        T value = Compute(drawing, index);
        auto fresh = std::make_shared<std::vector<T>>(static_cast<std::size_t>(n));
        (*fresh)[static_cast<std::size_t>(index)] = std::move(value);
        self.invalid.Clear();
        self.invalid.Insert(0, index - 1);
        self.invalid.Insert(index + 1, n - 1);
        self.values = std::move(fresh);
        return (*self.values)[static_cast<std::size_t>(index)];
    }
    if (index < 0 || static_cast<std::size_t>(index) >= self.values->size()) {
        throw std::out_of_range("drawing cache entry " + std::to_string(index) + " of " +
                                std::to_string(self.values->size()));
    }
    if (self.invalid.Contains(index)) {
        T value = Compute(drawing, index);
        self.Detach();
        (*self.values)[static_cast<std::size_t>(index)] = std::move(value);
        self.invalid.Remove(index);
    }
    return (*self.values)[static_cast<std::size_t>(index)];
}

template <class T>
void DrawingPerCache<T>::UpdateAll(const DrawingGeometry& drawing) const {
    DrawingPerCache& self = Self();
    if (self.values) {
        if (self.invalid.IsEmpty()) return;
        self.Detach();
        for (const IntervalSet::Interval& iv : self.invalid.GetIntervals()) {
            for (long long i = iv.first; i <= iv.second; ++i) {
                (*self.values)[static_cast<std::size_t>(i)] = Compute(drawing, static_cast<int>(i));
            }
        }
        self.invalid.Clear();
        return;
    }
    const int n = this->GetCount(drawing);
    auto fresh = std::make_shared<std::vector<T>>();
    fresh->reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) fresh->push_back(Compute(drawing, i));
    self.values = std::move(fresh);
    self.invalid.Clear();
}

template <class T>
const std::vector<T>& DrawingPerCache<T>::GetAll(const DrawingGeometry& drawing) const {
    UpdateAll(drawing);
    return *this->values;
}

template <class T>
std::vector<T>& DrawingPerCache<T>::GetAllMutable(const DrawingGeometry& drawing) {
    UpdateAll(drawing);
    Detach();
    return *this->values;
}

template <class T>
void DrawingPerCache<T>::Invalidate(int index) {
    if (!this->values) return;
    // Only entries that exist can be stale.
    if (index < 0 || static_cast<std::size_t>(index) >= this->values->size()) return;
    this->invalid.Insert(index);
}

template <class T>
void DrawingPerCache<T>::Invalidate(const std::vector<int>& indices) {
    for (const int i : indices) Invalidate(i);
}

template <class T>
void DrawingPerCache<T>::Append() {
    Append(1);
}

template <class T>
void DrawingPerCache<T>::Append(int count) {
    if (!this->values || count <= 0) return;
    Detach();
    for (int k = 0; k < count; ++k) {
        this->invalid.Insert(static_cast<int>(this->values->size()));
        this->values->emplace_back();
    }
}

template <class T>
void DrawingPerCache<T>::EraseEntry(int index) {
    if (!this->values) return;
    if (index < 0 || static_cast<std::size_t>(index) >= this->values->size()) return;
    Detach();
    this->values->erase(this->values->begin() + index);
    this->invalid.Remove(index);
    IntervalSet moved;
    for (const int c : this->invalid.GetIndices()) moved.Insert(c > index ? c - 1 : c);
    this->invalid = std::move(moved);
}

template <class T>
void DrawingPerCache<T>::EraseEntries(std::vector<int> indices) {
    if (!this->values) return;
    Detach();
    for (const int p : indices) {
        if (p >= 0 && static_cast<std::size_t>(p) < this->values->size()) {
            this->values->erase(this->values->begin() + p);
        }
    }
    std::sort(indices.begin(), indices.end());
    IntervalSet renumbered;
    for (const int d : this->invalid.GetIndices()) {
        if (std::binary_search(indices.begin(), indices.end(), d)) continue;
        const auto below = std::lower_bound(indices.begin(), indices.end(), d) - indices.begin();
        renumbered.Insert(d - static_cast<int>(below));
    }
    this->invalid = std::move(renumbered);
}

template <class T>
void DrawingPerCache<T>::Clear() {
    this->invalid.Clear();
    this->values.reset();
}

template <class T>
int DrawingPerShapeCache<T>::GetCount(const DrawingGeometry& drawing) const {
    return drawing.GetShapeCount();
}

template <class T>
int DrawingPerPointCache<T>::GetCount(const DrawingGeometry& drawing) const {
    return drawing.GetPointCount();
}

template class DrawingPerCache<Vec3d>;
template class DrawingPerCache<Curve3d>;
template class DrawingPerCache<std::vector<DrawingShape::DrawnPoint>>;
template class DrawingPerCache<std::vector<LineSeg2d>>;
template class DrawingPerCache<std::pair<Vec3d, double>>;
template class DrawingPerCache<BoundingBoxImpl<Vec3d>>;
template class DrawingPerCache<std::vector<LineSeg3d>>;
template class DrawingPerCache<std::vector<std::int32_t>>;
template class DrawingPerPointCache<Vec3d>;
template class DrawingPerShapeCache<Curve3d>;
template class DrawingPerShapeCache<std::vector<DrawingShape::DrawnPoint>>;
template class DrawingPerShapeCache<std::vector<LineSeg2d>>;
template class DrawingPerShapeCache<std::pair<Vec3d, double>>;
template class DrawingPerShapeCache<BoundingBoxImpl<Vec3d>>;
template class DrawingPerShapeCache<std::vector<LineSeg3d>>;
template class DrawingPerShapeCache<std::vector<std::int32_t>>;

}  // namespace geometry
