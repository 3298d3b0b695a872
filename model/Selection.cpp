#include "model/Selection.h"

#include "core/StringUtils.h"
#include "core/Translator.h"
#include "model/ObjectDB.h"
#include "model/SelectionModeTable.h"
#include "model/SimObject.h"

#include <algorithm>

Selection::Selection(ObjectDB* owner) : owner_(owner) {}

Selection::~Selection() = default;

// ------------------------------------------------------------ mode and messages

void Selection::SetMode(int mode) {
    if (mode == mode_) return;
    const int previous = mode_;
    mode_ = mode;
    SendModeChangeMsg(previous);
}

void Selection::SendChangeMsg(const Record& record) {
    if (owner_ == nullptr || blocked_) return;
    owner_->SendMsg(SelectionChangeMsg(this, record));
}

void Selection::SendModeChangeMsg(int previousMode) {
    if (owner_ == nullptr) return;
    owner_->SendMsg(SelectionModeChangeMsg(this, previousMode));
}

Selection::Record Selection::Finish(Edit& edit) {
    if (edit.added.empty() && edit.removed.empty()) return SelectionChangeData::S_CreateEmpty();
    Record record = SelectionChangeData::S_Create(edit.added, edit.removed);
    SendChangeMsg(record);
    return record;
}

// ------------------------------------------------------------ making items

geometry::ComponentID Selection::IdOf(const SimObject* object) {
    return object != nullptr ? ComponentID(object->GetID(), 1, -1, -1) : ComponentID();
}

SelectionItem Selection::ItemOf(const SimObject* object) {
    // The empty item stands for null and uses up no number.
    return object != nullptr ? ItemOf(object->GetID()) : SelectionItem();
}

std::vector<SelectionItem> Selection::ItemsOf(const std::vector<int>& objectIds) {
    std::vector<SelectionItem> items;
    items.reserve(objectIds.size());
    for (const int id : objectIds) items.push_back(ItemOf(id));
    return items;
}

std::vector<SelectionItem> Selection::ItemsOf(const std::vector<SimObject*>& objects) {
    std::vector<SelectionItem> items;
    items.reserve(objects.size());
    for (const SimObject* object : objects) items.push_back(ItemOf(object));
    return items;
}

std::vector<SelectionItem> Selection::ItemsOf(const std::vector<ComponentID>& ids) {
    std::vector<SelectionItem> items;
    items.reserve(ids.size());
    for (const ComponentID& id : ids) items.push_back(Numbered(id));
    return items;
}

// ------------------------------------------------------------ edits

Selection::Record Selection::AddItems(const std::vector<SelectionItem>& items) {
    Edit edit;
    for (const SelectionItem& item : items) data_.AddItem(item, edit.added);
    return Finish(edit);
}

Selection::Record Selection::Add(int objectId) { return AddItems({ItemOf(objectId)}); }
Selection::Record Selection::Add(const SimObject* object) { return AddItems({ItemOf(object)}); }
Selection::Record Selection::Add(const ComponentID& id) { return AddItems({Numbered(id)}); }
Selection::Record Selection::Add(const std::vector<int>& objectIds) { return AddItems(ItemsOf(objectIds)); }
Selection::Record Selection::Add(const std::vector<SimObject*>& objects) { return AddItems(ItemsOf(objects)); }
Selection::Record Selection::Add(const std::vector<ComponentID>& ids) { return AddItems(ItemsOf(ids)); }
Selection::Record Selection::Add(const std::vector<SelectionItem>& items) { return AddItems(items); }

void Selection::TakeComponentsOfRemovedObjects(Edit& edit) {
    // Only the items removed directly; what this appends is not looked at.
    const std::size_t direct = edit.removed.size();
    for (std::size_t i = 0; i < direct; ++i) {
        const ComponentID id = edit.removed[i].id;
        if (id.kind == 1) data_.TakeChildren(id.objectId, KindsGeometry, edit.removed);
    }
}

Selection::Record Selection::RemoveIds(const std::vector<ComponentID>& ids) {
    Edit edit;
    for (const ComponentID& id : ids) data_.Remove(id, edit.removed);
    TakeComponentsOfRemovedObjects(edit);
    return Finish(edit);
}

Selection::Record Selection::Remove(int objectId) { return RemoveIds({ComponentID(objectId, 1, -1, -1)}); }
Selection::Record Selection::Remove(const SimObject* object) { return RemoveIds({IdOf(object)}); }
Selection::Record Selection::Remove(const ComponentID& id) { return RemoveIds({id}); }

Selection::Record Selection::Remove(const std::vector<int>& objectIds) {
    std::vector<ComponentID> ids;
    for (const int id : objectIds) ids.emplace_back(id, 1, -1, -1);
    return RemoveIds(ids);
}

Selection::Record Selection::Remove(const std::vector<SimObject*>& objects) {
    std::vector<ComponentID> ids;
    for (const SimObject* object : objects) ids.push_back(IdOf(object));
    return RemoveIds(ids);
}

Selection::Record Selection::Remove(const std::vector<ComponentID>& ids) { return RemoveIds(ids); }

Selection::Record Selection::Remove(const std::vector<SelectionItem>& items) {
    std::vector<ComponentID> ids;
    for (const SelectionItem& item : items) ids.push_back(item.id);
    return RemoveIds(ids);
}

Selection::Record Selection::ToggleIds(const std::vector<ComponentID>& ids, const std::vector<bool>& numbered) {
    Edit edit;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (data_.Contains(ids[i])) {
            data_.Remove(ids[i], edit.removed);
        } else {
            // Numbered only now that it is to be added.
            data_.AddItem(numbered[i] ? Numbered(ids[i]) : SelectionItem(ids[i], -1), edit.added);
        }
    }
    TakeComponentsOfRemovedObjects(edit);
    return Finish(edit);
}

Selection::Record Selection::Toggle(int objectId) { return ToggleIds({ComponentID(objectId, 1, -1, -1)}, {true}); }
Selection::Record Selection::Toggle(const SimObject* object) { return ToggleIds({IdOf(object)}, {object != nullptr}); }
Selection::Record Selection::Toggle(const ComponentID& id) { return ToggleIds({id}, {true}); }

Selection::Record Selection::Toggle(const std::vector<int>& objectIds) {
    std::vector<ComponentID> ids;
    for (const int id : objectIds) ids.emplace_back(id, 1, -1, -1);
    return ToggleIds(ids, std::vector<bool>(ids.size(), true));
}

Selection::Record Selection::Toggle(const std::vector<SimObject*>& objects) {
    std::vector<ComponentID> ids;
    std::vector<bool> numbered;
    for (const SimObject* object : objects) {
        ids.push_back(IdOf(object));
        numbered.push_back(object != nullptr);
    }
    return ToggleIds(ids, numbered);
}

Selection::Record Selection::Toggle(const std::vector<ComponentID>& ids) {
    return ToggleIds(ids, std::vector<bool>(ids.size(), true));
}

Selection::Record Selection::Toggle(const std::vector<SelectionItem>& items) {
    std::vector<ComponentID> ids;
    for (const SelectionItem& item : items) ids.push_back(item.id);
    return ToggleIds(ids, std::vector<bool>(ids.size(), true));
}

Selection::Record Selection::ReplaceItems(int kinds, const std::vector<SelectionItem>& items, bool fromList) {
    Edit edit;
    data_.TakeItems(kinds, edit.removed);
    TakeComponentsOfRemovedObjects(edit);
    for (const SelectionItem& item : items) {
        if (fromList && (item.id.kind & kinds) == 0) continue;
        data_.AddItem(item, edit.added);
    }
    return Finish(edit);
}

Selection::Record Selection::Replace(int kinds, int objectId) { return ReplaceItems(kinds, {ItemOf(objectId)}, false); }
Selection::Record Selection::Replace(int kinds, const SimObject* object) {
    return ReplaceItems(kinds, {ItemOf(object)}, false);
}
Selection::Record Selection::Replace(int kinds, const ComponentID& id) { return ReplaceItems(kinds, {Numbered(id)}, false); }
Selection::Record Selection::Replace(int kinds, const SelectionItem& item) { return ReplaceItems(kinds, {item}, false); }
Selection::Record Selection::Replace(int kinds, const std::vector<int>& objectIds) {
    return ReplaceItems(kinds, ItemsOf(objectIds), true);
}
Selection::Record Selection::Replace(int kinds, const std::vector<SimObject*>& objects) {
    return ReplaceItems(kinds, ItemsOf(objects), true);
}
Selection::Record Selection::Replace(int kinds, const std::vector<ComponentID>& ids) {
    return ReplaceItems(kinds, ItemsOf(ids), true);
}
Selection::Record Selection::Replace(int kinds, const std::vector<SelectionItem>& items) {
    return ReplaceItems(kinds, items, true);
}

Selection::Record Selection::SelectWholeObjects(const std::vector<SelectionItem>& items) {
    SetMode(KindsObjectMode);
    return ReplaceItems(KindsObjectMode, items, true);
}

Selection::Record Selection::SelectObject(int objectId) { return SelectWholeObjects({ItemOf(objectId)}); }
Selection::Record Selection::SelectObject(const SimObject* object) { return SelectWholeObjects({ItemOf(object)}); }
Selection::Record Selection::SelectObjects(const std::vector<int>& objectIds) {
    return SelectWholeObjects(ItemsOf(objectIds));
}
Selection::Record Selection::SelectObjects(const std::vector<SimObject*>& objects) {
    return SelectWholeObjects(ItemsOf(objects));
}

Selection::Record Selection::Clear(int kinds) {
    Edit edit;
    data_.TakeItems(kinds, edit.removed);
    TakeComponentsOfRemovedObjects(edit);
    return Finish(edit);
}

Selection::Record Selection::Clear() { return Clear(KindsAll); }

Selection::Record Selection::ClearComponents(int objectId) {
    Edit edit;
    data_.TakeChildren(objectId, KindsGeometry, edit.removed);
    return Finish(edit);
}

Selection::Record Selection::ClearComponents(const SimObject* object) {
    if (object == nullptr) return SelectionChangeData::S_CreateEmpty();
    return ClearComponents(object->GetID());
}

void Selection::Apply(const Record& record) {
    if (!record) return;
    Edit edit;
    for (const SelectionItem& item : record->GetRemoved()) data_.Remove(item.id, edit.removed);
    for (const SelectionItem& item : record->GetAdded()) data_.AddItem(item, edit.added);
    Finish(edit);
}

void Selection::Revert(const Record& record) {
    if (!record) return;
    Edit edit;
    for (const SelectionItem& item : record->GetAdded()) data_.Remove(item.id, edit.removed);
    for (const SelectionItem& item : record->GetRemoved()) data_.AddItem(item, edit.added);
    Finish(edit);
}

Selection::Record Selection::Forget(const std::vector<SimObject*>& objects) {
    Edit edit;
    for (const SimObject* object : objects) {
        if (object != nullptr) data_.Remove(IdOf(object), edit.removed);
    }
    for (const SimObject* object : objects) {
        if (object != nullptr) data_.TakeChildren(object->GetID(), KindsComponents, edit.removed);
    }
    return Finish(edit);
}

// ------------------------------------------------------------ membership and counts

bool Selection::HasSelection(int kinds) const {
    const int mask = kinds & mode_;
    return mask != 0 && !data_.IsEmpty(mask);
}

bool Selection::IsObjectSelected(const SimObject* object) const {
    return object != nullptr && data_.IsObjectSelected(object->GetID());
}

int Selection::GetChildCount(const SimObject* object, int kinds) const {
    return object != nullptr ? data_.GetChildCount(object->GetID(), kinds) : 0;
}

bool Selection::HasChildren(const SimObject* object, int kinds) const {
    return object != nullptr && data_.ObjectHasChildren(object->GetID(), kinds);
}

geometry::ComponentID Selection::GetFirstComponent(int kinds) const { return data_.GetFirst(kinds).id; }

int Selection::GetFirstObjectID() const { return data_.GetFirst(1).id.objectId; }

SimObject* Selection::GetFirstObject() const { return FindObject(ObjectTableRows::AllObjects, GetFirstObjectID()); }

SimObject* Selection::FindObject(int row, int objectId) const {
    if (owner_ == nullptr || objectId < 0) return nullptr;
    if (row == ObjectTableRows::AllObjects) return owner_->GetObject(objectId);
    const ObjectDB::ObjectTable& table = owner_->GetTable(row);
    const auto found = table.find(objectId);
    return found != table.end() ? found->second : nullptr;
}

std::string Selection::GetDescription() const {
    std::vector<ComponentID> items;
    GetComponents(mode_, items);
    if (items.empty()) return std::string();
    const ComponentID& first = items.front();
    const SimObject* object = FindObject(ObjectTableRows::AllObjects, first.objectId);
    const std::string name = object != nullptr ? object->GetName() : std::string();
    if (items.size() == 1) {
        if (first.kind == 1) return name;
        return name + ":" + GetSelectionModeDisplayName(first.kind) + std::to_string(first.index);
    }
    const bool oneObject = std::all_of(items.begin(), items.end(),
                                       [&first](const ComponentID& id) { return id.objectId == first.objectId; });
    const std::string multiple = FillPlaceholders(Translator::Translate("ctxSelect", "Multiple (%1)"),
                                                  {std::to_string(items.size())});
    return oneObject ? name + ":" + multiple : multiple;
}

// ------------------------------------------------------------ lists and walks

void Selection::GetObjectIDs(std::vector<int>& out) const { GetObjectIDs(1, out); }

void Selection::GetObjectIDs(int kinds, std::vector<int>& out) const {
    data_.ForEachItem(kinds, [&out](const SelectionItem& item) { out.push_back(item.id.objectId); });
}

void Selection::GetComponents(int kinds, std::vector<ComponentID>& out) const {
    data_.ForEachItem(kinds, [&out](const SelectionItem& item) { out.push_back(item.id); });
}

void Selection::GetChildComponents(int objectId, int kinds, std::vector<ComponentID>& out) const {
    if ((kinds & 1) != 0 && data_.IsObjectSelected(objectId)) out.emplace_back(objectId, 1, -1, -1);
    data_.ForEachChildOf(objectId, kinds, [&out](const SelectionItem& item) { out.push_back(item.id); });
}

void Selection::GetChildComponents(int objectId, int kinds, int geometryIndex, std::vector<ComponentID>& out) const {
    if ((kinds & 1) != 0 && data_.IsObjectSelected(objectId)) out.emplace_back(objectId, 1, -1, -1);
    data_.ForEachChildOf(objectId, kinds, geometryIndex, [&out](const SelectionItem& item) { out.push_back(item.id); });
}

void Selection::GetChildIDs(int objectId, int kinds, int geometryIndex, std::vector<int>& out) const {
    data_.ForEachChildOf(objectId, kinds, geometryIndex,
                         [&out](const SelectionItem& item) { out.push_back(item.id.index); });
}

void Selection::GetGeometryIndexesByObjectID(int kinds, std::map<int, std::vector<int>>& out) const {
    std::map<int, std::vector<int>> found;
    data_.ForEachItem(kinds,
                      [&found](const SelectionItem& item) { found[item.id.objectId].push_back(item.id.geometryIndex); });
    for (auto& [objectId, indexes] : found) {
        std::sort(indexes.begin(), indexes.end());
        indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
        out[objectId] = std::move(indexes);
    }
}

void Selection::ForEachObjectID(const std::function<void(int)>& function) const {
    std::vector<int> ids;
    GetObjectIDs(ids);
    for (const int id : ids) function(id);
}

void Selection::ForEachObjectIDWithComponents(int kinds, const std::function<void(int)>& function) const {
    std::vector<int> ids;
    GetObjectIDs(kinds, ids);
    for (const int id : ids) function(id);
}

void Selection::ForEachObject(const std::function<void(SimObject*)>& function) const {
    if (owner_ == nullptr) return;
    ForEachObjectID([this, &function](int id) {
        if (SimObject* object = FindObject(ObjectTableRows::AllObjects, id)) function(object);
    });
}

void Selection::ForEachObjectWithComponents(int kinds, const std::function<void(SimObject*)>& function) const {
    if (owner_ == nullptr || kinds == 0) return;
    std::vector<int> ids;
    data_.ForEachObjectEntry([this, kinds, &ids](int id) {
        if (((kinds & 1) != 0 && data_.IsObjectSelected(id)) || data_.ObjectHasChildren(id, kinds)) ids.push_back(id);
    });
    for (const int id : ids) {
        if (SimObject* object = FindObject(ObjectTableRows::AllObjects, id)) function(object);
    }
}

void Selection::ForEachComponent(int kinds, const std::function<void(const ComponentID&)>& function) const {
    std::vector<ComponentID> items;
    GetComponents(kinds, items);
    for (const ComponentID& id : items) function(id);
}

void Selection::ForEachChildComponent(int objectId, int kinds, int geometryIndex,
                                      const std::function<void(const ComponentID&)>& function) const {
    data_.ForEachChildOf(objectId, kinds, geometryIndex, [&function](const SelectionItem& item) { function(item.id); });
}

void Selection::ForEachChildID(int objectId, int kinds, int geometryIndex,
                               const std::function<void(int)>& function) const {
    data_.ForEachChildOf(objectId, kinds, geometryIndex,
                         [&function](const SelectionItem& item) { function(item.id.index); });
}

// ------------------------------------------------------------ searches

int Selection::FindObjectIDIf(const std::function<bool(int)>& predicate) const {
    return data_.FindIf(1, [&predicate](const SelectionItem& item) { return predicate(item.id.objectId); }).id.objectId;
}

int Selection::FindObjectIDWithComponentsIf(int kinds, const std::function<bool(int)>& predicate) const {
    return data_.FindIf(kinds, [&predicate](const SelectionItem& item) { return predicate(item.id.objectId); })
        .id.objectId;
}

SimObject* Selection::FindObjectIf(const std::function<bool(SimObject*)>& predicate) const {
    return FindObjectWithComponentsIf(1, predicate);
}

SimObject* Selection::FindObjectWithComponentsIf(int kinds, const std::function<bool(SimObject*)>& predicate) const {
    if (owner_ == nullptr || kinds == 0) return nullptr;
    SimObject* result = nullptr;
    data_.FindIf(kinds, [this, &predicate, &result](const SelectionItem& item) {
        SimObject* object = FindObject(ObjectTableRows::AllObjects, item.id.objectId);
        if (object == nullptr || !predicate(object)) return false;
        result = object;
        return true;
    });
    return result;
}

geometry::ComponentID Selection::FindComponentIf(int kinds,
                                                 const std::function<bool(const ComponentID&)>& predicate) const {
    return data_.FindIf(kinds, [&predicate](const SelectionItem& item) { return predicate(item.id); }).id;
}

geometry::ComponentID Selection::FindChildComponentIf(int objectId, int kinds, int geometryIndex,
                                                      const std::function<bool(const ComponentID&)>& predicate) const {
    return data_
        .FindChildIf(objectId, kinds, geometryIndex, [&predicate](const SelectionItem& item) { return predicate(item.id); })
        .id;
}

int Selection::FindChildIDIf(int objectId, int kinds, int geometryIndex, const std::function<bool(int)>& predicate) const {
    const SelectionItem found = data_.FindChildIf(
        objectId, kinds, geometryIndex, [&predicate](const SelectionItem& item) { return predicate(item.id.index); });
    return found.id.objectId >= 0 ? found.id.index : -1;
}
