#include "engine/crowd/Crowd.h"

#include "engine/agents/Agent.h"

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

void Crowd::SeparateAgents(const std::vector<Agent*>&) {
    // TODO(i45): push overlapping pairs apart.
}

float Crowd::GetFreeMoveDistance(const Agent*, Vec3f, float) const {
    // TODO(i45): the free move along the direction.
    return 0.0f;
}
