#pragma once

#include "geometry/SpatialSet.h"
#include "geometry/Transformable.h"
#include "math/BoundingVolumes.h"
#include "math/IndexGraph.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct Tri3d;
struct LineSeg3d;

namespace geometry {

class DrawingGeometry;

class MeshEdit;
class MeshGeometry;

// Counted handle of a mesh: operations that make a new mesh hand it out in
// one, so the caller holds the only reference.
using MeshHandle = boost::intrusive_ptr<MeshGeometry>;
// Polled between the stages of long work; empty never cancels, true cancels.
using CancelCallback = std::function<bool()>;

// Three vertex indices of a triangle, in winding order.
using MeshIndexTriple = std::array<std::int32_t, 3>;

// One triangle of a mesh. edges[k] is the edge opposite vertices[k]: edges[0]
// joins vertices[1] and vertices[2], edges[1] vertices[0] and vertices[2],
// edges[2] vertices[0] and vertices[1]; -1 until the edges are built.
struct MeshFace {
    std::int32_t vertices[3] = {-1, -1, -1};
    std::int32_t edges[3] = {-1, -1, -1};

    MeshIndexTriple GetVertices() const { return {vertices[0], vertices[1], vertices[2]}; }
};

// One undirected edge, vertex0 < vertex1. Each side names the third vertex of
// a face on the edge and how that face lists (vertex0 = a, vertex1 = b,
// opposite = o): 1 (a,b,o), 2 (a,o,b), 3 (b,a,o), 4 (b,o,a), 5 (o,a,b),
// 6 (o,b,a). Codes 1, 4, 5 run from a to b, 2, 3, 6 from b to a. A side
// without a face is -1 and 0; an edge of three or more faces keeps no face.
struct MeshEdge {
    std::int32_t vertex0 = -1;
    std::int32_t vertex1 = -1;
    std::int32_t oppositeVertex0 = -1;
    std::int32_t oppositeVertex1 = -1;
    std::int32_t faceOrder0 = 0;
    std::int32_t faceOrder1 = 0;

    // The face's corners in the order the code names; -1, -1, -1 when the
    // opposite vertex is -1 or the code lies outside 1 to 6.
    MeshIndexTriple GetFaceVertices(std::int32_t oppositeVertex, std::int32_t faceOrder) const;
    // Side 0's triple, then side 1's.
    std::array<std::int32_t, 6> GetBothFaceVertices() const;
    // The two wall triangles that join this edge (a, b) to its copies (c of a,
    // e of b) after an extrusion, wound against the edge's single face; six
    // -1 when an end has no copy or the single face's code is unknown.
    std::array<std::int32_t, 6> GetWallTriangles(const std::unordered_map<std::int32_t, std::int32_t>& copies) const;

    // Whether a face with this code runs from vertex0 to vertex1.
    static bool S_RunsForward(std::int32_t faceOrder) { return faceOrder == 1 || faceOrder == 4 || faceOrder == 5; }
};

// One face of one mesh: the element of a mesh's face spatial set.
struct MeshFaceHandle {
    const MeshGeometry* mesh = nullptr;
    std::int32_t face = -1;
};

// The box of the face's triangle (a box at the origin for an index outside
// the face list).
SpatialBox GetSpatialBox(const MeshFaceHandle& handle);

using MeshFaceSpatialSet = SpatialSet<MeshFaceHandle>;

// Scope of the mesh's enumerations (a base of every mesh).
struct MeshGeometryEnums {
    // Answers of the edge-loop fills.
    enum FillLoopsResult : std::int32_t {
        FillLoopsAdded = 0,              // triangles were added
        FillLoopsNothingMade = 1,        // loops were examined, no triangle made
        FillLoopsNoChain = 2,            // fewer than two edges, or no chain of two
        FillLoopsNoChainFromVertices = 3,
        FillLoopsNotPlanar = 4,          // a chain bends more than 0.01 out of its plane
        FillLoopsNotPlanarFromVertices = 5,
    };
    // Modes of PickSurface.
    enum SurfacePickMode : int {
        SurfacePickFaces = 0,      // the surface, either winding
        SurfacePickFaceEdges = 1,  // the faces' edges only
        SurfacePickOpenEdges = 5,  // edges of one face, or of three and more
    };
};

// One edge the simplifier may collapse: its cost and the simplifier's record.
struct CollapseCandidate {
    double cost = 0.0;
    std::int32_t record = -1;
};

// Sorts the candidates by cost (stable: equal costs keep their order) once,
// then passes over them until a pass collapses nothing: a candidate that
// isRemoved names leaves the list; otherwise collapse(record, 0) is tried,
// then collapse(record, 1), and one that succeeds leaves the list.
void CollapseInOrder(std::vector<CollapseCandidate> candidates, const std::function<bool(std::int32_t)>& isRemoved,
                     const std::function<bool(std::int32_t, int)>& collapse);

// A triangle mesh: points, faces that index them and the edges derived from
// the faces.
//
// Faces are canonical: three different indices, turned (winding kept) so the
// smallest comes first, sorted by their triples, no two equal; a face and its
// reverse are different faces. RebuildEdges derives the edge table after any
// change of the faces and every change ends in InvalidateCaches.
//
// Five caches (face normals, bounds, face spatial set, bounding sphere, face
// areas) are built lazily, each once under its own mutex behind an atomic
// flag, so any number of threads may read one mesh; edits never overlap
// reads. A copy keeps normals, bounds and sphere, never the spatial set
// (whose handles point back into the mesh) or the face areas.
class MeshGeometry : public TransformableGeometry, public MeshGeometryEnums {
public:
    MeshGeometry();
    MeshGeometry(const MeshGeometry& other);
    // Corners within tolerance weld into one point (SetFromTriangles, this
    // class's own, never an override).
    MeshGeometry(const std::vector<Tri3d>& triangles, double tolerance);
    // The points as given; each triple with three different indices inside
    // the point list becomes a face, the rest are skipped.
    MeshGeometry(const std::vector<Vec3d>& points, const std::vector<MeshIndexTriple>& triangles);
    MeshGeometry& operator=(const MeshGeometry&) = delete;
    ~MeshGeometry() override;

    const std::vector<Vec3d>& GetPoints() const { return points_; }
    const std::vector<MeshEdge>& GetEdges() const { return edges_; }
    const std::vector<MeshFace>& GetFaces() const { return faces_; }
    int GetPointCount() const { return static_cast<int>(points_.size()); }
    int GetEdgeCount() const { return static_cast<int>(edges_.size()); }
    int GetFaceCount() const { return static_cast<int>(faces_.size()); }

    // ------------------------------------------------------------ Geometry
    // A plain MeshGeometry, also for subclasses.
    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    // "Vertices" (reals, read as floats) and "Faces" (integers); without both
    // as value elements, the older "Triangles" form through SetFromTriangles
    // with tolerance 1e-6. False, mesh unchanged, when none can be read.
    // Faces naming a point outside the list or repeating an index are
    // dropped, the rest turned, sorted and made unique.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    MeshGeometry* AsMeshGeometry() override;
    const MeshGeometry* AsMeshGeometry() const override;

    Vec3d GetVertexPosition(const ComponentID& id) const override;
    // An edge as a line; the empty curve for anything else.
    Curve3d GetComponentShape(const ComponentID& id) const override;
    LineSeg3d GetEdgeSegment(const ComponentID& id) const override;
    Tri3d GetFaceTriangle(const ComponentID& id) const override;

    // Every point, every edge (vertex0 to vertex1), every face, in order.
    void ForEachVertex(const std::function<void(const Vec3d&)>& fn) const override;
    void ForEachEdge(const std::function<void(const LineSeg3d&)>& fn) const override;
    void ForEachTriangle(const std::function<void(const Tri3d&)>& fn) const override;

    bool HasVertices() const override;
    bool HasEdges() const override;
    bool HasFaces() const override;

    int GetComponentCount(int kindMask) const override;
    std::vector<ComponentID> GetAffectedComponentIDs(const std::vector<ComponentID>& ids) const override;
    std::vector<int> GetConnectedVertexIndices(const std::vector<ComponentID>& ids) const override;
    std::vector<int> GetConnectedEdgeIndices(const std::vector<ComponentID>& ids) const override;
    std::vector<int> GetConnectedFaceIndices(const std::vector<ComponentID>& ids) const override;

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
    // Components: vertex weight 1, edge midpoint weight its length, face
    // centroid weight its area; {origin, 0} for no weight.
    std::pair<Vec3d, double> GetCentroid(const std::vector<ComponentID>& ids) const override;
    // Area-weighted centroid of the faces; without area the vertex mean with
    // weight 1; {origin, 1} for a mesh without points.
    std::pair<Vec3d, double> GetCentroid() const override;

    // One tracker decides among the kinds, tried in the order whole object,
    // face, edge, vertex; a later kind wins only on a better score (or a
    // score within 0.001 and strictly nearer). Without edgesOnly, edges and
    // vertices hidden by the nearest face are skipped.
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                               Vec3d* snapPoint) const override;
    // Every hit, kind by kind (whole object, faces, edges, vertices), unsorted.
    std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask, bool edgesOnly) const override;
    std::vector<ComponentID> GetComponentIDs(const PickBeam& beam, int kindMask, bool edgesOnly) const override;

    // A point uniformly distributed by area over the faces, in float.
    Vec3f GetRandomPoint(vq::UniformRandomInterface& random) const override;
    // Both meshes with the same point count and the same faces in the same
    // order.
    bool HasSameStructure(const Geometry* other) const override;
    // Same structure, same IsParametric, and every pair of points at a
    // squared distance of at most tolerance.
    bool IsEqual(const Geometry* other, double tolerance) const override;
    using Geometry::IsEqual;

    // ------------------------------------------------------- Transformable
    // Whole-mesh forms move every point; component forms move each point of
    // GetVertexIndicesOfComponents once (other kinds and bad indices add
    // none). Each ends in InvalidateCaches.
    void Translate(const Vec3d& delta) override;
    void TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) override;
    void ScaleAbout(const Vec3d& centre, double factor) override;
    void ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre, double factor) override;
    void ScaleAlong(const Axis3d& axis, double factor) override;
    void ScaleComponentsAlong(const std::vector<ComponentID>& ids, const Axis3d& axis, double factor) override;
    void TransformAbout(const Vec3d& centre, const Matrix4d& matrix) override;
    void TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre,
                                  const Matrix4d& matrix) override;
    // Mirrors every point and turns every face, so the surface keeps facing
    // outwards.
    void MirrorAcross(const Plane3d& plane) override;
    // Mirrors the listed points; when the first entry is a face, every listed
    // face (each once) is turned as well. Nothing for an empty list.
    void MirrorComponentsAcross(const std::vector<ComponentID>& ids, const Plane3d& plane) override;
    // Moves the whole mesh so its centroid lies on the plane.
    bool FlattenPosition(const Vec3d& normal, double offset) override;
    // Moves the listed vertices and the vertices of the other listed
    // components onto the plane; false for an empty list (caches kept).
    bool FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal, double offset) override;

    bool HasEditableTopology() const override;
    // A vertex, an edge or a face is listed.
    bool CanDeleteComponents(const std::vector<ComponentID>& ids) const override;
    // Every listed component is an edge or a face (true for none).
    bool CanSplitComponents(const std::vector<ComponentID>& ids) const override;
    bool CanGrowComponents(const std::vector<ComponentID>& ids) const override;
    bool SupportsFaceEditing() const override;
    // Deleting the listed components would leave no face and no point.
    bool DeletesWholeObject(const std::vector<ComponentID>& ids) const override;
    // Removes the listed vertices, edges and faces, every face using a
    // removed vertex or edge, and the points no face uses any more.
    void DeleteComponents(const std::vector<ComponentID>& ids) override;
    // The first entry's kind decides: edges are halved at their midpoints
    // (the faces on them split to match), faces split in three at their
    // centroids. Answers the halves or the new faces, with the first entry's
    // object id and geometry index. Any entry of another kind or naming
    // nothing leaves the mesh unchanged and answers nothing.
    std::vector<ComponentID> SplitComponents(const std::vector<ComponentID>& ids) override;
    // Duplicates the listed edges or faces in place and joins each copy to
    // its source with new faces; answers the copies. Faces against offset
    // get a reversed copy; faces whose selection touches no open edge are
    // removed. Mixed kinds or indices naming nothing: nothing changes.
    std::vector<ComponentID> GrowComponents(const std::vector<ComponentID>& ids, const Vec3d& offset) override;
    bool CanCut() const override;
    // An edge or a face is listed.
    bool CanCutComponents(const std::vector<ComponentID>& ids) const override;
    // Splits every face the plane crosses into pieces along it (corners
    // welded within 1e-6); nothing is removed.
    void Cut(const Plane3d& plane) override;
    // The first entry decides: edges (kind 4) are split where the plane
    // crosses them, faces (kind 16) are split by the plane, with their
    // neighbours split along the cut edges; result receives the selected
    // edges' pieces or the selected faces' pieces (ids with the first
    // entry's object id and geometry index). Any other first kind, or an
    // empty list, does nothing; faces outside the list are skipped.
    void CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                       const Plane3d& plane) override;
    // The listed edges (kind 4, in range) fitted to length; false, mesh
    // unchanged, when the fit has nothing to change.
    bool SetEdgeLengths(const std::vector<ComponentID>& ids, double length) override;

    // ---------------------------------------------------- mesh operations
    // Replaces points and faces from a triangle soup: corners within
    // tolerance of a representative weld into it (numbered in the leaf order
    // of a spatial set over the corners), triangles with two welded corners
    // are dropped, faces made canonical; then RebuildEdges.
    virtual void SetFromTriangles(const std::vector<Tri3d>& triangles, double tolerance);
    // Whether the ray hits the mesh (its box first, then the faces through
    // the face spatial set); hitPoint (may be null) receives the nearest
    // hit. Mode 0 (SurfacePickFaces) tests the faces, either winding; mode 1
    // their edges only; mode 5 the edges of one face or of three and more,
    // the hit nearest along the ray; other modes as 0.
    virtual bool PickSurface(const PickRay& ray, int mode, Vec3d* hitPoint) const;
    // True for meshes built from parameters.
    virtual bool IsParametric() const;
    // The mesh with redundant vertices collapsed, retriangulated plane by
    // plane and collapsed again; a plain copy when cancel stops the work.
    virtual MeshHandle Retriangulated(const CancelCallback& cancel) const;
    // A simplified copy made by collapsing edges: a vertex goes only where
    // the surface is flat and the border and crease lines through it run
    // straight (both within the sine flatnessTolerance); edges with a squared
    // length up to collapseLengthSquared collapse unchecked; none longer than
    // maxLengthSquared (when above 0) collapses. vertexMap receives per
    // source point its index in the result or -1. A mesh whose edges or
    // faces name a missing point gives a plain copy and the map unwritten.
    virtual MeshHandle Collapsed(std::vector<std::int32_t>& vertexMap, double flatnessTolerance,
                                 double collapseLengthSquared, double maxLengthSquared) const;
    virtual MeshHandle Collapsed(double flatnessTolerance, double collapseLengthSquared,
                                 double maxLengthSquared) const;

    // Sorts the faces, rebuilds the edge table and every face's edge slots,
    // then InvalidateCaches. order (optional) receives, per final position,
    // the face's position before. Faces must already be canonical.
    void RebuildEdges(std::vector<int>* order = nullptr);
    // Drops every cache.
    void InvalidateCaches();
    // Turns the triple so that its smallest index comes first, winding kept
    // (of two equal smallest the earlier comes first); edge slots -1.
    static MeshFace NormaliseFace(const MeshIndexTriple& vertices);
    static MeshFace NormaliseFace(const MeshFace& face);

    // Cache builders (each once per change).
    void UpdateFaceNormalsIfNecessary() const;
    void ComputeBoundsIfNecessary() const;
    void BuildFaceSpatialSetIfNecessary() const;
    void ComputeSphereParametersIfNecessary() const;
    void UpdateFaceAreasIfNecessary() const;
    // One unit normal per face, zero for a degenerate face.
    const std::vector<Vec3d>& GetFaceNormals() const;
    std::shared_ptr<const MeshFaceSpatialSet> GetFaceSpatialSet() const;
    // Entry i: area of faces 0 to i; and the total.
    const std::vector<double>& GetCumulativeFaceAreas() const;
    double GetTotalFaceArea() const;

    // The two edges whose midpoints lie furthest apart (the first such pair
    // in edge order); false, nothing written, with fewer than two edges.
    bool GetFurthestEdgeMidpoints(int* edge1, int* edge2, Vec3d* midpoint1, Vec3d* midpoint2) const;
    // The name the walkable actors use for the same search: i < j, p0 the
    // midpoint of edge i, p1 that of edge j.
    bool FindFarthestEdgePair(int* i, int* j, Vec3d* p0, Vec3d* p1) const {
        return GetFurthestEdgeMidpoints(i, j, p0, p1);
    }

    // Principal axes of the faces' area about the area centroid. 2D: in the
    // plane of normal, axis2 along the direction the area spreads most,
    // axis1 across it. 3D: axis1, axis2, axis3 by increasing moment (a flat
    // mesh: axis1 its long direction, axis3 its normal). Always true.
    bool ComputePrincipalAxes2d(const Vec3d& normal, Vec3d* centroid, Vec3d* axis1, Vec3d* axis2) const;
    bool ComputePrincipalAxes3d(Vec3d* centroid, Vec3d* axis1, Vec3d* axis2, Vec3d* axis3) const;

    // Edge and face lookups; a bad index gives the zero answer named.
    const MeshEdge& GetEdge(int edge) const { return edges_[static_cast<std::size_t>(edge)]; }
    LineSeg3d GetSegmentForEdge(int edge) const;                    // both ends at the origin
    std::array<Vec3d, 3> GetCornersForFace(int face) const;         // all at the origin
    Tri3d GetTriangleForFace(int face) const;
    Tri3d GetTriangleForFace(const MeshFaceHandle& handle) const;
    std::array<int, 3> GetEdgeIndicesForFace(int face) const;       // -1, -1, -1
    // (side 0 face, side 1 face); -1 for a side without a face.
    std::pair<int, int> GetFaceIndicesForEdge(int edge) const;
    std::pair<int, int> GetFaceIndicesForEdge(const MeshEdge& edge) const;
    // Exact match by binary search; -1 when absent.
    int FindFace(const MeshIndexTriple& vertices) const;
    int FindEdge(int vertex0, int vertex1) const;
    // Per edge slot the face across that edge, -1 where none.
    std::array<int, 3> GetFaceNeighbours(int face) const;
    // The faces across the face's edges, in slot order; an edge listed in
    // overrides contributes its list instead.
    std::vector<int> GetNeighbourFacesWithOverrides(const MeshFace& face,
                                                    const std::map<int, std::vector<int>>* overrides) const;
    std::vector<int> GetFacesUsingEdge(int edge) const;
    std::vector<int> GetFacesUsingEdges(std::vector<int>&& edges) const;
    std::vector<ComponentID> GetAllFaceComponentIDs() const;

    // Faces as triangles, in face order.
    std::vector<Tri3d> GetTriangles() const;
    void AppendTriangles(std::vector<Tri3d>& out) const;
    void AppendTrianglePoints(std::vector<Vec3d>& out) const;
    void AppendTrianglePointsF(std::vector<Vec3f>& out) const;

    // Sorted distinct point indices of the components: a vertex itself, an
    // edge's ends, a face's corners (indices outside their lists dropped).
    std::vector<int> GetVertexIndicesOfComponents(const std::vector<ComponentID>& ids) const;
    // Whether a side of a listed face is used by no other face of the faces
    // around it.
    bool TouchesOpenEdge(std::vector<int>&& faces) const;
    void RemoveUnusedPoints();
    // The faces ({index, a, b, c}) and points that would remain after edit.
    void CollectRemainingFaces(const MeshEdit& edit, std::vector<std::array<int, 4>>& remainingFaces,
                               std::set<int>& remainingPoints) const;
    static Vec3d S_GetMeanPoint(const std::vector<Vec3d>& points);

    // --------------------------------------------------------- face edits
    // Reverses the listed faces whose triangle satisfies predicate; answers
    // the listed faces' ids after the edit (other kinds and bad indices
    // dropped).
    std::vector<ComponentID> FlipFacesWhere(const std::vector<ComponentID>& ids,
                                            const std::function<bool(const Tri3d&)>& predicate);
    std::vector<ComponentID> FlipNormals(const std::vector<ComponentID>& ids);
    void FlipAllFaces();
    // Turns the faces reached from the face across edges of exactly two
    // faces so that they agree with it.
    void AlignNormalsWithFace(const ComponentID& id);
    // Reverses the listed faces whose normal points against direction.
    std::vector<ComponentID> AlignNormalsInDirection(const std::vector<ComponentID>& ids, const Vec3d& direction);
    void AlignNormalsInDirection(const Vec3d& direction);
    // Reverses the listed faces whose normal points towards their centroid.
    std::vector<ComponentID> AlignNormalsOutFromCentroid(const std::vector<ComponentID>& ids);
    void AlignNormalsOutFromCentroid();
    // Adds a detached copy of the listed faces; answers the copies' ids.
    std::vector<ComponentID> DuplicateFaces(const std::vector<ComponentID>& ids);
    // Adds the triangles; newEdges and newFaces (optional) receive the edges
    // and faces of the faces made.
    void AddTriangles(std::vector<MeshIndexTriple>&& triangles, std::vector<int>* newEdges = nullptr,
                      std::vector<int>* newFaces = nullptr);

    // ------------------------------------------------------------ picking
    // Candidates: nothing when the ray or beam misses the mesh's box; else
    // the faces the face spatial set's walk reaches (node boxes tested the
    // same way), and their edges and vertices sorted without repeats.
    std::vector<ComponentHit> GetFaceHits(const PickRay& ray, bool edgesOnly) const;
    std::vector<ComponentHit> GetEdgeHits(const PickRay& ray) const;
    std::vector<ComponentHit> GetVertexHits(const PickRay& ray) const;
    // The candidate nearest the ray under the pick tracker's rule, -1 for
    // none; hitPoint (may be null) receives its point. front, when given,
    // hides edges and vertices more than 0.001 behind it.
    int FindNearestFace(const PickRay& ray, bool edgesOnly, Vec3d* hitPoint) const;
    int FindNearestEdge(const PickRay& ray, const Tri3d* front, Vec3d* hitPoint) const;
    int GetNearestVertex(const PickRay& ray, const Tri3d* front, Vec3d* hitPoint) const;
    // Candidates of the beam inside it (faces in walk order; edges and
    // vertices ascending).
    std::vector<int> GetFacesInPickBeam(const PickBeam& beam, bool edgesOnly) const;
    std::vector<int> GetEdgesInPickBeam(const PickBeam& beam) const;
    std::vector<int> GetVerticesInBeam(const PickBeam& beam) const;
    // The whole-object beam test: a crossing beam needs a face meeting it
    // (sidesOnly: a side of it), an enclosing beam every point inside it;
    // false for a mesh without faces or points respectively.
    bool IsInBeam(const PickBeam& beam, bool sidesOnly) const;
    // The same tests with every point scaled per axis (a shared unit mesh
    // picked at its owner's size). edgesOnly as in PickSurface's mode 1.
    bool IsInBeamScaled(const PickBeam& beam, bool sidesOnly, const Vec3d& scale) const;
    bool PickSurfaceScaled(const PickRay& ray, bool edgesOnly, const Vec3d& scale, Vec3d* hitPoint) const;

    // Crossings of the segment a-b with the faces, appended (one per face
    // crossed, unmerged); true when one was appended.
    bool GetSegmentIntersections(const Vec3d& a, const Vec3d& b, std::vector<Vec3d>& out) const;
    bool GetSegmentIntersectionsF(const Vec3f& a, const Vec3f& b, std::vector<Vec3f>& out) const;
    // The crossing nearest a along the segment (compared in float; the
    // first of equals); the origin and false for none.
    bool GetFirstSegmentIntersection(const Vec3d& a, const Vec3d& b, Vec3d* out) const;
    bool GetFirstSegmentIntersectionF(const Vec3f& a, const Vec3f& b, Vec3f* out) const;
    // The distance to the first face along direction, which is also the
    // probe's reach; 0 and false for none.
    bool GetDistanceToFirstHit(const Vec3d& start, const Vec3d& direction, double* out) const;
    bool GetDistanceToFirstHitF(const Vec3f& start, const Vec3f& direction, float* out) const;

    // -------------------------------------------------------- face groups
    // Adjacency over the positions of the list (no list: every face): faces
    // sharing an edge, or lying in one plane group (corners within 1e-6 of
    // the first plane found; degenerate faces join none).
    IndexGraph GetEdgeAdjacency() const;
    IndexGraph GetEdgeAdjacency(const std::vector<int>& faces) const;
    IndexGraph GetCoplanarAdjacency(const std::vector<int>& faces) const;
    // Groups of face indices; every listed face lies in exactly one.
    IndexLists GetEdgeConnectedFaceGroups() const;
    IndexLists GetEdgeConnectedFaceGroups(const std::vector<int>& faces) const;
    IndexLists GetCoplanarFaceGroups(const std::vector<int>& faces) const;
    // Edge-connected groups split into their coplanar subsets.
    IndexLists GetPlanarPatches(const std::vector<int>& faces) const;
    // Patches that do not fold over when seen along direction: faces seen
    // edge-on take no part; edges of three or more faces and edges whose two
    // faces lie on one side (seen along direction) are cuts; edges of one
    // face are boundaries. The optional lists receive (appended) boundary
    // edges, the opposite vertex of each, and cut edges.
    IndexLists GetDirectionalPatches(const Vec3d& direction, const std::vector<int>& faces,
                                     std::vector<int>* boundaryEdges = nullptr,
                                     std::vector<int>* boundaryOppositeVertices = nullptr,
                                     std::vector<int>* cutEdges = nullptr) const;
    // Groups of edge indices joined through shared vertices.
    IndexLists GetVertexConnectedEdgeGroups(const std::vector<int>& edges) const;

    // ------------------------------------------------ extrusion and fills
    // One closed prism per edge-connected group of the listed faces (bad
    // indices skipped), swept along sweep, every face turned to point along
    // it first.
    std::vector<MeshHandle> ExtrudeFaces(const std::vector<int>& faces, const Vec3d& sweep) const;
    // Fills the planar loops the listed edges form with triangles that agree
    // with the faces beside them; a FillLoopsResult. The mesh changes only on
    // FillLoopsAdded; newEdges and newFaces receive (appended) what
    // AddTriangles reports. Edge indices outside the table are skipped.
    int FillEdgeLoops(const std::vector<int>& edges, std::vector<int>* newEdges = nullptr,
                      std::vector<int>* newFaces = nullptr);
    // The kind-4 entries.
    int FillEdgeLoopsFromEdges(const std::vector<ComponentID>& ids, std::vector<int>* newEdges = nullptr,
                               std::vector<int>* newFaces = nullptr);
    // The edges between listed vertices (kind 2); codes 2 and 4 become 3 and 5.
    int FillEdgeLoopsFromVertices(const std::vector<ComponentID>& ids, std::vector<int>* newEdges = nullptr,
                                  std::vector<int>* newFaces = nullptr);

    // -------------------------------------------- simplify and retriangulate
    // The faces grouped by direction (opposite normals one class) and plane
    // (offsets within 0.001), each plane's faces united and meshed again,
    // welded at 0.001; null when cancel stops it.
    static MeshHandle S_MergeTrianglesByPlane(const MeshGeometry& mesh, const CancelCallback& cancel);
    // mesh.Collapsed(a, b, c).
    static MeshHandle S_Simplified(const MeshGeometry& mesh, double a, double b, double c);
    // Index triples of a 2D polygon (closed: the last point repeats the
    // first) clipped ear by ear at its clockwise turns, sharpest first;
    // degenerate ears are clipped without a triangle.
    static std::vector<MeshIndexTriple> S_TriangulateByEarClipping(std::vector<Vec2d> points, bool closed);

    // ------------------------------------------------- export to drawings
    // Every point and one line per edge, then noded and joined (0.001).
    void AppendWireframeToDrawing(DrawingGeometry* drawing) const;
    // The listed edges (bad indices skipped) as lines, noded and joined in
    // the drawing's frame, then appended.
    void AppendEdgesToDrawing(const std::vector<int>& edges, DrawingGeometry* drawing) const;
    // The outline of the listed faces seen along the drawing's normal: edges
    // with faces on both sides and edges along the normal are left out.
    void AppendFaceOutlinesToDrawing(const std::vector<int>& faces, DrawingGeometry* drawing) const;
    void AppendAllFaceOutlinesToDrawing(DrawingGeometry* drawing) const;

    // ---------------------------------------------------- point clusters
    // A coarser copy: points within distance of a heavier seed join its
    // cluster (weights favour points facing long sides and sharp corners),
    // each cluster stands at its heaviest member, faces that collapse go.
    static MeshHandle S_CreateWeightedPointClusterApproximation(const MeshGeometry& mesh, double distance);
    // The mesh over clusters: clusterOfPoint has one entry per point, each
    // in 0 .. clusterCount - 1 (others make the point's faces go); a
    // cluster's position is representative(its members, ascending). Faces
    // that collapse, repeat or repeat reversed are dropped.
    static MeshHandle S_CreateClusteredMesh(const MeshGeometry& mesh, int clusterCount,
                                            std::vector<int> clusterOfPoint,
                                            const std::function<Vec3d(const std::vector<int>&)>& representative);

    // ---------------------------------------------------- derived meshes
    // The faces that face along direction within maxAngle degrees (either
    // side) and can be seen from far along it, with the faces they enclose;
    // null when nothing is seen.
    MeshHandle GetExposedSurface(const Vec3d& direction, double maxAngle) const;
    // The smallest rectangle around the points seen along the unit normal,
    // its longer side grown by lengthMargin at each end and its shorter by
    // widthMargin at each side: a corner and the two side vectors. False
    // with fewer than three points or collinear ones.
    static bool S_FitBoundingRectangle(const std::vector<Vec3d>& points, const Vec3d& normal, double lengthMargin,
                                       double widthMargin, Vec3d* corner, Vec3d* side1, Vec3d* side2);
    // That rectangle as a mesh of two triangles; null when it cannot be fitted.
    static MeshHandle S_CreateBoundingRectangleMesh(const std::vector<Vec3d>& points, const Vec3d& normal,
                                                    double lengthMargin, double widthMargin);
    bool FitBoundingRectangle(const Vec3d& normal, double lengthMargin, double widthMargin, Vec3d* corner,
                              Vec3d* side1, Vec3d* side2) const;
    MeshHandle CreateBoundingRectangleMesh(const Vec3d& normal, double lengthMargin, double widthMargin) const;
    // A strip between two segments (extended by extension, pushed apart by
    // offset, given a thickness on their outer sides); error (may be null):
    // 0, 1 for collinear segments, 2 when no side direction exists (null
    // mesh for both).
    static MeshHandle S_CreateSegmentStripMesh(LineSeg3d segment1, LineSeg3d segment2, const Vec3d& up,
                                               double thickness, double extension, double offset, int* error);

    // ------------------------------------------------- triangle sets
    // The union of coplanar triangles retriangulated: corners projected into
    // the plane through origin with unit normal, united (non-zero fill) and
    // meshed again; the triangles face normal. Empty when the union fails.
    static std::vector<Tri3d> S_MergeCoplanarTriangles(const std::vector<Tri3d>& triangles, const Vec3d& origin,
                                                       const Vec3d& normal);
    // The same in the plane of the first triangle.
    static std::vector<Tri3d> S_MergeTrianglesInOwnPlane(const std::vector<Tri3d>& triangles);

protected:
    // sqrt of the area difference + squared centroid distance + both sums of
    // nearest squared point distances; 0 for equal meshes.
    static double S_GetShapeDifference(const MeshGeometry& first, const MeshGeometry& second);

    // Replaces the faces with the canonical faces of the triples (repeated
    // or out-of-range indices dropped) and rebuilds the edges.
    void SetCanonicalFaces(const std::vector<MeshIndexTriple>& triples);

    std::vector<Vec3d> points_;
    std::vector<MeshEdge> edges_;
    std::vector<MeshFace> faces_;

private:
    friend class MeshEdit;

    // The candidate faces of a ray or a beam, in the walk's order.
    template <class Fn>
    void ForEachRayCandidate(const PickRay& ray, Fn&& fn) const;
    template <class Fn>
    void ForEachBeamCandidate(const PickBeam& beam, Fn&& fn) const;
    std::vector<int> GetRayCandidateEdges(const PickRay& ray) const;
    std::vector<int> GetRayCandidateVertices(const PickRay& ray) const;
    // Applies fn to every point, or to each selected point once; then
    // InvalidateCaches.
    template <class Fn>
    void MovePoints(Fn&& fn);
    template <class Fn>
    void MoveComponentPoints(const std::vector<ComponentID>& ids, Fn&& fn);

    bool IsVertexIndex(int i) const { return i >= 0 && i < GetPointCount(); }
    bool IsEdgeIndex(int i) const { return i >= 0 && i < GetEdgeCount(); }
    bool IsFaceIndex(int i) const { return i >= 0 && i < GetFaceCount(); }

    mutable std::vector<Vec3d> faceNormals_;
    mutable std::atomic<bool> faceNormalsValid_{false};
    mutable std::mutex faceNormalsMutex_;
    mutable BoundingBoxImpl<Vec3d> bounds_;
    mutable std::atomic<bool> boundsValid_{false};
    mutable std::mutex boundsMutex_;
    mutable std::shared_ptr<const MeshFaceSpatialSet> faceSpatialSet_;
    mutable std::atomic<bool> faceSpatialSetValid_{false};
    mutable std::mutex faceSpatialSetMutex_;
    mutable Vec3d sphereCenter_;
    mutable double sphereRadius_ = 0.0;
    mutable std::atomic<bool> sphereValid_{false};
    mutable std::mutex sphereMutex_;
    mutable std::vector<double> cumulativeFaceAreas_;
    mutable std::atomic<bool> faceAreasValid_{false};
    mutable double totalFaceArea_ = 0.0;
    mutable std::mutex faceAreasMutex_;
};

// A mesh made by a parametric generator (the base of rectangles and text
// boxes). Written, read and cloned as a plain mesh.
class ParametricGeometry : public MeshGeometry {
public:
    ParametricGeometry();
    explicit ParametricGeometry(const MeshGeometry& mesh);
    ParametricGeometry(const std::vector<Tri3d>& triangles, double tolerance);
    ParametricGeometry(const std::vector<Vec3d>& points, const std::vector<MeshIndexTriple>& triangles);
    ~ParametricGeometry() override;

    ParametricGeometry* AsParametricGeometry() override;
    const ParametricGeometry* AsParametricGeometry() const override;
    bool IsParametric() const override;
};

// Index of the point nearest to point (first of equals); -1 for none.
int GetNearestPointIndex(const std::vector<Vec3d>& points, const Vec3d& point);
// The point with the smallest dot product with direction (first of equals);
// the origin for none.
Vec3d GetMinimumPointInDirection(const std::vector<Vec3d>& points, const Vec3d& direction);
// The same over the vertices of the components (whole-object ids add none).
Vec3d GetComponentsMinimumPointInDirection(const MeshGeometry& mesh, const std::vector<ComponentID>& ids,
                                           const Vec3d& direction);

// The in-plane axis of plane frames: (0, z, -y) when |y| >= |x|, else
// (z, 0, -x) when |z| >= |y|, else (-y, x, 0), normalised (a zero vector
// stays zero).
Vec3d GetPerpendicular(const Vec3d& w);

}  // namespace geometry
