#pragma once

#include "model/actors/Actor.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

class Agent;
class Channel;
class Connector;
class FloorActor;
class Marshal;
class ObjectDB;
class WaitSpaceActor;
class Waypoint;
class Zone;
struct LineSeg3d;
struct Vec3f;

// The actor base of everything in the route network. It answers zone
// membership (from its membership sets while editing, from the zones frozen
// at compile while compiled), keeps the connectors and neighbours the route
// network attaches while compiled, and marks its part of the network for
// rebuilding (DirtyCount) and rebuilt (ChangeCount). The member-edit guard
// (flag 4) silences its change handling while it writes its own attributes.
class NetworkActor : public Actor {
    PX_OBJECT_TABLE(NetworkActor, NetworkActor)

public:
    using GlobalIDFunction = std::function<void(const px::GlobalID&)>;
    // Object id -> (connectors shared, actor), ascending id.
    using NeighbourMap = std::map<int, std::pair<int, NetworkActor*>>;

    NetworkActor(const px::GlobalID& globalId, int id, const std::string& name);
    // Clears every connector and detaches every channel still listing it, so
    // none keeps a pointer to a freed actor; neither is deleted here.
    ~NetworkActor() override;

    bool Init(const Settings* settings) override;
    void Fini() override;
    bool CopyFrom(const SimObject* other) override;
    bool CompileForSimulation(const Settings* settings) override;
    bool DeleteCompile() override;
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;
    void DumpToLog(vq::Log& log) const override;

    NetworkActor* AsNetworkActor() override { return this; }
    const NetworkActor* AsNetworkActor() const override { return this; }

    virtual bool IsVertical() const { return false; }
    virtual void ForEachNetworkConnectedGlobalID(GlobalIDFunction function) const = 0;
    virtual void ForEachNetworkConnectedInGlobalID(GlobalIDFunction function) const = 0;
    virtual void ForEachNetworkConnectedOutGlobalID(GlobalIDFunction function) const = 0;
    virtual bool CanBePrimaryZoneMember() const = 0;
    virtual bool CanBeSecondaryZoneMember() const = 0;
    // Places a new agent on the actor; false when no clear place is found.
    virtual bool PlaceAgent(Agent*) { return false; }
    // Persons per metre per second at a level-of-service grade (0 to 5).
    virtual float GetFlowRatePerMetre(unsigned grade) const;
    // The marshal ordering agents at a waypoint of the actor, owned by the
    // caller; none here.
    virtual Marshal* CreateMarshal(Waypoint*) { return nullptr; }
    // Re-derives what the actor takes from the floors under it.
    virtual void UpdateFloorConnections() {}
    // Appends a channel that starts here; null is ignored.
    virtual void AddChannel(Channel* channel);

    // --- agents entering and leaving (model/actors/NetworkActorAgents.cpp)
    //
    // other is the actor the agents come from or go to, null for agents
    // that appear or vanish here. Zones are skipped when other is this
    // actor (same id); the agents' current floor is cleared in every case.

    using AgentList = std::vector<Agent*>;
    virtual void AddAgents(const AgentList& agents, const NetworkActor* from);
    virtual void RemoveAgents(const AgentList& agents, const NetworkActor* to);
    // Called by channels and portal waypoints on a hand-over.
    void OnAgentsEntered(const AgentList& agents, const NetworkActor* from);
    void OnAgentsExited(const AgentList& agents, const NetworkActor* to);
    // Called by the crowd after placing a new agent here, and before
    // removing an agent that stands here; nothing for null.
    void OnAgentAppeared(Agent* agent);
    void OnAgentRemoved(Agent* agent);

    // --- connectors (attached by Connector::SetActors / ClearActors)

    void AddConnector(Connector* connector);
    void RemoveConnector(int connectorId);
    const std::vector<Connector*>& GetConnectors() const { return connectors_; }
    const NeighbourMap& GetNeighbours() const { return neighbours_; }

    // --- channels (model/actors/NetworkActorChannels.cpp)

    // Appends a channel that ends here; null is ignored.
    void AddInChannel(Channel* channel);
    // Remove the first channel with that object id; the rest keep their
    // order; nothing when none matches.
    void RemoveInChannel(int channelId);
    void RemoveOutChannel(int channelId);
    // The same for that very channel: channels outside a store all have
    // id -1, and a channel detaching itself must take only itself out.
    void RemoveInChannel(const Channel* channel);
    void RemoveOutChannel(const Channel* channel);
    const std::vector<Channel*>& GetInChannels() const { return inChannels_; }
    const std::vector<Channel*>& GetOutChannels() const { return outChannels_; }

    // --- zones

    bool HasZones() const;
    bool IsInZone(int zoneId) const;
    bool IsInZone(const Zone* zone) const;
    bool IsInZoneGlobalID(const px::GlobalID& id) const;
    // Append, never clear.
    void GetZones(std::vector<Zone*>& out) const;
    void GetZoneIDs(std::vector<int>& out) const;

    float GetDistanceCost() const;
    float GetQueueCostFactor() const;

    // The GlobalIDs of a set attribute's value in ascending order, so walks
    // over it repeat from run to run.
    static std::vector<px::GlobalID> S_GetSortedSetIDs(const AttributeData& set);

    // --- floors below points
    //
    // Each search casts the segment from a point straight down by reach
    // against the first geometry of every enabled floor with a mesh and
    // takes the nearest hit; among equal distances the first in search order
    // (the list's, or ascending id for the store's table) wins. Nothing found
    // is null.

    // The first point that finds any floor decides.
    FloorActor* FindFloorBelow(const std::vector<Vec3f>& points, double reach) const;
    FloorActor* FindFloorBelow(const Vec3f& point, double reach) const;
    static FloorActor* FindFloorBelow(const ObjectDB& db, const Vec3f& point, double reach);
    static FloorActor* FindFloorBelow(const std::vector<FloorActor*>& floors, const Vec3f& point, double reach);
    // One entry per point.
    static std::vector<FloorActor*> FindFloorsBelow(const std::vector<Vec3f>& points,
                                                    const std::vector<FloorActor*>& floors, double reach);
    std::vector<FloorActor*> FindFloorsBelow(const std::vector<Vec3f>& points, double reach) const;
    // The same search over the store's enabled wait spaces.
    static WaitSpaceActor* FindWaitSpaceBelow(const ObjectDB& db, const Vec3f& point, double reach);
    // Two entries per goal line (its first, then its second point); a floor
    // counts only when it also supports its point with the clearance around
    // it (WalkableActor::IsPointSupported along the line).
    std::vector<FloorActor*> FindFloorsBelowGoalPoints(const LineSeg3d& line, double clearance, double reach) const;
    std::vector<FloorActor*> FindFloorsBelowGoalPoints(const std::vector<LineSeg3d>& lines, double clearance,
                                                       double reach) const;
    static std::vector<FloorActor*> FindFloorsBelowGoalPoints(const LineSeg3d& line,
                                                              const std::vector<FloorActor*>& floors,
                                                              double clearance, double reach);
    static std::vector<FloorActor*> FindFloorsBelowGoalPoints(const std::vector<LineSeg3d>& lines,
                                                              const std::vector<FloorActor*>& floors,
                                                              double clearance, double reach);

    // --- rebuild markers

    void IncrementDirtyCount();
    // This actor and each network actor it connects to, once each.
    void DirtyNetworkAndNeighbors();
    // UpdateFloorConnections under the guard, then ChangeCount + 1.
    void RebuildNetwork();

private:
    void ForEachMembershipID(const GlobalIDFunction& function) const;
    // No compiled zones, or other is this actor.
    bool SkipsZones(const NetworkActor* other) const;
    // Empties the list, then detaches each channel from both actors and the
    // store and deletes it, once.
    static void DeleteChannels(std::vector<Channel*>& channels);
    // Both lists: each channel leaves both actors, nothing is deleted.
    void DetachChannels();
    // The channel lines of the dump, each channel's state eight blanks in.
    static void DumpChannels(vq::Log& log, const std::vector<Channel*>& channels);

    std::vector<Connector*> connectors_;
    NeighbourMap neighbours_;
    std::vector<Channel*> inChannels_;
    std::vector<Channel*> outChannels_;
    std::map<int, Zone*> compiledZones_;
    float distanceCost_ = 0.0f;
    float queueCostFactor_ = 1.0f;
};

// Raises the DirtyCount of any object that has one, guard or not.
void IncrementDirtyCountOf(SimObject& object);
