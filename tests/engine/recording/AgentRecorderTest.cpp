#include "engine/recording/AgentRecorder.h"
#include "engine/agents/Agent.h"
#include "engine/network/Waypoint.h"
#include "engine/recording/AppliedActionRecord.h"
#include "math/Vec3f.h"
#include "model/Network.h"
#include "model/ObjectDB.h"
#include "model/Profile.h"
#include "model/actors/FloorActor.h"
#include "resultdb/AgentRevisions.h"
#include "resultdb/StateRevisions.h"
#include "resultdb/TableRevisions.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/engine/network/WaypointTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using modeltest::MakeId;

// A plain waypoint with an object id.
class PlainWaypoint : public waypointtest::PlainWaypoint {
public:
    explicit PlainWaypoint(int id) { SetID(id); }
};

// One state or token row: subject, first frame, last frame, value.
using Interval = std::tuple<int, int, int, double>;

class AgentRecorderTest : public testing::Test {
protected:
    AgentRecorderTest() {
        floor_ = static_cast<FloorActor*>(db_->AddObject(std::make_unique<FloorActor>(MakeId(1), 5, "Hall")));
        upper_ = static_cast<FloorActor*>(db_->AddObject(std::make_unique<FloorActor>(MakeId(2), 6, "Upper")));
        agent_ = static_cast<Agent*>(db_->AddObject(std::make_unique<Agent>(&profile_, 12)));
        recorder_ = &agent_->GetRecorder();
    }

    ~AgentRecorderTest() override { store_->Clear(); }

    // The state or token rows of one table, in the order they were appended.
    std::vector<Interval> Intervals(const std::string& table) const {
        std::vector<Interval> out;
        for (const auto& row : rows_) {
            const auto* state = dynamic_cast<const resultdb::StateRevision*>(row.get());
            if (state != nullptr && state->GetTableName() == table) {
                out.emplace_back(state->subjectID, state->firstFrame, state->lastFrame, state->stateValue);
            }
        }
        return out;
    }

    template <class Row>
    std::vector<const Row*> RowsOf() const {
        std::vector<const Row*> out;
        for (const auto& row : rows_) {
            if (const auto* typed = dynamic_cast<const Row*>(row.get())) out.push_back(typed);
        }
        return out;
    }

    void Record(int first, int last) {
        for (int frame = first; frame <= last; ++frame) recorder_->RecordFrame(frame, rows_);
    }

    Profile profile_{MakeId(50), 50, "Commuter"};
    modeltest::Store store_;
    ObjectDB* db_ = store_.db.get();
    FloorActor* floor_ = nullptr;
    FloorActor* upper_ = nullptr;
    Agent* agent_ = nullptr;  // the store's
    AgentRecorder* recorder_ = nullptr;  // the agent's
    RevisionList rows_;
};

TEST_F(AgentRecorderTest, BoxesCoverHundredFramesAndShareTheirEdge) {
    agent_->SetPosition(Vec3f(0.0f, 0.0f, 1.0f));
    recorder_->Begin(10);
    EXPECT_EQ(recorder_->GetFirstFrame(), 10);
    for (int frame = 10; frame <= 250; ++frame) {
        // Walks 1 m per frame along x from x = 0 at frame 10.
        agent_->SetPosition(Vec3f(static_cast<float>(frame - 10), 0.0f, 1.0f));
        recorder_->RecordFrame(frame, rows_);
    }
    recorder_->Finish(250, false, rows_);

    const auto boxes = RowsOf<resultdb::AgentBoxRevision>();
    ASSERT_EQ(boxes.size(), 3u);
    const int spans[3][2] = {{10, 109}, {110, 209}, {210, 250}};
    // A later box also holds the boundary position of the box before it.
    const double minX[3] = {0.0, 99.0, 199.0};
    const double maxX[3] = {99.0, 199.0, 240.0};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const resultdb::AgentBoxData& box = boxes[i]->GetBox();
        EXPECT_EQ(box.GetAgentID(), 12);
        EXPECT_EQ(box.GetFirstFrame(), spans[i][0]);
        EXPECT_EQ(box.GetLastFrame(), spans[i][1]);
        double bounds[6];
        box.GetBounds(bounds);
        EXPECT_EQ(bounds[0], minX[i]);
        EXPECT_EQ(bounds[3], maxX[i]);
        EXPECT_EQ(bounds[2], 1.0);
        EXPECT_EQ(bounds[5], 1.0);
    }
    EXPECT_EQ(recorder_->GetBox(), nullptr);
}

TEST_F(AgentRecorderTest, FinishBeforeTheNextBoxStartsDropsIt) {
    recorder_->Begin(10);
    Record(10, 109);  // the rollover at 109 starts a box at 110
    ASSERT_NE(recorder_->GetBox(), nullptr);
    EXPECT_EQ(recorder_->GetBox()->GetFirstFrame(), 110);
    recorder_->Finish(109, true, rows_);
    const auto boxes = RowsOf<resultdb::AgentBoxRevision>();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0]->GetBox().GetLastFrame(), 109);
    EXPECT_EQ(recorder_->GetBox(), nullptr);
}

TEST_F(AgentRecorderTest, StateChangesCloseIntervals) {
    Network network(MakeId(3), 40, "Staff");
    agent_->SetCurrentFloor(floor_);
    recorder_->Begin(10);
    Record(10, 19);
    agent_->SetActivityState(Agent::ActivityApproaching);
    agent_->SetCurrentFloor(upper_);
    Record(20, 24);
    agent_->SetCurrentNetwork(&network);
    agent_->SetCurrentFloor(nullptr);
    Record(25, 30);
    recorder_->Finish(30, true, rows_);

    EXPECT_EQ(Intervals("ActivityStates"), (std::vector<Interval>{{12, 10, 19, 0.0}, {12, 20, 30, 1.0}}));
    EXPECT_EQ(Intervals("CurrentFloorStates"),
              (std::vector<Interval>{{12, 10, 19, 5.0}, {12, 20, 24, 6.0}, {12, 25, 30, -1.0}}));
    EXPECT_EQ(Intervals("CurrentNetworkStates"), (std::vector<Interval>{{12, 10, 24, -1.0}, {12, 25, 30, 40.0}}));
    // No target actor was ever held.
    EXPECT_TRUE(Intervals("TargetActorStates").empty());
    EXPECT_EQ(recorder_->GetStateStartFrame(AgentRecorder::CurrentNetwork), 25);
    agent_->SetCurrentNetwork(nullptr);  // the network dies first
}

TEST_F(AgentRecorderTest, LastWaypointChangesMoveTheCounterWithoutAnInterval) {
    recorder_->Begin(30);
    Record(30, 30);
    EXPECT_EQ(recorder_->GetStateValue(AgentRecorder::WaypointCounter), 0.0);
    agent_->SetLastWaypoint(nullptr);
    Record(31, 31);
    EXPECT_EQ(recorder_->GetStateValue(AgentRecorder::WaypointCounter), 1.0);
    EXPECT_EQ(recorder_->GetStateStartFrame(AgentRecorder::WaypointCounter), 31);
    recorder_->Finish(32, true, rows_);
    // Without a last waypoint there is no destination actor to name.
    EXPECT_TRUE(Intervals("WaypointTimes").empty());
}

TEST_F(AgentRecorderTest, TokensGiveOnePossessionIntervalEach) {
    recorder_->Begin(10);
    Record(10, 14);
    agent_->AddToken(Token(7, "Ticket"));
    Record(15, 39);
    agent_->RemoveToken(7);
    // Taken and given up between two recorded frames.
    agent_->AddToken(Token(8, "Pass"));
    agent_->RemoveToken(8);
    Record(40, 45);
    EXPECT_EQ(Intervals("TokenPossessions"), (std::vector<Interval>{{12, 15, 39, 7.0}}));

    // Held at the end: written up to the finishing frame, lowest id first
    // whatever the order they were taken in.
    for (const int id : {9, 3, 5}) agent_->AddToken(Token(id, "T" + std::to_string(id)));
    Record(46, 46);
    agent_->AddToken(Token(1, "Late"));
    Record(47, 50);
    rows_.clear();
    recorder_->Finish(50, true, rows_);
    EXPECT_EQ(Intervals("TokenPossessions"),
              (std::vector<Interval>{{12, 47, 50, 1.0}, {12, 46, 50, 3.0}, {12, 46, 50, 5.0}, {12, 46, 50, 9.0}}));
}

TEST_F(AgentRecorderTest, TokensHeldAtTheFirstFrameStartThere) {
    agent_->AddToken(Token(4, "Ticket"));
    recorder_->Begin(10);
    Record(10, 12);
    EXPECT_EQ(recorder_->GetHeldTokenStarts(), (std::map<int, int>{{4, 10}}));
    recorder_->Finish(12, true, rows_);
    EXPECT_EQ(Intervals("TokenPossessions"), (std::vector<Interval>{{12, 10, 12, 4.0}}));
}

TEST_F(AgentRecorderTest, FinishWritesTheAgentSummary) {
    agent_->SetCreatorID(77);
    agent_->SetDesiredSpeed(1.25f);
    agent_->SetHeight(1.5);
    agent_->SetStartActor(floor_);
    agent_->SetCurrentFloor(upper_);
    recorder_->Begin(10);
    Record(10, 20);
    agent_->ExitSimulation();
    recorder_->Finish(20, false, rows_);

    const auto info = RowsOf<resultdb::AgentInfoRevision>();
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0]->agentID, 12);
    EXPECT_EQ(info[0]->profileID, 50);
    EXPECT_EQ(info[0]->creatorID, 77);
    EXPECT_EQ(info[0]->desiredSpeed, 1.25f);
    EXPECT_EQ(info[0]->height, 1.5);
    EXPECT_EQ(info[0]->distanceTraveled, 0.0f);
    EXPECT_EQ(info[0]->endState, 1);

    const auto lifetimes = RowsOf<resultdb::AgentLifetimeRevision>();
    ASSERT_EQ(lifetimes.size(), 1u);
    EXPECT_EQ(lifetimes[0]->agentID, 12);
    EXPECT_EQ(lifetimes[0]->firstFrame, 10);
    EXPECT_EQ(lifetimes[0]->lastFrame, 20);

    const auto ends = RowsOf<resultdb::AgentEndpointsRevision>();
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0]->startActorID, floor_->GetGlobalID());
    EXPECT_EQ(ends[0]->endActorID, upper_->GetGlobalID());
}

TEST_F(AgentRecorderTest, EndActorFollowsStopFloorAndLastRecordedFloor) {
    const auto endActor = [this](bool atStop) {
        RevisionList rows;
        recorder_->Finish(30, atStop, rows);
        const auto* ends = dynamic_cast<const resultdb::AgentEndpointsRevision*>(rows.back().get());
        return ends != nullptr ? ends->endActorID : MakeId(99);
    };
    agent_->SetCurrentFloor(floor_);
    recorder_->Begin(10);
    Record(10, 20);
    EXPECT_EQ(endActor(true), px::GlobalID());
    EXPECT_EQ(endActor(false), floor_->GetGlobalID());
    // Off its floor: the floor last recorded, looked up in the agent's store.
    agent_->SetCurrentFloor(nullptr);
    EXPECT_EQ(endActor(false), floor_->GetGlobalID());
    // Once recorded without a floor, there is none.
    Record(21, 21);
    EXPECT_EQ(endActor(false), px::GlobalID());
    // No start actor is all zero.
    RevisionList rows;
    recorder_->Finish(30, false, rows);
    EXPECT_EQ(dynamic_cast<const resultdb::AgentEndpointsRevision&>(*rows.back()).startActorID, px::GlobalID());
}

TEST_F(AgentRecorderTest, SecondFinishRepeatsTheOpenRows) {
    agent_->AddToken(Token(2, "Ticket"));
    recorder_->Begin(10);
    Record(10, 15);
    recorder_->Finish(15, true, rows_);
    const std::size_t firstCount = rows_.size();
    recorder_->Finish(18, false, rows_);

    // Tokens and states again, up to the second frame; the box only once.
    EXPECT_EQ(RowsOf<resultdb::AgentBoxRevision>().size(), 1u);
    EXPECT_EQ(rows_.size(), 2 * firstCount - 1);
    EXPECT_EQ(Intervals("TokenPossessions"), (std::vector<Interval>{{12, 10, 15, 2.0}, {12, 10, 18, 2.0}}));
    EXPECT_EQ(Intervals("ActivityStates"), (std::vector<Interval>{{12, 10, 15, 0.0}, {12, 10, 18, 0.0}}));
    EXPECT_EQ(RowsOf<resultdb::AgentLifetimeRevision>().back()->lastFrame, 18);
}

TEST_F(AgentRecorderTest, RecordingBeforeBeginBeginsThere) {
    agent_->SetPosition(Vec3f(2.0f, 0.0f, 3.0f));
    agent_->AddToken(Token(6, "Ticket"));
    Record(40, 42);
    EXPECT_EQ(recorder_->GetFirstFrame(), 40);
    ASSERT_NE(recorder_->GetBox(), nullptr);
    EXPECT_EQ(recorder_->GetBox()->GetFirstFrame(), 40);
    EXPECT_EQ(recorder_->GetStateStartFrame(AgentRecorder::ActivityState), 40);
    recorder_->Finish(42, true, rows_);
    EXPECT_EQ(RowsOf<resultdb::AgentLifetimeRevision>()[0]->firstFrame, 40);
    EXPECT_EQ(Intervals("TokenPossessions"), (std::vector<Interval>{{12, 40, 42, 6.0}}));
    double bounds[6];
    RowsOf<resultdb::AgentBoxRevision>()[0]->GetBox().GetBounds(bounds);
    EXPECT_EQ(bounds[0], 2.0);
    EXPECT_EQ(bounds[5], 3.0);
}

TEST_F(AgentRecorderTest, PendingRowGoesOutOnceWithTheAgentId) {
    recorder_->Begin(10);
    recorder_->SetPendingRevision(std::make_unique<resultdb::TimetableAgentRevision>(1, 2, 3));
    // A replaced row is deleted, never written.
    recorder_->SetPendingRevision(std::make_unique<resultdb::TimetableAgentRevision>(4, 5, 6));
    Record(10, 12);
    const auto pending = RowsOf<resultdb::TimetableAgentRevision>();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]->agentID, 12);
    EXPECT_EQ(pending[0]->creatorID, 4);
    EXPECT_EQ(rows_.front().get(), pending[0]);

    recorder_->SetPendingRevision(std::make_unique<resultdb::TimetableAgentRevision>(7, 8, 9));
    recorder_->SetPendingRevision(nullptr);
    Record(13, 13);
    EXPECT_EQ(RowsOf<resultdb::TimetableAgentRevision>().size(), 1u);
}

TEST_F(AgentRecorderTest, ActionRecordsAreNumberedOverTheWholeLife) {
    const auto record = [](int sourceId, int sourceType, const std::string& notes, int frame) {
        auto r = std::make_shared<AppliedActionRecord>(frame);
        r->sourceId = sourceId;
        r->sourceType = sourceType;
        r->creationNotes = notes;
        return r;
    };
    recorder_->Begin(10);
    agent_->AddAppliedActionRecord(record(50, 0, "birth", 10));
    Record(10, 10);
    Record(11, 11);  // nothing new: nothing written again
    agent_->AddAppliedActionRecord(record(60, 3, "", 12));
    agent_->AddAppliedActionRecord(record(61, 6, "enter", 12));
    Record(12, 12);
    EXPECT_TRUE(agent_->GetAppliedActionRecords().empty());
    agent_->AddAppliedActionRecord(record(-1, -1, "", 13));
    recorder_->Finish(13, false, rows_);

    const auto logs = RowsOf<resultdb::ActionLogRevision>();
    ASSERT_EQ(logs.size(), 4u);
    const struct {
        int frame, index, sourceId, sourceType;
        const char* notes;
    } expected[] = {{10, 0, 50, 0, "birth"}, {12, 1, 60, 3, ""}, {12, 2, 61, 6, "enter"}, {13, 3, -1, -1, ""}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(logs[i]->agentID, 12);
        EXPECT_EQ(logs[i]->frameNumber, expected[i].frame);
        EXPECT_EQ(logs[i]->applicationIndex, expected[i].index);
        EXPECT_EQ(logs[i]->sourceID, expected[i].sourceId);
        EXPECT_EQ(logs[i]->sourceType, expected[i].sourceType);
        EXPECT_EQ(logs[i]->creationNotes, expected[i].notes);
    }
    EXPECT_EQ(recorder_->GetActionSequence(), 4);
    EXPECT_TRUE(agent_->GetAppliedActionRecords().empty());
}

}  // namespace

TEST_F(AgentRecorderTest, TargetActorIntervalsSkipTheSpansWithout) {
    auto* gate = static_cast<FloorActor*>(db_->AddObject(std::make_unique<FloorActor>(MakeId(7), 7, "Gate")));
    PlainWaypoint toGate(30), nowhere(31);
    toGate.SetToActor(gate);
    recorder_->Begin(10);
    Record(10, 11);
    agent_->SetTargetWaypoint(&toGate, 0);
    Record(12, 17);
    EXPECT_EQ(recorder_->GetStateValue(AgentRecorder::TargetActor), 7.0);
    // A waypoint that leads nowhere counts as none.
    agent_->SetTargetWaypoint(&nowhere, 0);
    Record(18, 20);
    EXPECT_EQ(recorder_->GetStateValue(AgentRecorder::TargetActor), -1.0);
    recorder_->Finish(20, false, rows_);
    EXPECT_EQ(Intervals("TargetActorStates"), (std::vector<Interval>{{12, 12, 17, 7.0}}));
    agent_->ReleaseTargetWaypoint();
}

TEST_F(AgentRecorderTest, EachLastWaypointChangeNamesItsDestination) {
    PlainWaypoint up(30), down(31), nowhere(32);
    up.SetToActor(upper_);
    down.SetToActor(floor_);
    recorder_->Begin(28);
    Record(28, 29);
    agent_->SetLastWaypoint(&up);
    Record(30, 30);
    agent_->SetLastWaypoint(&down);
    Record(31, 32);
    // A change to a waypoint without destination, or to none, writes nothing.
    agent_->SetLastWaypoint(&nowhere);
    Record(33, 33);
    agent_->SetLastWaypoint(nullptr);
    Record(34, 34);
    recorder_->Finish(35, false, rows_);
    EXPECT_EQ(Intervals("WaypointTimes"), (std::vector<Interval>{{12, 29, 30, 6.0}, {12, 30, 31, 5.0}}));
}
