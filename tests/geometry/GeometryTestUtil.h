#pragma once

#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "geometry/Transformable.h"
#include "math/Axis3d.h"
#include "math/BoundingVolumes.h"
#include "math/Frame.h"
#include "math/Plane3d.h"
#include "math/RandomGenerator.h"
#include "math/Tri3f.h"

#include "tests/math/MathTestUtil.h"

#include <array>
#include <string>

namespace geometry::test {

// A ray from origin along direction whose eye sits at the ray's origin,
// looking along it.
inline PickRay MakeRay(const Vec3d& origin, const Vec3d& direction, double tolerance = 0.0, double angle = 0.0,
                       double nearDistance = 0.0) {
    const Vec3d back = -direction;
    const Vec3d x = UnitOrthogonal(back);
    const Frame3d eye(origin, x, back.Cross(x), back);
    return PickRay(Axis3d(direction, origin), tolerance, angle, eye, nearDistance);
}

// A beam looking down -z from height eyeZ through the rectangle
// [xMin, xMax] x [yMin, yMax] (parallel sides, as an orthographic view makes).
inline PickBeam MakeBeam(double xMin, double xMax, double yMin, double yMax, bool crossing, double eyeZ = 10.0,
                         double nearDistance = 0.0, const CuboidGeometry* clipBox = nullptr) {
    const std::array<Plane3d, 4> planes = {Plane3d({1, 0, 0}, {xMax, 0, 0}), Plane3d({-1, 0, 0}, {xMin, 0, 0}),
                                           Plane3d({0, 1, 0}, {0, yMax, 0}), Plane3d({0, -1, 0}, {0, yMin, 0})};
    const Vec3d down(0, 0, -1);
    const std::array<Axis3d, 4> rays = {Axis3d(down, {xMin, yMin, eyeZ}), Axis3d(down, {xMax, yMin, eyeZ}),
                                        Axis3d(down, {xMax, yMax, eyeZ}), Axis3d(down, {xMin, yMax, eyeZ})};
    const Frame3d eye(Vec3d((xMin + xMax) / 2, (yMin + yMax) / 2, eyeZ), {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    return PickBeam(planes, rays, eye, nearDistance, crossing, clipBox);
}

// A shape with configurable kinds and counts that counts its destructions;
// everything else keeps the base behaviour.
class TestShape : public TransformableGeometry {
public:
    explicit TestShape(int* destroyed = nullptr) : destroyed_(destroyed) {}
    TestShape(const TestShape&) = default;
    ~TestShape() override {
        if (destroyed_) ++*destroyed_;
    }

    std::string GetTypeName() const override { return "TestShape"; }
    int GetComponentCount(int kindMask) const override {
        int sum = 0;
        for (int kind = 1; kind <= 8192; kind <<= 1) {
            if (kindMask & kind) sum += CountOf(kind);
        }
        return sum;
    }
    bool HasVertices() const override { return CountOf(ComponentVertex) > 0; }
    bool HasEdges() const override { return CountOf(ComponentEdge) > 0; }
    bool HasCurveSegments() const override { return CountOf(ComponentCurve) > 0; }
    bool HasFaces() const override { return CountOf(ComponentFace) > 0; }
    bool HasBoxFaces() const override { return CountOf(ComponentBoxFace) > 0; }
    bool HasDrawingPoints() const override { return CountOf(ComponentPoint) > 0; }
    bool HasDrawingShapes() const override { return CountOf(ComponentShape) > 0; }
    bool HasDrawingRegions() const override { return CountOf(ComponentRegion) > 0; }
    BoundingBoxImpl<Vec3d> GetBoundingBox() const override { return box; }

    // Components per kind, indexed by the kind's bit number (kind 1 << i).
    std::array<int, 14> counts{};
    BoundingBoxImpl<Vec3d> box;

private:
    int CountOf(int kind) const {
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (kind == (1 << i)) return counts[i];
        }
        return 0;
    }

    int* destroyed_;
};

}  // namespace geometry::test
