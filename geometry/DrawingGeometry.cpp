#include "geometry/DrawingGeometry.h"

#include "core/XmlTree.h"
#include "geometry/GeometryXml.h"
#include "geometry/MeshGeometry.h"
#include "geometry/NestedListXml.h"
#include "math/Plane3d.h"
#include "math/RTree.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace geometry {

struct DrawingGeometry::PointRTreeData {
    vq::RTree<long long, double, 2, double, 8, 4> tree;
};

DrawingGeometry::Region3dData::Region3dData() = default;
DrawingGeometry::Region3dData::Region3dData(const Region3dData& other) = default;
DrawingGeometry::Region3dData& DrawingGeometry::Region3dData::operator=(const Region3dData& other) = default;
DrawingGeometry::Region3dData::~Region3dData() = default;

namespace {

constexpr double kFrameEpsilon = 0.000001;
constexpr double kLookupTolerance = 0.0001;

const char* const kShapeElements[] = {"ShapePointsLine", "ShapePointsCircle", "ShapePointsCircleArc",
                                      "ShapePointsEllipse", "ShapePointsEllipseArc"};

bool IsDegenerate(const Vec3d& v) { return v.Length() <= kFrameEpsilon; }
bool AlongWorldY(const Vec3d& v) { return std::abs(v.x) <= kFrameEpsilon && std::abs(v.z) <= kFrameEpsilon; }

void InsertPoint(vq::RTree<long long, double, 2, double, 8, 4>& tree, const Vec2d& p, long long id) {
    const double at[2] = {p.x, p.y};
    tree.Insert(at, at, id);
}

int FindPointInRTree(const vq::RTree<long long, double, 2, double, 8, 4>& tree, const Vec2d& p) {
    const double lo[2] = {p.x - kLookupTolerance, p.y - kLookupTolerance};
    const double hi[2] = {p.x + kLookupTolerance, p.y + kLookupTolerance};
    long long found = -1;
    tree.Search(lo, hi, [&found](const long long& id) {
        found = id;
        return false;
    });
    return static_cast<int>(found);
}

}  // namespace

// ------------------------------------------------------------ construction

DrawingGeometry::DrawingGeometry() : shapes_(std::make_shared<std::vector<DrawingShape>>()) {}

DrawingGeometry::DrawingGeometry(const DrawingGeometry& other)
    : TransformableGeometry(other),
      shape2dPointCache(other.shape2dPointCache),
      shape2dLineCache(other.shape2dLineCache),
      shapeFlat2dLineData(other.shapeFlat2dLineData),
      outlineData(other.outlineData),
      perShapeCentroidCache(other.perShapeCentroidCache),
      centroidData(other.centroidData),
      shapeBoundingBoxCache(other.shapeBoundingBoxCache),
      boundingBoxData(other.boundingBoxData),
      boundingSphereData(other.boundingSphereData),
      shape3dLineCache(other.shape3dLineCache),
      pointShapeData(other.pointShapeData),
      intersectionData(other.intersectionData),
      region2dData(other.region2dData),
      region3dData(other.region3dData),
      origin_(other.origin_),
      xAxis_(other.xAxis_),
      yAxis_(other.yAxis_),
      normal_(other.normal_),
      points_(other.points_),
      shapes_(other.shapes_) {}

DrawingGeometry::~DrawingGeometry() = default;

const std::string& DrawingGeometry::S_GetTypeName() {
    static const std::string name("DrawingGeometry");
    return name;
}

const DrawingGeometryHandle& DrawingGeometry::S_GetDefault() {
    static const DrawingGeometryHandle drawing(new DrawingGeometry());
    return drawing;
}

Geometry* DrawingGeometry::Clone() const { return new DrawingGeometry(*this); }

std::string DrawingGeometry::GetTypeName() const { return S_GetTypeName(); }

DrawingGeometry* DrawingGeometry::AsDrawingGeometry() { return this; }

const DrawingGeometry* DrawingGeometry::AsDrawingGeometry() const { return this; }

// -------------------------------------------------------------------- XML

bool DrawingGeometry::WriteXml(xml::Group* group) const {
    if (!Geometry::WriteXml(group)) return false;
    const Vec3d writtenOrigin = points_.empty() ? origin_ : vertex3dCache.Get(*this, 0);
    group->AddNode(MakeVec3dElement("Origin", writtenOrigin));
    group->AddNode(MakeVec3dElement("XAxis", xAxis_));
    group->AddNode(MakeVec3dElement("YAxis", yAxis_));
    std::vector<double> numbers;
    numbers.reserve(2 * points_.size());
    for (const Vec2d& p : points_) {
        numbers.push_back(p.x - points_.front().x);
        numbers.push_back(p.y - points_.front().y);
    }
    group->AddNode(MakeDoubleListElement("PointData", numbers));

    std::vector<std::vector<int>> buckets[DrawingShapeSpline];
    std::vector<int> degrees;
    std::vector<std::vector<double>> weights, knots;
    for (const DrawingShape& s : *shapes_) {
        if (s.type >= DrawingShapeLine && s.type <= DrawingShapeEllipseArc) {
            buckets[s.type - 1].emplace_back(s.pointIndexes.begin(), s.pointIndexes.end());
        } else if (s.type == DrawingShapeSpline && s.splineData) {
            buckets[DrawingShapeSpline - 1].emplace_back(s.pointIndexes.begin(), s.pointIndexes.end());
            degrees.push_back(s.splineData->degree);
            weights.push_back(s.splineData->weights);
            knots.push_back(s.splineData->knots);
        }
    }
    for (int k = 0; k < DrawingShapeSpline - 1; ++k) {
        if (!buckets[k].empty()) group->AddNode(MakeNestedIntListElement(kShapeElements[k], buckets[k]));
    }
    if (!buckets[DrawingShapeSpline - 1].empty()) {
        group->AddNode(MakeNestedIntListElement("ShapePointsSpline", buckets[DrawingShapeSpline - 1]));
        group->AddNode(MakeIntListElement("SplineDegrees", degrees));
        group->AddNode(MakeNestedRealListElement("SplineWeights", weights));
        group->AddNode(MakeNestedRealListElement("SplineKnots", knots));
    }
    return true;
}

bool DrawingGeometry::ReadXml(const xml::Group* group) {
    if (!Geometry::ReadXml(group)) return false;
    Vec3d* const frame[] = {&origin_, &xAxis_, &yAxis_};
    const char* const frameNames[] = {"Origin", "XAxis", "YAxis"};
    for (int k = 0; k < 3; ++k) {
        if (group->GetElement(frameNames[k]) == nullptr) return false;
        *frame[k] = GetElementVec3d(*group, frameNames[k], Vec3d(0, 0, 0));
    }
    if (group->GetElement("PointData") == nullptr) return false;
    std::vector<double> numbers;
    GetElementDoubleList(*group, "PointData", 0.0, numbers);
    std::vector<Vec2d> points;
    points.reserve(numbers.size() / 2);
    for (std::size_t i = 0; i + 1 < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    points_ = std::move(points);
    // Identifiers follow the point list; a read replaces it.
    if (pointIds_) EnablePointIds();

    DetachShapes();
    const auto admit = [this](DrawingShape&& shape) {
        if (!shape.IsValid()) return;
        for (const std::int32_t i : shape.pointIndexes) {
            if (!IsPointIndex(i)) return;
        }
        shapes_->push_back(std::move(shape));
    };
    for (int k = 0; k < DrawingShapeSpline - 1; ++k) {
        std::vector<std::vector<int>> lists;
        ReadNestedIntLists(*group, kShapeElements[k], {}, lists);
        for (std::vector<int>& l : lists) {
            admit(DrawingShape(static_cast<DrawingShapeType>(k + 1), std::vector<std::int32_t>(l.begin(), l.end()),
                               nullptr));
        }
    }
    if (group->GetElement("ShapePointsSpline") != nullptr && group->GetElement("SplineDegrees") != nullptr &&
        group->GetElement("SplineWeights") != nullptr && group->GetElement("SplineKnots") != nullptr) {
        std::vector<std::vector<int>> lists;
        std::vector<int> degrees;
        std::vector<std::vector<double>> weights, knots;
        ReadNestedIntLists(*group, "ShapePointsSpline", {}, lists);
        GetElementIntList(*group, "SplineDegrees", 0, degrees);
        ReadNestedRealLists(*group, "SplineWeights", {}, weights);
        ReadNestedRealLists(*group, "SplineKnots", {}, knots);
        // Splines beyond any of the three lists have no data and are dropped.
        const std::size_t n = std::min({lists.size(), degrees.size(), weights.size(), knots.size()});
        for (std::size_t i = 0; i < n; ++i) {
            auto data = std::make_shared<DrawingShape::SplineData>();
            data->degree = degrees[i];
            data->weights = std::move(weights[i]);
            data->knots = std::move(knots[i]);
            admit(DrawingShape::S_CreateSpline(std::vector<std::int32_t>(lists[i].begin(), lists[i].end()),
                                               std::move(data)));
        }
    }
    // The shape caches follow the new list; InvalidateAll keeps shape-point
    // records, so they go as well.
    InvalidateShapeCaches();
    InvalidateAll();
    return true;
}

// ------------------------------------------------------------------- frame

void DrawingGeometry::RepairFrame() {
    const Vec3d X = xAxis_, Y = yAxis_, N = normal_;
    Vec3d nx, ny, nn;
    const auto fromN = [&]() {
        if (IsDegenerate(N) || AlongWorldY(N)) {
            nx = {1, 0, 0};
            ny = {0, 0, -1};
            nn = {0, 1, 0};
            return;
        }
        nn = N.GetNormalized();
        nx = Vec3d(nn.z, 0, -nn.x).GetNormalized();
        ny = nn.Cross(nx);
    };
    const auto fromY = [&]() {
        if (AlongWorldY(Y)) {
            nx = {1, 0, 0};
            ny = {0, 1, 0};
            nn = {0, 0, 1};
            return;
        }
        ny = Y.GetNormalized();
        nx = Vec3d(-ny.z, 0, ny.x).GetNormalized();
        nn = nx.Cross(ny);
    };
    const auto fromX = [&]() {
        if (AlongWorldY(X)) {
            nx = {0, 1, 0};
            ny = {-1, 0, 0};
            nn = {0, 0, 1};
            return;
        }
        nx = X.GetNormalized();
        ny = Vec3d(nx.z, 0, -nx.x).GetNormalized();
        nn = nx.Cross(ny);
    };
    const auto fromXN = [&]() {
        if (IsDegenerate(N.Cross(X))) return fromX();
        nx = X.GetNormalized();
        ny = N.Cross(nx).GetNormalized();
        nn = nx.Cross(ny);
    };
    const auto fromXY = [&]() {
        if (IsDegenerate(X.Cross(Y))) return fromX();
        nx = X.GetNormalized();
        nn = X.Cross(Y).GetNormalized();
        ny = nn.Cross(nx);
    };
    const auto fromYN = [&]() {
        ny = Y.GetNormalized();
        nx = ny.Cross(N).GetNormalized();
        nn = nx.Cross(ny);
    };
    const bool dx = IsDegenerate(X), dy = IsDegenerate(Y), dn = IsDegenerate(N);
    if (dx && dy) {
        fromN();
    } else if (dx && dn) {
        fromY();
    } else if (dy && dn) {
        fromX();
    } else if (dy) {
        fromXN();
    } else if (dn) {
        fromXY();
    } else if (!dx) {
        if (IsDegenerate(X.Cross(Y))) {
            fromXN();
        } else {
            fromXY();
        }
    } else {
        if (IsDegenerate(Y.Cross(N))) {
            fromY();
        } else {
            fromYN();
        }
    }
    for (Vec2d& p : points_) {
        const Vec3d v = X * p.x + Y * p.y;
        p = Vec3d::S_GetPlanarCoordinates(nx, ny, v);
    }
    xAxis_ = nx;
    yAxis_ = ny;
    normal_ = nn;
}

Vec3d DrawingGeometry::ToWorld(const Vec2d& p) const { return origin_ + xAxis_ * p.x + yAxis_ * p.y; }

Vec2d DrawingGeometry::ToDrawingPoint(const Vec3d& point) const {
    return Vec3d::S_GetPlanarCoordinates(xAxis_, yAxis_, point - origin_);
}

// -------------------------------------------------------- per-entry values

Vec3d DrawingGeometry::Vertex3dCache::Compute(const DrawingGeometry& drawing, int index) const {
    return drawing.ToWorld(drawing.GetPoint(index));
}

Curve3d DrawingGeometry::PerShapeEdgeInfoCache::Compute(const DrawingGeometry& drawing, int index) const {
    return drawing.GetShapes().at(static_cast<std::size_t>(index)).GetEdgeInfo(drawing);
}

int DrawingGeometry::Shape2dPointCache::S_GetSampleCount(double length) {
    const double q = length / 0.1;
    // NaN and huge lengths take the largest count.
    if (!(q < 48.0)) return 48;
    return std::max(8, static_cast<int>(q));
}

std::vector<DrawingShape::DrawnPoint> DrawingGeometry::Shape2dPointCache::Compute(const DrawingGeometry& drawing,
                                                                                  int index) const {
    const DrawingShape& shape = drawing.GetShapes().at(static_cast<std::size_t>(index));
    // The length is cached in the edge entry itself (that cache is never
    // shared with a clone).
    Curve3d& edge = const_cast<Curve3d&>(drawing.perShapeEdgeInfoCache.Get(drawing, index));
    return shape.GetDrawnPoints(drawing, S_GetSampleCount(edge.GetLength()));
}

std::vector<LineSeg2d> DrawingGeometry::Shape2dLineCache::Compute(const DrawingGeometry& drawing, int index) const {
    return DrawingShape::S_ToLineSegments2d(drawing.shape2dPointCache.Get(drawing, index));
}

std::pair<Vec3d, double> DrawingGeometry::PerShapeCentroidCache::Compute(const DrawingGeometry& drawing,
                                                                         int index) const {
    return drawing.GetShapes().at(static_cast<std::size_t>(index)).GetCentroidAndLength(drawing);
}

BoundingBoxImpl<Vec3d> DrawingGeometry::ShapeBoundingBoxCache::Compute(const DrawingGeometry& drawing,
                                                                       int index) const {
    return drawing.GetShapes().at(static_cast<std::size_t>(index)).GetBoundingBox(drawing);
}

std::vector<LineSeg3d> DrawingGeometry::Shape3dLineCache::Compute(const DrawingGeometry& drawing, int index) const {
    return DrawingShape::S_ToLineSegments3d(drawing, drawing.shape2dPointCache.Get(drawing, index));
}

std::vector<std::int32_t> DrawingGeometry::ShapePointCache::Compute(const DrawingGeometry& drawing,
                                                                    int index) const {
    return drawing.GetShapes().at(static_cast<std::size_t>(index)).pointIndexes;
}

// ------------------------------------------------------------ cache events

template <class Fn>
void DrawingGeometry::ForEachShapeCache(Fn&& fn) {
    fn(shape2dPointCache);
    fn(shape2dLineCache);
    fn(perShapeEdgeInfoCache);
    fn(perShapeCentroidCache);
    fn(shapeBoundingBoxCache);
    fn(shape3dLineCache);
    fn(shapePointCache);
}

void DrawingGeometry::ResetShapeRecords() {
    shapeFlat2dLineData.Reset();
    outlineData.Reset();
    centroidData.Reset();
    boundingBoxData.Reset();
    boundingSphereData.Reset();
    pointShapeData.Reset();
    intersectionData.Reset();
    region2dData.Reset();
    region3dData.Reset();
}

void DrawingGeometry::ResetPointRecords() {
    outlineData.Reset();
    centroidData.Reset();
    boundingBoxData.Reset();
    boundingSphereData.Reset();
    pointShapeData.Reset();
}

void DrawingGeometry::InvalidateAll() {
    RepairFrame();
    vertex3dCache.Clear();
    shape2dPointCache.Clear();
    shape2dLineCache.Clear();
    perShapeEdgeInfoCache.Clear();
    perShapeCentroidCache.Clear();
    shapeBoundingBoxCache.Clear();
    shape3dLineCache.Clear();
    pointRTree.reset();
    shapeFlat2dLineData.Reset();
    outlineData.Reset();
    centroidData.Reset();
    boundingBoxData.Reset();
    boundingSphereData.Reset();
    intersectionData.Reset();
    region2dData.Reset();
    region3dData.Reset();
}

void DrawingGeometry::InvalidatePointCaches() {
    vertex3dCache.Clear();
    pointRTree.reset();
    ResetPointRecords();
}

void DrawingGeometry::InvalidateShapeCaches() {
    ForEachShapeCache([](auto& cache) { cache.Clear(); });
    ResetShapeRecords();
}

void DrawingGeometry::OnPointAdded() {
    vertex3dCache.Append();
    ResetPointRecords();
}

void DrawingGeometry::OnPointChanged(int index) {
    vertex3dCache.Invalidate(index);
    pointRTree.reset();
    ResetPointRecords();
}

void DrawingGeometry::OnPointsChanged(const std::vector<int>& indices) {
    if (indices.empty()) return;
    vertex3dCache.Invalidate(indices);
    pointRTree.reset();
    ResetPointRecords();
}

void DrawingGeometry::OnPointRemoved(int index) {
    vertex3dCache.EraseEntry(index);
    pointRTree.reset();
    ResetPointRecords();
}

void DrawingGeometry::OnPointsRemoved(const std::vector<int>& descending) {
    if (descending.empty()) return;
    vertex3dCache.EraseEntries(descending);
    pointRTree.reset();
    ResetPointRecords();
}

void DrawingGeometry::OnShapeAdded() {
    ForEachShapeCache([](auto& cache) { cache.Append(); });
    ResetShapeRecords();
}

void DrawingGeometry::OnShapesAdded(int count) {
    if (count <= 0) return;
    ForEachShapeCache([count](auto& cache) { cache.Append(count); });
    ResetShapeRecords();
}

void DrawingGeometry::OnShapeChanged(int index) {
    ForEachShapeCache([index](auto& cache) { cache.Invalidate(index); });
    ResetShapeRecords();
}

void DrawingGeometry::OnShapesChanged(const std::vector<int>& indices) {
    if (indices.empty()) return;
    ForEachShapeCache([&indices](auto& cache) { cache.Invalidate(indices); });
    ResetShapeRecords();
}

void DrawingGeometry::OnShapeRemoved(int index) {
    ForEachShapeCache([index](auto& cache) { cache.EraseEntry(index); });
    ResetShapeRecords();
}

void DrawingGeometry::OnShapesRemoved(const std::vector<int>& descending) {
    if (descending.empty()) return;
    ForEachShapeCache([&descending](auto& cache) { cache.EraseEntries(descending); });
    ResetShapeRecords();
}

void DrawingGeometry::DetachShapes() {
    if (shapes_.use_count() > 1) shapes_ = std::make_shared<std::vector<DrawingShape>>(*shapes_);
}

// ------------------------------------------------------------------ lookup

void DrawingGeometry::BuildPointRTree() const {
    if (pointRTree) return;
    auto data = std::make_shared<PointRTreeData>();
    for (std::size_t i = 0; i < points_.size(); ++i) InsertPoint(data->tree, points_[i], static_cast<long long>(i));
    pointRTree = std::move(data);
}

int DrawingGeometry::FindOrAddPoint(const Vec2d& p) {
    BuildPointRTree();
    const int found = FindPointInRTree(pointRTree->tree, p);
    if (found >= 0) return found;
    return AddPoint(p);
}

int DrawingGeometry::AddPoint(const Vec2d& point) {
    // A copy: point may be one of this drawing's own points.
    const Vec2d p = point;
    points_.push_back(p);
    if (pointIds_) pointIds_->push_back(nextPointId_++);
    const int index = GetPointCount() - 1;
    // A kept tree must know every point, or a later lookup adds a twin.
    if (pointRTree) InsertPoint(pointRTree->tree, p, index);
    OnPointAdded();
    return index;
}

int DrawingGeometry::EnablePointIds() {
    const int n = GetPointCount();
    pointIds_ = std::make_unique<std::vector<std::int32_t>>(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) (*pointIds_)[static_cast<std::size_t>(i)] = i;
    nextPointId_ = n;
    return n;
}

void DrawingGeometry::DisablePointIds() { pointIds_.reset(); }

// ---------------------------------------------------------------- elements

const Vec2d& DrawingGeometry::GetPoint(int index) const {
    static const Vec2d zero(0, 0);
    return IsPointIndex(index) ? points_[static_cast<std::size_t>(index)] : zero;
}

Vec3d DrawingGeometry::GetPointPosition(int index) const {
    if (!IsPointIndex(index)) return {0, 0, 0};
    return vertex3dCache.Get(*this, index);
}

const std::vector<Vec3d>& DrawingGeometry::GetVertexPositions() const { return vertex3dCache.GetAll(*this); }

Plane3d DrawingGeometry::GetPlane() const { return Plane3d(normal_, origin_); }

int DrawingGeometry::GetShapeKind(int index) const {
    return IsShapeIndex(index) ? static_cast<int>((*shapes_)[static_cast<std::size_t>(index)].type) : 0;
}

int DrawingGeometry::GetPointUseCount(int point) const {
    if (!IsPointIndex(point)) return 0;
    return pointShapeData.Get(*this)->pointUseCount[static_cast<std::size_t>(point)];
}

int DrawingGeometry::FindLineBetween(int a, int b) const {
    for (std::size_t i = 0; i < shapes_->size(); ++i) {
        const DrawingShape& s = (*shapes_)[i];
        if (s.type != DrawingShapeLine || s.pointIndexes.size() < 2) continue;
        if ((s.pointIndexes[0] == a && s.pointIndexes[1] == b) || (s.pointIndexes[0] == b && s.pointIndexes[1] == a)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::vector<int> DrawingGeometry::GetPointIndicesOfIds(const std::vector<int>& ids) const {
    std::vector<int> out;
    if (!pointIds_) return out;
    for (const int id : ids) {
        const auto it = std::find(pointIds_->begin(), pointIds_->end(), id);
        if (it != pointIds_->end()) out.push_back(static_cast<int>(it - pointIds_->begin()));
    }
    return out;
}

std::vector<int> DrawingGeometry::GetPointIdsOfIndices(const std::vector<int>& indices) const {
    std::vector<int> out;
    if (!pointIds_) return out;
    for (const int i : indices) {
        if (i >= 0 && static_cast<std::size_t>(i) < pointIds_->size()) out.push_back((*pointIds_)[static_cast<std::size_t>(i)]);
    }
    return out;
}

std::vector<int> DrawingGeometry::CollectMovedPoints(const std::vector<ComponentID>& ids) const {
    std::set<int> moved;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) {
            for (int i = 0; i < GetPointCount(); ++i) moved.insert(i);
        } else if (id.kind == ComponentShape && IsShapeIndex(id.index)) {
            for (const std::int32_t p : (*shapes_)[static_cast<std::size_t>(id.index)].pointIndexes) moved.insert(p);
        } else if (id.kind == ComponentPoint && IsPointIndex(id.index)) {
            moved.insert(id.index);
        }
    }
    return {moved.begin(), moved.end()};
}

std::vector<int> DrawingGeometry::GetMovedPointIndices(const std::vector<ComponentID>& ids) const {
    return CollectMovedPoints(ids);
}

std::vector<int> DrawingGeometry::GetMovedShapeIndices(const std::vector<ComponentID>& ids) const {
    const std::vector<int> moved = CollectMovedPoints(ids);
    std::vector<int> out;
    for (std::size_t i = 0; i < shapes_->size(); ++i) {
        for (const std::int32_t p : (*shapes_)[i].pointIndexes) {
            if (std::binary_search(moved.begin(), moved.end(), p)) {
                out.push_back(static_cast<int>(i));
                break;
            }
        }
    }
    return out;
}

int DrawingGeometry::UpdateRegions(CancelCallback cancel) {
    const int count = static_cast<int>(region2dData.Get(*this, cancel)->regionTriangles.size());
    if (cancel && cancel()) region2dData.Reset();
    return count;
}

int DrawingGeometry::GetRegionCount() const {
    return static_cast<int>(region2dData.Get(*this)->regionTriangles.size());
}

}  // namespace geometry
