#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "resultdb/DatabaseClient.h"

namespace db {
class Connection;
class Statement;
}  // namespace db

namespace resultdb {

class InputByteStream;
class OutputByteStream;
class FrameDataRevision;
class ElevatorFrameDataRevision;

// The prepared statements of one row class on one connection. Every row class
// keeps exactly one entry; an entry is empty when its preparation failed.
using StatementList = std::vector<std::shared_ptr<db::Statement>>;

// One pending row (or group of rows) of one table of a results file. The
// recorder builds it complete; the writer thread prepares its class's INSERT
// once per connection, binds the row's values, runs the statement and deletes
// the row. Each class also streams its values to bytes and back.
class DatabaseRevision : public DatabaseClient {
public:
    virtual ~DatabaseRevision() = default;

    // The class name, e.g. "ActionLogRevision".
    virtual std::string GetName() const;
    // Leaves exactly one entry in statements: the class's INSERT prepared on
    // connection (empty when that fails). Looks at no value of the row.
    virtual void PrepareStatements(db::Connection& connection, StatementList& statements) const = 0;
    // Binds the row to the begun statement of entry 0, by parameter name.
    virtual void BindParameters(StatementList& statements) const = 0;
    virtual void Write(OutputByteStream& stream) const = 0;
    // Replaces the values by those read; when the stream ends early or
    // announces more than it holds, the row becomes the class's empty row
    // and the stream is failed.
    virtual void Read(InputByteStream& stream) = 0;
    virtual bool IsMergeable() const;
    // Takes the records of another part of the same frame; the count taken,
    // or -1 when nothing was merged.
    virtual std::int32_t Merge(DatabaseRevision& other);
    virtual FrameDataRevision* AsFrameDataRevision();
    virtual const FrameDataRevision* AsFrameDataRevision() const;
    virtual ElevatorFrameDataRevision* AsElevatorFrameDataRevision();
    virtual const ElevatorFrameDataRevision* AsElevatorFrameDataRevision() const;

protected:
    DatabaseRevision() = default;
    DatabaseRevision(const DatabaseRevision&) = default;
    DatabaseRevision& operator=(const DatabaseRevision&) = default;
};

}  // namespace resultdb
