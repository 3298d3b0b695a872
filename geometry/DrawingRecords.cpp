// The whole-drawing records built from the line work: outline, flat segment
// list, crossings, point users, and the box, sphere and centroid that derive
// from the outline.

#include "geometry/DrawingGeometry.h"

#include <algorithm>

namespace geometry {

template <>
void DrawingCache<DrawingGeometry::OutlineData>::Update(const DrawingGeometry& drawing,
                                                        DrawingGeometry::OutlineData& out, Callback) const {
    const auto& drawn = drawing.shape2dPointCache.GetAll(drawing);
    Vec2d lo(0, 0);
    if (!drawn.empty() && !drawn.front().empty()) lo = drawn.front().front().position;
    Vec2d hi = lo;
    const auto grow = [&lo, &hi](const Vec2d& p) {
        lo.x = std::min(lo.x, p.x);
        lo.y = std::min(lo.y, p.y);
        hi.x = std::max(hi.x, p.x);
        hi.y = std::max(hi.y, p.y);
    };
    for (const auto& shape : drawn) {
        for (const DrawingShape::DrawnPoint& p : shape) grow(p.position);
    }
    for (const Vec2d& p : drawing.GetPoints()) grow(p);
    out.x0 = lo.x - 2;
    out.y0 = lo.y - 2;
    out.width = (hi.x + 2) - out.x0;
    out.height = (hi.y + 2) - out.y0;
    out.set = true;
    out.corners[0] = drawing.ToWorld({out.x0, out.y0});
    out.corners[1] = drawing.ToWorld({out.x0 + out.width, out.y0});
    out.corners[2] = drawing.ToWorld({out.x0, out.y0 + out.height});
    out.corners[3] = drawing.ToWorld({out.x0 + out.width, out.y0 + out.height});
}

template <>
void DrawingCache<DrawingGeometry::ShapeFlat2dLineData>::Update(const DrawingGeometry& drawing,
                                                                DrawingGeometry::ShapeFlat2dLineData& out,
                                                                Callback) const {
    for (int i = 0; i < drawing.GetShapeCount(); ++i) {
        for (const LineSeg2d& s : drawing.shape2dLineCache.Get(drawing, i)) {
            out.segments.push_back(s);
            out.segmentShape.push_back(i);
        }
    }
}

template <>
void DrawingCache<DrawingGeometry::IntersectionData>::Update(const DrawingGeometry& drawing,
                                                             DrawingGeometry::IntersectionData& out,
                                                             Callback) const {
    const DrawingGeometry::ShapeFlat2dLineData& flat = *drawing.shapeFlat2dLineData.Get(drawing);
    std::vector<std::vector<int>> through;
    out.intersectionPoints = LineSeg2d::S_GetJunctionPoints(flat.segments, 0.01, &through);
    out.shapeConnections.assign(static_cast<std::size_t>(drawing.GetShapeCount()), {});
    const auto shapeOf = [&flat](int segment) {
        return segment >= 0 && static_cast<std::size_t>(segment) < flat.segmentShape.size()
                   ? flat.segmentShape[static_cast<std::size_t>(segment)]
                   : -1;
    };
    for (const std::vector<int>& segments : through) {
        for (const int r : segments) {
            for (const int s : segments) {
                const int a = shapeOf(r), c = shapeOf(s);
                if (a < 0 || c < 0 || a == c) continue;
                out.shapeConnections[static_cast<std::size_t>(a)].push_back(c);
            }
        }
    }
    for (std::vector<int>& list : out.shapeConnections) std::sort(list.begin(), list.end());
}

template <>
void DrawingCache<DrawingGeometry::PointShapeData>::Update(const DrawingGeometry& drawing,
                                                           DrawingGeometry::PointShapeData& out, Callback) const {
    const std::size_t n = drawing.GetPoints().size();
    out.pointShapes.assign(n, {});
    out.pointUseCount.assign(n, 0);
    const std::vector<DrawingShape>& shapes = drawing.GetShapes();
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        for (const std::int32_t p : shapes[i].pointIndexes) {
            if (p < 0 || static_cast<std::size_t>(p) >= n) continue;
            out.pointShapes[static_cast<std::size_t>(p)].push_back(static_cast<int>(i));
            ++out.pointUseCount[static_cast<std::size_t>(p)];
        }
    }
    for (std::vector<int>& list : out.pointShapes) list.erase(std::unique(list.begin(), list.end()), list.end());
}

template <>
void DrawingCache<DrawingGeometry::DrawingBoundingBoxData>::Update(const DrawingGeometry& drawing,
                                                                   DrawingGeometry::DrawingBoundingBoxData& out,
                                                                   Callback) const {
    for (const Vec3d& c : drawing.outlineData.Get(drawing)->corners) out.box.ExpandToInclude(c);
}

template <>
void DrawingCache<DrawingGeometry::DrawingBoundingSphereData>::Update(
    const DrawingGeometry& drawing, DrawingGeometry::DrawingBoundingSphereData& out, Callback) const {
    for (const Vec3d& c : drawing.outlineData.Get(drawing)->corners) out.sphere.ExpandToInclude(c);
}

template <>
void DrawingCache<DrawingGeometry::DrawingCentroidData>::Update(const DrawingGeometry& drawing,
                                                                DrawingGeometry::DrawingCentroidData& out,
                                                                Callback) const {
    const DrawingGeometry::OutlineData& o = *drawing.outlineData.Get(drawing);
    out.centre = (o.corners[0] + o.corners[1] + o.corners[2] + o.corners[3]) * 0.25;
    out.weight = o.width * o.height;
}

}  // namespace geometry
