#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "resultdb/DatabaseClient.h"
#include "resultdb/StateInterval.h"

class TimeRange;

namespace db {
class Connection;
class Statement;
}  // namespace db

namespace px {
class GlobalID;
}

namespace resultdb {

class Connection;

// The frames a time range covers, cut to the recorded frames first..last:
// second s begins at frame s * rate; the end second is exclusive, so 10 s to
// 20 s at 10 frames per second is frames 100 to 199. Computed in 64 bits and
// held within the int range.
std::int32_t GetWindowFirstFrame(const TimeRange& range, std::int32_t firstFrame, std::int32_t rate);
std::int32_t GetWindowLastFrame(const TimeRange& range, std::int32_t lastFrame, std::int32_t rate);

// Base of every reader of a results database.
class PXStatement : public DatabaseClient {
public:
    virtual ~PXStatement() = default;
    // Whether the statement's SQL prepares on connection; message receives
    // SQLite's error text when it does not.
    virtual bool IsValid(db::Connection& connection, std::string& message) const = 0;
    virtual bool IsValid(db::Connection& connection) const;
};

// A statement whose SQL is written once, by a writer function, and prepared
// at once. A text that does not prepare leaves the statement empty; the
// object still exists and its readers answer nothing.
class PXParameterizedStatement : public PXStatement {
public:
    using Writer = std::function<void(std::ostream&)>;

    // Calls writer once; an empty writer throws std::bad_function_call.
    PXParameterizedStatement(db::Connection& connection, const Writer& writer);
    ~PXParameterizedStatement() override;

    bool IsValid(db::Connection& connection, std::string& message) const override;
    using PXStatement::IsValid;

    // Null when the SQL did not prepare.
    const std::shared_ptr<db::Statement>& GetStatement() const { return statement_; }
    const std::string& GetSql() const { return sql_; }
    // Uses other's prepared statement (and its text) from now on.
    void ShareStatement(const PXParameterizedStatement& other);
    // The same SQL prepared on another connection; null when it does not prepare.
    std::shared_ptr<db::Statement> PrepareOn(db::Connection& connection) const;
    std::shared_ptr<db::Statement> PrepareOn(db::Connection& connection, std::string& message) const;
    // The held statement's connection and prepared form are both alive;
    // false without a statement.
    bool IsStatementValid() const;

private:
    std::shared_ptr<db::Statement> statement_;
    std::string sql_;
};

// The recorded frames of schema "main" and the frame rate, read when a
// bounded statement is made and never refreshed.
class PXStatementBound {
public:
    explicit PXStatementBound(Connection& connection);

    std::int32_t GetBoundFirstFrame() const { return firstFrame_; }
    std::int32_t GetBoundLastFrame() const { return lastFrame_; }
    std::int32_t GetBoundFrameRate() const { return frameRate_; }
    // The frame window of a range within the bounds.
    std::int32_t GetWindowFirstFrame(const TimeRange& range) const;
    std::int32_t GetWindowLastFrame(const TimeRange& range) const;

private:
    std::int32_t firstFrame_ = -1;
    std::int32_t lastFrame_ = -1;
    std::int32_t frameRate_ = 0;
};

class PXBoundedStatement : public PXStatement, public PXStatementBound {
public:
    explicit PXBoundedStatement(Connection& connection) : PXStatementBound(connection) {}
};

// Base of the readers of state intervals over a time window. Their SQL binds
// the window END to ":FirstFrame" and the window START to ":LastFrame"
// ("FirstFrame <= :FirstFrame AND LastFrame >= :LastFrame"), so a row is
// read when its interval overlaps the window.
class PXBoundedParameterizedStatement : public PXParameterizedStatement, public PXStatementBound {
public:
    PXBoundedParameterizedStatement(Connection& connection, const Writer& writer);

    // Runs the statement, bound by the caller beforehand, and reads one
    // interval per row: idColumn (as int32), "FirstFrame", "LastFrame" and
    // valueColumn (as double). With clip, the ends are held within the
    // window of range; no row is dropped. Empty without a statement.
    std::vector<StateInterval> GetIntColumnInTimeRange(const TimeRange& range, const std::string& idColumn,
                                                       const std::string& valueColumn, bool clip) const;
    // The same with every value 0; logs "Invalid database statement." (DEBUG)
    // when there is no statement.
    std::vector<StateInterval> GetIntColumnInTimeRange(const TimeRange& range, const std::string& idColumn,
                                                       bool clip) const;
    // The two forms above with the id column "AgentID".
    std::vector<StateInterval> GetAgentIDsInTimeRange(const TimeRange& range, const std::string& valueColumn,
                                                      bool clip) const;
    std::vector<StateInterval> GetAgentIDsInTimeRange(const TimeRange& range, bool clip) const;

private:
    std::vector<StateInterval> ReadIntervals(const TimeRange& range, const std::string& idColumn,
                                             const std::string* valueColumn, bool clip) const;
};

// The statements a connection runs itself. The schema name is written into
// the SQL as given: callers pass plain identifiers only.
class GetFirstFrameStatement : public PXParameterizedStatement {
public:
    GetFirstFrameStatement(db::Connection& connection, const std::string& schema);
};

class GetLastFrameStatement : public PXParameterizedStatement {
public:
    GetLastFrameStatement(db::Connection& connection, const std::string& schema);
};

class GetFrameDataUncompressedSizeStatement : public PXParameterizedStatement {
public:
    explicit GetFrameDataUncompressedSizeStatement(db::Connection& connection);
};

class GetObjectIDByGlobalIDStatement : public PXParameterizedStatement {
public:
    explicit GetObjectIDByGlobalIDStatement(db::Connection& connection);
};

class HasResultsStatement : public PXParameterizedStatement {
public:
    explicit HasResultsStatement(db::Connection& connection);
};

// The texts joined by "," without blanks: id lists for IN (...) clauses.
std::string JoinWithCommas(const std::vector<std::string>& texts);

// One decimal text per id, in order: the object's ObjectID in "ObjectDB",
// "-1" when the database does not know it.
std::vector<std::string> GetObjectIDsByGlobalIDs(db::Connection& connection, const std::vector<px::GlobalID>& ids);

}  // namespace resultdb
