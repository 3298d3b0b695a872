#include "attributes/Attribute.h"
#include "attributes/AttributeSet.h"
#include "attributes/IssueSet.h"
#include "attributes/kinds/ColorFunction.h"
#include "core/Exception.h"
#include "core/XmlTree.h"
#include "geometry/SphereGeometry.h"
#include "math/Curve3d.h"
#include "model/scene/Body.h"
#include "tests/geometry/GeometryTestUtil.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using geometry::ComponentHit;
using geometry::test::MakeBeam;
using geometry::test::MakeRay;
using modeltest::SizeAttr;
using scenetest::ComponentID;
using scenetest::GeometryHandle;
using scenetest::MakeSquare;
using scenetest::ProbeShape;

namespace {

HandlePtr MakeHandle(const Vec3d& at, bool movable, bool pickable = true) {
    auto handle = std::make_shared<Handle>();
    handle->movable = movable;
    handle->items.emplace_back(GeometryHandle(MakeSquare(at.x, at.y)), true, Color(), pickable, Color());
    return handle;
}

}  // namespace

TEST(Body, NewBodyHoldsOneEmptyEntryAndAnswersEmptyEvenWithHandles) {
    Body body;
    EXPECT_EQ(body.GetGeometryCount(), 1);
    EXPECT_FALSE(body.HasGeometry());
    EXPECT_EQ(body.GetGeometry(), nullptr);
    Body other;
    EXPECT_TRUE(body.IsEqual(&other));

    body.SetHandleCount(2048, 1);
    body.SetHandle({-1, 2048, -1, 0}, MakeHandle({0, 0, 0}, true));
    EXPECT_FALSE(body.GetBoundingBoxd().IsValid());
    EXPECT_EQ(body.GetBoundingSphered().radius, -1.0);
    EXPECT_EQ(body.GetBoundingRadius(), 0.0F);
    EXPECT_EQ(body.GetCentroid(), Body::Centroid(Vec3d(), 0.0));
    const auto ray = MakeRay({1, 1, 5}, {0, 0, -1});
    EXPECT_TRUE(body.GetComponentHits(ray, 0x3c00 | 510, false).empty());
    EXPECT_EQ(body.GetComponentID(ray, 0x3c00 | 510, false, nullptr, nullptr), ComponentID(-1, 0, -1, -1));
}

TEST(Body, CopySharesShapesAndStateWordButNoDisplayDataOrHandles) {
    Body body;
    body.SetGeometry(new ProbeShape(Vec3d(1, 2, 3)), false);
    body.SetTextureData(new scenetest::CountGrid());
    body.SetColorFunction(std::make_shared<ColorFunction>(), 77);
    body.SetHandleCount(2048, 2);
    body.SetHandle({-1, 2048, -1, 0}, MakeHandle({0, 0, 0}, true));
    body.AddAttribute(std::make_unique<SizeAttr>());

    const std::unique_ptr<Body> copy = body.Clone();
    EXPECT_EQ(copy->GetGeometry(), body.GetGeometry());
    EXPECT_EQ(copy->GetStateWord(), 77U);
    EXPECT_FALSE(copy->HasTextureData());
    EXPECT_FALSE(copy->HasColorFunction());
    EXPECT_EQ(copy->GetHandleCount(0x3c00), 0);
    EXPECT_NE(copy->GetAttribute(SizeAttr::kAttributeID), body.GetAttribute(SizeAttr::kAttributeID));
    EXPECT_TRUE(copy->IsEqual(&body));
}

TEST(Body, SetGeometryKeepsEqualShapesAndRefusesBadIndexes) {
    Body body;
    const GeometryHandle first(new ProbeShape(Vec3d(1, 0, 0)));
    ASSERT_TRUE(body.SetGeometryAtIndex(0, first.get(), true));
    const GeometryHandle nearly(new ProbeShape(Vec3d(1 + 1e-7, 0, 0)));
    EXPECT_FALSE(body.SetGeometryAtIndex(0, nearly.get(), true));
    EXPECT_EQ(body.GetGeometry(), first.get());
    EXPECT_FALSE(body.SetGeometryAtIndex(1, nearly.get(), false));
    EXPECT_FALSE(body.SetGeometryAtIndex(-1, nearly.get(), false));
    EXPECT_EQ(body.GetGeometryCount(), 1);

    // A shorter list is a change even when what remains is equal.
    ASSERT_TRUE(body.SetGeometries({first.get(), nearly.get()}, false));
    EXPECT_TRUE(body.SetGeometries({first.get()}, false));
    EXPECT_FALSE(body.SetGeometries({nearly.get()}, false));
}

TEST(Body, AttributeEditsHandTheCallbackASnapshotOutsideObjectEdits) {
    Body body;
    int calls = 0;
    int seenSize = 0;
    body.SetChangeCallback([&](const std::shared_ptr<Body>& previous) {
        ++calls;
        seenSize = previous->GetAttributeData(SizeAttr::kAttributeID).GetInt();
    });
    EXPECT_FALSE(body.SetAttributeData(SizeAttr::kAttributeID, IntAttributeData(9)));
    EXPECT_EQ(calls, 0);

    body.AddAttribute(std::make_unique<SizeAttr>(), Attribute::KeepsValueOnReset);
    ASSERT_TRUE(body.SetAttributeData(SizeAttr::kAttributeID, IntAttributeData(9)));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(seenSize, 4);

    // Kept on reset, yet reported as a change with the earlier state.
    body.ResetAttribute(SizeAttr::kAttributeID);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(seenSize, 9);
    EXPECT_EQ(body.GetAttributeData(SizeAttr::kAttributeID).GetInt(), 9);

    body.SetEditInProgress(true);
    EXPECT_TRUE(body.SetAttributeData(SizeAttr::kAttributeID, IntAttributeData(11)));
    EXPECT_EQ(calls, 2);
}

TEST(Body, HandleCountRules) {
    Body body;
    body.SetHandleCount(2048, 0);
    EXPECT_FALSE(body.HasHandleStore());
    EXPECT_EQ(body.GetHandleCount(2048), -1);

    body.SetHandleCount(2048, 2);
    EXPECT_EQ(body.GetHandleCount(2048), 2);
    EXPECT_TRUE(body.HasMissingHandle());
    const HandlePtr built = MakeHandle({0, 0, 0}, false);
    body.SetHandle({-1, 2048, -1, 1}, built);
    body.SetHandle({-1, 2048, -1, 5}, built);  // no such slot
    body.SetHandleCount(2048, 2);
    EXPECT_EQ(body.GetHandle({-1, 2048, -1, 1}), built);
    body.SetHandleCount(2048, 3);
    EXPECT_EQ(body.GetHandle({-1, 2048, -1, 1}), nullptr);
    EXPECT_EQ(body.GetHandleCount(0x3c00), 3);

    body.SetHandleCount(2048, -1);
    EXPECT_FALSE(body.HasHandleStore());
    EXPECT_EQ(body.GetHandleCount(0x3c00), -1);
}

TEST(Body, XmlWritesNonEmptyEntriesAndReadsThemBack) {
    Body body;
    body.SetGeometries({nullptr, new geometry::SphereGeometry(Vec3d(1, 2, 3), 0.5), MakeSquare()}, false);
    body.AddAttribute(std::make_unique<SizeAttr>());
    body.SetAttributeData(SizeAttr::kAttributeID, IntAttributeData(6));

    xml::Group group("Body");
    ASSERT_TRUE(body.WriteXml(&group));
    const xml::Group* geometry = group.GetGroup("Geometry");
    ASSERT_NE(geometry, nullptr);
    EXPECT_EQ(geometry->GetChildCount(), 2U);
    EXPECT_EQ(geometry->GetGroup("Geometry0"), nullptr);
    EXPECT_NE(geometry->GetGroup("Geometry1"), nullptr);
    EXPECT_NE(group.GetGroup("Attributes"), nullptr);

    Body read;
    read.AddAttribute(std::make_unique<SizeAttr>());
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(read.GetGeometryCount(), 3);
    EXPECT_EQ(read.GetGeometryAtIndex(0), nullptr);
    EXPECT_TRUE(read.IsEqual(&body));
}

TEST(Body, XmlReadFailures) {
    Body body;
    body.AddAttribute(std::make_unique<SizeAttr>());
    body.SetAttributeData(SizeAttr::kAttributeID, IntAttributeData(6));
    xml::Group empty("Thing");
    try {
        body.ReadXml(&empty);
        FAIL() << "no exception";
    } catch (const vq::Exception& e) {
        EXPECT_EQ(e.GetMessageText(), "Unable to find group Geometry in group Thing");
    }
    // The reset ran before the throw.
    EXPECT_EQ(body.GetAttributeData(SizeAttr::kAttributeID).GetInt(), 4);
    EXPECT_FALSE(body.ReadXml(nullptr));

    struct Case {
        const char* name;
        const char* type;
        bool ok;
        int count;
    };
    const Case cases[] = {
        {"Geometry2", "SphereGeometry", true, 3},      // grows to the index
        {"Geometry", "SphereGeometry", true, 1},       // no number: index 0
        {"Geometry-1", "SphereGeometry", false, 0},    // negative
        {"Geometry65536", "SphereGeometry", false, 0}, // too large
        {"Geometry65535", "SphereGeometry", true, 65536},
        {"Geometry0", "NoSuchGeometry", false, 0},     // no reader builds it
    };
    for (const Case& c : cases) {
        xml::Group stored("Body");
        xml::Group* list = stored.AddGroup("Geometry");
        xml::Group* entry = list->AddGroup(c.name);
        geometry::SphereGeometry(Vec3d(1, 2, 3), 0.5).WriteXml(entry);
        entry->AddElement(std::make_unique<xml::Element>("GeometryType", c.type));
        Body read;
        EXPECT_EQ(read.ReadXml(&stored), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(read.GetGeometryCount(), c.count) << c.name;
            EXPECT_EQ(read.HasGeometry(), true) << c.name;
        }
    }
    xml::Group stored("Body");
    stored.AddGroup("Geometry")->AddGroup("Geo");
    Body read;
    EXPECT_THROW(read.ReadXml(&stored), vq::Exception);
}

TEST(Body, ValidateNeedsGeometryAndChecksAttributes) {
    Body body;
    IssueSet issues;
    EXPECT_FALSE(body.Validate(issues));
    body.SetGeometry(new ProbeShape(), false);
    EXPECT_TRUE(body.Validate(issues));
}

TEST(BodyQueries, HandlesCountInBoundsAndCentroidsByTheirRules) {
    Body body;
    body.SetGeometry(MakeSquare(), false);
    body.SetHandleCount(2048, 2);
    body.SetHandle({-1, 2048, -1, 0}, MakeHandle({10, 0, 0}, false));
    body.SetHandle({-1, 2048, -1, 1}, MakeHandle({20, 0, 0}, true));

    const Body::Box box = body.GetBoundingBoxd();
    EXPECT_EQ(box.max.x, 22.0);
    // Area-weighted: the square (1, 1) weight 4 and the movable handle (21, 1) weight 4.
    const Body::Centroid all = body.GetCentroid();
    EXPECT_NEAR(all.first.x, 11.0, 1e-9);
    EXPECT_NEAR(all.second, 8.0, 1e-9);
    const Body::Centroid listed = body.GetComponentsCentroid({{-1, 2048, -1, 0}});
    EXPECT_NEAR(listed.first.x, 11.0, 1e-9);
    EXPECT_NEAR(body.GetComponentsBoundingBox({{-1, 2048, -1, 0}}).min.x, 10.0, 1e-12);
    EXPECT_TRUE(body.HasComponentsOfKind(2048));
    EXPECT_EQ(body.GetAllComponents(7, 2048),
              (std::vector<ComponentID>{{7, 2048, -1, 0}, {7, 2048, -1, 1}}));
}

TEST(BodyQueries, PickingFillsGeometryIndexesAndTreatsHandleKindsApart) {
    Body body;
    body.SetGeometries({nullptr, MakeSquare()}, false);
    body.SetHandleCount(4096, 1);
    body.SetHandle({-1, 4096, -1, 0}, MakeHandle({10, 0, 0}, false));
    body.SetHandleCount(2048, 1);
    body.SetHandle({-1, 2048, -1, 0}, MakeHandle({20, 0, 0}, false, false));

    const auto onSquare = MakeRay({1, 1, 5}, {0, 0, -1});
    const ComponentID face = body.GetComponentID(onSquare, 16, false, nullptr, nullptr);
    EXPECT_EQ(face.kind, 16);
    EXPECT_EQ(face.geometryIndex, 1);

    // A kind-4096 handle stands for the whole object when the mask asks.
    const auto onHandle = MakeRay({11, 1, 5}, {0, 0, -1});
    EXPECT_EQ(body.GetComponentID(onHandle, 0x3c00 | 1, false, nullptr, nullptr), ComponentID(-1, 1, -1, -1));
    EXPECT_EQ(body.GetComponentID(onHandle, 0x3c00, false, nullptr, nullptr), ComponentID(-1, 4096, -1, 0));
    const std::vector<ComponentHit> hits = body.GetComponentHits(onHandle, 0x3c00 | 1, false);
    ASSERT_EQ(hits.size(), 1U);
    EXPECT_EQ(hits[0].id, ComponentID(-1, 1, -1, -1));
    EXPECT_EQ(hits[0].handleFlags, 0);

    // Not pickable: never hit by a ray, yet selected by a beam.
    const auto onHidden = MakeRay({21, 1, 5}, {0, 0, -1});
    EXPECT_TRUE(body.GetComponentHits(onHidden, 0x3c00, false).empty());
    EXPECT_EQ(body.GetComponentID(onHidden, 0x3c00, false, nullptr, nullptr).kind, 0);
    const auto beamed = body.GetComponentIDs(MakeBeam(19, 23, -1, 3, false), 0x3c00, false);
    EXPECT_EQ(beamed, (std::vector<ComponentID>{{-1, 2048, -1, 0}}));
}

TEST(BodyQueries, HitsAreSortedByDistanceWithoutRepeatsInARow) {
    Body body;
    // Two squares one above the other: the upper one is nearer.
    auto* lower = MakeSquare();
    auto* upper = MakeSquare();
    upper->Translate({0, 0, 1});
    body.SetGeometries({lower, upper}, false);
    const auto hits = body.GetComponentHits(MakeRay({1, 1.5, 5}, {0, 0, -1}), 16, false);
    ASSERT_GE(hits.size(), 2U);
    EXPECT_EQ(hits[0].id.geometryIndex, 1);
    for (std::size_t i = 1; i < hits.size(); ++i) {
        EXPECT_LE(hits[i - 1].distance, hits[i].distance);
        EXPECT_FALSE(hits[i - 1].id == hits[i].id);
    }
}

TEST(BodyTransforms, EditsReplaceShapesAndLeaveSnapshotsAlone) {
    Body body;
    body.SetGeometries({new ProbeShape(Vec3d(0, 0, 0)), new ProbeShape(Vec3d(4, 0, 0))}, false);
    const std::unique_ptr<Body> before = body.Clone();
    body.Translate({1, 0, 0});
    EXPECT_NE(body.GetGeometryAtIndex(0), before->GetGeometryAtIndex(0));
    EXPECT_EQ(static_cast<const ProbeShape*>(before->GetGeometryAtIndex(0))->position, Vec3d(0, 0, 0));
    EXPECT_EQ(static_cast<const ProbeShape*>(body.GetGeometryAtIndex(0))->position, Vec3d(1, 0, 0));

    const geometry::Geometry* untouched = body.GetGeometryAtIndex(0);
    body.TranslateComponents({{-1, 2, 1, 0}, {-1, 2, 7, 0}}, {0, 1, 0});
    EXPECT_EQ(body.GetGeometryAtIndex(0), untouched);
    EXPECT_EQ(static_cast<const ProbeShape*>(body.GetGeometryAtIndex(1))->position, Vec3d(5, 1, 0));
}

TEST(BodyTransforms, KeptOnSuccessEditsAndFlatten) {
    Body body;
    auto* a = new ProbeShape(Vec3d(0, 0, 0));
    a->edgeAnswer = false;
    auto* b = new ProbeShape(Vec3d(2, 0, 4));
    b->edgeAnswer = false;
    body.SetGeometries({a, b}, false);
    EXPECT_FALSE(body.SetEdgeLengths({{-1, 4, 0, 0}, {-1, 4, 1, 0}}, 2.0));
    EXPECT_EQ(body.GetGeometryAtIndex(0), a);
    EXPECT_EQ(body.GetGeometryAtIndex(1), b);
    EXPECT_FALSE(body.CanSetEdgeLengths({}));

    ASSERT_TRUE(body.FlattenPosition({0, 2, 0}, 3));
    const Body::Centroid c = body.GetCentroid();
    EXPECT_NEAR(c.first.y, 3.0, 1e-12);
    EXPECT_NEAR(c.first.x, 1.0, 1e-12);
    EXPECT_NEAR(c.first.z, 2.0, 1e-12);

    const geometry::Geometry* kept = body.GetGeometryAtIndex(0);
    for (const Vec3d& bad : {Vec3d(0, 0, 0), Vec3d(std::numeric_limits<double>::quiet_NaN(), 1, 0),
                             Vec3d(std::numeric_limits<double>::infinity(), 0, 0)}) {
        EXPECT_FALSE(body.FlattenPosition(bad, 1.0));
        EXPECT_EQ(body.GetGeometryAtIndex(0), kept);
    }
}

TEST(BodyTransforms, NewComponentsComeInGeometryOrderAndCanMoveRules) {
    Body body;
    auto* a = new ProbeShape();
    a->splitIndex = 10;
    auto* b = new ProbeShape();
    b->splitIndex = 20;
    body.SetGeometries({a, b}, false);
    const auto made = body.SplitComponents({{-1, 2, 1, 0}, {-1, 2, 9, 0}, {-1, 2, 0, 0}});
    EXPECT_EQ(made, (std::vector<ComponentID>{{-1, 2, -1, 10}, {-1, 2, -1, 20}}));

    body.SetHandleCount(2048, 1);
    body.SetHandle({-1, 2048, -1, 0}, MakeHandle({0, 0, 0}, false));
    EXPECT_FALSE(body.CanMoveComponents({{-1, 128, 0, 0}, {-1, 128, 0, 1}}));
    EXPECT_TRUE(body.CanMoveComponents({{-1, 128, 0, 0}, {-1, 2, 0, 0}}));
    EXPECT_FALSE(body.CanMoveComponents({{-1, 2048, -1, 0}}));
    EXPECT_FALSE(body.CanMoveComponents({}));
}
