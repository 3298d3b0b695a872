// Frame moves, the Transformable edits and the plane queries of a drawing. A
// whole-drawing edit changes the frame only; a component edit changes the 2D
// coordinates of the affected points only.

#include "geometry/DrawingGeometry.h"

#include "geometry/EdgeLengthSolver.h"
#include "geometry/MeshGeometry.h"
#include "geometry/NearestPickTracker.h"
#include "geometry/PickRay.h"
#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace geometry {

namespace {

void SortUnique(std::vector<int>& v) {
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

void ShiftBox(BoundingBoxImpl<Vec3d>& box, const Vec3d& d) {
    if (!box.IsValid()) return;
    box.min += d;
    box.max += d;
}

// The direction part of the matrix: axes are directions, so the translation
// column must not move them.
Vec3d TransformDirection(const Matrix4d& m, const Vec3d& v) {
    const double* a = m.m;
    return {a[0] * v.x + a[4] * v.y + a[8] * v.z, a[1] * v.x + a[5] * v.y + a[9] * v.z,
            a[2] * v.x + a[6] * v.y + a[10] * v.z};
}

}  // namespace

// ------------------------------------------------------------- frame moves

void DrawingGeometry::SetOrigin(const Vec3d& origin) {
    const Vec3d offset = origin - origin_;
    origin_ = origin;
    TranslateCachedData(offset);
}

void DrawingGeometry::SetXAxis(const Vec3d& axis) {
    xAxis_ = axis;
    InvalidateAll();
}

void DrawingGeometry::SetYAxis(const Vec3d& axis) {
    yAxis_ = axis;
    InvalidateAll();
}

void DrawingGeometry::SetAxes(const Vec3d& xAxis, const Vec3d& yAxis) {
    xAxis_ = xAxis;
    yAxis_ = yAxis;
    InvalidateAll();
}

void DrawingGeometry::TranslateCachedData(const Vec3d& offset) {
    RepairFrame();
    pointRTree.reset();
    if (vertex3dCache.values) {
        for (Vec3d& p : vertex3dCache.GetAllMutable(*this)) p += offset;
    }
    if (outlineData.data) {
        for (Vec3d& c : outlineData.GetMutable(*this)->corners) c += offset;
    }
    if (perShapeCentroidCache.values) {
        for (auto& c : perShapeCentroidCache.GetAllMutable(*this)) c.first += offset;
    }
    if (centroidData.data) centroidData.GetMutable(*this)->centre += offset;
    if (shapeBoundingBoxCache.values) {
        for (auto& box : shapeBoundingBoxCache.GetAllMutable(*this)) ShiftBox(box, offset);
    }
    if (boundingBoxData.data) ShiftBox(boundingBoxData.GetMutable(*this)->box, offset);
    if (boundingSphereData.data) boundingSphereData.GetMutable(*this)->sphere.centre += offset;
    if (shape3dLineCache.values) {
        for (auto& list : shape3dLineCache.GetAllMutable(*this)) {
            for (LineSeg3d& s : list) {
                s.start += offset;
                s.end += offset;
            }
        }
    }
    perShapeEdgeInfoCache.Clear();
    if (region3dData.data) {
        for (auto& mesh : region3dData.GetMutable(*this)->regionMeshes) {
            if (!mesh) continue;
            boost::intrusive_ptr<MeshGeometry> moved(static_cast<MeshGeometry*>(mesh->Clone()));
            moved->Translate(offset);
            mesh = moved;
        }
    }
}

void DrawingGeometry::ShiftPlaneOrigin(const Vec2d& offset) {
    origin_ += xAxis_ * offset.x + yAxis_ * offset.y;
    for (Vec2d& p : points_) p -= offset;
    RepairFrame();
    pointRTree.reset();
    const Vec2d back = -offset;
    if (shape2dPointCache.values) {
        for (auto& list : shape2dPointCache.GetAllMutable(*this)) {
            for (DrawingShape::DrawnPoint& p : list) p.position += back;
        }
    }
    if (shape2dLineCache.values) {
        for (auto& list : shape2dLineCache.GetAllMutable(*this)) {
            for (LineSeg2d& s : list) s.Translate(back);
        }
    }
    if (shapeFlat2dLineData.data) {
        for (LineSeg2d& s : shapeFlat2dLineData.GetMutable(*this)->segments) s.Translate(back);
    }
    if (intersectionData.data) {
        for (Vec2d& p : intersectionData.GetMutable(*this)->intersectionPoints) p += back;
    }
    if (outlineData.data) {
        OutlineData& o = *outlineData.GetMutable(*this);
        o.x0 += back.x;
        o.y0 += back.y;
    }
    if (region2dData.data) {
        for (auto& list : region2dData.GetMutable(*this)->regionTriangles) {
            for (Tri2d& t : list) t.Translate(back);
        }
    }
}

// ----------------------------------------------------- whole-drawing edits

void DrawingGeometry::Translate(const Vec3d& delta) {
    origin_ += delta;
    TranslateCachedData(delta);
}

void DrawingGeometry::ScaleAbout(const Vec3d& centre, double factor) {
    origin_ = (origin_ - centre) * factor + centre;
    xAxis_ *= factor;
    yAxis_ *= factor;
    normal_ *= factor;
    InvalidateAll();
}

void DrawingGeometry::ScaleAlong(const Axis3d& axis, double factor) {
    const Vec3d& d = axis.direction;
    origin_ += d * ((origin_ - axis.origin).Dot(d) * (factor - 1.0));
    xAxis_ *= factor;
    yAxis_ *= factor;
    normal_ *= factor;
    InvalidateAll();
}

void DrawingGeometry::TransformAbout(const Vec3d& centre, const Matrix4d& matrix) {
    origin_ = TransformPointAbout(origin_, centre, matrix);
    xAxis_ = TransformDirection(matrix, xAxis_);
    yAxis_ = TransformDirection(matrix, yAxis_);
    normal_ = TransformDirection(matrix, normal_);
    InvalidateAll();
}

void DrawingGeometry::MirrorAcross(const Plane3d& plane) {
    origin_ = plane.MirrorPoint(origin_);
    xAxis_ = -plane.MirrorVector(xAxis_);
    yAxis_ = plane.MirrorVector(yAxis_);
    normal_ = xAxis_.Cross(yAxis_);
    for (Vec2d& p : points_) p.x = -p.x;
    InvalidateAll();
}

bool DrawingGeometry::FlattenPosition(const Vec3d& normal, double offset) {
    const double e = normal.Length();
    if (!(e > 0.0)) return false;
    const double delta = offset - origin_.Dot(normal) / e;
    const Vec3d v = normal * (delta / e);
    if (!(v.Length() > 0.000001)) return false;
    Translate(v);
    return true;
}

// --------------------------------------------------------- component edits

template <class Fn>
void DrawingGeometry::MoveComponentPoints(const std::vector<ComponentID>& ids, Fn&& rule) {
    const std::vector<int> moved = GetMovedPointIndices(ids);
    const std::vector<int> shapes = GetMovedShapeIndices(ids);
    for (const int p : moved) {
        Vec2d& at = points_[static_cast<std::size_t>(p)];
        at = ToDrawingPoint(rule(ToWorld(at)));
    }
    OnPointsChanged(moved);
    OnShapesChanged(shapes);
}

void DrawingGeometry::TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) {
    MoveComponentPoints(ids, [&delta](const Vec3d& p) { return p + delta; });
}

void DrawingGeometry::ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre, double factor) {
    MoveComponentPoints(ids, [&](const Vec3d& p) { return ScalePointAbout(p, centre, factor); });
}

void DrawingGeometry::ScaleComponentsAlong(const std::vector<ComponentID>& ids, const Axis3d& axis, double factor) {
    MoveComponentPoints(ids, [&](const Vec3d& p) { return ScalePointAlong(p, axis, factor); });
}

void DrawingGeometry::TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre,
                                               const Matrix4d& matrix) {
    MoveComponentPoints(ids, [&](const Vec3d& p) { return TransformPointAbout(p, centre, matrix); });
}

void DrawingGeometry::MirrorComponentsAcross(const std::vector<ComponentID>& ids, const Plane3d& plane) {
    MoveComponentPoints(ids, [&plane](const Vec3d& p) { return plane.MirrorPoint(p); });
}

bool DrawingGeometry::FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal,
                                                double offset) {
    if (ids.empty()) return false;
    const double e = normal.Length();
    if (!(e > 0.0)) return false;
    const Vec3d unit = normal / e;
    MoveComponentPoints(ids, [&](const Vec3d& p) { return p + unit * (offset - p.Dot(unit)); });
    return true;
}

// ------------------------------------------------------ structural edits

bool DrawingGeometry::HasEditableTopology() const { return true; }

bool DrawingGeometry::CanDeleteComponents(const std::vector<ComponentID>& ids) const {
    return std::any_of(ids.begin(), ids.end(),
                       [](const ComponentID& id) { return id.kind == ComponentPoint || id.kind == ComponentShape; });
}

bool DrawingGeometry::CanSplitComponents(const std::vector<ComponentID>& ids) const {
    bool any = false;
    for (const ComponentID& id : ids) {
        if (id.kind != ComponentShape) continue;
        const int kind = GetShapeKind(id.index);
        if (kind != DrawingShapeLine && kind != DrawingShapeCircle && kind != DrawingShapeCircleArc &&
            kind != DrawingShapeEllipse) {
            return false;
        }
        any = true;
    }
    return any;
}

bool DrawingGeometry::CanGrowComponents(const std::vector<ComponentID>&) const { return false; }

bool DrawingGeometry::SupportsFaceEditing() const { return false; }

bool DrawingGeometry::DeletesWholeObject(const std::vector<ComponentID>& ids) const {
    std::set<int> shapes;
    const PointShapeData* users = nullptr;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentShape && IsShapeIndex(id.index)) {
            shapes.insert(id.index);
        } else if (id.kind == ComponentPoint && IsPointIndex(id.index)) {
            if (!users) users = pointShapeData.Get(*this);
            const std::vector<int>& u = users->pointShapes[static_cast<std::size_t>(id.index)];
            shapes.insert(u.begin(), u.end());
        }
    }
    return static_cast<int>(shapes.size()) == GetShapeCount();
}

void DrawingGeometry::DeleteComponents(const std::vector<ComponentID>& ids) {
    std::vector<int> points, shapes;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentPoint && IsPointIndex(id.index)) points.push_back(id.index);
        if (id.kind == ComponentShape && IsShapeIndex(id.index)) shapes.push_back(id.index);
    }
    std::sort(points.begin(), points.end(), std::greater<int>());
    points.erase(std::unique(points.begin(), points.end()), points.end());
    if (!points.empty()) {
        RemovePointEntries(points);
        OnPointsRemoved(points);
    }
    DetachShapes();
    std::vector<int> changed;
    for (std::size_t s = 0; s < shapes_->size() && !points.empty(); ++s) {
        std::vector<std::int32_t>& list = (*shapes_)[s].pointIndexes;
        const std::vector<std::int32_t> before = list;
        if (RemovePointIndices(points, list)) shapes.push_back(static_cast<int>(s));
        if (list != before) changed.push_back(static_cast<int>(s));
    }
    shapePointCache.Invalidate(changed);
    shape2dPointCache.Invalidate(changed);
    EraseShapes(shapes, true);
}

std::vector<ComponentID> DrawingGeometry::SplitComponents(const std::vector<ComponentID>& ids) {
    DetachShapes();
    std::vector<int> split;
    std::vector<DrawingShape> pieces;
    for (const ComponentID& id : ids) {
        if (id.kind != ComponentShape || !IsShapeIndex(id.index)) continue;
        // A shape listed twice is split once.
        if (std::find(split.begin(), split.end(), id.index) != split.end()) continue;
        const DrawingShape shape = (*shapes_)[static_cast<std::size_t>(id.index)];
        std::vector<DrawingShape> halves = DrawingShape::S_Split(*this, shape);
        if (halves.empty()) continue;
        split.push_back(id.index);
        pieces.insert(pieces.end(), halves.begin(), halves.end());
    }
    const int firstPiece = GetShapeCount();
    DetachShapes();
    shapes_->insert(shapes_->end(), pieces.begin(), pieces.end());
    OnShapesAdded(static_cast<int>(pieces.size()));
    EraseShapes(split, true);
    const int objectId = ids.empty() ? -1 : ids.front().objectId;
    const int geometryIndex = ids.empty() ? -1 : ids.front().geometryIndex;
    std::vector<ComponentID> out;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        out.emplace_back(objectId, ComponentShape, geometryIndex,
                         firstPiece + static_cast<int>(k) - static_cast<int>(split.size()));
    }
    return out;
}

std::vector<ComponentID> DrawingGeometry::GrowComponents(const std::vector<ComponentID>&, const Vec3d&) { return {}; }

void DrawingGeometry::Cut(const Plane3d&) {}

void DrawingGeometry::CutComponents(const std::vector<ComponentID>&, std::vector<ComponentID>&, const Plane3d&) {}

bool DrawingGeometry::CanSetEdgeLengths(const std::vector<ComponentID>& ids) const {
    bool any = false;
    for (const ComponentID& id : ids) {
        if (id.kind != ComponentShape) continue;
        if (GetShapeKind(id.index) != DrawingShapeLine) return false;
        any = true;
    }
    return any;
}

bool DrawingGeometry::SetEdgeLengths(const std::vector<ComponentID>& ids, double length) {
    std::vector<int> listed;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentShape) listed.push_back(id.index);
    }
    const std::vector<std::pair<int, int>> pairs = GetLinePointPairs(listed);
    const std::vector<Vec3d> positions = vertex3dCache.GetAll(*this);
    const std::vector<Vec3d> answer = SolveEdgeLengths(positions, pairs, length);
    if (answer.empty() || answer.size() != points_.size()) return false;
    for (std::size_t i = 0; i < answer.size(); ++i) points_[i] = ToDrawingPoint(answer[i]);
    std::vector<int> moved, shapes;
    const PointShapeData& users = *pointShapeData.Get(*this);
    for (const auto& [a, b] : pairs) {
        moved.push_back(a);
        moved.push_back(b);
        for (const int p : {a, b}) {
            const std::vector<int>& u = users.pointShapes[static_cast<std::size_t>(p)];
            shapes.insert(shapes.end(), u.begin(), u.end());
        }
    }
    SortUnique(shapes);
    OnPointsChanged(moved);
    OnShapesChanged(shapes);
    return true;
}

// ----------------------------------------------------------- plane queries

bool DrawingGeometry::IsShapeDegenerate(int shape) const {
    if (!IsShapeIndex(shape)) return false;
    const std::vector<std::int32_t>& ix = (*shapes_)[static_cast<std::size_t>(shape)].pointIndexes;
    return std::all_of(ix.begin(), ix.end(), [&ix](std::int32_t i) { return i == ix.front(); });
}

bool DrawingGeometry::IsPointUsed(int point) const {
    if (!IsPointIndex(point)) return false;
    for (const DrawingShape& s : *shapes_) {
        if (std::find(s.pointIndexes.begin(), s.pointIndexes.end(), point) != s.pointIndexes.end()) return true;
    }
    return false;
}

double DrawingGeometry::GetSignedDistance(const Vec3d& point) const { return normal_.Dot(point - origin_); }

bool DrawingGeometry::IntersectLine(const Vec3d& direction, const Vec3d& point, Vec3d& out) const {
    const double g = normal_.Dot(direction);
    if (g >= -1e-6 && g <= 1e-6) return false;
    const double c = normal_.Dot(point - origin_);
    out = (c >= -1e-6 && c <= 1e-6) ? point : point - direction * (c / g);
    return true;
}

bool DrawingGeometry::PickOutline(const PickRay& ray, Vec3d* hit) const {
    const OutlineData& o = *outlineData.Get(*this);
    const Vec3d K = o.corners[0];
    const Vec3d P1 = K + xAxis_ * o.width, P2 = K + yAxis_ * o.height;
    const Vec3d P3 = P1 + yAxis_ * o.height;
    NearestPickTracker tracker(ray);
    bool any = false;
    for (const Tri3d& t : {Tri3d(K, P1, P3), Tri3d(K, P2, P3)}) {
        Vec3d at;
        if (ray.TestTriangle(t, false, &at) && tracker.Offer(at, hit)) any = true;
    }
    return any;
}

bool DrawingGeometry::IsEqual(const Geometry* other, double tolerance) const {
    if (other == this) return true;
    if (other == nullptr || !HasSameStructure(other)) return false;
    const DrawingGeometry* d = other->AsDrawingGeometry();
    if (d == nullptr || d->GetPointCount() != GetPointCount()) return false;
    for (int k = 0; k < GetPointCount(); ++k) {
        const double q = (GetPoint(k) - d->GetPoint(k)).LengthSquared();
        if (q < -tolerance || q > tolerance) return false;
    }
    return true;
}

DrawingGeometryHandle DrawingGeometry::S_CreateOnPlane(const Vec3d& point, const Vec3d& normal) {
    DrawingGeometryHandle drawing(new DrawingGeometry());
    drawing->SetOrigin(point);
    const Vec3d& n = normal;
    if (n.y >= -1e-6 && n.y <= 1e-6) {
        drawing->xAxis_ = {0, 1, 0};
        drawing->yAxis_ = {-n.z, 0, n.x};
    } else {
        drawing->yAxis_ = Vec3d(0, n.z, -n.y).GetNormalized();
        drawing->xAxis_ = drawing->yAxis_.Cross(n).GetNormalized();
    }
    drawing->normal_ = drawing->xAxis_.Cross(drawing->yAxis_);
    drawing->InvalidateAll();
    return drawing;
}

}  // namespace geometry
