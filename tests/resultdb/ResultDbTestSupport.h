#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "core/DbConnection.h"
#include "core/DbStatement.h"
#include "resultdb/ByteStream.h"
#include "resultdb/Connection.h"
#include "resultdb/DatabaseRevision.h"
#include "resultdb/FrameData.h"

namespace pxtest {

// Every creator of a results file, in the order a new file runs them.
void CreateAllTables(db::Connection& connection);

// Writes rows the way the writer thread does: the statement list of a class is
// prepared on its first row, then each row is begun, bound, executed and ended.
class RowWriter {
public:
    explicit RowWriter(db::Connection& connection) : connection_(connection) {}

    // The result of the execution; false also when the class could not be prepared.
    bool Write(const resultdb::DatabaseRevision& row);
    resultdb::StatementList& StatementsOf(const resultdb::DatabaseRevision& row);

private:
    db::Connection& connection_;
    std::map<std::type_index, resultdb::StatementList> cache_;
};

// A second, read-only handle on a file, through plain sqlite3 calls.
class RawReader {
public:
    explicit RawReader(const std::string& path);
    ~RawReader();
    RawReader(const RawReader&) = delete;
    RawReader& operator=(const RawReader&) = delete;

    // Every row, each value as text ("NULL" for NULL).
    std::vector<std::vector<std::string>> Rows(const std::string& sql) const;
    // The first column of the first row, or "<none>".
    std::string Value(const std::string& sql) const;

private:
    sqlite3* handle_ = nullptr;
};

// A fresh results file per test with an open connection.
class ResultFileTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }
    // Commits, then reads through a second handle.
    RawReader Reader();

    std::filesystem::path folder_;
    std::shared_ptr<db::Connection> connection_;
};

// The stream form of a row.
resultdb::Bytes StreamOf(const resultdb::DatabaseRevision& row);

// A fresh folder per test for results files made through resultdb::Connection.
class ResultsFolderTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

    std::filesystem::path folder_;
};

// Agent id's record in frame f: position (id + f, 2 f, -id), other fields fixed.
resultdb::AgentData AgentAt(std::int32_t id, int frame);
// Frame f with the given agents.
std::unique_ptr<resultdb::FrameData> FrameOf(int frame, const std::vector<std::int32_t>& agents);

// A finished recording the recorder's way: the run's properties (frame
// length 1 / rate, frame data 8.0), frames first..last with agents 1 to 3
// (frames that divide by 7 have none), then the end row; committed.
void Record(resultdb::Connection& connection, int first, int last, int rate);

// A new results file (full table set), or null.
std::shared_ptr<resultdb::Connection> NewResults(const std::string& path);

// Sets the version properties of a file, committed.
void SetVersions(resultdb::Connection& connection, int major, int minor, const std::string& branch,
                 int frameMajor, int frameMinor);

}  // namespace pxtest
