#include "engine/locomotion/AgentEcho.h"

#include "engine/ImageGridAccess.h"
#include "engine/ObstacleMap.h"
#include "model/actors/WalkableActor.h"

#include <cmath>

// ------------------------------------------------------------ neighbour

void EchoNeighbour::Set(const AgentEcho* echo, float squaredDistance) {
    *this = EchoNeighbour();
    echo_ = echo;
    squaredDistance_ = squaredDistance;
}

void EchoNeighbour::Clear() { *this = EchoNeighbour(); }

float EchoNeighbour::GetDistance() const {
    if (distance_ == -1.0f) distance_ = std::sqrt(squaredDistance_);
    return distance_;
}

int EchoNeighbour::GetAgentID() const { return echo_ != nullptr ? echo_->GetAgentID() : -1; }

bool EchoNeighbour::IsAhead() const {
    constexpr float kQuarterTurn = 1.5707964f;
    return std::fabs(bearing_) < kQuarterTurn;
}

bool EchoNeighbour::IsCrossingAhead(const Vec3f& position, const Vec3f& velocity, const Vec3f& point) const {
    if (echo_ == nullptr) return false;
    const Vec3f& other = echo_->GetPosition();
    const Vec3f& otherVelocity = echo_->GetVelocity();
    const float aheadOfNeighbour = (point.x - other.x) * otherVelocity.x + (point.z - other.z) * otherVelocity.z;
    const float aheadOfPosition = (point.x - position.x) * velocity.x + (point.z - position.z) * velocity.z;
    return aheadOfNeighbour > 0.0f && aheadOfPosition > 0.0f;
}

// ------------------------------------------------------------ echo

AgentEcho::AgentEcho(int agentId) : agentId_(agentId) {
    ResetRecord(fullDensity_);
    ResetRecord(forwardDensity_);
    Reset();
}

AgentEcho::~AgentEcho() = default;

void AgentEcho::ResetRecord(LevelOfService& record) { record = LevelOfService(); }

void AgentEcho::SetStandard(LevelOfService& record, int standard) {
    record.standard = static_cast<std::int8_t>(standard);
    if (record.density > 0.0f) record.grade = static_cast<std::uint8_t>(LevelOfService::GetGrade(standard, record.density));
}

void AgentEcho::Reset() {
    moveState_ = 0;
    position_ = Vec3f();
    heading_ = 0.0f;
    velocity_ = Vec3f();
    desiredSpeed_ = 0.0f;
    floorSpeed_ = 0.0f;
    radius_ = 0.0f;
    personalSpace_ = 0.0f;
    targetPoint_ = Vec3f();
    flags_ = static_cast<std::uint8_t>(flags_ & ~(HasTargetFlag | InsideMapFlag));
    floor_ = nullptr;
    activityState_ = 0;
    headingVector_ = Vec3f(1.0f, 0.0f, 0.0f);
    clearance_ = -1.0f;
    lookAhead_ = 0.0f;
    openSpace_.Reset();
    collisions_.clear();
    ReleaseNeighbours();
    for (LevelOfService* record : {&fullDensity_, &forwardDensity_}) {
        record->density = 0.0f;
        record->grade = static_cast<std::uint8_t>(LevelOfService::GetGrade(record->standard, 0.0f));
    }
    flags_ |= EmptyFlag;
    onVirtualFloorOrElevator_ = false;
    ignoresNeighbors_ = false;
}

void AgentEcho::Capture(const Agent* agent) {
    previousFullDensity_ = fullDensity_.density;
    if (agent == nullptr) {
        Reset();
        return;
    }
    // TODO(i42) the agent's members arrive with the agent class
}

void AgentEcho::ComputeSpace() {
    // TODO(i42) written with the capture
}

void AgentEcho::ReleaseNeighbours() {
    neighbours_.clear();
    for (const auto& record : pool_) record->Clear();
}

EchoNeighbour& AgentEcho::AddNeighbour(const AgentEcho* echo, float squaredDistance) {
    const std::size_t index = neighbours_.size();
    if (index == pool_.size()) pool_.push_back(std::make_unique<EchoNeighbour>());
    EchoNeighbour& record = *pool_[index];
    record.Set(echo, squaredDistance);
    neighbours_.push_back(&record);
    return record;
}

float AgentEcho::GetSpeedRatio() const {
    if (floorSpeed_ == 0.0f) return 0.0f;
    return velocity_.Length() / floorSpeed_;
}

const ObstacleMap* AgentEcho::GetObstacleMap() const {
    // The target waypoint's own map comes first once agents head for
    // waypoints; until then the floor's map is the one in use.
    return floor_ != nullptr ? floor_->GetSurfaceData() : nullptr;
}

bool AgentEcho::IsInsideMap(const Vec3f& point) const {
    const ObstacleMap* map = GetObstacleMap();
    return map != nullptr && map->GetRaster()->IsInside(point);
}

int AgentEcho::GetTargetWaypointID() const {
    // Agents head for no waypoint until the route network's waypoints join.
    return -1;
}
