#include "engine/agents/Agent.h"

#include "attributes/BoolAttributeData.h"
#include "core/LevelOfService.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "engine/ObstacleMap.h"
#include "engine/ImageGridAccess.h"
#include "engine/agents/AgentGeometry.h"
#include "engine/agents/History.h"
#include "engine/agents/Personality.h"
#include "engine/locomotion/AgentEcho.h"
#include "engine/locomotion/RayFan.h"
#include "engine/locomotion/SocialForcesLocoDriver.h"
#include "engine/locomotion/SurfaceTracker.h"
#include "engine/network/Waypoint.h"
#include "engine/recording/AgentRecorder.h"
#include "engine/servers/Target.h"
#include "engine/simulation/Clock.h"
#include "engine/tasks/GroupTask.h"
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
#include <numbers>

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
    echo_ = std::make_unique<AgentEcho>(id);
    tasks_ = std::make_shared<StackGroupTask>();
    // The idle task joins with the wait tasks.
    personality_ = std::make_unique<Personality>();
    history_ = std::make_unique<History>();

    // One value of the profile's generator seeds the agent's own.
    random_ = std::make_shared<RoughRandomGenerator>();
    if (profile != nullptr && profile->GetRandomGenerator()) {
        const double x = profile->GetRandomGenerator()->NextDouble();
        const auto seed = static_cast<std::int32_t>(1 - static_cast<std::int64_t>(std::trunc(x * -1000000000.0)));
        random_->Seed(seed);
    }

    SetProfile(profile);
    if (const Body* body = GetBody(); body != nullptr && body->GetGeometry() != nullptr) {
        radius_ = body->GetBoundingRadius();
    }
    locoDriver_ = std::make_unique<SocialForcesLocoDriver>(this);
    tracker_ = std::make_unique<SurfaceTracker>();
    recorder_ = std::make_unique<AgentRecorder>(this);

    AddAttribute(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(true)));
    AddAttribute(std::make_unique<DrawFlagAttr::DrawNeighborhood>());
    AddAttribute(std::make_unique<DrawFlagAttr::DrawSeekDestination>());
    AddAttribute(std::make_unique<DrawFlagAttr::DrawSocialForces>());
    AddAttribute(std::make_unique<DrawFlagAttr::DrawSurfaceProbe>());
    AddAttribute(std::make_unique<DrawFlagAttr::DrawAvailableSpace>());
}

Agent::~Agent() {
    Fini();
    // The idle task joins with the wait tasks.
    tasks_.reset();
    // The active dispatch's release joins with the dispatch drivers.
    tracker_.reset();
    SetLastWaypoint(nullptr);
    ReleaseTargetWaypoint();
    if (currentFloor_ != nullptr) {
        currentFloor_ = nullptr;
        UpdateMaxSpeedOnFloor();
        if (const Body* body = GetBody()) radius_ = body->GetBoundingRadius();
    }
    target_.reset();
    history_.reset();
    locoDriver_.reset();
    personality_.reset();
    overrideColor_ = assignedColor_;
    crowd_.reset();
    echo_.reset();
    recorder_.reset();
}

void Agent::SetAgentGeometry(AgentGeometry* geometry) {
    // The body keeps a shape equal to the new one, and any two agent shapes
    // compare equal: clear the slot first so the new shape (and its radius)
    // is the one installed.
    SetGeometry(nullptr, false);
    SetGeometry(geometry, false);
    const Body* body = GetBody();
    if (body != nullptr && body->GetGeometry() != nullptr) radius_ = body->GetGeometry()->GetBoundingRadius();
}

void Agent::SetProfile(Profile* profile) {
    profile_ = profile;
    if (profile_ != nullptr) ApplyProfile();
}

void Agent::ApplyProfile() {
    // Every draw uses the agent's own generator, in this order.
    profile_->SampleRadius(this);
    profile_->AssignPersonality(*this);
    profile_->SampleSpeed(this);
    profile_->SampleHeight(this);
    profile_->SamplePersonalSpace(this);
    if (profile_->HasAvatar()) profile_->AssignAvatar(this);
    ResetAvatar();
    if (profile_->HasNetwork()) assignedNetwork_ = profile_->ChooseNetwork(*this);
    currentNetwork_ = assignedNetwork_;
    // The profile's compiled action is queued once agent actions compile.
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
    // The idle task's hand-over joins with the wait tasks.
    tasks_->SetAgent(this);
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

namespace {

void Line(vq::Log& log, std::string_view text) {
    log.WriteText(text);
    log.EndLine();
}

std::string Number(float value) { return ToString<float>(value); }
std::string Number(double value) { return ToString<double>(value); }
std::string Number(int value) { return ToString<int>(value); }

std::string TrueFalse(bool value) { return value ? "true" : "false"; }

std::string VectorText(const Vec3f& v) {
    return "(" + Number(v.x) + "," + Number(v.y) + "," + Number(v.z) + ")";
}

std::string NameOrNull(const SimObject* object) { return object != nullptr ? object->GetName() : "<null>"; }

}  // namespace

void Agent::DumpToLog(vq::Log& log) const {
    SceneObject::DumpToLog(log);
    const Clock& clock = GetClock();
    const double frameLength = clock.GetFrameLength();

    Line(log, "Avatar        : " + NameOrNull(avatar_));
    Line(log, "Radius        : " + Number(radius_));
    Line(log, FillPlaceholders("Desired Speed : %1 m/s", {Number(desiredSpeed_)}));
    Line(log, "Start Actor   : " + NameOrNull(startActor_));
    Line(log, "Start Frame   : " + Number(startFrame_));
    const auto timeInSim = static_cast<float>((clock.GetCurrentFrame() - static_cast<double>(startFrame_)) * frameLength);
    Line(log, FillPlaceholders("Time in Sim   : %1 seconds", {Number(timeInSim)}));
    Line(log, "Current Time  : " + clock.GetCurrentTimeString());
    Line(log, "Current Frame : " + clock.GetElapsedFrameString());
    Line(log, "");
    Line(log, "Personality   : ");
    if (personality_) personality_->Dump(log, "  ");
    Line(log, "");
    Line(log, "Profile       : ");
    if (profile_ != nullptr) profile_->WriteDescription(log, "  ");
    Line(log, "");
    Line(log, "Position      : " + VectorText(position_));
    const float degrees = heading_ * 180.0f / std::numbers::pi_v<float>;
    Line(log, FillPlaceholders("Heading       : %1 %2", {Number(degrees), heading_ < 0.0f ? "(CW)" : "(CCW)"}));
    Line(log, "Velocity      : " + VectorText(velocity_));
    Line(log, FillPlaceholders("Speed         : %1 m/s", {Number(velocity_.Length())}));
    Line(log, "MoveState     : " + Number(GetMoveState()));
    Line(log, "");
    const LevelOfService& full = GetLevelOfService();
    const LevelOfService& forward = GetForwardLevelOfService();
    Line(log, FillPlaceholders("Density (full)           : %1 ppl/m^2", {Number(full.density)}));
    Line(log, "LOS (full)               : " + LevelOfService::GetGradeLetter(full.grade));
    Line(log, FillPlaceholders("Density (forward)        : %1 ppl/m^2", {Number(forward.density)}));
    Line(log, "LOS (forward)            : " + LevelOfService::GetGradeLetter(forward.grade));
    Line(log, FillPlaceholders("Max Speed On Floor       : %1 m/s", {Number(maxSpeedOnFloor_)}));
    Line(log, "Activity                 : " + Number(activity_));
    Line(log, "Is Using Waypoint        : " + TrueFalse(IsUsingWaypoint()));
    Line(log, "Is Queuing               : " + TrueFalse(IsQueuing()));
    Line(log, "Is Being Processed       : " + TrueFalse(IsBeingProcessed()));
    Line(log, FillPlaceholders("Time In Queue/Process    : %1 seconds", {Number(queueTime_ * frameLength)}));
    Line(log, "Is Waiting               : " + TrueFalse(IsWaiting()));
    Line(log, "Locked                   : " + TrueFalse(IsLocked()));
    Line(log, "");
    Line(log, "Current Floor       : " + NameOrNull(currentFloor_));
    log.WriteText("Last Waypoint       : ");
    WriteWaypoint(log, lastWaypoint_);
    log.EndLine();
    log.WriteText("Next Waypoint       : ");
    WriteWaypoint(log, targetWaypoint_);
    log.EndLine();
    Line(log, "");
    if (tokens_.empty()) {
        Line(log, "Token List          : <null> ");
    } else {
        Line(log, "Token List          : ");
        for (const Token& token : tokens_) Line(log, "      [" + token.GetName() + ":" + Number(token.GetID()) + "]");
    }
    Line(log, "");
    if (HasTasks()) {
        // A stack whose front is an empty group has no current task.
        const Task* current = GetCurrentTask();
        Line(log, "Task                : " + (current != nullptr ? current->GetDescription() : std::string("<null>")));
        tasks_->PrintState(log, "  ");
    } else {
        Line(log, "Task                : <null>");
    }
    Line(log, "");
    // The dispatch's name joins with the dispatch drivers; until then none holds an agent.
    Line(log, "Active Dispatch      : <null>");
    Line(log, "");
    if (target_ != nullptr) {
        Line(log, "Target              : ");
        target_->PrintState(position_, log, "  ");
    } else {
        Line(log, "Target              : <null>");
    }
    Line(log, "");
    Line(log, "LocoDriver          : ");
    if (locoDriver_) locoDriver_->Dump(log, "  ");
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

Vec3f Agent::GetOffsetToTarget() const { return target_ ? target_->GetPoint() - position_ : Vec3f(); }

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
    history_->Clear();
    if (currentFloor_ != nullptr) history_->Add(currentFloor_->GetID());
}

bool Agent::HasToken(int tokenId) const { return tokens_.count(Token(tokenId, std::string())) != 0; }

bool Agent::AddToken(const Token& token) { return tokens_.insert(token).second; }

bool Agent::RemoveToken(int tokenId) { return tokens_.erase(Token(tokenId, std::string())) != 0; }

int Agent::GetNetworkID() const { return currentNetwork_ != nullptr ? currentNetwork_->GetID() : -1; }

// ------------------------------------------------------------ floor and map

WalkableActor* Agent::GetCurrentFloor() const {
    // In the frame after a hand-over the agent already counts as on the
    // waypoint's destination, before the tracker moves it there.
    if (lastWaypoint_ != nullptr && GetClock().GetCurrentFrame() == lastWaypointFrame_ + 1) {
        if (NetworkActor* next = lastWaypoint_->GetToActor(); next != nullptr) {
            if (WalkableActor* floor = next->AsWalkableActor(); floor != nullptr) return floor;
        }
    }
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
    // A waypoint's marshal may steer on a map of its own.
    if (targetWaypoint_ != nullptr) return targetWaypoint_->GetObstacleMap(GetID());
    return currentFloor_ != nullptr ? currentFloor_->GetSurfaceData() : nullptr;
}

float Agent::GetObstacleDistance(const Vec3f& point) const {
    // Blocked and unset cells hold markers, not distances: they read 0, as
    // outside the grid.
    const ObstacleMap* map = GetObstacleMap();
    return map != nullptr ? map->GetObstacleDistance(point) : 0.0f;
}

bool Agent::FindClearPoint(Vec3f& out) const {
    const ObstacleMap* map = GetObstacleMap();
    const ImageGridAccess* raster = map != nullptr ? map->GetRaster() : nullptr;
    if (raster == nullptr) return false;
    // A fan of 17 rays, the agent's radius as the search step.
    RayFan fan(kClearPointRays);
    raster->FindOpenAround(position_, kClearPointReach, radius_, fan.GetRays());
    RayHit nearest;
    if (!fan.SelectNearestHit(nearest)) return false;
    out = nearest.position;
    return true;
}

// ------------------------------------------------------------ profile values

// An agent made without a profile (tests, tools) answers 0.

float Agent::GetMaxAcceleration() const { return profile_ != nullptr ? profile_->GetMaxAcceleration() : 0.0f; }

float Agent::GetShuffleSpeedFactor() const { return profile_ != nullptr ? profile_->GetShuffleSpeedFactor() : 0.0f; }

float Agent::GetMaxTurnRate() const { return profile_ != nullptr ? profile_->GetMaxTurnRate() : 0.0f; }

float Agent::GetDirectionBias() const {
    if (currentFloor_ != nullptr && currentFloor_->HasLocalDirectionBias()) return currentFloor_->GetLocalDirectionBias();
    return profile_ != nullptr ? profile_->GetDirectionBias() : 0.0f;
}

// ------------------------------------------------------------ speed

int Agent::GetMovementStandard() const {
    if (movementStandardOverride_ >= 0 && movementStandardOverride_ <= 2) return movementStandardOverride_;
    if (currentFloor_ != nullptr && currentFloor_->HasLocalMovementStandard()) {
        return currentFloor_->GetLocalMovementStandard();
    }
    return profile_ != nullptr ? profile_->GetMovementStandard() : 1;
}

namespace {

// Square metres per person of free flow under the record's standard.
float FreeFlowArea(const LevelOfService& record) {
    LevelOfService unset;
    unset.standard = record.standard;
    return LevelOfService::GetSpacePerPerson(unset);
}

}  // namespace

void Agent::UpdateMaxSpeedOnFloor() {
    const float a = desiredSpeed_;
    const WalkableActor* floor = currentFloor_;
    if (floor == nullptr) {
        maxSpeedOnFloor_ = a;
        return;
    }
    const int s = GetMovementStandard();
    const int m = GetMoveState();
    if (IsActorOfType(floor, kActorTypeEscalator)) {
        maxSpeedOnFloor_ = floor->LimitSpeed(a, m, s);
        return;
    }
    float v = 0.0f;
    if (s == 2) {
        const float e = floor->GetSpeedFactor(m, 2);
        const float k = floor->GetSpeedConstantK(m, 2);
        const float d = GetForwardLevelOfService().density;
        const float c = e * a;
        const float lower = std::max(0.1f * c, 0.25f);
        if (lower > c) {
            v = c;
        } else if (d < (k - 1.19f * e) / (0.266f * k)) {
            v = c;
        } else if (d > 3.7593985f) {
            v = lower;
        } else {
            v = std::max((1.0f - 0.266f * d) * k * a / 1.19f, lower);
        }
    } else if (s == 1) {
        v = GetFruinSpeed(a);
    } else {
        v = a * floor->GetSpeedFactor(m, s);
    }
    maxSpeedOnFloor_ = floor->HasLocalMaxSpeed() ? floor->LimitSpeed(v, m, s) : v;
}

float Agent::GetFruinSpeed(float a) const {
    const WalkableActor* floor = currentFloor_;
    const float g = floor != nullptr ? floor->GetSpeedFactor(GetMoveState(), 1) : 1.0f;
    const float x = a * g;
    const LevelOfService& forward = GetForwardLevelOfService();
    const LevelOfService& full = GetLevelOfService();
    const float df = forward.density;
    const float dfull = full.density;
    if (df <= 0.0f || dfull <= 0.0f) return x;

    const float af = FreeFlowArea(forward);
    const float cf = LevelOfService::GetSpacePerPerson(forward);
    const float cfull = LevelOfService::GetSpacePerPerson(full);
    const float r = cf / af;
    float w = 0.0f;
    if (af > cf) w = std::min(1.0f - r, 1.0f);
    const float area = (1.0f - w) * (1.0f / dfull) + w * (1.0f / df);
    const float bound = (1.0f - w) * cfull + w * cf;

    if (IsActorOfType(floor, kActorTypeStair)) {
        constexpr float kJam = 0.5102041f;
        const float u = area < kJam ? 0.98f * area : 0.5f;
        if (u > x) return x;
        if (area < kJam) return u;
        if (area > bound) return x;
        if (x > 0.5f) return u + (x - 0.5f) * (area - kJam) / (bound - kJam);
        return u;
    }

    float speed = 0.0f;
    if (area < 0.5f) {
        speed = 1.3666667f * area;
    } else if (area < 0.9f) {
        speed = 0.68333334f + 0.7666667f * (area - 0.5f);
    } else if (area < 1.4f) {
        speed = 0.99f + (1.1433333f - 0.99f) * (area - 0.9f) / (1.4f - 0.9f);
    } else if (bound > area) {
        speed = 1.1433333f + (1.27f - 1.1433333f) * (area - 1.4f) / (bound - 1.4f);
    } else {
        speed = 1.27f;
    }
    speed *= g;
    if (speed > x) {
        speed = x;
    } else if (area < 0.5f) {
        // stays
    } else if (area > bound) {
        speed = x;
    } else if (x > 1.27f) {
        speed += (x - 1.27f) * (area - 0.5f) / (bound - 0.5f);
    }
    const float freeFlow = std::min(0.25f + 0.48f * std::sqrt(1.0f - r), x) * g;
    return std::max(speed, freeFlow);
}

// ------------------------------------------------------------ owned parts

void Agent::SetTarget(std::unique_ptr<Target> target) { target_ = std::move(target); }

void Agent::AddAppliedActionRecord(std::shared_ptr<AppliedActionRecord> record) {
    if (record) appliedActionRecords_.push_back(std::move(record));
}

const LevelOfService& Agent::GetLevelOfService() const { return echo_->GetFullDensity(); }

const LevelOfService& Agent::GetForwardLevelOfService() const { return echo_->GetForwardDensity(); }

// ------------------------------------------------------------ run

void Agent::CaptureEcho() { echo_->Capture(this); }

void Agent::ComputeEchoSpace() { echo_->ComputeSpace(); }

void Agent::AdjustHeightToFloor() {
    if (tracker_) tracker_->Track(this);
}
