// Coplanar union and retriangulation of triangle sets, and the shape score.

#include "geometry/ClipperAdapter.h"
#include "geometry/MeshGeometry.h"
#include "geometry/MeshPolygons.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry {

namespace {

constexpr double kScale = 1000000.0;

// round((value - centre) * scale), half away from zero, into 64 bits; false
// when the result lies beyond what the clipper takes (or is not a number).
bool ToInteger(double value, double centre, double scale, std::int64_t& out) {
    const double scaled = std::round((value - centre) * scale);
    if (!(std::abs(scaled) <= static_cast<double>(clipper::kMaxCoordinate))) return false;
    out = static_cast<std::int64_t>(scaled);
    return true;
}

}  // namespace

bool ToPlanePaths(const std::vector<Tri3d>& triangles, const Vec3d& origin, const Vec3d& u, const Vec3d& v,
                  const Vec3d& normal, double scale, bool floorCentre, PlanePaths& out) {
    out = PlanePaths();
    const auto toPlane = [&](const Vec3d& p) { return Vec2d((p - origin).Dot(u), (p - origin).Dot(v)); };

    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    std::vector<char> facesAway(triangles.size(), 0);
    int away = 0, toward = 0;
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const Tri3d& t = triangles[i];
        for (const Vec3d* corner : {&t.a, &t.b, &t.c}) {
            const Vec2d q = toPlane(*corner);
            minX = std::min(minX, q.x);
            maxX = std::max(maxX, q.x);
            minY = std::min(minY, q.y);
            maxY = std::max(maxY, q.y);
        }
        const Vec3d m = (t.b - t.a).Cross(t.c - t.a).GetNormalized();
        if (m.Dot(normal) < 0.0) {
            facesAway[i] = 1;
            ++away;
        } else {
            ++toward;
        }
    }
    double cx = minX + (maxX - minX) * 0.5;
    double cy = minY + (maxY - minY) * 0.5;
    if (floorCentre) {
        cx = std::floor(cx);
        cy = std::floor(cy);
    }
    const char majorityAway = away > toward ? 1 : 0;

    clipper::Paths64 paths;
    paths.reserve(triangles.size());
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const Tri3d& t = triangles[i];
        const bool reverse = facesAway[i] != majorityAway;
        clipper::Path64 path;
        for (const Vec3d* corner : {&t.a, reverse ? &t.c : &t.b, reverse ? &t.b : &t.c}) {
            const Vec2d q = toPlane(*corner);
            clipper::Point64 p;
            // Coordinates the integers cannot hold make the union fail.
            if (!ToInteger(q.x, cx, scale, p.x) || !ToInteger(q.y, cy, scale, p.y)) return false;
            path.push_back(p);
        }
        paths.push_back(std::move(path));
    }
    out.paths = std::move(paths);
    out.centreX = cx;
    out.centreY = cy;
    return true;
}

Vec3d GetPerpendicular(const Vec3d& w) {
    Vec3d p;
    if (std::abs(w.y) >= std::abs(w.x)) {
        p = Vec3d(0.0, w.z, -w.y);
    } else if (std::abs(w.z) >= std::abs(w.y)) {
        p = Vec3d(w.z, 0.0, -w.x);
    } else {
        p = Vec3d(-w.y, w.x, 0.0);
    }
    p.Normalize();
    return p;
}

std::vector<Tri3d> MeshGeometry::S_MergeCoplanarTriangles(const std::vector<Tri3d>& triangles, const Vec3d& origin,
                                                          const Vec3d& normal) {
    if (triangles.empty()) return {};
    const Vec3d u = GetPerpendicular(normal);
    const Vec3d v = normal.Cross(u);
    PlanePaths plane;
    if (!ToPlanePaths(triangles, origin, u, v, normal, kScale, true, plane)) return {};

    clipper::Clipper64 clipper;
    clipper.AddSubject(plane.paths);
    clipper::Paths64 solution;
    if (!clipper.Execute(clipper::ClipType::Union, clipper::FillRule::NonZero, solution)) return {};

    std::vector<const clipper::Path64*> outers;
    std::vector<const clipper::Path64*> holes;
    for (const clipper::Path64& path : solution) (clipper::Area(path) >= 0.0 ? outers : holes).push_back(&path);

    const ClipperMapping mapping{kScale, plane.centreX, plane.centreY};
    std::vector<Tri2d> flat;
    for (const clipper::Path64* outer : outers) {
        clipper::Paths64 polygon{*outer};
        for (const clipper::Path64* hole : holes) {
            if (!hole->empty() &&
                clipper::PointInPolygon(hole->front(), *outer) == clipper::PointInPolygonResult::IsInside) {
                polygon.push_back(*hole);
            }
        }
        const std::vector<Tri2d> part = TriangulateClipperPolygon(mapping, polygon);
        flat.insert(flat.end(), part.begin(), part.end());
    }

    std::vector<Tri3d> result;
    result.reserve(flat.size());
    const auto lift = [&](const Vec2d& q) { return origin + u * q.x + v * q.y; };
    for (const Tri2d& t : flat) result.emplace_back(lift(t.a), lift(t.b), lift(t.c));
    return result;
}

std::vector<Tri3d> MeshGeometry::S_MergeTrianglesInOwnPlane(const std::vector<Tri3d>& triangles) {
    if (triangles.empty()) return {};
    const Tri3d& first = triangles.front();
    return S_MergeCoplanarTriangles(triangles, first.a, (first.b - first.a).Cross(first.c - first.a).GetNormalized());
}

double MeshGeometry::S_GetShapeDifference(const MeshGeometry& first, const MeshGeometry& second) {
    const auto area = [](const MeshGeometry& mesh) {
        double sum = 0.0;
        for (int i = 0; i < mesh.GetFaceCount(); ++i) {
            const std::array<Vec3d, 3> p = mesh.GetCornersForFace(i);
            sum += 0.5 * (p[1] - p[0]).Cross(p[2] - p[0]).Length();
        }
        return sum;
    };
    double score = std::sqrt(std::abs(area(first) - area(second))) +
                   (first.GetCentroid().first - second.GetCentroid().first).LengthSquared();
    const auto nearestSum = [](const std::vector<Vec3d>& from, const std::vector<Vec3d>& to) {
        double sum = 0.0;
        for (const Vec3d& q : from) {
            if (to.empty()) {
                sum += std::numeric_limits<double>::max();
                continue;
            }
            double best = std::numeric_limits<double>::infinity();
            for (const Vec3d& p : to) best = std::min(best, (q - p).LengthSquared());
            sum += best;
        }
        return sum;
    };
    score += nearestSum(second.points_, first.points_);
    score += nearestSum(first.points_, second.points_);
    return score;
}

}  // namespace geometry
