#include "resultdb/Statements.h"

#include <algorithm>
#include <limits>
#include <sstream>

#include "attributes/constants/ResultDbNames.h"
#include "core/DbConnection.h"
#include "core/DbStatement.h"
#include "core/GlobalID.h"
#include "core/Logger.h"
#include "math/TimeRange.h"
#include "resultdb/Connection.h"

namespace resultdb {

namespace {

namespace t = table;
namespace c = column;

std::string Str(std::string_view text) { return std::string(text); }

std::int32_t ClampToInt(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(value < low ? low : (value > high ? high : value));
}

}  // namespace

std::int32_t GetWindowFirstFrame(const TimeRange& range, std::int32_t firstFrame, std::int32_t rate) {
    if (!range.HasStartTime()) return firstFrame;
    return std::max(firstFrame, ClampToInt(static_cast<std::int64_t>(rate) * range.GetStart()));
}

std::int32_t GetWindowLastFrame(const TimeRange& range, std::int32_t lastFrame, std::int32_t rate) {
    if (!range.HasEndTime()) return lastFrame;
    return std::min(lastFrame, ClampToInt(static_cast<std::int64_t>(rate) * range.GetEnd() - 1));
}

// ------------------------------------------------------------ PXStatement

bool PXStatement::IsValid(db::Connection& connection) const {
    std::string ignored;
    return IsValid(connection, ignored);
}

// ------------------------------------------------------------ PXParameterizedStatement

PXParameterizedStatement::PXParameterizedStatement(db::Connection& connection, const Writer& writer) {
    std::ostringstream text;
    writer(text);  // an empty writer throws std::bad_function_call
    sql_ = text.str();
    statement_ = connection.Prepare(sql_);
}

PXParameterizedStatement::~PXParameterizedStatement() = default;

bool PXParameterizedStatement::IsValid(db::Connection& connection, std::string& message) const {
    return PrepareOn(connection, message) != nullptr;
}

void PXParameterizedStatement::ShareStatement(const PXParameterizedStatement& other) {
    statement_ = other.statement_;
    sql_ = statement_ ? statement_->GetSql() : std::string();
}

std::shared_ptr<db::Statement> PXParameterizedStatement::PrepareOn(db::Connection& connection) const {
    std::string ignored;
    return PrepareOn(connection, ignored);
}

std::shared_ptr<db::Statement> PXParameterizedStatement::PrepareOn(db::Connection& connection,
                                                                   std::string& message) const {
    return connection.Prepare(sql_, message);
}

bool PXParameterizedStatement::IsStatementValid() const { return statement_ && statement_->IsValid(); }

// ------------------------------------------------------------ bounds

PXStatementBound::PXStatementBound(Connection& connection)
    : firstFrame_(connection.GetFirstFrame("main")),
      lastFrame_(connection.GetLastFrame("main")),
      frameRate_(connection.GetFrameRate()) {}

std::int32_t PXStatementBound::GetWindowFirstFrame(const TimeRange& range) const {
    return resultdb::GetWindowFirstFrame(range, firstFrame_, frameRate_);
}

std::int32_t PXStatementBound::GetWindowLastFrame(const TimeRange& range) const {
    return resultdb::GetWindowLastFrame(range, lastFrame_, frameRate_);
}

PXBoundedParameterizedStatement::PXBoundedParameterizedStatement(Connection& connection, const Writer& writer)
    : PXParameterizedStatement(connection, Writer(writer)), PXStatementBound(connection) {}

std::vector<StateInterval> PXBoundedParameterizedStatement::ReadIntervals(const TimeRange& range,
                                                                          const std::string& idColumn,
                                                                          const std::string* valueColumn,
                                                                          bool clip) const {
    std::vector<StateInterval> intervals;
    const std::shared_ptr<db::Statement>& statement = GetStatement();
    if (!statement) return intervals;
    const std::int32_t windowFirst = GetWindowFirstFrame(range);
    const std::int32_t windowLast = GetWindowLastFrame(range);
    if (!statement->Begin()) return intervals;
    const std::string firstColumn = Str(c::kFirstFrame);
    const std::string lastColumn = Str(c::kLastFrame);
    while (statement->NextRow()) {
        StateInterval interval(static_cast<std::int32_t>(statement->GetInt64(idColumn)),
                               static_cast<std::int32_t>(statement->GetInt64(firstColumn)),
                               static_cast<std::int32_t>(statement->GetInt64(lastColumn)),
                               valueColumn != nullptr ? statement->GetDouble(*valueColumn) : 0.0);
        if (clip) {
            interval.firstFrame = std::max(interval.firstFrame, windowFirst);
            interval.lastFrame = std::min(interval.lastFrame, windowLast);
        }
        intervals.push_back(interval);
    }
    statement->End();
    return intervals;
}

std::vector<StateInterval> PXBoundedParameterizedStatement::GetIntColumnInTimeRange(const TimeRange& range,
                                                                                    const std::string& idColumn,
                                                                                    const std::string& valueColumn,
                                                                                    bool clip) const {
    return ReadIntervals(range, idColumn, &valueColumn, clip);
}

std::vector<StateInterval> PXBoundedParameterizedStatement::GetIntColumnInTimeRange(const TimeRange& range,
                                                                                    const std::string& idColumn,
                                                                                    bool clip) const {
    if (!GetStatement()) {
        GlobalLog << vq::Log::DEBUG << "Invalid database statement." << std::endl;
        return {};
    }
    return ReadIntervals(range, idColumn, nullptr, clip);
}

std::vector<StateInterval> PXBoundedParameterizedStatement::GetAgentIDsInTimeRange(const TimeRange& range,
                                                                                   const std::string& valueColumn,
                                                                                   bool clip) const {
    return GetIntColumnInTimeRange(range, Str(c::kAgentID), valueColumn, clip);
}

std::vector<StateInterval> PXBoundedParameterizedStatement::GetAgentIDsInTimeRange(const TimeRange& range,
                                                                                   bool clip) const {
    return GetIntColumnInTimeRange(range, Str(c::kAgentID), clip);
}

// ------------------------------------------------------------ connection statements

GetFirstFrameStatement::GetFirstFrameStatement(db::Connection& connection, const std::string& schema)
    : PXParameterizedStatement(connection, [&](std::ostream& sql) {
          sql << "SELECT min(" << c::kFrameNumber << ") AS " << c::kFrameNumber << " FROM " << schema << "."
              << t::kFrames;
      }) {}

GetLastFrameStatement::GetLastFrameStatement(db::Connection& connection, const std::string& schema)
    : PXParameterizedStatement(connection, [&](std::ostream& sql) {
          sql << "SELECT max(" << c::kFrameNumber << ") AS " << c::kFrameNumber << " FROM " << schema << "."
              << t::kFrames << ";";
      }) {}

GetFrameDataUncompressedSizeStatement::GetFrameDataUncompressedSizeStatement(db::Connection& connection)
    : PXParameterizedStatement(connection, [](std::ostream& sql) {
          sql << "SELECT " << c::kFrameSizeInBytes << " FROM " << t::kFrames << " WHERE " << c::kFrameNumber << " = "
              << param::kFrameNumber << ";";
      }) {}

GetObjectIDByGlobalIDStatement::GetObjectIDByGlobalIDStatement(db::Connection& connection)
    : PXParameterizedStatement(connection, [](std::ostream& sql) {
          sql << "SELECT " << c::kObjectID << " FROM " << t::kObjectDB << " WHERE " << c::kGlobalID
              << " == " << param::kGlobalID << ";";
      }) {}

HasResultsStatement::HasResultsStatement(db::Connection& connection)
    : PXParameterizedStatement(connection, [](std::ostream& sql) {
          sql << "SELECT " << c::kFrameNumber << " FROM " << t::kFrames << " LIMIT 1;";
      }) {}

// ------------------------------------------------------------ helpers

std::string JoinWithCommas(const std::vector<std::string>& texts) {
    std::string joined;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i != 0) joined += ',';
        joined += texts[i];
    }
    return joined;
}

std::vector<std::string> GetObjectIDsByGlobalIDs(db::Connection& connection, const std::vector<px::GlobalID>& ids) {
    std::vector<std::string> objectIds;
    objectIds.reserve(ids.size());
    const GetObjectIDByGlobalIDStatement lookup(connection);
    const std::shared_ptr<db::Statement>& statement = lookup.GetStatement();
    for (const px::GlobalID& id : ids) {
        std::int64_t objectId = -1;
        if (statement && statement->Begin()) {
            statement->BindText(Str(param::kGlobalID), id.ToString());
            if (statement->NextRow()) objectId = statement->GetInt64(Str(c::kObjectID));
            statement->End();
        }
        objectIds.push_back(std::to_string(objectId));
    }
    return objectIds;
}

}  // namespace resultdb
