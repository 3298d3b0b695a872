#include "engine/servers/Marshal.h"

#include "attributes/AttributeData.h"
#include "core/Logger.h"
#include "core/TextValues.h"
#include "engine/agents/Agent.h"
#include "engine/locomotion/LocoDriver.h"
#include "engine/network/Anchor.h"
#include "engine/servers/Controller.h"
#include "engine/servers/Target.h"
#include "math/RandomGenerator.h"
#include "model/Settings.h"
#include "model/actors/WalkableActor.h"
#include "model/attrs/SettingsAttr.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

bool IsNaN(float value) { return std::isnan(value); }

}  // namespace

Marshal::Marshal(std::int32_t moveState) : moveState_(moveState) {}

Marshal::~Marshal() = default;

void Marshal::Init(const Settings& settings) {
    startFrame_ = S_ComputeStartFrame(settings.GetAttributeData(SettingsAttr::FrameRate::kAttributeID).GetInt(),
                                      settings.GetStartTimeInSeconds());
}

int Marshal::S_ComputeStartFrame(int frameRate, int startSeconds) {
    if (frameRate < 1) return 0;
    const double dt = 1.0 / static_cast<double>(frameRate);
    if (dt == 0.0) return 0;
    const double frame = std::floor(static_cast<double>(startSeconds) / dt + dt * 0.49999999);
    // A start far enough out overflows the frame counter: no frame, rather
    // than an undefined conversion.
    if (!std::isfinite(frame) || frame < -2147483648.0 || frame > 2147483647.0) return 0;
    return static_cast<int>(frame);
}

void Marshal::Release() {}

void Marshal::RefreshQueue(const Clock& clock) {
    joinedCount_ = 0;
    UpdateQueue(clock, false);
}

void Marshal::UpdateControllers(const Clock& clock) {
    if (gateController_) gateController_->Update(clock);
    if (priorityController_) priorityController_->Update(clock);
}

void Marshal::RefreshAgents() {}

float Marshal::GetControllerCost(Agent* agent) {
    float cost = 0.0f;
    if (gateController_ && !IsGateOpenFor(agent)) cost += gateController_->GetCostWhenClosed();
    if (priorityController_ && !priorityController_->IsOpenFor(agent)) cost += priorityController_->GetCostWhenClosed();
    return cost;
}

void Marshal::GetAgents(std::vector<Agent*>& agents) { AppendAgents(agents); }

void Marshal::SetRandomGenerator(std::shared_ptr<RandomGenerator> random) { random_ = std::move(random); }

void Marshal::SetFloor(WalkableActor* floor) { floor_ = floor; }

void Marshal::SetToActor(Actor* actor) { toActor_ = actor; }

void Marshal::SetAnchor(std::shared_ptr<Anchor> anchor) { anchor_ = std::move(anchor); }

void Marshal::SetGateController(std::shared_ptr<Controller> controller) { gateController_ = std::move(controller); }

void Marshal::SetPriorityController(std::shared_ptr<Controller> controller) {
    priorityController_ = std::move(controller);
}

bool Marshal::CanEnter(Agent* agent, int) { return IsGateOpenFor(agent); }

bool Marshal::IsGateOpenFor(Agent* agent) { return !gateController_ || gateController_->IsOpenFor(agent); }

bool Marshal::IsUsableFor(Agent* agent, int) { return AcceptsAgent(agent); }

bool Marshal::AcceptsAgent(Agent*) { return true; }

void Marshal::SetMoveState(int moveState) { moveState_ = moveState; }

void Marshal::ClearDirection() { SetFlag(FlagHasDirection, false); }

void Marshal::SetDirection(float x, float y, float z) {
    direction_ = Vec3f(x, y, z);
    const bool none = IsNaN(x) || IsNaN(y) || IsNaN(z) || (x == 0.0f && y == 0.0f && z == 0.0f);
    SetFlag(FlagHasDirection, !none);
}

ObstacleMap* Marshal::GetFloorSurfaceData(int) { return floor_ != nullptr ? floor_->GetSurfaceData() : nullptr; }

void Marshal::SetSteeringEnabled(bool enabled) { SetFlag(FlagSteeringEnabled, enabled); }

float Marshal::GetQueuePosition(Agent*) { return 0.0f; }

void Marshal::UpdateQueue(const Clock&, bool) { queueCount_ = 0; }

bool Marshal::IsFull() { return false; }

int Marshal::GetJoinedCount() const { return joinedCount_; }

void Marshal::SetMaxQueueCapacity(int capacity) { maxQueueCapacity_ = capacity; }

bool Marshal::CheckControllers(Agent* agent) {
    if (gateController_ && !gateController_->IsOpenFor(agent)) return !gateController_->GetCommitWhenWaiting();
    if (priorityController_ && !priorityController_->IsOpenFor(agent))
        return !priorityController_->GetCommitWhenWaiting();
    return true;
}

void Marshal::PrintState(vq::Log& log, const std::string& prefix) const {
    const std::string nested = prefix + "    ";
    log << prefix << "Agents Registered              : " << GetAgentCount() << std::endl;
    log << prefix << "Has Max Queue Capacity         : " << BoolText(maxQueueCapacity_ >= 0) << std::endl;
    if (maxQueueCapacity_ >= 0) log << prefix << "Max Queue Capacity            : " << maxQueueCapacity_ << std::endl;
    log << prefix << "Queue Count                    : " << queueCount_ << std::endl;
    log << prefix << "Allow Agents to Process Early  : " << BoolText(GetAllowEarlyProcessing()) << std::endl;
    log << prefix << "Move State                     : " << moveState_ << std::endl;
    log << prefix << "Gate Controller                : " << std::endl;
    if (gateController_) gateController_->PrintState(log, nested);
    log << prefix << "Priority Controller            : " << std::endl;
    if (priorityController_) priorityController_->PrintState(log, nested);
}

void Marshal::DumpImages(const std::string&, const std::string&) const {}

int Marshal::CollectIssues(IssueSet&) { return 0; }

void Marshal::AdmitAgent(Agent* agent) {
    if (agent == nullptr) return;
    AddAgent(agent);
    agent->SetTarget(CreateTarget(agent));
    agent->SetImposedMoveState(moveState_);
    agent->SetActivityState(ActivityApproaching);
}

void Marshal::ReleaseAgent(Agent* agent) {
    if (agent == nullptr) return;
    agent->SetTarget(nullptr);
    agent->SetActivityState(ActivityNone);
    // The driver learns that the agent is free again: whatever this marshal
    // set for its steering no longer applies.
    if (LocoDriver* driver = agent->GetLocoDriver()) driver->ResetFactors();
    RemoveAgent(agent);
}

int Marshal::GetEarliestFrame() const {
    int frame = startFrame_;
    if (gateController_) frame = std::max(frame, static_cast<int>(gateController_->GetFrameAtLastChange()));
    if (priorityController_) frame = std::max(frame, static_cast<int>(priorityController_->GetFrameAtLastChange()));
    return frame;
}

bool Marshal::IsPriorityOpenFor(Agent* agent) { return !priorityController_ || priorityController_->IsOpenFor(agent); }

bool Marshal::PassesControllers(Agent* agent) { return IsGateOpenFor(agent) && IsPriorityOpenFor(agent); }

void Marshal::SetFlag(Flag flag, bool on) {
    flags_ = static_cast<std::uint8_t>(on ? (flags_ | flag) : (flags_ & ~flag));
}

Vec3f Marshal::GetDirection() const { return HasDirection() ? direction_ : Vec3f(); }
