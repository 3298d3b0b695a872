#include "geometry/SphereGeometry.h"

#include "geometry/CylinderGeometry.h"
#include "core/XmlTree.h"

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
const ComponentID kEdge0(-1, GeometryEnums::ComponentEdge, -1, 0);
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(SphereGeometry, ConstructionCopiesAndXml) {
    const SphereGeometry sphere;
    EXPECT_EQ(sphere.GetPosition(), Vec3d());
    EXPECT_EQ(sphere.GetRadius(), 0.5);
    EXPECT_EQ(sphere.GetTypeName(), "SphereGeometry");
    EXPECT_EQ(SphereGeometry::S_GetTypeName(), "SphereGeometry");
    EXPECT_EQ(sphere.AsSphereGeometry(), &sphere);
    EXPECT_EQ(sphere.AsCylinderGeometry(), nullptr);
    const GeometryHandle clone(SphereGeometry({1, 2, 3}, 4).Clone());
    ASSERT_NE(clone->AsSphereGeometry(), nullptr);
    EXPECT_EQ(clone->AsSphereGeometry()->GetPosition(), Vec3d(1, 2, 3));
    EXPECT_EQ(clone->AsSphereGeometry()->GetRadius(), 4);

    xml::Group group("Geometry0");
    ASSERT_TRUE(sphere.WriteXml(&group));
    EXPECT_EQ(group.GetElement("GeometryType")->GetValue(), "SphereGeometry");
    EXPECT_EQ(group.GetElement("Point")->GetValue(), "[0.000000,0.000000,0.000000]");
    EXPECT_EQ(group.GetElement("Radius")->GetValue(), "0.500000");
    EXPECT_EQ(group.GetElement("Radius")->GetType(), 2);
    xml::Group negative("Geometry0");
    SphereGeometry({0, 0, 0}, -0.0).WriteXml(&negative);
    EXPECT_EQ(negative.GetElement("Radius")->GetValue(), "0.000000");  // single numbers drop the sign

    const struct {
        const char* radius;  // nullptr: no element
        bool read;
        double expected;
    } cases[] = {{"2.25", true, 2.25}, {" 3 ", true, 3}, {"abc", true, 0}, {"", true, 0}, {nullptr, false, 9}};
    for (const auto& c : cases) {
        xml::Group in("Geometry0");
        in.AddElement(std::make_unique<xml::Element>("Point", "[1,2,3]", xml::RealType));
        if (c.radius) in.AddElement(std::make_unique<xml::Element>("Radius", c.radius, xml::RealType));
        SphereGeometry read({0, 0, 0}, 9);
        EXPECT_EQ(read.ReadXml(&in), c.read) << (c.radius ? c.radius : "none");
        EXPECT_EQ(read.GetRadius(), c.expected);
        EXPECT_EQ(read.GetPosition(), Vec3d(1, 2, 3)) << "the point is read before the radius";
    }
}

TEST(SphereGeometry, BoundsAndFurthestDistancesCarryTheFloatRadius) {
    const SphereGeometry unit;
    EXPECT_EQ(unit.GetBoundingBox().min, Vec3d(-0.5, -0.5, -0.5));
    EXPECT_EQ(unit.GetBoundingBox().max, Vec3d(0.5, 0.5, 0.5));
    EXPECT_EQ(unit.GetBoundingBox({kVertex0}).max, Vec3d(0.5, 0.5, 0.5));
    EXPECT_FALSE(unit.GetBoundingBox({kWhole}).IsValid());
    EXPECT_FALSE(unit.GetBoundingBox({}).IsValid());

    const SphereGeometry small({1, 0, 0}, 0.1);
    EXPECT_EQ(small.GetBoundingRadius(), 0.1f);
    EXPECT_EQ(small.GetBoundingSphere().radius, 0.10000000149011612);
    EXPECT_EQ(small.GetFurthestDistanceFromPoint({1, 0, 0}), 0.10000000149011612);
    EXPECT_EQ(small.GetFurthestSignedDistanceInDirection({1, 0, 0}), 1.10000000149011612);

    const Vec3d q(4, 4, 0);
    const double whole = small.GetFurthestDistanceFromPoint(q);
    const struct {
        std::vector<ComponentID> ids;
        double distance;
        double signedDistance;
    } cases[] = {
        {{kVertex0, kWhole}, whole, 1.10000000149011612},
        {{kWhole, kVertex0}, whole, 1.10000000149011612},
        {{kVertex0}, 5.0, 1.0},
        {{kEdge0, kVertex0, kVertex0}, 5.0, 1.0},
        {{}, -kInf, -kInf},
        {{kEdge0}, -kInf, -kInf},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(small.GetFurthestDistanceFromPoint(q, c.ids), c.distance) << c.ids.size();
        EXPECT_EQ(small.GetFurthestSignedDistanceInDirection({1, 0, 0}, c.ids), c.signedDistance) << c.ids.size();
    }
}

TEST(SphereGeometry, PicksItsBoundingSphere) {
    const SphereGeometry sphere({0, 0, 0}, 0.5);
    const PickRay hit = MakeRay({0.3, 0, 5}, {0, 0, -1});
    const PickRay miss = MakeRay({0.6, 0, 5}, {0, 0, -1});

    const struct {
        int mask;
        ComponentID id;
    } cases[] = {{1, kWhole}, {3, kWhole}, {2, kVertex0}, {4, ComponentID()}};
    for (const auto& c : cases) {
        Vec3d hitPoint;
        Vec3d snapPoint(9, 9, 9);
        EXPECT_EQ(sphere.GetComponentID(hit, c.mask, false, &hitPoint, &snapPoint), c.id) << c.mask;
        EXPECT_TRUE(VecNear(hitPoint, {0.3, 0, std::sqrt(0.25 - 0.09)}));
        EXPECT_EQ(snapPoint, Vec3d()) << "written on every hit";
        const std::vector<ComponentHit> hits = sphere.GetComponentHits(hit, c.mask, false);
        if (c.mask & 3) {
            ASSERT_EQ(hits.size(), 1u);
            EXPECT_EQ(hits[0].id, c.id);
            EXPECT_TRUE(VecNear(hits[0].hitPoint, hitPoint));
            EXPECT_NEAR(hits[0].distance, 5 - hitPoint.z, 1e-12);
            EXPECT_EQ(hits[0].snapPoint, Vec3d());
            EXPECT_EQ(hits[0].handleIndex, -1);
        } else {
            EXPECT_TRUE(hits.empty()) << "no hit for a mask without kinds 1 and 2";
        }
        EXPECT_EQ(sphere.GetComponentID(miss, c.mask, false, nullptr, nullptr), ComponentID());
        EXPECT_TRUE(sphere.GetComponentHits(miss, c.mask, false).empty());
    }

    EXPECT_EQ(sphere.GetComponentIDs(MakeBeam(-1, 1, -1, 1, false), 3, false), std::vector<ComponentID>{kWhole});
    EXPECT_EQ(sphere.GetComponentIDs(MakeBeam(-1, 1, -1, 1, true), 2, false), std::vector<ComponentID>{kVertex0});
    EXPECT_TRUE(sphere.GetComponentIDs(MakeBeam(-1, 1, -1, 1, true), 4, false).empty());
    EXPECT_TRUE(sphere.GetComponentIDs(MakeBeam(2, 3, -1, 1, true), 3, false).empty());
}

TEST(SphereGeometry, EqualityAndStructure) {
    const SphereGeometry a({0, 0, 0}, 1);
    const struct {
        SphereGeometry other;
        double tolerance;
        bool equal;
    } cases[] = {
        {SphereGeometry({0.01, 0, 0}, 1), 0.001, true},  // squared distance 0.0001
        {SphereGeometry({0.1, 0, 0}, 1), 0.001, false},
        {SphereGeometry({0, 0, 0}, 1.0005), 0.001, true},
        {SphereGeometry({0, 0, 0}, 1.002), 0.001, false},
        {SphereGeometry({0, 0, 0}, std::nan("")), 1.0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(a.IsEqual(&c.other, c.tolerance), c.equal) << c.other.GetPosition().x << " " << c.other.GetRadius();
        EXPECT_TRUE(a.HasSameStructure(&c.other));
    }
    const CylinderGeometry cylinder;
    EXPECT_TRUE(a.IsEqual(&a, 0));
    EXPECT_FALSE(a.IsEqual(&cylinder, 1e9));
    EXPECT_FALSE(a.IsEqual(nullptr, 1e9));
    EXPECT_FALSE(a.HasSameStructure(&cylinder));
    EXPECT_FALSE(a.HasSameStructure(nullptr));
    EXPECT_TRUE(a.IsEqual(std::unique_ptr<Geometry>(a.Clone()).get()));
}

}  // namespace
}  // namespace geometry
