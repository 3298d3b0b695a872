#include "geometry/CylinderGeometry.h"

#include "geometry/SphereGeometry.h"
#include "core/XmlTree.h"
#include "math/Cylinder.h"

#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace geometry {
namespace {

using test::MakeBeam;
using test::MakeRay;

const ComponentID kWhole = ComponentID::S_WholeObject();
const ComponentID kVertex0(-1, GeometryEnums::ComponentVertex, -1, 0);

TEST(CylinderGeometry, ConstructionAndXml) {
    const CylinderGeometry cylinder;
    EXPECT_EQ(cylinder.GetRadius(), 0.5);
    EXPECT_EQ(cylinder.GetHeight(), 0.5);
    EXPECT_EQ(cylinder.GetTypeName(), "CylinderGeometry");
    EXPECT_EQ(CylinderGeometry::S_GetTypeName(), "CylinderGeometry");
    EXPECT_EQ(cylinder.AsCylinderGeometry(), &cylinder);
    EXPECT_EQ(cylinder.AsSphereGeometry(), nullptr);
    const GeometryHandle clone(CylinderGeometry({0, 0.02, 0}, 0.1, 0.075).Clone());
    ASSERT_NE(clone->AsCylinderGeometry(), nullptr);
    EXPECT_EQ(clone->AsCylinderGeometry()->GetHeight(), 0.075);

    xml::Group group("Geometry0");
    ASSERT_TRUE(cylinder.WriteXml(&group));
    EXPECT_EQ(group.GetElement("GeometryType")->GetValue(), "CylinderGeometry");
    EXPECT_EQ(group.GetElement("Radius")->GetValue(), "0.500000");
    EXPECT_EQ(group.GetElement("Height")->GetValue(), "0.500000");
    CylinderGeometry back({5, 5, 5}, 1, 1);
    ASSERT_TRUE(back.ReadXml(&group));
    EXPECT_TRUE(back.IsEqual(&cylinder, 0));

    // Both sizes are required; when one is missing neither changes.
    const struct {
        const char* radius;
        const char* height;
        bool read;
        double expectedRadius;
        double expectedHeight;
    } cases[] = {
        {"2", "3", true, 2, 3},
        {"2", nullptr, false, 7, 8},
        {nullptr, "3", false, 7, 8},
        {"x", "", true, 0, 0},
    };
    for (const auto& c : cases) {
        xml::Group in("Geometry0");
        in.AddElement(std::make_unique<xml::Element>("Point", "[1,2,3]", xml::RealType));
        if (c.radius) in.AddElement(std::make_unique<xml::Element>("Radius", c.radius, xml::RealType));
        if (c.height) in.AddElement(std::make_unique<xml::Element>("Height", c.height, xml::RealType));
        CylinderGeometry read({0, 0, 0}, 7, 8);
        EXPECT_EQ(read.ReadXml(&in), c.read);
        EXPECT_EQ(read.GetRadius(), c.expectedRadius);
        EXPECT_EQ(read.GetHeight(), c.expectedHeight);
    }
}

TEST(CylinderGeometry, CentredBoxButFootedFurthestDistances) {
    const CylinderGeometry unit;
    EXPECT_EQ(unit.GetBoundingBox().min, Vec3d(-0.5, -0.25, -0.5));
    EXPECT_EQ(unit.GetBoundingBox().max, Vec3d(0.5, 0.25, 0.5));
    EXPECT_FALSE(unit.GetBoundingBox({kWhole}).IsValid());
    EXPECT_EQ(unit.GetBoundingBox({kVertex0}).max, Vec3d(0.5, 0.25, 0.5));
    EXPECT_EQ(unit.GetBoundingRadius(), static_cast<float>(std::sqrt(0.3125)));
    EXPECT_EQ(unit.GetBoundingSphere().radius, static_cast<double>(static_cast<float>(std::sqrt(0.3125))));

    // The whole-object distances use the axis from the position upwards.
    const CylinderGeometry placed({0, 1, 0}, 0.5, 2);
    const Cylinder3d footed = placed.GetCylinder3d();
    EXPECT_EQ(footed.start, Vec3d(0, 1, 0));
    EXPECT_EQ(footed.end, Vec3d(0, 3, 0));
    EXPECT_EQ(footed.radius, static_cast<double>(placed.GetBoundingRadius()));
    const Vec3d below(0, -5, 0);
    EXPECT_EQ(placed.GetFurthestDistanceFromPoint(below), footed.GetFurthestDistanceFromPoint(below));
    EXPECT_GT(placed.GetFurthestDistanceFromPoint(below), 8.0) << "beyond the top of the centred box";
    EXPECT_EQ(placed.GetFurthestSignedDistanceInDirection({0, 1, 0}), 3.0);
    EXPECT_EQ(placed.GetFurthestDistanceFromPoint(below, {kVertex0}), 6.0);
    EXPECT_EQ(placed.GetFurthestDistanceFromPoint(below, {kVertex0, kWhole}),
              placed.GetFurthestDistanceFromPoint(below));
    EXPECT_EQ(placed.GetFurthestSignedDistanceInDirection({0, 1, 0}, {}),
              -std::numeric_limits<double>::infinity());
}

TEST(CylinderGeometry, PicksACapsuleOfTheBoundingRadius) {
    const CylinderGeometry cylinder;  // radius 0.5, pick radius sqrt(0.3125) = 0.559
    const struct {
        double x;
        bool hit;
    } rays[] = {{0.0, true}, {0.53, true}, {0.58, false}};
    for (const auto& r : rays) {
        const PickRay ray = MakeRay({r.x, 0, 5}, {0, 0, -1});
        Vec3d snap(9, 9, 9);
        const ComponentID id = cylinder.GetComponentID(ray, 3, false, nullptr, &snap);
        EXPECT_EQ(id, r.hit ? kWhole : ComponentID()) << r.x;
        EXPECT_EQ(cylinder.GetComponentHits(ray, 2, false).size(), r.hit ? 1u : 0u) << r.x;
        EXPECT_TRUE(cylinder.GetComponentHits(ray, 4, false).empty());
        if (r.hit) {
            EXPECT_EQ(snap, Vec3d());
        }
    }
    const std::vector<ComponentHit> hits = cylinder.GetComponentHits(MakeRay({0, 0, 5}, {0, 0, -1}), 2, false);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].id, kVertex0);
    EXPECT_EQ(hits[0].snapPoint, Vec3d());

    // A beam tests the bare axis: enclosing the axis selects, the radius
    // plays no part.
    EXPECT_EQ(cylinder.GetComponentIDs(MakeBeam(-0.1, 0.1, -0.3, 0.3, false), 1, false),
              std::vector<ComponentID>{kWhole});
    EXPECT_TRUE(cylinder.GetComponentIDs(MakeBeam(-0.1, 0.1, -0.2, 0.3, false), 1, false).empty());
    EXPECT_TRUE(cylinder.GetComponentIDs(MakeBeam(0.2, 1, -1, 1, true), 3, false).empty());
}

TEST(CylinderGeometry, EqualityAndStructure) {
    const CylinderGeometry a({0, 0, 0}, 1, 2);
    EXPECT_TRUE(a.IsEqual(std::make_unique<CylinderGeometry>(Vec3d(0.01, 0, 0), 1, 2).get(), 0.001));
    EXPECT_FALSE(a.IsEqual(std::make_unique<CylinderGeometry>(Vec3d(0, 0, 0), 1, 2.01).get(), 0.001));
    EXPECT_FALSE(a.IsEqual(std::make_unique<CylinderGeometry>(Vec3d(0, 0, 0), 1.01, 2).get(), 0.001));
    EXPECT_FALSE(a.IsEqual(std::make_unique<SphereGeometry>().get(), 1e9));
    EXPECT_TRUE(a.HasSameStructure(std::make_unique<CylinderGeometry>().get()));
    EXPECT_FALSE(a.HasSameStructure(std::make_unique<SphereGeometry>().get()));
    EXPECT_FALSE(a.HasSameStructure(nullptr));
}

}  // namespace
}  // namespace geometry
