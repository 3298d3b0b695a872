#include "attributes/Attribute.h"
#include "attributes/kinds/ColorFunction.h"
#include "core/MsgManager.h"
#include "core/XmlTree.h"
#include "geometry/DrawingGeometry.h"
#include "geometry/PipeGeometry.h"
#include "geometry/SphereGeometry.h"
#include "math/Plane3d.h"
#include "model/ObjectDBMsgs.h"
#include "model/Selection.h"
#include "model/scene/PickFilter.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/SceneTestSupport.h"

#include <gtest/gtest.h>

using scenetest::ComponentID;
using scenetest::Counters;
using scenetest::CountersOf;
using scenetest::GeometryHandle;
using scenetest::MakeSquare;
using scenetest::ProbeShape;
using scenetest::TestScene;

namespace {

// The body messages of one store, in order, with the previous body's first
// shape.
struct BodyMsgs {
    explicit BodyMsgs(ObjectDB& db) {
        change.Connect(&db, [this](const ObjectChangeMsg& m) {
            if (m.attribute != nullptr) {
                lines.push_back("attribute " + m.attribute->GetXmlName());
                return;
            }
            lines.push_back("change");
            previous.push_back(m.previousBody);
        });
        geometry.Connect(&db, [this](const ObjectGeometryChangeMsg& m) {
            lines.push_back("geometry");
            previous.push_back(m.previousBody);
        });
    }
    std::vector<std::string> lines;
    std::vector<std::shared_ptr<Body>> previous;
    MsgDelegate<ObjectChangeMsg> change;
    MsgDelegate<ObjectGeometryChangeMsg> geometry;
};

TestScene* AddScene(ObjectDB& db, const std::string& name) {
    return static_cast<TestScene*>(db.AddObject(std::make_unique<TestScene>(name)));
}

}  // namespace

TEST(SceneObject, NewObjectCountsOneGeometryChangeAndIsEmpty) {
    TestScene object;
    EXPECT_EQ(CountersOf(object), (Counters{1, 0, 0, 0}));
    ASSERT_NE(object.GetBody(), nullptr);
    EXPECT_EQ(object.GetBody()->GetGeometryCount(), 1);
    EXPECT_TRUE(object.GetTextureLayers().empty());
    EXPECT_FALSE(object.AreAllGeometriesNonEmpty());
    EXPECT_EQ(object.AsSceneObject(), &object);
    // The counters are internal: never written.
    const Attribute* counter = object.GetAttribute(SceneObjectAttr::GeometryChangeCount::kAttributeID);
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->GetFlags(), 0x36U);
}

TEST(SceneObject, ChangedGeometryIsCountedAndAnnouncedWithTheIntactPreviousBody) {
    modeltest::Store store;
    TestScene* object = AddScene(*store, "A");
    BodyMsgs msgs(*store);
    const GeometryHandle first(new ProbeShape(Vec3d(1, 0, 0)));
    object->SetGeometry(first.get(), true);
    EXPECT_EQ(msgs.lines, (std::vector<std::string>{"attribute AttrSceneObjectGeometryChangeCount", "change",
                                                    "geometry"}));
    ASSERT_EQ(msgs.previous.size(), 2U);
    EXPECT_EQ(msgs.previous[0], msgs.previous[1]);
    EXPECT_EQ(msgs.previous[0]->GetGeometry(), nullptr);
    EXPECT_EQ(CountersOf(*object).geometry, 2);

    msgs.lines.clear();
    const GeometryHandle same(new ProbeShape(Vec3d(1, 0, 0)));
    object->SetGeometry(same.get(), true);
    object->SetGeometries({same.get()}, true);
    EXPECT_TRUE(msgs.lines.empty());
    EXPECT_EQ(CountersOf(*object).geometry, 2);
}

TEST(SceneObject, ResetAlwaysCountsAnnouncesAndDeselectsComponents) {
    modeltest::Store store;
    TestScene* object = AddScene(*store, "A");
    object->SetGeometry(MakeSquare(), true);
    Selection& selection = store->GetSelection();
    selection.Add(ComponentID(object->GetID(), 16, 0, 1));
    selection.Add(ComponentID(object->GetID(), 1, -1, -1));
    BodyMsgs msgs(*store);
    const int before = CountersOf(*object).geometry;
    object->ResetGeometryAtIndex(0, object->GetBody()->GetGeometry());
    EXPECT_EQ(CountersOf(*object).geometry, before + 1);
    EXPECT_EQ(msgs.previous.size(), 2U);
    EXPECT_FALSE(selection.IsItemSelected(ComponentID(object->GetID(), 16, 0, 1)));
    EXPECT_TRUE(selection.IsObjectIDSelected(object->GetID()));
    EXPECT_EQ(object->topologyUpdates, 2);  // construction and the reset
}

TEST(SceneObject, SetBodyWithOtherAttributeValuesCountsButKeepsTheSelection) {
    modeltest::Store store;
    TestScene* object = AddScene(*store, "A");
    object->GetBody()->AddAttribute(std::make_unique<modeltest::SizeAttr>());
    object->SetGeometry(MakeSquare(), true);
    store->GetSelection().Add(ComponentID(object->GetID(), 16, 0, 1));
    std::unique_ptr<Body> next = object->GetBody()->Clone();
    next->SetAttributeData(modeltest::SizeAttr::kAttributeID, IntAttributeData(8));
    const int before = CountersOf(*object).geometry;
    object->SetBody(std::move(next), true);
    EXPECT_EQ(CountersOf(*object).geometry, before + 1);
    EXPECT_TRUE(store->GetSelection().IsItemSelected(ComponentID(object->GetID(), 16, 0, 1)));

    // The body's own attribute edits are announced through the object.
    BodyMsgs msgs(*store);
    object->GetBody()->SetAttributeData(modeltest::SizeAttr::kAttributeID, IntAttributeData(9));
    ASSERT_EQ(msgs.previous.size(), 2U);
    EXPECT_EQ(msgs.previous[0]->GetAttributeData(modeltest::SizeAttr::kAttributeID).GetInt(), 8);
}

TEST(SceneObject, DestructionHandsOverTheLastBody) {
    // Holds the store's handle without entering its tables, so it can be
    // destroyed while it still belongs to the store.
    class Lingering : public TestScene {
    public:
        void AddToObjectDB(ObjectDB*) override {}
        void RemoveFromObjectDB(ObjectDB*) override {}
    };
    modeltest::Store store;
    auto object = std::make_unique<Lingering>();
    object->SetObjectDB(store.db);
    const GeometryHandle shape(new ProbeShape(Vec3d(3, 0, 0)));
    object->SetGeometry(shape.get(), true);
    std::shared_ptr<Body> last;
    MsgDelegate<ObjectGeometryChangeMsg> listener;
    listener.Connect(store.db.get(), [&last](const ObjectGeometryChangeMsg& m) { last = m.previousBody; });
    object.reset();
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetGeometry(), shape.get());
}

TEST(SceneObject, EmptyGeometryKinds) {
    TestScene object;
    object.SetGeometries({new geometry::PipeGeometry(std::vector<Vec3d>{Vec3d(0, 0, 0)}),
                          new geometry::MeshGeometry(), new geometry::SphereGeometry(), MakeSquare(),
                          new geometry::PipeGeometry(std::vector<Vec3d>{Vec3d(0, 0, 0), Vec3d(1, 0, 0)}),
                          new geometry::DrawingGeometry()},
                         true);
    const bool expected[] = {false, false, true, true, true, false};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(object.IsGeometryNonEmpty(i), expected[i]) << i;
    EXPECT_FALSE(object.IsGeometryNonEmpty(6));
    EXPECT_FALSE(object.AreAllGeometriesNonEmpty());
}

TEST(SceneObjectEdits, WholeObjectForeignEntriesAndRecordedEdits) {
    modeltest::Store store;
    TestScene* object = AddScene(*store, "A");
    object->SetGeometry(new ProbeShape(Vec3d(0, 0, 0)), true);
    const int id = object->GetID();
    BodyMsgs msgs(*store);

    // A whole-object entry makes one Translate; the other entries are ignored.
    object->TranslateComponents({{id, 2, 0, 0}, {id, 1, -1, -1}}, {1, 0, 0});
    EXPECT_EQ(static_cast<const ProbeShape*>(object->GetBody()->GetGeometry())->position, Vec3d(1, 0, 0));
    EXPECT_EQ(msgs.previous.size(), 2U);
    const int afterTranslate = CountersOf(*object).geometry;

    // Only foreign entries: nothing at all.
    object->TranslateComponents({{id + 1, 2, 0, 0}}, {1, 0, 0});
    EXPECT_EQ(CountersOf(*object).geometry, afterTranslate);

    // Split still records an edit for a request naming nothing of this object.
    store->GetSelection().Add(ComponentID(id, 2, 0, 0));
    object->SplitComponents({{id + 1, 2, 0, 0}});
    EXPECT_EQ(CountersOf(*object).geometry, afterTranslate + 1);
    EXPECT_FALSE(store->GetSelection().IsItemSelected(ComponentID(id, 2, 0, 0)));

    // Cut passes the list as given, foreign entries included.
    std::vector<ComponentID> made;
    const std::vector<ComponentID> request{{id + 1, 4, 0, 3}, {id, 4, 0, 1}};
    object->CutComponents(request, made, Plane3d());
    EXPECT_EQ(static_cast<const ProbeShape*>(object->GetBody()->GetGeometry())->lastList, request);
    EXPECT_EQ(made.size(), 1U);

    // A refused edge-length edit: false, uncounted, unannounced.
    auto* refusing = new ProbeShape();
    refusing->edgeAnswer = false;
    object->SetGeometry(refusing, true);
    const int beforeRefusal = CountersOf(*object).geometry;
    msgs.previous.clear();
    EXPECT_FALSE(object->SetEdgeLengths({{id, 4, 0, 0}}, 2.0));
    EXPECT_EQ(CountersOf(*object).geometry, beforeRefusal);
    EXPECT_TRUE(msgs.previous.empty());
}

TEST(SceneObjectEdits, LockedObjectsAnswerFalseButStillDeleteWhole) {
    TestScene object;
    object.SetGeometry(new ProbeShape(), true);
    const std::vector<ComponentID> vertex{{object.GetID(), 2, 0, 0}};
    EXPECT_TRUE(object.CanSplitComponents(vertex));
    object.editable = false;
    EXPECT_FALSE(object.CanDeleteComponents(vertex));
    EXPECT_FALSE(object.CanSplitComponents(vertex));
    EXPECT_FALSE(object.CanGrowComponents(vertex));
    EXPECT_FALSE(object.CanCut());
    EXPECT_FALSE(object.CanCutComponents(vertex));
    EXPECT_FALSE(object.CanSetEdgeLengths(vertex));
    EXPECT_FALSE(object.CanMoveComponents(vertex));
    EXPECT_TRUE(object.DeletesWholeObject({{object.GetID(), 1, -1, -1}}));
}

TEST(SceneObjectHandles, BuiltLazilyAndRebuiltAfterGeometryChanges) {
    TestScene base;
    base.UpdateHandles();
    EXPECT_FALSE(base.GetBody()->HasHandleStore());
    EXPECT_FALSE(base.HasHandles());
    EXPECT_EQ(base.GetHandle({base.GetID(), 2048, -1, 0}), nullptr);

    TestScene object;
    object.handleKinds = 2048;
    object.handleCount = 3;
    object.UpdateHandles();
    const int id = object.GetID();
    EXPECT_EQ(object.asked, (std::vector<ComponentID>{{id, 2048, -1, 0}, {id, 2048, -1, 1}, {id, 2048, -1, 2}}));
    object.UpdateHandles();
    EXPECT_EQ(object.asked.size(), 3U);

    object.asked.clear();
    const Counters before = CountersOf(object);
    object.SetGeometry(new ProbeShape(Vec3d(5, 0, 0)), true);
    EXPECT_EQ(CountersOf(object).handle, before.handle + 1);
    EXPECT_EQ(object.GetBody()->GetHandleCount(0x3c00), 0);
    object.UpdateHandles();
    EXPECT_EQ(object.asked.size(), 3U);

    object.asked.clear();
    object.handleCount = 4;
    object.UpdateHandles();
    EXPECT_EQ(object.asked.size(), 4U);

    std::vector<int> kinds;
    object.handleKinds = 0x3c00;
    object.ForEachHandleKind([&kinds](int kind) { kinds.push_back(kind); });
    EXPECT_EQ(kinds, (std::vector<int>{1024, 2048, 4096, 8192}));

    const OverlayItem item(GeometryHandle(new ProbeShape()), Color(0, 0, 1, 1));
    EXPECT_EQ(item.secondColor, Color(1.0F, 0.82F, 0.0F, 1.0F));
    EXPECT_TRUE(item.pickable);
}

TEST(SceneObjectLayers, TopLayerShownAndCountersMove) {
    TestScene object;
    const px::GlobalID a = modeltest::MakeId(1);
    const px::GlobalID b = modeltest::MakeId(2);
    auto colors = std::make_shared<ColorFunction>();
    const TextureDataHandle first(new scenetest::CountGrid());
    const TextureDataHandle second(new scenetest::CountGrid());
    const TextureDataHandle third(new scenetest::CountGrid());
    object.AddTextureLayer(a, first, 1, colors, 3);
    object.AddTextureLayer(b, second, 1, colors, 3);
    object.AddTextureLayer(a, third, 1, colors, 3);
    ASSERT_EQ(object.GetTextureLayers().size(), 2U);
    EXPECT_EQ(object.GetTextureLayers()[0].owner, b);
    EXPECT_EQ(object.GetTextureLayers()[1].owner, a);
    EXPECT_EQ(object.GetBody()->GetTextureData(), third.get());
    EXPECT_EQ(CountersOf(object).color, 1);

    const Counters before = CountersOf(object);
    object.AddTextureLayer(a, TextureDataHandle(), 1, colors, 3);
    object.AddTextureLayer(px::GlobalID(), first, 1, colors, 3);
    object.SetColorFunction(colors, 99);
    EXPECT_EQ(CountersOf(object), before);
    EXPECT_EQ(object.GetBody()->GetStateWord(), 3U);

    object.RemoveTextureLayers(a);
    object.RemoveTextureLayers(b);
    EXPECT_FALSE(object.GetBody()->HasTextureData());
    EXPECT_EQ(object.GetBody()->GetColorFunctionPointer(), colors);

    object.SetTextureData(first.get());
    const Counters shown = CountersOf(object);
    object.CompileForSimulation(nullptr);
    EXPECT_FALSE(object.GetBody()->HasTextureData());
    EXPECT_EQ(CountersOf(object), shown);

    // Without a body the layer operations do nothing.
    object.SetBody(nullptr, true);
    object.AddTextureLayer(a, first, 1, colors, 3);
    object.SetColorFunction(std::make_shared<ColorFunction>(), 1);
    EXPECT_TRUE(object.GetTextureLayers().empty());
    EXPECT_EQ(object.CloneGeometry(), nullptr);
    EXPECT_FALSE(object.GetBoundingBox(PickFilter()).IsValid());
}

TEST(SceneObjectFile, BodyWrittenOnceAndReadBackEqual) {
    TestScene object("A");
    object.SetGeometries({nullptr, new geometry::SphereGeometry(Vec3d(1, 2, 3), 0.5)}, true);
    xml::Group group("A");
    ASSERT_TRUE(object.WriteXml(&group));
    const xml::Group* body = group.GetGroup("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetGroup("Geometry")->GetChildCount(), 1U);
    const xml::Group* attributes = group.GetGroup("Attributes");
    ASSERT_NE(attributes, nullptr);
    EXPECT_EQ(attributes->GetGroup("AttrSceneObjectGeometryChangeCount"), nullptr);

    TestScene read("A");
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_TRUE(read.GetBody()->IsEqual(object.GetBody()));

    group.Remove("Body");
    TestScene missing("A");
    EXPECT_FALSE(missing.ReadXml(&group));
}

TEST(SceneObjectQueries, ComponentAnswersCarryTheObjectId) {
    TestScene object;
    object.SetGeometry(MakeSquare(), true);
    const std::vector<ComponentID> faces = object.GetAllComponents(16);
    ASSERT_EQ(faces.size(), 2U);
    EXPECT_EQ(faces[0].objectId, object.GetID());
    EXPECT_EQ(object.GetComponentsCentroid({{object.GetID(), 1, -1, -1}}), object.GetCentroid());
    EXPECT_EQ(object.GetComponentVertex({object.GetID() + 1, 2, 0, 0}), Vec3d());
}
