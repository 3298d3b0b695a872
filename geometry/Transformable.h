#pragma once

#include "geometry/ComponentID.h"
#include "geometry/Geometry.h"
#include "math/Vec3d.h"

#include <vector>

struct Axis3d;
class Matrix4d;
class Plane3d;

namespace geometry {

// The edit interface of shapes and scene objects. A component list names
// components by kind and index (objectId and geometryIndex are not read);
// entries of kinds the target lacks and indices out of range are skipped. A
// point shared by several listed components is edited once.
//
// Predicates answer false (CanSetEdgeLengths true) unless a target says
// otherwise; the edits themselves raise vq::Exception naming the class and
// the operation until a target supplies them.
class Transformable {
public:
    virtual ~Transformable();

    // p + delta.
    virtual void Translate(const Vec3d& delta);
    virtual void TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta);
    // (p - centre) * factor + centre.
    virtual void ScaleAbout(const Vec3d& centre, double factor);
    virtual void ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre, double factor);
    // Only the extent along the axis (unit direction) changes.
    virtual void ScaleAlong(const Axis3d& axis, double factor);
    virtual void ScaleComponentsAlong(const std::vector<ComponentID>& ids, const Axis3d& axis, double factor);
    // The matrix applied to p - centre as a homogeneous point, divided by w.
    virtual void TransformAbout(const Vec3d& centre, const Matrix4d& matrix);
    virtual void TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre,
                                          const Matrix4d& matrix);
    virtual void MirrorAcross(const Plane3d& plane);
    virtual void MirrorComponentsAcross(const std::vector<ComponentID>& ids, const Plane3d& plane);
    // Moves the centroid (whole form) or each point (component form) along
    // normal onto the plane dot(normal, p) / |normal| = offset; true when
    // something moved by more than 1e-6.
    virtual bool FlattenPosition(const Vec3d& normal, double offset);
    virtual bool FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal, double offset);

    // The vertex and edge structure may be edited freely.
    virtual bool HasEditableTopology() const;
    virtual bool CanDeleteComponents(const std::vector<ComponentID>& ids) const;
    virtual bool CanSplitComponents(const std::vector<ComponentID>& ids) const;
    virtual bool CanGrowComponents(const std::vector<ComponentID>& ids) const;
    virtual bool SupportsFaceEditing() const;
    // Deleting the listed components would leave nothing usable.
    virtual bool DeletesWholeObject(const std::vector<ComponentID>& ids) const;
    virtual void DeleteComponents(const std::vector<ComponentID>& ids);
    // The components created.
    virtual std::vector<ComponentID> SplitComponents(const std::vector<ComponentID>& ids);
    virtual std::vector<ComponentID> GrowComponents(const std::vector<ComponentID>& ids, const Vec3d& offset);
    virtual bool CanCut() const;
    virtual bool CanCutComponents(const std::vector<ComponentID>& ids) const;
    virtual void Cut(const Plane3d& plane);
    // result receives the components the cut made.
    virtual void CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                               const Plane3d& plane);
    virtual bool CanSetEdgeLengths(const std::vector<ComponentID>& ids) const;
    // True when something changed.
    virtual bool SetEdgeLengths(const std::vector<ComponentID>& ids, double length);

protected:
    Transformable() = default;
    Transformable(const Transformable&) = default;
    Transformable& operator=(const Transformable&) = default;
};

// Base of every editable shape: one object, one count, reached through either
// view.
class TransformableGeometry : public Geometry, public Transformable {
public:
    ~TransformableGeometry() override;

    TransformableGeometry* AsTransformableGeometry() override;
    const TransformableGeometry* AsTransformableGeometry() const override;
    // (0, 0, 0); shapes with an area or a length draw their own.
    Vec3f GetRandomPoint(vq::UniformRandomInterface& random) const override;

protected:
    TransformableGeometry() = default;
    TransformableGeometry(const TransformableGeometry&) = default;
    TransformableGeometry& operator=(const TransformableGeometry&) = default;
};

// The point rules of the edits, shared by every shape.
Vec3d ScalePointAbout(const Vec3d& p, const Vec3d& centre, double factor);
Vec3d ScalePointAlong(const Vec3d& p, const Axis3d& axis, double factor);
Vec3d TransformPointAbout(const Vec3d& p, const Vec3d& centre, const Matrix4d& matrix);
// The move of p along normal onto the flatten plane; false (and shift
// untouched) when the move is not longer than 1e-6 or the normal is zero.
bool GetFlattenShift(const Vec3d& p, const Vec3d& normal, double offset, Vec3d& shift);

}  // namespace geometry
