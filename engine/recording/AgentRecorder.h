#pragma once

#include "engine/agents/Token.h"
#include "engine/simulation/RevisionSource.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>

class Agent;

namespace resultdb {
class AgentBoxData;
class AgentRevision;
}  // namespace resultdb

// The recording of one agent through its life: its spatial box in chunks of
// 100 frames, the tokens it holds, and the last recorded value of five
// tracked states with the frame each holds from. Each recorded frame turns
// the changes into closed intervals; Finish closes what is still open and
// adds the agent's summary rows. Every row goes to the end of the pending
// list handed in and belongs to that list's holder from then on.
class AgentRecorder {
public:
    // The tracked states, in the order they are compared and written.
    enum TrackedState : int {
        ActivityState = 0,
        CurrentFloor = 1,
        CurrentNetwork = 2,
        TargetActor = 3,
        WaypointCounter = 4,
        TrackedStateCount = 5,
    };

    // The agent is not owned; it owns this recorder.
    explicit AgentRecorder(Agent* agent);
    AgentRecorder(const AgentRecorder&) = delete;
    AgentRecorder& operator=(const AgentRecorder&) = delete;
    ~AgentRecorder();

    // Starts the agent's lifetime and its first box at frame.
    void Begin(int frame);
    // Tracks one recorded frame and appends the rows of every change. A
    // recorder never begun begins at this frame.
    void RecordFrame(int frame, RevisionList& pending);
    // Appends the rows that close the agent's record. The stored states and
    // held tokens stay, so a second call appends their rows again. At stop
    // the end actor is left all zero.
    void Finish(int frame, bool atStop, RevisionList& pending);
    // One "ActionLogs" row per applied-action record of the agent, numbered
    // on across its life; then empties the agent's list.
    void WriteActionLogs(RevisionList& pending);
    // A row written with the agent's id at its next recorded frame; replaces
    // (and deletes) one held so far. Null holds none.
    void SetPendingRevision(std::unique_ptr<resultdb::AgentRevision> revision);

    // -1 until begun.
    int GetFirstFrame() const { return firstFrame_; }
    // -1.0 and -1 until first recorded.
    double GetStateValue(TrackedState state) const { return stateValues_[state]; }
    int GetStateStartFrame(TrackedState state) const { return stateStartFrames_[state]; }
    // The "ApplicationIndex" of the next action-log row.
    std::int32_t GetActionSequence() const { return actionSequence_; }
    // The running box; null before Begin and after Finish.
    const resultdb::AgentBoxData* GetBox() const { return box_.get(); }
    // Token id to the frame from which the agent holds it, ascending ids.
    std::map<int, int> GetHeldTokenStarts() const;

private:
    struct HeldToken {
        Token token;
        int startFrame = -1;
    };

    void ReadStates(std::array<double, TrackedStateCount>& values) const;
    void StartBox(int frame);

    Agent* agent_;
    int firstFrame_ = -1;
    std::unique_ptr<resultdb::AgentBoxData> box_;
    std::array<double, TrackedStateCount> stateValues_;
    std::array<int, TrackedStateCount> stateStartFrames_;
    // Ordered by id, so rows come out in the same order on every run.
    std::map<int, HeldToken> heldTokens_;
    std::unique_ptr<resultdb::AgentRevision> pendingRevision_;
    std::int32_t actionSequence_ = 0;
};
