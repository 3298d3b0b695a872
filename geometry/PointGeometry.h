#pragma once

#include "geometry/Transformable.h"
#include "math/Vec3d.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace geometry {

// Whether id is vertex 0 (kind 2, index 0; object id and geometry index are
// not looked at), and whether a list holds such an entry: the one component
// of the single-point shapes and of viewpoints.
bool IsVertexZero(const ComponentID& id);
bool ListsVertexZero(const std::vector<ComponentID>& ids);

// The abstract base of the shapes that stand on one position: a sphere and a
// cylinder. Its components are the whole object (kind 1) and vertex 0, the
// position; edits move the position only and act on a component list only
// when it names vertex 0. "Point" holds the position as three reals; they
// are read through float, so a read position is the written one rounded to
// float.
class PointGeometry : public TransformableGeometry {
public:
    ~PointGeometry() override;

    const Vec3d& GetPosition() const { return position_; }
    void SetPosition(const Vec3d& position) { position_ = position; }

    // Geometry
    // False, with the position unchanged, without a group or "Point"; fewer
    // than three numbers read as the origin, further numbers are ignored.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    PointGeometry* AsPointGeometry() override;
    const PointGeometry* AsPointGeometry() const override;
    // The position for vertex 0, else (0, 0, 0).
    Vec3d GetVertexPosition(const ComponentID& id) const override;
    void ForEachVertex(const std::function<void(const Vec3d&)>& fn) const override;
    bool HasVertices() const override;
    // 1 when the mask holds the vertex bit.
    int GetComponentCount(int kindMask) const override;
    // The box of the projected position alone, for the whole object or
    // vertex 0; sizes are not added.
    BoundingBoxImpl<Vec3d> GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids, const Vec3d& xAxis,
                                                   const Vec3d& yAxis, const Vec3d& zAxis) const override;
    // (position, 1) when vertex 0 is listed (the whole-object entry does not
    // count), else ((0, 0, 0), 0).
    std::pair<Vec3d, double> GetCentroid(const std::vector<ComponentID>& ids) const override;
    std::pair<Vec3d, double> GetCentroid() const override;
    // The position in floats.
    Vec3f GetRandomPoint(vq::UniformRandomInterface& random) const override;

    // Transformable: sizes are never changed.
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
    // Moves the position (not the centroid rule's point) onto the plane.
    bool FlattenPosition(const Vec3d& normal, double offset) override;
    bool FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal, double offset) override;
    // True for a list naming vertex 0, although deleting does nothing.
    bool CanDeleteComponents(const std::vector<ComponentID>& ids) const override;
    bool DeletesWholeObject(const std::vector<ComponentID>& ids) const override;
    void DeleteComponents(const std::vector<ComponentID>& ids) override;
    std::vector<ComponentID> SplitComponents(const std::vector<ComponentID>& ids) override;
    std::vector<ComponentID> GrowComponents(const std::vector<ComponentID>& ids, const Vec3d& offset) override;
    void Cut(const Plane3d& plane) override;
    void CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                       const Plane3d& plane) override;
    bool SetEdgeLengths(const std::vector<ComponentID>& ids, double length) override;

protected:
    PointGeometry() = default;
    explicit PointGeometry(const Vec3d& position) : position_(position) {}
    PointGeometry(const PointGeometry& other);

    // Furthest distances of a component list: the whole-object answer at the
    // first whole-object entry, else the largest over vertex 0 entries of
    // vertexValue; -infinity without either.
    template <class WholeFn>
    double FurthestOverComponents(const std::vector<ComponentID>& ids, double vertexValue, WholeFn&& whole) const {
        double best = -std::numeric_limits<double>::infinity();
        for (const ComponentID& id : ids) {
            if (id.kind == ComponentObject) return whole();
            if (IsVertexZero(id) && vertexValue > best) best = vertexValue;
        }
        return best;
    }

    // The one-entry pick answers of a hit: whole object when the mask holds
    // kind 1, else vertex 0 when it holds kind 2, else none.
    static ComponentID PickedComponent(int kindMask);
    // The one-hit list of a ray that met the shape at point: snapped to the
    // position, measured along the ray.
    std::vector<ComponentHit> PickedHits(const PickRay& ray, int kindMask, const Vec3d& point) const;

private:
    Vec3d position_;
};

}  // namespace geometry
