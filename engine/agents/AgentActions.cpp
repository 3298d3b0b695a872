// The agent's action side: queued action commands, their application with
// records and logs, and the frame's start and end.

#include "engine/agents/Agent.h"

#include "engine/agents/AgentIssue.h"
#include "engine/crowd/Crowd.h"
#include "engine/events/ActionCommand.h"
#include "engine/events/ActionLog.h"
#include "engine/locomotion/AgentEcho.h"
#include "engine/recording/AppliedActionRecord.h"
#include "engine/simulation/Clock.h"
#include "geometry/Avatar.h"
#include "math/Quat.h"
#include "model/ObjectDB.h"
#include "model/actions/AgentAction.h"
#include "model/actors/AvatarActor.h"

#include <cmath>
#include <utility>

namespace {

// The reference walker's cycle, for agents without an avatar.
constexpr double kCycleDistance = 1.706116;
constexpr double kCycleTime = 1.1666667;
// Seconds of the standing cycle without an avatar.
constexpr double kIdleCycleTime = 6.0;

bool IsWalkingMoveState(int state) { return state == 0 || state == 3 || state == 4; }

// x - floor(x), kept below 1 after rounding to float.
float FractionalPart(double x) {
    const auto f = static_cast<float>(x - std::floor(x));
    return f < 1.0f ? f : 0.0f;
}

bool HasNaN(const Vec3f& v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

}  // namespace

void Agent::QueueAction(const std::shared_ptr<AgentAction>& action, int sourceId, int sourceKind,
                        const std::string& description) {
    if (!action) return;
    auto command = std::make_shared<ActionCommand>(action, sourceId, sourceKind);
    if (!description.empty()) command->SetDescription(description);
    pendingActionCommands_.push_back(std::move(command));
}

void Agent::QueueActionCommand(const std::shared_ptr<ActionCommand>& command) {
    if (command && command->GetAction()) pendingActionCommands_.push_back(command);
}

void Agent::ApplyPendingActions() {
    if (pendingActionCommands_.empty()) return;
    // Apply a detached list: an action or task that queues a command while
    // these apply appends to the member list, which waits for the next call
    // instead of growing (or being cleared) under this loop.
    std::vector<std::shared_ptr<ActionCommand>> batch;
    batch.swap(pendingActionCommands_);

    const bool logging = IsActionLoggingOn();
    for (const std::shared_ptr<ActionCommand>& command : batch) {
        // A command's test, evaluated here first, comes with agent tests.
        const bool keep = command->GetRecordFlag();
        std::shared_ptr<AppliedActionRecord> record;
        if (logging || keep) record = std::make_shared<AppliedActionRecord>(command, GetClock().GetCurrentFrame());
        std::shared_ptr<ActionLog> log;
        if (logging) {
            log = std::make_shared<ActionLog>(record);
            if (keep) actionLogs_.push_back(log);
        }
        if (std::shared_ptr<AgentIssue> issue = command->GetAction()->ApplyToAgent(this, log)) {
            const ObjectDB* db = GetObjectDB().get();
            const SimObject* source = db != nullptr ? db->GetObject(command->GetSourceObjectID()) : nullptr;
            AgentIssue::SetActionSourceGlobalID(*issue, source != nullptr ? source->GetGlobalID() : px::GlobalID());
            AgentIssue::SetActionSourceType(*issue, command->GetActionSource());
            // Into the crowd's run issues; an agent outside a crowd drops it.
            if (crowd_) crowd_->AddIssue(issue);
        }
        if (keep && record) appliedActionRecords_.push_back(std::move(record));
    }
}

void Agent::BeginFrame() {
    if (crowd_ && startFrame_ < 0) startFrame_ = GetClock().GetCurrentFrame();
    UpdateMaxSpeedOnFloor();
    ApplyPendingActions();
}

void Agent::EndFrame() {
    if (IsQueuing()) ++queueTime_;

    const double frameLength = GetClock().GetFrameLength();
    const bool walking = IsWalkingMoveState(GetMoveState());
    if (walking != IsWalkingMoveState(echo_->GetMoveState())) {
        animationPhase_ = 0.0f;
    } else if (!walking) {
        const double cycle = avatar_ != nullptr ? avatar_->GetIdleCycleTime() : kIdleCycleTime;
        // A cycle of no length (or none at all) leaves the phase.
        if (cycle > 0.0) animationPhase_ = FractionalPart(animationPhase_ + frameLength / cycle);
    } else {
        const double v = velocity_.Length();
        const double stride = avatar_ != nullptr ? avatar_->GetHalfStrideLength(v, height_)
                                                 : ComputeHalfStrideLength(v, height_, kCycleDistance, kCycleTime);
        if (stride != 0.0 && std::isfinite(stride)) {
            animationPhase_ = FractionalPart(animationPhase_ + v * frameLength / (2.0 * stride));
        }
    }

    distanceWalked_ += (position_ - echo_->GetPosition()).Length();

    ApplyPendingActions();

    const Quat q = GetHeadingQuat();
    if (HasNaN(velocity_) || HasNaN(position_) || std::isnan(heading_) || std::isnan(q.x) || std::isnan(q.y) ||
        std::isnan(q.z) || std::isnan(q.w)) {
        RemoveWithIssue(AgentIssue::MakeCorruptState(this));
    }
}
