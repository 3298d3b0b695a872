#include "engine/locomotion/SocialForcesLocoDriver.h"

#include "core/LevelOfService.h"
#include "core/Logger.h"
#include "engine/ObstacleMap.h"
#include "engine/agents/Agent.h"
#include "engine/locomotion/AgentEcho.h"
#include "engine/locomotion/HorizontalVectors.h"
#include "engine/servers/Target.h"
#include "model/actors/WalkableActor.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <numbers>

using loco::Horizontal;
using loco::HorizontalDot;
using loco::HorizontalLength;
using loco::HorizontalUnit;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kHalfPi = 1.5707963705062866f;
// The force-to-velocity relaxation time, seconds.
constexpr float kRelaxation = 0.96f;
constexpr float kPassingReach = 4.0f;


// Positive when b lies turned from a towards +x (seen from +z), as headings
// turn: heading(a) + angle = heading(b).
float SignedAngle(const Vec3f& a, const Vec3f& b) {
    return std::atan2(a.z * b.x - a.x * b.z, a.x * b.x + a.z * b.z);
}

// v turned about +y by angle in the heading sense (+z towards +x).
Vec3f TurnAboutUp(const Vec3f& v, float angle) {
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    return Vec3f(v.x * c + v.z * s, 0.0f, v.z * c - v.x * s);
}

Vec3f HeadingVector(float heading) { return Vec3f(std::sin(heading), 0.0f, std::cos(heading)); }

float Sign(float value) { return value > 0.0f ? 1.0f : (value < 0.0f ? -1.0f : 0.0f); }

bool IsFinite(const Vec3f& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// 10^(1 - (clamped density - dmin) / (dmax - dmin)): 10 when sparse, 1 when
// packed; 10 when the range is empty (a body of no size).
float SparsenessFactor(float rho, float dmin, float dmax) {
    if (!(dmax > dmin) || !std::isfinite(dmax)) return 10.0f;
    const float c = std::max(std::min(rho, dmax), dmin);
    return std::pow(10.0f, 1.0f - (c - dmin) / (dmax - dmin));
}

// 1 / (pi r^2) with the engine's pi; infinite for a zero radius.
float BodyDensity(float radius) {
    const float area = 3.14159f * radius * radius;
    return area > 0.0f ? 1.0f / area : std::numeric_limits<float>::infinity();
}

}  // namespace

SocialForcesLocoDriver::SocialForcesLocoDriver(Agent* agent) : LocoDriver(agent) {}

SocialForcesLocoDriver::~SocialForcesLocoDriver() = default;

bool SocialForcesLocoDriver::CanArrive() const { return true; }

bool SocialForcesLocoDriver::CanSeek() const { return true; }

bool SocialForcesLocoDriver::CanDrift() const { return true; }

bool SocialForcesLocoDriver::CanWait() const { return true; }

// ------------------------------------------------------------ quantities

float SocialForcesLocoDriver::GetCollisionTime() const {
    return CollisionTimeFactor(agent_->GetPersonalSpace(), agent_->GetDesiredSpeed());
}

float SocialForcesLocoDriver::GetBrakingDistance() const {
    const float a = agent_->GetMaxAcceleration();
    if (!(a > 0.0f)) return 0.0f;
    const float v = agent_->GetDesiredSpeed();
    return v * v / (2.0f * a);
}

Vec3f SocialForcesLocoDriver::ClampLength(const Vec3f& vector, float max) {
    if (!(max > 0.0f)) return Vec3f();
    const float length = vector.Length();
    if (length > max) return vector * (max / length);
    return vector;
}

Vec3f SocialForcesLocoDriver::ClampHorizontal(const Vec3f& vector) const {
    return ClampLength(Horizontal(vector), agent_->GetMaxAcceleration());
}

float SocialForcesLocoDriver::GetWallDistance(const Vec3f& direction) const {
    const float r = agent_->GetRadius();
    const float bias = agent_->GetDirectionBias();
    if (agent_->GetTarget() == nullptr || bias == 0.0f) return r * wallFactor_;
    const Vec3f heading = HeadingVector(heading_);
    float s = heading.z * direction.x - heading.x * direction.z;
    if (std::fabs(s) <= 1e-6f) s = 0.0f;
    float distance = bias * Sign(s) > 0.0f ? r * wallFactor_ : r + r * wallFactor_;
    if (const ObstacleMap* map = agent_->GetObstacleMap()) {
        if (const ImageGridAccess* raster = map->GetRaster()) distance = std::max(distance, 1.5f * raster->GetCellSize());
    }
    return distance;
}

Vec3f SocialForcesLocoDriver::Advance(const Vec3f& velocity) const { return position_ + velocity * GetFrameLength(); }

// ------------------------------------------------------------ compute operations

void SocialForcesLocoDriver::Step(int mode) {
    if (agent_ == nullptr) return;
    const AgentEcho& echo = agent_->GetEcho();
    const bool ignores = echo.IgnoresNeighbors();
    Vec3f sum;
    if (agent_->GetObstacleDistance(position_) > 0.0f) {
        if (const Target* target = agent_->GetTarget()) {
            Vec3f point = target->GetPoint();
            point.y = 0.0f;
            sum += ClampHorizontal(GetTargetForce(point, mode));
        }
        if (!ignores) {
            const Vec3f n = ClampHorizontal(GetBodyForce(-1.0f)) + ClampHorizontal(GetPersonalSpaceForce(-1.0f));
            sum += LimitForceByWalls(n);
            sum += ClampHorizontal(GetPassingForce());
            sum += ClampHorizontal(GetCornerForce());
            sum += ClampHorizontal(GetSidestepForce());
            sum += ClampHorizontal(GetYieldForce());
            sum += ClampHorizontal(GetLaneForce());
        }
        sum += ClampHorizontal(GetMarshalForce());
        sum = LimitForceByWalls(sum);
    } else {
        // Off the map or on an obstacle.
        const WalkableActor* floor = agent_->GetCurrentFloor();
        if (floor != nullptr && floor->GetWalkableSurface() == nullptr) {
            Stop();
            return;
        }
        sum += ClampHorizontal(GetReturnForce());
    }
    Integrate(sum);
}

void SocialForcesLocoDriver::Integrate(const Vec3f& force) {
    if (agent_ == nullptr) return;
    const float dt = GetFrameLength();
    const float vDes = agent_->GetDesiredSpeed();
    const float shuffle = agent_->GetShuffleSpeedFactor();
    Vec3f v = ComputeVelocity(force);

    if (agent_->GetTarget() != nullptr) {
        const Vec3f o = Horizontal(agent_->GetTarget()->GetPoint() - position_);
        const bool away = HorizontalDot(v, o) < 0.0f;
        if (v.Length() < shuffle * vDes || away) {
            frustration_ += dt / 4.0f;
            if (away) {
                const Vec3f u = HorizontalUnit(o);
                v = v - u * (0.5f * HorizontalDot(v, u));
            }
        } else {
            frustration_ -= dt / 16.0f;
        }
    } else {
        frustration_ -= dt / 16.0f;
    }
    frustration_ = std::clamp(frustration_, 0.0f, 1.0f);

    v = LimitVelocityByWalls(v);
    if (!agent_->GetEcho().IgnoresNeighbors()) v = LimitVelocityByNeighbours(v);
    const Vec3f position = KeepOnMap(Advance(v), -1.0f);

    // A broken input (a profile or map value out of range) must not leave a
    // not-a-number behind: the agent then stays where it was, at rest.
    if (!IsFinite(v) || !IsFinite(position)) {
        velocity_ = Vec3f();
        moveState_ = GetRequestedMoveState();
        return;
    }
    velocity_ = v;
    position_ = position;
    moveState_ = GetRequestedMoveState();
    UpdateHeading();
}

void SocialForcesLocoDriver::Stop() {
    if (agent_ == nullptr) return;
    Capture();
    const float speed = velocity_.Length();
    if (!(speed > 1e-4f)) {
        velocity_ = Vec3f();
        moveState_ = MoveStand;
        return;
    }
    const float slower = std::max(speed - agent_->GetMaxAcceleration() * GetFrameLength(), 0.0f);
    velocity_ = velocity_ * (slower / speed);
    position_ = Advance(velocity_);
    moveState_ = GetRequestedMoveState();
    UpdateHeading();
}

void SocialForcesLocoDriver::Wait() {
    if (agent_ == nullptr) return;
    Capture();
    frustration_ = 0.0f;
    const AgentEcho& echo = agent_->GetEcho();
    const auto& neighbours = echo.GetNeighbours();
    if (!neighbours.empty() && !echo.IgnoresNeighbors()) {
        const float r = agent_->GetRadius();
        const float ps = agent_->GetPersonalSpace();
        const float rho = echo.GetFullDensity().density;
        const float d = std::max(ps / 2.0f, 0.2f);
        const float t0 = LevelOfService::GetThreshold(2, 0);
        const float t3 = LevelOfService::GetThreshold(2, 3);
        const float m = std::sqrt(1.0f / (LevelOfService::GetThreshold(2, 4) * 3.14159f));
        const float o = std::min((rho - t0) / (t3 - t0), 1.0f);
        const float space = (std::pow(10.0f, 1.0f - std::max(o, 0.0f)) - 1.0f) / 9.0f * (r + d - m) + m;
        const EchoNeighbour& nearest = *neighbours.front();
        if (nearest.GetDistance() - nearest.GetEcho()->GetRadius() < space) {
            Vec3f f;
            if (agent_->GetObstacleDistance(position_) > 0.0f) {
                f = ps > 0.0f ? GetSpacingForce(agent_->GetLookAheadDistance()) : GetBodyForce(nearest.GetDistance());
                f = LimitForceByWalls(ClampLength(Horizontal(f), agent_->GetMaxAcceleration()));
            } else {
                f = ClampHorizontal(GetReturnForce());
            }
            Integrate(f);
            return;
        }
    }
    Stop();
}

void SocialForcesLocoDriver::SpreadOut() { Cluster(nullptr, 0.0f); }

void SocialForcesLocoDriver::Cluster(const Target* target, float factor) {
    if (agent_ == nullptr) return;
    const float r = agent_->GetRadius();
    const float aMax = agent_->GetMaxAcceleration();
    const float dmax = BodyDensity(r);
    const float rho = agent_->GetEcho().GetFullDensity().density;
    if (rho > dmax) {
        Wait();
        return;
    }
    Capture();
    frustration_ = 0.0f;
    if (agent_->IsOnVirtualFloor()) return;
    if (!(agent_->GetObstacleDistance(position_) > 0.0f)) {
        Integrate(ClampHorizontal(GetReturnForce()));
        return;
    }

    Vec3f pull;
    if (target != nullptr) {
        const Vec3f offset = Horizontal(target->GetPoint() - position_);
        const float d = HorizontalLength(offset);
        const Vec3f u = HorizontalUnit(offset);
        float v = std::max(agent_->GetDesiredSpeed(), agent_->GetMaxSpeedOnFloor());
        const float braking = GetBrakingDistance();
        if (d < braking) v = v * d / braking;
        float lowest = 0.0f;
        float highest = 2.0f * factor;
        if (factor >= 0.5f) {
            lowest = (std::pow(10.0f, (factor - 0.5f) * 2.0f) - 1.0f) / 9.0f;
            highest = 1.0f;
        }
        const float share = std::isfinite(dmax) ? std::min(rho, dmax) / dmax : 0.0f;
        const float e = std::max(share * (highest - lowest) + lowest, 0.01f);
        pull = Horizontal((u * v - velocity_) / kRelaxation * e);
    }

    const float dmin = BodyDensity(4.0f * r);
    const float g = SparsenessFactor(rho, dmin, dmax);
    float h = 0.5f;
    float k = 0.1f;
    if (moveState_ != MoveStand) {
        k = 0.001f * static_cast<float>(agent_->GetEcho().GetNeighbours().size());
        h = 0.4f - k;
    }
    const float threshold = (1.0f - (g - 1.0f) / 9.0f) * h + k;

    Vec3f f = LimitForceByWalls(Horizontal(ClampLength(GetSpacingForce(-1.0f) + pull, aMax)));
    const float magnitude = f.Length();
    if (magnitude <= threshold) {
        Stop();
        return;
    }
    if (magnitude < 0.25f) f = f * (0.25f / magnitude);
    f = f - velocity_ * 0.052083336f;
    Integrate(f);
}

// ------------------------------------------------------------ force terms

Vec3f SocialForcesLocoDriver::GetTargetForce(const Vec3f& point, int mode) const {
    if (!(targetFactor_ > 0.0f) || (mode != ModeSeek && mode != ModeArrive)) return Vec3f();
    Vec3f direction;
    float d = std::numeric_limits<float>::infinity();
    if (goalDirection_.x != 0.0f || goalDirection_.y != 0.0f || goalDirection_.z != 0.0f) {
        direction = goalDirection_;
    } else {
        // Horizontal: a floor above ground must not read its height as distance.
        const Vec3f offset = Horizontal(point - position_);
        d = HorizontalLength(offset);
        direction = HorizontalUnit(offset);
    }
    float v = std::max(agent_->GetDesiredSpeed(), agent_->GetMaxSpeedOnFloor());
    const float braking = GetBrakingDistance();
    if (mode == ModeArrive && d < braking && braking > 0.0f) v = v * d / braking;
    Vec3f f = (direction * v - velocity_) / kRelaxation;
    if (frustration_ > 0.0f) f = f * (2.0f * frustration_ + 1.0f);
    return f * (targetFactor_ * GetTargetWeight());
}

float SocialForcesLocoDriver::GetTargetWeight() const {
    if (agent_->IsOnVirtualFloor()) return 1.0f;
    const float rho = agent_->GetEcho().GetFullDensity().density;
    float w = 1.0f;
    if (rho > 5.5f) {
        w = 0.0f;
    } else if (rho > 4.5f) {
        w = 5.5f - rho;
    }
    if (const Target* target = agent_->GetTarget()) {
        const float c = target->GetDistance(position_);
        if (c >= 0.0f && c < 2.0f) {
            const float k = (2.0f - c) * 0.5f;
            return (1.0f - k) * w + k;
        }
    }
    return w;
}

Vec3f SocialForcesLocoDriver::GetMarshalForce() const {
    const float weight = GetTargetWeight();
    if (!(weight > 0.0f)) return Vec3f();
    if (weight == 1.0f) return marshalForce_;
    return marshalForce_ * weight;
}

Vec3f SocialForcesLocoDriver::GetNeighbourForce(float strength, float decay, float range) const {
    const AgentEcho& echo = agent_->GetEcho();
    if (!(neighbourFactor_ > 0.0f) || echo.IgnoresNeighbors() || echo.GetNeighbours().empty()) return Vec3f();
    double sx = 0.0;
    double sz = 0.0;
    const Vec3f& own = echo.GetPosition();
    for (const EchoNeighbour* neighbour : echo.GetNeighbours()) {
        const AgentEcho* other = neighbour->GetEcho();
        if (other->IsOnVirtualFloorOrElevator()) continue;
        const float h = neighbour->GetDistance();
        if (range > 0.0f && h > range) break;
        if (!(h > 0.0f)) continue;
        const double w = decay > 0.0f ? std::exp(-static_cast<double>(h) / static_cast<double>(decay)) : 0.0;
        sx += static_cast<double>((other->GetPosition().x - own.x) / h) * w;
        sz += static_cast<double>((other->GetPosition().z - own.z) / h) * w;
    }
    const double scale = -static_cast<double>(strength) * static_cast<double>(neighbourFactor_);
    return Vec3f(static_cast<float>(scale * sx), 0.0f, static_cast<float>(scale * sz));
}

Vec3f SocialForcesLocoDriver::GetBodyForce(float range) const {
    return GetNeighbourForce(11.46f, 1.3f * agent_->GetRadius(), range);
}

Vec3f SocialForcesLocoDriver::GetPersonalSpaceForce(float range) const {
    const float ps = agent_->GetPersonalSpace();
    if (!(ps > 0.0f)) return Vec3f();
    return GetNeighbourForce(2.5f, 0.75f * (ps + agent_->GetRadius()), range);
}

Vec3f SocialForcesLocoDriver::GetSpacingForce(float range) const {
    const AgentEcho& echo = agent_->GetEcho();
    const float r = agent_->GetRadius();
    const float ps = agent_->GetPersonalSpace();
    const float rho = echo.GetFullDensity().density;
    float base = r;
    float e = 0.33f;
    if (ps > 0.0f && ps > 1.6f * r && r > 0.0f) {
        const float g = SparsenessFactor(rho, BodyDensity(4.0f * r), BodyDensity(r));
        const float h = (ps + r) / 2.0f;
        base = (1.0f - (g - 1.0f) / 9.0f) * (1.3f * r - h) + h;
        e = base;
    }
    Vec3f sum;
    if (!(e > 0.0f)) return sum;
    const Vec3f& own = echo.GetPosition();
    for (const EchoNeighbour* neighbour : echo.GetNeighbours()) {
        const AgentEcho* other = neighbour->GetEcho();
        const Vec3f offset = other->GetPosition() - own;
        const float m = offset.Length();
        if (range > 0.0f && m > range) break;
        if (!(m > 0.0f)) continue;
        const float gap = std::max(m - other->GetRadius() - base, 0.001f);
        sum += offset * (-2.0f / m * std::exp(-gap / e));
    }
    return sum;
}

Vec3f SocialForcesLocoDriver::GetPassingForce() const {
    const AgentEcho& echo = agent_->GetEcho();
    const ObstacleMap* map = agent_->GetObstacleMap();
    if (!(controlFactor_ > 0.0f) || echo.IgnoresNeighbors() || map == nullptr || map->GetRaster() == nullptr ||
        !map->GetRaster()->IsInside(position_)) {
        return Vec3f();
    }
    const Vec3f offset = Horizontal(agent_->GetOffsetToTarget());
    if (HorizontalLength(offset) <= 0.001f) return Vec3f();

    const EchoNeighbour* oncoming = nullptr;
    for (const EchoNeighbour* neighbour : echo.GetNeighbours()) {
        if (neighbour->GetEcho()->IsOnVirtualFloorOrElevator() || !neighbour->IsMotionValid()) continue;
        if (std::fabs(neighbour->GetRelativeMotion()) > 2.356194490192345f &&
            std::fabs(neighbour->GetBearing()) < kHalfPi) {
            oncoming = neighbour;
            break;
        }
    }
    if (oncoming == nullptr) return Vec3f();

    const Vec3f p = HorizontalUnit(Vec3f(offset.z, 0.0f, -offset.x));
    rays_.resize(2);
    rays_[0] = RayHit();
    rays_[0].direction = p;
    rays_[1] = RayHit();
    rays_[1].direction = p * -1.0f;
    if (!map->RaycastAll(position_, kPassingReach, agent_->GetRadius(), rays_)) return Vec3f();
    const auto reach = [](const RayHit& hit) { return hit.distance >= 0.0f ? hit.distance : kPassingReach; };
    if (reach(rays_[0]) + reach(rays_[1]) > kPassingReach) return Vec3f();
    return p * (controlFactor_ * agent_->GetDirectionBias());
}

int SocialForcesLocoDriver::FindCorners(std::array<const CornerPoint*, 2>& corners) const {
    const WalkableActor* floor = agent_->GetCurrentFloor();
    const ObstacleMap* map = agent_->GetObstacleMap();
    if (floor == nullptr || map == nullptr || map->GetRaster() == nullptr) return 0;
    const float r = agent_->GetRadius();
    const float reach = 1.5f * agent_->GetLookAheadDistance();
    const float bias = agent_->GetDirectionBias();
    const float cell = map->GetRaster()->GetCellSize();
    const Vec3f toTarget = Horizontal(agent_->GetOffsetToTarget());
    int kept = 0;
    const int count = floor->GetObstaclePointCount();
    for (int i = 0; i < count && kept < 2; ++i) {
        const CornerPoint* corner = floor->GetObstaclePoint(i);
        if (corner == nullptr) continue;
        const Vec3f offset = Horizontal(corner->position - position_);
        const float l = HorizontalLength(offset);
        if (l < r || l > reach) continue;
        const float bearing = SignedAngle(toTarget, offset);
        if (std::fabs(bearing) > kPi / 4.0f) continue;
        const float side = Sign(SignedAngle(corner->direction, offset));
        if (side == 0.0f || side != Sign(bias) || side != -Sign(bearing)) continue;
        const Vec3f beyond = corner->position + corner->direction * (2.0f * cell);
        const Vec3f way = Horizontal(beyond - position_);
        rays_.resize(1);
        rays_[0] = RayHit();
        rays_[0].direction = HorizontalUnit(way);
        if (map->RaycastAll(position_, HorizontalLength(way), agent_->GetEcho().GetRadius(), rays_)) continue;
        corners[static_cast<std::size_t>(kept++)] = corner;
    }
    return kept;
}

Vec3f SocialForcesLocoDriver::GetCornerForce() const {
    const AgentEcho& echo = agent_->GetEcho();
    const ObstacleMap* map = agent_->GetObstacleMap();
    if (!(controlFactor_ > 0.0f) || echo.IgnoresNeighbors() || map == nullptr || map->GetRaster() == nullptr ||
        !map->GetRaster()->IsInside(position_) || agent_->GetCurrentFloor() == nullptr) {
        return Vec3f();
    }
    std::array<const CornerPoint*, 2> corners{};
    const int kept = FindCorners(corners);
    if (kept == 0) return Vec3f();
    int oncoming = 0;
    for (const EchoNeighbour* neighbour : echo.GetNeighbours()) {
        if (!neighbour->GetEcho()->IsOnVirtualFloorOrElevator() && std::fabs(neighbour->GetRelativeMotion()) > kHalfPi) {
            ++oncoming;
        }
    }
    const float side = agent_->GetDirectionBias() >= 0.0f ? 1.0f : -1.0f;
    Vec3f sum;
    for (int i = 0; i < kept; ++i) {
        const CornerPoint& corner = *corners[static_cast<std::size_t>(i)];
        const Vec3f offset = Horizontal(corner.position - position_);
        const float l = HorizontalLength(offset);
        if (!(l > 0.0f)) continue;
        const Vec3f q = HorizontalUnit(Vec3f(offset.z, 0.0f, -offset.x));
        const auto angle = static_cast<float>(corner.angle);
        const float sharpness = angle <= kHalfPi ? 1.0f : kHalfPi / angle;
        const float weight =
            (static_cast<float>(oncoming) / 3.0f + 0.1f) * 5.0f * sharpness * side * controlFactor_;
        sum += q * (weight / l);
    }
    return sum;
}

Vec3f SocialForcesLocoDriver::GetSidestepForce() const {
    const AgentEcho& echo = agent_->GetEcho();
    if (!(controlFactor_ > 0.0f) || echo.IgnoresNeighbors() || echo.GetFullDensity().grade > 3) return Vec3f();
    const Collision* contact = nullptr;
    for (const Collision& collision : echo.GetCollisions()) {
        if (collision.GetKind() == Collision::Contact) {
            contact = &collision;
            break;
        }
    }
    const float t = GetCollisionTime();
    if (contact == nullptr || contact->GetTime() > t || contact->GetNeighbour() == nullptr) return Vec3f();

    const EchoNeighbour& neighbour = *contact->GetNeighbour();
    const AgentEcho& other = *neighbour.GetEcho();
    const float r = agent_->GetRadius();
    const float b = neighbour.GetBearing();
    const float h = neighbour.GetRelativeHeading();
    const Vec3f u = HorizontalUnit(velocity_);
    const Vec3f offset = Horizontal(other.GetPosition() - echo.GetPosition());
    const float lateral = std::fabs(u.z * offset.x - u.x * offset.z);
    const float along = HorizontalDot(u, offset);
    const float g = other.GetRadius();
    const float e = agent_->GetPersonalSpace() + r;
    const float distance = neighbour.GetDistance();
    const float bias = agent_->GetDirectionBias();

    constexpr float kNearlyOpposite = 2.9452431072765073f;
    constexpr float kBroadside = 1.3744467804816107f;
    float a = bias;
    bool headingRule = bias != 0.0f &&
                       !(lateral > std::max(e, g) && std::fabs(h) > kNearlyOpposite && t / 2.0f > contact->GetTime()) &&
                       distance >= 1.5f * (g + r) && along >= 1.5f * (g + r);
    if (!headingRule) {
        if (bias == 0.0f) a = 1.0f;
        if (std::fabs(b) > 0.19634955f) {
            a = -std::fabs(a) * Sign(b);
        } else {
            headingRule = true;
        }
    }
    if (headingRule) {
        if (h > kBroadside && h < kNearlyOpposite) {
            a = -std::fabs(a);
        } else if (h < -kBroadside && h > -kNearlyOpposite) {
            a = std::fabs(a);
        }
    }
    return TurnAboutUp(u, a * kHalfPi) * ((1.0f - contact->GetTime() / t) * 4.0f * controlFactor_);
}

Vec3f SocialForcesLocoDriver::GetYieldForce() const {
    const AgentEcho& echo = agent_->GetEcho();
    if (!(controlFactor_ > 0.0f) || echo.IgnoresNeighbors()) return Vec3f();
    const bool follows = agent_->GetPersonalSpace() > 0.0f && echo.GetMoveState() != MoveEscalatorRide;
    const Collision* yield = nullptr;
    for (const Collision& collision : echo.GetCollisions()) {
        if (collision.GetKind() == Collision::GiveWay || (follows && collision.GetKind() == Collision::Following)) {
            yield = &collision;
            break;
        }
    }
    const float t = GetCollisionTime();
    if (yield == nullptr || yield->GetTime() > t || yield->GetNeighbour() == nullptr) return Vec3f();
    const Vec3f u = HorizontalUnit(velocity_);
    const Vec3f n = HorizontalUnit(yield->GetNeighbour()->GetEcho()->GetVelocity());
    const float k = 1.0f - yield->GetTime() / t;
    const float g = static_cast<float>(1 - echo.GetFullDensity().grade / 5);
    return (n * (-0.5f * k) - u) * (g * 4.0f * k * controlFactor_);
}

Vec3f SocialForcesLocoDriver::GetLaneForce() const {
    const AgentEcho& echo = agent_->GetEcho();
    const LevelOfService& full = echo.GetFullDensity();
    if (!(controlFactor_ > 0.0f) || echo.IgnoresNeighbors() || full.grade <= 2) return Vec3f();
    const Vec3f& own = echo.GetPosition();
    int with = 1;
    int against = 0;
    Vec3f withSum = Horizontal(own);
    Vec3f againstSum;
    for (const EchoNeighbour* neighbour : echo.GetNeighbours()) {
        const AgentEcho* other = neighbour->GetEcho();
        if (other->IsOnVirtualFloorOrElevator() || !neighbour->IsMotionValid()) continue;
        const float motion = std::fabs(neighbour->GetRelativeMotion());
        if (motion < 1.0471975511965976f) {
            ++with;
            withSum += Horizontal(other->GetPosition());
        } else if (motion > 2.0943951023931953f) {
            ++against;
            againstSum += Horizontal(other->GetPosition());
        }
    }
    if (with < 3 || against < 2) return Vec3f();
    const float low = LevelOfService::GetGradeValue(full.standard, 3);
    const float high = LevelOfService::GetGradeValue(full.standard, 5);
    if (!(high > low)) return Vec3f();
    const float c = std::clamp(full.density, low, high);
    const float w = (c - low) / (high - low) * 0.6f;
    const Vec3f withMean = withSum / static_cast<float>(with);
    const Vec3f againstMean = againstSum / static_cast<float>(against);
    return (HorizontalUnit(withMean - own) + HorizontalUnit(own - againstMean)) * (w * controlFactor_);
}

Vec3f SocialForcesLocoDriver::GetReturnForce() const {
    Vec3f free;
    if (!agent_->FindClearPoint(free)) return Vec3f();
    const Vec3f u = HorizontalUnit(free - position_);
    return (u * agent_->GetDesiredSpeed() - velocity_) / kRelaxation * 10.0f;
}

// ------------------------------------------------------------ filters

Vec3f SocialForcesLocoDriver::LimitForceByWalls(const Vec3f& force) const {
    const ObstacleMap* map = agent_->GetObstacleMap();
    if (map == nullptr || !(agent_->GetObstacleDistance(position_) > 0.0f)) return force;
    if (!(HorizontalLength(force) > 0.0f)) return force;
    const float r = agent_->GetRadius();
    const float braking = GetBrakingDistance();
    const float wall = GetWallDistance(force);
    Vec3f point;
    Vec3f normal;
    if (!FindObstaclePoint(wall, force, braking + wall + r, point, normal)) return force;
    const Vec3f toPoint = Horizontal(point - position_);
    const float h = HorizontalLength(toPoint);
    const Vec3f probe = HorizontalUnit(force) * std::max(r, h);
    if (const Target* target = agent_->GetTarget(); target != nullptr && target->IsNearSegment(position_, probe, r)) {
        return force;
    }
    const Vec3f m = HorizontalUnit(normal) * -1.0f;
    const float push = HorizontalDot(force, m);
    if (!(push > 0.0f)) return force;
    const Vec3f c = m * push;
    const float g = std::fabs(HorizontalDot(toPoint, m));
    if (h > 0.0f && g > 0.0f) {
        const float p = braking > 0.0f ? std::clamp(g / braking, 0.0f, 1.0f) : 1.0f;
        return force - c * (1.0f - p);
    }
    return force - c;
}

Vec3f SocialForcesLocoDriver::ComputeVelocity(const Vec3f& force) const {
    const float dt = GetFrameLength();
    const float aMax = agent_->GetMaxAcceleration();
    const float vDes = agent_->GetDesiredSpeed();
    const float vFloor = agent_->GetMaxSpeedOnFloor();
    const Vec3f u0 = Horizontal(velocity_);
    const float s0 = u0.Length();
    const Vec3f f = Horizontal(force);
    Vec3f v;
    if (s0 > agent_->GetShuffleSpeedFactor() * vDes) {
        const Vec3f heading = HeadingVector(heading_);
        const Vec3f along = ClampLength(heading * HorizontalDot(f, heading), aMax);
        const Vec3f lateral = f - heading * HorizontalDot(f, heading);
        const Vec3f w = u0 + along * dt;
        const float wLength = w.Length();
        // Braking past zero stops the agent rather than turning it round.
        if (!(wLength > 0.0f) || HorizontalDot(w, u0) < 0.0f) return Vec3f();
        const Vec3f c = w + lateral * dt;
        const float turn = c.LengthSquared() > 0.0f ? SignedAngle(u0, c) : 0.0f;
        // A floor speed below half the speed would make the allowed turn
        // negative; no speed gives no turn at all.
        const float ratio = vFloor > 0.0f ? s0 / vFloor : 2.0f;
        const float allowed = std::max(agent_->GetMaxTurnRate() * dt * (2.0f - ratio), 0.0f);
        if (std::fabs(turn) > allowed) {
            const Vec3f direction = TurnAboutUp(u0 / s0, Sign(turn) * allowed);
            v = direction * (wLength + HorizontalDot(lateral, direction) * dt);
        } else {
            v = Horizontal(u0 + (along + lateral) * dt);
        }
    } else {
        v = Horizontal(u0 + ClampLength(f, aMax) * dt);
    }
    return ClampLength(v, vFloor);
}

Vec3f SocialForcesLocoDriver::LimitVelocityByWalls(const Vec3f& velocity) const {
    const ObstacleMap* map = agent_->GetObstacleMap();
    if (map == nullptr || !(agent_->GetObstacleDistance(position_) > 0.0f)) return velocity;
    const float speed = HorizontalLength(velocity);
    if (!(speed > 0.0f)) return velocity;
    const float r = agent_->GetRadius();
    const float aMax = agent_->GetMaxAcceleration();
    const float dt = GetFrameLength();
    const float wall = GetWallDistance(velocity);
    const float stopping = aMax > 0.0f ? speed * speed / (2.0f * aMax) : 0.0f;
    Vec3f point;
    Vec3f normal;
    if (!FindObstaclePoint(wall, velocity, stopping + 2.0f * r + wall, point, normal)) return velocity;
    const Vec3f toPoint = Horizontal(point - position_);
    const float t = HorizontalLength(toPoint);
    const Vec3f probe = HorizontalUnit(velocity) * std::max(r, t);
    if (const Target* target = agent_->GetTarget(); target != nullptr && target->IsNearSegment(position_, probe, r)) {
        return velocity;
    }
    const Vec3f n = HorizontalUnit(normal);
    const Vec3f m = n * -1.0f;
    const float into = HorizontalDot(velocity, m);
    if (!(into > 0.0f)) return velocity;
    const Vec3f c = m * into;
    const float reach = std::fabs(HorizontalDot(toPoint, m));
    if (HorizontalDot(toPoint, n) <= 0.0f && t > 0.0f && reach > 0.0f) {
        const float u = c.Length();
        const float x = std::max(0.0f, u - u * u / (2.0f * reach) * dt);
        return velocity - c + HorizontalUnit(velocity) * x;
    }
    return velocity - c;
}

Vec3f SocialForcesLocoDriver::LimitVelocityByNeighbours(const Vec3f& velocity) const {
    const AgentEcho& echo = agent_->GetEcho();
    const float dt = GetFrameLength();
    const float speed = velocity.Length();
    if (echo.IgnoresNeighbors() || !(agent_->GetObstacleDistance(position_) > 0.0f) || echo.GetNeighbours().empty() ||
        !(speed > 0.0f) || !(dt > 0.0f)) {
        return velocity;
    }
    const float r = agent_->GetRadius();
    const Vec3f& own = echo.GetPosition();
    const Vec3f d = Horizontal(velocity) * dt;
    const float stepLength = d.Length();
    const Vec3f next = own + d;
    float limit = stepLength + r + 2.0f * dt;
    const float range = limit;
    for (const EchoNeighbour* neighbour : echo.GetNeighbours()) {
        if (neighbour->GetDistance() > range) break;
        const AgentEcho* other = neighbour->GetEcho();
        if (other->IsOnVirtualFloorOrElevator()) continue;
        const Vec3f offset = Horizontal(other->GetPosition() - own);
        if (HorizontalDot(offset, d) <= 0.0f) continue;
        const float touch = 0.8f * r + other->GetRadius();
        const Vec3f theirs = other->GetPosition() + Horizontal(other->GetVelocity()) * dt;
        const float apart = HorizontalLength(next - theirs);
        if (apart >= touch) continue;
        const Vec3f toTheirs = Horizontal(theirs - own);
        const float now = HorizontalLength(toTheirs);
        if (now < touch) {
            if (apart < now || HorizontalDot(offset, next - theirs) < 0.0f) return velocity / 2.0f;
            continue;
        }
        // Where along d the distance to their next position first equals
        // touch (law of sines in the triangle own, theirs, contact point).
        const float alpha = std::fabs(SignedAngle(d, toTheirs));
        const float sinAlpha = std::sin(alpha);
        float n = now - touch;  // straight ahead
        if (sinAlpha > 1e-6f) {
            const float beta = std::asin(std::min(now * sinAlpha / touch, 1.0f));
            const float atContact = beta < kHalfPi ? kPi - beta : beta;
            n = std::sin(kPi - alpha - atContact) * touch / sinAlpha;
        }
        if (n >= 0.0f && n < limit) limit = n;
    }
    if (stepLength > limit) return HorizontalUnit(velocity) * std::max(speed / 2.0f, limit / dt);
    return velocity;
}

void SocialForcesLocoDriver::UpdateHeading() {
    const float s = std::min(agent_->GetShuffleSpeedFactor(), 1.0f);
    const float b = std::max(s, 0.75f);
    const float e = velocity_.Length();
    if (e <= s * agent_->GetDesiredSpeed() || s >= 1.0f) return;
    Vec3f direction = HorizontalUnit(velocity_);
    if (direction.LengthSquared() == 0.0f) return;
    if (s < b) {
        // The speed in m/s minus the factor s, as the model has it.
        const float t = std::clamp((e - s) / (b - s), 0.0f, 1.0f);
        const Vec3f heading = HeadingVector(heading_);
        if (t == 0.0f) {
            direction = heading;
        } else if (t < 1.0f) {
            direction = TurnAboutUp(heading, t * SignedAngle(heading, direction));
        }
    }
    heading_ = std::atan2(direction.x, direction.z);
}

// ------------------------------------------------------------ dump

void SocialForcesLocoDriver::Dump(vq::Log& log, const std::string& indent) const {
    LocoDriver::Dump(log, indent);
    char number[64];
    std::snprintf(number, sizeof number, "%f", static_cast<double>(frustration_));
    log << indent << "FrustrationFactor  : " << std::string(number) << std::endl;
}
