#include "geometry/Viewpoint.h"

#include "geometry/SphereGeometry.h"
#include "core/XmlTree.h"
#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"
#include "math/Tri3d.h"

#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

namespace geometry {
namespace {

using test::MakeBeam;
using test::MakeRay;

const ComponentID kWhole = ComponentID::S_WholeObject();
const ComponentID kVertex0(-1, GeometryEnums::ComponentVertex, -1, 0);
constexpr double kPi = std::numbers::pi;
const double kTan15 = std::tan(0.2617993877991494);

void ExpectFrame(const Viewpoint& v, const Vec3d& x, const Vec3d& y, const Vec3d& z, double tol = 1e-12) {
    EXPECT_TRUE(VecNear(v.GetFrame().xAxis, x, tol));
    EXPECT_TRUE(VecNear(v.GetFrame().yAxis, y, tol));
    EXPECT_TRUE(VecNear(v.GetFrame().zAxis, z, tol));
}

TEST(Viewpoint, DefaultAndConstructors) {
    const Viewpoint v;
    EXPECT_EQ(v.GetViewpointType(), Viewpoint::Perspective);
    EXPECT_EQ(v.GetCenterPoint(), Vec3d());
    EXPECT_EQ(v.GetEyePoint(), Vec3d(0, 0, -1));
    EXPECT_EQ(v.GetRightDirection(), Vec3d(-1, 0, 0));
    EXPECT_EQ(v.GetUpDirection(), Vec3d(0, 1, 0));
    EXPECT_EQ(v.GetViewDirection(), Vec3d(0, 0, 1));
    EXPECT_EQ(v.GetDistance(), 1);
    EXPECT_EQ(v.GetVerticalFov(), 30);
    EXPECT_EQ(v.GetMagnification(), 1);
    EXPECT_EQ(v.GetFrame().handedness, 1);
    EXPECT_EQ(v.GetTanHalfVerticalFov(), kTan15);
    EXPECT_EQ(v.GetTypeName(), "Viewpoint");
    EXPECT_EQ(v.AsViewpoint(), &v);
    EXPECT_EQ(v.GetViewAxis().origin, Vec3d(0, 0, -1));
    EXPECT_EQ(v.GetViewAxis().direction, Vec3d(0, 0, 1));
    const Frame3d eye = v.GetEyeFrame();
    EXPECT_EQ(eye.origin, Vec3d(0, 0, -1));
    EXPECT_EQ(eye.xAxis, Vec3d(-1, 0, 0));

    const Viewpoint looking({0, 0, 5}, {0, 0, 0}, Viewpoint::Orthographic);
    EXPECT_EQ(looking.GetViewpointType(), Viewpoint::Orthographic);
    EXPECT_EQ(looking.GetDistance(), 5);
    ExpectFrame(looking, {1, 0, 0}, {0, 1, 0}, {0, 0, 1});
    const Viewpoint framed(3, Frame3d({1, 1, 1}), 2);
    EXPECT_EQ(framed.GetEyePoint(), Vec3d(1, 1, 3));
    EXPECT_EQ(framed.GetVerticalFov(), 30);

    // Copies carry everything; a moved-from viewpoint rebuilds its glyph.
    Viewpoint source({3, 4, 5}, {0, 0, 0}, {0, 1, 0}, 0);
    source.SetVerticalFov(45);
    const std::vector<Vec3d> glyph = source.GetGlyphVertices();
    Viewpoint copy(source);
    EXPECT_EQ(copy.GetGlyphVertices(), glyph);
    EXPECT_EQ(copy.GetVerticalFov(), 45);
    Viewpoint moved(std::move(copy));
    EXPECT_EQ(moved.GetGlyphVertices(), glyph);
    Viewpoint assigned;
    assigned = moved;
    EXPECT_TRUE(assigned.IsEqual(&source, 0));
    const GeometryHandle clone(source.Clone());
    EXPECT_TRUE(clone->IsEqual(&source, 0));
}

TEST(Viewpoint, SetEyeCenterUpBuildsRightHandedFrames) {
    const struct {
        Vec3d eye;
        Vec3d up;
        Vec3d x, y, z;
        double distance;
        int handedness;
    } cases[] = {
        {{0, 5, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 5, 1},   // straight above
        {{0, -5, 0}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}, 5, 1},  // straight below
        {{1, 0, 0}, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0}, 1, 1},   // up along the view: world up
        {{1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, 1, 0},    // zero up: zero axes
        {{0, 0, -2}, {0, 3, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 2, 1},
    };
    for (const auto& c : cases) {
        Viewpoint v;
        v.SetEyeCenterUp(c.eye, {0, 0, 0}, c.up);
        ExpectFrame(v, c.x, c.y, c.z);
        EXPECT_EQ(v.GetDistance(), c.distance);
        EXPECT_EQ(v.GetFrame().handedness, c.handedness) << c.eye << " " << c.up;
        EXPECT_TRUE(VecNear(v.GetEyePoint(), c.eye));
    }
    // An eye on the centre keeps the axes.
    Viewpoint same;
    same.SetEyeCenterUp({2, 2, 2}, {2, 2, 2}, {0, 1, 0});
    EXPECT_EQ(same.GetDistance(), 0);
    EXPECT_EQ(same.GetCenterPoint(), Vec3d(2, 2, 2));
    ExpectFrame(same, {-1, 0, 0}, {0, 1, 0}, {0, 0, -1});
}

TEST(Viewpoint, XmlRoundTripAndReadDefaults) {
    Viewpoint v({1.5, 2.25, -3}, {0.5, 0.125, 1}, {0.1, 1, 0}, Viewpoint::Orthographic);
    v.SetVerticalFov(47.5);
    v.ScaleMagnification(2.5);
    xml::Group group("Geometry0");
    ASSERT_TRUE(v.WriteXml(&group));
    EXPECT_EQ(group.GetElement("GeometryType")->GetValue(), "Viewpoint");
    EXPECT_EQ(group.GetElement("EyePoint")->GetValue(), "[1.500000,2.250000,-3.000000]");
    EXPECT_EQ(group.GetElement("CenterPoint")->GetValue(), "[0.500000,0.125000,1.000000]");
    EXPECT_EQ(group.GetElement("ViewpointType")->GetValue(), "1");
    EXPECT_EQ(group.GetElement("ViewpointType")->GetType(), 1);
    EXPECT_EQ(group.GetElement("Magnification")->GetValue(), "2.500000");
    EXPECT_EQ(group.GetElement("VerticalFov")->GetValue(), "47.500000");
    EXPECT_EQ(group.GetElement("UpDirection")->GetType(), 2);

    Viewpoint back;
    ASSERT_TRUE(back.ReadXml(&group));
    EXPECT_TRUE(VecNear(back.GetEyePoint(), v.GetEyePoint(), 1e-6));
    EXPECT_TRUE(VecNear(back.GetCenterPoint(), v.GetCenterPoint(), 1e-6));
    EXPECT_TRUE(VecNear(back.GetUpDirection(), v.GetUpDirection(), 1e-6));
    EXPECT_EQ(back.GetViewpointType(), 1);
    EXPECT_EQ(back.GetMagnification(), 2.5);
    EXPECT_EQ(back.GetVerticalFov(), 47.5);

    // Only "GeometryType": the read defaults, not the constructor's.
    xml::Group bare("Geometry0");
    bare.AddElement(std::make_unique<xml::Element>("GeometryType", "Viewpoint", xml::TextType));
    bare.AddElement(std::make_unique<xml::Element>("EyePoint", "   ", xml::RealType));
    bare.AddGroup("CenterPoint");
    Viewpoint read({9, 9, 9}, {1, 1, 1}, 1);
    ASSERT_TRUE(read.ReadXml(&bare));
    EXPECT_EQ(read.GetEyePoint(), Vec3d(1, 0, 0));
    EXPECT_EQ(read.GetCenterPoint(), Vec3d());
    EXPECT_EQ(read.GetUpDirection(), Vec3d(0, 1, 0));
    EXPECT_EQ(read.GetViewpointType(), 0);
    EXPECT_EQ(read.GetMagnification(), 0);
    EXPECT_EQ(read.GetVerticalFov(), 0);

    EXPECT_FALSE(read.ReadXml(nullptr));
    EXPECT_FALSE(read.WriteXml(nullptr));
    EXPECT_EQ(read.GetEyePoint(), Vec3d(1, 0, 0));
}

TEST(Viewpoint, CameraMoves) {
    Viewpoint orbit;
    orbit.Orbit(kPi / 2, 0);
    EXPECT_TRUE(VecNear(orbit.GetEyePoint(), {-1, 0, 0}, 1e-15));
    EXPECT_EQ(orbit.GetCenterPoint(), Vec3d());
    EXPECT_NEAR(orbit.GetYaw(), kPi / 2, 1e-15);
    orbit.Orbit(0, 0.3);
    EXPECT_NEAR(orbit.GetPitch(), 0.3, 1e-15);
    EXPECT_GT(orbit.GetEyePoint().y, 0) << "a positive pitch raises the eye";
    orbit.SetYawAndPitch(-1, -0.2);
    EXPECT_NEAR(orbit.GetYaw(), -1, 1e-12);
    EXPECT_NEAR(orbit.GetPitch(), -0.2, 1e-12);
    orbit.SetYaw(0.5);
    orbit.SetPitch(0.1);
    EXPECT_NEAR(orbit.GetYaw(), 0.5, 1e-12);
    EXPECT_NEAR(orbit.GetPitch(), 0.1, 1e-12);
    EXPECT_NEAR(orbit.GetDistance(), 1, 1e-15);

    const struct {
        int type;
        double distance;
        double factor;
        double expectedDistance;
        double expectedMagnification;
    } zooms[] = {
        {Viewpoint::Perspective, 1.5, 2, 1.5, 1},   // 0.75 would come nearer than 1
        {Viewpoint::Perspective, 1.5, 0.5, 3, 1},
        {Viewpoint::Perspective, 1.5, 0, 1.5, 1},
        {Viewpoint::Orthographic, 1.5, -1, 1.5, 1},
        {Viewpoint::Orthographic, 1.5, 2, 1.5, 2},
        {7, 1.5, 2, 1.5, 2},                        // other types zoom as orthographic
    };
    for (const auto& z : zooms) {
        Viewpoint v({0, 0, z.distance}, {0, 0, 0}, z.type);
        v.Zoom(z.factor);
        EXPECT_EQ(v.GetDistance(), z.expectedDistance) << z.type << " " << z.factor;
        EXPECT_EQ(v.GetMagnification(), z.expectedMagnification) << z.type << " " << z.factor;
    }
    Viewpoint dolly({0, 0, 2}, {0, 0, 0}, 0);
    dolly.Dolly(0.25);
    EXPECT_EQ(dolly.GetDistance(), 2);
    dolly.Dolly(3);
    EXPECT_EQ(dolly.GetDistance(), 6);
    dolly.ScaleMagnification(-2);
    EXPECT_EQ(dolly.GetMagnification(), 1);

    // Pan moves both points; Turn, Tilt and Swivel keep the eye.
    Viewpoint pan({0, 0, 5}, {0, 0, 0}, 0);
    pan.Pan(1, 2);
    EXPECT_TRUE(VecNear(pan.GetCenterPoint(), {1, 2, 0}));
    EXPECT_TRUE(VecNear(pan.GetEyePoint(), {1, 2, 5}));
    for (int kind = 0; kind < 3; ++kind) {
        Viewpoint v({0, 0, 5}, {0, 0, 0}, 0);
        if (kind == 0) v.Turn(0.4, 0.2);
        if (kind == 1) v.Tilt(0.4);
        if (kind == 2) v.Swivel(0.4);
        EXPECT_TRUE(VecNear(v.GetEyePoint(), {0, 0, 5}, 1e-12)) << kind;
        EXPECT_NE(v.GetCenterPoint(), Vec3d()) << kind;
        EXPECT_NEAR(v.GetDistance(), 5, 1e-15);
    }
    Viewpoint roll({0, 0, 5}, {0, 0, 0}, 0);
    roll.Roll(kPi / 2);
    EXPECT_TRUE(VecNear(roll.GetUpDirection(), {-1, 0, 0}, 1e-15));
    EXPECT_TRUE(VecNear(roll.GetEyePoint(), {0, 0, 5}, 1e-15));

    // Level: a horizontal view from the same eye, one unit ahead; a
    // vertical view only rebuilds its axes.
    Viewpoint tilted({0, 3, 4}, {0, 0, 0}, 0);
    tilted.Level();
    EXPECT_TRUE(VecNear(tilted.GetEyePoint(), {0, 3, 4}, 1e-12));
    EXPECT_TRUE(VecNear(tilted.GetCenterPoint(), {0, 3, 3}, 1e-12));
    EXPECT_NEAR(tilted.GetDistance(), 1, 1e-15);
    Viewpoint down({0, 5, 0}, {0, 0, 0}, {0, 0, 1}, 0);
    down.Level();
    EXPECT_EQ(down.GetEyePoint(), Vec3d(0, 5, 0));
    EXPECT_EQ(down.GetRightDirection(), Vec3d(1, 0, 0));
    EXPECT_EQ(down.GetDistance(), 5);
    Viewpoint rolled({0, 0, 5}, {0, 0, 0}, {1, 1, 0}, 0);
    rolled.LevelUpDirection();
    EXPECT_TRUE(VecNear(rolled.GetUpDirection(), {0, 1, 0}));
}

TEST(Viewpoint, Fits) {
    Viewpoint perspective(Viewpoint::Orthographic);
    perspective.FitBoxPerspective(BoundingBoxImpl<Vec3d>());
    EXPECT_EQ(perspective.GetViewpointType(), Viewpoint::Perspective);
    EXPECT_NEAR(perspective.GetDistance(), 53.30434746787737, 1e-12);
    EXPECT_EQ(perspective.GetCenterPoint(), Vec3d());
    const double along = 53.30434746787737 / std::sqrt(3.0);
    EXPECT_TRUE(VecNear(perspective.GetEyePoint(), {along, along, along}, 1e-12));
    EXPECT_EQ(perspective.GetVerticalFov(), 30);
    EXPECT_EQ(perspective.GetMagnification(), 1);

    const BoundingBoxImpl<Vec3d> box({0, 0, 0}, {2, 4, 4});
    const double d = 3.0 / kTan15;
    const struct {
        void (Viewpoint::*fit)(const BoundingBoxImpl<Vec3d>&);
        Vec3d direction;
    } presets[] = {
        {&Viewpoint::FitBoxFront, {0, 0, -1}}, {&Viewpoint::FitBoxBottom, {0, -1, 0}},
        {&Viewpoint::FitBoxBack, {0, 0, 1}},   {&Viewpoint::FitBoxRight, {1, 0, 0}},
        {&Viewpoint::FitBoxLeft, {-1, 0, 0}},  {&Viewpoint::FitBoxTop, {0, 1, 0}},
        {&Viewpoint::FitBoxIsometric, Vec3d(1, 1, 1).GetNormalized()},
    };
    for (const auto& p : presets) {
        Viewpoint v;
        (v.*p.fit)(box);
        EXPECT_EQ(v.GetViewpointType(), Viewpoint::Orthographic);
        EXPECT_TRUE(VecNear(v.GetEyePoint(), Vec3d(1, 2, 2) + p.direction * d, 1e-12)) << p.direction;
        EXPECT_EQ(v.GetCenterPoint(), Vec3d(1, 2, 2));
    }

    // Spheres: a small radius counts as 0.3.
    const BoundingBoxImpl<Vec3d> scene({-1, -1, -1}, {1, 1, 1});
    Viewpoint focus;
    focus.ScaleMagnification(3);
    focus.FitToSphere({Vec3d(1, 2, 3), 0.1}, scene, 100);
    EXPECT_EQ(focus.GetCenterPoint(), Vec3d(1, 2, 3));
    EXPECT_NEAR(focus.GetDistance(), 1.159110991546882, 1e-15);
    EXPECT_EQ(focus.GetMagnification(), 1);
    Viewpoint ortho(Viewpoint::Orthographic);
    ortho.FitToSphere({Vec3d(), 2}, scene, 100);
    EXPECT_NEAR(ortho.GetDistance(), std::sqrt(3.0) / kTan15, 1e-12);
    EXPECT_NEAR(std::tan(0.2617993877991494) * ortho.GetDistance() / ortho.GetMagnification(), 2, 1e-12)
        << "the visible half-height is the radius";
    Viewpoint refused;
    refused.FitToSphere({Vec3d(5, 5, 5), -1}, scene, 100);
    refused.FitToSphere({Vec3d(5, 5, 5), std::nan("")}, scene, 100);
    refused.FitToSphere({Vec3d(5, 5, 5), 1}, BoundingBoxImpl<Vec3d>(), 100);
    refused.FitToExtents({5, 5, 5}, 1, 1, 1, 1, 1, BoundingBoxImpl<Vec3d>(), 0.1, 100, 1);
    EXPECT_EQ(refused.GetCenterPoint(), Vec3d());

    // Extents: perspective frames the middle of the extents with a margin.
    Viewpoint extents({0, 0, 10}, {0, 0, 0}, 0);
    extents.FitToExtents({0, 0, 0}, 3, 1, 1, 1, 0.5, scene, 0.1, 100, 2);
    EXPECT_TRUE(VecNear(extents.GetCenterPoint(), {1, 0, 0}));
    EXPECT_EQ(extents.GetMagnification(), 0.95);
    EXPECT_NEAR(extents.GetDistance(), std::max(2.0 / std::tan(std::atan(kTan15 * 2)), 1 / kTan15), 1e-12);
    Viewpoint orthoExtents({0, 0, 10}, {0, 0, 0}, 1);
    orthoExtents.FitToExtents({0, 0, 0}, 2, 1, 1, 1, 0.5, scene, 0.1, 100, 1);
    EXPECT_NEAR(orthoExtents.GetDistance(), std::sqrt(3.0) / kTan15, 1e-12);
    EXPECT_NEAR(orthoExtents.GetMagnification(), 0.95 * orthoExtents.GetDistance() / (2 / kTan15), 1e-12);
}

TEST(Viewpoint, ProjectionAndViewMatrices) {
    const double t = kTan15;
    Viewpoint perspective({0, 0, 4}, {0, 0, 0}, 0);
    perspective.ScaleMagnification(2);
    const Matrix4d p = perspective.GetProjectionMatrix(1.5, 0.1, 50);
    const double s = 2 / t;
    const double expectedP[16] = {s / 1.5, 0, 0, 0, 0, s, 0, 0, 0, 0, -1, -1, 0, 0, -0.2, 0};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p.m[i], expectedP[i]) << i;

    Viewpoint ortho({0, 0, 4}, {0, 0, 0}, 1);
    ortho.ScaleMagnification(2);
    const Matrix4d o = ortho.GetProjectionMatrix(1.5, 0.1, 50);
    const double h = t * 4 / 2;
    const double expectedO[16] = {1 / (h * 1.5), 0, 0, 0, 0, 1 / h, 0, 0, 0, 0, -2 / 49.9, 0,
                                  0, 0, -50.1 / 49.9, 1};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(o.m[i], expectedO[i]) << i;

    const Matrix4d identity = Viewpoint(5).GetProjectionMatrix(1.5, 0.1, 50);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(identity.m[i], (i % 5 == 0) ? 1.0 : 0.0) << i;

    // World and eye coordinates, normalised coordinates and pixels.
    const Viewpoint v({3, 4, 5}, {1, 1, 1}, {0, 1, 0}, 0);
    const Vec3d world(2, -1, 0.5);
    EXPECT_TRUE(VecNear(v.EyeToWorld(v.WorldToEye(world)), world, 1e-12));
    EXPECT_TRUE(VecNear(v.WorldToEye(v.GetEyePoint()), {0, 0, 0}, 1e-12));
    EXPECT_TRUE(VecNear(v.WorldToEye(v.GetCenterPoint()), {0, 0, -v.GetDistance()}, 1e-12));
    const Viewpoint::Homogeneous n = v.WorldToNormalized(world, 1.5, 0.1, 50);
    EXPECT_TRUE(VecNear(v.NormalizedToWorld(n, 1.5, 0.1, 50), world, 1e-9));
    const Vec2d n2 = v.WorldToNormalized2d(world, 1.5, 0.1, 50);
    EXPECT_EQ(n2, Vec2d(n[0], n[1]));
    EXPECT_TRUE(v.IsWorldPointVisible(v.GetCenterPoint(), 1.5, 0.1, 50));
    EXPECT_FALSE(v.IsWorldPointVisible(v.GetEyePoint() + (v.GetEyePoint() - v.GetCenterPoint()), 1.5, 0.1, 50));
    EXPECT_EQ(Viewpoint::NormalizedToPixel({0, 0}, 800, 600), Vec2d(400, 300));
    EXPECT_EQ(Viewpoint::NormalizedToPixel({-1, 1}, 800, 600), Vec2d(0, 0));
    // An eye-space point in the eye's plane has w = 0.
    const Viewpoint::Homogeneous atEye = v.EyeToNormalized({1, 1, 0}, 1.5, 0.1, 50);
    for (const double c : atEye) EXPECT_TRUE(std::isnan(c));
    EXPECT_EQ(v.EyeToNormalized2d({1, 1, 0}, 1.5, 0.1, 50), Vec2d());
}

TEST(Viewpoint, GlyphBoundsAndComponents) {
    const Viewpoint v({0, 0, 5}, {0, 0, 0}, 0);  // eye frame = world axes at (0, 0, 5)
    const std::vector<Vec3d>& glyph = v.GetGlyphVertices();
    ASSERT_EQ(glyph.size(), 16u);
    EXPECT_EQ(glyph[0], Vec3d(-0.2, 0.2, 5.3));
    EXPECT_EQ(glyph[10].x, 0.15000000000000002);
    EXPECT_EQ(glyph[10].z, 5 + -0.44999999999999996);
    EXPECT_EQ(glyph[14].x, -0.15000000000000002);
    ASSERT_EQ(v.GetGlyphTriangles().size(), 20u);
    EXPECT_EQ(v.GetGlyphTriangles()[12].a, glyph[8]);

    EXPECT_EQ(v.GetBoundingRadius(), 0.47f);
    EXPECT_EQ(v.GetBoundingBox().min, Vec3d(-0.4699999988079071, -0.4699999988079071, 5 - 0.4699999988079071));
    EXPECT_EQ(v.GetBoundingBox().max, Vec3d(0.4699999988079071, 0.4699999988079071, 5 + 0.4699999988079071));
    EXPECT_EQ(v.GetBoundingBox({kVertex0}).min, v.GetBoundingBox().min);
    EXPECT_FALSE(v.GetBoundingBox({kWhole}).IsValid());
    EXPECT_EQ(v.GetBoundingSphere().centre, Vec3d(0, 0, 5));
    EXPECT_EQ(v.GetComponentCount(GeometryEnums::ComponentVertex), 1);
    EXPECT_EQ(v.GetComponentCount(GeometryEnums::ComponentEdge), 0);
    EXPECT_FALSE(v.HasVertices());
    EXPECT_EQ(v.GetVertexPosition(kVertex0), Vec3d(0, 0, 5));
    EXPECT_EQ(v.GetVertexPosition(kWhole), Vec3d());
    EXPECT_EQ(v.GetCentroid(), std::make_pair(Vec3d(0, 0, 5), 1.0));
    EXPECT_EQ(v.GetCentroid({kWhole}), std::make_pair(Vec3d(), 0.0));
    EXPECT_EQ(v.GetFurthestDistanceFromPoint({0, 0, 0}), 5 + 0.4699999988079071);
    EXPECT_EQ(v.GetFurthestDistanceFromPoint({0, 0, 0}, {kWhole}), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(v.GetFurthestSignedDistanceInDirection({0, 0, 1}, {kVertex0}), 5 + 0.4699999988079071);
    const BoundingBoxImpl<Vec3d> along = v.GetBoundingBoxAlongAxes({kWhole}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(along.min, Vec3d(5, 0, 0));
    EXPECT_EQ(along.max, Vec3d(5, 0, 0));
    std::vector<Vec3d> visited;
    v.ForEachVertex([&visited](const Vec3d& p) { visited.push_back(p); });
    EXPECT_EQ(visited, std::vector<Vec3d>{Vec3d(0, 0, 5)});

    // The glyph follows every move.
    Viewpoint moved(v);
    moved.Translate({1, 0, 0});
    EXPECT_EQ(moved.GetGlyphVertices()[0], Vec3d(0.8, 0.2, 5.3));
}

TEST(Viewpoint, ConcurrentQueriesBuildTheGlyphOnce) {
    const Viewpoint reference({1, 2, 3}, {0, 0, 0}, 0);
    const std::vector<Tri3d> expected = reference.GetGlyphTriangles();
    for (int round = 0; round < 20; ++round) {
        const Viewpoint fresh({1, 2, 3}, {0, 0, 0}, 0);
        const PickRay ray = MakeRay({1, 10, 3}, {0, -1, 0});
        std::vector<std::thread> threads;
        std::atomic<int> mismatches{0};
        for (int t = 0; t < 4; ++t) {
            threads.emplace_back([&fresh, &ray, &expected, &mismatches, t] {
                if (t % 2 == 0) {
                    if (fresh.GetGlyphTriangles() != expected) ++mismatches;
                } else if (fresh.GetComponentID(ray, 1, false, nullptr, nullptr) != kWhole) {
                    ++mismatches;
                }
            });
        }
        for (std::thread& thread : threads) thread.join();
        EXPECT_EQ(mismatches.load(), 0);
    }
}

TEST(Viewpoint, PickingTheGlyph) {
    const Viewpoint v({0, 0, 5}, {0, 0, 0}, 0);
    // Down through the glyph's body from above: the first triangle tried
    // that the ray passes decides, not the nearest.
    const PickRay down = MakeRay({0, 10, 5.1}, {0, -1, 0});
    const struct {
        int mask;
        ComponentID id;
    } cases[] = {{1, kWhole}, {3, kWhole}, {2, kVertex0}, {4, ComponentID()}};
    for (const auto& c : cases) {
        Vec3d hit(9, 9, 9);
        Vec3d snap(9, 9, 9);
        EXPECT_EQ(v.GetComponentID(down, c.mask, true, &hit, &snap), c.id) << c.mask;
        EXPECT_TRUE(VecNear(hit, {0, -0.2, 5.1})) << "the bottom face is the first triangle hit";
        EXPECT_EQ(snap, Vec3d(0, 0, 5));
        const std::vector<ComponentHit> hits = v.GetComponentHits(down, c.mask, false);
        ASSERT_EQ(hits.size(), (c.mask & 3) ? 1u : 0u);
        if (!hits.empty()) {
            EXPECT_EQ(hits[0].id, c.id);
            EXPECT_NEAR(hits[0].distance, 10.2, 1e-12);
            EXPECT_EQ(hits[0].snapPoint, Vec3d(0, 0, 5));
        }
    }
    const PickRay away = MakeRay({3, 10, 5}, {0, -1, 0});
    Vec3d untouched(9, 9, 9);
    EXPECT_EQ(v.GetComponentID(away, 3, false, &untouched, nullptr), ComponentID());
    EXPECT_EQ(untouched, Vec3d(9, 9, 9));
    EXPECT_TRUE(v.GetComponentHits(away, 3, false).empty());

    // Beams: crossing needs one glyph triangle, enclosing all of them.
    const struct {
        PickBeam beam;
        int mask;
        std::vector<ComponentID> expected;
    } beams[] = {
        {MakeBeam(-1, 1, -1, 1, false, 20), 3, {kWhole}},
        {MakeBeam(-1, 1, -1, 1, false, 20), 2, {kVertex0}},
        {MakeBeam(-1, 1, -1, 1, false, 20), 4, {}},
        {MakeBeam(0, 1, 0, 1, false, 20), 1, {}},
        {MakeBeam(0, 1, 0, 1, true, 20), 1, {kWhole}},
        {MakeBeam(2, 3, 0, 1, true, 20), 1, {}},
    };
    for (const auto& b : beams) EXPECT_EQ(v.GetComponentIDs(b.beam, b.mask, false), b.expected);
}

TEST(Viewpoint, EqualityAndStructure) {
    const Viewpoint a({0, 0, 5}, {0, 0, 0}, 0);
    Viewpoint fov(a);
    fov.SetVerticalFov(60);
    EXPECT_TRUE(a.IsEqual(&fov));
    Viewpoint nearCentre({0, 0, 5}, {0, 0, 1}, 0);  // the same eye and axes, another distance
    EXPECT_TRUE(a.IsEqual(&nearCentre));
    Viewpoint magnified(a);
    magnified.ScaleMagnification(1.01);
    EXPECT_FALSE(a.IsEqual(&magnified));
    EXPECT_TRUE(a.IsEqual(&magnified, 0.1));
    EXPECT_FALSE(a.IsEqual(std::make_unique<Viewpoint>(Vec3d(0, 0, 5.1), Vec3d(), 0).get()));
    EXPECT_TRUE(a.IsEqual(std::make_unique<Viewpoint>(Vec3d(0, 0, 5.1), Vec3d(), 0).get(), 0.02));
    EXPECT_FALSE(a.IsEqual(std::make_unique<Viewpoint>(Vec3d(0, 0, 5), Vec3d(), 1).get(), 1));
    EXPECT_FALSE(a.IsEqual(std::make_unique<SphereGeometry>().get(), 1e9));
    EXPECT_FALSE(a.IsEqual(nullptr, 1e9));
    EXPECT_TRUE(a.HasSameStructure(&fov));
    EXPECT_FALSE(a.HasSameStructure(std::make_unique<Viewpoint>(Viewpoint::Orthographic).get()));
    EXPECT_FALSE(a.HasSameStructure(nullptr));
}

TEST(Viewpoint, EditsMoveTheEye) {
    const Viewpoint start({0, 0, 5}, {0, 0, 0}, 0);
    Viewpoint translated(start);
    translated.TranslateComponents({kWhole}, {1, 1, 1});
    EXPECT_TRUE(translated.IsEqual(&start, 0)) << "only vertex 0 counts";
    translated.TranslateComponents({kVertex0}, {1, 1, 1});
    EXPECT_EQ(translated.GetEyePoint(), Vec3d(1, 1, 6));
    EXPECT_EQ(translated.GetCenterPoint(), Vec3d(1, 1, 1));

    // Scales move the eye and keep orientation and distance.
    Viewpoint scaled(start);
    scaled.ScaleComponentsAbout({kVertex0}, {0, 0, 1}, 2);
    EXPECT_TRUE(VecNear(scaled.GetEyePoint(), {0, 0, 9}));
    EXPECT_EQ(scaled.GetDistance(), 5);
    EXPECT_EQ(scaled.GetViewDirection(), start.GetViewDirection());
    Viewpoint along(start);
    along.ScaleAlong(Axis3d({0, 0, 1}, {0, 0, 0}), 0.5);
    EXPECT_TRUE(VecNear(along.GetEyePoint(), {0, 0, 2.5}));

    // Transform and mirror rebuild a right-handed frame.
    Matrix4d turn;
    turn.MakeRotate(kPi / 2, 0, 1, 0);
    Viewpoint transformed(start);
    transformed.TransformAbout({0, 0, 0}, turn);
    EXPECT_TRUE(VecNear(transformed.GetEyePoint(), {5, 0, 0}, 1e-12));
    EXPECT_TRUE(VecNear(transformed.GetCenterPoint(), {0, 0, 0}, 1e-12));
    EXPECT_TRUE(VecNear(transformed.GetUpDirection(), {0, 1, 0}, 1e-12));
    Viewpoint mirrored(start);
    mirrored.MirrorAcross(Plane3d({0, 0, 1}, {0, 0, 1}));
    EXPECT_TRUE(VecNear(mirrored.GetEyePoint(), {0, 0, -3}));
    EXPECT_TRUE(VecNear(mirrored.GetCenterPoint(), {0, 0, 2}));
    EXPECT_EQ(mirrored.GetFrame().handedness, 1);
    EXPECT_TRUE(VecNear(mirrored.GetRightDirection(), {-1, 0, 0}));

    Viewpoint flat(start);
    EXPECT_TRUE(flat.FlattenPosition({0, 0, 2}, 3));
    EXPECT_TRUE(VecNear(flat.GetEyePoint(), {0, 0, 3}));
    EXPECT_FALSE(flat.FlattenPosition({0, 0, 2}, 3));
    EXPECT_FALSE(flat.FlattenComponentsPosition({kWhole}, {0, 0, 1}, 0));
    EXPECT_TRUE(VecNear(flat.GetEyePoint(), {0, 0, 3}));

    const std::vector<ComponentID> ids{kVertex0};
    EXPECT_FALSE(flat.DeletesWholeObject(ids));
    EXPECT_FALSE(flat.CanDeleteComponents(ids));
    EXPECT_FALSE(flat.SetEdgeLengths(ids, 1));
    EXPECT_TRUE(flat.SplitComponents(ids).empty());
    EXPECT_TRUE(flat.GrowComponents(ids, {1, 0, 0}).empty());
    std::vector<ComponentID> cut;
    flat.DeleteComponents(ids);
    flat.Cut(Plane3d());
    flat.CutComponents(ids, cut, Plane3d());
    EXPECT_TRUE(VecNear(flat.GetEyePoint(), {0, 0, 3}));
}

}  // namespace
}  // namespace geometry
