#include "engine/locomotion/LocoDriver.h"

#include "core/Logger.h"
#include "engine/ObstacleImageGridAccessImpl.h"
#include "engine/ObstacleMap.h"
#include "engine/agents/Agent.h"
#include "engine/locomotion/HorizontalVectors.h"
#include "engine/simulation/Clock.h"
#include "math/RandomGenerator.h"
#include "math/RoughRandomGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

using loco::Horizontal;
using loco::HorizontalDot;
using loco::HorizontalLength;
using loco::HorizontalUnit;

namespace {

// The obstacle raster's wall normal between an open and a blocked point,
// pointing out of the wall; horizontal and unit.
bool WallNormal(const ObstacleMap& map, const Vec3f& open, const Vec3f& blocked, Vec3f& normal) {
    const ObstacleImageGridAccess* raster = map.GetObstacleRaster();
    if (raster == nullptr) return false;
    const Vec2f a = raster->GetCellCoords(open);
    const Vec2f b = raster->GetCellCoords(blocked);
    Vec2f wall;
    Vec2f direction;
    bool found = false;
    if (const auto* small = dynamic_cast<const ObstacleImageGridAccessImpl<std::uint16_t>*>(raster)) {
        found = small->FindWallNormal(a, b, wall, direction);
    } else if (const auto* large = dynamic_cast<const ObstacleImageGridAccessImpl<std::uint32_t>*>(raster)) {
        found = large->FindWallNormal(a, b, wall, direction);
    }
    if (!found) return false;
    normal = HorizontalUnit(Vec3f(direction.x, 0.0f, direction.y));
    return normal.LengthSquared() > 0.0f;
}

// Whether the point lies on an open cell of the map (a positive clearance).
bool IsFree(const ObstacleMap& map, const Vec3f& point) { return map.GetObstacleDistance(point) > 0.0f; }

std::string SixDecimals(float value) {
    char number[64];
    std::snprintf(number, sizeof number, "%f", static_cast<double>(value));
    return number;
}

}  // namespace

LocoDriver::LocoDriver(Agent* agent) : agent_(agent), fan_(kFanRays) {
    rays_.reserve(2);
    if (agent_ != nullptr && agent_->GetRandomGenerator()) wallFactor_ = S_DrawWallFactor(*agent_->GetRandomGenerator());
}

LocoDriver::~LocoDriver() = default;

float LocoDriver::S_DrawWallFactor(RandomGenerator& random) {
    constexpr int kAttempts = 10000;
    constexpr float kDeviation = 0.15f;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        double x = 0.0;
        double y = 0.0;
        double s = 0.0;
        do {
            x = 2.0 * random.NextDouble() - 1.0;
            y = 2.0 * random.NextDouble() - 1.0;
            s = x * x + y * y;
        } while (s == 0.0 || s >= 1.0);
        const double sample = y * std::sqrt(-2.0 * std::log(s) / s);
        const double value = 1.0 + static_cast<double>(kDeviation) * sample;
        // The last attempt only consumes its draws.
        if (attempt < kAttempts && value >= 0.75 && value <= 1.25) return static_cast<float>(value);
    }
    return 1.0f;
}

bool LocoDriver::CanArrive() const { return false; }

void LocoDriver::Arrive() {
    Capture();
    Step(ModeArrive);
}

bool LocoDriver::CanSeek() const { return false; }

void LocoDriver::Seek() {
    Capture();
    Step(ModeSeek);
}

bool LocoDriver::CanDrift() const { return false; }

void LocoDriver::Drift() {
    Capture();
    Step(ModeDrift);
}

bool LocoDriver::CanWait() const { return false; }

void LocoDriver::Wait() { Capture(); }

void LocoDriver::SpreadOut() { Capture(); }

void LocoDriver::Cluster(const Target*, float) { Capture(); }

bool LocoDriver::ReservedQuery() const { return false; }

void LocoDriver::Stop() { Capture(); }

void LocoDriver::StandStill() {
    Capture();
    moveState_ = MoveStand;
}

void LocoDriver::Apply() {
    if (agent_ == nullptr) return;
    agent_->SetHeading(heading_);
    agent_->SetPosition(position_);
    agent_->SetVelocity(velocity_);
    agent_->SetMoveState(moveState_);
    agent_->SetLocked(false);
}

void LocoDriver::ResetFactors() {
    targetFactor_ = 1.0f;
    neighbourFactor_ = 1.0f;
    controlFactor_ = 1.0f;
    marshalForce_ = Vec3f();
}

Vec3f LocoDriver::GetMarshalForce() const { return marshalForce_; }

void LocoDriver::Dump(vq::Log& log, const std::string& indent) const {
    log << indent << "TargetFactor       : " << SixDecimals(targetFactor_) << std::endl;
    log << indent << "NeighborFactor     : " << SixDecimals(neighbourFactor_) << std::endl;
    log << indent << "ControlFactor      : " << SixDecimals(controlFactor_) << std::endl;
    const Vec3f force = GetMarshalForce();
    log << indent << "MarshalForce       : "
        << "(" + SixDecimals(force.x) + "," + SixDecimals(force.y) + "," + SixDecimals(force.z) + ")" << std::endl;
}

void LocoDriver::Capture() {
    if (agent_ == nullptr) return;
    heading_ = agent_->GetHeading();
    position_ = agent_->GetPosition();
    velocity_ = agent_->GetVelocity();
    moveState_ = agent_->GetMoveState();
    const ObstacleMap* map = agent_->GetObstacleMap();
    if (map != nullptr && IsFree(*map, position_)) {
        lastOnMapPosition_ = position_;
        lastOnMapMap_ = map;
    }
}

int LocoDriver::GetRequestedMoveState() const { return agent_ != nullptr ? agent_->GetImposedMoveState() : 0; }

Vec3f LocoDriver::KeepOnMap(const Vec3f& newPosition, float maxStep) const {
    const ObstacleMap* map = agent_ != nullptr ? agent_->GetObstacleMap() : nullptr;
    if (map == nullptr) return newPosition;
    const Vec3f result = KeepOnMapEdge(*map, newPosition, maxStep);
    // Open, blocked, open again along the way from the last open position
    // means a wall was crossed: stop at its near side.
    if (lastOnMapMap_ != map || !IsFree(*map, result)) return result;
    return CutAtWall(*map, lastOnMapPosition_, result);
}

Vec3f LocoDriver::KeepOnMapEdge(const ObstacleMap& map, const Vec3f& newPosition, float maxStep) const {
    const ImageGridAccess* raster = map.GetRaster();
    if (raster == nullptr || !IsFree(map, position_) || IsFree(map, newPosition)) return newPosition;

    Vec3f lastFree;
    Vec3f firstBlocked;
    if (!raster->TraceToObstacle(position_, newPosition, lastFree, firstBlocked)) return newPosition;

    // Squeezed between obstacles on both sides: let the step through.
    const Vec3f towards = HorizontalUnit(newPosition - position_);
    rays_.resize(1);
    rays_[0] = RayHit();
    rays_[0].direction = towards;
    const bool ahead = map.RaycastAll(position_, kSqueezeAhead, kSqueezeStep, rays_) && rays_[0].distance >= 0.0f;
    rays_[0] = RayHit();
    rays_[0].direction = towards * -1.0f;
    const bool behind = map.RaycastAll(position_, kSqueezeBehind, kSqueezeStep, rays_) && rays_[0].distance >= 0.0f;
    if (ahead && behind) return newPosition;

    if (maxStep < 0.0f) maxStep = GetFrameLength() * agent_->GetMaxSpeedOnFloor();
    Vec3f point(lastFree.x, newPosition.y, lastFree.z);
    Vec3f normal;
    if (WallNormal(map, lastFree, firstBlocked, normal)) {
        RayHit hit;
        hit.direction = normal;
        const float reach = 2.0f * agent_->GetRadius() + maxStep;
        if (raster->FindOpenAlongRay(newPosition, reach, raster->GetCellSize(), hit) && hit.distance >= 0.0f) {
            point = Vec3f(hit.position.x, newPosition.y, hit.position.z);
        }
    }
    const Vec3f step = Horizontal(point - position_);
    const float length = HorizontalLength(step);
    if (length > maxStep && length > 0.0f) {
        const Vec3f cut = position_ + step * (std::max(maxStep, 0.0f) / length);
        point = Vec3f(cut.x, newPosition.y, cut.z);
    }
    return point;
}

Vec3f LocoDriver::CutAtWall(const ObstacleMap& map, const Vec3f& from, const Vec3f& to) const {
    const ImageGridAccess* raster = map.GetRaster();
    const float length = HorizontalLength(to - from);
    // No blocked cell lies within the start's clearance.
    if (raster == nullptr || !(length > 0.0f) || map.GetObstacleDistance(from) > length) return to;
    Vec3f lastFree;
    Vec3f firstBlocked;
    if (!raster->TraceToObstacle(from, to, lastFree, firstBlocked)) return to;
    return Vec3f(lastFree.x, to.y, lastFree.z);
}

bool LocoDriver::FindObstaclePoint(float wallDistance, const Vec3f& direction, float maxDistance, Vec3f& point,
                                   Vec3f& normal) const {
    const ObstacleMap* map = agent_ != nullptr ? agent_->GetObstacleMap() : nullptr;
    if (map == nullptr) return false;
    const ImageGridAccess* raster = map->GetRaster();
    const float clearance = map->GetObstacleDistance(position_);
    if (raster == nullptr || clearance <= 0.0f) return false;
    const float cell = raster->GetCellSize();
    wallDistance = std::max(wallDistance, 1.5f * cell);
    if (clearance > maxDistance) return false;

    Vec3f start = position_;
    float found = 0.0f;
    const bool search = wallDistance < clearance;
    if (search) {
        RayHit hit;
        hit.direction = HorizontalUnit(direction);
        if (hit.direction.LengthSquared() == 0.0f) return false;
        if (!map->Raycast(position_, maxDistance, agent_->GetRadius(), wallDistance, hit)) return false;
        if (!(hit.distance <= maxDistance)) return false;
        start = hit.position;
        found = hit.distance;
    }

    Vec3f from = start;
    Vec3f hitPoint = start;
    if (raster->IsInside(start)) {
        const float reach = 1.5f * cell + found + (search ? 0.0f : wallDistance);
        if (!map->RaycastAll(start, reach, kFanStep, fan_.GetRays())) return false;
        RayHit nearest;
        if (!fan_.SelectNearestHit(nearest)) return false;
        hitPoint = nearest.position;
    } else {
        from = position_;
    }

    Vec3f lastFree;
    Vec3f firstBlocked;
    if (!raster->TraceToObstacle(from, hitPoint, lastFree, firstBlocked)) return false;
    if (!WallNormal(*map, lastFree, firstBlocked, normal)) return false;
    point = start;
    return true;
}

float LocoDriver::GetFrameLength() const {
    return agent_ != nullptr ? static_cast<float>(agent_->GetClock().GetFrameLength()) : 0.0f;
}
