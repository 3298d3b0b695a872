// Bounds, centroids, furthest extents and component questions of a drawing.

#include "geometry/DrawingGeometry.h"
#include "geometry/MeshGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace geometry {

namespace {

constexpr double kNegativeInfinity = -std::numeric_limits<double>::infinity();

bool ListsWholeObject(const std::vector<ComponentID>& ids) {
    return std::any_of(ids.begin(), ids.end(), [](const ComponentID& id) { return id.kind == ComponentKind::ComponentObject; });
}

void SortUnique(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

}  // namespace

// ----------------------------------------------------------- whole drawing

float DrawingGeometry::GetBoundingRadius() const {
    return static_cast<float>(boundingSphereData.Get(*this)->sphere.radius);
}

BoundingBoxImpl<Vec3d> DrawingGeometry::GetBoundingBox() const {
    vertex3dCache.UpdateAll(*this);
    perShapeEdgeInfoCache.UpdateAll(*this);
    return boundingBoxData.Get(*this)->box;
}

BoundingSphereImpl<Vec3d> DrawingGeometry::GetBoundingSphere() const { return boundingSphereData.Get(*this)->sphere; }

std::pair<Vec3d, double> DrawingGeometry::GetCentroid() const {
    const DrawingCentroidData& c = *centroidData.Get(*this);
    return {c.centre, c.weight};
}

void DrawingGeometry::ForEachVertex(const std::function<void(const Vec3d&)>& fn) const {
    if (!fn) return;
    for (const Vec3d& p : vertex3dCache.GetAll(*this)) fn(p);
}

double DrawingGeometry::GetFurthestDistanceFromPoint(const Vec3d& point) const {
    double m = kNegativeInfinity;
    ForEachVertex([&](const Vec3d& q) { m = std::max(m, (q - point).LengthSquared()); });
    return m < 0 ? kNegativeInfinity : std::sqrt(m);
}

double DrawingGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction) const {
    double m = kNegativeInfinity;
    ForEachVertex([&](const Vec3d& q) { m = std::max(m, q.Dot(direction)); });
    return m;
}

double DrawingGeometry::GetDistanceOutsideOutline(const Vec2d& p) const {
    const OutlineData& o = *outlineData.Get(*this);
    const auto axis = [](double v, double lo, double size) {
        if (v < lo) return lo - v;
        if (v > lo + size) return v - (lo + size);
        return 0.0;
    };
    return std::max(axis(p.x, o.x0, o.width), axis(p.y, o.y0, o.height));
}

bool DrawingGeometry::IsInsideOutline(const Vec2d& p) const {
    const OutlineData& o = *outlineData.Get(*this);
    return !(p.x < o.x0 || p.x > o.x0 + o.width || p.y < o.y0 || p.y > o.y0 + o.height);
}

// ---------------------------------------------------------- per component
//
// Indices that name nothing are skipped, as every shape's queries do
// (selections can be stale).

BoundingBoxImpl<Vec3d> DrawingGeometry::GetBoundingBox(const std::vector<ComponentID>& ids) const {
    if (ListsWholeObject(ids)) return GetBoundingBox();
    BoundingBoxImpl<Vec3d> box;
    const auto add = [&box](const BoundingBoxImpl<Vec3d>& b) {
        if (b.IsValid()) box = BoundingBoxImpl<Vec3d>::S_Union(box, b);
    };
    const Vec3d half(0.017, 0.017, 0.017);
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentPoint) {
            const Vec3d p = GetPointPosition(id.index);
            add({p - half, p + half});
        } else if (id.kind == ComponentShape && IsShapeIndex(id.index)) {
            add(shapeBoundingBoxCache.Get(*this, id.index));
        } else if (id.kind == ComponentRegion) {
            if (const MeshGeometry* mesh = GetRegionGeometry(id.index)) add(mesh->GetBoundingBox());
        }
    }
    return box;
}

BoundingBoxImpl<Vec3d> DrawingGeometry::GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids,
                                                                const Vec3d& xAxis, const Vec3d& yAxis,
                                                                const Vec3d& zAxis) const {
    BoundingBoxImpl<Vec3d> box;
    const auto add = [&](const Vec3d& p) { box.ExpandToInclude(Vec3d(p.Dot(xAxis), p.Dot(yAxis), p.Dot(zAxis))); };
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) {
            for (const Vec3d& c : outlineData.Get(*this)->corners) add(c);
        } else if (id.kind == ComponentPoint && IsPointIndex(id.index)) {
            add(GetPointPosition(id.index));
        } else if (id.kind == ComponentShape && IsShapeIndex(id.index)) {
            const std::vector<LineSeg3d>& segments = shape3dLineCache.Get(*this, id.index);
            if (!segments.empty()) add(segments.front().start);
            for (const LineSeg3d& s : segments) add(s.end);
        }
    }
    return box;
}

double DrawingGeometry::GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const {
    double m = kNegativeInfinity;
    const auto add = [&](const Vec3d& q) { m = std::max(m, (q - point).LengthSquared()); };
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) {
            for (const Vec3d& c : outlineData.Get(*this)->corners) add(c);
        } else if (id.kind == ComponentPoint && IsPointIndex(id.index)) {
            add(GetPointPosition(id.index));
        } else if (id.kind == ComponentShape && IsShapeIndex(id.index)) {
            const std::vector<LineSeg3d>& segments = shape3dLineCache.Get(*this, id.index);
            if (!segments.empty()) add(segments.front().start);
            for (const LineSeg3d& s : segments) add(s.end);
        } else if (id.kind == ComponentRegion) {
            if (const MeshGeometry* mesh = GetRegionGeometry(id.index)) {
                const double d = mesh->GetFurthestDistanceFromPoint(point);
                if (d >= 0) m = std::max(m, d * d);
            }
        }
    }
    return m < 0 ? kNegativeInfinity : std::sqrt(m);
}

double DrawingGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                             const std::vector<ComponentID>& ids) const {
    double m = kNegativeInfinity;
    const auto add = [&](const Vec3d& q) { m = std::max(m, q.Dot(direction)); };
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) {
            for (const Vec3d& c : outlineData.Get(*this)->corners) add(c);
        } else if (id.kind == ComponentPoint && IsPointIndex(id.index)) {
            add(GetPointPosition(id.index));
        } else if (id.kind == ComponentShape && IsShapeIndex(id.index)) {
            const std::vector<LineSeg3d>& segments = shape3dLineCache.Get(*this, id.index);
            if (!segments.empty()) add(segments.front().start);
            for (const LineSeg3d& s : segments) add(s.end);
        } else if (id.kind == ComponentRegion) {
            if (const MeshGeometry* mesh = GetRegionGeometry(id.index)) {
                m = std::max(m, mesh->GetFurthestSignedDistanceInDirection(direction));
            }
        }
    }
    return m;
}

std::pair<Vec3d, double> DrawingGeometry::GetCentroid(const std::vector<ComponentID>& ids) const {
    if (ListsWholeObject(ids)) return GetCentroid();
    Vec3d sum(0, 0, 0);
    double weight = 0.0;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentPoint && IsPointIndex(id.index)) {
            sum += ToWorld(points_[static_cast<std::size_t>(id.index)]);
            weight += 1.0;
        } else if (id.kind == ComponentShape && IsShapeIndex(id.index)) {
            const std::pair<Vec3d, double>& c = perShapeCentroidCache.Get(*this, id.index);
            sum += c.first * c.second;
            weight += c.second;
        } else if (id.kind == ComponentRegion) {
            if (const MeshGeometry* mesh = GetRegionGeometry(id.index)) {
                const std::pair<Vec3d, double> c = mesh->GetCentroid();
                sum += c.first * c.second;
                weight += c.second;
            }
        }
    }
    if (std::abs(weight) <= 1e-6) return {Vec3d(0, 0, 0), 0.0};
    return {sum / weight, weight};
}

// -------------------------------------------------------------- components

Vec3d DrawingGeometry::GetVertexPosition(const ComponentID& id) const {
    if (id.kind != ComponentPoint || !IsPointIndex(id.index)) return {0, 0, 0};
    return GetPointPosition(id.index);
}

Curve3d DrawingGeometry::GetComponentShape(const ComponentID& id) const {
    if (id.kind != ComponentShape || !IsShapeIndex(id.index)) return {};
    return perShapeEdgeInfoCache.Get(*this, id.index);
}

const MeshGeometry* DrawingGeometry::GetRegionMesh(const ComponentID& id) const {
    if (id.kind != ComponentRegion) return nullptr;
    return GetRegionGeometry(id.index);
}

const MeshGeometry* DrawingGeometry::GetRegionGeometry(int region) const {
    const Region3dData& meshes = *region3dData.Get(*this);
    if (region < 0 || static_cast<std::size_t>(region) >= meshes.regionMeshes.size()) return nullptr;
    return meshes.regionMeshes[static_cast<std::size_t>(region)].get();
}

void DrawingGeometry::ForEachRegionMesh(const std::function<void(const MeshGeometry*)>& fn) const {
    if (!fn) return;
    for (const auto& mesh : region3dData.Get(*this)->regionMeshes) fn(mesh.get());
}

bool DrawingGeometry::HasDrawingPoints() const { return !points_.empty(); }

bool DrawingGeometry::HasDrawingShapes() const { return !shapes_->empty(); }

bool DrawingGeometry::HasDrawingRegions() const { return true; }

int DrawingGeometry::GetComponentCount(int kindMask) const {
    int count = 0;
    if (kindMask & ComponentPoint) count += GetPointCount();
    if (kindMask & ComponentShape) count += GetShapeCount();
    if (kindMask & ComponentRegion) count += GetRegionCount();
    return count;
}

bool DrawingGeometry::HasSameStructure(const Geometry* other) const { return other == this; }

std::vector<ComponentID> DrawingGeometry::GetAffectedComponentIDs(const std::vector<ComponentID>& ids) const {
    if (ids.empty()) return {};
    std::vector<ComponentID> out = ids;
    const int o = ids.front().objectId, g = ids.front().geometryIndex;
    std::set<int> points;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentPoint && IsPointIndex(id.index)) {
            points.insert(id.index);
        } else if (id.kind == ComponentShape && IsShapeIndex(id.index)) {
            for (const std::int32_t p : shapePointCache.Get(*this, id.index)) points.insert(p);
        }
    }
    for (const int p : points) out.emplace_back(o, ComponentPoint, g, p);
    for (std::size_t i = 0; i < shapes_->size(); ++i) {
        for (const std::int32_t p : (*shapes_)[i].pointIndexes) {
            if (points.count(p) != 0) {
                out.emplace_back(o, ComponentShape, g, static_cast<int>(i));
                break;
            }
        }
    }
    return out;
}

std::vector<int> DrawingGeometry::GetConnectedDrawingPointIndices(const std::vector<ComponentID>& ids) const {
    std::vector<int> out;
    const auto addShape = [&](int s) {
        if (!IsShapeIndex(s)) return;
        for (const std::int32_t p : shapePointCache.Get(*this, s)) out.push_back(p);
    };
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentPoint && IsPointIndex(id.index)) {
            for (const int s : pointShapeData.Get(*this)->pointShapes[static_cast<std::size_t>(id.index)]) addShape(s);
        } else if (id.kind == ComponentShape) {
            addShape(id.index);
        } else if (id.kind == ComponentRegion) {
            const Region2dData& r = *region2dData.Get(*this);
            if (id.index < 0 || static_cast<std::size_t>(id.index) >= r.regionShapes.size()) continue;
            for (const int s : r.regionShapes[static_cast<std::size_t>(id.index)]) addShape(s);
        }
    }
    SortUnique(out);
    return out;
}

std::vector<int> DrawingGeometry::GetConnectedDrawingShapeIndices(const std::vector<ComponentID>& ids) const {
    std::vector<int> out;
    const PointShapeData& users = *pointShapeData.Get(*this);
    const auto addUsers = [&](int p) {
        if (!IsPointIndex(p)) return;
        const std::vector<int>& s = users.pointShapes[static_cast<std::size_t>(p)];
        out.insert(out.end(), s.begin(), s.end());
    };
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentPoint) {
            addUsers(id.index);
        } else if (id.kind == ComponentShape && IsShapeIndex(id.index)) {
            for (const std::int32_t p : shapePointCache.Get(*this, id.index)) addUsers(p);
        } else if (id.kind == ComponentRegion) {
            const Region2dData& r = *region2dData.Get(*this);
            if (id.index < 0 || static_cast<std::size_t>(id.index) >= r.regionShapes.size()) continue;
            const std::vector<int>& s = r.regionShapes[static_cast<std::size_t>(id.index)];
            out.insert(out.end(), s.begin(), s.end());
        }
    }
    SortUnique(out);
    return out;
}

std::vector<int> DrawingGeometry::GetConnectedDrawingRegionIndices(const std::vector<ComponentID>& ids) const {
    std::vector<int> out;
    const Region2dData& r = *region2dData.Get(*this);
    const auto addShapeRegions = [&](int s) {
        if (s < 0 || static_cast<std::size_t>(s) >= r.shapeRegions.size()) return;
        const std::vector<int>& list = r.shapeRegions[static_cast<std::size_t>(s)];
        out.insert(out.end(), list.begin(), list.end());
    };
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentPoint && IsPointIndex(id.index)) {
            for (const int s : pointShapeData.Get(*this)->pointShapes[static_cast<std::size_t>(id.index)]) {
                addShapeRegions(s);
            }
        } else if (id.kind == ComponentShape) {
            addShapeRegions(id.index);
        } else if (id.kind == ComponentRegion) {
            if (id.index < 0 || static_cast<std::size_t>(id.index) >= r.regionNeighbours.size()) continue;
            const std::vector<int>& n = r.regionNeighbours[static_cast<std::size_t>(id.index)];
            out.insert(out.end(), n.begin(), n.end());
            out.push_back(id.index);
        }
    }
    SortUnique(out);
    return out;
}

}  // namespace geometry
