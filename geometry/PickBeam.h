#pragma once

#include "math/Axis3d.h"
#include "math/BoundingVolumes.h"
#include "math/Frame.h"
#include "math/Plane3d.h"
#include "math/Vec3d.h"

#include <array>
#include <memory>

struct LineSeg3d;
struct Tri3d;
struct Quad3d;

namespace geometry {

class CuboidGeometry;

// The selection volume of a rubber-band rectangle: four side planes with
// outward normals, the rays through the rectangle's corners, the eye frame
// that made it (Z from the scene towards the eye), a near distance and an
// optional clip box. A crossing beam selects a shape that any part of it
// touches, an enclosing beam only a shape wholly inside.
//
// The beam owns its clip box alone: a copy clones it, a move takes it over.
class PickBeam {
public:
    // Default planes, zero rays and frame, near distance +infinity (nothing
    // passes), enclosing, no clip box.
    PickBeam();
    // The clip box (may be null) is copied.
    PickBeam(const std::array<Plane3d, 4>& sidePlanes, const std::array<Axis3d, 4>& cornerRays,
             const Frame3d& eyeFrame, double nearDistance, bool crossing, const CuboidGeometry* clipBox);
    PickBeam(const PickBeam& other);
    PickBeam(PickBeam&& other) noexcept;
    PickBeam& operator=(const PickBeam& other);
    PickBeam& operator=(PickBeam&& other) noexcept;
    ~PickBeam();

    // Nearer the eye than nearDistance, or outside the clip box.
    bool IsClipped(const Vec3d& p) const;
    // Not clipped and within 1e-6 inside every side plane.
    bool ContainsPoint(const Vec3d& p) const;
    bool ContainsSegment(const Vec3d& a, const Vec3d& b) const;
    bool ContainsSegment(const LineSeg3d& s) const;
    // Crossing: an edge inside, or (unless edgesOnly) a corner ray through
    // the surface; a triangle of area within 1e-6 of 0 never counts.
    bool ContainsTriangle(const Tri3d& t, bool edgesOnly) const;
    // One of the quad's triangles passes.
    bool ContainsQuad(const Quad3d& q, bool edgesOnly) const;
    // Only the centre meets the near and clip tests.
    bool ContainsSphere(const Vec3d& centre, double radius) const;
    // Conservative: false only when all eight corners lie outside one side
    // plane; near distance and clip box play no part.
    bool OverlapsBox(const BoundingBoxImpl<Vec3d>& box) const;
    // The largest signed distance from the side planes, at least 0.
    double GetMaxPlaneDistance(const Vec3d& p) const;
    // The same beam in the coordinates of frame.
    PickBeam ToLocal(const Frame3d& frame) const;

    const Plane3d& GetSidePlane(int i) const { return sidePlanes_[static_cast<std::size_t>(i)]; }
    const Axis3d& GetCornerRay(int i) const { return cornerRays_[static_cast<std::size_t>(i)]; }
    const Frame3d& GetEyeFrame() const { return eyeFrame_; }
    double GetNearDistance() const { return nearDistance_; }
    bool IsCrossing() const { return crossing_; }
    const CuboidGeometry* GetClipBox() const { return clipBox_.get(); }

private:
    bool IsInFront(const Vec3d& p) const;
    bool IsInsideClipBox(const Vec3d& p) const;

    std::array<Plane3d, 4> sidePlanes_;
    std::array<Axis3d, 4> cornerRays_;
    Frame3d eyeFrame_;
    double nearDistance_;
    bool crossing_ = false;
    std::unique_ptr<CuboidGeometry> clipBox_;
};

}  // namespace geometry
