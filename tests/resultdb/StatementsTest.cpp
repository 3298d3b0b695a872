// Statement bases, the connection's own statements, frame windows of time
// ranges, object id mapping and the statement range keys.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/constants/ResultDbNames.h"
#include "core/DbStatement.h"
#include "core/GlobalID.h"
#include "math/TimeRange.h"
#include "resultdb/Connection.h"
#include "resultdb/FrameDataRevision.h"
#include "resultdb/StateRevisions.h"
#include "resultdb/Statements.h"
#include "resultdb/TableRevisions.h"
#include "tests/resultdb/ResultDbTestSupport.h"

namespace {

using namespace resultdb;
using Statements = pxtest::ResultsFolderTest;

void WriteEmptyFrames(Connection& connection, int first, int last) {
    for (int f = first; f <= last; ++f) {
        ASSERT_TRUE(connection.WriteRevision(FrameDataRevision(std::make_unique<FrameData>(f)))) << f;
    }
}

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

TEST(FrameWindow, TimeRangesBecomeFramesWithinTheRecording) {
    const int maxInt = std::numeric_limits<int>::max();
    const struct {
        const char* name;
        TimeRange range;
        int first, last, rate;
        int windowFirst, windowLast;
    } cases[] = {
        {"bounded", TimeRange(10, 20), 0, 999, 10, 100, 199},
        {"unbounded", TimeRange::S_GetUnbounded(), 0, 999, 10, 0, 999},
        {"invalid bounds nothing", TimeRange::S_GetInvalid(), 0, 999, 10, 0, 999},
        {"end beyond the recording", EndOnly(200), 0, 999, 10, 0, 999},
        {"start only keeps the last frame", StartOnly(30), 0, 999, 10, 300, 999},
        {"start before the first frame", TimeRange(5, 20), 100, 999, 10, 100, 199},
        {"instant at 5 fps", TimeRange(3), 0, 999, 5, 15, 19},
        {"no frame rate: empty", TimeRange(10, 20), 0, 999, 0, 0, -1},
        {"no frames table", TimeRange(10, 20), -1, -1, 10, 100, -1},
        {"huge seconds stay ints", TimeRange(maxInt - 1, maxInt), 0, maxInt, 30, maxInt, maxInt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GetWindowFirstFrame(c.range, c.first, c.rate), c.windowFirst) << c.name;
        EXPECT_EQ(GetWindowLastFrame(c.range, c.last, c.rate), c.windowLast) << c.name;
    }
}

TEST_F(Statements, FirstAndLastFrameAnswerForTheFirstSchemaAsked) {
    auto connection = pxtest::NewResults(PathOf("main.pxdb"));
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->GetFirstFrame("main"), 0) << "empty table: min of nothing reads 0";
    EXPECT_EQ(connection->GetLastFrame("main"), 0);
    EXPECT_FALSE(connection->HasResults());

    WriteEmptyFrames(*connection, 3, 8);
    EXPECT_EQ(connection->GetFirstFrame("main"), 3);
    EXPECT_EQ(connection->GetLastFrame("main"), 8);
    EXPECT_TRUE(connection->HasResults());

    auto other = pxtest::NewResults(PathOf("other.pxdb"));
    WriteEmptyFrames(*other, 20, 30);
    ASSERT_TRUE(other->Commit());
    ASSERT_TRUE(connection->Attach(PathOf("other.pxdb"), "other"));
    EXPECT_EQ(connection->GetFirstFrame("other"), 3) << "the statement was made for main";
    EXPECT_EQ(connection->GetLastFrame("other"), 8);

    std::string remark;
    auto fresh = CreateConnection(PathOf("main.pxdb"), remark);
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(fresh->Attach(PathOf("other.pxdb"), "other"));
    EXPECT_EQ(fresh->GetFirstFrame("main; DROP TABLE Frames"), -1) << "not a plain name: nothing made or run";
    EXPECT_EQ(fresh->GetFirstFrame("other"), 20);
    EXPECT_EQ(fresh->GetFirstFrame("main"), 20);

    auto noFrames = pxtest::NewResults(PathOf("noframes.pxdb"));
    ASSERT_TRUE(noFrames->Execute("DROP TABLE Frames"));
    EXPECT_EQ(noFrames->GetFirstFrame("main"), -1);
    EXPECT_EQ(noFrames->GetLastFrame("main"), -1);
    EXPECT_FALSE(noFrames->HasResults());
    EXPECT_EQ(noFrames->GetFrameDataUncompressedSize(0), -1);
}

TEST_F(Statements, StoredFrameSizesNeedFrameDataVersionEight) {
    auto connection = pxtest::NewResults(PathOf("sizes.pxdb"));
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(connection->WriteRevision(FrameDataRevision(pxtest::FrameOf(0, {1, 2}))));
    ASSERT_TRUE(connection->WriteRevision(FrameDataRevision(pxtest::FrameOf(1, {}))));
    const struct {
        int major, minor, frame, size;
    } cases[] = {{8, 0, 0, 2 * 36}, {8, 0, 1, -1}, {8, 0, 2, -1}, {7, 3, 0, -1}, {7, 0, 0, -1}, {0, 0, 0, -1}};
    for (const auto& c : cases) {
        pxtest::SetVersions(*connection, 9, 0, "", c.major, c.minor);
        EXPECT_EQ(connection->GetFrameDataUncompressedSize(c.frame), c.size)
            << c.major << "." << c.minor << " frame " << c.frame;
    }
}

// Reads activity states that overlap a window, the way query statements do.
class ActivityStatesInWindow : public PXBoundedParameterizedStatement {
public:
    explicit ActivityStatesInWindow(Connection& connection)
        : PXBoundedParameterizedStatement(connection, [](std::ostream& sql) {
              sql << "SELECT AgentID, FirstFrame, LastFrame, ActivityState FROM ActivityStates WHERE FirstFrame <= "
                     ":FirstFrame AND LastFrame >= :LastFrame ORDER BY AgentID;";
          }) {}

    std::vector<StateInterval> Read(const TimeRange& range, bool clip, bool withValue) const {
        GetStatement()->Begin();
        GetStatement()->BindInt64(":FirstFrame", GetWindowLastFrame(range));
        GetStatement()->BindInt64(":LastFrame", GetWindowFirstFrame(range));
        GetStatement()->End();
        return withValue ? GetAgentIDsInTimeRange(range, "ActivityState", clip) : GetAgentIDsInTimeRange(range, clip);
    }
};

TEST_F(Statements, BoundedStatementsReadIntervalsOverlappingTheWindow) {
    auto connection = pxtest::NewResults(PathOf("bounded.pxdb"));
    ASSERT_NE(connection, nullptr);
    connection->SetFrameRate(10);
    const ActivityStatesInWindow madeEarly(*connection);
    EXPECT_EQ(madeEarly.GetBoundFirstFrame(), 0);
    EXPECT_EQ(madeEarly.GetBoundLastFrame(), 0);

    WriteEmptyFrames(*connection, 0, 999);
    for (const auto& row : {ActivityStateRevision(1, 50, 150, 2), ActivityStateRevision(2, 150, 400, 3),
                            ActivityStateRevision(3, 500, 600, 4), ActivityStateRevision(4, 0, 99, 5)}) {
        ASSERT_TRUE(connection->WriteRevision(row));
    }
    EXPECT_EQ(madeEarly.GetBoundLastFrame(), 0) << "bounds are read once";
    EXPECT_EQ(madeEarly.GetWindowLastFrame(TimeRange(10, 20)), 0);

    const ActivityStatesInWindow statement(*connection);
    EXPECT_EQ(statement.GetBoundFirstFrame(), 0);
    EXPECT_EQ(statement.GetBoundLastFrame(), 999);
    EXPECT_EQ(statement.GetBoundFrameRate(), 10);
    const TimeRange range(10, 20);
    EXPECT_EQ(statement.Read(range, true, true),
              (std::vector<StateInterval>{{1, 100, 150, 2.0}, {2, 150, 199, 3.0}}));
    EXPECT_EQ(statement.Read(range, false, true),
              (std::vector<StateInterval>{{1, 50, 150, 2.0}, {2, 150, 400, 3.0}}));
    EXPECT_EQ(statement.Read(range, false, false),
              (std::vector<StateInterval>{{1, 50, 150, 0.0}, {2, 150, 400, 0.0}}));
    EXPECT_EQ(statement.Read(TimeRange::S_GetUnbounded(), false, true).size(), 4u);

    std::string ignored;
    auto slice = std::make_shared<Connection>();
    ASSERT_TRUE(slice->Open(PathOf("slice2.pxdb"), ignored, true));
    const ActivityStatesInWindow unprepared(*slice);
    EXPECT_EQ(unprepared.GetStatement(), nullptr) << "a slice file has no activity states";
    EXPECT_TRUE(unprepared.GetIntColumnInTimeRange(range, "AgentID", "ActivityState", true).empty());
    EXPECT_TRUE(unprepared.GetAgentIDsInTimeRange(range, true).empty());
    std::string message;
    EXPECT_FALSE(unprepared.IsValid(*slice, message));
    EXPECT_EQ(message.rfind("SQLite error code: SQLITE_ERROR, error message: no such table", 0), 0u) << message;
    EXPECT_TRUE(unprepared.IsValid(*connection)) << "the same SQL prepares on a full file";
}

TEST_F(Statements, ParameterizedStatementsWriteOncePrepareAtOnceAndShare) {
    auto connection = pxtest::NewResults(PathOf("p.pxdb"));
    ASSERT_NE(connection, nullptr);
    int calls = 0;
    const PXParameterizedStatement counted(*connection, [&](std::ostream& sql) {
        ++calls;
        sql << "SELECT Value FROM PXProperties WHERE Key = :Key;";
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(counted.GetSql(), "SELECT Value FROM PXProperties WHERE Key = :Key;");
    EXPECT_TRUE(counted.IsStatementValid());
    EXPECT_NE(counted.PrepareOn(*connection), nullptr);
    EXPECT_THROW({ PXParameterizedStatement empty(*connection, PXParameterizedStatement::Writer{}); },
                 std::bad_function_call);

    PXParameterizedStatement broken(*connection, [](std::ostream& sql) { sql << "SELEC nonsense"; });
    EXPECT_EQ(broken.GetStatement(), nullptr);
    EXPECT_FALSE(broken.IsStatementValid());
    EXPECT_FALSE(broken.IsValid(*connection));
    broken.ShareStatement(counted);
    EXPECT_EQ(broken.GetStatement(), counted.GetStatement());
    EXPECT_EQ(broken.GetSql(), counted.GetSql());

    const struct {
        std::function<std::unique_ptr<PXParameterizedStatement>(db::Connection&)> make;
        const char* sql;
    } texts[] = {
        {[](db::Connection& c) { return std::make_unique<GetFirstFrameStatement>(c, "main"); },
         "SELECT min(FrameNumber) AS FrameNumber FROM main.Frames"},
        {[](db::Connection& c) { return std::make_unique<GetLastFrameStatement>(c, "main"); },
         "SELECT max(FrameNumber) AS FrameNumber FROM main.Frames;"},
        {[](db::Connection& c) { return std::make_unique<GetFrameDataUncompressedSizeStatement>(c); },
         "SELECT FrameSizeInBytes FROM Frames WHERE FrameNumber = :FrameNumber;"},
        {[](db::Connection& c) { return std::make_unique<GetObjectIDByGlobalIDStatement>(c); },
         "SELECT ObjectID FROM ObjectDB WHERE GlobalID == :GlobalID;"},
        {[](db::Connection& c) { return std::make_unique<HasResultsStatement>(c); },
         "SELECT FrameNumber FROM Frames LIMIT 1;"},
    };
    for (const auto& t : texts) {
        const auto statement = t.make(*connection);
        EXPECT_EQ(statement->GetSql(), t.sql);
        EXPECT_NE(statement->GetStatement(), nullptr) << t.sql;
    }
    connection->Close();
    EXPECT_FALSE(counted.IsStatementValid()) << "the prepared form went with the connection";
}

TEST_F(Statements, ObjectIdsAreMappedThroughGlobalIds) {
    auto connection = pxtest::NewResults(PathOf("objects.pxdb"));
    ASSERT_NE(connection, nullptr);
    std::vector<std::pair<px::GlobalID, std::int32_t>> pairs;
    for (int i = 0; i < 1200; ++i) {
        const px::GlobalID id = px::GlobalID::Generate();
        ASSERT_TRUE(connection->WriteRevision(SimObjectDataRevision(id.ToString(), 5000 + i, "object", 1, 0)));
        pairs.emplace_back(id, i);
    }

    const std::string script = Connection::MakeTempGlobalIDScript(pairs, connection->GetCompoundSelectLimit());
    std::vector<int> rowsPerInsert;
    std::istringstream lines(script);
    std::string line;
    std::vector<std::string> heads;
    while (std::getline(lines, line)) {
        heads.push_back(line.substr(0, line.find(" VALUES ")));
        if (line.rfind("INSERT", 0) == 0) {
            int rows = 0;
            for (std::size_t at = line.find("('"); at != std::string::npos; at = line.find("('", at + 1)) ++rows;
            rowsPerInsert.push_back(rows);
        }
    }
    EXPECT_EQ(rowsPerInsert, (std::vector<int>{500, 500, 200}));
    EXPECT_EQ(heads[0], "DROP TABLE IF EXISTS TempGlobalAndExternalIDs;");
    EXPECT_EQ(heads[1],
              "CREATE TEMP TABLE TempGlobalAndExternalIDs (GlobalID TEXT NOT NULL PRIMARY KEY, ObjectID INTEGER NOT "
              "NULL);");
    EXPECT_EQ(heads[2], "INSERT OR IGNORE INTO TempGlobalAndExternalIDs");

    const auto ids = connection->GetInternalObjectIDs(pairs);
    ASSERT_EQ(ids.size(), 1200u);
    for (int i = 0; i < 1200; ++i) EXPECT_EQ(ids.at(i), 5000 + i);
    EXPECT_TRUE(connection->GetInternalObjectIDs({}).empty());

    // A GlobalID listed twice keeps its first id; later pairs still map.
    const px::GlobalID unknown = px::GlobalID::Generate();
    const auto repeated = connection->GetInternalObjectIDs(
        {{pairs[0].first, 1}, {pairs[1].first, 2}, {pairs[0].first, 3}, {unknown, 4}, {pairs[2].first, 5}});
    EXPECT_EQ(repeated, (std::unordered_map<std::int32_t, std::int32_t>{{1, 5000}, {2, 5001}, {5, 5002}}));

    EXPECT_EQ(GetObjectIDsByGlobalIDs(*connection, {pairs[7].first, unknown, pairs[0].first}),
              (std::vector<std::string>{"5007", "-1", "5000"}));
    EXPECT_TRUE(GetObjectIDsByGlobalIDs(*connection, {}).empty());
}

TEST(StatementTexts, JoinWithCommasAndTheRangeKeys) {
    EXPECT_EQ(JoinWithCommas({"1", "2", "3"}), "1,2,3");
    EXPECT_EQ(JoinWithCommas({"17"}), "17");
    EXPECT_EQ(JoinWithCommas({}), "");

    const std::pair<std::string_view, const char*> keys[] = {
        {param::kMaxActivityState, ":MaxActivityState"}, {param::kMaxFirstFrame, ":MaxFirstFrame"},
        {param::kMaxFrameNumber, ":MaxFrameNumber"},     {param::kMaxLastFrame, ":MaxLastFrame"},
        {param::kMaxX, ":MaxX"},                         {param::kMaxY, ":MaxY"},
        {param::kMaxZ, ":MaxZ"},                         {param::kMinActivityState, ":MinActivityState"},
        {param::kMinFirstFrame, ":MinFirstFrame"},       {param::kMinFrameNumber, ":MinFrameNumber"},
        {param::kMinLastFrame, ":MinLastFrame"},         {param::kMinX, ":MinX"},
        {param::kMinY, ":MinY"},                         {param::kMinZ, ":MinZ"},
    };
    for (const auto& [key, text] : keys) EXPECT_EQ(key, text);
}

}  // namespace
