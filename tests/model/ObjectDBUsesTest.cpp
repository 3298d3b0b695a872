#include "attributes/AttributeData.h"
#include "core/Logger.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using modeltest::AddTo;
using modeltest::GroupsAttr;
using modeltest::LogCapture;
using modeltest::MakeId;
using modeltest::MakeObject;
using modeltest::MembersAttr;
using modeltest::MsgRecorder;
using modeltest::SizeAttr;
using modeltest::Store;
using modeltest::TargetAttr;
using modeltest::TestObject;

std::vector<ObjectUseRecord> UsesOf(const ObjectDB& db, int id) {
    std::vector<ObjectUseRecord> uses;
    if (const ObjectDescription* description = db.GetObjectDescription(id)) description->GetUses(uses);
    return uses;
}

TEST(ObjectDBUses, UseRecordsKeepOnlyRealIndices) {
    EXPECT_EQ(ObjectUseRecord().user, -1);
    EXPECT_EQ(ObjectUseRecord().attribute, -1);
    EXPECT_TRUE(ObjectUseRecord().indices.empty());
    EXPECT_TRUE(ObjectUseRecord(1, 2, -1).indices.empty());
    EXPECT_EQ(ObjectUseRecord(1, 2, 0).indices, std::vector<int>{0});
    EXPECT_EQ(ObjectUseRecord(1, 2, std::vector<int>{3, 3}).indices, (std::vector<int>{3, 3}));
}

TEST(ObjectDBUses, RegisteringCollectsTagsPerUserAndAttribute) {
    Store store;
    TestObject* used = AddTo(*store, MakeObject("Used"));
    const AttributeObjectReference reference{used->GetGlobalID(), 2};
    LogCapture log;
    store->RegisterUse(7, 3, reference);
    store->RegisterUse(7, 3, reference);
    store->RegisterUse(7, 4, {used->GetGlobalID(), -1});
    store->RegisterUse(7, 5, {MakeId(99), 1});     // no such object: nothing
    store->RegisterUse(7, 5, {px::GlobalID(), 1});  // the null id: nothing
    std::vector<ObjectUseRecord> uses = UsesOf(*store, used->GetID());
    ASSERT_EQ(uses.size(), 2u);
    EXPECT_EQ(uses[0].attribute, 3);
    EXPECT_EQ(uses[0].indices, (std::vector<int>{2, 2}));
    EXPECT_EQ(uses[1].attribute, 4);
    EXPECT_TRUE(uses[1].indices.empty());

    store->DeregisterUse(7, 3, used->GetGlobalID());
    store->DeregisterUse(7, 9, used->GetGlobalID());  // nothing there
    store->DeregisterUse(7, 3, MakeId(99));
    uses = UsesOf(*store, used->GetID());
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0].attribute, 4);
    EXPECT_EQ(log.Text(), "");
}

TEST(ObjectDBUses, AttributeChangesOfInitialisedUsersFollowTheValue) {
    Store store;
    TestObject* a = AddTo(*store, MakeObject("A"));
    TestObject* b = AddTo(*store, MakeObject("B"));
    TestObject* user = AddTo(*store, MakeObject("User"));
    user->SetMembers({a->GetGlobalID()});
    EXPECT_TRUE(UsesOf(*store, a->GetID()).empty());  // not initialised yet
    user->Init(nullptr);
    ASSERT_EQ(UsesOf(*store, a->GetID()).size(), 1u);
    EXPECT_EQ(UsesOf(*store, a->GetID())[0].indices, std::vector<int>{0});

    user->SetMembers({b->GetGlobalID(), a->GetGlobalID(), b->GetGlobalID()});
    EXPECT_EQ(UsesOf(*store, a->GetID())[0].indices, std::vector<int>{1});
    EXPECT_EQ(UsesOf(*store, b->GetID())[0].indices, (std::vector<int>{0, 2}));

    user->Fini();
    EXPECT_TRUE(UsesOf(*store, a->GetID()).empty());
    EXPECT_TRUE(UsesOf(*store, b->GetID()).empty());
}

TEST(ObjectDBUses, UsersHearOfChangesThroughAdmittingAttributes) {
    Store store;
    TestObject* zone = AddTo(*store, MakeObject("Zone", 14, 0));
    TestObject* floor = AddTo(*store, MakeObject("Floor", 0, 2));
    TestObject* user = AddTo(*store, MakeObject("User"));
    user->AddAttribute(std::make_unique<GroupsAttr>());
    user->GetAttribute(GroupsAttr::kAttributeID)
        ->SetValue(std::vector<px::GlobalID>{zone->GetGlobalID(), floor->GetGlobalID()});
    user->SetMembers({floor->GetGlobalID()});
    user->Init(nullptr);

    zone->SetSize(10);
    floor->SetSize(11);
    // The zone passes the groups attribute's filter; the floor does not, so
    // the user hears of the floor only through its unfiltered members.
    ASSERT_EQ(user->told.size(), 2u);
    EXPECT_EQ(user->told[0].attributeId, GroupsAttr::kAttributeID);
    EXPECT_EQ(user->told[0].changedId, zone->GetID());
    EXPECT_EQ(user->told[1].attributeId, MembersAttr::kAttributeID);
    EXPECT_EQ(user->told[1].changedId, floor->GetID());
}

TEST(ObjectDBUses, BatchesRunEachDeferredUpdateOnce) {
    Store store;
    TestObject* object = AddTo(*store, MakeObject("Object"));
    TestObject* user = AddTo(*store, MakeObject("User"));
    user->SetMembers({object->GetGlobalID()});
    user->Init(nullptr);

    // Outside a batch nothing is deferred.
    object->SetSize(1);
    EXPECT_EQ(object->begun, 0);
    EXPECT_FALSE(object->IsUpdateDeferred());

    const bool opened = store->BeginBatchUpdate();
    EXPECT_TRUE(opened);
    const bool nested = store->BeginBatchUpdate();
    EXPECT_FALSE(nested);
    for (int size = 2; size <= 4; ++size) object->SetSize(size);
    EXPECT_EQ(object->begun, 1);
    EXPECT_EQ(user->begun, 1);  // it references the changed object
    store->EndBatchUpdate(nested);
    EXPECT_EQ(object->ended, 0);
    EXPECT_TRUE(store->IsBatchOpen());
    store->EndBatchUpdate(opened);
    EXPECT_EQ(object->ended, 1);
    EXPECT_EQ(user->ended, 1);
    EXPECT_FALSE(store->IsBatchOpen());

    // An object that leaves during a batch gets its update at once, and not
    // again at the end (a deleted one would not survive that under ASan).
    TestObject* leaving = AddTo(*store, MakeObject("Leaving"));
    TestObject* deleted = AddTo(*store, MakeObject("Deleted"));
    const bool again = store->BeginBatchUpdate();
    leaving->SetSize(8);
    deleted->SetSize(8);
    object->SetSize(9);
    std::unique_ptr<SimObject> detached = store->DetachObject(leaving);
    EXPECT_EQ(leaving->ended, 1);
    EXPECT_FALSE(leaving->IsUpdateDeferred());
    store->RemoveObject(deleted);
    store->EndBatchUpdate(again);
    EXPECT_EQ(leaving->ended, 1);
    EXPECT_EQ(object->ended, 2);
}

TEST(ObjectDBUses, MessageTypesAndPerObjectAttributeChannels) {
    EXPECT_EQ(ObjectAddMsg().GetType(), 3);
    EXPECT_EQ(ObjectPreRemoveMsg().GetType(), 4);
    EXPECT_EQ(ObjectRemoveMsg().GetType(), 5);
    EXPECT_EQ(ObjectChangeMsg().GetType(), 6);
    EXPECT_EQ(ObjectNameChangeMsg().GetType(), 7);
    EXPECT_EQ(ObjectGeometryChangeMsg().GetType(), 8);
    EXPECT_EQ(ObjectDBClearMsg().GetType(), 9);
    EXPECT_EQ(ObjectAttributeChangeMsg().GetType(), 12);
    EXPECT_EQ(MsgDelegate<ObjectAttributeChangeMsg>().GetType(), 12);

    Store store;
    for (int i = 0; i < 6; ++i) AddTo(*store, MakeObject("O"));
    TestObject* five = static_cast<TestObject*>(store->GetObject(5));
    TestObject* four = static_cast<TestObject*>(store->GetObject(4));
    EXPECT_EQ(ObjectAttributeChangeMsg(five, nullptr, nullptr).GetType(), 17);

    // A per-object delegate registers under 12 + id and hears that object only.
    std::vector<std::pair<int, std::int32_t>> heard;  // object id, message type
    const auto record = [&](const ObjectAttributeChangeMsg& m) { heard.emplace_back(m.object->GetID(), m.GetType()); };
    SimObjectMsgDelegate delegate;
    EXPECT_EQ(delegate.GetObjectID(), -1);
    delegate.Connect(5, store.db.get(), record);
    EXPECT_EQ(delegate.GetObjectID(), 5);
    EXPECT_EQ(delegate.GetType(), 17);
    EXPECT_TRUE(delegate.IsConnected());
    five->SetSize(1);
    four->SetSize(1);
    five->SetSize(2);
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::int32_t>>{{5, 17}, {5, 17}}));

    // Disconnected it hears nothing.
    heard.clear();
    delegate.Disconnect();
    EXPECT_EQ(delegate.GetObjectID(), -1);
    EXPECT_FALSE(delegate.IsConnected());
    five->SetSize(3);
    EXPECT_TRUE(heard.empty());

    // Reconnected to another object, and then moved on from it: the old
    // registration goes with the move, so object 4 is no longer heard.
    delegate.Connect(4, store.db.get(), record);
    four->SetSize(2);
    five->SetSize(4);
    delegate.Connect(5, store.db.get(), record);
    four->SetSize(3);
    five->SetSize(5);
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::int32_t>>{{4, 16}, {5, 17}}));

    // A negative id names no object: its number would be another message's
    // (-1 gives 11, the selection's), so the delegate stays disconnected.
    heard.clear();
    delegate.Connect(-1, store.db.get(), record);
    EXPECT_FALSE(delegate.IsConnected());
    EXPECT_EQ(delegate.GetObjectID(), -1);
    five->SetSize(6);
    EXPECT_TRUE(heard.empty());

    // Destroying a connected delegate leaves the bus.
    {
        SimObjectMsgDelegate scoped;
        scoped.Connect(5, store.db.get(), record);
    }
    five->SetSize(7);
    EXPECT_TRUE(heard.empty());
}

TEST(ObjectDBUses, RenamingSendsExactlyTwoMessages) {
    Store store;
    TestObject* object = AddTo(*store, MakeObject("Gate"));
    MsgRecorder recorder(*store);
    EXPECT_TRUE(object->SetObjectName("Door"));
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"change Door from Gate", "rename Gate to Door"}));
    recorder.lines.clear();
    object->SetName("Door");  // the name it has
    EXPECT_TRUE(recorder.lines.empty());
}

TEST(ObjectDBUses, EachMessageCarriesItsOwnCopyOfTheOldValue) {
    Store store;
    TestObject* object = AddTo(*store, MakeObject("Gate"));
    const AttributeData* changeCopy = nullptr;
    const AttributeData* attributeCopy = nullptr;
    int changeOld = -1;
    int attributeOld = -1;
    MsgDelegate<ObjectChangeMsg> change([&](const ObjectChangeMsg& m) {
        changeCopy = m.oldValue.get();
        changeOld = m.oldValue->GetInt();
    });
    change.Connect(store.db.get());
    struct AnyObject : MsgDelegate<ObjectAttributeChangeMsg> {
        using MsgDelegate::MsgDelegate;
        std::int32_t GetType() const override { return ObjectAttributeChangeMsg::S_TypeForObjectID(0); }
    };
    AnyObject attribute([&](const ObjectAttributeChangeMsg& m) {
        attributeCopy = m.oldValue.get();
        attributeOld = m.oldValue->GetInt();
        EXPECT_EQ(m.attribute->GetID(), SizeAttr::kAttributeID);
        EXPECT_EQ(m.object->GetAttributeData(SizeAttr::kAttributeID).GetInt(), 6);
    });
    attribute.Connect(store.db.get());
    object->SetSize(6);
    EXPECT_EQ(changeOld, 4);
    EXPECT_EQ(attributeOld, 4);
    EXPECT_NE(changeCopy, nullptr);
    EXPECT_NE(changeCopy, attributeCopy);
}

TEST(ObjectDBUses, DetachingManyObjectsWritesEachUserAttributeOnce) {
    Store store;
    TestObject* a = AddTo(*store, MakeObject("A"));
    TestObject* b = AddTo(*store, MakeObject("B"));
    TestObject* c = AddTo(*store, MakeObject("C"));
    TestObject* group = AddTo(*store, MakeObject("Group"));
    group->SetMembers({a->GetGlobalID(), c->GetGlobalID(), b->GetGlobalID()});
    group->Init(nullptr);
    int writes = 0;
    struct GroupDelegate : MsgDelegate<ObjectAttributeChangeMsg> {
        using MsgDelegate::MsgDelegate;
        std::int32_t GetType() const override { return ObjectAttributeChangeMsg::S_TypeForObjectID(3); }
    };
    GroupDelegate counter([&](const ObjectAttributeChangeMsg&) { ++writes; });
    counter.Connect(store.db.get());
    store->DeleteObjects({a, b});
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(group->GetMembers(), std::vector<px::GlobalID>{c->GetGlobalID()});
    EXPECT_TRUE(UsesOf(*store, c->GetID())[0].indices == std::vector<int>{0});
}

TEST(ObjectDBUses, DumpsTheRegistry) {
    Store store;
    TestObject* used = AddTo(*store, MakeObject("Used"));
    TestObject* user = AddTo(*store, MakeObject("User"));
    user->SetMembers({used->GetGlobalID(), used->GetGlobalID()});
    user->Init(nullptr);
    store->RegisterUse(42, 9, {used->GetGlobalID(), -1});  // a user that does not exist
    LogCapture log;
    GlobalLog << vq::Log::INFO;
    store->DumpUses({}, GlobalLog, "> ");
    store->DumpUses({used->GetID(), -1, 77}, GlobalLog, "> ");
    EXPECT_EQ(log.Lines(),
              (std::vector<std::string>{
                  "[INFO] > <empty>",
                  "> Count=3",
                  "> " "  ID=0, Name=Used, Type=Profile, Users=2",
                  ">     Referenced by ID = 1, Name=User, AttrID=" + std::to_string(MembersAttr::kAttributeID) +
                      ", AttrName=AttrTestMembers, AttrTags=[0,1]",
                  ">     Referenced by ID = 42, Name=, AttrID=9, AttrName=<none>, AttrTags=[]",
                  "> <null>",
                  "> <null>",
              }));
}

}  // namespace
