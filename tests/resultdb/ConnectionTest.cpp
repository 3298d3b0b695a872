// The results file connection: what a new file holds, how finished and
// unfinished recordings reopen, the property accessors, and writing rows from
// the recording thread while other threads read.

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "attributes/constants/ResultDbNames.h"
#include "core/DbStatement.h"
#include "math/TimeRange.h"
#include "resultdb/AgentRevisions.h"
#include "resultdb/Connection.h"
#include "resultdb/FrameDataRevision.h"
#include "resultdb/TableRevisions.h"
#include "tests/resultdb/ResultDbTestSupport.h"

namespace {

using namespace resultdb;
using pxtest::RawReader;
using ResultsConnection = pxtest::ResultsFolderTest;

// The tables and views a reader sees, in the order they were made: R-trees
// behind a view and SQLite's own shadow tables left out.
std::vector<std::string> VisibleTables(const std::string& path) {
    RawReader reader(path);
    std::vector<std::string> names;
    for (const auto& row : reader.Rows("SELECT name, type FROM sqlite_master ORDER BY rowid")) {
        const std::string& name = row[0];
        const bool behindView = name.size() > 5 && name.compare(name.size() - 5, 5, "RTree") == 0;
        const bool shadow = name.find('_') != std::string::npos;
        if ((row[1] == "table" || row[1] == "view") && !behindView && !shadow) names.push_back(name);
    }
    return names;
}

TEST_F(ResultsConnection, NewFileHoldsItsTableSetInOrderAndTheInitialProperties) {
    const std::vector<std::string> full = {
        "PXProperties",   "ObjectDB",          "ActivityStates",   "AgentBoxes",      "AgentEndpoints",
        "AgentInfo",      "AgentLifetimes",    "CurrentFloorStates", "CurrentNetworkStates", "Frames",
        "ElevatorFrames", "BallGateStates",    "BoxGateStates",    "EventStates",     "DebugData",
        "TargetActorStates", "TokenPossessions", "WaypointTimes",  "TimetableAgents", "Population",
        "Performance",    "ActionLogs",        "VehicleEvents",    "ElevatorStops",   "TallyValues"};
    const std::vector<std::string> slice = {"AgentInfo",      "AgentLifetimes", "BallGateStates", "BoxGateStates",
                                            "CurrentFloorStates", "ElevatorFrames", "ElevatorStops", "Frames",
                                            "PXProperties",   "ObjectDB",       "TallyValues"};
    for (const bool asSlice : {false, true}) {
        const std::string path = PathOf(asSlice ? "slice.pxdb" : "full.pxdb");
        std::string message = "untouched";
        auto connection = std::make_shared<Connection>();
        ASSERT_TRUE(connection->Open(path, message, asSlice));
        EXPECT_EQ(message, "untouched");
        ASSERT_TRUE(connection->Commit());

        const std::vector<std::string>& expected = asSlice ? slice : full;
        EXPECT_EQ(VisibleTables(path), expected);
        RawReader reader(path);
        for (const std::string& table : expected) {
            EXPECT_FALSE(reader.Rows("PRAGMA table_info(" + table + ")").empty()) << table;
        }
        const auto properties = reader.Rows("SELECT Key, Value, typeof(Value) FROM PXProperties ORDER BY rowid");
        ASSERT_EQ(properties.size(), 4u);
        EXPECT_EQ(properties[0][0], "Timestamp");
        EXPECT_TRUE(std::regex_match(properties[0][1], std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")))
            << properties[0][1];
        EXPECT_EQ(properties[1], (std::vector<std::string>{"DatabaseVersion", "9", "text"}));
        EXPECT_EQ(properties[2], (std::vector<std::string>{"DatabaseVersionMinor", "0", "text"}));
        EXPECT_EQ(properties[3], (std::vector<std::string>{"DatabaseBranch", "", "text"}));
        EXPECT_EQ(connection->GetTimestamp(), properties[0][1]);
        EXPECT_TRUE(connection->IsDatabaseVersionCurrent());
    }
}

TEST_F(ResultsConnection, ReopeningTellsFinishedFromUnfinishedRecordings) {
    const char* const incomplete = "Database has incomplete data, analysis results may be incorrect";
    const struct {
        const char* name;
        int lastFrame;       // frames 0..lastFrame, none when -1
        int lastValidFrame;  // "LastValidFrame", absent when -2
        bool complete;
    } cases[] = {
        {"finished", 20, 20, true},
        {"no end row", 20, -2, false},
        {"end short of the frames", 20, 19, false},
        {"end beyond the frames", 20, 21, false},
        // max() over no frames reads as 0
        {"no frames, end 0", -1, 0, true},
        {"no frames, no end", -1, -2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(std::string(c.name) + ".pxdb");
        {
            auto connection = pxtest::NewResults(path);
            ASSERT_NE(connection, nullptr);
            for (int f = 0; f <= c.lastFrame; ++f) {
                ASSERT_TRUE(connection->WriteRevision(FrameDataRevision(pxtest::FrameOf(f, {1, 2}))));
            }
            if (c.lastValidFrame != -2) connection->SetLastValidFrame(c.lastValidFrame);
        }
        std::string message = "untouched";
        auto reopened = CreateConnection(path, message);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(message, c.complete ? "untouched" : incomplete);
        EXPECT_EQ(reopened->GetLastFrame("main"), c.lastFrame == -1 ? 0 : c.lastFrame);
    }
}

TEST_F(ResultsConnection, PropertyAccessorsReadTheStoredValuesOrTheirDefaults) {
    auto connection = pxtest::NewResults(PathOf("p.pxdb"));
    ASSERT_NE(connection, nullptr);
    // Defaults of keys a new file does not hold.
    EXPECT_EQ(connection->GetFrameRate(), 0);
    EXPECT_EQ(connection->GetFrameLength(), 0.0);
    EXPECT_EQ(connection->GetLastValidFrame(), -1);
    EXPECT_EQ(connection->GetRandomSeed(), -1);
    EXPECT_FALSE(connection->IsCreatedAsSlice());
    EXPECT_EQ(connection->GetFrameDataVersion(), 0u);
    EXPECT_EQ(connection->GetPXVersion(), 0u);
    EXPECT_TRUE(connection->GetProjectData().empty());
    EXPECT_EQ(connection->GetSimulationTimeRange(), TimeRange::S_GetInvalid());
    EXPECT_EQ(connection->GetStringProperty("NoSuchKey", "fallback"), "fallback");
    EXPECT_EQ(connection->GetDoubleProperty("NoSuchKey", 2.5), 2.5);

    const struct {
        double length;
        int rate;
    } rates[] = {{1.0 / 30.0, 30}, {0.04, 25}, {0.3, 3}, {0.0, 0}, {-0.1, 0}, {1e-12, 0}, {NAN, 0}};
    for (const auto& r : rates) {
        connection->SetFrameLength(r.length);
        EXPECT_EQ(connection->GetFrameRate(), r.rate) << r.length;
    }
    connection->SetFrameRate(10);
    EXPECT_DOUBLE_EQ(connection->GetFrameLength(), 0.1);
    connection->SetFrameRate(0);
    connection->SetFrameRate(-5);
    EXPECT_EQ(connection->GetFrameRate(), 10) << "a rate of 0 or less writes nothing";

    const struct {
        int major, minor;
        std::uint32_t packed;
    } versions[] = {{9, 0, 0x09000000u}, {300, 2, 0x2C020000u}, {-1, 0, 0xFF000000u}, {8, 3, 0x08030000u}};
    for (const auto& v : versions) {
        pxtest::SetVersions(*connection, v.major, v.minor, "", v.major, v.minor);
        EXPECT_EQ(connection->GetDatabaseVersion(), v.packed) << v.major;
        EXPECT_EQ(connection->GetFrameDataVersion(), v.packed) << v.major;
    }

    const struct {
        int major, minor;
        bool slice, compatible;
    } slices[] = {{8, 5, true, false}, {8, 5, false, true}, {9, 0, true, true}, {10, 0, true, true}};
    for (const auto& s : slices) {
        pxtest::SetVersions(*connection, s.major, s.minor, "", 8, 0);
        connection->SetCreatedAsSlice(s.slice);
        EXPECT_EQ(connection->IsCreatedAsSlice(), s.slice);
        EXPECT_EQ(connection->IsSliceCompatible(), s.compatible) << s.major << "." << s.minor << " " << s.slice;
    }

    const struct {
        int major, minor;
        const char* branch;
        bool current, matches;
    } frameData[] = {{7, 0, "", true, false}, {7, 3, "", true, false}, {8, 0, "", true, true},
                     {8, 0, "beta", true, false}, {6, 9, "", false, false}};
    for (const auto& f : frameData) {
        pxtest::SetVersions(*connection, 9, 0, "", f.major, f.minor);
        connection->SetStringProperty(std::string(property::kFrameDataBranch), f.branch);
        EXPECT_EQ(connection->IsFrameDataVersionCurrent(), f.current) << f.major << "." << f.minor;
        EXPECT_EQ(connection->MatchesCurrentFrameDataVersion(), f.matches) << f.major << "." << f.minor << f.branch;
    }

    connection->SetSimulationTimeRange(TimeRange(10, 10));
    EXPECT_EQ(connection->GetSimulationTimeRange(), TimeRange(10, 11));
    connection->SetInt64Property("Big", (std::int64_t{1} << 32) + 5);
    EXPECT_EQ(connection->GetIntProperty("Big", 0), 5) << "32-bit reads keep the low bits";
    EXPECT_EQ(connection->GetInt64Property("Big", 0), (std::int64_t{1} << 32) + 5);
    const Bytes project = {0x78, 0xDA, 0x00, 0x01, 0xFF};
    connection->SetProjectData(project);
    connection->SetLockedData({});
    EXPECT_EQ(connection->GetProjectData(), project);
    EXPECT_TRUE(connection->GetLockedData().empty());
    connection->SetStringProperty(std::string(property::kPXVersion), "11.8.1.7");
    EXPECT_EQ(connection->GetPXVersion(), 0x0B080107u);
    connection->SetProjectFileName("p.px");
    connection->SetProjectWorkingPath("/w");
    connection->SetProjectXSIImportPath("/x");
    connection->SetRandomSeed(42);
    EXPECT_EQ(connection->GetProjectFileName(), "p.px");
    EXPECT_EQ(connection->GetProjectWorkingPath(), "/w");
    EXPECT_EQ(connection->GetProjectXSIImportPath(), "/x");
    EXPECT_EQ(connection->GetRandomSeed(), 42);
}

// A row class whose statement counts its preparations; its "v" column is unique.
class CountedRow : public DatabaseRevision {
public:
    explicit CountedRow(int v) : value(v) {}
    void PrepareStatements(db::Connection& connection, StatementList& statements) const override {
        ++prepares;
        statements.assign(1, connection.Prepare("INSERT INTO Counted (v) VALUES (:v);"));
    }
    void BindParameters(StatementList& statements) const override { statements[0]->BindInt64(":v", value); }
    void Write(OutputByteStream&) const override {}
    void Read(InputByteStream&) override {}

    static inline int prepares = 0;
    int value;
};

TEST_F(ResultsConnection, RowClassIsPreparedOnceAndAFailedWriteLeavesItUsable) {
    auto connection = pxtest::NewResults(PathOf("w.pxdb"));
    ASSERT_NE(connection, nullptr);
    CountedRow::prepares = 0;
    EXPECT_FALSE(connection->WriteRevision(CountedRow(1))) << "no table yet: the statement does not prepare";
    EXPECT_FALSE(connection->WriteRevision(CountedRow(1)));
    EXPECT_EQ(CountedRow::prepares, 1) << "a failed preparation is kept, not retried";

    auto other = pxtest::NewResults(PathOf("w2.pxdb"));
    ASSERT_TRUE(other->Execute("CREATE TABLE Counted (v INTEGER UNIQUE)"));
    CountedRow::prepares = 0;
    EXPECT_TRUE(other->WriteRevision(CountedRow(1)));
    EXPECT_FALSE(other->WriteRevision(CountedRow(1))) << "unique constraint";
    EXPECT_TRUE(other->WriteRevision(CountedRow(2)));
    EXPECT_EQ(CountedRow::prepares, 1);

    // The same for a real row class: a repeated agent id breaks the key.
    EXPECT_TRUE(other->WriteRevision(AgentInfoRevision(5, 1, 2, 1.3, 1.7, 10.0, 1)));
    EXPECT_FALSE(other->WriteRevision(AgentInfoRevision(5, 1, 2, 1.3, 1.7, 10.0, 1)));
    EXPECT_TRUE(other->WriteRevision(AgentInfoRevision(6, 1, 2, 1.3, 1.7, 10.0, 1)));
    ASSERT_TRUE(other->Commit());
    EXPECT_EQ(RawReader(PathOf("w2.pxdb")).Value("SELECT group_concat(v) FROM Counted"), "1,2");
    EXPECT_EQ(RawReader(PathOf("w2.pxdb")).Value("SELECT group_concat(AgentID) FROM AgentInfo"), "5,6");
}

TEST_F(ResultsConnection, ABatchBecomesVisibleToOtherReadersOnlyWhenCommitted) {
    const std::string path = PathOf("batch.pxdb");
    auto connection = pxtest::NewResults(path);
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(connection->Commit());
    for (int agent = 0; agent < 50; ++agent) {
        ASSERT_TRUE(connection->WriteRevision(AgentLifetimeRevision(agent, agent, agent + 10)));
    }
    EXPECT_EQ(RawReader(path).Value("SELECT count(*) FROM AgentLifetimes"), "0");
    ASSERT_TRUE(connection->Commit());
    EXPECT_EQ(RawReader(path).Value("SELECT count(*) FROM AgentLifetimes"), "50");
}

// The recording process dies part-way through a batch: the file keeps the
// committed batches whole and nothing of the one being written.
TEST_F(ResultsConnection, WriterDyingMidBatchLeavesTheCommittedBatches) {
    // The child is forked at the EXPECT_EXIT, so it writes the file this test reads.
    GTEST_FLAG_SET(death_test_style, "fast");
    const std::string path = PathOf("died.pxdb");
    const auto writeAndDie = [&path] {
        std::string message;
        auto connection = CreateDatabase(path, message, false);
        if (!connection) _exit(2);
        for (int batch = 0; batch < 2; ++batch) {
            for (int f = 0; f < 100; ++f) {
                const int frame = batch * 100 + f;
                if (!connection->WriteRevision(FrameDataRevision(pxtest::FrameOf(frame, {1, 2, 3})))) _exit(3);
            }
            if (!connection->Commit()) _exit(4);
        }
        // Large enough to spill the page cache into the file before dying.
        std::vector<std::int32_t> crowd;
        for (int agent = 0; agent < 20000; ++agent) crowd.push_back(agent);
        for (int f = 200; f < 260; ++f) connection->WriteRevision(FrameDataRevision(pxtest::FrameOf(f, crowd)));
        _exit(0);
    };
    EXPECT_EXIT(writeAndDie(), ::testing::ExitedWithCode(0), "");
    std::error_code noJournal;
    EXPECT_GT(std::filesystem::file_size(path + "-journal", noJournal), 0u)
        << "the unfinished batch reached the file and left its journal behind";

    std::string message;
    auto reopened = CreateConnection(path, message);
    ASSERT_NE(reopened, nullptr) << message;
    EXPECT_EQ(reopened->GetLastFrame("main"), 199);
    EXPECT_EQ(reopened->GetFirstFrame("main"), 0);
    reopened->Close();
    RawReader reader(path);
    EXPECT_EQ(reader.Value("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(reader.Value("SELECT count(*) FROM Frames"), "200");
}

// The recording thread writes and commits while the main thread reads frames
// and properties through the same connection.
TEST_F(ResultsConnection, WriterThreadAndReadersShareTheConnection) {
    auto connection = pxtest::NewResults(PathOf("threads.pxdb"));
    ASSERT_NE(connection, nullptr);
    connection->SetFrameRate(10);
    constexpr int kFrames = 400;
    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    std::thread writer([&] {
        if (!connection->WriteRevision(
                SimulationStartRevision("p.px", "/w", 1, 0.1, 0, 60, "11.8.1.0", 8, 0, ""))) {
            ++failures;
        }
        for (int f = 0; f < kFrames; ++f) {
            if (!connection->WriteRevision(FrameDataRevision(pxtest::FrameOf(f, {1, 2, 3, 4})))) ++failures;
            if (!connection->WriteRevision(AgentLifetimeRevision(f, f, f + 1))) ++failures;
            if (f % 50 == 49 && !connection->Commit()) ++failures;
        }
        if (!connection->WriteRevision(SimulationEndRevision(kFrames - 1))) ++failures;
        connection->Commit();
        done = true;
    });
    int reads = 0;
    while (!done) {
        const int last = connection->GetLastFrame("main");
        FrameData frame;
        frame.ReadFrame(connection, last / 2, "main");
        if (frame.GetAgentCount() != 0 && frame.GetAgentCount() != 4) ++failures;
        if (connection->GetFrameRate() != 10) ++failures;
        connection->HasResults();
        connection->GetFrameDataUncompressedSize(last);
        ++reads;
    }
    writer.join();
    EXPECT_EQ(failures, 0);
    EXPECT_GT(reads, 0);
    for (int f = 0; f < kFrames; ++f) {
        FrameData frame;
        frame.ReadFrame(connection, f, "main");
        ASSERT_EQ(frame.GetAgentCount(), 4) << f;
    }
    EXPECT_EQ(connection->GetLastValidFrame(), kFrames - 1);
    EXPECT_EQ(RawReader(PathOf("threads.pxdb")).Value("SELECT count(*) FROM AgentLifetimes"),
              std::to_string(kFrames));
}

TEST_F(ResultsConnection, RecreateEmptiesTheFileAndKeepsTheConnectionWorking) {
    const std::string path = PathOf("again.pxdb");
    auto connection = pxtest::NewResults(path);
    ASSERT_NE(connection, nullptr);
    pxtest::Record(*connection, 0, 30, 10);
    ASSERT_TRUE(connection->HasResults());
    ASSERT_EQ(connection->GetLastFrame("main"), 30);

    EXPECT_TRUE(connection->Recreate());
    EXPECT_TRUE(connection->IsOpen());
    EXPECT_FALSE(connection->HasResults());
    EXPECT_EQ(connection->GetLastFrame("main"), 0);
    EXPECT_EQ(connection->GetLastValidFrame(), -1);
    EXPECT_EQ(connection->GetFrameRate(), 0);
    EXPECT_TRUE(connection->IsDatabaseVersionCurrent());
    EXPECT_TRUE(connection->WriteRevision(FrameDataRevision(pxtest::FrameOf(3, {7}))));
    EXPECT_TRUE(connection->HasResults());
    ASSERT_TRUE(connection->Commit());
    EXPECT_EQ(VisibleTables(path).size(), 25u);
    EXPECT_EQ(RawReader(path).Value("SELECT count(*) FROM PXProperties"), "4");
    EXPECT_EQ(RawReader(path).Value("SELECT group_concat(FrameNumber) FROM Frames"), "3");
}

TEST_F(ResultsConnection, MakingANewFileReplacesWhatWasThereAndNeverThrows) {
    const std::string path = PathOf("old.pxdb");
    {
        auto connection = pxtest::NewResults(path);
        pxtest::Record(*connection, 0, 10, 10);
    }
    std::string message;
    auto fresh = CreateDatabase(path, message, false);
    ASSERT_NE(fresh, nullptr) << message;
    EXPECT_FALSE(fresh->HasResults());
    EXPECT_EQ(fresh->GetFrameRate(), 0);

    std::string badMessage;
    EXPECT_EQ(CreateDatabase(PathOf("bad\xC3(name.pxdb"), badMessage, false), nullptr);
    EXPECT_FALSE(badMessage.empty());
    EXPECT_FALSE(std::filesystem::exists(PathOf("bad\xC3(name.pxdb")));

    std::string missingMessage;
    EXPECT_EQ(CreateDatabase(PathOf("no-folder/x.pxdb"), missingMessage, false), nullptr);
    EXPECT_EQ(missingMessage.rfind("SQLite error code: SQLITE_CANTOPEN", 0), 0u) << missingMessage;
}

}  // namespace
