#include "geometry/MeshPolygons.h"

#include "geometry/SurfaceMesher.h"
#include "math/Tri3d.h"

namespace geometry {

std::vector<Tri2d> TriangulateClipperPolygon(const ClipperMapping& mapping, const clipper::Paths64& paths) {
    std::vector<Vec2d> points;
    std::vector<std::int32_t> outer;
    std::vector<std::vector<std::int32_t>> holes;
    for (std::size_t k = 0; k < paths.size(); ++k) {
        std::vector<std::int32_t>& loop = k == 0 ? outer : holes.emplace_back();
        for (auto it = paths[k].rbegin(); it != paths[k].rend(); ++it) {
            loop.push_back(static_cast<std::int32_t>(points.size()));
            points.emplace_back(static_cast<double>(it->x) / mapping.scale + mapping.offsetX,
                                static_cast<double>(it->y) / mapping.scale + mapping.offsetY);
        }
    }
    return TriangulateWithMesher(points, outer, holes);
}

std::vector<Tri2d> TriangulatePolygonWithHoles(const std::vector<Vec2d>& points,
                                               const std::vector<std::int32_t>& outerLoop,
                                               const std::vector<std::vector<std::int32_t>>& holes) {
    return TriangulateWithMesher(points, outerLoop, holes);
}

void TriangulatePolygonWithHoles(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& outerLoop,
                                 const std::vector<std::vector<std::int32_t>>& holes,
                                 std::vector<std::array<std::int32_t, 3>>& triangles) {
    TriangulateWithMesher(points, outerLoop, holes, triangles);
}

std::array<Vec3d, 4> GetTriangleSamplePoints(const Tri3d& t) {
    const double step = 0.05;
    const auto pull = [step](const Vec3d& from, const Vec3d& to) {
        const Vec3d side = to - from;
        const Vec3d share = side * step;
        // Sides longer than 1 are pulled by 0.05 only.
        return share.LengthSquared() > step * step ? side.GetNormalized() * step : share;
    };
    const Vec3d s01 = pull(t.a, t.b);
    const Vec3d s12 = pull(t.b, t.c);
    const Vec3d s20 = pull(t.c, t.a);
    return {(t.a + t.b + t.c) / 3.0, t.a + s01 - s20, t.b + s12 - s01, t.c + s20 - s12};
}

}  // namespace geometry
