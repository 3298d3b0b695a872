#include "model/actors/NetworkActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SetAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "core/Logger.h"
#include "engine/network/Connector.h"
#include "model/ObjectDB.h"
#include "model/Zone.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/NetworkMemberAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/SimObjectAttr.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

constexpr int kPrimary = 0;
constexpr int kSecondary = 1;

int MembershipAttributeID(int which) {
    return which == kPrimary ? NetworkActorAttr::ZonesAsPrimaryMember::kAttributeID
                             : NetworkActorAttr::ZonesAsSecondaryMember::kAttributeID;
}

void ForEachSetGlobalID(const AttributeData& set, const std::function<void(const px::GlobalID&)>& function) {
    std::vector<AttributeDataKey> keys;
    set.GetSetElements(keys);
    for (const AttributeDataKey& key : keys) function(key.GetValue().GetGlobalID());
}

bool SetContains(const AttributeData& set, const px::GlobalID& id) {
    return set.SetContains(AttributeDataKey(GlobalIDAttributeData{id}));
}

// Raises DirtyCount through its write path when the object has one.
void RaiseIntAttribute(SimObject& object, int attributeId) {
    Attribute* attribute = object.GetAttribute(attributeId);
    if (attribute == nullptr) return;
    attribute->SetData(IntAttributeData(attribute->GetData().GetInt() + 1));
}

}  // namespace

void IncrementDirtyCountOf(SimObject& object) { RaiseIntAttribute(object, NetworkMemberAttr::DirtyCount::kAttributeID); }

NetworkActor::NetworkActor(const px::GlobalID& globalId, int id, const std::string& name) : Actor(globalId, id, name) {
    AddAttribute(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(true)));
    AddAttribute(std::make_unique<NetworkActorAttr::DistanceCost>());
    AddInternalAttribute(std::make_unique<NetworkMemberAttr::DirtyCount>(IntAttributeData(0)));
    AddInternalAttribute(std::make_unique<NetworkMemberAttr::ChangeCount>(IntAttributeData(0)));
}

NetworkActor::~NetworkActor() {
    if (IsInitialised()) NetworkActor::Fini();
    // A connector still naming this actor would later reach a freed one.
    const std::vector<Connector*> connectors = connectors_;
    for (Connector* connector : connectors) connector->ClearActors();
    connectors_.clear();
    neighbours_.clear();
    DetachChannels();
}

// ------------------------------------------------------------ life cycle

bool NetworkActor::Init(const Settings* settings) {
    if (IsInitialised()) return true;
    if (!Actor::Init(settings)) return false;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db || !CanBePrimaryZoneMember()) return true;
    ForEachSetGlobalID(GetAttributeData(MembershipAttributeID(kPrimary)), [this, &db](const px::GlobalID& id) {
        Zone* zone = db->GetObject<Zone>(db->GetObjectID(id));
        if (zone == nullptr || zone->HasBaseMemberGlobalID(GetGlobalID()) || !zone->CanHaveMember(this)) return;
        zone->AddMember(GetGlobalID());
        IncrementDirtyCountOf(*zone);
    });
    return true;
}

void NetworkActor::Fini() {
    if (IsInitialised()) Actor::Fini();
}

bool NetworkActor::CopyFrom(const SimObject* other) {
    if (!Actor::CopyFrom(other)) return false;
    const Actor* actor = other->AsSceneObject()->AsActor();
    return actor->AsNetworkActor() != nullptr;
}

bool NetworkActor::CompileForSimulation(const Settings* settings) {
    if (IsCompiled()) return true;
    if (!SceneObject::CompileForSimulation(settings)) return false;
    compiledZones_.clear();
    if (const std::shared_ptr<ObjectDB>& db = GetObjectDB()) {
        for (const int which : {kPrimary, kSecondary}) {
            ForEachSetGlobalID(GetAttributeData(MembershipAttributeID(which)), [this, &db](const px::GlobalID& id) {
                const int zoneId = db->GetObjectID(id);
                if (zoneId < 0) return;
                Zone* zone = db->GetObject<Zone>(zoneId);
                if (zone != nullptr && zone->IsEnabled()) compiledZones_[zoneId] = zone;
            });
        }
    }
    distanceCost_ = static_cast<float>(GetAttributeData(NetworkActorAttr::DistanceCost::kAttributeID).GetDouble());
    const Attribute* queue = GetAttribute(NetworkActorAttr::QueueCostFactor::kAttributeID);
    queueCostFactor_ = queue != nullptr ? static_cast<float>(queue->GetData().GetDouble()) : 1.0f;
    return true;
}

bool NetworkActor::DeleteCompile() {
    if (!IsCompiled()) return true;
    DeleteChannels(inChannels_);
    DeleteChannels(outChannels_);
    std::vector<Connector*> connectors;
    connectors.swap(connectors_);
    neighbours_.clear();
    for (Connector* connector : connectors) connector->ClearActors();
    compiledZones_.clear();
    distanceCost_ = 0.0f;
    queueCostFactor_ = 1.0f;
    return SimObject::DeleteCompile();
}

void NetworkActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    SceneObject::HandleAttributeChange(attribute, oldValue);
    if (HasStateFlag(FlagUpdateGuard)) return;
    const int id = attribute.GetID();
    if (id == NetworkActorAttr::ZonesAsPrimaryMember::kAttributeID) {
        const std::shared_ptr<ObjectDB>& db = GetObjectDB();
        if (!db) return;
        ForEachSetGlobalID(oldValue, [this, &db](const px::GlobalID& zoneId) {
            if (Zone* zone = db->GetObject<Zone>(zoneId)) {
                zone->RemoveMember(GetGlobalID());
                IncrementDirtyCountOf(*zone);
            }
        });
        ForEachSetGlobalID(attribute.GetData(), [this, &db](const px::GlobalID& zoneId) {
            if (Zone* zone = db->GetObject<Zone>(zoneId)) {
                zone->AddMember(GetGlobalID());
                IncrementDirtyCountOf(*zone);
            }
        });
    } else if (id == SceneObjectAttr::GeometryChangeCount::kAttributeID) {
        DirtyNetworkAndNeighbors();
    } else if (id == SimObjectAttr::Enabled::kAttributeID) {
        IncrementGeometryChangeCount();
    }
}

// ------------------------------------------------------------ connectors

void NetworkActor::AddConnector(Connector* connector) {
    if (connector == nullptr) return;
    connectors_.push_back(connector);
    for (NetworkActor* end : {connector->GetFirstActor(), connector->GetSecondActor()}) {
        if (end == nullptr || end->GetID() == GetID()) continue;
        auto [entry, added] = neighbours_.try_emplace(end->GetID(), 0, end);
        ++entry->second.first;
    }
}

void NetworkActor::RemoveConnector(int connectorId) {
    const auto found = std::find_if(connectors_.begin(), connectors_.end(),
                                    [connectorId](const Connector* c) { return c->GetID() == connectorId; });
    if (found == connectors_.end()) return;
    Connector* connector = *found;
    connectors_.erase(found);
    for (NetworkActor* end : {connector->GetFirstActor(), connector->GetSecondActor()}) {
        if (end == nullptr || end->GetID() == GetID()) continue;
        const auto entry = neighbours_.find(end->GetID());
        if (entry != neighbours_.end() && --entry->second.first <= 0) neighbours_.erase(entry);
    }
}

// ------------------------------------------------------------ zones

void NetworkActor::ForEachMembershipID(const GlobalIDFunction& function) const {
    if (CanBePrimaryZoneMember()) ForEachSetGlobalID(GetAttributeData(MembershipAttributeID(kPrimary)), function);
    if (CanBeSecondaryZoneMember()) ForEachSetGlobalID(GetAttributeData(MembershipAttributeID(kSecondary)), function);
}

bool NetworkActor::HasZones() const {
    if (IsCompiled()) return !compiledZones_.empty();
    return (CanBePrimaryZoneMember() && GetAttributeData(MembershipAttributeID(kPrimary)).GetSetSize() > 0) ||
           (CanBeSecondaryZoneMember() && GetAttributeData(MembershipAttributeID(kSecondary)).GetSetSize() > 0);
}

bool NetworkActor::IsInZoneGlobalID(const px::GlobalID& id) const {
    if (IsCompiled()) {
        const std::shared_ptr<ObjectDB>& db = GetObjectDB();
        return db && compiledZones_.count(db->GetObjectID(id)) != 0;
    }
    if (CanBePrimaryZoneMember() && SetContains(GetAttributeData(MembershipAttributeID(kPrimary)), id)) return true;
    return CanBeSecondaryZoneMember() && SetContains(GetAttributeData(MembershipAttributeID(kSecondary)), id);
}

bool NetworkActor::IsInZone(int zoneId) const {
    if (IsCompiled()) return compiledZones_.count(zoneId) != 0;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    const SimObject* object = db ? db->GetObject(zoneId) : nullptr;
    return IsInZoneGlobalID(object != nullptr ? object->GetGlobalID() : px::GlobalID());
}

bool NetworkActor::IsInZone(const Zone* zone) const {
    if (zone == nullptr) return false;
    if (IsCompiled()) return compiledZones_.count(zone->GetID()) != 0;
    return IsInZoneGlobalID(zone->GetGlobalID());
}

void NetworkActor::GetZoneIDs(std::vector<int>& out) const {
    if (IsCompiled()) {
        for (const auto& entry : compiledZones_) out.push_back(entry.first);
        return;
    }
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return;
    ForEachMembershipID([&db, &out](const px::GlobalID& id) {
        const int zoneId = db->GetObjectID(id);
        if (zoneId >= 0) out.push_back(zoneId);
    });
}

void NetworkActor::GetZones(std::vector<Zone*>& out) const {
    if (IsCompiled()) {
        for (const auto& entry : compiledZones_) out.push_back(entry.second);
        return;
    }
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return;
    ForEachMembershipID([&db, &out](const px::GlobalID& id) {
        if (Zone* zone = db->GetObject<Zone>(db->GetObjectID(id))) out.push_back(zone);
    });
}

float NetworkActor::GetDistanceCost() const {
    if (IsCompiled()) return distanceCost_;
    return static_cast<float>(GetAttributeData(NetworkActorAttr::DistanceCost::kAttributeID).GetDouble());
}

float NetworkActor::GetQueueCostFactor() const {
    if (IsCompiled()) return queueCostFactor_;
    const Attribute* queue = GetAttribute(NetworkActorAttr::QueueCostFactor::kAttributeID);
    return queue != nullptr ? static_cast<float>(queue->GetData().GetDouble()) : 1.0f;
}

float NetworkActor::GetFlowRatePerMetre(unsigned grade) const {
    static constexpr float kPerMinute[] = {23.0f, 33.0f, 49.0f, 66.0f, 82.0f, 82.0f};
    return grade < 6 ? kPerMinute[grade] / 60.0f : 0.0f;
}

// ------------------------------------------------------------ rebuild markers

void NetworkActor::IncrementDirtyCount() {
    if (HasStateFlag(FlagUpdateGuard)) return;
    IncrementDirtyCountOf(*this);
}

void NetworkActor::DirtyNetworkAndNeighbors() {
    if (HasStateFlag(FlagUpdateGuard)) return;
    IncrementDirtyCount();
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return;
    ForEachNetworkConnectedGlobalID([&db](const px::GlobalID& id) {
        NetworkActor* other = db->GetObject<NetworkActor>(id);
        if (other != nullptr) other->IncrementDirtyCount();
    });
}

void NetworkActor::RebuildNetwork() {
    const bool guarded = HasStateFlag(FlagUpdateGuard);
    SetStateFlag(FlagUpdateGuard, true);
    UpdateFloorConnections();
    SetStateFlag(FlagUpdateGuard, guarded);
    RaiseIntAttribute(*this, NetworkMemberAttr::ChangeCount::kAttributeID);
}

// ------------------------------------------------------------ dump

void NetworkActor::DumpToLog(vq::Log& log) const {
    SimObject::DumpToLog(log);
    const float cost = GetDistanceCost();
    char number[64];
    std::snprintf(number, sizeof number, "%f", std::fabs(cost) > 0.00001f ? static_cast<double>(cost) : 0.0);
    std::ostringstream text;
    text << "Distance Cost Offset (m)  : " << number << '\n' << '\n';
    text << "Connected Actors          : " << neighbours_.size() << '\n';
    for (const auto& [id, entry] : neighbours_) {
        if (entry.second != nullptr) text << "    " << id << ':' << entry.second->GetName() << '\n';
    }
    text << '\n' << "Channels IN               : " << inChannels_.size() << '\n';
    log << text.str();
    DumpChannels(log, inChannels_);
    log << std::string("\nChannels OUT              : ") + std::to_string(outChannels_.size()) + "\n";
    DumpChannels(log, outChannels_);
}

std::vector<px::GlobalID> NetworkActor::S_GetSortedSetIDs(const AttributeData& set) {
    std::vector<AttributeDataKey> keys;
    set.GetSetElements(keys);
    std::vector<px::GlobalID> ids;
    ids.reserve(keys.size());
    for (const AttributeDataKey& key : keys) ids.push_back(key.GetValue().GetGlobalID());
    std::sort(ids.begin(), ids.end());
    return ids;
}
