#pragma once

#include "math/Vec3d.h"

#include <array>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace geometry {

// A closed interval; (NaN, NaN) is the empty interval.
struct SpatialInterval {
    double lower = std::numeric_limits<double>::quiet_NaN();
    double upper = std::numeric_limits<double>::quiet_NaN();

    bool IsEmpty() const { return !(lower <= upper); }
};

// An axis-aligned box as one interval per axis.
struct SpatialBox {
    std::array<SpatialInterval, 3> axes;

    static SpatialBox S_OfPoint(const Vec3d& p);
    static SpatialBox S_OfPoints(const Vec3d& a, const Vec3d& b, const Vec3d& c);
    // Per axis the interval spanning both; an empty interval adds nothing.
    static SpatialBox S_Hull(const SpatialBox& a, const SpatialBox& b);

    // On every axis a.lower <= b.upper + tolerance and b.lower <= a.upper +
    // tolerance; an empty (NaN) interval overlaps nothing.
    bool Overlaps(const SpatialBox& other, double tolerance) const;
    double GetMidpoint(int axis) const { return 0.5 * (axes[axis].lower + axes[axis].upper); }
};

inline SpatialBox GetSpatialBox(const Vec3d& p) { return SpatialBox::S_OfPoint(p); }

// The static bounding-volume tree behind SpatialSet: built once over a fixed
// list of boxes. Nodes split top down on the axes x, y, z, x, ...; the first
// child takes the count / 2 boxes with the smallest midpoints on the node's
// axis (NaN after every number, ties by list position), so the leaf order is
// a function of the boxes alone.
class SpatialTree {
public:
    SpatialTree() = default;
    explicit SpatialTree(std::vector<SpatialBox> boxes);

    std::size_t GetSize() const { return boxes_.size(); }
    const SpatialBox& GetBox(int element) const { return boxes_[static_cast<std::size_t>(element)]; }
    // Element indices (input positions) in leaf order, leftmost first.
    const std::vector<int>& GetLeafOrder() const { return leafOrder_; }

    // Calls fn(element) once for every element whose box overlaps query
    // within tolerance; the order carries no meaning.
    template <class Fn>
    void ForEachOverlapping(const SpatialBox& query, double tolerance, Fn&& fn) const;
    // Walks the tree depth first, first child first, entering a node only
    // when accept(node box) is true; calls fn(element) for every leaf
    // entered. Picks walk the set this way with their own box tests.
    template <class Accept, class Fn>
    void ForEachAccepted(Accept&& accept, Fn&& fn) const;

private:
    struct Node {
        SpatialBox box;
        std::int32_t first = 0;   // range in leafOrder_
        std::int32_t count = 0;
        std::int32_t child = -1;  // first of two adjacent children; -1 for a leaf
    };

    void Build(std::size_t node, std::int32_t first, std::int32_t count, int axis);

    std::vector<SpatialBox> boxes_;
    std::vector<int> leafOrder_;
    std::vector<Node> nodes_;
};

template <class Fn>
void SpatialTree::ForEachOverlapping(const SpatialBox& query, double tolerance, Fn&& fn) const {
    if (nodes_.empty()) return;
    std::vector<std::int32_t> stack{0};
    while (!stack.empty()) {
        const Node& node = nodes_[static_cast<std::size_t>(stack.back())];
        stack.pop_back();
        if (!node.box.Overlaps(query, tolerance)) continue;
        if (node.child < 0) {
            fn(leafOrder_[static_cast<std::size_t>(node.first)]);
        } else {
            stack.push_back(node.child + 1);
            stack.push_back(node.child);
        }
    }
}

template <class Accept, class Fn>
void SpatialTree::ForEachAccepted(Accept&& accept, Fn&& fn) const {
    if (nodes_.empty()) return;
    std::vector<std::int32_t> stack{0};
    while (!stack.empty()) {
        const Node& node = nodes_[static_cast<std::size_t>(stack.back())];
        stack.pop_back();
        if (!accept(node.box)) continue;
        if (node.child < 0) {
            fn(leafOrder_[static_cast<std::size_t>(node.first)]);
        } else {
            stack.push_back(node.child + 1);
            stack.push_back(node.child);
        }
    }
}

// A spatial set over a fixed list of elements of a type with a box
// (GetSpatialBox(const T&), found by argument lookup). Each box is computed
// once, at construction.
template <class T>
class SpatialSet {
public:
    SpatialSet() = default;
    explicit SpatialSet(std::vector<T> elements) : elements_(std::move(elements)), tree_(BoxesOf(elements_)) {}

    const std::vector<T>& GetElements() const { return elements_; }
    const SpatialTree& GetTree() const { return tree_; }

    // Calls fn(element) for every element whose box overlaps query.
    template <class Fn>
    void ForEachOverlapping(const SpatialBox& query, double tolerance, Fn&& fn) const {
        tree_.ForEachOverlapping(query, tolerance,
                                 [&](int i) { fn(elements_[static_cast<std::size_t>(i)]); });
    }

    // Calls fn(element) for every element reached by the tree's accepting
    // walk (SpatialTree::ForEachAccepted), in the walk's order.
    template <class Accept, class Fn>
    void ForEachAccepted(Accept&& accept, Fn&& fn) const {
        tree_.ForEachAccepted(std::forward<Accept>(accept),
                              [&](int i) { fn(elements_[static_cast<std::size_t>(i)]); });
    }

private:
    static std::vector<SpatialBox> BoxesOf(const std::vector<T>& elements) {
        std::vector<SpatialBox> boxes;
        boxes.reserve(elements.size());
        for (const T& e : elements) boxes.push_back(GetSpatialBox(e));
        return boxes;
    }

    std::vector<T> elements_;
    SpatialTree tree_;
};

// Merging of coincident points. Leaves are visited in leaf order; an unmapped
// point becomes a representative (unique gets {point, its input index}) and
// every unmapped point within distance tolerance of it (squared distance at
// most tolerance squared) is mapped to it. Not transitive. mapping has one
// entry per input point: the position of its representative in unique.
void GetUniqueElements(const SpatialSet<Vec3d>& set, double tolerance, std::vector<std::pair<Vec3d, int>>& unique,
                       std::vector<int>& mapping);

}  // namespace geometry
