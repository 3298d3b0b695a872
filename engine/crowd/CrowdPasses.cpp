#include "engine/crowd/Crowd.h"

#include "core/WorkManager.h"
#include "engine/agents/Agent.h"
#include "model/ObjectDB.h"
#include "model/actors/WalkableActor.h"

// The per-agent passes. Each call writes only the agent it is given and
// reads others only through what an earlier, finished phase wrote, so the
// passes take no lock.

void Crowd::ForEachAgent(std::vector<Agent*>::const_iterator first, std::vector<Agent*>::const_iterator last,
                         void (*pass)(Agent*)) const {
    WorkManager* pool = GetWorkManager().get();
    if (pool == nullptr) {
        for (; first != last; ++first) pass(*first);
        return;
    }
    pool->ProcessForEachInternal(first, last, [pass](Agent* agent) { pass(agent); });
}

void Crowd::AdjustHeightToFloor(const std::vector<Agent*>& agents) const {
    // A floor refreshes its edit handles when they are stale, which writes
    // the floor: done here once per walkable actor, serially, so the
    // trackers only read their floors in the parallel pass.
    if (const ObjectDB* db = GetObjectDB().get()) {
        for (const WalkableActor* floor : db->GetTable<WalkableActor>()) floor->UpdateHandles();
    }
    ForEachAgent(agents.cbegin(), agents.cend(), [](Agent* agent) { agent->AdjustHeightToFloor(); });
}
