#include "geometry/Transformable.h"

#include "core/Exception.h"
#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"
#include "math/RandomGenerator.h"

#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace geometry {
namespace {

using test::TestShape;

TEST(TransformableGeometry, DefaultsOfAShapeWithoutEdits) {
    TestShape shape;
    const std::vector<ComponentID> ids = {ComponentID::S_WholeObject(), {-1, 2, -1, 0}, {-1, 4, -1, 1}};
    const std::vector<ComponentID> none;
    for (const auto* list : {&ids, &none}) {
        EXPECT_FALSE(shape.CanDeleteComponents(*list));
        EXPECT_FALSE(shape.CanSplitComponents(*list));
        EXPECT_FALSE(shape.CanGrowComponents(*list));
        EXPECT_FALSE(shape.CanCutComponents(*list));
        EXPECT_TRUE(shape.CanSetEdgeLengths(*list));
    }
    EXPECT_FALSE(shape.HasEditableTopology());
    EXPECT_FALSE(shape.SupportsFaceEditing());
    EXPECT_FALSE(shape.CanCut());

    struct : vq::UniformRandomInterface {
        double NextUniform() override { return 0.25; }
    } random;
    EXPECT_EQ(shape.GetRandomPoint(random), Vec3f(0, 0, 0));

    // Both views reach one object.
    Transformable& edits = shape;
    Geometry& geometry = shape;
    EXPECT_EQ(static_cast<Transformable*>(geometry.AsTransformableGeometry()), &edits);
}

TEST(TransformableGeometry, EditsWithoutBaseAnswerTrap) {
    TestShape shape;
    Transformable& edits = shape;
    const std::vector<ComponentID> ids = {ComponentID::S_WholeObject()};
    std::vector<ComponentID> result;
    const Vec3d v(1, 2, 3);
    const Axis3d axis({0, 1, 0}, {0, 0, 0});
    const Matrix4d identity;
    const Plane3d plane;
    const struct {
        const char* operation;
        std::function<void()> call;
    } cases[] = {
        {"Translate", [&] { edits.Translate(v); }},
        {"TranslateComponents", [&] { edits.TranslateComponents(ids, v); }},
        {"ScaleAbout", [&] { edits.ScaleAbout(v, 2); }},
        {"ScaleComponentsAbout", [&] { edits.ScaleComponentsAbout(ids, v, 2); }},
        {"ScaleAlong", [&] { edits.ScaleAlong(axis, 2); }},
        {"ScaleComponentsAlong", [&] { edits.ScaleComponentsAlong(ids, axis, 2); }},
        {"TransformAbout", [&] { edits.TransformAbout(v, identity); }},
        {"TransformComponentsAbout", [&] { edits.TransformComponentsAbout(ids, v, identity); }},
        {"MirrorAcross", [&] { edits.MirrorAcross(plane); }},
        {"MirrorComponentsAcross", [&] { edits.MirrorComponentsAcross(ids, plane); }},
        {"FlattenPosition", [&] { edits.FlattenPosition(v, 1); }},
        {"FlattenComponentsPosition", [&] { edits.FlattenComponentsPosition(ids, v, 1); }},
        {"DeletesWholeObject", [&] { edits.DeletesWholeObject(ids); }},
        {"DeleteComponents", [&] { edits.DeleteComponents(ids); }},
        {"SplitComponents", [&] { edits.SplitComponents(ids); }},
        {"GrowComponents", [&] { edits.GrowComponents(ids, v); }},
        {"Cut", [&] { edits.Cut(plane); }},
        {"CutComponents", [&] { edits.CutComponents(ids, result, plane); }},
        {"SetEdgeLengths", [&] { edits.SetEdgeLengths(ids, 2); }},
    };
    for (const auto& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.operation << " did not raise";
        } catch (const vq::Exception& e) {
            EXPECT_EQ(e.GetMessageText(), std::string("geometry::test::TestShape does not implement ") + c.operation);
        }
    }
}

TEST(TransformableGeometry, FlattenMovesOnlyBeyondTheTolerance) {
    const struct {
        const char* name;
        Vec3d point;
        Vec3d normal;
        double offset;
        bool moves;
        Vec3d shift;
    } cases[] = {
        {"on the plane", {3, 1, -2}, {0, 1, 0}, 1, false, {}},
        {"1e-7 off", {3, 1 + 1e-7, -2}, {0, 1, 0}, 1, false, {}},
        {"1e-6 off", {0, 0, 0}, {0, 0, 1}, 1e-6, false, {}},
        {"2e-6 off", {3, 1 + 2e-6, -2}, {0, 1, 0}, 1, true, {0, -2e-6, 0}},
        {"long normal", {5, 4, 0}, {0, 2, 0}, 1, true, {0, -3, 0}},
        {"slanted normal", {0, 0, 0}, {3, 4, 0}, 10, true, {6, 8, 0}},
        {"zero normal", {0, 5, 0}, {0, 0, 0}, 1, false, {}},
    };
    for (const auto& c : cases) {
        Vec3d shift(99, 99, 99);
        EXPECT_EQ(GetFlattenShift(c.point, c.normal, c.offset, shift), c.moves) << c.name;
        EXPECT_TRUE(VecNear(shift, c.moves ? c.shift : Vec3d(99, 99, 99), 1e-12)) << c.name;
    }
}

TEST(TransformableGeometry, PointRules) {
    const Vec3d p(2, 3, -4);
    EXPECT_EQ(ScalePointAbout(p, {1, 1, 1}, 2), Vec3d(3, 5, -9));
    EXPECT_EQ(ScalePointAbout(p, {1, 1, 1}, 1), p);

    const Axis3d yAxis({0, 1, 0}, {7, 1, 7});
    EXPECT_EQ(ScalePointAlong(p, yAxis, 1), p);
    EXPECT_EQ(ScalePointAlong(p, yAxis, 0), Vec3d(2, 1, -4));  // onto the plane through the origin
    EXPECT_EQ(ScalePointAlong(p, yAxis, 3), Vec3d(2, 7, -4));

    const Vec3d centre(1, 1, 1);
    EXPECT_EQ(TransformPointAbout(p, centre, Matrix4d()), p);
    Matrix4d halving;
    halving.m[15] = 2;  // w = 2: offsets from the centre halve
    EXPECT_EQ(TransformPointAbout(p, centre, halving), Vec3d(1.5, 2, -1.5));
    Matrix4d turn;
    turn.MakeRotate(M_PI / 2, Vec3d(0, 1, 0));
    EXPECT_TRUE(VecNear(TransformPointAbout(Vec3d(2, 5, 1), centre, turn), Vec3d(1, 5, 0)));
    Matrix4d shift;
    shift.MakeTranslate(1, 0, 0);
    EXPECT_EQ(TransformPointAbout(p, centre, shift), Vec3d(3, 3, -4));
}

}  // namespace
}  // namespace geometry
