#include "core/EnumStringTable.h"
#include "model/Selection.h"
#include "model/SelectionModeTable.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using geometry::ComponentID;
using modeltest::AddTo;
using modeltest::EchoTranslator;
using modeltest::MakeObject;
using modeltest::Store;
using modeltest::TestObject;
using Items = std::vector<SelectionItem>;
using Ids = std::vector<ComponentID>;

SelectionItem Item(int objectId, int kind, int geometry, int index, int order) {
    return SelectionItem(ComponentID(objectId, kind, geometry, index), order);
}

SelectionItem Whole(int objectId, int order) { return SelectionItem::S_WholeObject(objectId, order); }

ComponentID Face(int objectId, int index, int geometry = 0) { return ComponentID(objectId, 16, geometry, index); }

// Records the selection's messages on its store's bus.
struct SelectionRecorder {
    explicit SelectionRecorder(ObjectDB& db) {
        change.Connect(&db, [this](const SelectionChangeMsg& m) {
            records.push_back(m.data);
            lines.push_back("selection");
        });
        mode.Connect(&db, [this](const SelectionModeChangeMsg& m) {
            previousModes.push_back(m.previousMode);
            lines.push_back("mode");
        });
        preRemove.Connect(&db, [this](const ObjectPreRemoveMsg&) { lines.push_back("preremove"); });
    }
    std::vector<SelectionChangeData::Ptr> records;
    std::vector<int> previousModes;
    std::vector<std::string> lines;
    MsgDelegate<SelectionChangeMsg> change;
    MsgDelegate<SelectionModeChangeMsg> mode;
    MsgDelegate<ObjectPreRemoveMsg> preRemove;
};

TEST(SelectionModes, TableNamesTheComponentKinds) {
    const EnumStringTable& table = GetSelectionModeTable();
    EXPECT_EQ(table.GetValues(), (std::vector<int>{1, 512, 1024, 2048, 16, 128, 4, 8, 64, 2, 32}));
    EXPECT_EQ(table.GetKey(64), "ComponentShape");
    EXPECT_EQ(GetSelectionModeDisplayName(64), "Line");
    EXPECT_EQ(table.GetKey(256), "<unknown>");
    EXPECT_EQ(GetSelectionModeDisplayName(4096), "Undefined");
    EchoTranslator translator;
    EXPECT_EQ(GetSelectionModeDisplayName(2048), "ctxSelectionMode|Process");
}

TEST(Selection, NumbersItemsAndReportsWhatChanged) {
    Store store;
    Selection& selection = store->GetSelection();
    EXPECT_EQ(selection.GetModeWord(), 1537);
    EXPECT_EQ(selection.GetObjectDB(), store.db.get());
    SelectionRecorder recorder(*store);

    // Numbers start at 1; an item that is selected already still takes one.
    Selection::Record first = selection.Add(7);
    EXPECT_EQ(first->GetAdded(), Items{Whole(7, 1)});
    Selection::Record again = selection.Add(7);
    EXPECT_TRUE(again->IsEmpty());
    EXPECT_EQ(selection.GetCounter(), 2);
    EXPECT_EQ(recorder.records.size(), 1u);
    EXPECT_EQ(recorder.records.front(), first);

    // A null object is the empty item: no number, nothing stored.
    EXPECT_TRUE(selection.Add(static_cast<const SimObject*>(nullptr))->IsEmpty());
    EXPECT_EQ(selection.GetCounter(), 2);

    // Lists in order; numbered items keep their numbers.
    EXPECT_EQ(selection.Add(Ids{Face(7, 1), Face(7, 2)})->GetAdded(), (Items{Item(7, 16, 0, 1, 3), Item(7, 16, 0, 2, 4)}));
    EXPECT_EQ(selection.Add(Items{Item(8, 16, 0, 0, 40)})->GetAdded(), Items{Item(8, 16, 0, 0, 40)});
    EXPECT_EQ(selection.GetCounter(), 4);

    // While blocked, records come back and nothing is posted.
    selection.SetMessagesBlocked(true);
    EXPECT_FALSE(selection.Add(9)->IsEmpty());
    selection.SetMessagesBlocked(false);
    EXPECT_EQ(recorder.records.size(), 3u);

    // Clearing nothing posts nothing.
    selection.Clear();
    recorder.records.clear();
    EXPECT_TRUE(selection.Clear()->IsEmpty());
    EXPECT_TRUE(selection.Clear(16)->IsEmpty());
    EXPECT_TRUE(recorder.records.empty());
}

TEST(Selection, ReplacingListsTakenItemsAgainWithNewNumbers) {
    Store store;
    Selection& selection = store->GetSelection();
    selection.Add(std::vector<int>{1, 2});  // numbers 1, 2
    const Selection::Record same = selection.Replace(1537, std::vector<int>{1, 2});
    EXPECT_EQ(same->GetRemoved(), (Items{Whole(1, 1), Whole(2, 2)}));
    EXPECT_EQ(same->GetAdded(), (Items{Whole(1, 3), Whole(2, 4)}));

    // From a list only items of the kinds; a single item whatever its kind.
    const Selection::Record list = selection.Replace(1, Ids{Face(1, 0), ComponentID(3, 1, -1, -1)});
    EXPECT_EQ(list->GetAdded(), Items{Whole(3, 6)});
    EXPECT_FALSE(selection.IsItemSelected(Face(1, 0)));
    const Selection::Record single = selection.Replace(1, Face(1, 0));
    EXPECT_EQ(single->GetRemoved(), Items{Whole(3, 6)});
    EXPECT_EQ(single->GetAdded(), Items{Item(1, 16, 0, 0, 7)});

    // Replacing with the empty item clears the kinds.
    const Selection::Record cleared = selection.Replace(16, ComponentID());
    EXPECT_EQ(cleared->GetRemoved(), Items{Item(1, 16, 0, 0, 7)});
    EXPECT_TRUE(cleared->GetAdded().empty());
    EXPECT_TRUE(selection.IsEmpty());
}

TEST(Selection, RemovedObjectsTakeTheirGeometryComponentsAlong) {
    Store store;
    Selection& selection = store->GetSelection();
    selection.Add(std::vector<int>{5, 6});
    selection.Add(Ids{{5, 2, 0, 1}, {5, 16, 0, 2}, {5, 256, 1, 0}, {5, 512, 0, 3}, {5, 1024, -1, 0},
                      {5, 2048, -1, 1}, {6, 4, 0, 0}});
    const Selection::Record record = selection.Remove(std::vector<int>{5, 6});
    // Directly removed first, then the components object by object.
    EXPECT_EQ(record->GetRemoved(), (Items{Whole(5, 1), Whole(6, 2), Item(5, 2, 0, 1, 3), Item(5, 16, 0, 2, 4),
                                           Item(5, 256, 1, 0, 5), Item(6, 4, 0, 0, 9)}));
    // Agents and handles stay, and so does the entry holding them.
    EXPECT_EQ(selection.GetChildCount(5, 0x3ffe), 3);
    EXPECT_FALSE(selection.IsObjectIDSelected(5));
    EXPECT_TRUE(selection.IsEmpty(0x1fe));
    EXPECT_FALSE(selection.IsEmpty());

    // Removing a single component takes nothing else.
    EXPECT_EQ(selection.Remove(ComponentID(5, 512, 0, 3))->GetRemoved(), Items{Item(5, 512, 0, 3, 6)});
    // Components of one object go without it.
    selection.Add(Ids{{5, 16, 0, 7}, {5, 8, 0, 1}});
    EXPECT_EQ(selection.ClearComponents(5)->GetRemoved(), (Items{Item(5, 8, 0, 1, 11), Item(5, 16, 0, 7, 10)}));
    EXPECT_TRUE(selection.ClearComponents(static_cast<const SimObject*>(nullptr))->IsEmpty());
}

TEST(Selection, TogglingNumbersOnlyWhatItAdds) {
    Store store;
    Selection& selection = store->GetSelection();
    selection.Add(std::vector<int>{1});
    selection.Add(Face(1, 4));
    const Selection::Record record = selection.Toggle(std::vector<int>{1, 2});
    EXPECT_EQ(record->GetRemoved(), (Items{Whole(1, 1), Item(1, 16, 0, 4, 2)}));
    EXPECT_EQ(record->GetAdded(), Items{Whole(2, 3)});
    EXPECT_EQ(selection.Toggle(static_cast<const SimObject*>(nullptr))->IsEmpty(), true);
    EXPECT_EQ(selection.GetCounter(), 3);
    EXPECT_EQ(selection.Toggle(ComponentID(2, 1, -1, -1))->GetRemoved(), Items{Whole(2, 3)});
}

TEST(Selection, SelectingObjectsSwitchesToObjectMode) {
    Store store;
    Selection& selection = store->GetSelection();
    selection.SetMode(16);
    selection.Add(Ids{{1, 1, -1, -1}, {1, 512, 0, 0}, {1, 1024, -1, 0}, {1, 2048, -1, 0}, {2, 16, 0, 0}});
    SelectionRecorder recorder(*store);
    selection.SetMessagesBlocked(true);

    // The mode message goes out even while blocked; whole objects, agents
    // and object handles go; faces (of objects not selected as a whole) and
    // process handles stay.
    const Selection::Record record = selection.SelectObject(static_cast<const SimObject*>(nullptr));
    EXPECT_EQ(selection.GetModeWord(), 1537);
    EXPECT_EQ(recorder.previousModes, std::vector<int>{16});
    EXPECT_EQ(recorder.lines, std::vector<std::string>{"mode"});
    EXPECT_EQ(record->GetRemoved(), (Items{Whole(1, 1), Item(1, 512, 0, 0, 2), Item(1, 1024, -1, 0, 3)}));
    EXPECT_TRUE(record->GetAdded().empty());
    EXPECT_TRUE(selection.IsItemSelected(ComponentID(1, 2048, -1, 0)));
    EXPECT_TRUE(selection.IsItemSelected(Face(2, 0)));

    // Already in object mode: no mode message.
    selection.SetMessagesBlocked(false);
    EXPECT_EQ(selection.SelectObjects(std::vector<int>{3, 4})->GetAdded(), (Items{Whole(3, 6), Whole(4, 7)}));
    EXPECT_EQ(recorder.previousModes.size(), 1u);

    // A mode change keeps every item; the same mode posts nothing.
    selection.SetMode(1537);
    EXPECT_EQ(recorder.previousModes.size(), 1u);
    selection.SetMode(4);
    EXPECT_EQ(recorder.previousModes, (std::vector<int>{16, 1537}));
    EXPECT_EQ(selection.GetCount(0x3fff), 4);
    EXPECT_EQ(selection.GetMode(), 4);
    EXPECT_EQ(selection.GetModeFlags(), 0);
    selection.SetMode(0xe11);
    EXPECT_EQ(selection.GetMode(), 16);
    EXPECT_EQ(selection.GetModeFlags(), 0xe01);
    EXPECT_TRUE(selection.IsInMode(0x800));

    // HasSelection looks only at the kinds of the mode.
    EXPECT_TRUE(selection.HasSelection(16));
    selection.SetMode(1);
    EXPECT_FALSE(selection.HasSelection(16));
    EXPECT_TRUE(selection.HasSelection(0x3fff));
}

TEST(Selection, RevertAndApplyKeepTheirNumbers) {
    Store store;
    Selection& selection = store->GetSelection();
    selection.Add(Ids{Face(1, 0), Face(1, 1)});  // 1, 2
    selection.Add(3);                            // 3
    const Selection::Record removal = selection.Remove(Face(1, 0));
    EXPECT_EQ(selection.GetFirstComponent(0x3fff), Face(1, 1));

    SelectionRecorder recorder(*store);
    selection.Revert(removal);
    EXPECT_EQ(selection.GetFirstComponent(0x3fff), Face(1, 0));
    ASSERT_EQ(recorder.records.size(), 1u);
    EXPECT_EQ(recorder.records.front()->GetAdded(), Items{Item(1, 16, 0, 0, 1)});

    selection.Apply(removal);
    EXPECT_EQ(selection.GetFirstComponent(0x3fff), Face(1, 1));
    EXPECT_EQ(recorder.records.back()->GetRemoved(), Items{Item(1, 16, 0, 0, 1)});

    // Applying an addition again changes nothing and posts nothing; neither
    // call numbers anything.
    const Selection::Record addition = selection.Add(4);
    selection.Apply(addition);
    EXPECT_EQ(recorder.records.size(), 3u);
    EXPECT_EQ(selection.GetCounter(), 4);
    selection.Revert(addition);
    EXPECT_FALSE(selection.IsObjectIDSelected(4));
    selection.Apply(nullptr);
}

TEST(Selection, TheStoreDeselectsWhatLeavesIt) {
    Store store;
    Selection& selection = store->GetSelection();
    TestObject* a = AddTo(*store, MakeObject("A"));
    TestObject* b = AddTo(*store, MakeObject("B"));
    TestObject* c = AddTo(*store, MakeObject("C"));
    TestObject* d = AddTo(*store, MakeObject("D"));
    selection.Add(std::vector<SimObject*>{a, b});
    selection.Add(Ids{Face(a->GetID(), 0), ComponentID(b->GetID(), 1024, -1, 0), Face(c->GetID(), 2)});
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(c->IsSelected());
    EXPECT_FALSE(TestObject("Loose").IsSelected());

    // Everything of the object goes, before the removal is announced.
    SelectionRecorder recorder(*store);
    store->RemoveObject(b);
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{"selection", "preremove"}));
    EXPECT_EQ(recorder.records.front()->GetRemoved(), (Items{Whole(1, 2), Item(1, 1024, -1, 0, 4)}));
    store->RemoveObject(c);  // selected by a face only
    EXPECT_EQ(selection.GetChildCount(2, 0x3ffe), 0);

    // A list leaves in one record; a replacement keeps the selection.
    auto detached = store->DetachObjects({a, d});
    EXPECT_TRUE(selection.IsEmpty());
    recorder.lines.clear();
    TestObject* e = AddTo(*store, MakeObject("E"));
    selection.Add(e);
    auto replacement = MakeObject("E2");
    replacement->SetObjectGlobalID(e->GetGlobalID());
    auto old = store->ReplaceObject(std::move(replacement));
    EXPECT_TRUE(selection.IsObjectIDSelected(e->GetID()));
    EXPECT_TRUE(store->GetObject(old->GetID())->IsSelected());

    // Clearing the store clears the selection.
    selection.Add(Face(old->GetID(), 1));
    store->Clear();
    EXPECT_TRUE(selection.IsEmpty());
}

TEST(Selection, ReadsCountsListsAndSearches) {
    Store store;
    Selection& selection = store->GetSelection();
    TestObject* wall = AddTo(*store, MakeObject("Wall"));    // 0
    TestObject* floor = AddTo(*store, MakeObject("Floor"));  // 1
    selection.Add(Ids{Face(1, 3, 2), Face(1, 4, 0), Face(0, 1, 5), Face(1, 5, 2)});
    selection.Add(std::vector<int>{1, 9});  // 9 resolves to nothing
    selection.SetMode(0x3fff);

    std::vector<int> ids;
    selection.GetObjectIDs(ids);
    EXPECT_EQ(ids, (std::vector<int>{1, 9}));
    ids.clear();
    selection.GetObjectIDs(0x3fff, ids);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 1, 1, 1, 9}));
    std::vector<int> perItem;
    selection.ForEachObjectIDWithComponents(0x3fff, [&perItem](int id) { perItem.push_back(id); });
    EXPECT_EQ(perItem, ids);
    std::vector<std::string> perObject;
    selection.ForEachObjectWithComponents(16, [&perObject](SimObject* o) { perObject.push_back(o->GetName()); });
    EXPECT_EQ(perObject, (std::vector<std::string>{"Wall", "Floor"}));
    perObject.clear();
    selection.ForEachObject([&perObject](SimObject* o) { perObject.push_back(o->GetName()); });
    EXPECT_EQ(perObject, std::vector<std::string>{"Floor"});
    selection.ForEachObjectWithComponents(0, [&perObject](SimObject*) { perObject.push_back("none"); });
    EXPECT_EQ(perObject.size(), 1u);

    std::map<int, std::vector<int>> geometries;
    selection.GetGeometryIndexesByObjectID(16, geometries);
    EXPECT_EQ(geometries, (std::map<int, std::vector<int>>{{0, {5}}, {1, {0, 2}}}));

    Ids children;
    selection.GetChildComponents(1, 17, children);
    EXPECT_EQ(children, (Ids{ComponentID(1, 1, -1, -1), Face(1, 3, 2), Face(1, 4, 0), Face(1, 5, 2)}));
    children.clear();
    selection.GetChildComponents(1, 17, 2, children);
    EXPECT_EQ(children, (Ids{ComponentID(1, 1, -1, -1), Face(1, 3, 2), Face(1, 5, 2)}));
    std::vector<int> indexes;
    selection.GetChildIDs(1, 16, 2, indexes);
    EXPECT_EQ(indexes, (std::vector<int>{3, 5}));
    EXPECT_EQ(selection.FindChildIDIf(1, 16, 2, [](int index) { return index > 3; }), 5);
    EXPECT_EQ(selection.FindChildIDIf(1, 16, 2, [](int index) { return index > 5; }), -1);
    EXPECT_EQ(selection.FindChildComponentIf(1, 16, 0, [](const ComponentID&) { return true; }), Face(1, 4, 0));

    // Counts; null answers as nothing selected.
    EXPECT_EQ(selection.GetCount(0x3fff), 6);
    EXPECT_EQ(selection.GetCount(1), 2);
    EXPECT_EQ(selection.GetChildCount(floor, 16), 3);
    EXPECT_EQ(selection.GetChildCount(static_cast<const SimObject*>(nullptr), 16), 0);
    EXPECT_TRUE(selection.HasChildren(wall, 16));
    EXPECT_FALSE(selection.HasChildren(static_cast<const SimObject*>(nullptr), 0x3fff));
    EXPECT_FALSE(selection.IsObjectSelected(nullptr));
    EXPECT_EQ(selection.GetFirstObjectID(), 1);
    EXPECT_EQ(selection.GetFirstObject(), floor);
    EXPECT_EQ(selection.GetFirstComponent(0x3fff), Face(1, 3, 2));

    // Searches: over whole objects only those selected as a whole.
    EXPECT_EQ(selection.FindObjectIDIf([](int id) { return id == 0; }), -1);
    EXPECT_EQ(selection.FindObjectIDIf([](int id) { return id > 0; }), 1);
    EXPECT_EQ(selection.FindObjectIDWithComponentsIf(16, [](int id) { return id == 0; }), 0);
    EXPECT_EQ(selection.FindObjectIf([](SimObject* o) { return o->GetName() == "Wall"; }), nullptr);
    EXPECT_EQ(selection.FindObjectWithComponentsIf(16, [](SimObject* o) { return o->GetName() == "Wall"; }), wall);
    EXPECT_EQ(selection.FindObjectWithComponentsIf(0, [](SimObject*) { return true; }), nullptr);
    EXPECT_EQ(selection.FindComponentIf(0x3fff, [](const ComponentID& id) { return id.kind == 8; }), ComponentID());
    EXPECT_EQ(selection.FindComponentIf(0x3fff, [](const ComponentID& id) { return id.index == 4; }), Face(1, 4, 0));

    std::vector<SimObject*> objects;
    selection.GetObjects(objects);
    EXPECT_EQ(objects, std::vector<SimObject*>{floor});

    // Without an owner: the data answers, no object resolves.
    Selection loose(nullptr);
    loose.Add(std::vector<int>{1});
    EXPECT_EQ(loose.GetCount(1), 1);
    EXPECT_EQ(loose.GetFirstObject(), nullptr);
    EXPECT_EQ(loose.FindObjectIf([](SimObject*) { return true; }), nullptr);
    objects.clear();
    loose.GetObjects(objects);
    EXPECT_TRUE(objects.empty());
}

TEST(Selection, DescribesItsItems) {
    Store store;
    Selection& selection = store->GetSelection();
    AddTo(*store, MakeObject("Wall"));  // 0
    AddTo(*store, MakeObject("Roof"));  // 1
    selection.SetMode(0x3fff);
    const struct {
        const char* what;
        Ids items;
        std::string text;
    } cases[] = {
        {"nothing", {}, ""},
        {"one object", {{0, 1, -1, -1}}, "Wall"},
        {"one face", {Face(0, 3)}, "Wall:Face3"},
        {"one line", {{0, 64, 0, 2}}, "Wall:Line2"},
        {"a kind without a name", {{0, 256, 0, 1}}, "Wall:Undefined1"},
        {"several of one object", {{0, 1, -1, -1}, Face(0, 1), Face(0, 2)}, "Wall:Multiple (3)"},
        {"several objects", {Face(0, 1), Face(1, 1), Face(1, 2)}, "Multiple (3)"},
        {"an unknown object", {Face(7, 1)}, ":Face1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        selection.Clear();
        selection.Add(c.items);
        EXPECT_EQ(selection.GetDescription(), c.text);
    }
    // Only the kinds of the mode count.
    selection.Clear();
    selection.Add(Ids{{0, 1, -1, -1}, Face(0, 1)});
    selection.SetMode(1537);
    EXPECT_EQ(selection.GetDescription(), "Wall");

    EchoTranslator translator;
    selection.SetMode(0x3fff);
    EXPECT_EQ(selection.GetDescription(), "Wall:ctxSelect|Multiple (2)");
    selection.Clear();
    selection.Add(Face(0, 1));
    EXPECT_EQ(selection.GetDescription(), "Wall:ctxSelectionMode|Face1");
}

}  // namespace
