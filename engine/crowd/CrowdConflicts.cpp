// The crowd's conflict phases: overlapping pairs pushed apart (serial,
// phase 19), each by at most half the overlap and never into obstacles,
// then every agent set on its floor (phase 20).

#include "engine/crowd/Crowd.h"

#include "engine/ImageGridAccess.h"
#include "engine/ObstacleMap.h"
#include "engine/WorldBin.h"
#include "engine/agents/Agent.h"
#include "engine/locomotion/AgentEcho.h"
#include "engine/simulation/Clock.h"
#include "model/ObjectDB.h"
#include "model/actors/WalkableActor.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Candidates lie within this many radii of the agent (1.5 r + r).
constexpr float kConflictReachRadii = 1.5f;
// The candidates' cylinder reaches this fraction of its radius up and down.
constexpr float kConflictHalfHeight = 0.8f;
// Shorter offsets have no direction.
constexpr float kNoDirection = 1e-5f;

// The horizontal part of v.
Vec3f Flat(const Vec3f& v) { return Vec3f(v.x, 0.0f, v.z); }

// The handled set: agent ids in an open-addressed table of a power-of-two
// size at least twice the agent count (-1 marks a free slot), so a pass
// neither allocates once the table has grown nor fills it past half.
constexpr std::int32_t kFreeSlot = -1;

void ResetHandled(std::vector<std::int32_t>& slots, std::size_t agents) {
    std::size_t size = 16;
    while (size < 2 * agents) size <<= 1;
    slots.assign(size, kFreeSlot);
}

std::size_t SlotOf(const std::vector<std::int32_t>& slots, std::int32_t id) {
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = (static_cast<std::uint32_t>(id) * 2654435761u) & mask;
    while (slots[slot] != kFreeSlot && slots[slot] != id) slot = (slot + 1) & mask;
    return slot;
}

bool IsHandled(const std::vector<std::int32_t>& slots, const Agent* agent) {
    return slots[SlotOf(slots, agent->GetID())] != kFreeSlot;
}

void MarkHandled(std::vector<std::int32_t>& slots, const Agent* agent) {
    slots[SlotOf(slots, agent->GetID())] = agent->GetID();
}

}  // namespace

void Crowd::ResolveConflicts(const std::vector<Agent*>& agents) {
    RunPhase(PhaseConflicts, [this, &agents] {
        SeparateAgents(agents);
        return static_cast<std::int64_t>(agents.size());
    });
    RunPhase(PhaseFloorHeight, [this, &agents] {
        AdjustHeightToFloor(agents);
        return static_cast<std::int64_t>(agents.size());
    });
}

void Crowd::SeparateAgents(const std::vector<Agent*>& agents) {
    // Both keep their storage from frame to frame.
    std::vector<std::int32_t>& handled = handledSlots_;
    // Only the listed agents and the binned candidates can enter it.
    const std::size_t binned = GetBins() != nullptr ? static_cast<std::size_t>(GetBins()->GetCount()) : 0;
    ResetHandled(handled, agents.size() + binned);
    std::vector<Agent*>& candidates = conflictCandidates_;

    for (Agent* a : agents) {
        if (a->IgnoresNeighbors() || IsHandled(handled, a) || a->IsLocked()) continue;
        const float r = a->GetRadius();
        const float reach = r * kConflictReachRadii + r;
        candidates.clear();
        GetAgentsInCylinder(a->GetPosition(), reach, kConflictHalfHeight * reach, candidates);
        if (candidates.empty() || (candidates.size() == 1 && candidates.front()->GetID() == a->GetID())) continue;

        // The partner overlaps A most; the earlier candidate keeps a tie.
        Agent* b = nullptr;
        float deepest = 0.0f;
        float contact = 0.0f;
        const Vec3f& pa = a->GetPosition();
        for (Agent* candidate : candidates) {
            if (candidate->GetID() == a->GetID() || candidate->IsOnVirtualFloorOrElevator()) continue;
            const float reachOfBoth = r + candidate->GetRadius();
            const float dx = candidate->GetPosition().x - pa.x;
            const float dz = candidate->GetPosition().z - pa.z;
            const float overlap = reachOfBoth * reachOfBoth - (dx * dx + dz * dz);
            if (overlap > 0.0f && overlap > deepest) {
                deepest = overlap;
                b = candidate;
                contact = reachOfBoth;
            }
        }
        if (b == nullptr) continue;

        // An agent on or in an obstacle has no clearance: it stays, and is
        // pushed by nobody else in this pass.
        const bool aCanMove = a->GetObstacleDistance(pa) > 0.0f;
        if (!aCanMove) MarkHandled(handled, a);
        bool bCanMove = false;
        if (!IsHandled(handled, b) && !b->IsLocked()) {
            bCanMove = b->GetObstacleDistance(b->GetPosition()) > 0.0f;
            if (!bCanMove) MarkHandled(handled, b);
        }
        if (!aCanMove && !bCanMove) continue;

        Vec3f d = Flat(pa - b->GetPosition());
        float depth;
        const float apart = d.Length();
        if (apart > kNoDirection) {
            depth = std::fabs(contact - apart);
        } else {
            // On one spot: back along A's way since the frame began, else
            // along the way B came; neither moved: no direction.
            depth = contact;
            const Vec3f back = Flat(a->GetEcho().GetPosition() - pa);
            const Vec3f came = Flat(b->GetPosition() - b->GetEcho().GetPosition());
            if (back.Length() > kNoDirection) {
                d = back;
            } else if (came.Length() > kNoDirection) {
                d = came;
            } else {
                continue;
            }
        }
        const float half = depth * 0.5f;

        if (aCanMove) {
            Vec3f away = d;
            away.Normalize();
            const float move = GetFreeMoveDistance(a, away, half);
            if (move > 0.0f) {
                a->SetPosition(a->GetPosition() + away * move);
                MarkHandled(handled, a);
            }
        }
        if (bCanMove) {
            Vec3f away = -d;
            away.Normalize();
            const float move = GetFreeMoveDistance(b, away, half);
            // B stays open to be handled as a first agent, or pushed again.
            if (move > 0.0f) b->SetPosition(b->GetPosition() + away * move);
        }
    }
}

float Crowd::GetFreeMoveDistance(const Agent* agent, Vec3f direction, float wanted) const {
    direction.y = 0.0f;
    const Vec3f& position = agent->GetPosition();
    if (!(agent->GetObstacleDistance(position) > 0.0f)) return 0.0f;
    auto step = static_cast<float>(static_cast<double>(agent->GetRadius()) * GetClock().GetFrameLength());
    if (step > wanted) step = wanted;
    direction.Normalize();
    const Vec3f target = position + direction * step;
    const ObstacleMap* map = agent->GetObstacleMap();
    if (map == nullptr || agent->GetObstacleDistance(target) > 0.0f) return step;

    // The step would end off the open cells: as far as the last free cell
    // on the way, when that is at least a cell.
    const ImageGridAccess* raster = map->GetRaster();
    if (raster == nullptr) return 0.0f;
    const float cell = raster->GetCellSize();
    if (cell >= step) return 0.0f;
    Vec3f lastFree;
    Vec3f firstBlocked;
    if (!raster->TraceToObstacle(position, target, lastFree, firstBlocked)) return 0.0f;
    const float dx = lastFree.x - position.x;
    const float dz = lastFree.z - position.z;
    const float free = std::sqrt(dx * dx + dz * dz);
    if (free < cell) return 0.0f;
    // The cell's centre may lie off the line of the push, so the push's own
    // end must be open too: a pressed agent never ends in a blocked cell.
    return agent->GetObstacleDistance(position + direction * free) > 0.0f ? free : 0.0f;
}
