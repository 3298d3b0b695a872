#include "engine/agents/Agent.h"

#include "attributes/BoolAttributeData.h"
#include "core/LevelOfService.h"
#include "core/Logger.h"
#include "engine/ObstacleMap.h"
#include "engine/ImageGridAccess.h"
#include "engine/agents/Personality.h"
#include "engine/simulation/Clock.h"
#include "math/Color.h"
#include "math/FineRandomGenerator.h"
#include "math/Quat.h"
#include "math/RoughRandomGenerator.h"
#include "model/Network.h"
#include "model/Profile.h"
#include "model/Settings.h"
#include "model/actors/AvatarActor.h"
#include "model/actors/WalkableActor.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/SettingsAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/scene/Body.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int kObjectTypeActor = 0;
constexpr int kActorTypeStair = 6;
constexpr int kActorTypeEscalator = 7;
constexpr int kActorTypeElevator = 24;

bool IsActorOfType(const WalkableActor* floor, int actorType) {
    return floor != nullptr && floor->GetObjectType() == kObjectTypeActor && floor->GetActorType() == actorType;
}

// A signed 4-bit number.
int SignedNibble(unsigned value) {
    const int v = static_cast<int>(value & 0xFu);
    return v >= 8 ? v - 16 : v;
}

}  // namespace

float CollisionTimeFactor(float a, float b) { return a / std::max(std::fabs(b), 0.2f) + 1.5f; }

// ------------------------------------------------------------ construction

Agent::Agent(Profile* profile, int id) : SceneObject(px::GlobalID(), id, std::string()) {
    // TODO(i42): echo for id
    personality_ = std::make_unique<Personality>();
    // TODO(i42): history

    // One value of the profile's generator seeds the agent's own.
    random_ = std::make_shared<RoughRandomGenerator>();
    if (profile != nullptr && profile->GetRandomGenerator()) {
        const double x = profile->GetRandomGenerator()->NextDouble();
        const auto seed = static_cast<std::int32_t>(1 - static_cast<std::int64_t>(std::trunc(x * -1000000000.0)));
        random_->Seed(seed);
    }

    SetProfile(profile);
    if (const Body* body = GetBody(); body != nullptr && body->GetGeometryCount() > 0) {
        radius_ = body->GetBoundingRadius();
    }
    // TODO(i42): surface tracker, recorder

    AddAttribute(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(true)));
    AddAttribute(std::make_unique<DrawFlagAttr::DrawNeighborhood>());
    AddAttribute(std::make_unique<DrawFlagAttr::DrawSeekDestination>());
    AddAttribute(std::make_unique<DrawFlagAttr::DrawSocialForces>());
    AddAttribute(std::make_unique<DrawFlagAttr::DrawSurfaceProbe>());
    AddAttribute(std::make_unique<DrawFlagAttr::DrawAvailableSpace>());
}

Agent::~Agent() {
    // TODO(i42): teardown order
}

void Agent::SetAgentGeometry(AgentGeometry* geometry) {
    (void)geometry;  // TODO(i42)
}

void Agent::SetProfile(Profile* profile) {
    profile_ = profile;
    if (profile_ != nullptr) ApplyProfile();
}

void Agent::ApplyProfile() {
    // TODO(i42): the profile's per-agent draws
}

// ------------------------------------------------------------ SimObject

std::unique_ptr<SimObject> Agent::Clone() const { return nullptr; }

int Agent::GetObjectType() const { return 1; }

bool Agent::Init(const Settings* settings) {
    if (IsInitialised()) return true;
    if (!SceneObject::Init(settings)) return false;
    const bool logging =
        settings != nullptr && settings->GetAttributeData(SettingsAttr::ActionLogEnabled::kAttributeID).GetBool();
    flags_ = static_cast<std::uint8_t>(logging ? (flags_ | FlagActionLogging) : (flags_ & ~FlagActionLogging));
    // Handing the agent to its tasks joins with the task kernel.
    CaptureEcho();
    return true;
}

bool Agent::CopyFrom(const SimObject*) { return false; }

bool Agent::ReadXml(const xml::Group*) { return false; }

bool Agent::WriteXml(xml::Group*) const { return false; }

bool Agent::SetObjectColor(const Color& color) {
    overrideColor_ = std::make_shared<Color>(color);
    return true;
}

const Color& Agent::GetObjectColor() const {
    if (overrideColor_) return *overrideColor_;
    if (assignedColor_) return *assignedColor_;
    if (avatar_ != nullptr) return avatar_->GetObjectColor();
    return S_GetDefaultColor();
}

const Color& Agent::S_GetDefaultColor() {
    static const Color color(0.5f, 0.5f, 0.5f, 0.6f);
    return color;
}

void Agent::DumpToLog(vq::Log& log) const {
    SceneObject::DumpToLog(log);
    // TODO(i42): the agent's lines
}

void Agent::WriteWaypoint(vq::Log& log, const Waypoint* waypoint) const {
    (void)log;
    (void)waypoint;  // TODO(i42)
}

// ------------------------------------------------------------ picking

namespace {

bool IsPickable(const WalkableActor* floor) { return floor != nullptr && floor->IsVisible(); }

}  // namespace

geometry::ComponentID Agent::GetComponentID(const geometry::PickRay& ray, int mask, const PickFilter& filter,
                                            Vec3d* hitPoint, Vec3d* secondPoint) const {
    if (!IsPickable(currentFloor_)) return geometry::ComponentID(-1, 0, -1, -1);
    return SceneObject::GetComponentID(ray, mask, filter, hitPoint, secondPoint);
}

std::vector<geometry::ComponentHit> Agent::GetComponentHits(const geometry::PickRay& ray, int mask,
                                                            const PickFilter& filter) const {
    if (!IsPickable(currentFloor_)) return {};
    return SceneObject::GetComponentHits(ray, mask, filter);
}

SceneObject::ComponentList Agent::GetComponentIDs(const geometry::PickBeam& beam, int mask,
                                                  const PickFilter& filter) const {
    if (!IsPickable(currentFloor_)) return {};
    return SceneObject::GetComponentIDs(beam, mask, filter);
}

// ------------------------------------------------------------ state

Vec3d Agent::GetPositionVec3d() const { return Vec3d(position_.x, position_.y, position_.z); }

Quat Agent::GetHeadingQuat() const { return Quat(static_cast<double>(heading_), Vec3d(0.0, 1.0, 0.0)); }

Vec3d Agent::GetHeadingVector() const { return GetHeadingQuat().Rotate(Vec3d(0.0, 0.0, 1.0)); }

Vec3f Agent::GetOffsetToTarget() const {
    return Vec3f();  // TODO(i42): the target's point
}

void Agent::SetPersonalSpace(float personalSpace) { personalSpace_ = personalSpace < 0.0f ? 0.0f : personalSpace; }

void Agent::SetDesiredSpeed(float speed) {
    desiredSpeed_ = speed;
    maxSpeedOnFloor_ = speed;
}

bool Agent::IsWaiting() const {
    return activity_ == ActivityQueueAdvancing || activity_ == ActivityQueueHeld || activity_ == ActivityProcessed ||
           activity_ == ActivityWaiting;
}

void Agent::SetActivityState(int state) {
    if (state == activity_) return;
    const auto queuing = [](int s) { return s >= 2 && s <= 5; };
    if (queuing(state) != queuing(activity_)) queueTime_ = 0;
    activity_ = state;
}

int Agent::GetMoveState() const { return SignedNibble(static_cast<unsigned>(moveStates_) >> 4); }

int Agent::GetImposedMoveState() const { return SignedNibble(moveStates_); }

void Agent::SetImposedMoveState(int state) {
    moveStates_ = static_cast<std::uint8_t>((moveStates_ & 0xF0u) | (static_cast<unsigned>(state) & 0xFu));
}

void Agent::SetMoveState(int state) {
    if (state == GetMoveState()) return;
    moveStates_ = static_cast<std::uint8_t>((moveStates_ & 0x0Fu) | ((static_cast<unsigned>(state) & 0xFu) << 4));
    UpdateMaxSpeedOnFloor();
}

void Agent::SetLocked(bool locked) {
    flags_ = static_cast<std::uint8_t>(locked ? (flags_ | FlagLocked) : (flags_ & ~FlagLocked));
}

void Agent::SetPersonality(std::unique_ptr<Personality> personality) { personality_ = std::move(personality); }

void Agent::ClearHistory() {
    // TODO(i42)
}

bool Agent::HasToken(int tokenId) const { return tokens_.count(Token(tokenId, std::string())) != 0; }

bool Agent::AddToken(const Token& token) { return tokens_.insert(token).second; }

bool Agent::RemoveToken(int tokenId) { return tokens_.erase(Token(tokenId, std::string())) != 0; }

int Agent::GetNetworkID() const { return currentNetwork_ != nullptr ? currentNetwork_->GetID() : -1; }

// ------------------------------------------------------------ floor and map

WalkableActor* Agent::GetCurrentFloor() const {
    // The waypoint's destination in the frame after a hand-over joins with
    // the waypoints.
    return currentFloor_;
}

void Agent::SetCurrentFloor(WalkableActor* floor) {
    if (floor == currentFloor_) return;
    currentFloor_ = floor;
    UpdateMaxSpeedOnFloor();
    if (floor != nullptr && floor->HasLocalAgentRadius()) {
        radius_ = floor->GetLocalAgentRadius();
    } else if (const Body* body = GetBody(); body != nullptr) {
        radius_ = body->GetBoundingRadius();
    }
}

bool Agent::IsOnVirtualFloor() const { return currentFloor_ != nullptr && currentFloor_->IsVirtual(); }

bool Agent::IsOnVirtualFloorOrElevator() const {
    return currentFloor_ != nullptr &&
           (currentFloor_->IsVirtual() || IsActorOfType(currentFloor_, kActorTypeElevator));
}

bool Agent::IgnoresNeighbors() const {
    return currentFloor_ != nullptr && (currentFloor_->IsVirtual() || currentFloor_->IsIgnoreNeighbors() ||
                                        IsActorOfType(currentFloor_, kActorTypeElevator));
}

ObstacleMap* Agent::GetObstacleMap() const {
    // The target waypoint's map for this agent joins with the waypoints.
    return currentFloor_ != nullptr ? currentFloor_->GetSurfaceData() : nullptr;
}

float Agent::GetObstacleDistance(const Vec3f& point) const {
    (void)point;
    return 0.0f;  // TODO(i42)
}

bool Agent::FindClearPoint(Vec3f& out) const {
    (void)out;
    return false;  // TODO(i42)
}

// ------------------------------------------------------------ profile values

float Agent::GetMaxAcceleration() const {
    return 0.0f;  // TODO(i42)
}

float Agent::GetShuffleSpeedFactor() const {
    return 0.0f;  // TODO(i42)
}

float Agent::GetMaxTurnRate() const {
    return 0.0f;  // TODO(i42)
}

float Agent::GetDirectionBias() const {
    return 0.0f;  // TODO(i42)
}

// ------------------------------------------------------------ speed

int Agent::GetMovementStandard() const {
    return 1;  // TODO(i42)
}

void Agent::UpdateMaxSpeedOnFloor() {
    // TODO(i42)
}

float Agent::GetFruinSpeed(float a) const {
    return a;  // TODO(i42)
}

// ------------------------------------------------------------ waypoints

void Agent::SetLastWaypoint(Waypoint* waypoint) {
    ++lastWaypointChanges_;
    lastWaypoint_ = waypoint;
    lastWaypointFrame_ = waypoint != nullptr ? GetClock().GetCurrentFrame() : 0;
}

void Agent::SetTargetWaypoint(Waypoint* waypoint, int value) {
    if (waypoint == targetWaypoint_) return;
    // Registration with the waypoints joins with the waypoints.
    targetWaypoint_ = waypoint;
    targetWaypointValue_ = value;
}

void Agent::ReleaseTargetWaypoint() {
    if (targetWaypoint_ == nullptr) return;
    targetWaypoint_ = nullptr;
    targetWaypointValue_ = -1;
}

// ------------------------------------------------------------ owned parts

void Agent::SetTarget(std::unique_ptr<Target> target) {
    target_ = target.release();  // TODO(i42): delete the old one
}

void Agent::AddAppliedActionRecord(std::shared_ptr<AppliedActionRecord> record) {
    if (record) appliedActionRecords_.push_back(std::move(record));
}

const LevelOfService& Agent::GetLevelOfService() const {
    static const LevelOfService none;  // TODO(i42): the echo's record
    return none;
}

const LevelOfService& Agent::GetForwardLevelOfService() const {
    static const LevelOfService none;  // TODO(i42): the echo's record
    return none;
}

// ------------------------------------------------------------ run

const Clock& Agent::GetClock() const {
    // The crowd's clock joins with the crowd.
    static const Clock defaultClock;
    return defaultClock;
}

void Agent::ExitSimulation() {
    // The crowd's exit request joins with the crowd.
    exitState_ = ExitExited;
}

void Agent::RemoveWithIssue(const std::shared_ptr<Issue>&) {
    // The crowd's removal request joins with the crowd.
    exitState_ = ExitRemovedWithIssue;
}

void Agent::CaptureEcho() {
    // TODO(i42)
}

void Agent::ComputeEchoSpace() {
    // TODO(i42)
}

void Agent::AdjustHeightToFloor() {
    // TODO(i42)
}
