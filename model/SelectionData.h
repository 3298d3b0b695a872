#pragma once

#include "model/SelectionItem.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <unordered_map>
#include <vector>

// The store behind a selection: per object, whether it is selected as a
// whole and which of its components are, kind by kind, in selection order.
// Every editing step appends what it actually stored or removed to the
// caller's list.
//
// Kind masks: bit 1 stands for the object items (of objects selected as a
// whole), bit 2 << i for kind set i. Walks go entry by entry in ascending
// object id, and in each entry the object item first, then the kind sets in
// ascending bit order, each in selection order. A geometry index, where one
// is given, limits the component items only.

using SelectionItemFunction = std::function<void(const SelectionItem&)>;
using SelectionItemPredicate = std::function<bool(const SelectionItem&)>;

// The set of one component kind of one object: a hash index from the
// identifier to its order number, and the items ordered as SelectionItemLess.
class KindSelectionData {
public:
    // Whether the identifier is in the set; writes its order number.
    bool Find(const geometry::ComponentID& id, std::int32_t* order = nullptr) const;
    // Into the list at its place; false, inserting nothing, when an equal
    // item (all five fields) is there.
    bool Insert(const SelectionItem& item);
    // Stores an identifier not yet in the set (whatever the order numbers)
    // and appends it to added.
    void Add(const SelectionItem& item, std::vector<SelectionItem>& added);
    // Removes exactly that identifier, appending it with its order number.
    void Remove(const geometry::ComponentID& id, std::vector<SelectionItem>& removed);
    // Appends every item in list order, then empties the set.
    void TakeAll(std::vector<SelectionItem>& out);
    // Empties the index; the caller empties the list.
    void Clear();

    const std::vector<SelectionItem>& GetItems() const { return items_; }
    std::size_t GetCount() const { return items_.size(); }
    bool IsEmpty() const { return items_.empty(); }

private:
    std::unordered_map<geometry::ComponentID, std::int32_t, ComponentIDHasher> index_;
    std::vector<SelectionItem> items_;
};

class ObjectSelectionData {
public:
    // The entry of an object: not selected as a whole, nothing selected.
    explicit ObjectSelectionData(const SelectionItem& objectItem);

    const SelectionItem& GetObjectItem() const { return objectItem_; }
    // Selected as a whole: the object item has an order of 0 or more.
    bool IsSelected() const { return objectItem_.order >= 0; }
    // The set of a component kind (2 to 8192); null for any other value.
    KindSelectionData* GetKindData(int kind);
    const KindSelectionData* GetKindData(int kind) const;

    // A component item of this object in the set of its kind (never kind 1).
    bool Contains(const geometry::ComponentID& id) const;
    // Whether a kind set of the mask holds anything.
    bool HasChildren(int kinds) const;
    int GetChildCount(int kinds) const;
    // Adds the sizes of the kind sets of the mask to counter (bit 1 adds
    // nothing here).
    void CountItems(int kinds, std::uint32_t& counter) const;
    void GetChildren(int kinds, std::vector<SelectionItem>& out) const;
    void GetChildren(int kinds, int geometryIndex, std::vector<SelectionItem>& out) const;
    void ForEachChild(int kinds, const SelectionItemFunction& function) const;
    void ForEachChild(int kinds, int geometryIndex, const SelectionItemFunction& function) const;
    // The first component item that satisfies the predicate, or null.
    const SelectionItem* FindChildIf(int kinds, const SelectionItemPredicate& predicate) const;
    const SelectionItem* FindChildIf(int kinds, int geometryIndex, const SelectionItemPredicate& predicate) const;

    // Empties the sets of the mask, appending their items set by set.
    void TakeChildren(int kinds, std::vector<SelectionItem>& removed);
    // Selected as a whole: appends the object item and makes it
    // {id, 1, -1, -1} with order -1.
    void TakeObjectItem(std::vector<SelectionItem>& removed);
    // Not selected as a whole: the item becomes the object item and is
    // appended to added.
    void SetObjectItem(const SelectionItem& item, std::vector<SelectionItem>& added);
    // A component item of this object: out of the set of its kind.
    void Remove(const geometry::ComponentID& id, std::vector<SelectionItem>& removed);
    // A component item of this object with a component index of 0 or more:
    // into the set of its kind.
    void AddComponentItem(const SelectionItem& item, std::vector<SelectionItem>& added);
    // Nothing selected: not as a whole, and no set holds anything.
    bool IsEmpty() const { return !IsSelected() && !HasChildren(SelectionEnums::KindsComponents); }

private:
    void Visit(int kinds, std::optional<int> geometryIndex,
               const std::function<bool(const SelectionItem&)>& visitor) const;

    SelectionItem objectItem_;
    std::array<KindSelectionData, SelectionEnums::kKindSetCount> kinds_;
};

class SelectionData {
public:
    // Stores the item unless it is stored already: a whole object makes or
    // completes its entry; a component item needs a component kind and a
    // component index of 0 or more (otherwise nothing, and no entry). Items
    // with object id -1 store nothing. What is stored is appended to added.
    void AddItem(const SelectionItem& item, std::vector<SelectionItem>& added);
    // Removes exactly that item; the entry goes when nothing of it is left.
    void Remove(const geometry::ComponentID& id, std::vector<SelectionItem>& removed);
    // Every item of the kinds, in walk order; emptied entries go.
    void TakeItems(int kinds, std::vector<SelectionItem>& removed);
    // The component items of the kinds of one object (never its object item).
    void TakeChildren(int objectId, int kinds, std::vector<SelectionItem>& removed);

    bool Contains(const geometry::ComponentID& id) const;
    bool IsObjectSelected(int objectId) const;
    bool ObjectHasChildren(int objectId, int kinds) const;
    // No entry at all.
    bool IsEmpty() const { return entries_.empty(); }
    // No item of the kinds.
    bool IsEmpty(int kinds) const;
    int GetCount(int kinds) const;
    int GetChildCount(int objectId, int kinds) const;
    // The item of the kinds with the smallest order number (the first met
    // on a tie); the empty identifier with order 2147483647 when none.
    SelectionItem GetFirst(int kinds) const;
    void GetItems(int kinds, std::vector<SelectionItem>& out) const;
    void GetChildren(int objectId, int kinds, int geometryIndex, std::vector<SelectionItem>& out) const;
    void ForEachItem(int kinds, const SelectionItemFunction& function) const;
    void ForEachItem(int kinds, int geometryIndex, const SelectionItemFunction& function) const;
    void ForEachChildOf(int objectId, int kinds, const SelectionItemFunction& function) const;
    void ForEachChildOf(int objectId, int kinds, int geometryIndex, const SelectionItemFunction& function) const;
    // The key of every entry, whatever is selected in it.
    void ForEachObjectEntry(const std::function<void(int)>& function) const;
    // The first item of the kinds, in walk order, that satisfies the
    // predicate; the empty item when none does.
    SelectionItem FindIf(int kinds, const SelectionItemPredicate& predicate) const;
    SelectionItem FindChildIf(int objectId, int kinds, int geometryIndex, const SelectionItemPredicate& predicate) const;
    // The entry of an object, or null.
    const ObjectSelectionData* GetEntry(int objectId) const;

private:
    void Walk(int kinds, std::optional<int> geometryIndex, const std::function<bool(const SelectionItem&)>& visitor) const;
    void DropIfEmpty(std::map<int, ObjectSelectionData>::iterator entry);

    // Ordered by object id, so every walk has one defined order.
    std::map<int, ObjectSelectionData> entries_;
};
