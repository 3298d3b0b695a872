#pragma once

#include "model/GroupObject.h"
#include "model/ObjectTables.h"
#include "model/enums/ZoneEnums.h"

#include <map>
#include <memory>
#include <vector>

class Agent;
class NetworkActor;
class ObjectFilter;

// A region of the walkable network: chosen base members (floors, and for
// membership type 0 also circulation elements and elevators) and secondary
// members derived from the route network by the membership type. Members
// mirror the zone in their ZonesAsPrimaryMember / ZonesAsSecondaryMember.
// DirtyCount rises when the derivation is stale; RebuildNetwork derives
// again and makes ChangeCount equal to it.
class Zone : public TwoWayGroupObject, public ZoneEnums {
    PX_OBJECT_TABLE(Zone, Zone)

public:
    using AgentList = std::vector<Agent*>;

    Zone(const px::GlobalID& globalId, int id, const std::string& name);
    ~Zone() override;

    std::unique_ptr<SimObject> Clone() const override;
    bool Init(const Settings* settings) override;
    void Fini() override;
    bool CopyFrom(const SimObject* other) override;
    bool CompileForSimulation(const Settings* settings) override;
    bool DeleteCompile() override;
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;

    int GetGroupType() const override { return GroupZone; }
    int GetMemberAttributeID() const override;
    void ForEachMemberGlobalID(const GlobalIDFunction& function) const override;
    void ForEachMember(const MemberFunction& function) const override;
    // Weight 1/N, N counting unresolved ids while not compiled.
    void ForEachWeightedMember(const WeightedMemberFunction& function) const override;
    bool CanHaveMember(const SimObject* object) const override;
    void AddMemberReference(const px::GlobalID& id) override;
    void RemoveMemberReference(const px::GlobalID& id) override;

    virtual void RebuildNetwork();
    // Population moves unless the other actor is in this zone.
    virtual void RemoveAgents(const AgentList& agents, const NetworkActor* to);
    virtual void AddAgents(const AgentList& agents, const NetworkActor* from);
    virtual void AddSecondaryMemberReferences(const std::vector<px::GlobalID>& ids);
    virtual void RemoveSecondaryMemberReferences(const std::vector<px::GlobalID>& ids);
    virtual void UpdateSecondaryMemberReferences(const std::vector<px::GlobalID>& old,
                                                 const std::vector<px::GlobalID>& current);
    virtual void AddSecondaryMemberReference(const px::GlobalID& id);
    virtual void RemoveSecondaryMemberReference(const px::GlobalID& id);

    int GetMembershipType() const;
    void SetMembershipType(int type);
    int GetPerimeterType() const;
    void SetPerimeterType(int type);
    // Type 0: floors, circulation elements and elevators; else floors.
    static const std::shared_ptr<ObjectFilter>& GetMembershipFilter(int membershipType);
    // Appends; answers how many.
    int GetAllMembers(std::vector<SimObject*>& out) const;
    int GetAllMemberIDs(std::vector<int>& out) const;
    // Compiled: among the compiled members; else in either member list.
    bool IsMemberGlobalID(const px::GlobalID& id) const;
    bool IsMember(int objectId) const;
    bool IsMember(const SimObject* object) const;
    int GetPopulation() const { return population_; }

private:
    void EditSecondaryReference(const px::GlobalID& id, bool insert);

    std::map<int, SimObject*> compiledMembers_;
    int population_ = 0;
    int compiledPerimeterType_ = 0;
};
