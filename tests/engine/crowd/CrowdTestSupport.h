#pragma once

// A crowd of a fresh project, with floors and agents made the way a run
// makes them, for the crowd's tests.

#include "core/WorkManager.h"
#include "engine/ObstacleMap.h"
#include "engine/agents/Agent.h"
#include "engine/crowd/Crowd.h"
#include "engine/simulation/Clock.h"
#include "model/ObjectDB.h"
#include "model/Project.h"
#include "model/actors/FloorActor.h"
#include "model/actors/WalkableSurface.h"
#include "model/attrs/WalkableActorAttr.h"
#include "tests/engine/locomotion/CrowdHarness.h"

#include <memory>
#include <vector>

namespace crowdtest {

class CrowdWorld {
public:
    // threads: the project pool's thread count; frames of 1 / fps seconds.
    explicit CrowdWorld(int threads = 1, double fps = 10.0) {
        project.CreateNew();
        project.GetWorkManager()->Init(threads, true);
        clock = std::make_shared<Clock>(fps, 0, 1000000);
        crowd = std::make_shared<Crowd>(&project, clock);
        crowd->Reset();
    }
    ~CrowdWorld() {
        crowd->Clear();
        crowd.reset();
        project.Close();
    }
    CrowdWorld(const CrowdWorld&) = delete;
    CrowdWorld& operator=(const CrowdWorld&) = delete;

    ObjectDB& Db() const { return *project.GetObjectDB(); }

    // A flat floor over the rectangle, mapped at cellSize with the obstacle
    // plates kept buffer clear; virtualFloor makes it a virtual actor.
    FloorActor* AddFloor(double x0, double z0, double x1, double z1,
                         const std::vector<CrowdHarness::Plate3>& obstacles = {}, double cellSize = 0.1,
                         bool virtualFloor = false, double buffer = 0.2) {
        auto* floor = static_cast<FloorActor*>(
            Db().AddObject(std::make_unique<FloorActor>(px::GlobalID(), -1, std::string("Floor"))));
        floor->SetGeometry(Plate(x0, z0, x1, z1).get(), false);
        if (virtualFloor) floor->GetAttribute(WalkableActorAttr::IsVirtual::kAttributeID)->SetValue(true);
        std::vector<boost::intrusive_ptr<geometry::MeshGeometry>> shapes;
        std::vector<const geometry::Geometry*> geometries;
        for (const CrowdHarness::Plate3& o : obstacles) {
            shapes.push_back(Plate(o.x0, o.z0, o.x1, o.z1, 0.2));
            geometries.push_back(shapes.back().get());
        }
        auto map = std::make_unique<ObstacleMap>();
        if (map->Build(floor, geometries, cellSize, buffer)) {
            map->Finish();
            floor->GetWalkableSurface()->SetObstacleMap(std::move(map));
        }
        return floor;
    }

    // A new agent standing at position on floor (may be null), queued to
    // join as it is.
    Agent* Queue(const Vec3f& position, WalkableActor* floor = nullptr, int id = -1) {
        auto* agent = new Agent(nullptr, id);
        agent->SetPosition(position);
        if (floor != nullptr) agent->SetCurrentFloor(floor);
        crowd->QueueAddAgentAsIs(agent);
        return agent;
    }

    // One frame with nothing between the crowd's steps: start, conflicts,
    // end. Answers the frame's agents.
    const std::vector<Agent*>& Frame() {
        agents.clear();
        crowd->StartUpdateAndGetAgents(agents);
        crowd->ResolveConflicts(agents);
        crowd->EndUpdate(agents);
        clock->SetCurrentFrame(clock->GetCurrentFrame() + 1);
        return agents;
    }

    Project project;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<Crowd> crowd;
    std::vector<Agent*> agents;
};

}  // namespace crowdtest
