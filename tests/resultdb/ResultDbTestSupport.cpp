#include "tests/resultdb/ResultDbTestSupport.h"

#include <atomic>
#include <typeinfo>
#include <unistd.h>

#include "resultdb/AgentRevisions.h"
#include "resultdb/ElevatorFrameDataRevision.h"
#include "resultdb/FrameDataRevision.h"
#include "resultdb/StateRevisions.h"
#include "resultdb/TableRevisions.h"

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

}  // namespace pxtest
