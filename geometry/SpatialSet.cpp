#include "geometry/SpatialSet.h"

#include "math/NanOrder.h"

#include <algorithm>
#include <cmath>

namespace geometry {

namespace {

SpatialInterval HullOf(const SpatialInterval& a, const SpatialInterval& b) {
    if (a.IsEmpty()) return b;
    if (b.IsEmpty()) return a;
    return {std::min(a.lower, b.lower), std::max(a.upper, b.upper)};
}

}  // namespace

SpatialBox SpatialBox::S_OfPoint(const Vec3d& p) {
    SpatialBox box;
    box.axes = {SpatialInterval{p.x, p.x}, SpatialInterval{p.y, p.y}, SpatialInterval{p.z, p.z}};
    return box;
}

SpatialBox SpatialBox::S_OfPoints(const Vec3d& a, const Vec3d& b, const Vec3d& c) {
    SpatialBox box;
    box.axes = {SpatialInterval{std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x})},
                SpatialInterval{std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y})},
                SpatialInterval{std::min({a.z, b.z, c.z}), std::max({a.z, b.z, c.z})}};
    // A NaN coordinate makes its axis empty rather than half-open.
    for (SpatialInterval& axis : box.axes) {
        if (std::isnan(axis.lower) || std::isnan(axis.upper)) axis = SpatialInterval{};
    }
    return box;
}

SpatialBox SpatialBox::S_Hull(const SpatialBox& a, const SpatialBox& b) {
    SpatialBox box;
    for (std::size_t i = 0; i < 3; ++i) box.axes[i] = HullOf(a.axes[i], b.axes[i]);
    return box;
}

bool SpatialBox::Overlaps(const SpatialBox& other, double tolerance) const {
    for (std::size_t i = 0; i < 3; ++i) {
        const SpatialInterval& a = axes[i];
        const SpatialInterval& b = other.axes[i];
        if (!(a.lower <= b.upper + tolerance && b.lower <= a.upper + tolerance)) return false;
    }
    return true;
}

SpatialTree::SpatialTree(std::vector<SpatialBox> boxes) : boxes_(std::move(boxes)) {
    const std::int32_t count = static_cast<std::int32_t>(boxes_.size());
    if (count == 0) return;
    leafOrder_.resize(boxes_.size());
    for (std::int32_t i = 0; i < count; ++i) leafOrder_[static_cast<std::size_t>(i)] = i;
    nodes_.reserve(2 * boxes_.size());
    nodes_.emplace_back();
    Build(0, 0, count, 0);
}

void SpatialTree::Build(std::size_t node, std::int32_t first, std::int32_t count, int axis) {
    const auto begin = leafOrder_.begin() + first;
    SpatialBox hull = boxes_[static_cast<std::size_t>(*begin)];
    for (auto it = begin + 1; it != begin + count; ++it) hull = SpatialBox::S_Hull(hull, boxes_[static_cast<std::size_t>(*it)]);
    nodes_[node].box = hull;
    nodes_[node].first = first;
    nodes_[node].count = count;
    if (count == 1) return;

    // The smallest midpoints first; NaN last, ties by list position, so the
    // partition is the same whatever the selection algorithm does.
    const std::int32_t half = count / 2;
    std::nth_element(begin, begin + half, begin + count, [&](int a, int b) {
        const double ma = boxes_[static_cast<std::size_t>(a)].GetMidpoint(axis);
        const double mb = boxes_[static_cast<std::size_t>(b)].GetMidpoint(axis);
        if (LessNanLast(ma, mb)) return true;
        if (LessNanLast(mb, ma)) return false;
        return a < b;
    });
    const std::size_t child = nodes_.size();
    nodes_[node].child = static_cast<std::int32_t>(child);
    nodes_.emplace_back();
    nodes_.emplace_back();
    const int next = (axis + 1) % 3;
    Build(child, first, half, next);
    Build(child + 1, first + half, count - half, next);
}

void GetUniqueElements(const SpatialSet<Vec3d>& set, double tolerance, std::vector<std::pair<Vec3d, int>>& unique,
                       std::vector<int>& mapping) {
    const std::vector<Vec3d>& points = set.GetElements();
    const SpatialTree& tree = set.GetTree();
    unique.clear();
    mapping.assign(points.size(), -1);
    const double limit = tolerance * tolerance;
    for (const int i : tree.GetLeafOrder()) {
        if (mapping[static_cast<std::size_t>(i)] >= 0) continue;
        const int k = static_cast<int>(unique.size());
        const Vec3d& p = points[static_cast<std::size_t>(i)];
        unique.emplace_back(p, i);
        mapping[static_cast<std::size_t>(i)] = k;
        // Every earlier leaf is mapped already, so the unmapped ones found
        // here all lie after this one in leaf order.
        tree.ForEachOverlapping(tree.GetBox(i), tolerance, [&](int j) {
            int& m = mapping[static_cast<std::size_t>(j)];
            if (m < 0 && (points[static_cast<std::size_t>(j)] - p).LengthSquared() <= limit) m = k;
        });
    }
}

}  // namespace geometry
