#include "engine/network/Channel.h"

#include "engine/agents/Agent.h"
#include "engine/network/Anchor.h"
#include "engine/servers/Marshal.h"
#include "engine/servers/Processor.h"
#include "math/Vec3f.h"
#include "model/ObjectDB.h"
#include "model/Zone.h"
#include "model/actors/NetworkActor.h"

#include <vector>

namespace {

// Zone types beyond the three known ones still mark a crossing, untyped.
int CrossingType(int perimeterType) { return perimeterType >= 1 && perimeterType <= 3 ? perimeterType : 0; }

}  // namespace

Channel::Channel() = default;

Channel::~Channel() {
    Detach();
    ReleaseActions();
    perimeterCrossings_.clear();
}

std::unique_ptr<SimObject> Channel::Clone() const { return std::make_unique<Channel>(); }

// ------------------------------------------------------------ life cycle

bool Channel::Init(const Settings* settings) {
    if (IsInitialised()) return true;
    if (!Waypoint::Init(settings)) return false;
    NetworkActor* from = GetFromActor();
    NetworkActor* to = GetToActor();
    std::vector<Zone*> fromZones;
    std::vector<Zone*> toZones;
    if (from != nullptr) from->GetZones(fromZones);
    if (to != nullptr) to->GetZones(toZones);
    for (const Zone* zone : fromZones) {
        const int type = zone->GetPerimeterType();
        if (type == 0 || (to != nullptr && to->IsInZone(zone))) continue;
        SetCrossing(zone->GetID(), CrossingType(type), 1);
    }
    for (const Zone* zone : toZones) {
        const int type = zone->GetPerimeterType();
        if (type == 0 || (from != nullptr && from->IsInZone(zone))) continue;
        SetCrossing(zone->GetID(), CrossingType(type), 0);
    }
    return true;
}

void Channel::Fini() {
    if (!IsInitialised()) return;
    Waypoint::Fini();
    ReleaseActions();
}

void Channel::ReleaseActions() {
    exitAction_.reset();
    enterAction_.reset();
}

// ------------------------------------------------------------ wiring

NetworkActor* Channel::GetMarshalSource() const { return GetFromActor(); }

void Channel::Connect(NetworkActor* from, NetworkActor* to, std::shared_ptr<Anchor> anchor) {
    SetAnchor(std::move(anchor));
    if (from != nullptr) from->AddChannel(this);
    SetFromActor(from);
    if (to != nullptr) to->AddInChannel(this);
    SetToActor(to);
    NetworkActor* source = GetMarshalSource();
    if (source == nullptr) return;
    SetMarshal(std::unique_ptr<Marshal>(source->CreateMarshal(this)));
    const std::string name =
        (from != nullptr ? from->GetName() : std::string()) + "->" + (to != nullptr ? to->GetName() : std::string());
    // Through the store, so its name index follows. Two channels may join
    // the same pair of actors (both ends of an element on one floor): the
    // store refuses the second name, which the channel still takes.
    if (!SetObjectName(name)) SetName(name);
}

void Channel::ConnectWithDirection(NetworkActor* from, NetworkActor* to, std::shared_ptr<Anchor> anchor,
                                   const Vec3f& direction) {
    Connect(from, to, std::move(anchor));
    if (Marshal* marshal = GetMarshal()) marshal->SetDirection(direction.x, direction.y, direction.z);
}

void Channel::Detach() {
    // By identity, not by id: a channel outside a store has id -1 like any
    // other such channel, and must take only itself out of the lists.
    if (NetworkActor* to = GetToActor()) to->RemoveInChannel(this);
    if (NetworkActor* from = GetFromActor()) from->RemoveOutChannel(this);
    SetFromActor(nullptr);
    SetToActor(nullptr);
    Fini();
}

// ------------------------------------------------------------ perimeters

void Channel::SetCrossing(int zoneId, int type, int leaving) {
    perimeterCrossings_[zoneId] = PerimeterCrossing{zoneId, type, leaving};
}

void Channel::AddPerimeter(int zoneId) { SetCrossing(zoneId, 1, 0); }

const Channel::PerimeterCrossing& Channel::GetPerimeterCrossing(int zoneId) const {
    static const PerimeterCrossing kNone;
    const auto found = perimeterCrossings_.find(zoneId);
    return found != perimeterCrossings_.end() ? found->second : kNone;
}

void Channel::ForEachPerimeterCrossing(const std::function<void(const PerimeterCrossing&)>& function) const {
    for (const auto& entry : perimeterCrossings_) function(entry.second);
}

// ------------------------------------------------------------ actions

void Channel::SetExitAction(std::shared_ptr<AgentAction> action, unsigned source) {
    exitAction_ = std::move(action);
    exitActionSource_ = source;
}

void Channel::SetEnterAction(std::shared_ptr<AgentAction> action, unsigned source) {
    enterAction_ = std::move(action);
    enterActionSource_ = source;
}

void Channel::QueueExitAction(Agent* agent) const {
    if (!exitAction_ || agent == nullptr) return;
    const NetworkActor* from = GetFromActor();
    agent->QueueAction(exitAction_, from != nullptr ? from->GetID() : -1, static_cast<int>(exitActionSource_),
                       std::string());
}

void Channel::QueueEnterAction(Agent* agent) const {
    if (!enterAction_ || agent == nullptr) return;
    const NetworkActor* to = GetToActor();
    agent->QueueAction(enterAction_, to != nullptr ? to->GetID() : -1, static_cast<int>(enterActionSource_),
                       std::string());
}

void Channel::NotifyEntered(const std::vector<Agent*>& agents) const {
    if (NetworkActor* to = GetToActor()) to->OnAgentsEntered(agents, GetFromActor());
}

std::vector<Agent*> Channel::CopyFinishedAgents() const {
    std::vector<Agent*> agents;
    if (const Processor* processor = GetProcessor()) processor->GetAllProcessedAgents(agents);
    return agents;
}

// ------------------------------------------------------------ release

void Channel::ReleaseAgent(Agent* agent) {
    if (agent == nullptr) return;
    const std::vector<Agent*> agents{agent};
    QueueExitAction(agent);
    if (NetworkActor* from = GetFromActor()) from->OnAgentsExited(agents, GetToActor());
    Waypoint::ReleaseAgent(agent);
    NotifyEntered(agents);
    QueueEnterAction(agent);
}

void Channel::ReleaseFinishedAgents() {
    if (GetProcessor() == nullptr) return;
    const std::vector<Agent*> agents = CopyFinishedAgents();
    for (Agent* agent : agents) QueueExitAction(agent);
    if (NetworkActor* from = GetFromActor()) from->OnAgentsExited(agents, GetToActor());
    Waypoint::ReleaseFinishedAgents();
    NotifyEntered(agents);
    for (Agent* agent : agents) QueueEnterAction(agent);
}

// ------------------------------------------------------------ flow

float Channel::GetFlowRate(int grade) const {
    const float rate = Waypoint::GetFlowRate(grade);
    if (rate >= 0.0f) return rate;
    const NetworkActor* from = GetFromActor();
    if (from == nullptr) return rate;
    return from->GetFlowRatePerMetre(static_cast<unsigned>(grade)) * GetAnchorWidth();
}

float Channel::GetFlowRatePerMetre(int grade) const {
    const float rate = Waypoint::GetFlowRatePerMetre(grade);
    if (rate >= 0.0f) return rate;
    const NetworkActor* from = GetFromActor();
    if (from == nullptr) return rate;
    return from->GetFlowRatePerMetre(static_cast<unsigned>(grade));
}
