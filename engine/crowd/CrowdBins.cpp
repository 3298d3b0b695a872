#include "engine/crowd/Crowd.h"

#include "engine/WorldBin.h"
#include "engine/agents/Agent.h"
#include "engine/crowd/AgentAddRequest.h"
#include "engine/locomotion/AgentEcho.h"
#include "engine/simulation/SimulationPerformanceMonitor.h"
#include "model/ObjectDB.h"

#include <cmath>
#include <vector>

// The crowd's spatial index: every agent off virtual floors, binned at its
// position at the end of the previous frame (or where it joined).

namespace {

// The agents found for an echo query; one list per thread, so the queries
// allocate nothing once it has grown.
std::vector<Agent*>& EchoScratch() {
    thread_local std::vector<Agent*> scratch;
    scratch.clear();
    return scratch;
}

BoundingBoxImpl<Vec3f> BoxAround(const Vec3f& centre, float dx, float dy, float dz) {
    return {Vec3f(centre.x - dx, centre.y - dy, centre.z - dz), Vec3f(centre.x + dx, centre.y + dy, centre.z + dz)};
}

bool InCylinder(const Vec3f& p, const Vec3f& centre, float radius, float halfHeight) {
    const float dx = p.x - centre.x, dz = p.z - centre.z;
    return std::abs(p.y - centre.y) <= halfHeight && dx * dx + dz * dz < radius * radius;
}

bool InSphere(const Vec3f& p, const Vec3f& centre, float radius) {
    const float dx = p.x - centre.x, dy = p.y - centre.y, dz = p.z - centre.z;
    return dx * dx + dy * dy + dz * dz < radius * radius;
}

// Drops the agents from first on that fail keep, in place, keeping order.
template <class Keep>
void KeepFrom(std::vector<Agent*>& out, std::size_t first, Keep keep) {
    std::size_t to = first;
    for (std::size_t i = first; i < out.size(); ++i) {
        if (keep(out[i])) out[to++] = out[i];
    }
    out.resize(to);
}

}  // namespace

Crowd::~Crowd() {
    addRequests_.clear();
    pendingExits_.clear();
    pendingErrorRemovals_.clear();
    bins_.reset();
}

void Crowd::BinsDeleter::operator()(WorldBin* bins) const { delete bins; }

void Crowd::Reset() {
    bins_.reset(new WorldBin());
    {
        std::lock_guard<std::mutex> guard(lock_);
        issues_.clear();
    }
    completedCount_ = 0;
    removedWithErrorsCount_ = 0;
}

void Crowd::EndUpdate(const std::vector<Agent*>& agents) {
    if (monitor_ != nullptr) monitor_->SetFrameCrowdStatistics(static_cast<int>(agents.size()), meanDensity_);
    // Agents removed before the rebuild keep their binned flag; taking them
    // out of the emptied bins finds nothing and changes nothing.
    if (bins_) bins_->Clear();
    ProcessRequests();
    RunPhase(PhaseBins, [this] {
        if (bins_) bins_->Clear();
        const ObjectDB* db = GetObjectDB().get();
        if (db == nullptr) return std::int64_t{0};
        const auto table = db->GetTable<Agent>();
        for (Agent* agent : table) BinAgent(agent);
        return static_cast<std::int64_t>(table.size());
    });
}

void Crowd::BinAgent(Agent* agent) {
    if (agent->IsOnVirtualFloor() || !bins_) {
        agent->ClearBinned();
        return;
    }
    const Vec3f position = agent->GetPosition();
    bins_->AddAgent(position, agent);
    agent->SetBinned(position);
}

void Crowd::UnbinAgent(Agent* agent) {
    if (!agent->IsBinned()) return;
    if (bins_) bins_->RemoveAgent(agent->GetBinnedPosition(), agent);
    agent->ClearBinned();
}

void Crowd::GetAgentsInBox(const BoundingBoxImpl<Vec3f>& box, std::vector<Agent*>& out) const {
    if (bins_) bins_->GetAgents(box, out);
}

void Crowd::GetAgentsInCylinder(const Vec3f& centre, float radius, float halfHeight,
                                std::vector<Agent*>& out) const {
    const std::size_t first = out.size();
    GetAgentsInBox(BoxAround(centre, radius, halfHeight, radius), out);
    KeepFrom(out, first, [&](const Agent* a) { return InCylinder(a->GetPosition(), centre, radius, halfHeight); });
}

void Crowd::GetAgentsInSphere(const Vec3f& centre, float radius, std::vector<Agent*>& out) const {
    const std::size_t first = out.size();
    GetAgentsInBox(BoxAround(centre, radius, radius, radius), out);
    KeepFrom(out, first, [&](const Agent* a) { return InSphere(a->GetPosition(), centre, radius); });
}

void Crowd::GetEchoesInBox(const BoundingBoxImpl<Vec3f>& box, std::vector<AgentEcho*>& out) const {
    std::vector<Agent*>& found = EchoScratch();
    GetAgentsInBox(box, found);
    for (Agent* agent : found) out.push_back(&agent->GetEcho());
}

void Crowd::GetEchoesInCylinder(const Vec3f& centre, float radius, float halfHeight,
                                std::vector<AgentEcho*>& out) const {
    std::vector<Agent*>& found = EchoScratch();
    GetAgentsInBox(BoxAround(centre, radius, halfHeight, radius), found);
    for (Agent* agent : found) {
        AgentEcho& echo = agent->GetEcho();
        if (InCylinder(echo.GetPosition(), centre, radius, halfHeight)) out.push_back(&echo);
    }
}

void Crowd::GetEchoesInSphere(const Vec3f& centre, float radius, std::vector<AgentEcho*>& out) const {
    std::vector<Agent*>& found = EchoScratch();
    GetAgentsInBox(BoxAround(centre, radius, radius, radius), found);
    for (Agent* agent : found) {
        AgentEcho& echo = agent->GetEcho();
        if (InSphere(echo.GetPosition(), centre, radius)) out.push_back(&echo);
    }
}
