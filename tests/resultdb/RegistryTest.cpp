// Opening results files through the registry: shared connections, locks and
// state messages, version refusals, database issues and the playback
// preparation of older files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "attributes/AttributeData.h"
#include "attributes/IssueSet.h"
#include "core/DbStatement.h"
#include "core/Logger.h"
#include "core/MsgManager.h"
#include "resultdb/Connection.h"
#include "resultdb/DatabaseIssue.h"
#include "resultdb/DatabaseRegistry.h"
#include "resultdb/Migration.h"
#include "tests/resultdb/ResultDbTestSupport.h"

namespace {

using namespace resultdb;
using State = ConnectionHandleEnums::State;

class Registry : public pxtest::ResultsFolderTest {
protected:
    void TearDown() override {
        // Every test releases what it opened; a record left behind would leak
        // into the next test.
        EXPECT_FALSE(IsDatabaseOpen(PathOf("results.pxdb")));
        pxtest::ResultsFolderTest::TearDown();
    }

    // A finished recording at name.
    std::string Finished(const std::string& name) {
        const std::string path = PathOf(name);
        auto connection = pxtest::NewResults(path);
        pxtest::Record(*connection, 0, 20, 10);
        return path;
    }
};

// Every state a handle announces.
struct StateLog {
    explicit StateLog(const std::shared_ptr<ConnectionHandle>& handle)
        : delegate([this](const ConnectionStateChangeMsg& msg) { states.push_back(msg.value); }) {
        delegate.Connect(handle.get());
    }
    std::vector<int> states;
    MsgDelegate<ConnectionStateChangeMsg> delegate;
};

std::vector<int> Codes(const IssueSet& issues) {
    std::vector<int> codes;
    for (const auto& issue : issues.GetIssues()) codes.push_back(issue->GetCode());
    return codes;
}

std::string ErrorOf(const IssueSet& issues, std::size_t i = 0) {
    return issues.GetIssues().at(i)->GetData("ErrorMsg").GetString();
}

std::vector<char> Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(DatabaseIssues, EachCodeRendersItsTexts) {
    const struct {
        std::shared_ptr<DatabaseIssue> issue;
        int code, category;
        const char* summary;
        const char* description;
    } cases[] = {
        {DatabaseIssue::MakeNoFileSpecified(), 8001, 3, "Could not connect to database: No file specified.", ""},
        {DatabaseIssue::MakeCannotCreateFile("/r/a.pxdb"), 8002, 3,
         "Could not create database file: Bad path or file name.", "Database file: /r/a.pxdb"},
        {DatabaseIssue::MakeFileDoesNotExist("/r/a.pxdb"), 8003, 3,
         "Could not connect to database: File does not exist '/r/a.pxdb'.", ""},
        {DatabaseIssue::MakeInUse("/r/a.pxdb"), 8004, 3, "Could not connect to database: Database already in use.",
         "The database /r/a.pxdb is already being used by a simulation or to generate movies or images."},
        {DatabaseIssue::MakeConnectError("/r/a.pxdb", "File created by newer version %1 (file DB 10)"), 8005, 3,
         "Could not connect to database: File created by newer version %1 (file DB 10)", "Database file: /r/a.pxdb"},
        {DatabaseIssue::MakeWarning("/r/a.pxdb", "Something odd"), 8006, 2, "Something odd",
         "Database file: /r/a.pxdb"},
        {DatabaseIssue::MakeMissingAvatar("/r/a.pxdb", "Commuter"), 8007, 2, "Could not find avatar: Commuter",
         "Database playback may depend on avatar 'Commuter' which does not exist in this project."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.issue->GetCode(), c.code);
        EXPECT_EQ(c.issue->GetCategory(), c.category) << c.code;
        const CompiledIssue compiled = c.issue->Compile(nullptr);
        EXPECT_EQ(compiled.category, c.category) << c.code;
        EXPECT_EQ(compiled.title, "Database") << c.code;
        EXPECT_EQ(compiled.summary, c.summary) << c.code;
        EXPECT_EQ(compiled.description, c.description) << c.code;
    }
    EXPECT_EQ(cases[1].issue->GetData("DatabasePath").GetString(), "/r/a.pxdb");

    auto withSubject = DatabaseIssue::MakeInUse("/r/a.pxdb");
    withSubject->SetSubjectText("Run 1");
    EXPECT_EQ(withSubject->Compile(nullptr).title, "Run 1");
    const CompiledIssue other = DatabaseIssue(8010).Compile(nullptr);
    EXPECT_EQ(other.title, "");
    EXPECT_EQ(other.summary, "");
    EXPECT_EQ(other.description, "");
}

TEST_F(Registry, OneFileOpenedTwiceSharesOneConnection) {
    Finished("results.pxdb");
    const auto previous = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    IssueSet issues;
    auto relative = OpenDatabase("results.pxdb", State::SharedRead, issues, 0);
    auto absolute = OpenDatabase(PathOf("results.pxdb"), State::SharedRead, issues, 0);
    ASSERT_NE(relative, nullptr);
    ASSERT_NE(absolute, nullptr);
    EXPECT_TRUE(issues.GetIssues().empty());
    EXPECT_NE(relative->GetID(), absolute->GetID());
    EXPECT_EQ(relative->GetConnection(), absolute->GetConnection());
    EXPECT_EQ(relative->GetKey(), absolute->GetKey()) << "one record";
    EXPECT_EQ(relative->GetKey(), "results.pxdb") << "the first opening's path as given";
    EXPECT_TRUE(relative->IsConnected());
    EXPECT_TRUE(IsDatabaseOpen(PathOf("results.pxdb")));
    EXPECT_EQ(GetRegistryKey(PathOf("results.pxdb")), "results.pxdb");
    int handles = 0;
    ForEachConnectionHandle(PathOf("results.pxdb"), [&](const std::shared_ptr<ConnectionHandle>&) { ++handles; });
    EXPECT_EQ(handles, 2);
    std::filesystem::current_path(previous);

    ReleaseDatabase(relative);
    EXPECT_EQ(relative->GetState(), State::Disconnected);
    ReleaseDatabase(absolute);
    std::filesystem::current_path(folder_);
    EXPECT_FALSE(IsDatabaseOpen("results.pxdb")) << "the last release removes the record";
    std::filesystem::current_path(previous);
    ReleaseDatabase(absolute);
    ReleaseDatabase(nullptr);
    EXPECT_TRUE(IsSameFile(PathOf("results.pxdb"), PathOf("./results.pxdb")));
    EXPECT_FALSE(IsSameFile(PathOf("results.pxdb"), PathOf("missing.pxdb")));
}

TEST_F(Registry, AWriterChangesTheStatesOfTheOtherHandles) {
    const std::string path = Finished("results.pxdb");
    IssueSet issues;
    auto reader = OpenDatabase(path, State::SharedRead, issues, 0);
    ASSERT_NE(reader, nullptr);
    StateLog readerLog(reader);
    EXPECT_EQ(reader->GetState(), State::SharedRead);

    auto writer = OpenDatabase(path, State::Write, issues, 0);
    ASSERT_NE(writer, nullptr);
    StateLog writerLog(writer);
    EXPECT_EQ(reader->GetState(), State::ReadWhileWriting);
    EXPECT_EQ(readerLog.states, std::vector<int>{State::ReadWhileWriting});
    EXPECT_EQ(writer->GetConnection(), reader->GetConnection());
    EXPECT_TRUE(writer->GetConnection()->HasResults()) << "an open file is written, not replaced";

    auto lateReader = OpenDatabase(path, State::SharedRead, issues, 0);
    ASSERT_NE(lateReader, nullptr);
    EXPECT_EQ(lateReader->GetState(), State::ReadWhileWriting);
    EXPECT_TRUE(issues.GetIssues().empty());
    EXPECT_EQ(OpenDatabase(path, State::LockedRead, issues, 0), nullptr);
    EXPECT_EQ(OpenDatabase(path, State::Write, issues, 0), nullptr);
    EXPECT_EQ(Codes(issues), (std::vector<int>{8004, 8004}));
    EXPECT_EQ(issues.GetIssues()[0]->GetData("DatabasePath").GetString(), path);

    EXPECT_EQ(ReopenDatabase(reader, State::ReadWhileWriting, issues), reader) << "same kind: the handle itself";
    EXPECT_EQ(readerLog.states.size(), 1u);

    ReleaseDatabase(writer);
    EXPECT_EQ(writer->GetState(), State::Disconnected);
    EXPECT_EQ(writerLog.states, std::vector<int>{State::Disconnected});
    EXPECT_EQ(reader->GetState(), State::SharedRead);
    EXPECT_EQ(lateReader->GetState(), State::SharedRead);
    EXPECT_EQ(readerLog.states, (std::vector<int>{State::ReadWhileWriting, State::SharedRead}));

    // Locking readers keep writers out.
    auto locked = OpenDatabase(path, State::LockedRead, issues, 0);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(OpenDatabase(path, State::Write, issues, 0), nullptr);
    EXPECT_EQ(Codes(issues).back(), 8004);
    auto reopened = ReopenDatabase(locked, State::SharedRead, issues);
    ASSERT_NE(reopened, nullptr);
    EXPECT_NE(reopened, locked);
    EXPECT_EQ(locked->GetState(), State::Disconnected);
    auto secondWriter = OpenDatabase(path, State::Write, issues, 0);
    ASSERT_NE(secondWriter, nullptr) << "the read lock went with the old handle";
    EXPECT_EQ(reopened->GetState(), State::ReadWhileWriting);

    for (const auto& handle : {reader, lateReader, reopened, secondWriter}) ReleaseDatabase(handle);
}

TEST_F(Registry, HandlesReleaseThemselvesWhenDisconnectedOrDestroyed) {
    const std::string path = Finished("results.pxdb");
    IssueSet issues;
    auto a = OpenDatabase(path, State::Write, issues, 0);
    auto b = OpenDatabase(path, State::SharedRead, issues, 0);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(a->GetConnection()->HasResults()) << "writing a file that is not open empties it";
    StateLog bLog(b);
    a->Disconnect();
    EXPECT_EQ(a->GetID(), -1);
    EXPECT_EQ(a->GetKey(), "");
    EXPECT_EQ(a->GetConnection(), nullptr);
    EXPECT_FALSE(a->IsConnected());
    EXPECT_EQ(bLog.states, std::vector<int>{State::SharedRead});

    // A released handle that is dropped while still connected clears itself.
    const std::int32_t id = b->GetID();
    ReleaseDatabase(b);
    EXPECT_FALSE(IsDatabaseOpen(path));
    EXPECT_TRUE(b->IsConnected()) << "keeps its id and connection until cleared";
    b.reset();
    ReleaseHandleById(id, path);

    auto c = OpenDatabase(path, State::SharedRead, issues, 0);
    ASSERT_NE(c, nullptr);
    EXPECT_GT(c->GetID(), id) << "ids are never reused";
    ReleaseHandleById(c->GetID(), c->GetKey());
    EXPECT_EQ(c->GetID(), -1);
    EXPECT_FALSE(IsDatabaseOpen(path));

    EXPECT_EQ(ReopenDatabase(nullptr, State::SharedRead, issues), nullptr);
    EXPECT_EQ(ReopenDatabase(std::make_shared<ConnectionHandle>(), State::SharedRead, issues), nullptr);
}

TEST_F(Registry, FilesOfUnreadableVersionsAreRefused) {
    const struct {
        const char* name;
        int major, minor;
        const char* branch;
        int frameMajor, frameMinor;
        bool slice;
        const char* error;  // empty when the file opens
    } cases[] = {
        {"current", 9, 0, "", 8, 0, false, ""},
        {"other branch", 9, 0, "beta", 8, 0, false,
         "File created by version with different database format (file DB 9 (beta), current DB 9)"},
        {"newer", 10, 0, "", 8, 0, false, "File created by newer version 11.8.1.0 (file DB 10, current DB 9)"},
        {"older slice of old frames", 8, 3, "", 6, 0, true,
         "File created by older version 11.8.1.0 (file DB 8.3, current DB 9)"},
        {"older file of old frames", 8, 3, "", 6, 0, false, ""},
        {"older file of current frames", 8, 0, "", 7, 0, true, ""},
        {"newer frame data", 9, 0, "", 8, 1, false,
         "File created by newer version 11.8.1.0 (file DB 8.1, current DB 8)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = Finished(std::string(c.name) + ".pxdb");
        {
            std::string ignored;
            auto connection = CreateConnection(path, ignored);
            pxtest::SetVersions(*connection, c.major, c.minor, c.branch, c.frameMajor, c.frameMinor);
            connection->SetCreatedAsSlice(c.slice);
        }
        IssueSet issues;
        auto handle = OpenDatabase(path, State::SharedRead, issues, 0);
        if (std::string(c.error).empty()) {
            ASSERT_NE(handle, nullptr);
            EXPECT_TRUE(issues.GetIssues().empty());
            ReleaseDatabase(handle);
        } else {
            EXPECT_EQ(handle, nullptr);
            EXPECT_EQ(Codes(issues), std::vector<int>{8005});
            EXPECT_EQ(ErrorOf(issues), c.error);
            EXPECT_EQ(issues.GetIssues()[0]->Compile(nullptr).summary,
                      std::string("Could not connect to database: ") + c.error);
        }
        EXPECT_FALSE(IsDatabaseOpen(path));
    }
}

TEST_F(Registry, FilesSqliteCannotReadAreRefusedWithItsReason) {
    const std::string full = Finished("full.pxdb");
    const auto fullBytes = Bytes(full);
    std::ofstream(PathOf("half.pxdb"), std::ios::binary).write(fullBytes.data(), fullBytes.size() / 2);
    std::ofstream(PathOf("text.pxdb")) << "Frames,Agents\n1,2\n";
    std::mt19937 random(7);
    std::string noise(64 * 1024, '\0');
    for (char& c : noise) c = static_cast<char>(random());
    std::ofstream(PathOf("noise.pxdb"), std::ios::binary) << noise;

    const struct {
        const char* name;
        const char* code;
    } cases[] = {{"text.pxdb", "SQLITE_NOTADB"}, {"noise.pxdb", "SQLITE_NOTADB"}, {"half.pxdb", "SQLITE_CORRUPT"}};
    for (const auto& c : cases) {
        const auto before = Bytes(PathOf(c.name));
        for (const State kind : {State::SharedRead, State::LockedRead, State::Write}) {
            IssueSet issues;
            std::shared_ptr<ConnectionHandle> handle;
            EXPECT_NO_THROW(handle = OpenDatabase(PathOf(c.name), kind, issues, 0));
            EXPECT_EQ(handle, nullptr) << c.name;
            ASSERT_EQ(Codes(issues), std::vector<int>{8005}) << c.name;
            EXPECT_EQ(ErrorOf(issues).rfind(std::string("SQLite error code: ") + c.code + ", error message: ", 0), 0u)
                << c.name << ": " << ErrorOf(issues);
            EXPECT_FALSE(IsDatabaseOpen(PathOf(c.name)));
        }
        EXPECT_EQ(Bytes(PathOf(c.name)), before) << c.name << " is left as it was";
    }

    IssueSet issues;
    EXPECT_EQ(OpenDatabase(PathOf("no-folder/x.pxdb"), State::SharedRead, issues, 0), nullptr);
    EXPECT_EQ(ErrorOf(issues).rfind("SQLite error code: SQLITE_CANTOPEN", 0), 0u) << ErrorOf(issues);
}

TEST_F(Registry, AnUnfinishedRecordingOpensWithAWarning) {
    const std::string path = PathOf("unfinished.pxdb");
    {
        auto connection = pxtest::NewResults(path);
        pxtest::Record(*connection, 0, 20, 10);
        ASSERT_TRUE(connection->Execute("DELETE FROM PXProperties WHERE Key = 'LastValidFrame'"));
    }
    IssueSet issues;
    auto handle = OpenDatabase(path, State::SharedRead, issues, 0);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(Codes(issues), std::vector<int>{8005});
    EXPECT_EQ(ErrorOf(issues), "Database has incomplete data, analysis results may be incorrect");
    auto second = OpenDatabase(path, State::SharedRead, issues, 0);
    EXPECT_EQ(issues.GetIssues().size(), 1u) << "a file already open is shared without checks";
    ReleaseDatabase(handle);
    ReleaseDatabase(second);
}

TEST_F(Registry, TheDumpListsRecordsAndHandles) {
    const std::string path = Finished("results.pxdb");
    IssueSet issues;
    auto writer = OpenDatabase(path, State::Write, issues, 0);
    auto reader = OpenDatabase(path, State::SharedRead, issues, 0);
    const std::string logPath = PathOf("dump.log");
    {
        vq::Log log;
        ASSERT_EQ(log.AddFileStream(logPath, vq::Log::DEBUG, false), 2);
        DumpOpenDatabases(log, "Open");
    }
    std::ifstream in(logPath);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string w = std::to_string(writer->GetID());
    const std::string r = std::to_string(reader->GetID());
    EXPECT_EQ(text, "Open: ConnectionCount = 1\n  0. path=" + path + ", connection=true, writelock=" + w +
                        ", readlockcount=0, handlecount=2\n     0. id=" + w +
                        ", state=4, connection=true\n     1. id=" + r + ", state=3, connection=true\n");
    ReleaseDatabase(writer);
    ReleaseDatabase(reader);
}

// What the temporary schema of a connection holds, in the order it was made.
std::vector<std::string> TempObjects(Connection& connection) {
    std::vector<std::string> names;
    auto statement = connection.Prepare("SELECT name FROM sqlite_temp_master ORDER BY rowid;");
    if (!statement || !statement->Begin()) return names;
    while (statement->NextRow()) {
        const std::string name = statement->GetText("name");
        if (name.find('_') == std::string::npos) names.push_back(name);
    }
    statement->End();
    return names;
}

std::string Count(Connection& connection, const std::string& table) {
    auto statement = connection.Prepare("SELECT count(*) AS n FROM " + table + ";");
    if (!statement || !statement->Begin()) return "<no table>";
    const std::string n = statement->NextRow() ? statement->GetText("n") : "<no row>";
    statement->End();
    return n;
}

TEST(PlaybackMigration, StepsHoldTheStatementsInOrder) {
    const auto& steps = GetPlaybackMigrationSteps();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0].version, 0x08000000u);
    EXPECT_EQ(steps[1].version, 0x08030000u);
    EXPECT_EQ(steps[0].statements,
              (std::vector<std::string>{
                  "CREATE VIRTUAL TABLE temp.BallGateStatesRTree USING rtree (UniqueID, ObjectID, DummyObjectID, "
                  "FirstFrame, LastFrame, GateState, DummyGateState);",
                  "CREATE VIRTUAL TABLE temp.BoxGateStatesRTree USING rtree (UniqueID, ObjectID, DummyObjectID, "
                  "FirstFrame, LastFrame, GateState, DummyGateState);",
                  "CREATE TEMP VIEW BallGateStates AS SELECT ObjectID, FirstFrame, LastFrame, GateState FROM "
                  "BallGateStatesRTree;",
                  "CREATE TEMP VIEW BoxGateStates AS SELECT ObjectID, FirstFrame, LastFrame, GateState FROM "
                  "BoxGateStatesRTree;",
                  "INSERT INTO BallGateStatesRTree SELECT UniqueID, ActorID as ObjectID, DummyActorID, FirstFrame, "
                  "LastFrame, GateState, DummyGateState FROM GateStatesRTree;",
                  "INSERT INTO BoxGateStatesRTree SELECT UniqueID, ActorID as ObjectID, DummyActorID, FirstFrame, "
                  "LastFrame, GateState, DummyGateState FROM GateStatesRTree;",
              }));
    EXPECT_EQ(steps[1].statements,
              (std::vector<std::string>{
                  "CREATE VIRTUAL TABLE temp.CurrentNetworkStatesRTree USING rtree (UniqueID, AgentID, DummyAgentID, "
                  "FirstFrame, LastFrame, CurrentNetwork, DummyCurrentNetwork);",
                  "CREATE VIRTUAL TABLE temp.ElevatorStopsRTree USING rtree (UniqueID, ElevatorStop, "
                  "DummyElevatorStop, FirstFrame, LastFrame, ObjectID, DummyObjectID);",
                  "CREATE VIRTUAL TABLE temp.TallyValuesRTree USING rtree (UniqueID, Value, DummyValue, FirstFrame, "
                  "LastFrame, ObjectID, DummyObjectID);",
                  "CREATE TEMP VIEW CurrentNetworkStates AS SELECT AgentID, FirstFrame, LastFrame, CurrentNetwork "
                  "FROM CurrentNetworkStatesRTree;",
                  "CREATE TEMP VIEW ElevatorStops AS SELECT ElevatorStop, FirstFrame, LastFrame, ObjectID FROM "
                  "ElevatorStopsRTree;",
                  "CREATE TEMP VIEW TallyValues AS SELECT Value, FirstFrame, LastFrame, ObjectID FROM "
                  "TallyValuesRTree;",
                  "CREATE TEMP TABLE ElevatorFrames (FrameNumber INTEGER PRIMARY KEY, ElevatorFrameBlob BLOB);",
              }));
    MigrateDatabaseForPlaybackIfNecessary(nullptr);
}

using PlaybackMigrationFiles = pxtest::ResultsFolderTest;

// An older file: properties, frames and the single gate-state R-tree of its time.
std::string OldFile(const std::string& path, int major, int minor, bool withGateStates) {
    auto connection = std::make_shared<db::Connection>();
    EXPECT_TRUE(connection->Open(path, ""));
    connection->Execute(
        "CREATE TABLE PXProperties (Key TEXT PRIMARY KEY, Value TEXT);"
        "CREATE TABLE Frames (FrameNumber INTEGER PRIMARY KEY, FrameSizeInBytes INTEGER, FrameBlob BLOB);"
        "INSERT INTO PXProperties VALUES ('DatabaseVersion', " + std::to_string(major) +
        "), ('DatabaseVersionMinor', " + std::to_string(minor) +
        "), ('FrameDataVersion', 7), ('FrameDataVersionMinor', 0), ('PXVersion', '7.5.0.0'), "
        "('LastValidFrame', 0);");
    if (withGateStates) {
        connection->Execute(
            "CREATE VIRTUAL TABLE GateStatesRTree USING rtree (UniqueID, ActorID, DummyActorID, FirstFrame, "
            "LastFrame, GateState, DummyGateState);"
            "INSERT INTO GateStatesRTree VALUES (1, 40, 40, 0, 10, 2, 2), (2, 41, 41, 5, 9, 1, 1);");
    }
    connection->Close();
    return path;
}

TEST_F(PlaybackMigrationFiles, OlderFilesGetTemporaryTablesAndStayUnchanged) {
    const std::vector<std::string> gateObjects = {"BallGateStatesRTree", "BoxGateStatesRTree", "BallGateStates",
                                                  "BoxGateStates"};
    const std::vector<std::string> stateObjects = {"CurrentNetworkStatesRTree", "ElevatorStopsRTree",
                                                   "TallyValuesRTree",          "CurrentNetworkStates",
                                                   "ElevatorStops",             "TallyValues",
                                                   "ElevatorFrames"};
    std::vector<std::string> both = gateObjects;
    both.insert(both.end(), stateObjects.begin(), stateObjects.end());
    const struct {
        const char* name;
        int major, minor;
        bool withGateStates;
        std::vector<std::string> temp;
        const char* gateRows;
    } cases[] = {
        {"7.5", 7, 5, true, both, "2"},
        {"7.5 without gate states", 7, 5, false, both, "0"},
        {"8.0", 8, 0, true, stateObjects, "<no table>"},
        {"8.3", 8, 3, true, {}, "<no table>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = OldFile(PathOf(std::string(c.name) + ".pxdb"), c.major, c.minor, c.withGateStates);
        const auto before = Bytes(path);
        IssueSet issues;
        auto handle = OpenDatabase(path, State::SharedRead, issues, 0);
        ASSERT_NE(handle, nullptr);
        EXPECT_TRUE(issues.GetIssues().empty());
        Connection& connection = *handle->GetConnection();
        EXPECT_EQ(TempObjects(connection), c.temp);
        EXPECT_EQ(Count(connection, "BallGateStates"), c.gateRows);
        EXPECT_EQ(Count(connection, "BoxGateStates"), c.gateRows);
        if (!c.temp.empty()) {
            EXPECT_EQ(Count(connection, "ElevatorFrames"), "0");
        }

        // A second opening shares the record: nothing runs twice.
        auto second = OpenDatabase(path, State::SharedRead, issues, 0);
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(Count(*second->GetConnection(), "BallGateStates"), c.gateRows);
        ReleaseDatabase(handle);
        ReleaseDatabase(second);
        handle.reset();
        second.reset();
        EXPECT_EQ(Bytes(path), before) << "the file is not written";
    }
}

}  // namespace
