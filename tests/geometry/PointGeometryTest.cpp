#include "geometry/CylinderGeometry.h"
#include "geometry/SphereGeometry.h"

#include "core/XmlTree.h"
#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"

#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace geometry {
namespace {

const ComponentID kWhole = ComponentID::S_WholeObject();
const ComponentID kVertex0(-1, GeometryEnums::ComponentVertex, -1, 0);

// A sphere group whose "Point" holds text (no "Point" for nullptr).
std::unique_ptr<xml::Group> SphereGroup(const char* point, const char* radius = "0.25") {
    auto group = std::make_unique<xml::Group>("Geometry0");
    group->AddElement(std::make_unique<xml::Element>("GeometryType", "SphereGeometry", xml::TextType));
    if (point) group->AddElement(std::make_unique<xml::Element>("Point", point, xml::RealType));
    if (radius) group->AddElement(std::make_unique<xml::Element>("Radius", radius, xml::RealType));
    return group;
}

TEST(PointGeometry, PointElementWritesAndReads) {
    xml::Group group("Geometry0");
    ASSERT_TRUE(SphereGeometry({1, 2.5, 0}, 1).WriteXml(&group));
    EXPECT_EQ(group.GetElement("Point")->GetValue(), "[1.000000,2.500000,0.000000]");
    EXPECT_EQ(group.GetElement("Point")->GetType(), 2);
    xml::Group negative("Geometry0");
    SphereGeometry({-0.0, -1, 0}, 1).WriteXml(&negative);
    EXPECT_EQ(negative.GetElement("Point")->GetValue(), "[-0.000000,-1.000000,0.000000]");

    const struct {
        const char* text;
        Vec3d expected;
    } cases[] = {
        {"1,2", {0, 0, 0}},
        {"1,2,3,4", {1, 2, 3}},
        {"[4,5,6]", {4, 5, 6}},
        {"0.1,0.2,0.3", {double(0.1f), double(0.2f), double(0.3f)}},
        {"x,2,3", {0, 2, 3}},
        {"", {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SphereGeometry sphere({7, 7, 7}, 1);
        ASSERT_TRUE(sphere.ReadXml(SphereGroup(c.text).get())) << c.text;
        EXPECT_EQ(sphere.GetPosition(), c.expected) << c.text;
        EXPECT_EQ(sphere.GetRadius(), 0.25);
    }

    // A missing "Point" or group answers false and changes nothing; nothing
    // is raised.
    SphereGeometry kept({7, 7, 7}, 1);
    EXPECT_FALSE(kept.ReadXml(SphereGroup(nullptr).get()));
    EXPECT_FALSE(kept.ReadXml(nullptr));
    EXPECT_FALSE(kept.WriteXml(nullptr));
    EXPECT_EQ(kept.GetPosition(), Vec3d(7, 7, 7));
    EXPECT_EQ(kept.GetRadius(), 1);
}

TEST(PointGeometry, OneVertexAndTheWholeObject) {
    CylinderGeometry cylinder({1, 2, 3}, 0.5, 2);
    const Geometry& shape = cylinder;
    EXPECT_EQ(shape.AsPointGeometry(), &cylinder);
    EXPECT_NE(shape.AsTransformableGeometry(), nullptr);
    EXPECT_TRUE(shape.HasVertices());
    EXPECT_FALSE(shape.HasEdges());
    EXPECT_EQ(shape.GetComponentCount(GeometryEnums::ComponentVertex | GeometryEnums::ComponentEdge), 1);
    EXPECT_EQ(shape.GetComponentCount(GeometryEnums::ComponentObject), 0);
    EXPECT_EQ(shape.GetVertexPosition(kVertex0), Vec3d(1, 2, 3));
    EXPECT_EQ(shape.GetVertexPosition({5, GeometryEnums::ComponentVertex, 2, 0}), Vec3d(1, 2, 3));
    EXPECT_EQ(shape.GetVertexPosition({-1, GeometryEnums::ComponentVertex, -1, 1}), Vec3d());
    EXPECT_EQ(shape.GetVertexPosition(kWhole), Vec3d());
    std::vector<Vec3d> visited;
    shape.ForEachVertex([&visited](const Vec3d& p) { visited.push_back(p); });
    EXPECT_EQ(visited, std::vector<Vec3d>{Vec3d(1, 2, 3)});
    EXPECT_THROW(shape.ForEachVertex({}), std::bad_function_call);

    // Centroid: only vertex 0 counts in a list.
    EXPECT_EQ(shape.GetCentroid(), std::make_pair(Vec3d(1, 2, 3), 1.0));
    EXPECT_EQ(shape.GetCentroid({kVertex0}), std::make_pair(Vec3d(1, 2, 3), 1.0));
    EXPECT_EQ(shape.GetCentroid({kWhole}), std::make_pair(Vec3d(), 0.0));
    // Boxes along axes hold the projected position alone, for either entry.
    const BoundingBoxImpl<Vec3d> along = shape.GetBoundingBoxAlongAxes({kWhole}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0});
    EXPECT_EQ(along.min, Vec3d(3, 1, 2));
    EXPECT_EQ(along.max, Vec3d(3, 1, 2));
    EXPECT_FALSE(shape.GetBoundingBoxAlongAxes({{-1, GeometryEnums::ComponentEdge, -1, 0}}, {1, 0, 0}, {0, 1, 0},
                                               {0, 0, 1})
                     .IsValid());

    // Structural edits are accepted and change nothing.
    const std::vector<ComponentID> ids{kVertex0};
    EXPECT_TRUE(cylinder.CanDeleteComponents(ids));
    EXPECT_TRUE(cylinder.DeletesWholeObject(ids));
    EXPECT_FALSE(cylinder.CanDeleteComponents({kWhole}));
    EXPECT_FALSE(cylinder.DeletesWholeObject({kWhole}));
    EXPECT_FALSE(cylinder.CanSplitComponents(ids));
    EXPECT_FALSE(cylinder.CanCut());
    EXPECT_TRUE(cylinder.SplitComponents(ids).empty());
    EXPECT_TRUE(cylinder.GrowComponents(ids, {1, 0, 0}).empty());
    EXPECT_FALSE(cylinder.SetEdgeLengths(ids, 2));
    std::vector<ComponentID> cut;
    cylinder.DeleteComponents(ids);
    cylinder.Cut(Plane3d({0, 1, 0}, {0, 2, 0}));
    cylinder.CutComponents(ids, cut, Plane3d({0, 1, 0}, {0, 2, 0}));
    EXPECT_TRUE(cut.empty());
    EXPECT_TRUE(cylinder.IsEqual(std::unique_ptr<Geometry>(new CylinderGeometry({1, 2, 3}, 0.5, 2)).get()));

    // Random points: a sphere answers its position, a cylinder the origin.
    struct : vq::UniformRandomInterface {
        double NextUniform() override { return 0.5; }
    } random;
    EXPECT_EQ(SphereGeometry({0.1, 2, 3}, 1).GetRandomPoint(random), Vec3f(0.1f, 2, 3));
    EXPECT_EQ(cylinder.GetRandomPoint(random), Vec3f());
}

TEST(PointGeometry, EditsMoveThePositionOnly) {
    const Vec3d start(1, 1, 0);
    Matrix4d rotate;
    rotate.MakeRotate(std::numbers::pi / 2, 0, 0, 1);
    const struct {
        const char* name;
        std::function<void(Transformable&, const std::vector<ComponentID>&)> edit;
        Vec3d expected;
    } cases[] = {
        {"translate", [](Transformable& t, const auto& ids) { t.TranslateComponents(ids, {1, -2, 3}); }, {2, -1, 3}},
        {"scale about", [](Transformable& t, const auto& ids) { t.ScaleComponentsAbout(ids, {1, 0, 0}, 3); },
         {1, 3, 0}},
        {"scale along",
         [](Transformable& t, const auto& ids) { t.ScaleComponentsAlong(ids, Axis3d({0, 1, 0}, {5, 3, 5}), 2); },
         {1, -1, 0}},
        {"transform about",
         [&rotate](Transformable& t, const auto& ids) { t.TransformComponentsAbout(ids, {1, 0, 0}, rotate); },
         {0, 0, 0}},
        {"mirror", [](Transformable& t, const auto& ids) { t.MirrorComponentsAcross(ids, Plane3d({1, 0, 0}, {3, 0, 0})); },
         {5, 1, 0}},
    };
    for (const auto& c : cases) {
        SphereGeometry sphere(start, 0.5);
        CylinderGeometry cylinder(start, 0.25, 2);
        // A list without vertex 0 (the whole-object entry included) changes nothing.
        c.edit(sphere, {kWhole, {-1, GeometryEnums::ComponentVertex, -1, 1}});
        EXPECT_EQ(sphere.GetPosition(), start) << c.name;
        c.edit(sphere, {kVertex0});
        c.edit(cylinder, {kWhole, kVertex0});
        EXPECT_TRUE(VecNear(sphere.GetPosition(), c.expected, 1e-12)) << c.name;
        EXPECT_TRUE(VecNear(cylinder.GetPosition(), c.expected, 1e-12)) << c.name;
        EXPECT_EQ(sphere.GetRadius(), 0.5) << c.name;
        EXPECT_EQ(cylinder.GetRadius(), 0.25) << c.name;
        EXPECT_EQ(cylinder.GetHeight(), 2) << c.name;
    }
    SphereGeometry whole(start, 0.5);
    whole.ScaleAbout({0, 0, 0}, 2);
    whole.Translate({0, 0, 1});
    EXPECT_EQ(whole.GetPosition(), Vec3d(2, 2, 1));
    EXPECT_EQ(whole.GetRadius(), 0.5);

    // Flatten moves the position onto dot(n, p) / |n| = offset.
    SphereGeometry flat({4, 1, 4}, 0.5);
    EXPECT_TRUE(flat.FlattenPosition({0, 2, 0}, 3));
    EXPECT_EQ(flat.GetPosition(), Vec3d(4, 3, 4));
    EXPECT_FALSE(flat.FlattenPosition({0, 2, 0}, 3));
    EXPECT_FALSE(flat.FlattenComponentsPosition({kWhole}, {0, 1, 0}, 0));
    EXPECT_TRUE(flat.FlattenComponentsPosition({kVertex0}, {0, 1, 0}, 0));
    EXPECT_EQ(flat.GetPosition(), Vec3d(4, 0, 4));
}

}  // namespace
}  // namespace geometry
