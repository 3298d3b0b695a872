#include "math/Axis3d.h"
#include "math/Frame.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include "MathTestUtil.h"

#include <cmath>
#include <numbers>

namespace {

// Axes turned 45 degrees about Y.
Frame3d TurnedAboutY(const Vec3d& origin) {
    const double c = std::sqrt(0.5);
    return Frame3d(origin, {c, 0, -c}, {0, 1, 0}, {c, 0, c});
}

TEST(Frame3d, TranslationOnlyFrame) {
    const Vec3d o(1, 2, 3);
    const Frame3d f(o);
    EXPECT_EQ(f.xAxis, Vec3d(1, 0, 0));
    EXPECT_TRUE(VecNear(f.ToLocalPoint({2, 2, 2}), {1, 0, -1}));
    EXPECT_TRUE(VecNear(f.ToWorldPoint({1, 0, -1}), {2, 2, 2}));

    const BoundingBoxImpl<Vec3d> box({0, 0, 0}, {1, 2, 3});
    const auto local = f.ToLocal(box);
    EXPECT_EQ(local.min, Vec3d(-1, -2, -3));
    EXPECT_EQ(local.max, Vec3d(0, 0, 0));
    const auto world = f.ToWorld(local);
    EXPECT_EQ(world.min, box.min);
    EXPECT_EQ(world.max, box.max);

    const LineSeg3d s = f.ToLocal(LineSeg3d({1, 2, 3}, {2, 2, 3}));
    EXPECT_EQ(s.start, Vec3d(0, 0, 0));
    EXPECT_EQ(s.end, Vec3d(1, 0, 0));
    EXPECT_EQ(f.ToWorld(Tri3d({0, 0, 0}, {1, 0, 0}, {0, 1, 0})), Tri3d({1, 2, 3}, {2, 2, 3}, {1, 3, 3}));
}

TEST(Frame3d, RotatedBoxesGrow) {
    const Frame3d f = TurnedAboutY({0, 0, 0});
    const double r2 = std::sqrt(2.0);
    const auto local = f.ToLocal(BoundingBoxImpl<Vec3d>({-1, -1, -1}, {1, 1, 1}));
    EXPECT_TRUE(VecNear(local.min, {-r2, -1, -r2}));
    EXPECT_TRUE(VecNear(local.max, {r2, 1, r2}));
    const auto back = f.ToWorld(local);
    EXPECT_TRUE(VecNear(back.max, {2, 1, 2}));  // not the cube again

    const auto localF = f.ToLocal(BoundingBoxImpl<Vec3f>({-1, -1, -1}, {1, 1, 1}));
    EXPECT_FLOAT_EQ(localF.min.x, static_cast<float>(-r2));
    EXPECT_FLOAT_EQ(localF.max.z, static_cast<float>(r2));
    EXPECT_EQ(localF.max.y, 1.0f);
}

TEST(Frame3d, RaysPlanesAndFrames) {
    const Frame3d f = TurnedAboutY({1, 0, 0});
    const Axis3d ray({1, 0, 0}, {1, 0, 5});
    const Axis3d local = f.ToLocal(ray);
    EXPECT_NEAR(local.direction.Length(), 1.0, kTol);
    EXPECT_TRUE(VecNear(local.origin, f.ToLocalPoint(ray.origin)));
    const Axis3d back = f.ToWorld(local);
    EXPECT_TRUE(VecNear(back.direction, ray.direction));
    EXPECT_TRUE(VecNear(back.origin, ray.origin));

    // Scaled axes: the direction is renormalised, the origin keeps the scale.
    const Frame3d scaled({0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {0, 0, 2});
    const Axis3d sl = scaled.ToLocal(Axis3d({0, 1, 0}, {1, 1, 1}));
    EXPECT_TRUE(VecNear(sl.direction, {0, 1, 0}));
    EXPECT_TRUE(VecNear(sl.origin, {2, 2, 2}));

    const Plane3d p({1, 0, 0}, {3, 0, 0});
    const Plane3d lp = f.ToLocal(p);
    EXPECT_NEAR(lp.normal.Length(), 1.0, kTol);
    // A world point on the plane lies on the moved plane.
    EXPECT_NEAR(lp.SignedDistance(f.ToLocalPoint({3, 7, -2})), 0.0, kTol);
    EXPECT_NEAR(lp.SignedDistance(f.ToLocalPoint({4, 7, -2})), 1.0, kTol);
    const Plane3d wp = f.ToWorld(lp);
    EXPECT_TRUE(VecNear(wp.normal, p.normal));
    EXPECT_NEAR(wp.d, p.d, kTol);

    const Frame3d g = TurnedAboutY({0, 0, 2});
    const Frame3d fg = g.ToLocal(f);
    EXPECT_TRUE(VecNear(fg.origin, g.ToLocalPoint(f.origin)));
    EXPECT_TRUE(VecNear(fg.xAxis, g.ToLocalDirection(f.xAxis)));
    EXPECT_TRUE(VecNear(g.ToLocal(g).xAxis, {1, 0, 0}));
}

TEST(Frame3d, RotationMatrices) {
    const Frame3d f = TurnedAboutY({5, 5, 5});
    const Matrix4d toWorld = f.GetRotationMatrix();
    const Matrix4d toLocal = f.GetInverseRotationMatrix();
    const Vec3d local(0.3, -2, 1.5);
    const Vec3d world(toWorld.m[0] * local.x + toWorld.m[4] * local.y + toWorld.m[8] * local.z,
                      toWorld.m[1] * local.x + toWorld.m[5] * local.y + toWorld.m[9] * local.z,
                      toWorld.m[2] * local.x + toWorld.m[6] * local.y + toWorld.m[10] * local.z);
    EXPECT_TRUE(VecNear(world, f.ToWorldDirection(local)));
    Matrix4d product;
    Matrix4d::Multiply(product, toWorld, toLocal);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], (i % 5 == 0) ? 1.0 : 0.0, kTol) << i;
    EXPECT_EQ(toWorld.m[12], 0.0);
    EXPECT_EQ(toWorld.m[15], 1.0);
    EXPECT_EQ(toLocal.m[3], 0.0);
}

TEST(Frame3d, HandednessOfTheAxes) {
    const double nan = std::nan("");
    const struct {
        Vec3d x, y, z;
        int handedness;
    } cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, 1},
        {{-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 1},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, -1},
        {{2, 0, 0}, {0, 3, 0}, {0, 0, 0.5}, 1},
        {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0},
        {{1, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0},
        {{nan, 0, 0}, {0, 1, 0}, {0, 0, 1}, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Frame3d(Vec3d(), c.x, c.y, c.z).handedness, c.handedness) << c.x << c.y << c.z;
        EXPECT_EQ(Frame3d::S_GetHandedness(c.x, c.y, c.z), c.handedness);
    }
    EXPECT_EQ(Frame3d().handedness, 1);
    EXPECT_EQ(Frame3d(Vec3d(1, 2, 3)).handedness, 1);
    EXPECT_EQ(Frame3d(Vec3d(), {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, -1).handedness, -1) << "taken as given";
    // Conversions keep their results and compute the handedness of what
    // they make.
    const Frame3d mirrored(Vec3d(), {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
    EXPECT_EQ(Frame3d().ToLocal(mirrored).handedness, -1);
}

TEST(Frame3d, TranslatedAndRotated) {
    const Frame3d f(Vec3d(1, 0, 0), {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, -1);
    EXPECT_EQ(f.PointToGlobal(1, 2, 3), Vec3d(2, -3, 2));
    EXPECT_EQ(f.DirectionToGlobal(1, 2, 3), Vec3d(1, -3, 2));
    const Frame3d moved = f.TranslatedBy({0, 5, 0});
    EXPECT_EQ(moved.origin, Vec3d(1, 5, 0));
    EXPECT_EQ(moved.zAxis, f.zAxis);
    EXPECT_EQ(moved.handedness, -1);

    // A positive angle turns counter-clockwise seen from the tip of the axis;
    // the origin turns about the axis line, the handedness stays.
    const Frame3d turned = f.RotatedAbout({1, 0, 1}, {0, 1, 0}, std::numbers::pi / 2);
    EXPECT_TRUE(VecNear(turned.origin, {0, 0, 1}));
    EXPECT_TRUE(VecNear(turned.xAxis, {0, 0, -1}));
    EXPECT_TRUE(VecNear(turned.yAxis, {1, 0, 0}));
    EXPECT_TRUE(VecNear(turned.zAxis, {0, -1, 0}));
    EXPECT_EQ(turned.handedness, -1);
    EXPECT_TRUE(VecNear(Frame3d::S_RotateDirection({1, 0, 0}, {0, 0, 1}, std::numbers::pi / 2), {0, 1, 0}));
    EXPECT_TRUE(VecNear(Frame3d::S_RotateDirection({1, 2, 3}, {0, 0, 1}, 0), {1, 2, 3}));
}

}  // namespace
