#pragma once

// A project with a crowd on a 10 fps clock, mapped floors and agents that
// join through the crowd's request phase, for the placement and conflict
// tests.

#include "attributes/BoolAttributeData.h"
#include "engine/ObstacleMap.h"
#include "engine/agents/Agent.h"
#include "engine/crowd/Crowd.h"
#include "engine/simulation/Clock.h"
#include "model/ObjectDB.h"
#include "model/Project.h"
#include "model/Settings.h"
#include "model/actors/FloorActor.h"
#include "model/actors/WalkableSurface.h"
#include "model/attrs/WalkableActorAttr.h"
#include "tests/engine/SurfaceMapTestSupport.h"
#include "tests/engine/locomotion/LocomotionTestSupport.h"
#include "tests/model/WalkableTestSupport.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace placetest {

using walkabletest::MakePlate;

// A floor that answers with another actor type (24: an elevator's floor).
class TypedFloor : public FloorActor {
public:
    TypedFloor(const std::string& name, int type) : FloorActor(px::GlobalID(), -1, name), type_(type) {}
    int GetActorType() const override { return type_; }

private:
    int type_;
};

// A plane rising along +z from (0, 0, 0) to (size, size * slope, size).
inline boost::intrusive_ptr<geometry::MeshGeometry> MakeRamp(double size, double slope) {
    return locotest::MakeRamp(size, std::atan(slope));
}

class CrowdProject {
public:
    explicit CrowdProject(double framesPerSecond = 10.0)
        : crowd_(std::make_shared<Crowd>(&project_, std::make_shared<Clock>(framesPerSecond, 0, 100000))) {
        crowd_->Reset();
    }
    ~CrowdProject() {
        // Agents hold the crowd; the store lets them go first.
        project_.GetObjectDB()->Clear();
    }
    CrowdProject(const CrowdProject&) = delete;
    CrowdProject& operator=(const CrowdProject&) = delete;

    ObjectDB& Db() const { return *project_.GetObjectDB(); }
    Crowd& GetCrowd() const { return *crowd_; }
    const std::shared_ptr<Crowd>& GetCrowdHandle() const { return crowd_; }
    const Settings& GetSettings() const { return *project_.GetSettings(); }

    // An initialised floor of the shape (agents of radius 0.25 on it), of
    // the given class; without a map.
    template <class Floor = FloorActor, class... Args>
    Floor* AddFloor(const boost::intrusive_ptr<geometry::MeshGeometry>& shape, Args&&... args) {
        auto* floor = static_cast<Floor*>(Db().AddObject(std::make_unique<Floor>(std::forward<Args>(args)...)));
        floor->SetGeometry(shape.get(), false);
        floor->GetAttribute(WalkableActorAttr::LocalAgentRadiusEnabled::kAttributeID)->SetData(BoolAttributeData(true));
        floor->Init(&GetSettings());
        return floor;
    }
    FloorActor* AddFloor(const std::string& name, const boost::intrusive_ptr<geometry::MeshGeometry>& shape) {
        return AddFloor<FloorActor>(shape, px::GlobalID(), -1, name);
    }
    // The floor's obstacle map at cellSize with the obstacles (plates a
    // little above the floor).
    static bool Map(WalkableActor* floor, const std::vector<boost::intrusive_ptr<geometry::MeshGeometry>>& obstacles = {},
                    double cellSize = 0.1) {
        std::vector<const geometry::Geometry*> geometries;
        for (const auto& obstacle : obstacles) geometries.push_back(obstacle.get());
        std::unique_ptr<ObstacleMap> map = maptest::FinishedMap(floor, geometries, cellSize);
        if (!map) return false;
        floor->GetWalkableSurface()->SetObstacleMap(std::move(map));
        return true;
    }

    // A new agent joined on the floor at the position (through phase 6).
    Agent* Join(WalkableActor* floor, const Vec3f& position) {
        auto* agent = new Agent(nullptr, -1);
        crowd_->QueueAddAgentOnActorAt(agent, floor, position, 0.0f);
        crowd_->ProcessRequests();
        // Compared by address only: a discarded agent is gone.
        const std::vector<Agent*> joined = Agents();
        return std::find(joined.begin(), joined.end(), agent) != joined.end() ? agent : nullptr;
    }
    // The store's agents, ascending id.
    std::vector<Agent*> Agents() const {
        std::vector<Agent*> agents;
        Db().GetObjects<Agent>(agents);
        return agents;
    }

private:
    Project project_;
    std::shared_ptr<Crowd> crowd_;
};

}  // namespace placetest
