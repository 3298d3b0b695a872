#include "query/Cordon.h"

#include "geometry/MeshGeometry.h"
#include "geometry/SpatialSet.h"
#include "math/Vec3f.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

constexpr double kPlaneTolerance = 1e-6;
constexpr double kBoxTolerance = 1e-12;

// A unit vector perpendicular to v (any one; (0, 0, 1) for a zero v).
Vec3d PerpendicularTo(const Vec3d& v) {
    const double ax = std::fabs(v.x), ay = std::fabs(v.y), az = std::fabs(v.z);
    // Cross with the axis v leans on least.
    const Vec3d axis = ax <= ay && ax <= az ? Vec3d(1.0, 0.0, 0.0)
                       : ay <= az           ? Vec3d(0.0, 1.0, 0.0)
                                            : Vec3d(0.0, 0.0, 1.0);
    Vec3d n = v.Cross(axis);
    if (n.Normalize() == 0.0) return Vec3d(0.0, 0.0, 1.0);
    return n;
}

geometry::SpatialBox BoxOf(const query::CordonFacet& facet) {
    return geometry::SpatialBox::S_OfPoints(facet.vertices[0], facet.vertices[1], facet.vertices[2]);
}

}  // namespace

namespace query {

CordonFacet::CordonFacet(const Vec3d& a, const Vec3d& b, const Vec3d& c) : vertices{a, b, c} {
    edges[0] = b - a;
    edges[1] = c - b;
    edges[2] = a - c;
    const Vec3d ab = b - a;
    const Vec3d ac = c - a;
    const Vec3d cross = ab.Cross(ac);
    const double lab = ab.LengthSquared();
    const double lac = ac.LengthSquared();
    if (cross.LengthSquared() > std::ldexp(1.0, -52) * lab * lac) {
        normal = cross / cross.Length();
    } else {
        normal = PerpendicularTo(lab >= lac ? ab : ac);
    }
}

bool CordonFacet::IsCrossedBy(const Vec3d& from, const Vec3d& to, bool directional) const {
    const Vec3d& v0 = vertices[0];
    const double d0 = (from - v0).Dot(normal);
    const double d1 = (to - v0).Dot(normal);
    const double delta = d1 - d0;
    // Along the plane, or hardly moving across it.
    if (delta >= -kPlaneTolerance && delta <= kPlaneTolerance) return false;
    // Both ends on one side.
    if (d0 < -kPlaneTolerance && d1 < -kPlaneTolerance) return false;
    if (d0 > kPlaneTolerance && d1 > kPlaneTolerance) return false;
    // Ending on the plane: the next step, which leaves it, is the one that
    // counts, so a stop on the plane is never counted twice.
    if (d1 >= -kPlaneTolerance && d1 <= kPlaneTolerance) return false;
    if (directional && delta < -kPlaneTolerance) return false;
    const Vec3d p = (from * d1 - to * d0) / delta;
    double s[3];
    for (int k = 0; k < 3; ++k) s[k] = (p - vertices[k]).Cross(edges[k]).Dot(normal);
    return (s[0] >= 0.0 && s[1] >= 0.0 && s[2] >= 0.0) || (s[0] <= 0.0 && s[1] <= 0.0 && s[2] <= 0.0);
}

}  // namespace query

Cordon::Cordon() = default;

Cordon::~Cordon() = default;

void Cordon::Reset(bool directional) {
    bounds_ = BoundingBoxImpl<Vec3d>();
    facets_.clear();
    tree_.reset();
    directional_ = directional;
}

void Cordon::BuildTree() {
    if (facets_.empty()) return;
    std::vector<geometry::SpatialBox> boxes;
    boxes.reserve(facets_.size());
    for (const query::CordonFacet& facet : facets_) boxes.push_back(BoxOf(facet));
    tree_ = std::make_shared<const geometry::SpatialTree>(std::move(boxes));
}

void Cordon::BuildFromMesh(const geometry::MeshGeometry* mesh) {
    Reset(false);
    if (mesh == nullptr) return;
    std::vector<Vec3f> points;
    mesh->AppendTrianglePointsF(points);
    facets_.reserve(points.size() / 3);
    for (std::size_t i = 0; i + 2 < points.size(); i += 3) {
        facets_.emplace_back(Vec3d(points[i]), Vec3d(points[i + 1]), Vec3d(points[i + 2]));
    }
    bounds_ = mesh->GetBoundingBox();
    BuildTree();
}

void Cordon::BuildDirected(const std::vector<Vec3f>& trianglePoints, const std::vector<int>& kept,
                           const std::vector<int>& flipped) {
    Reset(true);
    const int triangles = static_cast<int>(trianglePoints.size() / 3);
    const auto corner = [&trianglePoints](int triangle, int k) {
        return Vec3d(trianglePoints[static_cast<std::size_t>(triangle) * 3 + static_cast<std::size_t>(k)]);
    };
    const auto add = [&](const Vec3d& a, const Vec3d& b, const Vec3d& c) {
        facets_.emplace_back(a, b, c);
        bounds_.ExpandToInclude(a);
        bounds_.ExpandToInclude(b);
        bounds_.ExpandToInclude(c);
    };
    facets_.reserve(kept.size() + flipped.size());
    for (int t : kept) {
        if (t >= 0 && t < triangles) add(corner(t, 0), corner(t, 1), corner(t, 2));
    }
    for (int t : flipped) {
        if (t >= 0 && t < triangles) add(corner(t, 0), corner(t, 2), corner(t, 1));
    }
    BuildTree();
}

bool Cordon::IsCrossed(const Vec3d& from, const Vec3d& to) const {
    if (!tree_) return false;
    const geometry::SpatialBox query = geometry::SpatialBox::S_OfPoints(from, to, to);
    bool crossed = false;
    // The walk stops descending once a facet has answered.
    tree_->ForEachAccepted(
        [&](const geometry::SpatialBox& box) { return !crossed && box.Overlaps(query, kBoxTolerance); },
        [&](int element) {
            if (facets_[static_cast<std::size_t>(element)].IsCrossedBy(from, to, directional_)) crossed = true;
        });
    return crossed;
}
