#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::AddTo;
using modeltest::LogCapture;
using modeltest::MakeId;
using modeltest::MakeObject;
using modeltest::MsgRecorder;
using modeltest::Store;
using modeltest::TestObject;

constexpr int kProfile = 5;  // a kind with unique names
constexpr int kAgent = 1;    // a kind without

TEST(ObjectDB, HandsOutIdsThatNeverRepeat) {
    Store store;
    EXPECT_EQ(AddTo(*store, MakeObject("A"))->GetID(), 0);
    EXPECT_EQ(AddTo(*store, MakeObject("B"))->GetID(), 1);
    EXPECT_EQ(AddTo(*store, MakeObject("C", kProfile, 0, 10))->GetID(), 10);
    EXPECT_EQ(AddTo(*store, MakeObject("D"))->GetID(), 11);
    store->Clear();
    EXPECT_EQ(store->GetObjectCount(), 0u);
    EXPECT_EQ(AddTo(*store, MakeObject("E"))->GetID(), 12);

    // Every object got a GlobalID; a given one is kept.
    TestObject* given = AddTo(*store, std::make_unique<TestObject>("F", kProfile, 0, -1, MakeId(9)));
    EXPECT_EQ(given->GetGlobalID(), MakeId(9));
    EXPECT_TRUE(store->GetObject(12)->GetGlobalID().IsValid());
}

TEST(ObjectDB, IdsAtTheTopOfTheRangeDoNotOverflow) {
    Store store;
    AddTo(*store, MakeObject("Top", kProfile, 0, INT_MAX));
    AddTo(*store, MakeObject("Zero", kProfile, 0, 0));
    // The counter is past the range: the lowest free id, never a taken one.
    EXPECT_EQ(AddTo(*store, MakeObject("Next"))->GetID(), 1);
    EXPECT_EQ(AddTo(*store, MakeObject("Then"))->GetID(), 2);
    EXPECT_EQ(store->GetObject(INT_MAX)->GetName(), "Top");
    EXPECT_EQ(ObjectAttributeChangeMsg::S_TypeForObjectID(INT_MAX), INT_MIN + 11);
    EXPECT_EQ(ObjectAttributeChangeMsg::S_TypeForObjectID(0), 12);
}

TEST(ObjectDB, LooksUpByIdNameAndGlobalID) {
    Store store;
    TestObject* floor = AddTo(*store, std::make_unique<TestObject>("Floor", kProfile, 0, -1, MakeId(1)));
    EXPECT_EQ(store->GetObject(floor->GetID()), floor);
    EXPECT_EQ(store->GetObject(std::string("Floor")), floor);
    EXPECT_EQ(store->GetObject(MakeId(1)), floor);
    EXPECT_EQ(store->GetObjectID(MakeId(1)), floor->GetID());
    EXPECT_TRUE(store->IsNameUsed("Floor"));
    EXPECT_TRUE(store->HasGlobalID(MakeId(1)));

    // The empty name and the null GlobalID are never found.
    AddTo(*store, MakeObject(""));
    EXPECT_EQ(store->GetObject(std::string()), nullptr);
    EXPECT_EQ(store->GetObjectID(std::string()), -1);
    EXPECT_FALSE(store->IsNameUsed(""));
    EXPECT_EQ(store->GetObjectID(px::GlobalID()), -1);
    EXPECT_FALSE(store->HasGlobalID(px::GlobalID()));
    EXPECT_EQ(store->GetObject(px::GlobalID()), nullptr);
    EXPECT_EQ(store->GetObject(12345), nullptr);
    EXPECT_EQ(store->GetObject(std::string("floor")), nullptr);  // case counts

    // As an ObjectContainer.
    ObjectContainer& container = *store;
    EXPECT_EQ(container.GetObject(floor->GetID()), floor);
    EXPECT_EQ(container.GetObject(std::string("Floor")), floor);
    EXPECT_EQ(container.GetObject(MakeId(1)), floor);
}

TEST(ObjectDB, TakenNamesBecomeUniqueWithoutRenameMessages) {
    Store store;
    MsgRecorder recorder(*store);
    for (int i = 0; i < 3; ++i) AddTo(*store, MakeObject("Floor"));
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"add Floor", "add Floor1", "add Floor2"}));
    EXPECT_EQ(store->GetObject(std::string("Floor2"))->GetID(), 2);

    // A kind without unique names keeps its name and is not indexed.
    TestObject* agent = AddTo(*store, MakeObject("Floor", kAgent));
    EXPECT_EQ(agent->GetName(), "Floor");
    EXPECT_EQ(store->GetObject(std::string("Floor"))->GetID(), 0);
}

TEST(ObjectDB, MakesUniqueNames) {
    Store store;
    for (const char* name : {"Floor", "Floor1", "Floor 2", "12", "Gate 7", "Hall  ", "Top2147483647"}) {
        AddTo(*store, MakeObject(name));
    }
    const struct {
        const char* name;
        int start;
        const char* unique;
    } cases[] = {
        {"Floor", 1, "Floor2"},     // Floor and Floor1 taken
        {"Floor 2", 1, "Floor2"},   // the blank belongs to the tail
        {"12", 1, "121"},           // digits only: no tail
        {"Gate 7", 1, "Gate7"},
        {"Gate 7", 9, "Gate9"},     // the larger of tail and start
        {"Hall  ", 1, "Hall1"},     // blanks only: the start number
        {"Free", 5, "Free"},        // not taken: itself
        {"Top2147483647", 1, "Top2147483648"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(store->MakeUniqueName(c.name, c.start), c.unique);
    }
    EXPECT_EQ(store->MakeUniqueNames("Floor", 3, 1), (std::vector<std::string>{"Floor2", "Floor3", "Floor4"}));
    EXPECT_EQ(store->MakeUniqueNames("Lift", 2, 1), (std::vector<std::string>{"Lift", "Lift1"}));
    EXPECT_TRUE(store->MakeUniqueNames("Floor", 0, 1).empty());
    EXPECT_FALSE(store->IsNameUsed("Floor3"));  // none entered
}

TEST(ObjectDB, ATakenGlobalIDIsWarnedAndTheFirstStaysFound) {
    Store store;
    TestObject* first = AddTo(*store, std::make_unique<TestObject>("First", kProfile, 0, -1, MakeId(1)));
    LogCapture log;
    MsgRecorder recorder(*store);
    TestObject* second = AddTo(*store, std::make_unique<TestObject>("Second", kProfile, 0, -1, MakeId(1)));
    EXPECT_EQ(log.Text(), "[WARNING] Internal DB: Attempt to add new object Profile using existing GlobalID: new=(Second," +
                              MakeId(1).ToString() + "), existing=(First).\n");
    EXPECT_EQ(store->GetObject(MakeId(1)), first);
    EXPECT_EQ(store->GetObject(second->GetID()), second);
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"add Second"});

    // Removing the second leaves the first found by its GlobalID.
    store->RemoveObject(second);
    EXPECT_EQ(store->GetObject(MakeId(1)), first);
}

TEST(ObjectDB, ATakenIdIsWarnedAndTheObjectStillBelongsToTheStore) {
    Store store;
    TestObject* first = AddTo(*store, MakeObject("First", kProfile, 0, 4));
    LogCapture log;
    MsgRecorder recorder(*store);
    // A name holding a placeholder is not filled again.
    TestObject* clash = AddTo(*store, MakeObject("Clash %4", kProfile, 0, 4));
    EXPECT_EQ(log.Text(), "[WARNING] Internal DB: Attempt to add new Profile using existing ID: new=(Clash %4,4), "
                          "existing=(First,4).\n");
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"add Clash %4"});
    EXPECT_EQ(store->GetObject(4), first);
    EXPECT_EQ(store->GetObject(std::string("Clash %4")), nullptr);
    EXPECT_TRUE(store->Holds(clash));

    // Removing it leaves the first one indexed.
    store->RemoveObject(clash);
    EXPECT_EQ(store->GetObject(4), first);
    EXPECT_EQ(store->GetObject(std::string("First")), first);
    EXPECT_EQ(store->GetObject(first->GetGlobalID()), first);

    // A clash that stays is deleted with the store (ASan would see a leak).
    AddTo(*store, MakeObject("Left", kProfile, 0, 4));
}

TEST(ObjectDB, RenamesAndGlobalIDChangesGoThroughTheIndex) {
    Store store;
    TestObject* floor = AddTo(*store, MakeObject("Floor"));
    TestObject* other = AddTo(*store, MakeObject("Other"));
    EXPECT_FALSE(floor->SetObjectName("Other"));
    EXPECT_FALSE(floor->SetObjectName("Floor"));  // its own indexed name too
    EXPECT_FALSE(floor->SetObjectName(""));
    EXPECT_EQ(floor->GetName(), "Floor");
    EXPECT_TRUE(floor->SetObjectName("Hall"));
    EXPECT_EQ(store->GetObject(std::string("Hall")), floor);
    EXPECT_FALSE(store->IsNameUsed("Floor"));

    EXPECT_FALSE(store->ChangeGlobalID(floor, px::GlobalID()));
    EXPECT_FALSE(store->ChangeGlobalID(floor, other->GetGlobalID()));
    const px::GlobalID old = floor->GetGlobalID();
    floor->SetObjectGlobalID(MakeId(77));
    EXPECT_EQ(store->GetObject(MakeId(77)), floor);
    EXPECT_EQ(store->GetObject(old), nullptr);
    floor->SetObjectID(99);
    EXPECT_FALSE(store->ChangeObjectID(floor, 99));
    EXPECT_EQ(floor->GetID(), 0);

    // Renaming an object that shares a name with another leaves the other's
    // entry alone.
    TestObject* agent = AddTo(*store, MakeObject("Other", kAgent));
    EXPECT_TRUE(agent->SetObjectName("Walker"));
    EXPECT_EQ(store->GetObject(std::string("Other")), other);
    // Its indexed name goes with it, so the name is free again.
    store->RemoveObject(agent);
    EXPECT_FALSE(store->IsNameUsed("Walker"));
}

TEST(ObjectDB, RemovalStripsUsersThenAnnounces) {
    Store store;
    TestObject* target = AddTo(*store, MakeObject("Target"));
    auto make = [&](const char* name) {
        TestObject* user = AddTo(*store, MakeObject(name));
        user->SetMembers({MakeId(50), target->GetGlobalID()});
        user->SetTarget(target->GetGlobalID());
        user->Init(nullptr);
        return user;
    };
    TestObject* user1 = make("User1");
    TestObject* user2 = make("User2");
    MsgRecorder recorder(*store);
    bool foundDuringPre = false;
    bool foundDuringRemove = true;
    const int id = target->GetID();
    recorder.onPreRemove = [&](const ObjectPreRemoveMsg&) { foundDuringPre = store->GetObject(id) != nullptr; };
    recorder.onRemove = [&](const ObjectRemoveMsg&) { foundDuringRemove = store->GetObject(id) != nullptr; };
    const px::GlobalID targetId = target->GetGlobalID();

    store->RemoveObject(target);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{
                                  "change User1 attribute AttrTestMembers", "change User1 attribute AttrTestTarget",
                                  "change User2 attribute AttrTestMembers", "change User2 attribute AttrTestTarget",
                                  "preremove Target", "remove Target"}));
    EXPECT_TRUE(foundDuringPre);
    EXPECT_FALSE(foundDuringRemove);
    EXPECT_EQ(user1->GetMembers(), std::vector<px::GlobalID>{MakeId(50)});
    EXPECT_FALSE(user2->GetTarget().IsValid());
    EXPECT_EQ(store->GetObject(targetId), nullptr);
    EXPECT_EQ(store->GetObject(std::string("Target")), nullptr);
}

TEST(ObjectDB, RefusesObjectsItDoesNotHold) {
    Store store;
    Store other;
    TestObject* elsewhere = AddTo(*other, MakeObject("Elsewhere", kProfile, 0, 0));
    AddTo(*store, MakeObject("Mine", kProfile, 0, 0));
    TestObject loose("Loose", kProfile, 0, 0);
    LogCapture log;
    store->RemoveObject(elsewhere);
    store->RemoveObject(&loose);
    EXPECT_EQ(store->DetachObject(elsewhere), nullptr);
    store->DeleteObjects({elsewhere, nullptr});
    const std::string elsewhereLine = "[WARNING] Internal DB: Attempt to remove unknown object Elsewhere with ID 0";
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               elsewhereLine, "[WARNING] Internal DB: Attempt to remove unknown object Loose with ID 0",
                               elsewhereLine, elsewhereLine}));
    // Both stay where they were.
    EXPECT_EQ(other->GetObject(0), elsewhere);
    EXPECT_EQ(store->GetObject(0)->GetName(), "Mine");
    store->RemoveObject(nullptr);
    store->DeleteObject(1234);
    EXPECT_EQ(store->DetachObject(nullptr), nullptr);
}

TEST(ObjectDB, ListsAreRemovedInOneBatchWithOneMessageEach) {
    Store store;
    std::vector<SimObject*> list;
    for (const char* name : {"A", "B", "C"}) list.push_back(AddTo(*store, MakeObject(name)));
    MsgRecorder recorder(*store);
    store->DeleteObjects({list[0], nullptr, list[1], list[0], list[2]});
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"preremove A B C", "remove A B C"}));
    EXPECT_EQ(store->GetObjectCount(), 0u);

    std::vector<SimObject*> more;
    for (const char* name : {"D", "E"}) more.push_back(AddTo(*store, MakeObject(name)));
    recorder.lines.clear();
    for (SimObject* object : more) store->RemoveObject(object);
    EXPECT_EQ(recorder.lines,
              (std::vector<std::string>{"preremove D", "remove D", "preremove E", "remove E"}));

    TestObject* f = AddTo(*store, MakeObject("F"));
    std::vector<std::unique_ptr<SimObject>> detached = store->DetachObjects({f});
    ASSERT_EQ(detached.size(), 1u);
    EXPECT_EQ(detached[0].get(), f);
    EXPECT_EQ(f->GetObjectDB(), nullptr);
    EXPECT_TRUE(store->DetachObjects({}).empty());
}

TEST(ObjectDB, ReplaceTakesThePlaceOfTheObjectWithTheSameGlobalID) {
    Store store;
    TestObject* old = AddTo(*store, std::make_unique<TestObject>("Old", kProfile, 0, 3, MakeId(1)));
    TestObject* user = AddTo(*store, MakeObject("User"));
    user->SetMembers({MakeId(1)});
    user->Init(nullptr);
    MsgRecorder recorder(*store);
    // A delegate that strips the reference is undone.
    recorder.onRemove = [&](const ObjectRemoveMsg&) { user->SetMembers({}); };

    auto owned = std::make_unique<TestObject>("New", kProfile, 0, -1, MakeId(1));
    TestObject* replacement = owned.get();
    std::unique_ptr<SimObject> returned = store->ReplaceObject(std::move(owned));
    EXPECT_EQ(returned.get(), old);
    EXPECT_EQ(old->GetObjectDB(), nullptr);
    EXPECT_EQ(replacement->GetID(), 3);
    EXPECT_EQ(store->GetObject(3), replacement);
    EXPECT_EQ(store->GetObject(MakeId(1)), replacement);
    EXPECT_EQ(user->GetMembers(), std::vector<px::GlobalID>{MakeId(1)});
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"preremove Old", "remove Old",
                                                        "change User attribute AttrTestMembers", "add New",
                                                        "change User attribute AttrTestMembers"}));

    // A user deleted by a delegate is not written.
    recorder.onRemove = [&](const ObjectRemoveMsg&) {
        if (store->GetObject(user->GetID()) == user) store->RemoveObject(user);
    };
    returned = store->ReplaceObject(std::make_unique<TestObject>("Newer", kProfile, 0, -1, MakeId(1)));
    EXPECT_EQ(returned.get(), replacement);

    // Without such an object it is an add; null is nothing.
    EXPECT_EQ(store->ReplaceObject(std::make_unique<TestObject>("Fresh", kProfile, 0, -1, MakeId(2))), nullptr);
    EXPECT_NE(store->GetObject(MakeId(2)), nullptr);
    EXPECT_EQ(store->ReplaceObject(nullptr), nullptr);
}

TEST(ObjectDB, ClearAnnouncesEachObjectAndThenTheClear) {
    Store store;
    MsgRecorder recorder(*store);
    store->Clear();
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"clear"});

    TestObject* a = AddTo(*store, MakeObject("A"));
    TestObject* b = AddTo(*store, MakeObject("B"));
    b->SetMembers({a->GetGlobalID()});
    b->Init(nullptr);
    recorder.lines.clear();
    store->Clear();
    // No reference is rewritten, and the order is the ids'.
    EXPECT_EQ(recorder.lines,
              (std::vector<std::string>{"preremove A", "remove A", "preremove B", "remove B", "clear"}));
}

TEST(ObjectDB, NeedsASharedHandle) {
    ObjectDB db;  // not held by a shared handle
    EXPECT_THROW(db.AddObject(MakeObject("A")), std::bad_weak_ptr);
    EXPECT_THROW(db.Clear(), std::bad_weak_ptr);
    EXPECT_EQ(db.GetObjectCount(), 0u);
}

TEST(ObjectDB, TheDestructorDeletesWhatIsLeft) {
    auto db = std::make_shared<ObjectDB>();
    TestObject* object = AddTo(*db, MakeObject("Kept"));
    // The object drops its handle without leaving the indexes, as a broken
    // table chain would; the store then dies with the object still in it.
    object->skipRemoval = true;
    object->DetachFromObjectDB(nullptr);
    ASSERT_EQ(db->GetObject(0), object);
    int removed = 0;
    MsgDelegate<ObjectRemoveMsg> counter;
    counter.Connect(db.get(), [&](const ObjectRemoveMsg&) { ++removed; });
    db.reset();
    EXPECT_EQ(removed, 1);  // and ASan sees no leak
}

TEST(ObjectDB, ABrokenTableChainLeavesNoEntryForADeletedObject) {
    Store store;
    TestObject* object = AddTo(*store, MakeObject("Broken"));
    object->skipRemoval = true;
    const px::GlobalID id = object->GetGlobalID();
    store->RemoveObject(object);
    EXPECT_EQ(store->GetObject(0), nullptr);
    EXPECT_EQ(store->GetObject(id), nullptr);
    EXPECT_FALSE(store->IsNameUsed("Broken"));
}

}  // namespace
