#pragma once

// A small stand-in for the crowd: agents on one mapped floor, moved frame by
// frame through the crowd's per-agent passes (capture, space, neighbours,
// the move's compute in parallel and its commit in list order), with the
// neighbour candidates taken from an R-tree of the agents' positions rebuilt
// at the end of every frame. Used by the run tests and the crowd benchmark,
// so it needs no test framework.

#include "core/WindowsThreadPool.h"
#include "core/WorkUnit.h"
#include "engine/ObstacleMap.h"
#include "engine/agents/Agent.h"
#include "engine/locomotion/AgentEcho.h"
#include "engine/locomotion/SocialForcesLocoDriver.h"
#include "engine/servers/Target.h"
#include "geometry/MeshGeometry.h"
#include "attributes/DistributionAttributeData.h"
#include "math/ContinuousDistributions.h"
#include "math/RTree.h"
#include "math/Tri3d.h"
#include "model/ObjectDB.h"
#include "model/Profile.h"
#include "model/Settings.h"
#include "model/attrs/ProfileAttr.h"
#include "model/actors/FloorActor.h"
#include "model/actors/WalkableSurface.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace crowdtest {

// A horizontal rectangle at height y.
inline boost::intrusive_ptr<geometry::MeshGeometry> Plate(double x0, double z0, double x1, double z1,
                                                          double y = 0.0) {
    const Vec3d a(x0, y, z0), b(x1, y, z0), c(x1, y, z1), d(x0, y, z1);
    return new geometry::MeshGeometry(std::vector<Tri3d>{Tri3d(a, c, b), Tri3d(a, d, c)}, 1e-6);
}

// Every agent of radius 0.25 m walking at 1.34 m/s, with the profile's
// other defaults (acceleration, turn rate, no personal space); compiled.
inline Profile* AddWalkersProfile(ObjectDB& db) {
    namespace PA = ProfileAttr;
    auto* profile =
        static_cast<Profile*>(db.AddObject(std::make_unique<Profile>(px::GlobalID(), -1, std::string("Walkers"))));
    profile->GetAttribute(PA::ProfileType::kAttributeID)->SetValue(0);
    profile->GetAttribute(PA::RadiusType::kAttributeID)->SetValue(0);
    profile->GetAttribute(PA::SpeedType::kAttributeID)->SetValue(0);
    profile->GetAttribute(PA::RadiusDistribution::kAttributeID)
        ->SetDistribution(std::make_shared<ConstantDistribution>(0.25));
    profile->GetAttribute(PA::SpeedDistribution::kAttributeID)
        ->SetDistribution(std::make_shared<ConstantDistribution>(1.34));
    const Settings settings;
    profile->CompileForSimulation(&settings);
    return profile;
}

class CrowdHarness {
public:
    // An obstacle's rectangle.
    struct Plate3 {
        double x0, z0, x1, z1;
    };
    using AgentTree = vq::RTree<Agent*, float, 3, float, 8, 4>;

    // threads: the pool's thread count (1: everything on the calling thread).
    explicit CrowdHarness(int threads) : db_(std::make_shared<ObjectDB>()) {
        db_->Init();
        pool_.Init(threads);
        profile_ = AddWalkersProfile(*db_);
    }
    ~CrowdHarness() {
        pool_.Fini();
        agents_.clear();
        db_->Clear();
    }
    CrowdHarness(const CrowdHarness&) = delete;
    CrowdHarness& operator=(const CrowdHarness&) = delete;

    // The floor over the rectangle, mapped at cellSize with the obstacles
    // (plates a little above the floor); false when the map fails.
    bool SetFloor(double x0, double z0, double x1, double z1, const std::vector<Plate3>& obstacles = {},
                  double cellSize = 0.1) {
        floor_ = static_cast<FloorActor*>(
            db_->AddObject(std::make_unique<FloorActor>(px::GlobalID(), -1, std::string("Floor"))));
        floor_->SetGeometry(Plate(x0, z0, x1, z1).get(), false);
        std::vector<boost::intrusive_ptr<geometry::MeshGeometry>> shapes;
        std::vector<const geometry::Geometry*> geometries;
        for (const Plate3& o : obstacles) {
            shapes.push_back(Plate(o.x0, o.z0, o.x1, o.z1, 0.2));
            geometries.push_back(shapes.back().get());
        }
        auto map = std::make_unique<ObstacleMap>();
        if (!map->Build(floor_, geometries, cellSize, 0.2)) return false;
        map->Finish();
        floor_->GetWalkableSurface()->SetObstacleMap(std::move(map));
        return true;
    }

    // An agent of the profile at position, arriving at target; the
    // profile's generator seeds its own, so its draws repeat run by run.
    Agent* AddAgent(const Vec3f& position, const Vec3f& target) {
        auto agent = std::make_unique<Agent>(profile_, static_cast<int>(agents_.size()) + 1);
        agent->SetCurrentFloor(floor_);
        agent->SetPosition(position);
        const Vec3f to = target - position;
        agent->SetHeading(std::atan2(to.x, to.z));
        agent->SetTarget(std::make_unique<Target>(target, 0.0f));
        agents_.push_back(std::move(agent));
        raw_.push_back(agents_.back().get());
        slots_.push_back(Slot{raw_.back(), {}});
        return raw_.back();
    }

    // After the last AddAgent: the first capture and the first index.
    void Start() {
        for (Agent* agent : raw_) agent->GetEcho().Capture(agent);
        RebuildIndex();
    }

    // One frame: the echo passes, the move, the index.
    void Step() {
        EchoPasses();
        Move();
        RebuildIndex();
    }

    // The three echo passes.
    void EchoPasses() {
        pool_.ProcessForEachInternal(raw_.begin(), raw_.end(), [](Agent* a) { a->GetEcho().Capture(a); });
        pool_.ProcessForEachInternal(raw_.begin(), raw_.end(), [](Agent* a) { a->GetEcho().ComputeSpace(); });
        pool_.ProcessForEachInternal(slots_.begin(), slots_.end(), [this](Slot& slot) { FindNeighbours(slot); });
    }

    // Every agent asks to arrive at its target; each one's move is computed
    // in parallel and committed in list order.
    void Move() {
        for (Agent* agent : raw_) agent->SetLocomotionRequest(Agent::RequestArrive);
        pool_.ProcessForEachInternal(raw_.begin(), raw_.end(), [](Agent* a) { a->ComputeMove(); });
        for (Agent* agent : raw_) agent->CommitMove();
    }

    // The move through the agents' own work units, as the crowd's move phase
    // runs them.
    void MoveByUnits() {
        pxpl::WorkUnitVector units;
        for (Agent* agent : raw_) {
            agent->SetLocomotionRequest(Agent::RequestArrive);
            if (std::unique_ptr<pxpl::WorkUnit> unit = agent->CreateMoveWorkUnit()) units.push_back(unit.release());
        }
        pool_.ProcessWUs(units);
    }

    void RebuildIndex() {
        tree_.RemoveAll();
        for (Agent* agent : raw_) {
            const Vec3f& p = agent->GetPosition();
            const float min[3] = {p.x, p.y, p.z};
            tree_.Insert(min, min, agent);
        }
    }

    const std::vector<Agent*>& GetAgents() const { return raw_; }
    FloorActor* GetFloor() const { return floor_; }
    const ObstacleMap* GetMap() const { return floor_ != nullptr ? floor_->GetSurfaceData() : nullptr; }

private:
    // The agents in the look-ahead box (x and z within the look-ahead, y
    // within 1.5 m), found in the index, then the echo's own neighbour pass.
    struct Slot {
        Agent* agent;
        // Kept across frames so no pass allocates once it has grown.
        std::vector<Agent*> candidates;
    };

    void FindNeighbours(Slot& slot) const {
        AgentEcho& echo = slot.agent->GetEcho();
        std::vector<Agent*>& found = slot.candidates;
        found.clear();
        const Vec3f& p = echo.GetPosition();
        const float reach = echo.GetLookAhead();
        const float min[3] = {p.x - reach, p.y - 1.5f, p.z - reach};
        const float max[3] = {p.x + reach, p.y + 1.5f, p.z + reach};
        tree_.Search(min, max, [&found](Agent* agent) {
            found.push_back(agent);
            return true;
        });
        echo.FindNeighbours(found);
    }

    std::shared_ptr<ObjectDB> db_;
    pxpl::WindowsThreadPool pool_;
    Profile* profile_ = nullptr;
    FloorActor* floor_ = nullptr;
    std::vector<std::unique_ptr<Agent>> agents_;
    std::vector<Agent*> raw_;
    std::vector<Slot> slots_;
    AgentTree tree_;
};

}  // namespace crowdtest
