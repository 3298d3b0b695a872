#pragma once

// Whole frames of a real crowd: walking agents of one profile on a mapped
// floor, each arriving at its own target point, moved by their own movement
// units between the crowd's start and conflict steps. Used by the crowd's
// run tests and its benchmark, so it needs no test framework.

#include "attributes/DistributionAttributeData.h"
#include "core/WorkUnit.h"
#include "engine/servers/Target.h"
#include "math/ContinuousDistributions.h"
#include "model/Profile.h"
#include "model/Settings.h"
#include "model/attrs/ProfileAttr.h"
#include "tests/engine/crowd/CrowdTestSupport.h"

#include <cmath>
#include <memory>
#include <vector>

namespace crowdtest {

class CrowdScene : public CrowdWorld {
public:
    using Rect = CrowdHarness::Plate3;

    explicit CrowdScene(int threads) : CrowdWorld(threads, 10.0) {
        profile_ = AddWalkersProfile(Db());
    }

    // The floor the agents stand on.
    FloorActor* SetFloor(double x0, double z0, double x1, double z1, const std::vector<Rect>& obstacles = {},
                         double cellSize = 0.1, double buffer = 0.2) {
        floor_ = AddFloor(x0, z0, x1, z1, obstacles, cellSize, false, buffer);
        return floor_;
    }

    // A walker at position heading for target, queued to join as it stands;
    // the store numbers agents in queue order, so every run numbers its
    // agents alike.
    Agent* AddAgent(const Vec3f& position, const Vec3f& target) {
        auto* agent = new Agent(profile_, -1);
        agent->SetCurrentFloor(floor_);
        agent->SetPosition(position);
        const Vec3f to = target - position;
        agent->SetHeading(std::atan2(to.x, to.z));
        agent->SetTarget(std::make_unique<Target>(target, 0.0f));
        crowd->QueueAddAgentAsIs(agent);
        return agent;
    }

    // One frame: the crowd's start (requests, echoes), every agent's own
    // movement unit, conflicts and floor height, the crowd's end (requests,
    // bins).
    void Step() {
        Start();
        Move();
        End();
    }

    void Start() {
        agents.clear();
        crowd->StartUpdateAndGetAgents(agents);
    }

    void Move() {
        for (Agent* agent : agents) {
            agent->SetLocomotionRequest(Agent::RequestArrive);
            if (std::unique_ptr<pxpl::WorkUnit> unit = agent->CreateMoveWorkUnit()) units_.push_back(unit.release());
        }
        project.GetWorkManager()->ProcessWUs(units_);
    }

    void End() {
        crowd->ResolveConflicts(agents);
        crowd->EndUpdate(agents);
        clock->SetCurrentFrame(clock->GetCurrentFrame() + 1);
    }

    FloorActor* GetFloor() const { return floor_; }

private:
    Profile* profile_ = nullptr;
    FloorActor* floor_ = nullptr;
    pxpl::WorkUnitVector units_;
};

}  // namespace crowdtest
