#include "engine/servers/VirtualMarshal.h"

#include "core/Logger.h"
#include "engine/agents/Agent.h"
#include "engine/network/Anchor.h"
#include "engine/network/Waypoint.h"
#include "engine/servers/Target.h"
#include "geometry/PipeGeometry.h"
#include "math/RoughRandomGenerator.h"
#include "math/Vec3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool IsWaiting(int activity) { return activity >= Marshal::ActivityApproaching && activity <= Marshal::ActivityHeld; }

}  // namespace

VirtualMarshal::VirtualMarshal() : Marshal(0), line_(std::make_unique<geometry::PipeGeometry>()) {}

VirtualMarshal::~VirtualMarshal() {
    agents_.clear();
    entries_.clear();
}

void VirtualMarshal::RefreshAgents() {
    for (Agent* agent : agents_) {
        const auto it = entries_.find(agent->GetID());
        if (it == entries_.end() || !it->second.placed || !IsWaiting(agent->GetActivityState())) continue;
        agent->SetActivityState(PassesControllers(agent) ? ActivityQueuing : ActivityHeld);
    }
}

int VirtualMarshal::GetAgentCount() const { return static_cast<int>(agents_.size()); }

void VirtualMarshal::ForEachAgent(std::function<void(Agent*)> function) {
    if (!function) return;
    for (Agent* agent : agents_) function(agent);
}

void VirtualMarshal::SetAnchor(std::shared_ptr<Anchor> anchor) {
    Marshal::SetAnchor(std::move(anchor));
    if (!anchor_) return;
    std::vector<Vec3d> points;
    points.reserve(anchor_->GetPoints().size());
    for (const Vec3f& point : anchor_->GetPoints()) points.emplace_back(point);
    line_->SetVertices(std::move(points));
}

void VirtualMarshal::UpdateQueue(const Clock&, bool) { queueCount_ = GetAgentCount(); }

void VirtualMarshal::CollectWorkUnits(pxpl::WorkUnitVector&) {
    // An anchor without points has no line to stand on: agents keep their
    // place rather than jump to the origin.
    if (!anchor_ || anchor_->GetPointCount() == 0 || agents_.empty()) return;
    // Admission order, so a run places its agents the same way every time.
    for (Agent* agent : agents_) {
        Entry& entry = entries_[agent->GetID()];
        if (!entry.placed) {
            if (placeAgents_) {
                const double u = agent->GetRandomGenerator()->NextDouble();
                agent->SetPosition(line_->GetPointAtParameter(u));
            }
            entry.placed = true;
        }
        const int activity = agent->GetActivityState();
        const bool standing = activity >= ActivityQueuing && activity <= ActivityProcessed;
        agent->SetMoveState(standing ? 2 : agent->GetImposedMoveState());
    }
}

float VirtualMarshal::GetDistanceToHeadFromPoint(const Vec3f& point) {
    if (!anchor_) return -1.0f;
    const Vec3f centroid = anchor_->GetCentroid();
    const float dx = point.x - centroid.x;
    const float dz = point.z - centroid.z;
    return std::sqrt(dx * dx + dz * dz);
}

float VirtualMarshal::GetDistanceToHead(Agent*) { return 0.0f; }

float VirtualMarshal::GetDistanceFromWaypoint(const Waypoint& waypoint) {
    const std::shared_ptr<Anchor>& other = waypoint.GetAnchor();
    if (!anchor_ || !other) return -1.0f;
    return (anchor_->GetCentroid() - other->GetCentroid()).Length();
}

bool VirtualMarshal::IsOccupiedBefore(float) { return !agents_.empty(); }

std::unique_ptr<Target> VirtualMarshal::CreateTarget(Agent*) { return nullptr; }

void VirtualMarshal::CollectReadyAgents(std::vector<Agent*>& agents) {
    for (Agent* agent : agents_)
        if (IsAgentReady(agent)) agents.push_back(agent);
}

bool VirtualMarshal::IsAgentReady(Agent* agent) {
    return agent != nullptr && IsWaiting(agent->GetActivityState()) && PassesControllers(agent);
}

bool VirtualMarshal::CheckControllers(Agent*) { return false; }

Agent* VirtualMarshal::GetFirstAgent() { return agents_.empty() ? nullptr : agents_.front(); }

void VirtualMarshal::PrintState(vq::Log& log, const std::string& prefix) const {
    log << prefix << "Type                           : Virtual Marshal" << std::endl;
    Marshal::PrintState(log, prefix);
}

bool VirtualMarshal::HasAgent(const Agent* agent) const {
    return agent != nullptr && entries_.count(agent->GetID()) != 0;
}

void VirtualMarshal::AddAgent(Agent* agent) {
    if (agent == nullptr || HasAgent(agent)) return;
    agents_.push_back(agent);
    entries_[agent->GetID()] = Entry{agent, false};
}

void VirtualMarshal::RemoveAgent(Agent* agent) {
    if (!HasAgent(agent)) return;
    const int id = agent->GetID();
    entries_.erase(id);
    const auto it = std::find_if(agents_.begin(), agents_.end(), [id](const Agent* a) { return a->GetID() == id; });
    if (it != agents_.end()) agents_.erase(it);
}

void VirtualMarshal::AppendAgents(std::vector<Agent*>& agents) {
    agents.insert(agents.end(), agents_.begin(), agents_.end());
}

bool VirtualMarshal::IsPlaced(int agentId) const {
    const auto it = entries_.find(agentId);
    return it != entries_.end() && it->second.placed;
}
