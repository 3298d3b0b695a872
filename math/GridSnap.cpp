#include "math/GridSnap.h"

#include <cmath>

namespace {

template <class V, class S>
BoundingBoxImpl<V> Snap(const BoundingBoxImpl<V>& box, S cell, int margin) {
    const S m = static_cast<S>(margin);
    auto lo = [&](S v) { return (std::floor(v / cell) - m) * cell; };
    auto hi = [&](S v) { return (std::ceil(v / cell) + m) * cell; };
    return {V{lo(box.min.x), lo(box.min.y), lo(box.min.z)}, V{hi(box.max.x), hi(box.max.y), hi(box.max.z)}};
}

}  // namespace

BoundingBoxImpl<Vec3d> SnapBoxToGrid(const BoundingBoxImpl<Vec3d>& box, double cell, int margin) {
    return Snap(box, cell, margin);
}

BoundingBoxImpl<Vec3f> SnapBoxToGridF(const BoundingBoxImpl<Vec3f>& box, float cell, int margin) {
    return Snap(box, cell, margin);
}
