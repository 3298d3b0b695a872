#pragma once

#include "geometry/ComponentID.h"
#include "geometry/ReferenceCounted.h"
#include "math/BoundingVolumes.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class Curve3d;
class Plane3d;
struct LineSeg3d;
struct Tri3d;
template <class T>
struct SplineImpl;

namespace vq {
class UniformRandomInterface;
}

namespace xml {
class Group;
}

namespace geometry {

class PickRay;
class PickBeam;
class TransformableGeometry;
class MeshGeometry;
class TexturedGeometry;
class ParametricGeometry;
class RectangleGeometry;
class CurveGeometry;
class PointGeometry;
class SphereGeometry;
class CylinderGeometry;
class DrawingGeometry;
class Viewpoint;
class TextBoxGeometry;
class CuboidGeometry;
class Geometry;

// Counted handle through which scene objects, attribute values and drawables
// hold shapes.
using GeometryHandle = boost::intrusive_ptr<Geometry>;

// Base of every shape. Components are addressed by ComponentID; queries are
// const and may run on several threads at once, edits never overlap them.
//
// Queries about a kind the shape lacks, an index out of range or a null
// argument give the zero result (zero vector, zero segment, empty list, empty
// box, -infinity for furthest distances, the none id for picks). Operations
// without a base answer raise vq::Exception naming the class and the
// operation until a shape supplies them.
class Geometry : public vq::ReferenceCounted, public GeometryEnums {
public:
    virtual ~Geometry();

    // A new shape of the same class and data, count 0; the caller owns it
    // (adopt it in a GeometryHandle).
    virtual Geometry* Clone() const;
    // A copy without a parametric or texture layer; the base answers Clone().
    virtual Geometry* CloneAsPlainGeometry() const;
    // The text written under "GeometryType".
    virtual std::string GetTypeName() const;
    // True when group is not null.
    virtual bool ReadXml(const xml::Group* group);
    // Adds "GeometryType" (type code 3); false only for a null group.
    virtual bool WriteXml(xml::Group* group) const;

    // Typed casts: the shape itself when it is of that class, else null.
    virtual TransformableGeometry* AsTransformableGeometry();
    virtual const TransformableGeometry* AsTransformableGeometry() const;
    virtual MeshGeometry* AsMeshGeometry();
    virtual const MeshGeometry* AsMeshGeometry() const;
    virtual TexturedGeometry* AsTexturedGeometry();
    virtual const TexturedGeometry* AsTexturedGeometry() const;
    virtual ParametricGeometry* AsParametricGeometry();
    virtual const ParametricGeometry* AsParametricGeometry() const;
    virtual RectangleGeometry* AsRectangleGeometry();
    virtual const RectangleGeometry* AsRectangleGeometry() const;
    virtual CurveGeometry* AsCurveGeometry();
    virtual const CurveGeometry* AsCurveGeometry() const;
    virtual PointGeometry* AsPointGeometry();
    virtual const PointGeometry* AsPointGeometry() const;
    virtual SphereGeometry* AsSphereGeometry();
    virtual const SphereGeometry* AsSphereGeometry() const;
    virtual CylinderGeometry* AsCylinderGeometry();
    virtual const CylinderGeometry* AsCylinderGeometry() const;
    virtual DrawingGeometry* AsDrawingGeometry();
    virtual const DrawingGeometry* AsDrawingGeometry() const;
    virtual Viewpoint* AsViewpoint();
    virtual const Viewpoint* AsViewpoint() const;
    virtual TextBoxGeometry* AsTextBoxGeometry();
    virtual const TextBoxGeometry* AsTextBoxGeometry() const;
    virtual CuboidGeometry* AsCuboidGeometry();
    virtual const CuboidGeometry* AsCuboidGeometry() const;

    // Single components.
    virtual Vec3d GetVertexPosition(const ComponentID& id) const;
    // The component as a drawable curve; the base answers the empty curve.
    virtual Curve3d GetComponentShape(const ComponentID& id) const;
    virtual LineSeg3d GetEdgeSegment(const ComponentID& id) const;
    virtual SplineImpl<Vec3d> GetCurveSegmentSpline(const ComponentID& id) const;
    virtual Tri3d GetFaceTriangle(const ComponentID& id) const;
    // Four corners in winding order.
    virtual std::array<Vec3d, 4> GetBoxFaceCorners(const ComponentID& id) const;
    // Owned by the shape.
    virtual const MeshGeometry* GetRegionMesh(const ComponentID& id) const;

    // Visitors, in index order.
    virtual void ForEachVertex(const std::function<void(const Vec3d&)>& fn) const;
    virtual void ForEachEdge(const std::function<void(const LineSeg3d&)>& fn) const;
    virtual void ForEachCurveSegment(const std::function<void(const SplineImpl<Vec3d>&)>& fn) const;
    virtual void ForEachTriangle(const std::function<void(const Tri3d&)>& fn) const;
    virtual void ForEachRegionMesh(const std::function<void(const MeshGeometry*)>& fn) const;

    // Which kinds the shape has.
    virtual bool HasVertices() const;
    virtual bool HasEdges() const;
    virtual bool HasCurveSegments() const;
    virtual bool HasFaces() const;
    virtual bool HasBoxFaces() const;
    virtual bool HasDrawingPoints() const;
    virtual bool HasDrawingShapes() const;
    virtual bool HasDrawingRegions() const;

    // Sum of the counts of the kinds in the mask.
    virtual int GetComponentCount(int kindMask) const;
    // Every component of the kinds in the mask, kind by kind in the order
    // 2, 4, 8, ..., 256; bit 1 and bits above 256 add nothing.
    virtual std::vector<ComponentID> GetAllComponentIDs(int objectId, int geometryIndex, int kindMask) const;
    // The list closed over its vertices, sorted and unique.
    virtual std::vector<ComponentID> GetAffectedComponentIDs(const std::vector<ComponentID>& ids) const;
    // Sorted unique indices of the given kind that the listed components
    // consist of, border or touch.
    virtual std::vector<int> GetConnectedVertexIndices(const std::vector<ComponentID>& ids) const;
    virtual std::vector<int> GetConnectedEdgeIndices(const std::vector<ComponentID>& ids) const;
    virtual std::vector<int> GetConnectedCurveSegmentIndices(const std::vector<ComponentID>& ids) const;
    virtual std::vector<int> GetConnectedFaceIndices(const std::vector<ComponentID>& ids) const;
    virtual std::vector<int> GetConnectedDrawingPointIndices(const std::vector<ComponentID>& ids) const;
    virtual std::vector<int> GetConnectedDrawingShapeIndices(const std::vector<ComponentID>& ids) const;
    virtual std::vector<int> GetConnectedDrawingRegionIndices(const std::vector<ComponentID>& ids) const;

    // Measures; the component forms cover the listed components (the whole
    // shape when kind 1 is listed).
    virtual float GetBoundingRadius() const;
    virtual BoundingBoxImpl<Vec3d> GetBoundingBox(const std::vector<ComponentID>& ids) const;
    virtual BoundingBoxImpl<Vec3d> GetBoundingBox() const;
    virtual BoundingSphereImpl<Vec3d> GetBoundingSphere() const;
    // Box of (p.xAxis, p.yAxis, p.zAxis) over the components' points p.
    virtual BoundingBoxImpl<Vec3d> GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids, const Vec3d& xAxis,
                                                           const Vec3d& yAxis, const Vec3d& zAxis) const;
    virtual double GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const;
    virtual double GetFurthestDistanceFromPoint(const Vec3d& point) const;
    virtual double GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                        const std::vector<ComponentID>& ids) const;
    virtual double GetFurthestSignedDistanceInDirection(const Vec3d& direction) const;
    // (weighted centroid, total weight): area for surfaces, length for curves.
    virtual std::pair<Vec3d, double> GetCentroid(const std::vector<ComponentID>& ids) const;
    virtual std::pair<Vec3d, double> GetCentroid() const;

    // Picking. hitPoint and snapPoint may be null.
    virtual ComponentID GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                                       Vec3d* snapPoint) const;
    virtual std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask, bool edgesOnly) const;
    virtual std::vector<ComponentID> GetComponentIDs(const PickBeam& beam, int kindMask, bool edgesOnly) const;

    // A point uniformly distributed over the shape.
    virtual Vec3f GetRandomPoint(vq::UniformRandomInterface& random) const;
    // Same kind of shape with the same counts and connectivity.
    virtual bool HasSameStructure(const Geometry* other) const;
    // Same structure and positions that agree within tolerance.
    virtual bool IsEqual(const Geometry* other, double tolerance) const;

    // IsEqual with tolerance 1e-6.
    bool IsEqual(const Geometry* other) const;
    // GetBoundingBox() in floats; the empty box becomes +inf / -inf.
    BoundingBoxImpl<Vec3f> GetBoundingBoxf() const;
    BoundingSphereImpl<Vec3f> GetBoundingSpheref() const;
    // Whether the shape has components of a kind in the mask (2 to 128; box
    // faces are not part of this test).
    bool HasComponentsOfKinds(int kindMask) const;
    double GetFurthestSignedDistanceFromPlane(const Plane3d& plane) const;
    double GetFurthestSignedDistanceFromPlane(const Plane3d& plane, const std::vector<ComponentID>& ids) const;

protected:
    Geometry() = default;
    Geometry(const Geometry&) = default;
    Geometry& operator=(const Geometry&) = default;
};

// Whether a shape handed to a holder differs from the one it holds: false for
// two nulls, true for one null, else not IsEqual (1e-6).
bool GeometriesDiffer(const Geometry* a, const Geometry* b);
// The same with HasSameStructure.
bool GeometryStructuresDiffer(const Geometry* a, const Geometry* b);

}  // namespace geometry
