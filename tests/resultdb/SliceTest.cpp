// Time windows over the recorded frames, and slice files holding one window
// of another results file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "math/TimeRange.h"
#include "resultdb/AgentRevisions.h"
#include "resultdb/Connection.h"
#include "resultdb/ElevatorFrameData.h"
#include "resultdb/ElevatorFrameDataRevision.h"
#include "resultdb/StateRevisions.h"
#include "resultdb/TableRevisions.h"
#include "tests/resultdb/ResultDbTestSupport.h"

namespace {

using namespace resultdb;
using pxtest::RawReader;

TimeRange StartOnly(int start) {
    TimeRange range;
    range.SetStart(start);
    return range;
}

TimeRange EndOnly(int end) {
    TimeRange range;
    range.SetEnd(end);
    return range;
}

// Frames 0 to 1199 at 10 frames per second, with agents, objects, elevator
// frames and state rows; finished and committed.
class Slices : public pxtest::ResultsFolderTest {
protected:
    void SetUp() override {
        pxtest::ResultsFolderTest::SetUp();
        source_ = pxtest::NewResults(PathOf("source.pxdb"));
        ASSERT_NE(source_, nullptr);
        const struct {
            int agent, first, last;
        } lifetimes[] = {{1, 0, 1199}, {2, 100, 350}, {3, 550, 700}, {4, 700, 900}, {5, 0, 200}};
        for (const auto& l : lifetimes) {
            ASSERT_TRUE(source_->WriteRevision(AgentLifetimeRevision(l.agent, l.first, l.last)));
            ASSERT_TRUE(source_->WriteRevision(AgentInfoRevision(l.agent, 1, 2, 1.3f, 1.7, 5.0f, 1)));
        }
        ASSERT_TRUE(source_->WriteRevision(SimObjectDataRevision("00000000-0000-0000-0000-000000000001", 9, "Gate",
                                                                 20, 0)));
        for (const int f : {250, 300, 450, 599, 600}) {
            auto frame = std::make_unique<ElevatorFrameData>(f);
            ElevatorData car;
            car.elevatorID = 9;
            car.elevation = static_cast<float>(f);
            frame->AddElevatorData(car);
            ASSERT_TRUE(source_->WriteRevision(ElevatorFrameDataRevision(std::move(frame))));
        }
        ASSERT_TRUE(source_->WriteRevision(CurrentFloorRevision(1, 0, 299, 1)));
        ASSERT_TRUE(source_->WriteRevision(CurrentFloorRevision(1, 300, 1199, 2)));
        ASSERT_TRUE(source_->WriteRevision(CurrentFloorRevision(2, 100, 350, 1)));
        ASSERT_TRUE(source_->WriteRevision(CurrentFloorRevision(4, 700, 900, 1)));
        ASSERT_TRUE(source_->WriteRevision(BallGateStateRevision(9, 0, 1000, 2)));
        ASSERT_TRUE(source_->WriteRevision(BoxGateStateRevision(9, 0, 50, 1)));
        ASSERT_TRUE(source_->WriteRevision(ElevatorStopRevision(9, 0, 1199, 3)));
        ASSERT_TRUE(source_->WriteRevision(TallyValueRevision(9, 10, 20, 4.5)));
        pxtest::Record(*source_, 0, 1199, 10);
    }

    std::shared_ptr<Connection> source_;
};

TEST_F(Slices, TimeRangesBecomeFramesAndSecondsOfTheRecording) {
    const struct {
        const char* name;
        TimeRange range;
        int firstFrame, lastFrame, count, firstSecond, lastSecond, duration;
    } cases[] = {
        {"bounded", TimeRange(30, 60), 300, 599, 300, 30, 60, 30},
        {"unbounded", TimeRange::S_GetUnbounded(), 0, 1199, 1200, 0, 120, 120},
        {"start only", StartOnly(100), 1000, 1199, 200, 100, 120, 20},
        {"end beyond", EndOnly(500), 0, 1199, 1200, 0, 120, 120},
        {"instant", TimeRange(7), 70, 79, 10, 7, 8, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(source_->GetFirstFrameInRange(c.range), c.firstFrame) << c.name;
        EXPECT_EQ(source_->GetLastFrameInRange(c.range), c.lastFrame) << c.name;
        EXPECT_EQ(source_->GetFrameCount(c.range), c.count) << c.name;
        EXPECT_EQ(source_->GetFirstSecond(c.range), c.firstSecond) << c.name;
        EXPECT_EQ(source_->GetLastSecond(c.range), c.lastSecond) << c.name;
        EXPECT_EQ(source_->GetDurationInSeconds(c.range), c.duration) << c.name;
    }

    const struct {
        TimeRange range;
        bool overlaps;
    } overlaps[] = {{TimeRange::S_GetInvalid(), false}, {TimeRange::S_GetUnbounded(), true},
                    {StartOnly(120), false},           {StartOnly(119), true},
                    {EndOnly(0), false},               {EndOnly(1), true},
                    {TimeRange(119, 500), true},       {TimeRange(120, 500), false}};
    for (const auto& o : overlaps) EXPECT_EQ(source_->OverlapsRecording(o.range), o.overlaps) << o.range.ToString();

    EXPECT_EQ(source_->GetRecordedTimeRange(), TimeRange(0, 120));
    ASSERT_TRUE(source_->Execute("DELETE FROM PXProperties WHERE Key = 'LastValidFrame'"));
    EXPECT_EQ(source_->GetRecordedTimeRange(), TimeRange::S_GetInvalid()) << "unfinished recording";

    auto late = pxtest::NewResults(PathOf("late.pxdb"));
    pxtest::Record(*late, 5, 40, 10);
    EXPECT_EQ(late->GetFirstSecond(TimeRange::S_GetUnbounded()), 1) << "frame 5 is within second 0: rounded up";
    EXPECT_EQ(late->GetRecordedTimeRange(), TimeRange(0, 4));
    late->SetFrameLength(0.0);
    EXPECT_EQ(late->GetFirstSecond(TimeRange(1, 3)), 0) << "no frame rate: no seconds";
    EXPECT_EQ(late->GetLastSecond(TimeRange(1, 3)), 0);
    EXPECT_EQ(late->GetDurationInSeconds(TimeRange(1, 3)), 0);
    EXPECT_EQ(late->GetRecordedTimeRange(), TimeRange::S_GetInvalid());
    EXPECT_EQ(late->GetFrameCount(TimeRange(1, 3)), -5) << "window 5 to -1";
}

TEST_F(Slices, ASliceHoldsTheWindowAndTheAgentsAliveInIt) {
    for (const bool excludeFrames : {false, true}) {
        SCOPED_TRACE(excludeFrames ? "without frames" : "with frames");
        const std::string path = PathOf(excludeFrames ? "bare.pxdb" : "slice.pxdb");
        std::string message;
        auto slice = CreateDatabase(path, message, true);
        ASSERT_NE(slice, nullptr) << message;
        ASSERT_TRUE(slice->Attach(PathOf("source.pxdb"), "src"));
        EXPECT_TRUE(slice->CopySlice("src", TimeRange(30, 60), excludeFrames));
        ASSERT_TRUE(slice->Detach("src"));

        EXPECT_EQ(slice->GetLastValidFrame(), 599);
        EXPECT_TRUE(slice->IsCreatedAsSlice());
        EXPECT_EQ(slice->GetFrameRate(), 10) << "the source's properties came along";
        EXPECT_EQ(slice->GetProjectFileName(), "project.px");
        EXPECT_TRUE(slice->IsSliceCompatible());
        RawReader reader(path);
        EXPECT_EQ(reader.Value("SELECT group_concat(AgentID) FROM (SELECT AgentID FROM AgentInfo ORDER BY 1)"),
                  "1,2,3");
        EXPECT_EQ(reader.Value("SELECT count(*) FROM ObjectDB"), "1");
        EXPECT_EQ(reader.Value("SELECT group_concat(FrameNumber) FROM ElevatorFrames"), "300,450,599");
        EXPECT_EQ(reader.Value("SELECT count(*) FROM CurrentFloorStates"), "2") << "the intervals meeting the window";
        EXPECT_EQ(reader.Value("SELECT count(*) FROM BallGateStates"), "1");
        EXPECT_EQ(reader.Value("SELECT count(*) FROM BoxGateStates"), "1");
        EXPECT_EQ(reader.Value("SELECT count(*) FROM ElevatorStops"), "1");
        EXPECT_EQ(reader.Value("SELECT count(*) FROM TallyValues"), "1");
        if (excludeFrames) {
            EXPECT_EQ(reader.Value("SELECT count(*) FROM Frames"), "0");
            EXPECT_EQ(reader.Value("SELECT count(*) FROM AgentLifetimes"), "0");
        } else {
            EXPECT_EQ(reader.Value("SELECT count(*) || ' ' || min(FrameNumber) || ' ' || max(FrameNumber) FROM Frames"),
                      "300 300 599");
            EXPECT_EQ(reader.Rows("SELECT AgentID, FirstFrame, LastFrame FROM AgentLifetimes ORDER BY AgentID"),
                      (std::vector<std::vector<std::string>>{
                          {"1", "300.0", "599.0"}, {"2", "300.0", "350.0"}, {"3", "550.0", "599.0"}}));
            FrameData frame;
            frame.ReadFrame(slice, 450, "main");
            EXPECT_EQ(frame.GetAgentCount(), 3) << "blobs are copied unchanged";
        }
    }
}

TEST_F(Slices, ASchemaThatIsNotAPlainNameRunsNothing) {
    std::string message;
    auto slice = CreateDatabase(PathOf("slice.pxdb"), message, true);
    ASSERT_NE(slice, nullptr);
    ASSERT_TRUE(slice->Attach(PathOf("source.pxdb"), "src"));
    for (const char* schema : {"src.Frames; DELETE FROM Frames; --", "", "1src", "src "}) {
        EXPECT_FALSE(slice->CopySlice(schema, TimeRange(30, 60), false)) << schema;
        EXPECT_FALSE(slice->CopyFrames(schema, 0, 10)) << schema;
    }
    EXPECT_FALSE(slice->CopySlice("missing", TimeRange(30, 60), false)) << "not attached";
    EXPECT_FALSE(slice->IsCreatedAsSlice());
    EXPECT_EQ(slice->GetLastValidFrame(), -1);
    EXPECT_FALSE(slice->HasResults());
}

}  // namespace
