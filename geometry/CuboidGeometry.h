#pragma once

#include "geometry/Transformable.h"
#include "math/BoundingVolumes.h"
#include "math/Vec3d.h"

#include <array>
#include <string>
#include <vector>

struct Quad3d;

namespace geometry {

// A box given by its eight corners: the section box of views and beams. For
// a box built from an axis-aligned box, corner i takes x from the maximum
// when bit 1 of i is set, y when bit 2 is set, z when bit 0 is set; after
// edits the corners may form any hexahedron and the index order still
// defines the 12 edges and the 6 outward-winding faces (0 bottom, 1 top,
// 2 maximum z, 3 minimum z, 4 maximum x, 5 minimum x).
//
// Its components (corners, edges, box faces) can be picked but are not
// counted: GetComponentCount is 0 for every mask. Edits move each listed
// corner once; there are no structural edits. No caches.
class CuboidGeometry : public TransformableGeometry {
public:
    // The unit box (0,0,0) to (1,1,1).
    CuboidGeometry();
    explicit CuboidGeometry(const std::array<Vec3d, 8>& corners);
    explicit CuboidGeometry(const BoundingBoxImpl<Vec3d>& box);
    CuboidGeometry(const CuboidGeometry& other);
    ~CuboidGeometry() override;

    void SetCorners(const std::array<Vec3d, 8>& corners) { corners_ = corners; }
    const std::array<Vec3d, 8>& GetCorners() const { return corners_; }
    // (0,0,0) for an index outside 0 to 7.
    Vec3d GetCorner(int index) const;
    // A zero quad for a face outside 0 to 5.
    Quad3d GetFaceQuad(int face) const;
    std::vector<Quad3d> GetFaceQuads() const;
    // Inside or on every face's plane.
    bool ContainsPoint(const Vec3d& point) const;
    bool IsHitByRay(const PickRay& ray, bool edgesOnly) const;
    // Crossing: one face in the beam; enclosing: all six.
    bool LiesInBeam(const PickBeam& beam, bool edgesOnly) const;
    using Geometry::IsEqual;

    // Geometry
    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    // "Vertices": 24 numbers, x y z of corner 0, then corner 1 ...; another
    // count gives the unit box, a missing element false.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    CuboidGeometry* AsCuboidGeometry() override;
    const CuboidGeometry* AsCuboidGeometry() const override;
    Vec3d GetVertexPosition(const ComponentID& id) const override;
    // The line of GetEdgeSegment (a zero line for anything but an edge).
    Curve3d GetComponentShape(const ComponentID& id) const override;
    LineSeg3d GetEdgeSegment(const ComponentID& id) const override;
    std::array<Vec3d, 4> GetBoxFaceCorners(const ComponentID& id) const override;
    bool HasVertices() const override;
    bool HasEdges() const override;
    bool HasBoxFaces() const override;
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
    // Whole box: the faces' area-weighted centroid, weight the total area.
    // Components: vertex weight 1, edge midpoint weight its length, face
    // centroid weight its area.
    std::pair<Vec3d, double> GetCentroid(const std::vector<ComponentID>& ids) const override;
    std::pair<Vec3d, double> GetCentroid() const override;
    // Tests kinds 1, 256, 4, 2 in this order with one tracker.
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                               Vec3d* snapPoint) const override;
    std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask, bool edgesOnly) const override;
    std::vector<ComponentID> GetComponentIDs(const PickBeam& beam, int kindMask, bool edgesOnly) const override;
    bool HasSameStructure(const Geometry* other) const override;
    // Every pair of corners within tolerance in squared distance.
    bool IsEqual(const Geometry* other, double tolerance) const override;

    // Transformable
    void Translate(const Vec3d& delta) override;
    void TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) override;
    void ScaleAbout(const Vec3d& centre, double factor) override;
    void ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre, double factor) override;
    void ScaleAlong(const Axis3d& axis, double factor) override;
    void ScaleComponentsAlong(const std::vector<ComponentID>& ids, const Axis3d& axis, double factor) override;
    void TransformAbout(const Vec3d& centre, const Matrix4d& matrix) override;
    void TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre,
                                  const Matrix4d& matrix) override;
    // The whole box also swaps corners 1 and 2, 5 and 6, so its faces keep
    // winding outward.
    void MirrorAcross(const Plane3d& plane) override;
    void MirrorComponentsAcross(const std::vector<ComponentID>& ids, const Plane3d& plane) override;
    bool FlattenPosition(const Vec3d& normal, double offset) override;
    bool FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal, double offset) override;
    bool DeletesWholeObject(const std::vector<ComponentID>& ids) const override;
    void DeleteComponents(const std::vector<ComponentID>& ids) override;
    std::vector<ComponentID> SplitComponents(const std::vector<ComponentID>& ids) override;
    std::vector<ComponentID> GrowComponents(const std::vector<ComponentID>& ids, const Vec3d& offset) override;
    bool CanCut() const override;
    bool CanCutComponents(const std::vector<ComponentID>& ids) const override;
    void Cut(const Plane3d& plane) override;
    void CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                       const Plane3d& plane) override;
    bool SetEdgeLengths(const std::vector<ComponentID>& ids, double length) override;

private:
    // Applies fn to each corner the list names, once per corner.
    template <class Fn>
    void ForEachListedCorner(const std::vector<ComponentID>& ids, Fn&& fn);

    std::array<Vec3d, 8> corners_;
};

}  // namespace geometry
