#include "engine/recording/AgentRecorder.h"

#include "resultdb/AgentRevisions.h"
#include "resultdb/DatabaseRevision.h"
#include "resultdb/StateRevisions.h"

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
    values.fill(-1.0);  // TODO(i42): read the agent once its header lands.
}

void AgentRecorder::StartBox(int frame) {
    box_ = std::make_unique<resultdb::AgentBoxData>(-1);  // TODO(i42): agent id and position.
    box_->SetFirstFrame(frame);
}

void AgentRecorder::Begin(int frame) {
    firstFrame_ = frame;
    StartBox(frame);
}

void AgentRecorder::RecordFrame(int frame, RevisionList& pending) {
    (void)frame;
    (void)pending;  // TODO(i42)
}

void AgentRecorder::Finish(int frame, bool atStop, RevisionList& pending) {
    (void)frame;
    (void)atStop;
    (void)pending;  // TODO(i42)
}

void AgentRecorder::WriteActionLogs(RevisionList& pending) {
    (void)pending;  // TODO(i42)
}

void AgentRecorder::SetPendingRevision(std::unique_ptr<resultdb::AgentRevision> revision) {
    pendingRevision_ = std::move(revision);
}
