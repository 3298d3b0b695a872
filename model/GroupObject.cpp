#include "model/GroupObject.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "core/EnumStringTable.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/attrs/SimObjectAttr.h"

#include <algorithm>
#include <memory>

namespace {

EnumStringTable MakeGroupTypeTable() {
    EnumStringTable table;
    static const struct {
        int value;
        const char* key;
        const char* displayName;
    } kRows[] = {
        {GroupObjectEnums::GroupZone, "GroupZone", "Zone"},
        {GroupObjectEnums::GroupPerimeter, "GroupPerimeter", "Perimeter"},
        {GroupObjectEnums::GroupRouteBank, "GroupRouteBank", "Route Bank"},
        {GroupObjectEnums::GroupElevatorBank, "GroupElevatorBank", "Elevator Bank"},
        {GroupObjectEnums::GroupCollection, "GroupCollection", "Collection"},
        {GroupObjectEnums::GroupTransform, "GroupTransform", "Transform"},
    };
    for (const auto& row : kRows) table.AddWithDisplayName(row.value, row.key, row.displayName);
    return table;
}

// The GlobalIDs of a plain or weighted list; none for any other value.
bool CopyListIDs(const AttributeData& value, std::vector<px::GlobalID>& out) {
    const int type = value.GetDataType();
    if (type != AttributeData::DataTypeVectorGlobalID && type != AttributeData::DataTypeVectorWeightedGlobalID) {
        return false;
    }
    out = value.GetVectorGlobalIDRef();
    return true;
}

}  // namespace

const EnumStringTable& GetGroupTypeTable() {
    static const EnumStringTable table = MakeGroupTypeTable();
    return table;
}

int GetGroupTypeFromKey(std::string_view key) { return GetGroupTypeTable().GetValue(key); }

// ------------------------------------------------------------ GroupObject

GroupObject::GroupObject(const px::GlobalID& globalId, int id, const std::string& name) : SimObject(globalId, id, name) {
    AddAttributeWithFlags(std::make_unique<SimObjectAttr::Enabled>(), 0);
    AddInternalAttribute(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(false)));
    AddInternalAttribute(std::make_unique<GroupObjectAttr::BaseMembersDirtyCount>());
}

GroupObject::~GroupObject() = default;

int GroupObject::GetObjectType() const { return 14; }

int GroupObject::GetObjectSubType() const { return GetGroupType(); }

std::string GroupObject::GetTypeKey() const { return GetGroupTypeTable().GetKey(GetGroupType()); }

std::string GroupObject::GetTypeDisplayName() const { return GetGroupTypeTable().GetDisplayName(GetGroupType()); }

bool GroupObject::Init(const Settings* settings) {
    const bool result = SimObject::Init(settings);
    UpdateVisible();
    return result;
}

GroupObject* GroupObject::AsGroupObject() { return this; }

const GroupObject* GroupObject::AsGroupObject() const { return this; }

void GroupObject::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    SimObject::HandleAttributeChange(attribute, oldValue);
    if (attribute.GetID() != GetMemberAttributeID()) return;
    UpdateVisible();
    if (HasStateFlag(FlagUpdateGuard)) return;
    if (Attribute* count = GetAttribute(GroupObjectAttr::BaseMembersDirtyCount::kAttributeID)) {
        count->SetValue(count->GetInt() + 1);
    }
}

void GroupObject::OnAttributeChanged(int attributeId, SimObject* changed, const Attribute& attribute,
                                     const AttributeData& oldValue) {
    SimObject::OnAttributeChanged(attributeId, changed, attribute, oldValue);
    if (attribute.GetID() == SimObjectAttr::Visible::kAttributeID) UpdateVisible();
}

void GroupObject::BeginBatchUpdate() {}

void GroupObject::EndBatchUpdate() {
    if (GetObjectDB() && visibilityPending_) UpdateVisible();
}

void GroupObject::ForEachMemberGlobalID(const GlobalIDFunction& function) const {
    ForEachBaseMemberGlobalID(function);
}

void GroupObject::ForEachMember(const MemberFunction& function) const {
    const std::shared_ptr<ObjectDB> db = GetObjectDB();
    if (!db) return;
    ForEachBaseMemberGlobalID([&db, &function](const px::GlobalID& id) {
        if (SimObject* member = db->GetObject(id)) function(member);
    });
}

void GroupObject::ForEachWeightedMember(const WeightedMemberFunction& function) const {
    const Attribute* attribute = GetAttribute(GetMemberAttributeID());
    const std::shared_ptr<ObjectDB> db = GetObjectDB();
    if (attribute == nullptr || !db) return;
    const AttributeData& value = attribute->GetData();
    const int type = value.GetDataType();
    std::vector<px::GlobalID> ids;
    std::vector<double> weights;
    bool equalShares = type == AttributeData::DataTypeVectorGlobalID;
    if (type == AttributeData::DataTypeVectorWeightedGlobalID) {
        const WeightedGlobalIDVector& list = value.GetWeightedGlobalIDVectorRef();
        equalShares = list.GetType() == WeightedGlobalIDVector::WeightedNone;
        ids = list.GetGlobalIDs();
        weights = list.GetWeights();
    } else if (equalShares) {
        ids = value.GetVectorGlobalIDRef();
    } else {
        return;
    }
    // Copies: the function may change the list.
    const double share = ids.empty() ? 0.0 : 1.0 / static_cast<double>(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SimObject* member = db->GetObject(ids[i]);
        if (member == nullptr) continue;
        if (equalShares) {
            function(member, share);
        } else {
            function(member, i < weights.size() ? weights[i] : 0.0);
        }
    }
}

bool GroupObject::SetBaseMemberGlobalIDs(const std::vector<px::GlobalID>& ids) {
    Attribute* attribute = GetAttribute(GetMemberAttributeID());
    if (attribute == nullptr) return false;
    if (attribute->GetData().GetDataType() == AttributeData::DataTypeVectorWeightedGlobalID) {
        WeightedGlobalIDVector list = attribute->GetData().GetWeightedGlobalIDVector();
        list.SetGlobalIDs(list.GetType(), ids);
        return attribute->SetValue(list);
    }
    return attribute->SetValue(ids);
}

void GroupObject::ForEachBaseMemberGlobalID(const GlobalIDFunction& function) const {
    const Attribute* attribute = GetAttribute(GetMemberAttributeID());
    if (attribute == nullptr) return;
    std::vector<px::GlobalID> ids;
    if (!CopyListIDs(attribute->GetData(), ids)) return;
    for (const px::GlobalID& id : ids) function(id);
}

std::vector<px::GlobalID> GroupObject::GetBaseMemberGlobalIDs() const {
    std::vector<px::GlobalID> ids;
    CopyBaseMemberGlobalIDs(ids);
    return ids;
}

void GroupObject::CopyBaseMemberGlobalIDs(std::vector<px::GlobalID>& out) const {
    const Attribute* attribute = GetAttribute(GetMemberAttributeID());
    if (attribute == nullptr) return;
    out = attribute->GetData().GetVectorGlobalIDRef();
}

bool GroupObject::HasBaseMemberGlobalID(const px::GlobalID& id) const {
    bool found = false;
    ForEachBaseMemberGlobalID([&found, &id](const px::GlobalID& member) { found = found || member == id; });
    return found;
}

int GroupObject::GetMemberCount() const {
    const Attribute* attribute = GetAttribute(GetMemberAttributeID());
    return attribute != nullptr ? attribute->GetData().GetCount() : 0;
}

bool GroupObject::HasMembers() const {
    const Attribute* attribute = GetAttribute(GetMemberAttributeID());
    return attribute != nullptr && !attribute->GetData().IsEmpty();
}

void GroupObject::UpdateVisible() {
    if (IsUpdateDeferred()) {
        visibilityPending_ = true;
        return;
    }
    visibilityPending_ = false;
    if (HasMembers()) {
        bool anyVisible = false;
        bool anyCarries = false;
        ForEachMember([&anyVisible, &anyCarries](SimObject* member) {
            if (member->GetAttribute(SimObjectAttr::Visible::kAttributeID) == nullptr) return;
            anyCarries = true;
            anyVisible = anyVisible || member->IsVisibleStrict();
        });
        if (anyCarries && !anyVisible) {
            SetVisible(false);
            return;
        }
    }
    SetVisible(true);
}

// ------------------------------------------------------------ TwoWayGroupObject

TwoWayGroupObject::TwoWayGroupObject(const px::GlobalID& globalId, int id, const std::string& name)
    : GroupObject(globalId, id, name) {}

TwoWayGroupObject::~TwoWayGroupObject() = default;

bool TwoWayGroupObject::Init(const Settings* settings) {
    if (IsInitialised()) return true;
    if (!GroupObject::Init(settings)) return false;
    const std::vector<px::GlobalID> ids = GetBaseMemberGlobalIDs();
    if (!ids.empty()) {
        RemoveMemberReferences(ids);
        AddMemberReferences(ids);
    }
    return true;
}

void TwoWayGroupObject::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    GroupObject::HandleAttributeChange(attribute, oldValue);
    if (HasStateFlag(FlagUpdateGuard) || attribute.GetID() != GetMemberAttributeID()) return;
    std::vector<px::GlobalID> old;
    std::vector<px::GlobalID> current;
    CopyListIDs(oldValue, old);
    CopyListIDs(attribute.GetData(), current);
    UpdateMemberReferences(old, current);
}

void TwoWayGroupObject::BeginBatchUpdate() {}

void TwoWayGroupObject::EndBatchUpdate() {
    // Taken first: applying them must not meet them again.
    std::vector<PendingMemberOperation> pending;
    pending.swap(pending_);
    if (pending.size() == 1) {
        UpdateGuard guard(*this);
        if (pending.front().operation == MemberAdd) {
            AddBaseMember(pending.front().id);
        } else {
            RemoveBaseMember(pending.front().id);
        }
    } else if (pending.size() > 1) {
        std::vector<px::GlobalID> list = GetBaseMemberGlobalIDs();
        for (const PendingMemberOperation& operation : pending) {
            const auto found = std::find(list.begin(), list.end(), operation.id);
            if (operation.operation == MemberAdd) {
                if (found == list.end()) list.push_back(operation.id);
            } else if (found != list.end()) {
                list.erase(found);
            }
        }
        list.erase(std::remove_if(list.begin(), list.end(), [](const px::GlobalID& id) { return !id.IsValid(); }),
                   list.end());
        UpdateGuard guard(*this);
        SetBaseMemberGlobalIDs(list);
    }
    GroupObject::EndBatchUpdate();
}

void TwoWayGroupObject::AddMemberReferences(const std::vector<px::GlobalID>& ids) {
    if (!GetObjectDB()) return;
    for (const px::GlobalID& id : ids) AddMemberReference(id);
}

void TwoWayGroupObject::RemoveMemberReferences(const std::vector<px::GlobalID>& ids) {
    if (!GetObjectDB()) return;
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) RemoveMemberReference(*it);
}

void TwoWayGroupObject::UpdateMemberReferences(const std::vector<px::GlobalID>& old,
                                               const std::vector<px::GlobalID>& current) {
    if (old.empty()) {
        AddMemberReferences(current);
        return;
    }
    if (current.empty()) {
        RemoveMemberReferences(old);
        return;
    }
    const auto absentFrom = [](const std::vector<px::GlobalID>& from, const std::vector<px::GlobalID>& in) {
        std::vector<px::GlobalID> result;
        for (const px::GlobalID& id : from) {
            if (std::find(in.begin(), in.end(), id) == in.end()) result.push_back(id);
        }
        return result;
    };
    const std::vector<px::GlobalID> added = absentFrom(current, old);
    const std::vector<px::GlobalID> removed = absentFrom(old, current);
    if (!added.empty()) AddMemberReferences(added);
    if (!removed.empty()) RemoveMemberReferences(removed);
}

void TwoWayGroupObject::AddMember(const px::GlobalID& id) {
    if (IsUpdateDeferred()) {
        pending_.push_back({id, MemberAdd});
        return;
    }
    UpdateGuard guard(*this);
    AddBaseMember(id);
}

void TwoWayGroupObject::RemoveMember(const px::GlobalID& id) {
    if (IsUpdateDeferred()) {
        pending_.push_back({id, MemberRemove});
        return;
    }
    UpdateGuard guard(*this);
    RemoveBaseMember(id);
}

void TwoWayGroupObject::AddBaseMember(const px::GlobalID& id) {
    if (HasBaseMemberGlobalID(id)) return;
    std::vector<px::GlobalID> list = GetBaseMemberGlobalIDs();
    list.push_back(id);
    SetBaseMemberGlobalIDs(list);
}

void TwoWayGroupObject::RemoveBaseMember(const px::GlobalID& id) {
    std::vector<px::GlobalID> list = GetBaseMemberGlobalIDs();
    const auto kept = std::remove(list.begin(), list.end(), id);
    if (kept == list.end()) return;
    list.erase(kept, list.end());
    SetBaseMemberGlobalIDs(list);
}

// ------------------------------------------------------------ group matching

bool AnyGroupMemberPasses(const SimObject* object, bool (*test)(const SimObject*)) {
    const GroupObject* group = object != nullptr ? object->AsGroupObject() : nullptr;
    if (group == nullptr) return false;
    bool passes = false;
    // Every member is visited, also after a match.
    group->ForEachMember([&passes, test](const SimObject* member) { passes = test(member) || passes; });
    return passes;
}
