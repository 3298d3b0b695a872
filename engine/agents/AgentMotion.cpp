#include "engine/agents/Agent.h"

#include "core/WorkUnit.h"
#include "engine/locomotion/LocoDriver.h"

void Agent::SetLocoDriver(std::unique_ptr<LocoDriver> driver) { locoDriver_ = std::move(driver); }

std::unique_ptr<pxpl::WorkUnit> Agent::CreateMoveWorkUnit() {
    // A waypoint's marshal moves the agents it holds.
    if (registeredWaypointId_ >= 0 || locomotionRequest_ == RequestNone) return nullptr;
    return std::make_unique<pxpl::WorkUnit0>([this] { ComputeMove(); }, [this] { CommitMove(); });
}

void Agent::ComputeMove() {
    if (!locoDriver_) return;
    switch (locomotionRequest_) {
        case RequestSeek: locoDriver_->Seek(); break;
        case RequestArrive: locoDriver_->Arrive(); break;
        case RequestWait: locoDriver_->Wait(); break;
        case RequestSpreadOut: locoDriver_->SpreadOut(); break;
        case RequestStandStill: locoDriver_->StandStill(); break;
        default: break;
    }
}

void Agent::CommitMove() {
    lastLocomotionRequest_ = locomotionRequest_;
    // An unknown kind computed nothing: applying would write back the
    // driver's state of an earlier frame.
    const bool known = locomotionRequest_ >= RequestSeek && locomotionRequest_ <= RequestStandStill;
    if (locoDriver_ && known) locoDriver_->Apply();
    locomotionRequest_ = RequestNone;
}
