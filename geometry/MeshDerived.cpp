// Meshes derived from a mesh or from points: the exposed surface, fitted
// rectangles and strips between two segments.

#include "geometry/MeshGeometry.h"
#include "geometry/MeshPolygons.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace geometry {

MeshHandle MeshGeometry::GetExposedSurface(const Vec3d& direction, double maxAngle) const {
    if (faces_.empty()) return {};
    const double c = std::cos(maxAngle * std::numbers::pi / 180.0);
    const BoundingBoxImpl<Vec3d> box = GetBoundingBox();
    const double reach = (box.max - box.min).Length();
    const Vec3f along(direction);
    std::vector<char> exposed(points_.size(), 0);
    std::vector<Vec3f> hits;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const Tri3d t = GetTriangleForFace(static_cast<int>(i));
        const Vec3d n = (t.b - t.a).Cross(t.c - t.a).GetNormalized();
        if (std::abs(n.Dot(direction)) - c < -0.001) continue;  // not facing along the direction
        for (const Vec3d& q : GetTriangleSamplePoints(t)) {
            hits.clear();
            GetSegmentIntersectionsF(Vec3f(q + direction * reach), Vec3f(q), hits);
            const Vec3f qf(q);
            const bool covered = std::any_of(hits.begin(), hits.end(),
                                             [&](const Vec3f& hit) { return (hit - qf).Dot(along) > 0.001f; });
            if (!covered) {
                for (const std::int32_t v : faces_[i].vertices) exposed[static_cast<std::size_t>(v)] = 1;
                break;
            }
        }
    }
    std::vector<Tri3d> kept;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const std::int32_t* v = faces_[i].vertices;
        if (exposed[static_cast<std::size_t>(v[0])] && exposed[static_cast<std::size_t>(v[1])] &&
            exposed[static_cast<std::size_t>(v[2])]) {
            kept.push_back(GetTriangleForFace(static_cast<int>(i)));
        }
    }
    if (kept.empty()) return {};
    return MeshHandle(new MeshGeometry(kept, 1e-6));
}

// --------------------------------------------------------- fitted rectangles

bool MeshGeometry::S_FitBoundingRectangle(const std::vector<Vec3d>& points, const Vec3d& normal, double lengthMargin,
                                          double widthMargin, Vec3d* corner, Vec3d* side1, Vec3d* side2) {
    if (points.size() < 3) return false;
    Vec3d base = points.front();
    double lowest = base.Dot(normal);
    for (const Vec3d& p : points) {
        const double d = p.Dot(normal);
        if (d < lowest) {
            lowest = d;
            base = p;
        }
    }
    // The in-plane frame; u is taken to unit length so that the rectangle
    // keeps the points' own lengths for a tilted normal too.
    const double x = normal.x, y = normal.y, z = normal.z;
    Vec3d u;
    if (std::abs(y) >= std::abs(x) && std::abs(x) <= std::abs(z)) {
        u = Vec3d(0.0, z, -y);
    } else if (std::abs(y) <= std::abs(x) && std::abs(y) <= std::abs(z)) {
        u = Vec3d(z, 0.0, -x);
    } else {
        u = Vec3d(y, -x, 0.0);
    }
    u.Normalize();
    const Vec3d v = normal.Cross(u);
    std::vector<Vec2d> plan;
    plan.reserve(points.size());
    for (const Vec3d& p : points) plan.emplace_back((p - base).Dot(u), (p - base).Dot(v));
    const std::vector<Vec2d> hull = Vec2d::S_GetConvexHull(std::move(plan));
    if (hull.size() < 4) return false;

    const auto rounded = [](double value) { return std::round(10000.0 * value) / 10000.0; };
    bool found = false;
    double bestArea = 0.0, bestLo = 0.0, bestHi = 0.0, bestH = 0.0;
    Vec2d bestD;
    Vec2d bestOrigin;
    for (std::size_t k = 0; k + 1 < hull.size(); ++k) {
        Vec2d d = hull[k + 1] - hull[k];
        d.Normalize();
        double lo = 0.0, hi = 0.0, h = 0.0;
        bool first = true;
        for (const Vec2d& q : hull) {
            const Vec2d w = q - hull[k];
            const double along = rounded(d.Dot(w));
            const double across = rounded(d.x * w.y - d.y * w.x);
            if (first) {
                lo = hi = along;
                first = false;
            } else {
                lo = std::min(lo, along);
                hi = std::max(hi, along);
            }
            h = std::max(h, across);
        }
        const double area = h * (hi - lo);
        if (!found || area <= bestArea) {
            found = true;
            bestArea = area;
            bestLo = lo;
            bestHi = hi;
            bestH = h;
            bestD = d;
            bestOrigin = hull[k];
        }
    }
    if (!found) return false;
    double alongLo, alongHi, acrossLo, acrossHi;
    if (bestH < bestHi - bestLo) {
        alongLo = bestLo - lengthMargin, alongHi = bestHi + lengthMargin;
        acrossLo = -widthMargin, acrossHi = bestH + widthMargin;
    } else {
        alongLo = bestLo - widthMargin, alongHi = bestHi + widthMargin;
        acrossLo = -lengthMargin, acrossHi = bestH + lengthMargin;
    }
    const Vec2d across(-bestD.y, bestD.x);
    const auto toSpace = [&](const Vec2d& q) { return u * q.x + v * q.y; };
    if (corner) *corner = base + toSpace(bestOrigin + bestD * alongLo + across * acrossLo);
    if (side1) *side1 = toSpace(bestD * (alongHi - alongLo));
    if (side2) *side2 = toSpace(across * (acrossHi - acrossLo));
    return true;
}

MeshHandle MeshGeometry::S_CreateBoundingRectangleMesh(const std::vector<Vec3d>& points, const Vec3d& normal,
                                                       double lengthMargin, double widthMargin) {
    Vec3d corner, side1, side2;
    if (!S_FitBoundingRectangle(points, normal, lengthMargin, widthMargin, &corner, &side1, &side2)) return {};
    const std::vector<Tri3d> strip =
        Tri3d::S_FromTriangleStrip({corner, corner + side1, corner + side2, corner + side1 + side2});
    return MeshHandle(new MeshGeometry(strip, 1e-6));
}

bool MeshGeometry::FitBoundingRectangle(const Vec3d& normal, double lengthMargin, double widthMargin, Vec3d* corner,
                                        Vec3d* side1, Vec3d* side2) const {
    return S_FitBoundingRectangle(points_, normal, lengthMargin, widthMargin, corner, side1, side2);
}

MeshHandle MeshGeometry::CreateBoundingRectangleMesh(const Vec3d& normal, double lengthMargin,
                                                     double widthMargin) const {
    return S_CreateBoundingRectangleMesh(points_, normal, lengthMargin, widthMargin);
}

// -------------------------------------------------------------- segment strips

MeshHandle MeshGeometry::S_CreateSegmentStripMesh(LineSeg3d segment1, LineSeg3d segment2, const Vec3d& up,
                                                  double thickness, double extension, double offset, int* error) {
    const auto fail = [error](int code) {
        if (error) *error = code;
        return MeshHandle();
    };
    const auto onLine = [&segment1](const Vec3d& p) {
        return LineSeg3d::S_GetLineDistance(segment1.start, segment1.end, p) <= 1e-6;
    };
    if (onLine(segment2.start) && onLine(segment2.end)) return fail(1);
    const auto midpoint = [](const LineSeg3d& s) { return Vec3d::S_Midpoint(s.start, s.end); };

    if (extension > 1e-6 || offset > 1e-6) {
        const Vec3d t1 = segment1.GetDirection();
        const Vec3d t2 = segment2.GetDirection();
        const Vec3d m = (midpoint(segment2) - midpoint(segment1)).GetNormalized();
        segment1 = LineSeg3d(segment1.start - m * offset - t1 * extension, segment1.end - m * offset + t1 * extension);
        segment2 = LineSeg3d(segment2.start + m * offset - t2 * extension, segment2.end + m * offset + t2 * extension);
    }

    const Vec3d d1 = segment1.GetDirection();
    const Vec3d d2 = segment2.GetDirection();
    const Vec3d c = midpoint(segment2) - midpoint(segment1);
    const double h = std::sqrt(c.x * c.x + c.z * c.z);
    // Side normals, each pointing away from the other segment.
    Vec3d h1 = d1.Cross(up).GetNormalized();
    if (h1.Dot(c) > 0.0) h1 = -h1;
    Vec3d h2 = d2.Cross(up).GetNormalized();
    if (h2.Dot(c) < 0.0) h2 = -h2;
    const bool flatH = h <= 1e-6;
    if (h1.Length() <= 1e-6) h1 = flatH ? -h2 : Vec3d(-c.x, 0.0, -c.z).GetNormalized();
    if (h2.Length() <= 1e-6) h2 = flatH ? -h1 : Vec3d(c.x, 0.0, c.z).GetNormalized();
    if (h1.Length() <= 1e-6 || h2.Length() <= 1e-6) return fail(2);

    const bool thick = std::abs(thickness) > 0.0001;
    std::vector<Vec3d> strip;
    if (thick) {
        strip.push_back(segment1.start + h1 * thickness);
        strip.push_back(segment1.end + h1 * thickness);
    }
    strip.push_back(segment1.start);
    strip.push_back(segment1.end);
    const bool reversed = (segment1.end - segment2.start).Length() + (segment1.start - segment2.end).Length() <=
                          (segment1.end - segment2.end).Length() + (segment1.start - segment2.start).Length();
    const Vec3d first = reversed ? segment2.end : segment2.start;
    const Vec3d second = reversed ? segment2.start : segment2.end;
    strip.push_back(first);
    strip.push_back(second);
    if (thick) {
        strip.push_back(first + h2 * thickness);
        strip.push_back(second + h2 * thickness);
    }
    if (error) *error = 0;
    return MeshHandle(new MeshGeometry(Tri3d::S_FromTriangleStrip(strip), 1e-6));
}

}  // namespace geometry
