#include "engine/recording/AgentRecorder.h"

#include "engine/agents/Agent.h"
#include "engine/network/Waypoint.h"
#include "engine/recording/AppliedActionRecord.h"
#include "model/ObjectDB.h"
#include "model/Profile.h"
#include "model/actors/NetworkActor.h"
#include "model/actors/WalkableActor.h"
#include "resultdb/AgentRevisions.h"
#include "resultdb/DatabaseRevision.h"
#include "resultdb/StateRevisions.h"

namespace {

// Frames a box covers before the next one starts.
constexpr int kBoxFrames = 100;

}  // namespace

AgentRecorder::AgentRecorder(Agent* agent) : agent_(agent) {
    stateValues_.fill(-1.0);
    stateStartFrames_.fill(-1);
}

AgentRecorder::~AgentRecorder() = default;

std::map<int, int> AgentRecorder::GetHeldTokenStarts() const {
    std::map<int, int> starts;
    for (const auto& [id, held] : heldTokens_) starts.emplace(id, held.startFrame);
    return starts;
}

void AgentRecorder::ReadStates(std::array<double, TrackedStateCount>& values) const {
    values[ActivityState] = agent_->GetActivityState();
    const WalkableActor* floor = agent_->GetCurrentFloor();
    values[CurrentFloor] = floor != nullptr ? floor->GetID() : -1;
    values[CurrentNetwork] = agent_->GetNetworkID();
    const Waypoint* target = agent_->GetTargetWaypoint();
    const NetworkActor* targetActor = target != nullptr ? target->GetToActor() : nullptr;
    values[TargetActor] = targetActor != nullptr ? targetActor->GetID() : -1;
    values[WaypointCounter] = agent_->GetLastWaypointChanges();
}

void AgentRecorder::StartBox(int frame) {
    box_ = std::make_unique<resultdb::AgentBoxData>(agent_->GetID());
    box_->SetFirstFrame(frame);
    box_->AddPosition(agent_->GetPositionVec3d());
}

void AgentRecorder::Begin(int frame) {
    firstFrame_ = frame;
    StartBox(frame);
}

void AgentRecorder::RecordFrame(int frame, RevisionList& pending) {
    // An agent recorded before it was begun starts its life here instead of
    // growing a box it does not have.
    if (firstFrame_ == -1) Begin(frame);
    const int agentId = agent_->GetID();

    if (pendingRevision_) {
        pendingRevision_->agentID = agentId;
        pending.push_back(std::move(pendingRevision_));
    }

    std::array<double, TrackedStateCount> values;
    ReadStates(values);

    if (box_) {
        const Vec3d position = agent_->GetPositionVec3d();
        box_->AddPosition(position);
        if (static_cast<long long>(frame) - box_->GetFirstFrame() == kBoxFrames - 1) {
            box_->SetLastFrame(frame);
            pending.push_back(std::make_unique<resultdb::AgentBoxRevision>(std::move(box_)));
            // The next box starts at the same position, so boxes share their edge.
            StartBox(frame + 1);
        }
    }

    if (frame == firstFrame_) {
        for (const Token& token : agent_->GetTokens()) heldTokens_[token.GetID()] = HeldToken{token, frame};
        stateValues_ = values;
        stateStartFrames_.fill(frame);
        WriteActionLogs(pending);
        return;
    }

    for (auto it = heldTokens_.begin(); it != heldTokens_.end();) {
        if (agent_->HasToken(it->first)) {
            ++it;
            continue;
        }
        pending.push_back(
            std::make_unique<resultdb::TokenRevision>(agentId, it->second.startFrame, frame - 1, it->first));
        it = heldTokens_.erase(it);
    }
    for (const Token& token : agent_->GetTokens()) heldTokens_.try_emplace(token.GetID(), HeldToken{token, frame});

    for (int state = 0; state < TrackedStateCount; ++state) {
        const double stored = stateValues_[state];
        if (values[state] == stored) continue;
        const int first = stateStartFrames_[state];
        switch (state) {
        case ActivityState:
            pending.push_back(std::make_unique<resultdb::ActivityStateRevision>(agentId, first, frame - 1, stored));
            break;
        case CurrentFloor:
            pending.push_back(std::make_unique<resultdb::CurrentFloorRevision>(agentId, first, frame - 1, stored));
            break;
        case CurrentNetwork:
            pending.push_back(std::make_unique<resultdb::CurrentNetworkRevision>(agentId, first, frame - 1, stored));
            break;
        case TargetActor:
            if (stored != -1.0) {
                pending.push_back(std::make_unique<resultdb::TargetActorRevision>(agentId, first, frame - 1, stored));
            }
            break;
        default:
            // Not an interval: the frame of the change and the destination
            // actor of the new last waypoint.
            if (const Waypoint* last = agent_->GetLastWaypoint(); last != nullptr) {
                if (const NetworkActor* destination = last->GetToActor(); destination != nullptr) {
                    pending.push_back(std::make_unique<resultdb::WaypointRevision>(agentId, frame - 1, frame,
                                                                                   destination->GetID()));
                }
            }
            break;
        }
        stateValues_[state] = values[state];
        stateStartFrames_[state] = frame;
    }

    WriteActionLogs(pending);
}

void AgentRecorder::Finish(int frame, bool atStop, RevisionList& pending) {
    const int agentId = agent_->GetID();

    if (box_) {
        if (frame >= box_->GetFirstFrame()) {
            box_->SetLastFrame(frame);
            pending.push_back(std::make_unique<resultdb::AgentBoxRevision>(std::move(box_)));
        }
        box_.reset();
    }

    for (const auto& [id, held] : heldTokens_) {
        pending.push_back(std::make_unique<resultdb::TokenRevision>(agentId, held.startFrame, frame, id));
    }

    pending.push_back(std::make_unique<resultdb::ActivityStateRevision>(agentId, stateStartFrames_[ActivityState],
                                                                        frame, stateValues_[ActivityState]));
    pending.push_back(std::make_unique<resultdb::CurrentFloorRevision>(agentId, stateStartFrames_[CurrentFloor], frame,
                                                                       stateValues_[CurrentFloor]));
    pending.push_back(std::make_unique<resultdb::CurrentNetworkRevision>(agentId, stateStartFrames_[CurrentNetwork],
                                                                         frame, stateValues_[CurrentNetwork]));
    if (stateValues_[TargetActor] != -1.0) {
        pending.push_back(std::make_unique<resultdb::TargetActorRevision>(agentId, stateStartFrames_[TargetActor],
                                                                          frame, stateValues_[TargetActor]));
    }

    WriteActionLogs(pending);

    const Profile* profile = agent_->GetProfile();
    pending.push_back(std::make_unique<resultdb::AgentInfoRevision>(
        agentId, profile != nullptr ? profile->GetID() : -1, agent_->GetCreatorID(), agent_->GetDesiredSpeed(),
        agent_->GetHeight(), agent_->GetDistanceWalked(), agent_->GetExitState()));
    pending.push_back(std::make_unique<resultdb::AgentLifetimeRevision>(agentId, firstFrame_, frame));

    const Actor* startActor = agent_->GetStartActor();
    px::GlobalID endActor;
    if (!atStop) {
        if (const WalkableActor* floor = agent_->GetCurrentFloor()) {
            endActor = floor->GetGlobalID();
        } else if (const auto& db = agent_->GetObjectDB()) {
            // The floor last recorded: the agent may have left it already.
            const int floorId = static_cast<int>(stateValues_[CurrentFloor]);
            if (const SimObject* object = db->GetObject(floorId)) endActor = object->GetGlobalID();
        }
    }
    pending.push_back(std::make_unique<resultdb::AgentEndpointsRevision>(
        agentId, startActor != nullptr ? startActor->GetGlobalID() : px::GlobalID(), endActor));
}

void AgentRecorder::WriteActionLogs(RevisionList& pending) {
    const int agentId = agent_->GetID();
    for (const auto& record : agent_->GetAppliedActionRecords()) {
        if (!record) continue;
        pending.push_back(std::make_unique<resultdb::ActionLogRevision>(
            agentId, record->frame, actionSequence_, record->sourceId, record->sourceType, record->creationNotes));
        ++actionSequence_;
    }
    agent_->ClearAppliedActionRecords();
}

void AgentRecorder::SetPendingRevision(std::unique_ptr<resultdb::AgentRevision> revision) {
    pendingRevision_ = std::move(revision);
}
