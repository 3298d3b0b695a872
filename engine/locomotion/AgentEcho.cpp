#include "engine/locomotion/AgentEcho.h"

#include "engine/ImageGridAccess.h"
#include "engine/Line2f.h"
#include "engine/network/Connector.h"
#include "engine/ObstacleMap.h"
#include "engine/agents/Agent.h"
#include "engine/crowd/Crowd.h"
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

namespace {

constexpr float kQuarterTurn = 1.5707964f;
constexpr float kEighthTurn = 0.7853982f;
constexpr float kHalfTurn = 3.1415927f;
// Below this fraction of the floor speed an agent counts as standing.
constexpr float kMovingRatio = 0.2f;
// Bearing and heading differences below this count as straight ahead.
constexpr float kStraight = 0.1f;
// Speeds at or below this count as not moving in the collision rules.
constexpr float kCreep = 0.001f;

// Radii of the density circles by standard (walkway, stairway, platform,
// wait/circulate, movement).
constexpr float kDensityRadius[LevelOfService::StandardCount] = {1.016f, 0.767f, 0.621f, 0.927f, 1.21661f};

// Signed horizontal angle from a to b: atan2 of the cross and dot products
// of the (x, z) pairs, positive turning from +z towards +x.
float AngleBetween(const Vec3f& a, const Vec3f& b) {
    return std::atan2(a.z * b.x - a.x * b.z, a.x * b.x + a.z * b.z);
}

float HorizontalLength(float x, float z) { return std::sqrt(x * x + z * z); }

// Distance of point from the line through origin along unit (x, z); the
// point distance when the direction is zero.
float DistanceFromLine(const Vec3f& origin, const Vec3f& unit, const Vec3f& point) {
    const float dx = point.x - origin.x;
    const float dz = point.z - origin.z;
    if (unit.x == 0.0f && unit.z == 0.0f) return HorizontalLength(dx, dz);
    return std::fabs(unit.x * dz - unit.z * dx);
}

// Share of a disc of radius n at distance m that lies inside a circle of
// radius r about the agent (linear across the rim).
float ShareInside(float m, float n, float r) {
    if (m >= n + r) return 0.0f;
    if (m <= r - n) return 1.0f;
    return (r - m) * 0.5f / n + 0.5f;
}

// Intersection of the lines through a along u and through b along w, in
// the x-z plane, as the engine's Line2f forms them; false for equal slopes.
bool IntersectLines(const Vec3f& a, const Vec3f& u, const Vec3f& b, const Vec3f& w, Vec3f& x) {
    Line2f first;
    Line2f second;
    first.Set(Vec2f(a.x, a.z), Vec2f(a.x + u.x, a.z + u.z));
    second.Set(Vec2f(b.x, b.z), Vec2f(b.x + w.x, b.z + w.z));
    if (first.slope == second.slope) return false;
    if (first.vertical) {
        x = Vec3f(first.intercept, 0.0f, second.slope * first.intercept + second.intercept);
    } else if (second.vertical) {
        x = Vec3f(second.intercept, 0.0f, first.slope * second.intercept + first.intercept);
    } else {
        const float px = (second.intercept - first.intercept) / (first.slope - second.slope);
        x = Vec3f(px, 0.0f, first.slope * px + first.intercept);
    }
    return std::isfinite(x.x) && std::isfinite(x.z);
}

float HorizontalDistance(const Vec3f& a, const Vec3f& b) { return HorizontalLength(a.x - b.x, a.z - b.z); }

// The echo's own direction of motion: towards its target when that lies at
// least minDistance away and the echo is on its map, else its heading when
// it moves; false when it has none.
bool GetMotionDirection(const AgentEcho& echo, float minDistance, bool needFloorSpeed, Vec3f& direction) {
    const Vec3f& position = echo.GetPosition();
    const Vec3f& target = echo.GetTargetPoint();
    if (echo.HasTarget() && echo.IsInsideObstacleMap() && HorizontalDistance(target, position) >= minDistance) {
        direction = Vec3f(target.x - position.x, 0.0f, target.z - position.z);
        return true;
    }
    if (needFloorSpeed && echo.GetFloorSpeed() == 0.0f) return false;
    if (echo.GetSpeedRatio() >= kMovingRatio) {
        direction = echo.GetHeadingVector();
        return true;
    }
    return false;
}

}  // namespace

void AgentEcho::FindNeighbours(std::vector<Agent*>& candidates) {
    ReleaseNeighbours();
    if (!ignoresNeighbors_) {
        std::sort(candidates.begin(), candidates.end(),
                  [](const Agent* a, const Agent* b) { return a->GetID() < b->GetID(); });
        if (!candidates.empty()) SelectNeighbours(candidates, lookAhead_);
        std::sort(neighbours_.begin(), neighbours_.end(), [](const EchoNeighbour* a, const EchoNeighbour* b) {
            if (a->GetSquaredDistance() != b->GetSquaredDistance()) {
                return a->GetSquaredDistance() < b->GetSquaredDistance();
            }
            return a->GetAgentID() < b->GetAgentID();
        });
    }
    ComputeDensity();
    PredictCollisions();
}

void AgentEcho::FindNeighbours(const Crowd* crowd) {
    // One list per worker thread: the pass allocates nothing once it has grown.
    thread_local std::vector<Agent*> candidates;
    candidates.clear();
    if (!ignoresNeighbors_ && crowd != nullptr) {
        const float reach = lookAhead_;
        const BoundingBoxImpl<Vec3f> box(Vec3f(position_.x - reach, position_.y - 1.5f, position_.z - reach),
                                         Vec3f(position_.x + reach, position_.y + 1.5f, position_.z + reach));
        crowd->GetAgentsInBox(box, candidates);
    }
    FindNeighbours(candidates);
}

void AgentEcho::SelectNeighbours(const std::vector<Agent*>& candidates, float radius) {
    // Sight needs no test while every candidate within reach is nearer than
    // the nearest obstacle.
    const bool skipSight = !(IsInsideObstacleMap() && floor_ != nullptr) || clearance_ > radius;
    const float radiusSquared = radius * radius;
    bool connectorsGathered = false;
    for (const Agent* candidate : candidates) {
        if (candidate == nullptr) continue;
        const AgentEcho& other = candidate->GetEcho();
        if (other.agentId_ == agentId_ || other.onVirtualFloorOrElevator_) continue;
        const Vec3f delta(other.position_.x - position_.x, 0.0f, other.position_.z - position_.z);
        const float d2 = delta.x * delta.x + delta.z * delta.z;
        if (!(d2 <= radiusSquared)) continue;
        // A record the candidate does not earn goes back to the pool.
        const EchoNeighbour& record = AddNeighbour(&other, d2);
        if (!CanSee(other, delta, d2, record, skipSight, connectorsGathered)) neighbours_.pop_back();
    }
    ComputeNeighbourAngles();
}

bool AgentEcho::CanSee(const AgentEcho& other, const Vec3f& offset, float d2, const EchoNeighbour& record,
                       bool skipSight, bool& connectorsGathered) {
    if (skipSight || clearance_ * clearance_ > d2 || !other.IsInsideObstacleMap() || other.floor_ == nullptr) {
        return true;
    }
    if (other.floor_ == floor_) return !IsNeighbourOccluded(offset, record);

    // On another floor: each map may or may not reach the other position.
    const ObstacleMap* ownMap = GetObstacleMap();
    const ObstacleMap* otherMap = other.GetObstacleMap();
    const bool seenFromThere = otherMap != nullptr && otherMap->GetRaster()->HasValue(position_);
    const bool seenFromHere = ownMap != nullptr && ownMap->GetRaster()->HasValue(other.position_);
    if (seenFromThere && seenFromHere) {
        if (!IsNeighbourOccluded(offset, record)) return true;
    } else if (seenFromThere || seenFromHere) {
        if (floor_->LimitsSight() || other.floor_->LimitsSight()) {
            const float limit = std::min(floor_->GetSightLimit(), other.floor_->GetSightLimit());
            if (d2 > limit * limit) return false;
        }
        if (!IsNeighbourOccluded(offset, record)) return true;
    }

    // Through a connector between the surfaces.
    if (!connectorsGathered) {
        GatherConnectorMaps();
        connectorsGathered = true;
    }
    for (const ObstacleMap* map : connectorMaps_) {
        if (map->GetRaster()->HasValue(other.position_)) return !IsNeighbourOccluded(offset, record);
    }
    return false;
}

void AgentEcho::GatherConnectorMaps() {
    connectorMaps_.clear();
    if (floor_ == nullptr) return;
    for (const Connector* connector : floor_->GetConnectors()) {
        const ObstacleMap* map = connector != nullptr ? connector->GetObstacleMap() : nullptr;
        if (map != nullptr && map->GetRaster()->HasValue(position_)) connectorMaps_.push_back(map);
    }
}

void AgentEcho::ComputeNeighbourAngles() {
    Vec3f ownDirection;
    const bool ownMotion = GetMotionDirection(*this, radius_, false, ownDirection);
    for (EchoNeighbour* neighbour : neighbours_) {
        const AgentEcho& other = *neighbour->GetEcho();
        const Vec3f offset = other.position_ - position_;
        neighbour->SetAngles(AngleBetween(headingVector_, offset), AngleBetween(headingVector_, other.headingVector_));
        Vec3f otherDirection;
        if (ownMotion && GetMotionDirection(other, radius_, true, otherDirection)) {
            neighbour->SetRelativeMotion(true, AngleBetween(ownDirection, otherDirection));
        } else {
            neighbour->SetRelativeMotion(false, 0.0f);
        }
    }
}

bool AgentEcho::IsNeighbourOccluded(const Vec3f& offset, const EchoNeighbour& neighbour) const {
    const float distance = neighbour.GetDistance();
    if (distance < clearance_) return false;
    const int segment = AvailableSpace::GetSegmentIndex(offset.x, offset.z);
    const int opposite = (segment + AvailableSpace::NUM_SEGMENTS / 2) % AvailableSpace::NUM_SEGMENTS;
    const AgentEcho* other = neighbour.GetEcho();
    const float otherRadius = other != nullptr ? other->openSpace_.GetRadius(opposite) : 0.0f;
    return distance > openSpace_.GetRadius(segment) + otherRadius;
}

void AgentEcho::ComputeDensity() {
    const int fullStandard = fullDensity_.standard;
    const float fullRadius =
        kDensityRadius[fullStandard >= 0 && fullStandard < LevelOfService::StandardCount ? fullStandard : 0];
    const float forwardRadius = kDensityRadius[ForwardStandard];
    const float fullArea = openSpace_.GetArea(fullRadius);
    const float halfArea = openSpace_.GetAreaInArc(forwardRadius, heading_ - kQuarterTurn, heading_ + kQuarterTurn);
    fullDensity_.spacePerPerson = fullArea;
    forwardDensity_.spacePerPerson = 2.0f * halfArea;

    if (!(fullArea > 0.0f) || !(halfArea > 0.0f)) {
        // No open space: as crowded as the worst grade.
        fullDensity_.density = LevelOfService::GetThreshold(fullStandard, 5);
        forwardDensity_.density = LevelOfService::GetThreshold(forwardDensity_.standard, 5);
    } else {
        float count = 1.0f;  // the agent itself
        float front = 0.5f;  // its front half
        const float reach = std::max(forwardRadius, fullRadius);
        for (const EchoNeighbour* neighbour : neighbours_) {
            const AgentEcho& other = *neighbour->GetEcho();
            const float n = other.radius_;
            const float m = neighbour->GetDistance();
            if (m > 5.0f * n + reach) break;
            count += ShareInside(m, n, fullRadius);
            const float inForward = ShareInside(m, n, forwardRadius);
            if (inForward > 0.0f) {
                const float along = (other.position_.x - position_.x) * headingVector_.x +
                                    (other.position_.z - position_.z) * headingVector_.z;
                front += inForward * ShareInside(-along, n, 0.0f);
            }
        }
        fullDensity_.density = count / fullArea;
        forwardDensity_.density = front / halfArea;
    }
    fullDensity_.grade = static_cast<std::uint8_t>(LevelOfService::GetGrade(fullStandard, fullDensity_.density));
    forwardDensity_.grade =
        static_cast<std::uint8_t>(LevelOfService::GetGrade(forwardDensity_.standard, forwardDensity_.density));
}

void AgentEcho::PredictCollisions() {
    collisions_.clear();
    if (GetSpeedRatio() < kMovingRatio) return;
    Collision collision;
    for (const EchoNeighbour* neighbour : neighbours_) {
        if (PredictCollision(*neighbour, collision)) {
            // Insertion keeps equal gaps in list order without a buffer.
            auto at = collisions_.end();
            while (at != collisions_.begin() && (at - 1)->GetGap() > collision.GetGap()) --at;
            collisions_.insert(at, collision);
        }
    }
}

bool AgentEcho::PredictCollision(const EchoNeighbour& neighbour, Collision& collision) const {
    const AgentEcho* otherEcho = neighbour.GetEcho();
    if (otherEcho == nullptr || otherEcho->onVirtualFloorOrElevator_) return false;
    const float bearing = std::fabs(neighbour.GetBearing());
    const float relativeHeading = std::fabs(neighbour.GetRelativeHeading());
    if (!(bearing < kQuarterTurn)) return false;

    const AgentEcho& other = *otherEcho;
    const Vec3f& p = position_;
    const Vec3f& q = other.position_;
    const Vec3f v(velocity_.x, 0.0f, velocity_.z);
    const Vec3f& w = other.velocity_;
    const float s1 = HorizontalLength(v.x, v.z);
    const float s2 = w.Length();
    const float m = radius_ + personalSpace_;
    const float r2 = other.radius_;
    const float reach = m + r2;
    const float horizon = CollisionTimeFactor(personalSpace_, desiredSpeed_);
    const float dx = q.x - p.x;
    const float dz = q.z - p.z;
    const float dist = HorizontalLength(dx, dz);

    Vec3f u1 = v;
    u1.Normalize();
    Vec3f u2(w.x, 0.0f, w.z);
    u2.Normalize();
    const float off1 = DistanceFromLine(p, u1, q);
    const float off2 = DistanceFromLine(q, u2, p);

    const auto record = [&](int kind, float gap, float speed) {
        const float time = speed > 0.0f ? gap / speed : 0.0f;
        collision = Collision(&neighbour, gap, time, kind);
        return time < horizon;
    };

    // Walking the same way ahead, at least as fast: nothing to avoid.
    if (bearing < kStraight && relativeHeading < kStraight && s2 >= s1) return false;

    if (dist < reach) {
        const bool following = personalSpace_ > 0.0f && bearing < kEighthTurn && relativeHeading < kEighthTurn;
        collision = Collision(&neighbour, 0.0f, 0.0f, following ? Collision::Following : Collision::Contact);
        return true;
    }

    if ((relativeHeading > kHalfTurn - kStraight && bearing < kStraight) ||
        (relativeHeading > kQuarterTurn && off1 < reach && off2 < reach)) {
        const float closing = (w - v).Length();
        if (!(closing > 0.0f)) return false;
        const float travel = s1 * (dist / closing);
        return record(Collision::Contact, std::max(0.0f, travel - m), s1);
    }

    if (off1 < reach) {
        // The neighbour is in this agent's path.
        if (s1 <= kCreep) return false;
        // Standing (or nearly): the gap is what is left between the two.
        if (s2 <= kCreep) return record(Collision::GiveWay, std::max(0.0f, dist - reach), s1);
        Vec3f normal(v.z, 0.0f, -v.x);
        if (neighbour.GetRelativeHeading() < 0.0f) normal = -normal;
        normal.Normalize();
        const Vec3f ownStart = p + normal * m;
        const Vec3f otherStart = q - normal * r2;
        Vec3f crossing;
        if (!IntersectLines(ownStart, v, otherStart, w, crossing)) return false;
        const float d1 = HorizontalDistance(ownStart, crossing);
        const float d2 = HorizontalDistance(otherStart, crossing);
        if (!(d2 / s2 > d1 / s1)) return false;
        return record(Collision::GiveWay, std::max(0.0f, d1 - m), s1);
    }

    if (off2 < reach) {
        // This agent is in the neighbour's path, and the neighbour comes on.
        if (!(w.x * dx + w.z * dz < 0.0f) || s2 <= kCreep) return false;
        // This agent (nearly) standing: the gap is what is left between the two.
        if (s1 <= kCreep) return record(Collision::NeighbourGivesWay, std::max(0.0f, dist - reach), s2);
        Vec3f normal(w.z, w.y, -w.x);
        if (neighbour.GetBearing() < 0.0f) normal = -normal;
        normal.Normalize();
        const Vec3f otherStart = q + normal * r2;
        const Vec3f ownStart = p - normal * m;
        Vec3f crossing;
        if (!IntersectLines(ownStart, v, otherStart, w, crossing)) return false;
        const float t1 = HorizontalDistance(ownStart, crossing) / s1;
        const float d2 = HorizontalDistance(otherStart, crossing);
        if (!(t1 > d2 / s2)) return false;
        return record(Collision::NeighbourGivesWay, std::max(0.0f, d2 - m), s1);
    }

    // Crossing paths: a conflict when both are at the crossing at once.
    if (!(s1 > kCreep && s2 > kCreep)) return false;
    const float span = std::max(r2, m);
    Vec3f crossing;
    if (!IntersectLines(p, v, q, w, crossing)) return false;
    if (!neighbour.IsCrossingAhead(p, v, crossing)) return false;
    const Vec3f unit2 = w / s2;
    const float t1in = (HorizontalDistance(crossing - u1 * span, p) - span) / s1;
    const float t1out = (HorizontalDistance(crossing + u1 * span, p) + span) / s1;
    const float t2in = (HorizontalDistance(crossing - unit2 * span, q) - span) / s2;
    const float t2out = (HorizontalDistance(crossing + unit2 * span, q) + span) / s2;
    if (t2in > t1out || t1in > t2out || !(t1in < horizon) || !(t2in < horizon)) return false;
    const int kind = t2in > t1in ? Collision::NeighbourGivesWay : Collision::GiveWay;
    return record(kind, std::max(0.0f, HorizontalDistance(p, crossing) - m), s1);
}

void AgentEcho::GetNeighboursWithin(float maxDistance, std::vector<const AgentEcho*>& out) const {
    out.reserve(out.size() + neighbours_.size());
    for (const EchoNeighbour* neighbour : neighbours_) {
        if (neighbour->GetDistance() > maxDistance) break;
        out.push_back(neighbour->GetEcho());
    }
}
