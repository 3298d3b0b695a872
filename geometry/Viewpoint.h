#pragma once

#include "geometry/Transformable.h"
#include "geometry/ViewpointEnums.h"
#include "math/BoundingVolumes.h"
#include "math/Frame.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include <array>
#include <atomic>
#include <mutex>
#include <string>
#include <vector>

class Matrix4d;
struct Axis3d;
struct Tri3d;

namespace geometry {

// The camera as a piece of geometry: a frame whose origin is the centre
// point looked at (x right, y up, z back towards the eye), the distance from
// the centre to the eye, the projection type, the vertical field of view in
// degrees (every other angle is in radians) and a magnification. As a shape
// it is a small camera glyph standing at the eye with one component, vertex
// 0 (the eye); its component operations act only when vertex 0 is listed.
//
// The glyph (16 vertices, 20 triangles in world coordinates) is cached and
// rebuilt after the frame or the distance changed; queries on several
// threads build it once under the viewpoint's lock.
class Viewpoint : public TransformableGeometry, public ViewpointEnums {
public:
    // Clip or normalised coordinates (x, y, z, w).
    using Homogeneous = std::array<double, 4>;

    // Eye (0, 0, -1) looking along +z at the origin: right (-1, 0, 0), up
    // (0, 1, 0), distance 1, field of view 30, magnification 1.
    explicit Viewpoint(int type = Perspective);
    Viewpoint(const Vec3d& eye, const Vec3d& centre, const Vec3d& up, int type);
    // Up is world up (0, 1, 0).
    Viewpoint(const Vec3d& eye, const Vec3d& centre, int type);
    Viewpoint(int type, const Frame3d& frame, double distance);
    Viewpoint(const Viewpoint& other);
    Viewpoint(Viewpoint&& other) noexcept;
    Viewpoint& operator=(const Viewpoint& other);
    Viewpoint& operator=(Viewpoint&& other) noexcept;
    ~Viewpoint() override;

    static const std::string& S_GetTypeName();

    int GetViewpointType() const { return viewpointType_; }
    const Frame3d& GetFrame() const { return frame_; }
    double GetDistance() const { return distance_; }
    double GetVerticalFov() const { return verticalFov_; }
    double GetMagnification() const { return magnification_; }

    Vec3d GetCenterPoint() const { return frame_.origin; }
    Vec3d GetEyePoint() const { return frame_.origin + frame_.zAxis * distance_; }
    Vec3d GetUpDirection() const { return frame_.yAxis; }
    Vec3d GetRightDirection() const { return frame_.xAxis; }
    Vec3d GetViewDirection() const { return -frame_.zAxis; }
    // The eye and the view direction.
    Axis3d GetViewAxis() const;
    // The frame moved to the eye; axes and handedness kept.
    Frame3d GetEyeFrame() const;
    double GetTanHalfVerticalFov() const;
    void SetVerticalFov(double degrees) { verticalFov_ = degrees; }
    const std::vector<Vec3d>& GetGlyphVertices() const;
    const std::vector<Tri3d>& GetGlyphTriangles() const;

    // Camera mathematics; aspect = width / height, near and far are distances
    // in front of the eye.
    Matrix4d GetProjectionMatrix(double aspect, double nearDistance, double farDistance) const;
    Matrix4d GetViewMatrix() const;
    Homogeneous EyeToClip(const Vec3d& p, double aspect, double nearDistance, double farDistance) const;
    // (x/w, y/w, z/w, w); all NaN when w is exactly 0.
    Homogeneous EyeToNormalized(const Vec3d& p, double aspect, double nearDistance, double farDistance) const;
    Vec3d WorldToEye(const Vec3d& p) const;
    Vec3d EyeToWorld(const Vec3d& p) const;
    Homogeneous WorldToNormalized(const Vec3d& p, double aspect, double nearDistance, double farDistance) const;
    // The inverse projection of (x w, y w, z w, w); NaN when the projection
    // has no inverse.
    Vec3d NormalizedToEye(const Homogeneous& p, double aspect, double nearDistance, double farDistance) const;
    Vec3d NormalizedToWorld(const Homogeneous& p, double aspect, double nearDistance, double farDistance) const;
    // Pixels with y growing downwards.
    static Vec2d NormalizedToPixel(const Vec2d& p, double width, double height);
    // (x/w, y/w), or (0, 0) when w is exactly 0.
    Vec2d EyeToNormalized2d(const Vec3d& p, double aspect, double nearDistance, double farDistance) const;
    Vec2d WorldToNormalized2d(const Vec3d& p, double aspect, double nearDistance, double farDistance) const;
    // -w <= x, y, z <= w in clip coordinates.
    bool IsEyePointVisible(const Vec3d& p, double aspect, double nearDistance, double farDistance) const;
    bool IsWorldPointVisible(const Vec3d& p, double aspect, double nearDistance, double farDistance) const;

    // Camera moves.
    // The frame from eye, centre and up. An up along the view is replaced by
    // world up; an eye straight above or below the centre gets right
    // (1, 0, 0). An eye on the centre keeps the axes (distance 0).
    void SetEyeCenterUp(const Vec3d& eye, const Vec3d& centre, const Vec3d& up);
    // The frame of an eye frame, the centre placed distance behind it.
    void SetFromEyeFrame(const Frame3d& eyeFrame);
    void SetCenterPoint(const Vec3d& p);
    // The eye moves about the fixed centre: yaw about world up, then pitch
    // (raising the eye) about the new right axis.
    void Orbit(double yaw, double pitch);
    // Centre and eye move together along right and up.
    void Pan(double right, double up);
    // The centre moves about the fixed eye.
    void Turn(double yaw, double pitch);
    void Tilt(double angle);
    void Swivel(double angle);
    // About the view axis through the centre.
    void Roll(double angle);
    // Heading: 0 for the default frame; Orbit(a, 0) from it gives a.
    double GetYaw() const;
    void SetYaw(double yaw);
    // Elevation of the eye above the centre: positive when looking down.
    double GetPitch() const;
    void SetPitch(double pitch);
    void SetYawAndPitch(double yaw, double pitch);
    // A horizontal view with the same heading from the same eye, centre one
    // unit ahead; a vertical view only gets its axes rebuilt.
    void Level();
    void LevelUpDirection();
    // Perspective: distance / factor when that is at least 1; otherwise the
    // magnification times a positive factor.
    void Zoom(double factor);
    // distance * factor when that is at least 1.
    void Dolly(double factor);
    // magnification * a positive factor.
    void ScaleMagnification(double factor);
    void InvalidateGlyph();
    // Frames what lies around pivot: the extents are its distances along
    // +right, -right, +up, -up and towards the eye; bounds is the content's
    // box (nothing happens when it is not valid).
    void FitToExtents(const Vec3d& pivot, double rightExtent, double leftExtent, double upExtent,
                      double downExtent, double frontExtent, const BoundingBoxImpl<Vec3d>& bounds,
                      double nearDistance, double farDistance, double aspect);
    // Frames the sphere (radius at least 0.3); nothing for a negative or NaN
    // radius or invalid scene bounds.
    void FitToSphere(const BoundingSphereImpl<Vec3d>& sphere, const BoundingBoxImpl<Vec3d>& sceneBounds,
                     double farDistance);

    // An orthographic view of the box from the unit direction (centre towards
    // eye) at the distance where half the diagonal fills 30 degrees; an
    // invalid box is taken as (-10, -2, -10)-(10, 2, 10).
    void FitBoxFromDirection(const BoundingBoxImpl<Vec3d>& box, const Vec3d& direction);
    // A perspective view of the box from (1, 1, 1) normalised.
    void FitBoxPerspective(const BoundingBoxImpl<Vec3d>& box);
    // FitBoxFromDirection from (0, 0, -1), (0, -1, 0), (1, 1, 1) normalised,
    // (0, 0, 1), (1, 0, 0), (-1, 0, 0) and (0, 1, 0).
    void FitBoxFront(const BoundingBoxImpl<Vec3d>& box);
    void FitBoxBottom(const BoundingBoxImpl<Vec3d>& box);
    void FitBoxIsometric(const BoundingBoxImpl<Vec3d>& box);
    void FitBoxBack(const BoundingBoxImpl<Vec3d>& box);
    void FitBoxRight(const BoundingBoxImpl<Vec3d>& box);
    void FitBoxLeft(const BoundingBoxImpl<Vec3d>& box);
    void FitBoxTop(const BoundingBoxImpl<Vec3d>& box);

    using Geometry::IsEqual;

    // Geometry
    Geometry* Clone() const override;
    std::string GetTypeName() const override;
    // Missing or blank elements read as eye (1, 0, 0), centre (0, 0, 0), up
    // (0, 1, 0), type 0, magnification 0 and field of view 0.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    Viewpoint* AsViewpoint() override;
    const Viewpoint* AsViewpoint() const override;
    // The eye for vertex 0, else (0, 0, 0).
    Vec3d GetVertexPosition(const ComponentID& id) const override;
    void ForEachVertex(const std::function<void(const Vec3d&)>& fn) const override;
    // 1 when the mask holds the vertex bit (HasVertices stays false).
    int GetComponentCount(int kindMask) const override;
    // 0.47 in float.
    float GetBoundingRadius() const override;
    BoundingBoxImpl<Vec3d> GetBoundingBox(const std::vector<ComponentID>& ids) const override;
    // The eye +- the bounding radius.
    BoundingBoxImpl<Vec3d> GetBoundingBox() const override;
    BoundingSphereImpl<Vec3d> GetBoundingSphere() const override;
    // The projected eye for the whole object or vertex 0; the radius is not
    // added.
    BoundingBoxImpl<Vec3d> GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids, const Vec3d& xAxis,
                                                   const Vec3d& yAxis, const Vec3d& zAxis) const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const override;
    double GetFurthestDistanceFromPoint(const Vec3d& point) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                const std::vector<ComponentID>& ids) const override;
    double GetFurthestSignedDistanceInDirection(const Vec3d& direction) const override;
    std::pair<Vec3d, double> GetCentroid(const std::vector<ComponentID>& ids) const override;
    // (eye, 1).
    std::pair<Vec3d, double> GetCentroid() const override;
    // The first glyph triangle the ray hits decides (not the nearest); the
    // snap point is the eye. edgesOnly is not used.
    ComponentID GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                               Vec3d* snapPoint) const override;
    std::vector<ComponentHit> GetComponentHits(const PickRay& ray, int kindMask, bool edgesOnly) const override;
    // Crossing: any glyph triangle in the beam; enclosing: all of them.
    std::vector<ComponentID> GetComponentIDs(const PickBeam& beam, int kindMask, bool edgesOnly) const override;
    // Another viewpoint of the same type.
    bool HasSameStructure(const Geometry* other) const override;
    // Eye, back and up directions in squared distance, type and magnification;
    // not the field of view.
    bool IsEqual(const Geometry* other, double tolerance) const override;

    // Transformable: the component forms act only when vertex 0 is listed.
    void Translate(const Vec3d& delta) override;
    void TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) override;
    // The eye moves; orientation and distance stay.
    void ScaleAbout(const Vec3d& centre, double factor) override;
    void ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre, double factor) override;
    void ScaleAlong(const Axis3d& axis, double factor) override;
    void ScaleComponentsAlong(const std::vector<ComponentID>& ids, const Axis3d& axis, double factor) override;
    // Eye, centre and up transformed, then the frame rebuilt.
    void TransformAbout(const Vec3d& centre, const Matrix4d& matrix) override;
    void TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre,
                                  const Matrix4d& matrix) override;
    // Eye, centre and up mirrored; the rebuilt frame is right-handed again.
    void MirrorAcross(const Plane3d& plane) override;
    void MirrorComponentsAcross(const std::vector<ComponentID>& ids, const Plane3d& plane) override;
    // Moves the eye onto the plane.
    bool FlattenPosition(const Vec3d& normal, double offset) override;
    bool FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal, double offset) override;
    bool DeletesWholeObject(const std::vector<ComponentID>& ids) const override;
    void DeleteComponents(const std::vector<ComponentID>& ids) override;
    std::vector<ComponentID> SplitComponents(const std::vector<ComponentID>& ids) override;
    std::vector<ComponentID> GrowComponents(const std::vector<ComponentID>& ids, const Vec3d& offset) override;
    void Cut(const Plane3d& plane) override;
    void CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                       const Plane3d& plane) override;
    bool SetEdgeLengths(const std::vector<ComponentID>& ids, double length) override;

private:
    // The eye moved to eye, orientation and distance kept.
    void MoveEyeTo(const Vec3d& eye);
    void MarkDirty();
    // The values and glyph caches of other, taken under its lock.
    void CopyFrom(const Viewpoint& other);

    int viewpointType_;
    Frame3d frame_;
    double distance_ = 1.0;
    double verticalFov_;
    double magnification_;
    // Built by the first query after a change, under glyphMutex_.
    mutable std::mutex glyphMutex_;
    mutable std::atomic<bool> glyphVerticesDirty_{true};
    mutable std::vector<Vec3d> glyphVertices_;
    mutable std::atomic<bool> glyphTrianglesDirty_{true};
    mutable std::vector<Tri3d> glyphTriangles_;
};

}  // namespace geometry
