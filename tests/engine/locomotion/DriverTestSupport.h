#pragma once

// Agents drawn from one constant profile (radius 0.25 m, speed 1.2 m/s,
// acceleration 3 m/s^2, turn 45 degrees/s, shuffle factor 0.1) on mapped
// floors, measured and perceived as the crowd's start-of-frame passes leave
// them, for the tests of the locomotion drivers.

#include "LocomotionTestSupport.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/EnumTables.h"
#include "engine/locomotion/AgentEcho.h"
#include "engine/locomotion/SocialForcesLocoDriver.h"
#include "engine/servers/Target.h"
#include "math/ContinuousDistributions.h"
#include "model/Profile.h"
#include "model/Settings.h"
#include "model/actors/WalkableSurface.h"
#include "model/attrs/ProfileAttr.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace drivertest {

using locotest::FinishedMap;
using locotest::MakePlate;
using locotest::Store;

struct World {
    Store store;
    Profile* profile = nullptr;
    std::vector<std::unique_ptr<Agent>> agents;

    explicit World(int bias = px::DirectionBias::DirectionBiasNone) {
        namespace PA = ProfileAttr;
        profile = static_cast<Profile*>(store->AddObject(std::make_unique<Profile>(px::GlobalID(), -1, "P")));
        profile->GetAttribute(PA::ProfileType::kAttributeID)->SetValue(0);
        profile->GetAttribute(PA::RadiusType::kAttributeID)->SetValue(0);
        profile->GetAttribute(PA::SpeedType::kAttributeID)->SetValue(0);
        profile->GetAttribute(PA::DirectionBias::kAttributeID)->SetValue(bias);
        const auto set = [this](int id, double value) {
            profile->GetAttribute(id)->SetDistribution(std::make_shared<ConstantDistribution>(value));
        };
        set(PA::RadiusDistribution::kAttributeID, 0.25);
        set(PA::SpeedDistribution::kAttributeID, 1.2);
        set(PA::HeightDistribution::kAttributeID, 1.8);
        set(PA::HorizontalCostDistribution::kAttributeID, 1.0);
        set(PA::VerticalCostDistribution::kAttributeID, 1.0);
        set(PA::QueueCostDistribution::kAttributeID, 1.0);
        set(PA::ProcessingCostDistribution::kAttributeID, 1.0);
        const Settings settings;
        profile->CompileForSimulation(&settings);
    }

    // A floor over the plate with an obstacle map of 0.1 m cells around the
    // obstacles (plates too).
    FloorActor* AddFloor(double x0, double z0, double x1, double z1,
                         const std::vector<boost::intrusive_ptr<geometry::MeshGeometry>>& obstacles = {}) {
        auto* floor = static_cast<FloorActor*>(
            store->AddObject(std::make_unique<FloorActor>(px::GlobalID(), -1, "F" + std::to_string(floors++))));
        floor->SetGeometry(MakePlate(x0, z0, x1, z1).get(), false);
        std::vector<const geometry::Geometry*> shapes;
        for (const auto& obstacle : obstacles) shapes.push_back(obstacle.get());
        floor->GetWalkableSurface()->SetObstacleMap(FinishedMap(floor, shapes, 0.1));
        return floor;
    }

    // An agent heading along its velocity (along +z when it stands).
    Agent* Add(int id, WalkableActor* floor, const Vec3f& position, const Vec3f& velocity = Vec3f(),
               float personalSpace = 0.0f) {
        agents.push_back(std::make_unique<Agent>(profile, id));
        Agent* agent = agents.back().get();
        agent->SetCurrentFloor(floor);
        agent->SetPersonalSpace(personalSpace);
        agent->SetPosition(position);
        agent->SetVelocity(velocity);
        agent->SetHeading(velocity.LengthSquared() > 0.0f ? std::atan2(velocity.x, velocity.z) : 0.0f);
        return agent;
    }

    // Capture and space for all, then every agent's neighbour pass with
    // every agent a candidate.
    void Perceive() {
        for (const auto& agent : agents) agent->CaptureEcho();
        for (const auto& agent : agents) agent->ComputeEchoSpace();
        for (const auto& agent : agents) {
            std::vector<Agent*> candidates;
            for (const auto& other : agents) candidates.push_back(other.get());
            agent->GetEcho().FindNeighbours(candidates);
        }
    }

    int floors = 0;
};

inline SocialForcesLocoDriver& DriverOf(Agent* agent) {
    return *static_cast<SocialForcesLocoDriver*>(agent->GetLocoDriver());
}

inline void SetTarget(Agent* agent, const Vec3f& point) { agent->SetTarget(std::make_unique<Target>(point, 0.0f)); }

// The echo's full record at density with grade (the forward one kept).
inline void SetFullDensity(Agent* agent, float density, int grade) {
    AgentEcho& echo = agent->GetEcho();
    LevelOfService full = echo.GetFullDensity();
    full.density = density;
    full.grade = static_cast<std::uint8_t>(grade);
    echo.SetDensities(full, echo.GetForwardDensity());
}

inline bool IsFinite(const Vec3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace drivertest
