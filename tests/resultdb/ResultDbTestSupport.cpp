#include "tests/resultdb/ResultDbTestSupport.h"

#include <atomic>
#include <typeinfo>
#include <unistd.h>

#include "resultdb/AgentRevisions.h"
#include "resultdb/ElevatorFrameDataRevision.h"
#include "resultdb/FrameDataRevision.h"
#include "resultdb/StateRevisions.h"
#include "resultdb/TableRevisions.h"
#include "attributes/constants/ResultDbNames.h"

namespace pxtest {

using namespace resultdb;

void CreateAllTables(db::Connection& connection) {
    ActionLogRevision::CreateTable(connection);
    AgentBoxRevision::CreateTable(connection);
    AgentEndpointsRevision::CreateTable(connection);
    AgentInfoRevision::CreateTable(connection);
    AgentLifetimeRevision::CreateTable(connection);
    DebugDataRevision::CreateTable(connection);
    ActivityStateRevision::CreateTable(connection);
    CurrentFloorRevision::CreateTable(connection);
    CurrentNetworkRevision::CreateTable(connection);
    ElevatorStopRevision::CreateTable(connection);
    EventStateRevision::CreateTable(connection);
    ElevatorFrameDataRevision::CreateTable(connection);
    BallGateStateRevision::CreateTable(connection);
    BoxGateStateRevision::CreateTable(connection);
    TallyValueRevision::CreateTable(connection);
    TargetActorRevision::CreateTable(connection);
    TokenRevision::CreateTable(connection);
    WaypointRevision::CreateTable(connection);
    PerformanceRevision::CreateTable(connection);
    PopulationRevision::CreateTable(connection);
    SimObjectDataRevision::CreateTable(connection);
    TimetableAgentRevision::CreateTable(connection);
    VehicleEventRevision::CreateTable(connection);
    ProjectPropertiesRevision::CreateTable(connection);
    CreateFramesTable(connection);
}

StatementList& RowWriter::StatementsOf(const DatabaseRevision& row) {
    const std::type_index type(typeid(row));
    auto found = cache_.find(type);
    if (found == cache_.end()) {
        found = cache_.emplace(type, StatementList{}).first;
        row.PrepareStatements(connection_, found->second);
    }
    return found->second;
}

bool RowWriter::Write(const DatabaseRevision& row) {
    StatementList& statements = StatementsOf(row);
    if (statements.empty() || !statements[0] || !statements[0]->Begin()) return false;
    row.BindParameters(statements);
    const bool done = statements[0]->Execute();
    statements[0]->End();
    return done;
}

RawReader::RawReader(const std::string& path) {
    if (sqlite3_open_v2(path.c_str(), &handle_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << path;
    }
}

RawReader::~RawReader() { sqlite3_close_v2(handle_); }

std::vector<std::vector<std::string>> RawReader::Rows(const std::string& sql) const {
    std::vector<std::vector<std::string>> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(handle_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(handle_);
        return rows;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(statement); ++i) {
            const auto* text = sqlite3_column_text(statement, i);
            row.emplace_back(text == nullptr ? "NULL" : reinterpret_cast<const char*>(text));
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

std::string RawReader::Value(const std::string& sql) const {
    const auto rows = Rows(sql);
    return rows.empty() || rows[0].empty() ? "<none>" : rows[0][0];
}

void ResultFileTest::SetUp() {
    static std::atomic<int> counter{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("px-resultdb-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    connection_ = db::Connection::Create(PathOf("results.pxdb"), "");
    ASSERT_NE(connection_, nullptr);
}

void ResultFileTest::TearDown() {
    if (connection_) connection_->Close();
    connection_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

RawReader ResultFileTest::Reader() {
    EXPECT_TRUE(connection_->Commit());
    return RawReader(PathOf("results.pxdb"));
}

Bytes StreamOf(const DatabaseRevision& row) {
    OutputByteStream stream;
    row.Write(stream);
    return stream.GetBytes();
}

void ResultsFolderTest::SetUp() {
    static std::atomic<int> counter{0};
    folder_ = std::filesystem::temp_directory_path() /
              ("px-results-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
}

void ResultsFolderTest::TearDown() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

AgentData AgentAt(std::int32_t id, int frame) {
    AgentData a;
    a.agentID = id;
    a.x = static_cast<float>(id + frame);
    a.y = static_cast<float>(2 * frame);
    a.z = static_cast<float>(-id);
    a.speed = 1.25f;
    a.heading = 0.5f;
    a.avatarIndex = id % 4;
    a.animationTime = 0.25f;
    a.color = 0x336699FFu;
    a.density = 0.5f;
    a.radius = 0.25f;
    a.movementState = 1;
    a.losStandard = 0;
    return a;
}

std::unique_ptr<FrameData> FrameOf(int frame, const std::vector<std::int32_t>& agents) {
    auto data = std::make_unique<FrameData>(frame);
    for (const std::int32_t id : agents) data->AddAgentData(AgentAt(id, frame));
    return data;
}

void Record(Connection& connection, int first, int last, int rate) {
    SimulationStartRevision start("project.px", "/work", 7, 1.0 / rate, 0, 3600, "11.8.1.0", 8, 0, "");
    EXPECT_TRUE(connection.WriteRevision(start));
    for (int f = first; f <= last; ++f) {
        const std::vector<std::int32_t> agents = f % 7 == 0 ? std::vector<std::int32_t>{}
                                                            : std::vector<std::int32_t>{1, 2, 3};
        EXPECT_TRUE(connection.WriteRevision(FrameDataRevision(FrameOf(f, agents)))) << f;
    }
    EXPECT_TRUE(connection.WriteRevision(SimulationEndRevision(last)));
    EXPECT_TRUE(connection.Commit());
}

std::shared_ptr<Connection> NewResults(const std::string& path) {
    std::string message;
    auto connection = CreateDatabase(path, message, false);
    EXPECT_NE(connection, nullptr) << message;
    return connection;
}

void SetVersions(Connection& connection, int major, int minor, const std::string& branch, int frameMajor,
                 int frameMinor) {
    connection.SetIntProperty(std::string(property::kDatabaseVersion), major);
    connection.SetIntProperty(std::string(property::kDatabaseVersionMinor), minor);
    connection.SetStringProperty(std::string(property::kDatabaseBranch), branch);
    connection.SetIntProperty(std::string(property::kFrameDataVersion), frameMajor);
    connection.SetIntProperty(std::string(property::kFrameDataVersionMinor), frameMinor);
    EXPECT_TRUE(connection.Commit());
}

}  // namespace pxtest
