#include "model/ObjectDBMsgs.h"
#include "model/SelectionData.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

namespace {

using geometry::ComponentID;
using Items = std::vector<SelectionItem>;

SelectionItem Item(int objectId, int kind, int geometry, int index, int order) {
    return SelectionItem(ComponentID(objectId, kind, geometry, index), order);
}

SelectionItem Whole(int objectId, int order) { return SelectionItem::S_WholeObject(objectId, order); }

TEST(SelectionRecords, HashesAndRecordsAsTheSceneExpects) {
    // Object id and kind take no part in the hash.
    EXPECT_EQ(HashComponentID(ComponentID(0, 16, 2, 5)), 0x1a20bc9d67d30ac9ull);
    EXPECT_EQ(HashComponentID(ComponentID(77, 1024, 2, 5)), 0x1a20bc9d67d30ac9ull);
    EXPECT_NE(HashComponentID(ComponentID(0, 16, 5, 2)), 0x1a20bc9d67d30ac9ull);

    // The makers take the caller's lists over.
    Items added = {Whole(1, 1)};
    Items removed = {Item(1, 16, 0, 3, 2), Item(1, 16, 0, 4, 3)};
    const SelectionChangeData::Ptr record = SelectionChangeData::S_Create(added, removed);
    EXPECT_TRUE(added.empty());
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(record->GetAdded(), Items{Whole(1, 1)});
    EXPECT_EQ(record->GetRemoved().size(), 2u);
    EXPECT_FALSE(record->IsEmpty());
    EXPECT_TRUE(SelectionChangeData::S_Create(added, removed)->IsEmpty());
    EXPECT_TRUE(SelectionChangeData::S_CreateEmpty()->IsEmpty());

    // The store's attribute-change messages: a channel per object.
    modeltest::TestObject object("Five", 5, 0, 5);
    EXPECT_EQ(ObjectAttributeChangeMsg(&object, nullptr, nullptr).GetType(), 17);
    EXPECT_EQ(ObjectAttributeChangeMsg().GetType(), 12);
}

TEST(SelectionData, ComponentsMakeEntriesOfTheirOwn) {
    SelectionData data;
    Items added;
    data.AddItem(Item(4, 16, 2, 7, 1), added);
    EXPECT_EQ(added, Items{Item(4, 16, 2, 7, 1)});
    EXPECT_FALSE(data.IsObjectSelected(4));
    EXPECT_TRUE(data.ObjectHasChildren(4, 16));
    EXPECT_FALSE(data.ObjectHasChildren(4, 4));
    EXPECT_EQ(data.GetEntry(4)->GetObjectItem(), Item(4, 1, 2, -1, -1));
    EXPECT_EQ(data.GetCount(0x3fff), 1);
    EXPECT_EQ(data.GetCount(1), 0);

    // Removing the face drops the entry.
    Items removed;
    data.Remove(ComponentID(4, 16, 2, 7), removed);
    EXPECT_EQ(removed, Items{Item(4, 16, 2, 7, 1)});
    EXPECT_TRUE(data.IsEmpty());

    // What is refused leaves no entry.
    const struct {
        const char* what;
        SelectionItem item;
    } refused[] = {
        {"component index -1", Item(4, 16, 2, -1, 2)}, {"object id -1", Item(-1, 1, -1, -1, 3)},
        {"kind 0", Item(4, 0, 0, 0, 4)},               {"two kinds at once", Item(4, 3, 0, 0, 5)},
        {"kind 16384", Item(4, 16384, 0, 0, 6)},       {"negative kind", Item(4, -16, 0, 0, 7)},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        added.clear();
        data.AddItem(r.item, added);
        EXPECT_TRUE(added.empty());
        EXPECT_TRUE(data.IsEmpty());
        EXPECT_TRUE(data.IsEmpty(0x3fff));
    }
}

TEST(SelectionData, WholeObjectsAndTheirComponentsComeAndGoSeparately) {
    SelectionData data;
    Items added;
    data.AddItem(Item(3, 16, 0, 1, 1), added);
    data.AddItem(Whole(3, 2), added);  // completes the entry, keeps the face
    data.AddItem(Whole(3, 9), added);  // already selected: the first number stays
    data.AddItem(Item(3, 16, 0, 1, 8), added);  // known identifier, other number
    EXPECT_EQ(added, (Items{Item(3, 16, 0, 1, 1), Whole(3, 2)}));
    EXPECT_EQ(data.GetEntry(3)->GetObjectItem(), Whole(3, 2));
    EXPECT_TRUE(data.Contains(ComponentID(3, 1, -1, -1)));

    // The object item goes; the entry stays with its face.
    Items removed;
    data.Remove(ComponentID(3, 1, -1, -1), removed);
    EXPECT_EQ(removed, Items{Whole(3, 2)});
    EXPECT_FALSE(data.IsObjectSelected(3));
    EXPECT_TRUE(data.ObjectHasChildren(3, 16));

    // TakeItems(1) takes object items only; 0x3fff takes everything.
    data.AddItem(Whole(3, 3), added);
    removed.clear();
    data.TakeItems(1, removed);
    EXPECT_EQ(removed, Items{Whole(3, 3)});
    EXPECT_FALSE(data.IsEmpty());
    data.AddItem(Whole(3, 4), added);
    removed.clear();
    data.TakeItems(0x3fff, removed);
    EXPECT_EQ(removed, (Items{Whole(3, 4), Item(3, 16, 0, 1, 1)}));
    EXPECT_TRUE(data.IsEmpty());
}

TEST(SelectionData, KindSetsKeepSelectionOrder) {
    SelectionData data;
    Items added;
    // Sets 11 and 12 hold kinds 4096 and 8192.
    data.AddItem(Item(2, 8192, -1, 0, 4), added);
    data.AddItem(Item(2, 4096, -1, 1, 5), added);
    data.AddItem(Item(2, 16, 1, 3, 7), added);
    data.AddItem(Item(2, 16, 0, 9, 3), added);
    data.AddItem(Whole(2, 6), added);
    data.AddItem(Item(1, 2, 0, 0, 9), added);

    const ObjectSelectionData* entry = data.GetEntry(2);
    EXPECT_EQ(entry->GetKindData(4096)->GetCount(), 1u);
    EXPECT_EQ(entry->GetKindData(8192)->GetCount(), 1u);
    EXPECT_EQ(entry->GetKindData(1), nullptr);
    EXPECT_EQ(entry->GetKindData(24), nullptr);
    // Faces by order number, not by geometry index.
    EXPECT_EQ(entry->GetKindData(16)->GetItems(), (Items{Item(2, 16, 0, 9, 3), Item(2, 16, 1, 3, 7)}));

    // Walk order: entries by object id; the object item, then kinds in
    // ascending bit order.
    Items walked;
    data.GetItems(0x3fff, walked);
    EXPECT_EQ(walked, (Items{Item(1, 2, 0, 0, 9), Whole(2, 6), Item(2, 16, 0, 9, 3), Item(2, 16, 1, 3, 7),
                             Item(2, 4096, -1, 1, 5), Item(2, 8192, -1, 0, 4)}));
    EXPECT_EQ(data.GetCount(0x3000), 2);
    EXPECT_EQ(data.GetCount(0x3fff), 6);
    EXPECT_EQ(data.GetCount(1), 1);
    EXPECT_EQ(data.GetChildCount(2, 0x3ffe), 4);
    EXPECT_EQ(data.GetChildCount(9, 0x3ffe), 0);
    EXPECT_EQ(data.GetFirst(0x3fff), Item(2, 16, 0, 9, 3));
    EXPECT_EQ(data.GetFirst(0x3000), Item(2, 8192, -1, 0, 4));
    EXPECT_EQ(data.GetFirst(1), Whole(2, 6));
    EXPECT_EQ(data.FindIf(0x3fff, [](const SelectionItem& i) { return i.id.kind == 4096; }), Item(2, 4096, -1, 1, 5));

    // Counting: bit 1 adds nothing; 0x3ffe every component.
    std::uint32_t counter = 10;
    entry->CountItems(1, counter);
    EXPECT_EQ(counter, 10u);
    entry->CountItems(0x3ffe, counter);
    EXPECT_EQ(counter, 14u);

    // With a geometry index: only components, only of that geometry.
    Items children;
    data.GetChildren(2, 0x3fff, 1, children);
    EXPECT_EQ(children, Items{Item(2, 16, 1, 3, 7)});
    std::vector<int> indexes;
    data.ForEachItem(0x3fff, -1, [&indexes](const SelectionItem& i) { indexes.push_back(i.id.index); });
    EXPECT_EQ(indexes, (std::vector<int>{-1, 1, 0}));

    // Handles are removed like the others; a removed face put back under
    // its old number returns to its old place.
    Items removed;
    data.Remove(ComponentID(2, 8192, -1, 0), removed);
    data.Remove(ComponentID(2, 16, 0, 9), removed);
    EXPECT_EQ(removed, (Items{Item(2, 8192, -1, 0, 4), Item(2, 16, 0, 9, 3)}));
    data.AddItem(Item(2, 16, 0, 9, 3), added);
    EXPECT_EQ(entry->GetKindData(16)->GetItems(), (Items{Item(2, 16, 0, 9, 3), Item(2, 16, 1, 3, 7)}));
}

TEST(SelectionData, RepeatedNumbersStillRemoveTheNamedItem) {
    // Numbered lists from callers may repeat numbers: the list orders such
    // items by object id, geometry, kind and index, and removal finds the
    // one of the identifier.
    SelectionData data;
    Items added;
    data.AddItem(Item(1, 16, 2, 0, 5), added);
    data.AddItem(Item(1, 16, 1, 4, 5), added);
    data.AddItem(Item(1, 16, 1, 3, 5), added);
    EXPECT_EQ(data.GetEntry(1)->GetKindData(16)->GetItems(),
              (Items{Item(1, 16, 1, 3, 5), Item(1, 16, 1, 4, 5), Item(1, 16, 2, 0, 5)}));
    Items removed;
    data.Remove(ComponentID(1, 16, 2, 0), removed);
    data.Remove(ComponentID(1, 16, 1, 4), removed);
    EXPECT_EQ(removed, (Items{Item(1, 16, 2, 0, 5), Item(1, 16, 1, 4, 5)}));
    EXPECT_TRUE(data.Contains(ComponentID(1, 16, 1, 3)));
    EXPECT_EQ(data.GetCount(16), 1);
}

TEST(SelectionData, ItemsWithoutAGeometryIndexAreKeptLikeAnyOther) {
    // A face without a geometry index is no valid identifier, but it is
    // stored: the entry is not dropped under it and it counts as selected.
    SelectionData data;
    Items added;
    data.AddItem(Item(6, 16, -1, 2, 1), added);
    data.AddItem(Item(6, 4, 0, 0, 2), added);
    Items removed;
    data.Remove(ComponentID(6, 4, 0, 0), removed);
    EXPECT_TRUE(data.Contains(ComponentID(6, 16, -1, 2)));
    EXPECT_FALSE(data.IsEmpty(16));
    EXPECT_TRUE(data.ObjectHasChildren(6, 16));
    EXPECT_EQ(data.FindIf(16, [](const SelectionItem&) { return true; }), Item(6, 16, -1, 2, 1));
    data.TakeItems(0x3fff, removed);
    EXPECT_EQ(removed.back(), Item(6, 16, -1, 2, 1));
    EXPECT_TRUE(data.IsEmpty());
}

TEST(SelectionData, SearchesOfferOnlyObjectsSelectedAsAWhole) {
    SelectionData data;
    Items added;
    data.AddItem(Item(1, 16, 0, 0, 1), added);  // not selected as a whole
    data.AddItem(Whole(2, 2), added);
    std::vector<int> offered;
    const SelectionItem found = data.FindIf(0x3fff, [&offered](const SelectionItem& item) {
        offered.push_back(item.id.objectId * 100 + item.id.kind);
        return item.id.kind == 1;
    });
    EXPECT_EQ(found, Whole(2, 2));
    EXPECT_EQ(offered, (std::vector<int>{116, 201}));
    EXPECT_EQ(data.FindIf(1, [](const SelectionItem& item) { return item.id.objectId == 1; }), SelectionItem());

    // Empty: nothing found, and the first item is the empty identifier with
    // the largest order number.
    const SelectionData empty;
    EXPECT_EQ(empty.FindIf(0x3fff, [](const SelectionItem&) { return true; }), SelectionItem());
    EXPECT_EQ(empty.GetFirst(0x3fff), SelectionItem(ComponentID(), INT_MAX));
    EXPECT_EQ(empty.FindChildIf(1, 0x3fff, 0, [](const SelectionItem&) { return true; }), SelectionItem());
}

}  // namespace
