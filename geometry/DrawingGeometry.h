#pragma once

#include "geometry/DrawingCache.h"
#include "geometry/DrawingShape.h"
#include "geometry/Transformable.h"
#include "math/BoundingVolumes.h"
#include "math/Curve3d.h"
#include "math/Line2d.h"
#include "math/Segment3d.h"
#include "math/Tri2d.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Plane3d;

namespace geometry {

class MeshGeometry;
class DrawingGeometry;
using DrawingGeometryHandle = boost::intrusive_ptr<DrawingGeometry>;

// A planar line drawing, typically an imported CAD layer: a plane frame, 2D
// points in it and shapes that name the points by index. The frame stays
// orthonormal and right-handed (RepairFrame). Everything derived from points
// and shapes lives in lazily filled caches (public, mutable: they are the
// drawing's derived state and const queries fill them); edits report what
// they changed through the cache events, which mark entries stale or drop
// records. A drawing and its caches are used by one thread at a time.
//
// Every shape the drawing holds is valid and names only existing points: the
// XML reader and the adders check both.
class DrawingGeometry : public TransformableGeometry {
public:
    using CancelCallback = std::function<bool()>;

    // ------------------------------------------------------ whole records
    struct PointRTreeData;  // the 2D point index (DrawingGeometry.cpp)
    struct ShapeFlat2dLineData {
        std::vector<int> segmentShape;
        std::vector<LineSeg2d> segments;
    };
    struct OutlineData {
        bool set = false;
        double x0 = 0.0;
        double y0 = 0.0;
        double width = 0.0;
        double height = 0.0;
        Vec3d corners[4];  // (x0, y0), (x0 + w, y0), (x0, y0 + h), (x0 + w, y0 + h)
    };
    struct DrawingCentroidData {
        Vec3d centre;
        double weight = 0.0;
    };
    struct DrawingBoundingBoxData {
        BoundingBoxImpl<Vec3d> box;
    };
    struct DrawingBoundingSphereData {
        BoundingSphereImpl<Vec3d> sphere;
    };
    struct PointShapeData {
        std::vector<std::vector<int>> pointShapes;  // per point, ascending, unique
        std::vector<int> pointUseCount;
    };
    struct IntersectionData {
        std::vector<Vec2d> intersectionPoints;
        std::vector<std::vector<int>> shapeConnections;  // per shape, ascending, repeats kept
    };
    // Point indices refer to IntersectionData's points.
    struct Region2dData {
        std::vector<std::vector<Tri2d>> regionTriangles;
        std::vector<std::vector<std::pair<int, int>>> regionEdges;
        std::vector<std::vector<int>> regionShapes;
        std::vector<std::vector<int>> shapeRegions;  // per shape of the drawing
        std::vector<std::vector<int>> regionNeighbours;
    };
    struct Region3dData {
        std::vector<boost::intrusive_ptr<MeshGeometry>> regionMeshes;

        Region3dData();
        Region3dData(const Region3dData& other);
        Region3dData& operator=(const Region3dData& other);
        ~Region3dData();
    };

    // -------------------------------------------------- per-entry caches
    struct Vertex3dCache : DrawingPerPointCache<Vec3d> {
        Vec3d Compute(const DrawingGeometry& drawing, int index) const override;
    };
    struct PerShapeEdgeInfoCache : DrawingPerShapeCache<Curve3d> {
        Curve3d Compute(const DrawingGeometry& drawing, int index) const override;
    };
    struct Shape2dPointCache : DrawingPerShapeCache<std::vector<DrawingShape::DrawnPoint>> {
        // One sample per 0.1 of curve length, at least 8 and at most 48.
        static int S_GetSampleCount(double length);
        std::vector<DrawingShape::DrawnPoint> Compute(const DrawingGeometry& drawing, int index) const override;
    };
    struct Shape2dLineCache : DrawingPerShapeCache<std::vector<LineSeg2d>> {
        std::vector<LineSeg2d> Compute(const DrawingGeometry& drawing, int index) const override;
    };
    struct PerShapeCentroidCache : DrawingPerShapeCache<std::pair<Vec3d, double>> {
        std::pair<Vec3d, double> Compute(const DrawingGeometry& drawing, int index) const override;
    };
    struct ShapeBoundingBoxCache : DrawingPerShapeCache<BoundingBoxImpl<Vec3d>> {
        BoundingBoxImpl<Vec3d> Compute(const DrawingGeometry& drawing, int index) const override;
    };
    struct Shape3dLineCache : DrawingPerShapeCache<std::vector<LineSeg3d>> {
        std::vector<LineSeg3d> Compute(const DrawingGeometry& drawing, int index) const override;
    };
    struct ShapePointCache : DrawingPerShapeCache<std::vector<std::int32_t>> {
        std::vector<std::int32_t> Compute(const DrawingGeometry& drawing, int index) const override;
    };

    DrawingGeometry();
    // Shares the shapes and the shared caches; point ids off, no point tree,
    // vertex, edge and shape-point caches empty.
    DrawingGeometry(const DrawingGeometry& other);
    DrawingGeometry& operator=(const DrawingGeometry&) = delete;
    ~DrawingGeometry() override;

    static const std::string& S_GetTypeName();
    // One empty drawing held for the rest of the run.
    static const DrawingGeometryHandle& S_GetDefault();

    // ------------------------------------------------------------ Geometry
    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    DrawingGeometry* AsDrawingGeometry() override;
    const DrawingGeometry* AsDrawingGeometry() const override;

    // Components: 1 the whole drawing, 32 a point, 64 a shape, 128 a region.
    Vec3d GetVertexPosition(const ComponentID& id) const override;
    Curve3d GetComponentShape(const ComponentID& id) const override;
    const MeshGeometry* GetRegionMesh(const ComponentID& id) const override;
    // The 3D position of every 2D point, in point order.
    void ForEachVertex(const std::function<void(const Vec3d&)>& fn) const override;
    void ForEachRegionMesh(const std::function<void(const MeshGeometry*)>& fn) const override;
    bool HasDrawingPoints() const override;
    bool HasDrawingShapes() const override;
    // Always true, regions or not.
    bool HasDrawingRegions() const override;
    int GetComponentCount(int kindMask) const override;
    // The list, then the points of its points and shapes, then every shape
    // touching those points (ascending).
    std::vector<ComponentID> GetAffectedComponentIDs(const std::vector<ComponentID>& ids) const override;
    std::vector<int> GetConnectedDrawingPointIndices(const std::vector<ComponentID>& ids) const override;
    std::vector<int> GetConnectedDrawingShapeIndices(const std::vector<ComponentID>& ids) const override;
    std::vector<int> GetConnectedDrawingRegionIndices(const std::vector<ComponentID>& ids) const override;

    // Whole-drawing measures come from the outline rectangle.
    float GetBoundingRadius() const override;
    BoundingBoxImpl<Vec3d> GetBoundingBox(const std::vector<ComponentID>& ids) const override;
    BoundingBoxImpl<Vec3d> GetBoundingBox() const override;
    BoundingSphereImpl<Vec3d> GetBoundingSphere() const override;
    BoundingBoxImpl<Vec3d> GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids, const Vec3d& xAxis,
                                                   const Vec3d& yAxis, const Vec3d& zAxis) const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                const std::vector<ComponentID>& ids) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction) const override;
    std::pair<Vec3d, double> GetCentroid(const std::vector<ComponentID>& ids) const override;
    std::pair<Vec3d, double> GetCentroid() const override;

    // edgesOnly is not used by drawings.
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* bestPoint,
                               Vec3d* hitPoint) const override;
    std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask, bool edgesOnly) const override;
    std::vector<ComponentID> GetComponentIDs(const PickBeam& beam, int kindMask, bool edgesOnly) const override;

    // True only for this very drawing.
    bool HasSameStructure(const Geometry* other) const override;
    // This drawing: true; otherwise structure first (identity), then every
    // point pair's squared 2D distance within tolerance.
    bool IsEqual(const Geometry* other, double tolerance) const override;
    using Geometry::IsEqual;

    // --------------------------------------------------------- Transformable
    // A whole-drawing edit moves the frame and keeps the 2D points (RepairFrame
    // bakes scale, shear and mirror into them); a component edit (kind 32
    // points, kind 64 shapes; kind 1 every point) moves the affected 2D
    // points only. Indices that name nothing are skipped.
    void Translate(const Vec3d& delta) override;
    void TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) override;
    void ScaleAbout(const Vec3d& centre, double factor) override;
    void ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre, double factor) override;
    // The frame scales uniformly; only the origin's move depends on the axis.
    void ScaleAlong(const Axis3d& axis, double factor) override;
    void ScaleComponentsAlong(const std::vector<ComponentID>& ids, const Axis3d& axis, double factor) override;
    // The axes go through the matrix's linear part.
    void TransformAbout(const Vec3d& centre, const Matrix4d& matrix) override;
    void TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre,
                                  const Matrix4d& matrix) override;
    void MirrorAcross(const Plane3d& plane) override;
    void MirrorComponentsAcross(const std::vector<ComponentID>& ids, const Plane3d& plane) override;
    // Moves the origin (not a centroid) onto the plane.
    bool FlattenPosition(const Vec3d& normal, double offset) override;
    bool FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal,
                                   double offset) override;
    bool HasEditableTopology() const override;
    // A point or a shape is listed.
    bool CanDeleteComponents(const std::vector<ComponentID>& ids) const override;
    // Every listed shape is a Line, Circle, CircleArc or Ellipse (one at least).
    bool CanSplitComponents(const std::vector<ComponentID>& ids) const override;
    bool CanGrowComponents(const std::vector<ComponentID>& ids) const override;
    bool SupportsFaceEditing() const override;
    // The deletion would take every shape (always for a drawing without any).
    bool DeletesWholeObject(const std::vector<ComponentID>& ids) const override;
    // Listed points take every shape through them; points left unused go.
    void DeleteComponents(const std::vector<ComponentID>& ids) override;
    // The pieces, numbered after the split shapes are removed.
    std::vector<ComponentID> SplitComponents(const std::vector<ComponentID>& ids) override;
    std::vector<ComponentID> GrowComponents(const std::vector<ComponentID>& ids, const Vec3d& offset) override;
    void Cut(const Plane3d& plane) override;
    void CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                       const Plane3d& plane) override;
    // Every listed shape is a Line (one at least).
    bool CanSetEdgeLengths(const std::vector<ComponentID>& ids) const override;
    bool SetEdgeLengths(const std::vector<ComponentID>& ids, double length) override;

    // The region's mesh, null outside [0, region count).
    virtual const MeshGeometry* GetRegionGeometry(int region) const;

    // --------------------------------------------------------- the model
    const Vec3d& GetOrigin() const { return origin_; }
    const Vec3d& GetXAxis() const { return xAxis_; }
    const Vec3d& GetYAxis() const { return yAxis_; }
    const Vec3d& GetNormal() const { return normal_; }
    const std::vector<Vec2d>& GetPoints() const { return points_; }
    const std::vector<DrawingShape>& GetShapes() const { return *shapes_; }
    const std::shared_ptr<std::vector<DrawingShape>>& GetSharedShapes() const { return shapes_; }
    const std::vector<std::int32_t>* GetPointIds() const { return pointIds_.get(); }
    std::int32_t GetNextPointId() const { return nextPointId_; }

    // Makes the frame orthonormal and right-handed, re-expressing every 2D
    // point so that its 3D offset from the origin stays; origin and shapes
    // are kept and no cache event is signalled.
    void RepairFrame();

    // origin + x * xAxis + y * yAxis.
    Vec3d ToWorld(const Vec2d& p) const;
    // The plane coordinates of point's projection.
    Vec2d ToDrawingPoint(const Vec3d& point) const;

    // ---------------------------------------------------------- elements
    int GetPointCount() const { return static_cast<int>(points_.size()); }
    // A shared zero point outside [0, count).
    const Vec2d& GetPoint(int index) const;
    // (0, 0, 0) outside [0, count).
    Vec3d GetPointPosition(int index) const;
    const std::vector<Vec3d>& GetVertexPositions() const;
    Plane3d GetPlane() const;
    int GetShapeCount() const { return static_cast<int>(shapes_->size()); }
    // 0 outside the list.
    int GetShapeKind(int index) const;
    int GetPointUseCount(int point) const;
    // The first Line between a and b in either direction, -1 for none.
    int FindLineBetween(int a, int b) const;
    std::vector<int> GetPointIndicesOfIds(const std::vector<int>& ids) const;
    // Indices without an identifier are skipped.
    std::vector<int> GetPointIdsOfIndices(const std::vector<int>& indices) const;
    // Ascending.
    std::vector<int> GetMovedPointIndices(const std::vector<ComponentID>& ids) const;
    std::vector<int> GetMovedShapeIndices(const std::vector<ComponentID>& ids) const;
    // Copies the shape list first when a clone shares it.
    void DetachShapes();
    // Builds the regions with the callback; a cancelled build is dropped so
    // the next question builds again. Answers the region count taken before.
    int UpdateRegions(CancelCallback cancel);
    int GetRegionCount() const;

    // ------------------------------------------------------------ lookup
    void BuildPointRTree() const;
    // The point within 0.0001 on each axis of p, else a new one.
    int FindOrAddPoint(const Vec2d& p);
    // Appends p (and its identifier when ids are on); an existing point tree
    // takes it in as well.
    int AddPoint(const Vec2d& p);
    // -1 unless both indices name points.
    int AddLine(int a, int b);
    int EnablePointIds();
    void DisablePointIds();

    // ------------------------------------------------- removal and merging
    // Removes entries equal to erased and moves larger ones down by one.
    static bool RemovePointIndex(int erased, std::vector<int>& list);
    // The same for several erased indices (applied highest first).
    static bool RemovePointIndices(std::vector<int> erased, std::vector<int>& list);
    // Takes every shape using the point with it.
    void ErasePoint(int index, bool eraseUnusedPoints);
    void EraseShape(int index, bool eraseUnusedPoints);
    void EraseShapes(std::vector<int> indices, bool eraseUnusedPoints);
    // The listed points that no shape uses.
    void EraseUnusedPoints(std::vector<int> indices);
    // Nothing for an index outside the point list.
    void MovePoint(int index, const Vec2d& position);
    // Points within tolerance of an earlier kept point (positions before the
    // call; the last such wins) join it at the cluster average. The kept
    // points, renumbered after the removals; bad indices are skipped.
    std::vector<int> MergePoints(const std::vector<int>& indices, double tolerance);
    // One new point at the average replaces the listed ones; its index after
    // the removals, -1 (and no change) when no listed index names a point.
    int MergePointsToAverage(const std::vector<int>& indices);
    // Another drawing's points and shapes mapped through 3D; circles and
    // circle arcs become ellipses and lines unless the planes are
    // perpendicular. Appending this drawing appends a copy of it.
    void AppendDrawing(const DrawingGeometry* other);

    // ------------------------------------------------------- shape edits
    // Each -1 (no change) unless every index names a point.
    int AddCircle(int centre, int point);
    int AddCircleArc(int start, int middle, int end);
    int AddEllipse(int centre, int axis1, int axis2);
    int AddEllipseArc(int centre, int axis1, int axis2, int start, int end);
    int AddSpline(std::vector<int> indices, int degree, std::vector<double> weights, std::vector<double> knots);
    // The listed Lines split where other lines' ends touch them; the new
    // Lines (the old ones go).
    std::vector<int> NodeLines(const std::vector<int>& shapes, double tolerance);
    // Lines lengthened to the farthest line they point at: (line, added line)
    // pairs; lines extending towards each other share the new point.
    std::vector<std::pair<int, int>> ExtendLines(const std::vector<int>& shapes, double tolerance);

    // ------------------------------------------------------- frame moves
    // Moves the drawing in space; existing 3D records are shifted.
    void SetOrigin(const Vec3d& origin);
    void SetXAxis(const Vec3d& axis);
    void SetYAxis(const Vec3d& axis);
    void SetAxes(const Vec3d& xAxis, const Vec3d& yAxis);
    void TranslateCachedData(const Vec3d& offset);
    // Moves the origin within the plane; the drawing stays in place.
    void ShiftPlaneOrigin(const Vec2d& offset);

    // ----------------------------------------------------- plane queries
    bool IsShapeDegenerate(int shape) const;
    bool IsPointUsed(int point) const;
    double GetSignedDistance(const Vec3d& point) const;
    // The line (direction, a point on it) meets the plane; false when parallel.
    bool IntersectLine(const Vec3d& direction, const Vec3d& point, Vec3d& out) const;
    bool PickOutline(const PickRay& ray, Vec3d* hit) const;
    static DrawingGeometryHandle S_CreateOnPlane(const Vec3d& point, const Vec3d& normal);

    // --------------------------------------------------------- line work
    std::vector<std::vector<int>> GroupConnectedShapes(const std::vector<int>& shapes) const;
    std::vector<std::vector<int>> GroupIntersectingShapes(const std::vector<int>& shapes) const;
    std::vector<std::vector<int>> GroupConnectedRegions(const std::vector<int>& regions) const;
    std::vector<std::pair<int, int>> GetLinePointPairs(const std::vector<int>& shapes,
                                                       std::vector<int>* lineShapes = nullptr) const;
    std::vector<LineSeg2d> MakeSegments(const std::vector<std::pair<int, int>>& pairs) const;
    // End points of every open chain (no branch, no cycle).
    std::vector<std::pair<int, int>> FindOpenChains(const std::vector<int>& shapes,
                                                    std::vector<std::vector<int>>* chainShapes = nullptr) const;
    std::vector<std::vector<int>> GroupCollinearLines(const std::vector<int>& shapes, double tolerance) const;
    std::vector<int> MergeCollinearLines(const std::vector<int>& shapes, double tolerance);
    // The shortest route by shape length, shapes listed from b back to a.
    std::vector<int> FindShapePath(int a, int b) const;

    // ---------------------------------------------------------- clean-up
    std::vector<int> SplitSharedPoints(const std::vector<int>& points);
    bool DisconnectShapes(const std::vector<int>& shapes);
    std::vector<int> JoinCollinearLines(const std::vector<int>& shapes, double tolerance);
    std::vector<int> CleanUpLines(const std::vector<int>& shapes, double tolerance);
    std::vector<int> StraightenLineChains(const std::vector<std::vector<int>>& chains, double tolerance);
    std::vector<ComponentID> CleanUpSelection(const std::vector<ComponentID>& ids);
    // Owned by the caller.
    DrawingGeometry* CloneCleaned() const;

    // -------------------------------------------------- derived geometry
    // New drawings and meshes owned by the caller.
    DrawingGeometry* ExtractShapes(const std::vector<int>& shapes) const;
    DrawingGeometry* ExtractRegions(const std::vector<int>& regions) const;
    std::vector<int> DuplicateShapes(const std::vector<int>& shapes);
    std::vector<int> ConvertShapesToLines(std::vector<int> shapes, int sampleCount, bool remove);
    std::vector<int> ReplaceChainsWithLines(const std::vector<int>& shapes);
    MeshGeometry* ExtrudeShapes(const std::vector<int>& shapes, const Vec3d& offset) const;
    MeshGeometry* ExtrudeRegions(const std::vector<int>& regions, const Vec3d& offset) const;

    // ------------------------------------------------------ plane groups
    static const std::string& GetStaticTypeName() { return S_GetTypeName(); }
    // Coplanar drawings grouped (angle tolerance 0.001 rad), larger outline
    // areas first.
    static std::vector<std::vector<int>> S_GroupByPlane(const std::vector<const DrawingGeometry*>& drawings,
                                                        double distanceTolerance);
    static bool S_IsValidSpline(const std::vector<int>& points, int degree, const std::vector<double>& weights,
                                const std::vector<double>& knots);
    // ExtendLines across the coplanar drawings of each plane group; one list
    // of pairs per drawing, empty (no change) when the lists differ in length.
    static std::vector<std::vector<std::pair<int, int>>> S_ExtendLines(
        const std::vector<DrawingGeometry*>& drawings, const std::vector<std::vector<int>>& selections,
        double tolerance);

    // ----------------------------------------------------------- outline
    double GetDistanceOutsideOutline(const Vec2d& p) const;
    bool IsInsideOutline(const Vec2d& p) const;

    // ----------------------------------------------------------- picking
    bool PickObject(const PickRay& ray, Vec3d* hit) const;
    int PickPoint(const PickRay& ray, Vec3d* hit) const;
    int PickPointExcept(const PickRay& ray, int excluded, Vec3d* hit) const;
    int PickShape(const PickRay& ray, Vec3d* hit) const;
    int PickRegion(const PickRay& ray, Vec3d* hit) const;
    std::vector<ComponentHit> GetPointHits(const PickRay& ray) const;
    std::vector<ComponentHit> GetShapeHits(const PickRay& ray) const;
    std::vector<ComponentHit> GetRegionHits(const PickRay& ray) const;
    bool IsInBeam(const PickBeam& beam) const;
    std::vector<int> GetPointsInBeam(const PickBeam& beam) const;
    std::vector<int> GetShapesInBeam(const PickBeam& beam) const;
    std::vector<int> GetRegionsInBeam(const PickBeam& beam) const;

    // -------------------------------------------------------- cache events
    void InvalidateAll();
    void InvalidatePointCaches();
    void InvalidateShapeCaches();
    void OnPointAdded();
    void OnPointChanged(int index);
    void OnPointsChanged(const std::vector<int>& indices);
    void OnPointRemoved(int index);
    void OnPointsRemoved(const std::vector<int>& descending);
    void OnShapeAdded();
    void OnShapesAdded(int count);
    void OnShapeChanged(int index);
    void OnShapesChanged(const std::vector<int>& indices);
    void OnShapeRemoved(int index);
    void OnShapesRemoved(const std::vector<int>& descending);

    // ------------------------------------------------------------ caches
    mutable std::shared_ptr<PointRTreeData> pointRTree;
    mutable Vertex3dCache vertex3dCache;
    mutable PerShapeEdgeInfoCache perShapeEdgeInfoCache;
    mutable Shape2dPointCache shape2dPointCache;
    mutable Shape2dLineCache shape2dLineCache;
    mutable DrawingCache<ShapeFlat2dLineData> shapeFlat2dLineData;
    mutable DrawingCache<OutlineData> outlineData;
    mutable PerShapeCentroidCache perShapeCentroidCache;
    mutable DrawingCache<DrawingCentroidData> centroidData;
    mutable ShapeBoundingBoxCache shapeBoundingBoxCache;
    mutable DrawingCache<DrawingBoundingBoxData> boundingBoxData;
    mutable DrawingCache<DrawingBoundingSphereData> boundingSphereData;
    mutable Shape3dLineCache shape3dLineCache;
    mutable ShapePointCache shapePointCache;
    mutable DrawingCache<PointShapeData> pointShapeData;
    mutable DrawingCache<IntersectionData> intersectionData;
    mutable DrawingCache<Region2dData> region2dData;
    mutable DrawingCache<Region3dData> region3dData;

private:
    template <class Fn>
    void ForEachShapeCache(Fn&& fn);
    void ResetShapeRecords();
    void ResetPointRecords();
    bool IsPointIndex(int i) const { return i >= 0 && i < GetPointCount(); }
    bool IsShapeIndex(int i) const { return i >= 0 && i < GetShapeCount(); }
    std::vector<int> CollectMovedPoints(const std::vector<ComponentID>& ids) const;
    bool RayMissesBox(const PickRay& ray) const;
    bool BeamMissesBox(const PickBeam& beam) const;
    bool SegmentInBeam(const PickBeam& beam, const LineSeg3d& s) const;
    int AddShape(DrawingShape shape);
    // Replaces shape index's point list, keeping kind and spline data.
    void RebuildShape(int index, std::vector<std::int32_t> points);
    // Renumbers every shape for erased points (descending, unique); shapes
    // whose lists changed get their point-holding cache entries marked.
    void RenumberShapePoints(const std::vector<int>& erased);
    template <class Fn>
    void MoveComponentPoints(const std::vector<ComponentID>& ids, Fn&& rule);
    void RemovePointEntries(const std::vector<int>& descending);

    Vec3d origin_{0, 0, 0};
    Vec3d xAxis_{1, 0, 0};
    Vec3d yAxis_{0, 0, -1};
    Vec3d normal_{0, 1, 0};
    std::vector<Vec2d> points_;
    std::shared_ptr<std::vector<DrawingShape>> shapes_;
    std::int32_t nextPointId_ = -1;
    std::unique_ptr<std::vector<std::int32_t>> pointIds_;
};

// The builders of the whole-drawing records.
template <>
void DrawingCache<DrawingGeometry::ShapeFlat2dLineData>::Update(const DrawingGeometry&,
                                                                DrawingGeometry::ShapeFlat2dLineData&,
                                                                Callback) const;
template <>
void DrawingCache<DrawingGeometry::OutlineData>::Update(const DrawingGeometry&, DrawingGeometry::OutlineData&,
                                                        Callback) const;
template <>
void DrawingCache<DrawingGeometry::DrawingCentroidData>::Update(const DrawingGeometry&,
                                                                DrawingGeometry::DrawingCentroidData&,
                                                                Callback) const;
template <>
void DrawingCache<DrawingGeometry::DrawingBoundingBoxData>::Update(const DrawingGeometry&,
                                                                   DrawingGeometry::DrawingBoundingBoxData&,
                                                                   Callback) const;
template <>
void DrawingCache<DrawingGeometry::DrawingBoundingSphereData>::Update(const DrawingGeometry&,
                                                                      DrawingGeometry::DrawingBoundingSphereData&,
                                                                      Callback) const;
template <>
void DrawingCache<DrawingGeometry::PointShapeData>::Update(const DrawingGeometry&, DrawingGeometry::PointShapeData&,
                                                           Callback) const;
template <>
void DrawingCache<DrawingGeometry::IntersectionData>::Update(const DrawingGeometry&,
                                                             DrawingGeometry::IntersectionData&, Callback) const;
template <>
void DrawingCache<DrawingGeometry::Region2dData>::Update(const DrawingGeometry&, DrawingGeometry::Region2dData&,
                                                         Callback) const;
template <>
void DrawingCache<DrawingGeometry::Region3dData>::Update(const DrawingGeometry&, DrawingGeometry::Region3dData&,
                                                         Callback) const;

}  // namespace geometry
