#include "core/DbConnection.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/DbStatement.h"
#include "tests/core/DbTestSupport.h"

namespace {

using db::Connection;

// Reads the single value of a one-row query, as text.
std::string QueryText(Connection& connection, const std::string& sql) {
    auto statement = connection.Prepare(sql);
    if (!statement || !statement->Begin()) return "<no statement>";
    std::string value = "<no row>";
    if (statement->NextRow()) value = statement->GetText("v");
    statement->End();
    return value;
}

class CountingAllocator : public Connection::BlobAllocator {
public:
    void* Allocate(int size) override {
        ++calls;
        lastSize = size;
        return inner.Allocate(size);
    }
    int calls = 0;
    int lastSize = 0;
    Connection::VectorBlobAllocator inner;
};

using DbConnection = DbTest;

TEST_F(DbConnection, UnopenedConnectionAnswersWithResultsOnly) {
    auto connection = std::make_shared<Connection>();
    EXPECT_FALSE(connection->Open("", ""));
    EXPECT_FALSE(connection->IsOpen());
    EXPECT_EQ(Connection::Create("", ""), nullptr);
    EXPECT_FALSE(connection->Execute("CREATE TABLE T (A)"));
    EXPECT_FALSE(connection->Commit());
    EXPECT_EQ(connection->Prepare("SELECT 1"), nullptr);
    EXPECT_EQ(connection->GetErrorText(5), "Error during database initialization");
    EXPECT_EQ(connection->GetCompoundSelectLimit(), 500);
    CountingAllocator allocator;
    connection->ReadBlob("T", "A", 1, allocator);
    EXPECT_EQ(allocator.calls, 0);
}

TEST_F(DbConnection, OpenCreatesFileWithFixedSettings) {
    const std::string path = PathOf("new.pxdb");
    auto connection = Connection::Create(path, "");
    ASSERT_NE(connection, nullptr);
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_TRUE(connection->Execute("CREATE TABLE T (A INTEGER)"));
    EXPECT_TRUE(connection->Commit());
    EXPECT_EQ(QueryText(*connection, "SELECT page_size AS v FROM pragma_page_size"), "8192");
    EXPECT_EQ(QueryText(*connection, "SELECT synchronous AS v FROM pragma_synchronous"), "0");
    EXPECT_EQ(QueryText(*connection, "SELECT journal_mode AS v FROM pragma_journal_mode"), "truncate");
    EXPECT_EQ(connection->GetCompoundSelectLimit(), 500);
}

TEST_F(DbConnection, WritesBecomeVisibleToOthersOnlyAfterCommit) {
    const std::string path = PathOf("shared.pxdb");
    auto writer = Connection::Create(path, "");
    ASSERT_NE(writer, nullptr);
    ASSERT_TRUE(writer->Execute("CREATE TABLE T (A INTEGER)"));
    ASSERT_TRUE(writer->Commit());
    auto reader = Connection::Create(path, "");
    ASSERT_NE(reader, nullptr);

    ASSERT_TRUE(writer->Execute("INSERT INTO T VALUES (42)"));
    EXPECT_EQ(QueryText(*reader, "SELECT count(*) AS v FROM T"), "0");
    ASSERT_TRUE(reader->Commit());  // the reader's own transaction holds a read lock until then

    EXPECT_TRUE(writer->Commit());
    EXPECT_EQ(QueryText(*reader, "SELECT count(*) AS v FROM T"), "1");
}

TEST_F(DbConnection, ErrorTextNamesTheCode) {
    auto connection = Connection::Create(PathOf("e.pxdb"), "");
    ASSERT_NE(connection, nullptr);
    const struct {
        int code;
        const char* start;
    } cases[] = {
        {1, "SQLite error code: SQLITE_ERROR, error message: "},
        {5, "SQLite error code: SQLITE_BUSY, error message: "},
        {19, "SQLite error code: SQLITE_CONSTRAINT, error message: "},
        {26, "SQLite error code: SQLITE_NOTADB, error message: "},
        {0, "SQLite error code: 0, error message: "},
        {101, "SQLite error code: 101, error message: "},
    };
    for (const auto& c : cases) {
        const std::string text = connection->GetErrorText(c.code);
        EXPECT_EQ(text.rfind(c.start, 0), 0u) << text;
        EXPECT_EQ(text.back(), '\n');
    }
}

TEST_F(DbConnection, PrepareRefusesBadTextAndUnnamedParameters) {
    auto connection = Connection::Create(PathOf("p.pxdb"), "");
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(connection->Execute("CREATE TABLE T (A INTEGER, B TEXT)"));

    std::string error;
    EXPECT_EQ(connection->Prepare("SELEKT * FROM T", error), nullptr);
    EXPECT_EQ(error.rfind("SQLite error code: SQLITE_ERROR", 0), 0u) << error;

    for (const char* sql : {"SELECT A FROM T WHERE A = ?", "SELECT A FROM T WHERE A = ?1",
                            "SELECT A FROM T WHERE A = $x", "SELECT A FROM T WHERE A = @x",
                            "SELECT A FROM T WHERE A = :x AND B = ?"}) {
        EXPECT_EQ(connection->Prepare(sql), nullptr) << sql;
    }
    EXPECT_NE(connection->Prepare("SELECT A FROM T WHERE A = :x"), nullptr);
    EXPECT_EQ(connection->Prepare("   "), nullptr);  // no statement in the text
}

TEST_F(DbConnection, CloseInvalidatesStatementsAndCommitsPendingWrites) {
    const std::string path = PathOf("c.pxdb");
    auto connection = Connection::Create(path, "");
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(connection->Execute("CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (1)"));
    auto statement = connection->Prepare("SELECT A FROM T");
    ASSERT_NE(statement, nullptr);
    EXPECT_TRUE(statement->IsValid());

    connection->Close();
    EXPECT_FALSE(connection->IsOpen());
    EXPECT_FALSE(statement->IsValid());
    EXPECT_FALSE(statement->Begin());
    EXPECT_FALSE(connection->Execute("INSERT INTO T VALUES (2)"));

    auto other = Connection::Create(path, "");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(QueryText(*other, "SELECT count(*) AS v FROM T"), "1");
}

TEST_F(DbConnection, OpenOnAnOpenConnectionCommitsFirst) {
    const std::string first = PathOf("first.pxdb");
    auto connection = Connection::Create(first, "");
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(connection->Execute("CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (1)"));
    ASSERT_TRUE(connection->Open(PathOf("second.pxdb"), ""));

    auto check = Connection::Create(first, "");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(QueryText(*check, "SELECT count(*) AS v FROM T"), "1");
}

TEST_F(DbConnection, RecreateLeavesAnEmptyDatabase) {
    const std::string path = PathOf("r.pxdb");
    auto connection = Connection::Create(path, "");
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(connection->Execute("CREATE TABLE T (A INTEGER); INSERT INTO T VALUES (1)"));
    ASSERT_TRUE(connection->Commit());

    EXPECT_TRUE(connection->Recreate());
    EXPECT_TRUE(connection->IsOpen());
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(QueryText(*connection, "SELECT count(*) AS v FROM sqlite_master"), "0");

    // The file is gone before the open: the deletion fails, the open does not.
    std::filesystem::remove(path);
    EXPECT_FALSE(connection->Recreate());
    EXPECT_TRUE(connection->IsOpen());
}

TEST_F(DbConnection, RecreateRefusesNameThatIsNotUtf8) {
    auto connection = Connection::Create(PathOf("bad\xC3(name.pxdb"), "");
    ASSERT_NE(connection, nullptr);
    EXPECT_THROW(connection->Recreate(), std::range_error);
    EXPECT_FALSE(connection->IsOpen());
}

TEST_F(DbConnection, OpenRefusesFileThatIsNotADatabase) {
    const std::string path = PathOf("text.pxdb");
    std::ofstream(path) << std::string(4096, 'x');
    auto connection = std::make_shared<Connection>();
    EXPECT_FALSE(connection->Open(path, ""));
    EXPECT_FALSE(connection->IsOpen());
}

// A refused open keeps SQLite's reason, so callers can tell the user why;
// the next successful open forgets it.
TEST_F(DbConnection, FailedOpenKeepsSqliteReason) {
    {
        auto full = Connection::Create(PathOf("full.pxdb"), "");
        ASSERT_NE(full, nullptr);
        ASSERT_TRUE(full->Execute("CREATE TABLE t (v BLOB)"));
        for (int i = 0; i < 64; ++i) ASSERT_TRUE(full->Execute("INSERT INTO t VALUES (zeroblob(8192))"));
        full->Close();
    }
    const auto fullSize = std::filesystem::file_size(PathOf("full.pxdb"));
    std::filesystem::copy_file(PathOf("full.pxdb"), PathOf("half.pxdb"));
    std::filesystem::resize_file(PathOf("half.pxdb"), fullSize / 2);
    std::ofstream(PathOf("text.pxdb")) << "not a database at all, just some words\n";
    std::filesystem::create_directory(PathOf("folder.pxdb"));

    const struct {
        const char* name;
        const char* code;
    } cases[] = {
        {"text.pxdb", "SQLITE_NOTADB"},
        {"half.pxdb", "SQLITE_CORRUPT"},
        {"folder.pxdb", "SQLITE_CANTOPEN"},
        {"missing-folder/x.pxdb", "SQLITE_CANTOPEN"},
    };
    for (const auto& c : cases) {
        auto connection = std::make_shared<Connection>();
        EXPECT_FALSE(connection->Open(PathOf(c.name), "")) << c.name;
        const std::string& text = connection->GetOpenErrorText();
        EXPECT_EQ(text.rfind(std::string("SQLite error code: ") + c.code + ", error message: ", 0), 0u)
            << c.name << ": " << text;
        EXPECT_EQ(text.back(), '\n') << c.name;
        EXPECT_TRUE(connection->Open(PathOf("good.pxdb"), ""));
        EXPECT_EQ(connection->GetOpenErrorText(), "") << c.name;
    }
    EXPECT_EQ(std::filesystem::file_size(PathOf("half.pxdb")), fullSize / 2) << "a refused file is left as it was";
}

TEST_F(DbConnection, PreparingNeedsSharedOwnership) {
    Connection unowned;
    EXPECT_THROW(unowned.Open(PathOf("u.pxdb"), ""), std::bad_weak_ptr);
    EXPECT_FALSE(unowned.IsOpen());
}

TEST_F(DbConnection, ReadBlobAsksAllocatorOnlyForExistingCells) {
    auto connection = Connection::Create(PathOf("b.pxdb"), "");
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(connection->Execute(
        "CREATE TABLE F (Data BLOB); INSERT INTO F (rowid, Data) VALUES (1, x'00010203040506070809'), (2, x'')"));

    CountingAllocator missing;
    connection->ReadBlob("F", "Data", 99, missing);
    EXPECT_EQ(missing.calls, 0);

    CountingAllocator empty;
    connection->ReadBlob("F", "Data", 2, empty);
    EXPECT_EQ(empty.calls, 0);

    CountingAllocator ten;
    connection->ReadBlob("main", "F", "Data", 1, ten);
    EXPECT_EQ(ten.calls, 1);
    EXPECT_EQ(ten.lastSize, 10);
    EXPECT_EQ(ten.inner.GetBytes(), (std::vector<unsigned char>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    CountingAllocator noTable;
    connection->ReadBlob("Nope", "Data", 1, noTable);
    EXPECT_EQ(noTable.calls, 0);
}

TEST_F(DbConnection, AttachQuotesNamesAndFailureKeepsTheTransaction) {
    const std::string otherPath = PathOf("it's \"other\".pxdb");
    {
        auto other = Connection::Create(otherPath, "");
        ASSERT_NE(other, nullptr);
        ASSERT_TRUE(other->Execute("CREATE TABLE O (A INTEGER); INSERT INTO O VALUES (7)"));
    }
    const std::string path = PathOf("main.pxdb");
    auto connection = Connection::Create(path, "");
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(connection->Execute("CREATE TABLE T (A INTEGER)"));

    EXPECT_TRUE(connection->Attach(otherPath, "we\"ird"));
    EXPECT_EQ(QueryText(*connection, "SELECT A AS v FROM \"we\"\"ird\".O"), "7");
    EXPECT_TRUE(connection->Detach("we\"ird"));

    // A failed attach still leaves one transaction open: commits keep working
    // and writes stay private until the next commit.
    EXPECT_FALSE(connection->Attach(PathOf("no/such/folder/x.pxdb"), "x"));
    EXPECT_TRUE(connection->Commit());
    ASSERT_TRUE(connection->Execute("INSERT INTO T VALUES (1)"));
    auto reader = Connection::Create(path, "");
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(QueryText(*reader, "SELECT count(*) AS v FROM T"), "0");
    ASSERT_TRUE(reader->Commit());
    EXPECT_TRUE(connection->Commit());
    EXPECT_EQ(QueryText(*reader, "SELECT count(*) AS v FROM T"), "1");
}

}  // namespace
