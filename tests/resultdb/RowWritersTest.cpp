// Row classes bound and inserted the writer thread's way, read back through a
// second handle.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GlobalID.h"
#include "resultdb/AgentRevisions.h"
#include "resultdb/ElevatorFrameData.h"
#include "resultdb/ElevatorFrameDataRevision.h"
#include "resultdb/FrameData.h"
#include "resultdb/FrameDataRevision.h"
#include "resultdb/StateRevisions.h"
#include "resultdb/TableRevisions.h"
#include "tests/resultdb/ResultDbTestSupport.h"

namespace {

using namespace resultdb;
using pxtest::ResultFileTest;
using Rows = std::vector<std::vector<std::string>>;
using MakeRow = std::function<std::unique_ptr<DatabaseRevision>()>;

template <class Row, class... Args>
MakeRow Make(Args... args) {
    return [=] { return std::make_unique<Row>(args...); };
}

const px::GlobalID kActor = px::GlobalID::S_FromString("0123456789abcdef0123456789ABCDEF");

std::unique_ptr<FrameData> FrameOf(double number, std::vector<std::int32_t> ids) {
    auto frame = std::make_unique<FrameData>(number);
    for (const std::int32_t id : ids) {
        AgentData agent;
        agent.agentID = id;
        agent.x = static_cast<float>(id);
        frame->AddAgentData(agent);
    }
    return frame;
}

std::unique_ptr<ElevatorFrameData> ElevatorsOf(double number, std::vector<std::int32_t> ids) {
    auto frame = std::make_unique<ElevatorFrameData>(number);
    for (const std::int32_t id : ids) {
        ElevatorData car;
        car.elevatorID = id;
        car.elevation = 2.5f * static_cast<float>(id);
        frame->AddElevatorData(car);
    }
    return frame;
}

TEST_F(ResultFileTest, RowPatternNamesMergeAndPreparation) {
    const struct {
        MakeRow make;
        const char* name;
    } cases[] = {
        {Make<ActionLogRevision>(), "ActionLogRevision"},
        {Make<AgentBoxRevision>(), "AgentBoxRevision"},
        {Make<AgentEndpointsRevision>(), "AgentEndpointsRevision"},
        {Make<AgentInfoRevision>(), "AgentInfoRevision"},
        {Make<AgentLifetimeRevision>(), "AgentLifetimeRevision"},
        {Make<DebugDataRevision>(), "DebugDataRevision"},
        {Make<ActivityStateRevision>(), "ActivityStateRevision"},
        {Make<CurrentFloorRevision>(), "CurrentFloorRevision"},
        {Make<CurrentNetworkRevision>(), "CurrentNetworkRevision"},
        {Make<ElevatorStopRevision>(), "ElevatorStopRevision"},
        {Make<EventStateRevision>(), "EventStateRevision"},
        {Make<BallGateStateRevision>(), "BallGateStateRevision"},
        {Make<BoxGateStateRevision>(), "BoxGateStateRevision"},
        {Make<TallyValueRevision>(), "TallyValueRevision"},
        {Make<TargetActorRevision>(), "TargetActorRevision"},
        {Make<TokenRevision>(), "TokenRevision"},
        {Make<WaypointRevision>(), "WaypointRevision"},
        {Make<PerformanceRevision>(), "PerformanceRevision"},
        {Make<PopulationRevision>(), "PopulationRevision"},
        {Make<SimObjectDataRevision>(), "SimObjectDataRevision"},
        {Make<TimetableAgentRevision>(), "TimetableAgentRevision"},
        {Make<VehicleEventRevision>(), "VehicleEventRevision"},
        {Make<SimulationStartRevision>(), "SimulationStartRevision"},
        {Make<SimulationEndRevision>(), "SimulationEndRevision"},
        {Make<FrameDataRevision>(), "FrameDataRevision"},
        {Make<ElevatorFrameDataRevision>(), "ElevatorFrameDataRevision"},
    };
    pxtest::CreateAllTables(*connection_);
    ActionLogRevision other;
    for (const auto& c : cases) {
        const auto row = c.make();
        EXPECT_EQ(row->GetName(), c.name);
        const bool frameRow = row->AsFrameDataRevision() != nullptr || row->AsElevatorFrameDataRevision() != nullptr;
        EXPECT_EQ(row->IsMergeable(), frameRow) << c.name;
        EXPECT_EQ(row->Merge(other), -1) << c.name;

        StatementList empty;
        row->PrepareStatements(*connection_, empty);
        ASSERT_EQ(empty.size(), 1u) << c.name;
        ASSERT_NE(empty[0], nullptr) << c.name;

        StatementList three{connection_->Prepare("SELECT 1"), connection_->Prepare("SELECT 2"), nullptr};
        row->PrepareStatements(*connection_, three);
        ASSERT_EQ(three.size(), 1u) << c.name;
        ASSERT_NE(three[0], nullptr) << c.name;
        EXPECT_EQ(three[0]->GetSql(), empty[0]->GetSql()) << c.name;
    }
}

TEST_F(ResultFileTest, RowsBindTheirValuesAsTheTablesStoreThem) {
    pxtest::CreateAllTables(*connection_);
    auto box = std::make_unique<AgentBoxData>(8);
    box->SetFirstFrame(10);
    box->SetLastFrame(109);
    box->AddPosition({1.0, 2.0, 3.0});
    box->AddPosition({-1.0, 0.5, 4.0});
    const struct {
        std::function<std::unique_ptr<DatabaseRevision>()> make;
        const char* select;
        std::vector<std::string> row;
    } cases[] = {
        {Make<ActionLogRevision>(7, 12, 0, 42, -3, std::string("note")),
         "SELECT AgentID, FrameNumber, ApplicationIndex, SourceID, SourceType, CreationNotes, typeof(SourceType) "
         "FROM ActionLogs WHERE AgentID = 7",
         {"7", "12", "0", "42", "-3", "note", "integer"}},
        {Make<ActionLogRevision>(9, 1, 1, 1, 1, std::string()),
         "SELECT typeof(CreationNotes), length(CreationNotes) FROM ActionLogs WHERE AgentID = 9", {"text", "0"}},
        {[&box] { return std::make_unique<AgentBoxRevision>(std::move(box)); },
         "SELECT AgentID, FirstFrame, LastFrame, MinX, MaxX, MinY, MaxY, MinZ, MaxZ FROM AgentBoxes",
         {"8.0", "10.0", "109.0", "-1.0", "1.0", "0.5", "2.0", "3.0", "4.0"}},
        {Make<AgentEndpointsRevision>(4, kActor, px::GlobalID()),
         "SELECT AgentID, StartActorID, EndActorID FROM AgentEndpoints",
         {"4", "01234567-89ab-cdef-0123-456789abcdef", "00000000-0000-0000-0000-000000000000"}},
        {Make<AgentInfoRevision>(5, 2, 9, 1.1f, 1.75, 10.5f, 3),
         "SELECT AgentID, ProfileID, CreatorID, DesiredSpeed, Height, DistanceTraveled, EndState, "
         "typeof(DesiredSpeed) FROM AgentInfo",
         {"5", "2", "9", "1.10000002384186", "1.75", "10.5", "3", "real"}},
        {Make<AgentLifetimeRevision>(16777217, 16777217, 16777219),
         "SELECT AgentID, FirstFrame, LastFrame FROM AgentLifetimes", {"16777217", "16777216.0", "16777220.0"}},
        {Make<DebugDataRevision>(5, 6, std::vector<float>{1.0f, 2.0f}),
         "SELECT hex(Data) FROM DebugData WHERE AgentID = 6", {"0000803F00000040"}},
        {Make<DebugDataRevision>(5, 7, std::vector<float>{}), "SELECT typeof(Data) FROM DebugData WHERE AgentID = 7",
         {"null"}},
        {Make<EventStateRevision>(), "SELECT ObjectID, FirstFrame, LastFrame, EventState FROM EventStates",
         {"-1.0", "-1.0", "-1.0", "-1.0"}},
        {Make<ActivityStateRevision>(16777217, 5, 40, 16777217.0),
         "SELECT AgentID, FirstFrame, LastFrame, ActivityState FROM ActivityStates",
         {"16777216.0", "5.0", "40.0", "16777216.0"}},
        {Make<CurrentFloorRevision>(), "SELECT AgentID, CurrentFloor FROM CurrentFloorStates", {"-1.0", "-1.0"}},
        {Make<CurrentNetworkRevision>(), "SELECT CurrentNetwork FROM CurrentNetworkStates", {"0.0"}},
        {Make<ElevatorStopRevision>(), "SELECT ElevatorStop FROM ElevatorStops", {"-1.0"}},
        {Make<BallGateStateRevision>(3, 1, 2, 7), "SELECT ObjectID, GateState FROM BallGateStates", {"3.0", "7.0"}},
        {Make<BoxGateStateRevision>(), "SELECT GateState FROM BoxGateStates", {"0.0"}},
        {Make<TallyValueRevision>(), "SELECT Value FROM TallyValues", {"-1.0"}},
        {Make<TargetActorRevision>(), "SELECT TargetActorID FROM TargetActorStates", {"0.0"}},
        {Make<TokenRevision>(), "SELECT TokenID FROM TokenPossessions", {"-1.0"}},
        {Make<WaypointRevision>(2, 3, 4, 0.25), "SELECT AgentID, TargetActorID FROM WaypointTimes", {"2.0", "0.25"}},
        {Make<PerformanceRevision>(1, 2, 3, 0.5, 7, true),
         "SELECT ComponentID, FirstFrame, LastFrame, Duration, OperationCount, IsThreaded, typeof(IsThreaded) "
         "FROM Performance",
         {"1", "2", "3", "0.5", "7", "1", "integer"}},
        {Make<PopulationRevision>(10, 55, 1.5, 0.25),
         "SELECT FrameNumber, Duration, PopulationCount, AverageDensity FROM Population", {"10", "0.25", "55", "1.5"}},
        {Make<SimObjectDataRevision>(kActor.ToString(), 12, std::string("Floor 1"), 3, 4),
         "SELECT GlobalID, ObjectID, ObjectName, ObjectType, ObjectSubType FROM ObjectDB",
         {"01234567-89ab-cdef-0123-456789abcdef", "12", "Floor 1", "3", "4"}},
        {Make<TimetableAgentRevision>(1, 2, 3),
         "SELECT CreatorID, AgentID, FromReferenceEventTokenID, ToReferenceEventTokenID FROM TimetableAgents "
         "WHERE CreatorID = 1",
         {"1", "-1", "2", "3"}},
        {Make<TimetableAgentRevision>(5, 6, 7, 8), "SELECT AgentID FROM TimetableAgents WHERE CreatorID = 5", {"6"}},
        {Make<VehicleEventRevision>(1, 2, 3, 4),
         "SELECT ObjectID, FirstFrame, LastFrame, PopulationCount, AvailableCapacity FROM VehicleEvents",
         {"1", "2", "3", "4", "-1"}},
        {[] { return std::make_unique<FrameDataRevision>(FrameOf(12.9, {})); },
         "SELECT FrameNumber, FrameSizeInBytes, typeof(FrameBlob) FROM Frames WHERE FrameNumber = 12",
         {"12", "-1", "null"}},
        {[] { return std::make_unique<FrameDataRevision>(FrameOf(13, {1, 2, 3})); },
         "SELECT FrameSizeInBytes, typeof(FrameBlob) FROM Frames WHERE FrameNumber = 13", {"108", "blob"}},
        {[] { return std::make_unique<ElevatorFrameDataRevision>(ElevatorsOf(7, {1, 2, 3})); },
         "SELECT length(ElevatorFrameBlob) FROM ElevatorFrames WHERE FrameNumber = 7", {"27"}},
        // Frame numbers reach SQL through a checked truncation.
        {[] { return std::make_unique<FrameDataRevision>(FrameOf(std::nan(""), {})); },
         "SELECT FrameNumber FROM Frames WHERE FrameNumber < 0", {"-1"}},
        {[] { return std::make_unique<ElevatorFrameDataRevision>(ElevatorsOf(1e300, {2})); },
         "SELECT FrameNumber FROM ElevatorFrames WHERE FrameNumber > 1000", {"9223372036854775807"}},
        {[] { return std::make_unique<ElevatorFrameDataRevision>(ElevatorsOf(8, {})); },
         "SELECT typeof(ElevatorFrameBlob) FROM ElevatorFrames WHERE FrameNumber = 8", {"null"}},
    };
    pxtest::RowWriter writer(*connection_);
    for (const auto& c : cases) {
        const auto row = c.make();
        EXPECT_TRUE(writer.Write(*row)) << c.select;
    }
    const pxtest::RawReader reader = Reader();
    for (const auto& c : cases) EXPECT_EQ(reader.Rows(c.select), Rows{c.row}) << c.select;
}

TEST_F(ResultFileTest, ASecondRowForOneKeyFailsAndTheFirstStays) {
    pxtest::CreateAllTables(*connection_);
    const struct {
        MakeRow first;
        MakeRow second;
        const char* select;
        std::vector<std::string> row;
    } cases[] = {
        {Make<AgentInfoRevision>(1, 2, 3, 1.0f, 1.0, 1.0f, 4), Make<AgentInfoRevision>(1, 9, 9, 9.0f, 9.0, 9.0f, 9),
         "SELECT ProfileID FROM AgentInfo", {"2"}},
        {Make<AgentLifetimeRevision>(1, 10, 20), Make<AgentLifetimeRevision>(1, 30, 40),
         "SELECT FirstFrame, LastFrame FROM AgentLifetimes", {"10.0", "20.0"}},
        {Make<AgentEndpointsRevision>(1, kActor, kActor), Make<AgentEndpointsRevision>(1, px::GlobalID(), kActor),
         "SELECT StartActorID FROM AgentEndpoints", {kActor.ToString()}},
        {[] { return std::make_unique<ElevatorFrameDataRevision>(ElevatorsOf(7, {1})); },
         [] { return std::make_unique<ElevatorFrameDataRevision>(ElevatorsOf(7, {1, 2})); },
         "SELECT length(ElevatorFrameBlob) FROM ElevatorFrames", {"9"}},
    };
    pxtest::RowWriter writer(*connection_);
    for (const auto& c : cases) {
        EXPECT_TRUE(writer.Write(*c.first())) << c.select;
        EXPECT_FALSE(writer.Write(*c.second())) << c.select;
    }
    const pxtest::RawReader reader = Reader();
    for (const auto& c : cases) EXPECT_EQ(reader.Rows(c.select), Rows{c.row}) << c.select;
}

TEST_F(ResultFileTest, RunPropertiesAreWrittenInOrderAndLeaveTheStatementBegun) {
    pxtest::CreateAllTables(*connection_);
    SimulationStartRevision start("site.px", "/work/site", 42, 0.1, 3600, 7200, "11.8.1.0", 8, 0, "beta");
    start.projectData = {1, 2, 3};

    pxtest::RowWriter writer(*connection_);
    StatementList& statements = writer.StatementsOf(start);
    ASSERT_TRUE(statements[0]->Begin());
    start.BindParameters(statements);
    EXPECT_TRUE(statements[0]->Execute());  // still held by this thread
    EXPECT_TRUE(statements[0]->End());
    EXPECT_TRUE(writer.Write(SimulationEndRevision(1234)));

    const pxtest::RawReader reader = Reader();
    const Rows expected = {
        {"ProjectFileName", "text", "site.px"},
        {"ProjectWorkingPath", "text", "/work/site"},
        {"RandomSeed", "text", "42"},
        {"FrameLength", "text", "0.1"},
        {"SimulationStartTime", "text", "3600"},
        {"SimulationEndTime", "text", "7200"},
        {"ProjectData", "blob", "\x01\x02\x03"},
        {"LockedData", "null", "NULL"},
        {"PXVersion", "text", "11.8.1.0"},
        {"DatabaseBranch", "text", "beta"},
        {"FrameDataVersion", "text", "8"},
        {"FrameDataVersionMinor", "text", "0"},
        {"FrameDataBranch", "text", "beta"},
        {"LastValidFrame", "text", "1234"},
    };
    EXPECT_EQ(reader.Rows("SELECT Key, typeof(Value), Value FROM PXProperties ORDER BY rowid"), expected);
}

class CopyTest : public ResultFileTest {
protected:
    void SetUp() override {
        ResultFileTest::SetUp();
        auto source = db::Connection::Create(PathOf("source.pxdb"), "");
        ASSERT_NE(source, nullptr);
        pxtest::CreateAllTables(*source);
        pxtest::RowWriter writer(*source);
        const std::pair<int, int> floors[] = {{50, 150}, {10, 90}, {201, 300}, {200, 250}, {100, 100}};
        int agent = 1;
        for (const auto& [first, last] : floors) writer.Write(CurrentFloorRevision(agent++, first, last, 3.0));
        for (int frame = 98; frame <= 102; ++frame) writer.Write(ElevatorFrameDataRevision(ElevatorsOf(frame, {1})));
        writer.Write(ElevatorStopRevision(4, 0, 1000, 2));
        writer.Write(BallGateStateRevision(5, 0, 10, 1));
        writer.Write(BoxGateStateRevision(6, 0, 10, 1));
        writer.Write(TallyValueRevision(7, 0, 10, 2.5));
        ASSERT_TRUE(source->Commit());
        source->Close();
        pxtest::CreateAllTables(*connection_);
    }
};

TEST_F(CopyTest, FrameRangesCopyWholeOverlappingRowsAndRefuseBadSchemas) {
    ASSERT_TRUE(connection_->Attach(PathOf("source.pxdb"), "src"));
    EXPECT_FALSE(CurrentFloorRevision::CopyFrameRange(*connection_, "missing", 100, 200));
    EXPECT_FALSE(ElevatorFrameDataRevision::CopyFrameRange(*connection_, "src.x", 0, 1000));
    EXPECT_FALSE(ElevatorFrameDataRevision::CopyFrameRange(*connection_, "src; DELETE FROM Frames", 0, 1000));
    EXPECT_FALSE(TallyValueRevision::CopyTable(*connection_, "1src"));
    EXPECT_TRUE(ElevatorFrameDataRevision::CopyFrameRange(*connection_, "src", 101, 100));  // A > B: nothing

    EXPECT_TRUE(CurrentFloorRevision::CopyFrameRange(*connection_, "src", 100, 200));
    EXPECT_TRUE(ElevatorFrameDataRevision::CopyFrameRange(*connection_, "src", 99, 101));
    EXPECT_TRUE(ElevatorStopRevision::CopyTable(*connection_, "src"));
    EXPECT_TRUE(BallGateStateRevision::CopyTable(*connection_, "src"));
    EXPECT_TRUE(BoxGateStateRevision::CopyTable(*connection_, "src"));
    EXPECT_TRUE(TallyValueRevision::CopyTable(*connection_, "src"));

    const pxtest::RawReader reader = Reader();
    EXPECT_EQ(reader.Rows("SELECT AgentID, FirstFrame, LastFrame FROM CurrentFloorStates ORDER BY AgentID"),
              (Rows{{"1.0", "50.0", "150.0"}, {"4.0", "200.0", "250.0"}, {"5.0", "100.0", "100.0"}}));
    EXPECT_EQ(reader.Rows("SELECT FrameNumber FROM ElevatorFrames ORDER BY FrameNumber"),
              (Rows{{"99"}, {"100"}, {"101"}}));
    EXPECT_EQ(reader.Value("SELECT ElevatorStop FROM ElevatorStops"), "2.0");
    EXPECT_EQ(reader.Value("SELECT count(*) FROM BallGateStates") + reader.Value("SELECT count(*) FROM BoxGateStates"),
              "11");
    EXPECT_EQ(reader.Value("SELECT Value FROM TallyValues"), "2.5");
}

TEST_F(ResultFileTest, CopiesFromASchemaThatIsNotAttachedFail) {
    pxtest::CreateAllTables(*connection_);
    EXPECT_FALSE(CurrentFloorRevision::CopyFrameRange(*connection_, "src", 100, 200));
    EXPECT_FALSE(ElevatorFrameDataRevision::CopyFrameRange(*connection_, "src", 100, 200));
    EXPECT_FALSE(ElevatorStopRevision::CopyTable(*connection_, "src"));
}

}  // namespace

namespace {

TEST(AgentBoxData, BoundsGrowWithPositionsAndIgnoreNaN) {
    AgentBoxData box(3);
    double bounds[6];
    box.GetBounds(bounds);
    EXPECT_GT(bounds[0], bounds[3]);  // nothing added yet: minimum above maximum
    EXPECT_EQ(box.GetFirstFrame(), -1);
    EXPECT_EQ(box.GetLastFrame(), -1);

    box.AddPosition({1.0, 2.0, 3.0});
    box.GetBounds(bounds);
    EXPECT_EQ(std::vector<double>(bounds, bounds + 6), (std::vector<double>{1, 2, 3, 1, 2, 3}));  // standing still

    box.AddPosition({std::nan(""), -1.0, 5.0});
    EXPECT_TRUE(std::isnan(box.GetPosition().x));
    box.GetBounds(bounds);
    EXPECT_EQ(std::vector<double>(bounds, bounds + 6), (std::vector<double>{1, -1, 3, 1, 2, 5}));
}

}  // namespace
