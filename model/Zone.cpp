#include "model/Zone.h"

#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/actors/NetworkActor.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/NetworkMemberAttr.h"
#include "model/attrs/ZoneAttr.h"

#include <algorithm>
#include <set>

namespace {

using FloorsOnly = IsObjectOfTypeAndSubtype<0, 2>;

const std::vector<px::GlobalID>& IDsOf(const AttributeData& value) {
    static const std::vector<px::GlobalID> kNone;
    return value.GetDataType() == AttributeData::DataTypeVectorGlobalID ? value.GetVectorGlobalIDRef() : kNone;
}

void WriteInt(SimObject& object, int attributeId, int value) {
    Attribute* attribute = object.GetAttribute(attributeId);
    if (attribute == nullptr) return;
    std::unique_ptr<AttributeData> data = attribute->GetData().Clone();
    data->SetInt(value);
    attribute->SetData(*data);
}

// The entries of from that in lacks.
std::vector<px::GlobalID> Missing(const std::vector<px::GlobalID>& from, const std::vector<px::GlobalID>& in) {
    std::vector<px::GlobalID> out;
    for (const px::GlobalID& id : from) {
        if (std::find(in.begin(), in.end(), id) == in.end()) out.push_back(id);
    }
    return out;
}

}  // namespace

Zone::Zone(const px::GlobalID& globalId, int id, const std::string& name) : TwoWayGroupObject(globalId, id, name) {
    AddAttributeWithFlags(std::make_unique<ZoneAttr::BaseMembers>(), 0);
    AddAttributeWithFlags(std::make_unique<ZoneAttr::MembershipType>(), 0);
    AddAttributeWithFlags(std::make_unique<ZoneAttr::PerimeterType>(), 0);
    AddInternalAttribute(std::make_unique<ZoneAttr::SecondaryMembers>());
    AddInternalAttribute(std::make_unique<NetworkMemberAttr::ChangeCount>(IntAttributeData(0)));
    AddInternalAttribute(std::make_unique<NetworkMemberAttr::DirtyCount>(IntAttributeData(0)));
}

Zone::~Zone() {
    if (IsCompiled()) Zone::DeleteCompile();
}

std::unique_ptr<SimObject> Zone::Clone() const { return std::make_unique<Zone>(px::GlobalID(), -1, std::string()); }

int Zone::GetMemberAttributeID() const { return ZoneAttr::BaseMembers::kAttributeID; }

const std::shared_ptr<ObjectFilter>& Zone::GetMembershipFilter(int membershipType) {
    static const std::shared_ptr<ObjectFilter> kFloors = std::make_shared<FloorsOnly>();
    if (membershipType != ZoneMembershipAll) return kFloors;
    return ZoneAttr::BaseMembers::kObjectFilter;
}

int Zone::GetMembershipType() const { return GetAttributeData(ZoneAttr::MembershipType::kAttributeID).GetInt(); }

void Zone::SetMembershipType(int type) { WriteInt(*this, ZoneAttr::MembershipType::kAttributeID, type); }

int Zone::GetPerimeterType() const {
    return IsCompiled() ? compiledPerimeterType_ : GetAttributeData(ZoneAttr::PerimeterType::kAttributeID).GetInt();
}

void Zone::SetPerimeterType(int type) { WriteInt(*this, ZoneAttr::PerimeterType::kAttributeID, type); }

bool Zone::CanHaveMember(const SimObject* object) const {
    return GetMembershipFilter(GetMembershipType())->Includes(object);
}

// ------------------------------------------------------------ life cycle

bool Zone::Init(const Settings* settings) {
    if (IsInitialised()) return true;
    if (!TwoWayGroupObject::Init(settings)) return false;
    const std::vector<px::GlobalID> secondary = IDsOf(GetAttributeData(ZoneAttr::SecondaryMembers::kAttributeID));
    if (secondary.empty()) {
        if (!IDsOf(GetAttributeData(ZoneAttr::BaseMembers::kAttributeID)).empty()) IncrementDirtyCountOf(*this);
    } else {
        RemoveSecondaryMemberReferences(secondary);
        AddSecondaryMemberReferences(secondary);
    }
    return true;
}

void Zone::Fini() {
    if (IsCompiled()) DeleteCompile();
    TwoWayGroupObject::Fini();
}

bool Zone::CopyFrom(const SimObject* other) {
    if (!TwoWayGroupObject::CopyFrom(other)) return false;
    const auto* zone = dynamic_cast<const Zone*>(other);
    if (zone == nullptr) return false;
    compiledMembers_.clear();
    compiledPerimeterType_ = zone->compiledPerimeterType_;
    return true;
}

bool Zone::CompileForSimulation(const Settings* settings) {
    if (IsCompiled()) return true;
    if (!TwoWayGroupObject::CompileForSimulation(settings)) return false;
    compiledMembers_.clear();
    population_ = 0;
    compiledPerimeterType_ = GetAttributeData(ZoneAttr::PerimeterType::kAttributeID).GetInt();
    if (const std::shared_ptr<ObjectDB>& db = GetObjectDB()) {
        for (const int list : {ZoneAttr::BaseMembers::kAttributeID, ZoneAttr::SecondaryMembers::kAttributeID}) {
            for (const px::GlobalID& id : IDsOf(GetAttributeData(list))) {
                if (NetworkActor* actor = db->GetObject<NetworkActor>(id)) compiledMembers_[actor->GetID()] = actor;
            }
        }
    }
    if (compiledMembers_.empty()) {
        GlobalLog << vq::Log::WARNING
                  << FillPlaceholders(Translator::Translate("ctxZone", "Zone %1 is empty."), {GetName()}) << std::endl;
    }
    return true;
}

bool Zone::DeleteCompile() {
    if (!IsCompiled()) return true;
    compiledMembers_.clear();
    population_ = 0;
    compiledPerimeterType_ = 0;
    return TwoWayGroupObject::DeleteCompile();
}

void Zone::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    TwoWayGroupObject::HandleAttributeChange(attribute, oldValue);
    if (HasStateFlag(FlagUpdateGuard)) return;
    const int id = attribute.GetID();
    if (id == ZoneAttr::SecondaryMembers::kAttributeID) {
        UpdateSecondaryMemberReferences(IDsOf(oldValue), IDsOf(attribute.GetData()));
    } else if (id == ZoneAttr::MembershipType::kAttributeID || id == ZoneAttr::BaseMembers::kAttributeID) {
        IncrementDirtyCountOf(*this);
    }
}

// ------------------------------------------------------------ members

void Zone::ForEachMemberGlobalID(const GlobalIDFunction& function) const {
    if (IsCompiled()) {
        for (const auto& entry : compiledMembers_) function(entry.second->GetGlobalID());
        return;
    }
    for (const int list : {ZoneAttr::BaseMembers::kAttributeID, ZoneAttr::SecondaryMembers::kAttributeID}) {
        const std::vector<px::GlobalID> ids = IDsOf(GetAttributeData(list));
        for (const px::GlobalID& id : ids) function(id);
    }
}

void Zone::ForEachMember(const MemberFunction& function) const {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return;
    if (IsCompiled()) {
        for (const auto& entry : compiledMembers_) function(entry.second);
        return;
    }
    for (const int list : {ZoneAttr::BaseMembers::kAttributeID, ZoneAttr::SecondaryMembers::kAttributeID}) {
        const std::vector<px::GlobalID> ids = IDsOf(GetAttributeData(list));
        for (const px::GlobalID& id : ids) {
            if (NetworkActor* actor = db->GetObject<NetworkActor>(id)) function(actor);
        }
    }
}

void Zone::ForEachWeightedMember(const WeightedMemberFunction& function) const {
    const std::size_t count =
        IsCompiled() ? compiledMembers_.size()
                     : IDsOf(GetAttributeData(ZoneAttr::BaseMembers::kAttributeID)).size() +
                           IDsOf(GetAttributeData(ZoneAttr::SecondaryMembers::kAttributeID)).size();
    if (count == 0) return;
    const double weight = 1.0 / static_cast<double>(count);
    ForEachMember([&function, weight](SimObject* member) { function(member, weight); });
}

int Zone::GetAllMembers(std::vector<SimObject*>& out) const {
    const std::size_t before = out.size();
    ForEachMember([&out](SimObject* member) { out.push_back(member); });
    return static_cast<int>(out.size() - before);
}

int Zone::GetAllMemberIDs(std::vector<int>& out) const {
    const std::size_t before = out.size();
    ForEachMember([&out](SimObject* member) { out.push_back(member->GetID()); });
    return static_cast<int>(out.size() - before);
}

bool Zone::IsMemberGlobalID(const px::GlobalID& id) const {
    if (IsCompiled()) {
        const std::shared_ptr<ObjectDB>& db = GetObjectDB();
        return db && compiledMembers_.count(db->GetObjectID(id)) != 0;
    }
    for (const int list : {ZoneAttr::BaseMembers::kAttributeID, ZoneAttr::SecondaryMembers::kAttributeID}) {
        const std::vector<px::GlobalID>& ids = IDsOf(GetAttributeData(list));
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return true;
    }
    return false;
}

bool Zone::IsMember(int objectId) const {
    if (IsCompiled()) return compiledMembers_.count(objectId) != 0;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    const SimObject* object = db ? db->GetObject(objectId) : nullptr;
    return object != nullptr && IsMemberGlobalID(object->GetGlobalID());
}

bool Zone::IsMember(const SimObject* object) const {
    if (object == nullptr) return false;
    return IsCompiled() ? compiledMembers_.count(object->GetID()) != 0 : IsMemberGlobalID(object->GetGlobalID());
}

// ------------------------------------------------------------ back-references

void Zone::AddMemberReference(const px::GlobalID& id) {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return;
    if (NetworkActor* actor = db->GetObject<NetworkActor>(id)) {
        actor->AddGlobalIDToSetAttribute(NetworkActorAttr::ZonesAsPrimaryMember::kAttributeID, GetGlobalID());
    }
}

void Zone::RemoveMemberReference(const px::GlobalID& id) {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return;
    if (NetworkActor* actor = db->GetObject<NetworkActor>(id)) {
        actor->RemoveGlobalIDFromSetAttribute(NetworkActorAttr::ZonesAsPrimaryMember::kAttributeID, GetGlobalID());
    }
}

void Zone::EditSecondaryReference(const px::GlobalID& id, bool insert) {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return;
    NetworkActor* actor = db->GetObject<NetworkActor>(id);
    if (actor == nullptr) return;
    const int attributeId = NetworkActorAttr::ZonesAsSecondaryMember::kAttributeID;
    if (insert) {
        actor->AddGlobalIDToSetAttribute(attributeId, GetGlobalID());
    } else {
        actor->RemoveGlobalIDFromSetAttribute(attributeId, GetGlobalID());
    }
}

void Zone::AddSecondaryMemberReference(const px::GlobalID& id) { EditSecondaryReference(id, true); }

void Zone::RemoveSecondaryMemberReference(const px::GlobalID& id) { EditSecondaryReference(id, false); }

void Zone::AddSecondaryMemberReferences(const std::vector<px::GlobalID>& ids) {
    if (!GetObjectDB()) return;
    for (const px::GlobalID& id : ids) AddSecondaryMemberReference(id);
}

void Zone::RemoveSecondaryMemberReferences(const std::vector<px::GlobalID>& ids) {
    if (!GetObjectDB()) return;
    for (const px::GlobalID& id : ids) RemoveSecondaryMemberReference(id);
}

void Zone::UpdateSecondaryMemberReferences(const std::vector<px::GlobalID>& old,
                                           const std::vector<px::GlobalID>& current) {
    if (old.empty()) {
        AddSecondaryMemberReferences(current);
    } else if (current.empty()) {
        RemoveSecondaryMemberReferences(old);
    } else {
        const std::vector<px::GlobalID> added = Missing(current, old);
        const std::vector<px::GlobalID> removed = Missing(old, current);
        if (!added.empty()) AddSecondaryMemberReferences(added);
        if (!removed.empty()) RemoveSecondaryMemberReferences(removed);
    }
}

// ------------------------------------------------------------ rebuild

void Zone::RebuildNetwork() {
    const std::shared_ptr<ObjectDB> db = GetObjectDB();
    // Outside a store every member would look unknown and be dropped.
    if (!db) return;
    const int type = GetMembershipType();
    const std::shared_ptr<ObjectFilter>& filter = GetMembershipFilter(type);
    const std::vector<px::GlobalID> oldBase = IDsOf(GetAttributeData(ZoneAttr::BaseMembers::kAttributeID));
    std::vector<px::GlobalID> newBase;
    std::vector<NetworkActor*> kept;
    for (const px::GlobalID& id : oldBase) {
        NetworkActor* actor = db->GetObject<NetworkActor>(id);
        if (actor == nullptr || !filter->Includes(actor)) continue;
        newBase.push_back(id);
        kept.push_back(actor);
    }
    if (newBase.size() < oldBase.size()) {
        {
            UpdateGuard guard(*this);
            SetBaseMemberGlobalIDs(newBase);
        }
        UpdateMemberReferences(oldBase, newBase);
    }
    std::set<int> visited;
    for (const NetworkActor* actor : kept) visited.insert(actor->GetID());
    std::vector<NetworkActor*> candidates;
    for (const NetworkActor* actor : kept) {
        actor->ForEachNetworkConnectedGlobalID([&db, &candidates](const px::GlobalID& id) {
            if (NetworkActor* other = db->GetObject<NetworkActor>(id)) candidates.push_back(other);
        });
    }
    const auto isFloor = [](const NetworkActor* a) { return a->GetActorType() == 2; };
    const auto isConnection = [](const NetworkActor* a) {
        return a->AsCEActor() != nullptr || a->GetActorType() == 24;
    };
    std::vector<px::GlobalID> secondary;
    std::set<int> seenOnce;
    for (NetworkActor* candidate : candidates) {
        const int id = candidate->GetID();
        if (type == ZoneMembershipAll) {
            if (isFloor(candidate) || isConnection(candidate)) continue;
        } else if (type == ZoneMembershipFloorsAndInteriorConnections) {
            // A connection counts from its second occurrence: reached from
            // two base members.
            if (isConnection(candidate) && seenOnce.insert(id).second) continue;
        } else if (type != ZoneMembershipFloorsAndAllConnections) {
            continue;
        }
        if (!visited.insert(id).second) continue;
        secondary.push_back(candidate->GetGlobalID());
    }
    if (Attribute* attribute = GetAttribute(ZoneAttr::SecondaryMembers::kAttributeID)) {
        attribute->SetData(GlobalIDVectorAttributeData(secondary));
    }
    WriteInt(*this, NetworkMemberAttr::ChangeCount::kAttributeID,
             GetAttributeData(NetworkMemberAttr::DirtyCount::kAttributeID).GetInt());
}

// ------------------------------------------------------------ agents

void Zone::AddAgents(const AgentList& agents, const NetworkActor* from) {
    if (from != nullptr && from->IsInZone(this)) return;
    population_ += static_cast<int>(agents.size());
}

void Zone::RemoveAgents(const AgentList& agents, const NetworkActor* to) {
    if (to != nullptr && to->IsInZone(this)) return;
    population_ -= static_cast<int>(agents.size());
}
