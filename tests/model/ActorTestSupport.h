#pragma once

// Network actors of chosen kinds for the tests of actors and zones.

#include "attributes/SetAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "model/ObjectDB.h"
#include "model/actors/NetworkActor.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/NetworkMemberAttr.h"

#include <memory>
#include <string>
#include <vector>

namespace actortest {

// A network actor of a given actor type whose connections are a list the
// test fills. Type 2 acts as a floor, 3 as a portal, 24 as an elevator.
class TestNetworkActor : public NetworkActor {
public:
    TestNetworkActor(const std::string& name, int type, bool primary, bool secondary)
        : NetworkActor(px::GlobalID(), -1, name), type_(type), primary_(primary), secondary_(secondary) {
        AddAttributeWithFlags(std::make_unique<NetworkActorAttr::ZonesAsPrimaryMember>(), 0x140);
        AddInternalAttribute(std::make_unique<NetworkActorAttr::ZonesAsSecondaryMember>());
    }
    std::unique_ptr<SimObject> Clone() const override {
        return std::make_unique<TestNetworkActor>(std::string(), type_, primary_, secondary_);
    }
    int GetActorType() const override { return type_; }
    void ForEachNetworkConnectedGlobalID(GlobalIDFunction function) const override {
        for (const px::GlobalID& id : connected) function(id);
    }
    void ForEachNetworkConnectedInGlobalID(GlobalIDFunction function) const override {
        ForEachNetworkConnectedGlobalID(function);
    }
    void ForEachNetworkConnectedOutGlobalID(GlobalIDFunction function) const override {
        ForEachNetworkConnectedGlobalID(function);
    }
    bool CanBePrimaryZoneMember() const override { return primary_; }
    bool CanBeSecondaryZoneMember() const override { return secondary_; }
    void UpdateFloorConnections() override {
        ++floorUpdates;
        // A rewrite of an attribute under the guard marks nothing dirty.
        IncrementGeometryChangeCount();
    }

    std::vector<px::GlobalID> connected;
    int floorUpdates = 0;

private:
    int type_;
    bool primary_;
    bool secondary_;
};

inline TestNetworkActor* AddActor(ObjectDB& db, const std::string& name, int type, bool primary = true,
                                  bool secondary = true) {
    return static_cast<TestNetworkActor*>(
        db.AddObject(std::make_unique<TestNetworkActor>(name, type, primary, secondary)));
}

inline int DirtyOf(const SimObject& object) {
    return object.GetAttributeData(NetworkMemberAttr::DirtyCount::kAttributeID).GetInt();
}

inline int ChangesOf(const SimObject& object) {
    return object.GetAttributeData(NetworkMemberAttr::ChangeCount::kAttributeID).GetInt();
}

inline void SetZoneSet(SimObject& object, int attributeId, const std::vector<px::GlobalID>& ids) {
    GlobalIDSetAttributeData set;
    for (const px::GlobalID& id : ids) set.AddToSet(AttributeDataKey(GlobalIDAttributeData{id}));
    object.GetAttribute(attributeId)->SetData(set);
}

inline bool SetHas(const SimObject& object, int attributeId, const px::GlobalID& id) {
    return object.GetAttributeData(attributeId).SetContains(AttributeDataKey(GlobalIDAttributeData{id}));
}

}  // namespace actortest
