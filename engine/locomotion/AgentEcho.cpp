#include "engine/locomotion/AgentEcho.h"

#include "engine/ImageGridAccess.h"
#include "engine/ObstacleMap.h"
#include "engine/agents/Agent.h"
#include "engine/servers/Target.h"
#include "model/actors/WalkableActor.h"

#include <algorithm>
#include <cmath>

namespace {

// Actor types whose floor slopes: ramp, stair, escalator.
bool IsSlopedKind(int actorType) { return actorType == 5 || actorType == 6 || actorType == 7; }

// Slopes between 81 and 99 degrees are read as 81, so the cap never
// divides by a tangent near zero or infinity.
constexpr double kSteepestSlope = 1.413716694115407;
constexpr double kSteepLimit = 1.7278759594743864;
// The look-ahead on a slope reaches no farther than where the floor has
// risen this much (metres).
constexpr double kSlopeSightRise = 1.25;

}  // namespace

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
    if (record.density > 0.0f) {
        record.grade = static_cast<std::uint8_t>(LevelOfService::GetGrade(standard, record.density));
    }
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
    agentId_ = agent->GetID();
    radius_ = agent->GetRadius();
    personalSpace_ = agent->GetPersonalSpace();
    position_ = agent->GetPosition();
    heading_ = agent->GetHeading();
    velocity_ = agent->GetVelocity();

    const Target* target = agent->GetTarget();
    if (target != nullptr) {
        flags_ |= HasTargetFlag;
        targetPoint_ = target->GetPoint();
    } else {
        flags_ = static_cast<std::uint8_t>(flags_ & ~HasTargetFlag);
        targetPoint_ = position_;
    }

    floorSpeed_ = agent->GetMaxSpeedOnFloor();
    desiredSpeed_ = agent->GetDesiredSpeed();
    floor_ = agent->GetCurrentFloor();
    activityState_ = agent->GetActivityState();
    moveState_ = static_cast<std::int8_t>(agent->GetMoveState());

    const ObstacleMap* map = GetObstacleMap();
    if (map != nullptr && map->GetRaster()->IsInside(position_)) {
        flags_ |= InsideMapFlag;
    } else {
        flags_ = static_cast<std::uint8_t>(flags_ & ~InsideMapFlag);
    }
    clearance_ = map != nullptr ? map->GetObstacleDistance(position_) : 0.0f;

    headingVector_ = Vec3f(std::sin(heading_), 0.0f, std::cos(heading_));

    openSpace_.Reset();
    lookAhead_ = 0.0f;
    ReleaseNeighbours();
    collisions_.clear();

    ResetRecord(fullDensity_);
    ResetRecord(forwardDensity_);
    SetStandard(fullDensity_, floor_ != nullptr ? static_cast<int>(floor_->GetLOSType()) : 0);
    SetStandard(forwardDensity_, ForwardStandard);

    onVirtualFloorOrElevator_ = agent->IsOnVirtualFloorOrElevator();
    ignoresNeighbors_ = agent->IgnoresNeighbors();
    flags_ = static_cast<std::uint8_t>(flags_ & ~EmptyFlag);
}

float AgentEcho::ComputeLookAhead(float speed, float radius, float personalSpace, float previousDensity,
                                  const WalkableActor* floor) {
    // Fewer people around means looking farther.
    const float density = std::min(previousDensity, 3.0f);
    const float densityTerm =
        (std::pow(10.0f, 1.0f - (std::max(density, 0.33f) - 0.33f) / 2.67f) - 1.0f) * 2.0f / 9.0f;
    const float body = 2.0f * (personalSpace + radius);
    float lookAhead = body + 1.0f + std::max(2.0f * speed, densityTerm);

    if (floor != nullptr && IsSlopedKind(floor->GetActorType())) {
        const float slope = floor->GetRiseAngle();
        if (slope != 0.0f) {
            double angle = std::fabs(static_cast<double>(slope));
            if (angle > kSteepestSlope && angle < kSteepLimit) angle = kSteepestSlope;
            const auto sight = static_cast<float>(kSlopeSightRise / std::fabs(std::tan(angle)));
            lookAhead = std::min(lookAhead, std::max(body, sight));
        }
    }
    return lookAhead;
}

void AgentEcho::ComputeSpace() {
    lookAhead_ = ComputeLookAhead(velocity_.Length(), radius_, personalSpace_, previousFullDensity_, floor_);
    FindAvailableSpace(openSpace_, floor_, position_, lookAhead_);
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

// ------------------------------------------------------------ neighbours

void AgentEcho::FindNeighbours(std::vector<Agent*>& candidates) {
    // TODO(i43)
    (void)candidates;
    ReleaseNeighbours();
}

void AgentEcho::SelectNeighbours(const std::vector<Agent*>& candidates, float radius) {
    // TODO(i43)
    (void)candidates;
    (void)radius;
}

bool AgentEcho::CanSee(const AgentEcho& other, const Vec3f& offset, float d2, const EchoNeighbour& record,
                       bool skipSight, bool& connectorsGathered) {
    // TODO(i43)
    (void)other;
    (void)offset;
    (void)d2;
    (void)record;
    (void)connectorsGathered;
    return skipSight;
}

void AgentEcho::GatherConnectorMaps() {
    // TODO(i43)
    connectorMaps_.clear();
}

void AgentEcho::ComputeNeighbourAngles() {
    // TODO(i43)
}

bool AgentEcho::IsNeighbourOccluded(const Vec3f& offset, const EchoNeighbour& neighbour) const {
    // TODO(i43)
    (void)offset;
    (void)neighbour;
    return false;
}

void AgentEcho::ComputeDensity() {
    // TODO(i43)
}

void AgentEcho::PredictCollisions() {
    // TODO(i43)
    collisions_.clear();
}

bool AgentEcho::PredictCollision(const EchoNeighbour& neighbour, Collision& collision) const {
    // TODO(i43)
    (void)neighbour;
    (void)collision;
    return false;
}

void AgentEcho::GetNeighboursWithin(float maxDistance, std::vector<const AgentEcho*>& out) const {
    out.reserve(out.size() + neighbours_.size());
    for (const EchoNeighbour* neighbour : neighbours_) {
        if (neighbour->GetDistance() > maxDistance) break;
        out.push_back(neighbour->GetEcho());
    }
}
