#include "model/SelectionData.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <tuple>

namespace {

// The kind set of a component kind: i for kind 2 << i; -1 for anything that
// is not one of the thirteen bits.
int KindSetIndex(int kind) {
    if (kind < 2 || kind > 8192 || !std::has_single_bit(static_cast<unsigned>(kind))) return -1;
    return std::countr_zero(static_cast<unsigned>(kind)) - 1;
}

bool HasKindSet(int kinds, int set) { return (kinds & (2 << set)) != 0; }

std::uint64_t Fnv1aOfInt(std::int32_t value) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        hash ^= (bits >> shift) & 0xffu;
        hash *= 0x100000001b3ull;
    }
    return hash;
}

}  // namespace

// ------------------------------------------------------------ items and records

bool SelectionItemLess(const SelectionItem& a, const SelectionItem& b) {
    return std::tie(a.order, a.id.objectId, a.id.geometryIndex, a.id.kind, a.id.index) <
           std::tie(b.order, b.id.objectId, b.id.geometryIndex, b.id.kind, b.id.index);
}

std::uint64_t HashComponentID(const geometry::ComponentID& id) {
    const std::uint64_t h1 = Fnv1aOfInt(id.geometryIndex);
    const std::uint64_t h2 = Fnv1aOfInt(id.index);
    return h1 ^ (h2 + 0x9e3779b9ull + (h1 << 6) + (h1 >> 2));
}

SelectionChangeData::Ptr SelectionChangeData::S_Create(std::vector<SelectionItem>& added,
                                                       std::vector<SelectionItem>& removed) {
    auto record = std::make_shared<SelectionChangeData>();
    record->added_.swap(added);
    record->removed_.swap(removed);
    added.clear();
    removed.clear();
    return record;
}

SelectionChangeData::Ptr SelectionChangeData::S_CreateEmpty() { return std::make_shared<SelectionChangeData>(); }

// ------------------------------------------------------------ KindSelectionData

bool KindSelectionData::Find(const geometry::ComponentID& id, std::int32_t* order) const {
    const auto found = index_.find(id);
    if (found == index_.end()) return false;
    if (order != nullptr) *order = found->second;
    return true;
}

bool KindSelectionData::Insert(const SelectionItem& item) {
    const auto place = std::lower_bound(items_.begin(), items_.end(), item, SelectionItemLess);
    if (place != items_.end() && *place == item) return false;
    items_.insert(place, item);
    return true;
}

void KindSelectionData::Add(const SelectionItem& item, std::vector<SelectionItem>& added) {
    if (index_.count(item.id) != 0) return;
    Insert(item);
    index_.emplace(item.id, item.order);
    added.push_back(item);
}

void KindSelectionData::Remove(const geometry::ComponentID& id, std::vector<SelectionItem>& removed) {
    const auto found = index_.find(id);
    if (found == index_.end()) return;
    const std::int32_t order = found->second;
    auto place = std::lower_bound(items_.begin(), items_.end(), order,
                                  [](const SelectionItem& item, std::int32_t number) { return item.order < number; });
    // Order numbers given by the caller (numbered lists, replays) may
    // repeat: only the item of this identifier goes.
    while (place != items_.end() && place->order == order && !(place->id == id)) ++place;
    if (place == items_.end() || place->order != order) return;
    removed.push_back(*place);
    items_.erase(place);
    index_.erase(found);
}

void KindSelectionData::TakeAll(std::vector<SelectionItem>& out) {
    out.insert(out.end(), items_.begin(), items_.end());
    items_.clear();
    Clear();
}

void KindSelectionData::Clear() { index_.clear(); }

// ------------------------------------------------------------ ObjectSelectionData

ObjectSelectionData::ObjectSelectionData(const SelectionItem& objectItem) : objectItem_(objectItem) {}

KindSelectionData* ObjectSelectionData::GetKindData(int kind) {
    const int set = KindSetIndex(kind);
    return set >= 0 ? &kinds_[static_cast<std::size_t>(set)] : nullptr;
}

const KindSelectionData* ObjectSelectionData::GetKindData(int kind) const {
    const int set = KindSetIndex(kind);
    return set >= 0 ? &kinds_[static_cast<std::size_t>(set)] : nullptr;
}

bool ObjectSelectionData::Contains(const geometry::ComponentID& id) const {
    if (id.objectId != objectItem_.id.objectId) return false;
    const KindSelectionData* set = GetKindData(id.kind);
    return set != nullptr && set->Find(id);
}

void ObjectSelectionData::Visit(int kinds, std::optional<int> geometryIndex,
                                const std::function<bool(const SelectionItem&)>& visitor) const {
    for (int set = 0; set < SelectionEnums::kKindSetCount; ++set) {
        if (!HasKindSet(kinds, set)) continue;
        for (const SelectionItem& item : kinds_[static_cast<std::size_t>(set)].GetItems()) {
            if (geometryIndex && item.id.geometryIndex != *geometryIndex) continue;
            if (!visitor(item)) return;
        }
    }
}

bool ObjectSelectionData::HasChildren(int kinds) const {
    for (int set = 0; set < SelectionEnums::kKindSetCount; ++set) {
        if (HasKindSet(kinds, set) && !kinds_[static_cast<std::size_t>(set)].IsEmpty()) return true;
    }
    return false;
}

int ObjectSelectionData::GetChildCount(int kinds) const {
    std::uint32_t count = 0;
    CountItems(kinds, count);
    return static_cast<int>(count);
}

void ObjectSelectionData::CountItems(int kinds, std::uint32_t& counter) const {
    for (int set = 0; set < SelectionEnums::kKindSetCount; ++set) {
        if (HasKindSet(kinds, set)) counter += static_cast<std::uint32_t>(kinds_[static_cast<std::size_t>(set)].GetCount());
    }
}

void ObjectSelectionData::GetChildren(int kinds, std::vector<SelectionItem>& out) const {
    Visit(kinds, std::nullopt, [&out](const SelectionItem& item) {
        out.push_back(item);
        return true;
    });
}

void ObjectSelectionData::GetChildren(int kinds, int geometryIndex, std::vector<SelectionItem>& out) const {
    Visit(kinds, geometryIndex, [&out](const SelectionItem& item) {
        out.push_back(item);
        return true;
    });
}

void ObjectSelectionData::ForEachChild(int kinds, const SelectionItemFunction& function) const {
    Visit(kinds, std::nullopt, [&function](const SelectionItem& item) {
        function(item);
        return true;
    });
}

void ObjectSelectionData::ForEachChild(int kinds, int geometryIndex, const SelectionItemFunction& function) const {
    Visit(kinds, geometryIndex, [&function](const SelectionItem& item) {
        function(item);
        return true;
    });
}

const SelectionItem* ObjectSelectionData::FindChildIf(int kinds, const SelectionItemPredicate& predicate) const {
    const SelectionItem* result = nullptr;
    Visit(kinds, std::nullopt, [&result, &predicate](const SelectionItem& item) {
        if (!predicate(item)) return true;
        result = &item;
        return false;
    });
    return result;
}

const SelectionItem* ObjectSelectionData::FindChildIf(int kinds, int geometryIndex,
                                                      const SelectionItemPredicate& predicate) const {
    const SelectionItem* result = nullptr;
    Visit(kinds, geometryIndex, [&result, &predicate](const SelectionItem& item) {
        if (!predicate(item)) return true;
        result = &item;
        return false;
    });
    return result;
}

void ObjectSelectionData::TakeChildren(int kinds, std::vector<SelectionItem>& removed) {
    for (int set = 0; set < SelectionEnums::kKindSetCount; ++set) {
        if (HasKindSet(kinds, set)) kinds_[static_cast<std::size_t>(set)].TakeAll(removed);
    }
}

void ObjectSelectionData::TakeObjectItem(std::vector<SelectionItem>& removed) {
    if (!IsSelected()) return;
    removed.push_back(objectItem_);
    objectItem_ = SelectionItem::S_WholeObject(objectItem_.id.objectId, -1);
}

void ObjectSelectionData::SetObjectItem(const SelectionItem& item, std::vector<SelectionItem>& added) {
    if (IsSelected()) return;
    objectItem_ = item;
    added.push_back(item);
}

void ObjectSelectionData::Remove(const geometry::ComponentID& id, std::vector<SelectionItem>& removed) {
    if (id.objectId != objectItem_.id.objectId) return;
    if (KindSelectionData* set = GetKindData(id.kind)) set->Remove(id, removed);
}

void ObjectSelectionData::AddComponentItem(const SelectionItem& item, std::vector<SelectionItem>& added) {
    if (item.id.objectId != objectItem_.id.objectId || item.id.index < 0) return;
    if (KindSelectionData* set = GetKindData(item.id.kind)) set->Add(item, added);
}

// ------------------------------------------------------------ SelectionData

void SelectionData::AddItem(const SelectionItem& item, std::vector<SelectionItem>& added) {
    const int objectId = item.id.objectId;
    if (objectId == -1) return;
    if (item.id.kind == 1) {
        const auto entry = entries_.find(objectId);
        if (entry == entries_.end()) {
            entries_.emplace(objectId, ObjectSelectionData(item));
            added.push_back(item);
        } else {
            entry->second.SetObjectItem(item, added);
        }
        return;
    }
    // A refused component leaves no entry behind.
    if (KindSetIndex(item.id.kind) < 0 || item.id.index < 0) return;
    auto entry = entries_.find(objectId);
    if (entry == entries_.end()) {
        const SelectionItem unselected(geometry::ComponentID(objectId, 1, item.id.geometryIndex, -1), -1);
        entry = entries_.emplace(objectId, ObjectSelectionData(unselected)).first;
    }
    entry->second.AddComponentItem(item, added);
}

void SelectionData::DropIfEmpty(std::map<int, ObjectSelectionData>::iterator entry) {
    if (entry->second.IsEmpty()) entries_.erase(entry);
}

void SelectionData::Remove(const geometry::ComponentID& id, std::vector<SelectionItem>& removed) {
    const auto entry = entries_.find(id.objectId);
    if (entry == entries_.end()) return;
    if (id.kind == 1) {
        entry->second.TakeObjectItem(removed);
    } else {
        entry->second.Remove(id, removed);
    }
    DropIfEmpty(entry);
}

void SelectionData::TakeItems(int kinds, std::vector<SelectionItem>& removed) {
    for (auto entry = entries_.begin(); entry != entries_.end();) {
        if ((kinds & 1) != 0) entry->second.TakeObjectItem(removed);
        entry->second.TakeChildren(kinds, removed);
        entry = entry->second.IsEmpty() ? entries_.erase(entry) : std::next(entry);
    }
}

void SelectionData::TakeChildren(int objectId, int kinds, std::vector<SelectionItem>& removed) {
    const auto entry = entries_.find(objectId);
    if (entry == entries_.end()) return;
    entry->second.TakeChildren(kinds, removed);
    DropIfEmpty(entry);
}

const ObjectSelectionData* SelectionData::GetEntry(int objectId) const {
    const auto entry = entries_.find(objectId);
    return entry != entries_.end() ? &entry->second : nullptr;
}

bool SelectionData::Contains(const geometry::ComponentID& id) const {
    const ObjectSelectionData* entry = GetEntry(id.objectId);
    if (entry == nullptr) return false;
    if (id.kind == 1) return entry->IsSelected();
    return entry->Contains(id);
}

bool SelectionData::IsObjectSelected(int objectId) const {
    const ObjectSelectionData* entry = GetEntry(objectId);
    return entry != nullptr && entry->IsSelected();
}

bool SelectionData::ObjectHasChildren(int objectId, int kinds) const {
    const ObjectSelectionData* entry = GetEntry(objectId);
    return entry != nullptr && entry->HasChildren(kinds);
}

bool SelectionData::IsEmpty(int kinds) const {
    for (const auto& [id, entry] : entries_) {
        if ((kinds & 1) != 0 && entry.IsSelected()) return false;
        if (entry.HasChildren(kinds)) return false;
    }
    return true;
}

int SelectionData::GetCount(int kinds) const {
    std::uint32_t count = 0;
    for (const auto& [id, entry] : entries_) {
        if ((kinds & 1) != 0 && entry.IsSelected()) ++count;
        entry.CountItems(kinds, count);
    }
    return static_cast<int>(count);
}

int SelectionData::GetChildCount(int objectId, int kinds) const {
    const ObjectSelectionData* entry = GetEntry(objectId);
    return entry != nullptr ? entry->GetChildCount(kinds) : 0;
}

void SelectionData::Walk(int kinds, std::optional<int> geometryIndex,
                         const std::function<bool(const SelectionItem&)>& visitor) const {
    for (const auto& [id, entry] : entries_) {
        if ((kinds & 1) != 0 && entry.IsSelected() && !visitor(entry.GetObjectItem())) return;
        bool stopped = false;
        const auto visit = [&stopped, &visitor](const SelectionItem& item) {
            stopped = !visitor(item);
            return stopped;
        };
        if (geometryIndex) {
            entry.FindChildIf(kinds, *geometryIndex, visit);
        } else {
            entry.FindChildIf(kinds, visit);
        }
        if (stopped) return;
    }
}

SelectionItem SelectionData::GetFirst(int kinds) const {
    SelectionItem first(geometry::ComponentID(), INT_MAX);
    Walk(kinds, std::nullopt, [&first](const SelectionItem& item) {
        if (item.order < first.order) first = item;
        return true;
    });
    return first;
}

void SelectionData::GetItems(int kinds, std::vector<SelectionItem>& out) const {
    Walk(kinds, std::nullopt, [&out](const SelectionItem& item) {
        out.push_back(item);
        return true;
    });
}

void SelectionData::GetChildren(int objectId, int kinds, int geometryIndex, std::vector<SelectionItem>& out) const {
    if (const ObjectSelectionData* entry = GetEntry(objectId)) entry->GetChildren(kinds, geometryIndex, out);
}

void SelectionData::ForEachItem(int kinds, const SelectionItemFunction& function) const {
    Walk(kinds, std::nullopt, [&function](const SelectionItem& item) {
        function(item);
        return true;
    });
}

void SelectionData::ForEachItem(int kinds, int geometryIndex, const SelectionItemFunction& function) const {
    Walk(kinds, geometryIndex, [&function](const SelectionItem& item) {
        function(item);
        return true;
    });
}

void SelectionData::ForEachChildOf(int objectId, int kinds, const SelectionItemFunction& function) const {
    if (const ObjectSelectionData* entry = GetEntry(objectId)) entry->ForEachChild(kinds, function);
}

void SelectionData::ForEachChildOf(int objectId, int kinds, int geometryIndex,
                                   const SelectionItemFunction& function) const {
    if (const ObjectSelectionData* entry = GetEntry(objectId)) entry->ForEachChild(kinds, geometryIndex, function);
}

void SelectionData::ForEachObjectEntry(const std::function<void(int)>& function) const {
    // Over a copy of the keys: the function may edit the selection.
    std::vector<int> ids;
    ids.reserve(entries_.size());
    for (const auto& [id, entry] : entries_) ids.push_back(id);
    for (const int id : ids) function(id);
}

SelectionItem SelectionData::FindIf(int kinds, const SelectionItemPredicate& predicate) const {
    SelectionItem result;
    // Object items only of objects selected as a whole, as every walk.
    Walk(kinds, std::nullopt, [&result, &predicate](const SelectionItem& item) {
        if (!predicate(item)) return true;
        result = item;
        return false;
    });
    return result;
}

SelectionItem SelectionData::FindChildIf(int objectId, int kinds, int geometryIndex,
                                         const SelectionItemPredicate& predicate) const {
    const ObjectSelectionData* entry = GetEntry(objectId);
    if (entry == nullptr) return SelectionItem();
    const SelectionItem* found = entry->FindChildIf(kinds, geometryIndex, predicate);
    return found != nullptr ? *found : SelectionItem();
}
