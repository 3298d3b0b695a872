#pragma once

#include "geometry/ComponentID.h"
#include "geometry/CurveGeometry.h"
#include "math/BoundingVolumes.h"
#include "math/Vec3d.h"

#include <vector>

namespace geometry {

class LineStripGeometry;

// A curve through an ordered list of vertices; vertex i and i + 1 bound
// segment i. It owns the list, reads and writes it as XML ("CurveData" /
// "RawPoints"), moves vertices for every edit of Transformable, and tells the
// subclass to refresh what it derives from the vertices through the hooks,
// always in these combinations:
//
//   SetVertices, SetVertex, ReadXml, Reverse, every component edit,
//   ScaleAlong, TransformAbout, MirrorAcross   UpdateCurveData, UpdateBounds
//   InsertVertex, AppendVertex, PrependVertex  OnVertexInserted, ExpandBounds
//   TranslateVertex                            OnVertexMoved, UpdateBounds
//   RemoveVertex                               OnVertexRemoved, UpdateBounds
//   Translate                                  OnTranslated, TranslateBounds
//   ScaleAbout                                 OnScaledAbout, UpdateBounds
//
// MirrorComponentsAcross with an empty list runs nothing at all. Vertex
// indices out of range (scripts and selections pass them unchecked) change
// nothing and run no hook; component indices out of range are skipped.
class PolylineGeometry : public CurveGeometry {
public:
    ~PolylineGeometry() override;

    // Geometry
    // Throws vq::Exception "Unable to read curve data." without a "CurveData"
    // group; reads "RawPoints" three numbers at a time (a missing element is
    // an empty curve) and sets the vertices through this class's SetVertices.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    // A vertex component with a valid index; (0, 0, 0) otherwise.
    Vec3d GetVertexPosition(const ComponentID& id) const override;
    void ForEachVertex(const std::function<void(const Vec3d&)>& fn) const override;
    bool HasVertices() const override;
    // Same structure, then every pair of vertices no further apart than
    // tolerance in squared distance.
    bool IsEqual(const Geometry* other, double tolerance) const override;
    using Geometry::IsEqual;

    // CurveGeometry
    PolylineGeometry* AsPolylineGeometry() override;
    const PolylineGeometry* AsPolylineGeometry() const override;
    // The first and last vertex in floats; (0, 0, 0) for an empty curve.
    Vec3f GetStartPoint() const override;
    Vec3f GetEndPoint() const override;
    // The reversed vertices through the (virtual) SetVertices.
    void Reverse() override;

    virtual LineStripGeometry* AsLineStripGeometry();
    virtual const LineStripGeometry* AsLineStripGeometry() const;
    virtual void SetVertex(int index, const Vec3d& point);
    virtual void SetVertices(std::vector<Vec3d> points);
    // Before vertex index; index = vertex count appends.
    virtual void InsertVertex(int index, const Vec3d& point);
    virtual bool IsVertexInRegion(int index, const PickBeam& beam) const = 0;
    // hit receives where the ray meets the vertex's pick shape, snap (may be
    // null) the vertex.
    virtual bool PickVertex(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const = 0;
    virtual double GetVertexRadius() const = 0;

    // Cache hooks (see the table above).
    virtual void UpdateCurveData() = 0;
    virtual void OnVertexInserted(int index) = 0;
    virtual void OnVertexMoved(int index) = 0;
    virtual void OnVertexRemoved(int index) = 0;
    virtual void OnTranslated(const Vec3d& delta) = 0;
    virtual void OnScaledAbout(const Vec3d& centre, double factor) = 0;
    virtual void UpdateBounds() = 0;
    virtual void ExpandBounds(const Vec3d& point) = 0;
    virtual void TranslateBounds(const Vec3d& delta) = 0;

    void AppendVertex(const Vec3d& point);
    void PrependVertex(const Vec3d& point);
    void RemoveVertex(int index);
    void TranslateVertex(int index, const Vec3d& delta);

    const std::vector<Vec3d>& GetVertices() const { return vertices_; }
    int GetVertexCount() const { return static_cast<int>(vertices_.size()); }
    // Nearly collinear runs merged: a vertex whose offset from the line of
    // the last kept run has (|e|^2)^2 < 1e-6 replaces the run's end. The ends
    // always stay.
    std::vector<Vec3d> GetSimplifiedVertices() const;
    // The vertices a component edit moves: a vertex, or both ends of an edge
    // or curve segment; sorted, unique, valid indices only.
    std::vector<int> GetEditedVertexIndices(const std::vector<ComponentID>& ids) const;

    // Vertex picking for the subclasses, behind the cached box.
    std::vector<ComponentHit> GetVertexHits(const PickRay& ray) const;
    // The vertex the ray picks best, or -1; hit and snap receive its points.
    int GetPickedVertex(const PickRay& ray, Vec3d* hit, Vec3d* snap) const;
    // Ascending indices of the vertices IsVertexInRegion accepts.
    std::vector<int> GetVerticesInRegion(const PickBeam& beam) const;

    // Transformable: vertices move, the order never changes.
    void Translate(const Vec3d& delta) override;
    void TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) override;
    void ScaleAbout(const Vec3d& centre, double factor) override;
    void ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre, double factor) override;
    void ScaleAlong(const Axis3d& axis, double factor) override;
    void ScaleComponentsAlong(const std::vector<ComponentID>& ids, const Axis3d& axis, double factor) override;
    void TransformAbout(const Vec3d& centre, const Matrix4d& matrix) override;
    void TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre,
                                  const Matrix4d& matrix) override;
    void MirrorAcross(const Plane3d& plane) override;
    void MirrorComponentsAcross(const std::vector<ComponentID>& ids, const Plane3d& plane) override;
    // Moves the whole curve so its centroid lies on the plane (Translate).
    bool FlattenPosition(const Vec3d& normal, double offset) override;
    // Projects the listed vertices, then the vertices of the other listed
    // components, onto the plane; the caches are refreshed even when nothing
    // moved.
    bool FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal, double offset) override;

protected:
    PolylineGeometry() = default;
    PolylineGeometry(const PolylineGeometry&) = default;
    PolylineGeometry& operator=(const PolylineGeometry&) = default;

    // The cached box that vertex picks and beams test first. The box a shape
    // reports to its owner may differ (a wait-space goal reports none).
    virtual const BoundingBoxImpl<Vec3d>& GetCachedBoundingBox() const = 0;

    bool IsVertexIndex(int index) const { return index >= 0 && index < GetVertexCount(); }

    std::vector<Vec3d> vertices_;

private:
    // Applies fn to each vertex the list edits, then refreshes the caches.
    template <class Fn>
    void EditListedVertices(const std::vector<ComponentID>& ids, Fn&& fn);
};

}  // namespace geometry
