#include "core/DbStatement.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "core/DbConnection.h"
#include "tests/core/DbTestSupport.h"
#include "tests/core/WaitUntil.h"

namespace {

using db::Connection;
using db::Statement;
using Bytes = std::vector<unsigned char>;

class DbStatement : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        connection_ = Connection::Create(PathOf("s.pxdb"), "");
        ASSERT_NE(connection_, nullptr);
        ASSERT_TRUE(connection_->Execute(
            "CREATE TABLE Frames (FrameNumber INTEGER PRIMARY KEY, Name TEXT, Value REAL, Data BLOB);"
            "INSERT INTO Frames VALUES (5, 'five', 5.5, x'0102'), (6, NULL, 6, x''), (7, 'seven', 7, NULL)"));
    }

    std::int64_t Count(const std::string& where) {
        auto statement = connection_->Prepare("SELECT count(*) AS n FROM Frames WHERE " + where);
        if (!statement || !statement->Begin()) return -100;
        const std::int64_t n = statement->NextRow() ? statement->GetInt64("n") : -100;
        statement->End();
        return n;
    }

    std::shared_ptr<Connection> connection_;
};

TEST_F(DbStatement, ParametersAreIndexedWithTheirColon) {
    auto statement = connection_->Prepare("SELECT Value FROM Frames WHERE Name = :Name OR FrameNumber = :Frame "
                                          "OR :Name IS NULL");
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(statement->ParameterIndex(":Name"), 1);
    EXPECT_EQ(statement->ParameterIndex(":Frame"), 2);
    EXPECT_EQ(statement->ParameterIndex("Name"), -1);
    EXPECT_NE(statement->GetID(), 0);
}

TEST_F(DbStatement, QueryRunReadsColumnsByName) {
    auto statement = connection_->Prepare("SELECT FrameNumber, Name, Value, Data FROM Frames "
                                          "WHERE FrameNumber >= :FrameNumber ORDER BY FrameNumber");
    ASSERT_NE(statement, nullptr);
    ASSERT_TRUE(statement->Begin());
    statement->BindInt64(":FrameNumber", 5);
    statement->BindInt64(":NoSuchParameter", 1);  // ignored

    ASSERT_TRUE(statement->NextRow());
    EXPECT_EQ(statement->GetInt64("FrameNumber"), 5);
    EXPECT_EQ(statement->GetText("Name"), "five");
    EXPECT_DOUBLE_EQ(statement->GetDouble("Value"), 5.5);
    EXPECT_EQ(statement->GetBlob("Data"), (Bytes{1, 2}));
    EXPECT_EQ(statement->GetInt64("Missing"), -1);
    EXPECT_EQ(statement->GetDouble("Missing"), -1.0);
    EXPECT_EQ(statement->ColumnIndex("Data"), 3);

    ASSERT_TRUE(statement->NextRow());
    EXPECT_EQ(statement->GetText("Name"), "");          // SQL NULL
    EXPECT_DOUBLE_EQ(statement->GetDouble("Value"), 6);  // integer converted
    EXPECT_TRUE(statement->GetBlob("Data").empty());    // empty BLOB

    ASSERT_TRUE(statement->NextRow());
    EXPECT_TRUE(statement->GetBlob("Data").empty());  // NULL BLOB
    EXPECT_FALSE(statement->NextRow());
    EXPECT_TRUE(statement->End());

    EXPECT_EQ(statement->GetInt64("FrameNumber"), -1);
    EXPECT_EQ(statement->GetText("Name"), "");
    EXPECT_EQ(statement->ColumnIndex("Data"), -1);
    EXPECT_FALSE(statement->NextRow());
}

TEST_F(DbStatement, OfTwoEqualColumnNamesTheLaterWins) {
    auto statement = connection_->Prepare("SELECT 1 AS v, 'x' AS Other, 2 AS v FROM Frames WHERE FrameNumber = 5");
    ASSERT_NE(statement, nullptr);
    ASSERT_TRUE(statement->Begin());
    ASSERT_TRUE(statement->NextRow());
    EXPECT_EQ(statement->ColumnIndex("v"), 2);
    EXPECT_EQ(statement->GetInt64("v"), 2);
    EXPECT_EQ(statement->GetText("Other"), "x");
    EXPECT_TRUE(statement->End());
}

TEST_F(DbStatement, OnlyTheBracketHolderActs) {
    auto statement = connection_->Prepare("INSERT INTO Frames (FrameNumber, Name) VALUES (:F, :N)");
    ASSERT_NE(statement, nullptr);
    statement->BindInt64(":F", 20);  // outside Begin ... End: nothing happens
    EXPECT_FALSE(statement->Execute());
    EXPECT_FALSE(statement->End());

    ASSERT_TRUE(statement->Begin());
    std::atomic<bool> otherActed{false};
    {
        const pxtest::Watchdog watchdog("a second Begin by the statement's holder, or another thread's use");
        EXPECT_FALSE(statement->Begin());  // must not wait for itself
        std::thread([&] {
            statement->BindInt64(":F", 30);
            otherActed = statement->Execute() || statement->End();
        }).join();
    }
    EXPECT_FALSE(otherActed);

    statement->BindText(":N", "first");
    EXPECT_TRUE(statement->Execute());  // :F was never bound: a new rowid is chosen
    EXPECT_TRUE(statement->End());
    EXPECT_EQ(Count("FrameNumber IN (20, 30)"), 0);
    EXPECT_EQ(Count("Name = 'first'"), 1);
}

TEST_F(DbStatement, BindingsStayUntilReboundOrCleared) {
    auto statement = connection_->Prepare("INSERT INTO Frames (Name, Value) VALUES (:N, :V)");
    ASSERT_NE(statement, nullptr);
    ASSERT_TRUE(statement->Begin());
    statement->BindText(":N", "kept");
    statement->BindDouble(":V", 1.25);
    EXPECT_TRUE(statement->Execute());
    EXPECT_TRUE(statement->End());

    ASSERT_TRUE(statement->Begin());
    EXPECT_TRUE(statement->Execute());
    statement->ClearBindings();
    EXPECT_TRUE(statement->Execute());
    EXPECT_TRUE(statement->End());

    EXPECT_EQ(Count("Name = 'kept' AND Value = 1.25"), 2);
    EXPECT_EQ(Count("Name IS NULL AND Value IS NULL"), 1);
}

TEST_F(DbStatement, BlobBindsStoreBytes) {
    auto insert = connection_->Prepare("INSERT INTO Frames (FrameNumber, Data) VALUES (:F, :D)");
    ASSERT_NE(insert, nullptr);
    const Bytes bytes{0, 255, 7};
    const Bytes none;
    const unsigned char raw[] = {9, 8, 7, 6};
    ASSERT_TRUE(insert->Begin());
    const struct {
        int frame;
        std::function<void()> bind;
    } cases[] = {
        {100, [&] { insert->BindBlob(":D", bytes); }},
        {101, [&] { insert->BindBlob(":D", none); }},
        {102, [&] { insert->BindBlob(":D", raw, 4, false); }},
        {103, [&] { insert->BindBlob(":D", raw, 4, true); }},
        {104, [&] { insert->BindTextAsBlob(":D", std::string("a\0b", 3)); }},
        {105, [&] { insert->BindBlob(":D", raw, 0, true); }},
    };
    for (const auto& c : cases) {
        insert->BindInt64(":F", c.frame);
        c.bind();
        EXPECT_TRUE(insert->Execute()) << c.frame;
    }
    insert->BindInt64(":F", 106);
    insert->BindBlob(":D", raw, -1, true);  // refused: the last binding (empty) stays
    EXPECT_TRUE(insert->Execute());
    EXPECT_TRUE(insert->End());

    auto select = connection_->Prepare("SELECT FrameNumber AS F, Data, typeof(Data) AS T FROM Frames "
                                       "WHERE FrameNumber >= 100 ORDER BY FrameNumber");
    ASSERT_NE(select, nullptr);
    ASSERT_TRUE(select->Begin());
    const std::vector<Bytes> expected{bytes, {}, {9, 8, 7, 6}, {9, 8, 7, 6}, {'a', 0, 'b'}, {}, {}};
    for (const Bytes& want : expected) {
        ASSERT_TRUE(select->NextRow());
        EXPECT_EQ(select->GetBlob("Data"), want) << select->GetInt64("F");
        EXPECT_EQ(select->GetText("T"), "blob") << select->GetInt64("F");  // empty is a BLOB, not NULL
    }
    EXPECT_FALSE(select->NextRow());
    EXPECT_TRUE(select->End());
}

TEST_F(DbStatement, BindNullReplacesAnEarlierBindingAndNeedsTheBracket) {
    auto insert = connection_->Prepare("INSERT INTO Frames (FrameNumber, Name, Data) VALUES (:F, :N, :D)");
    ASSERT_NE(insert, nullptr);
    const Bytes bytes{1, 2};
    insert->BindNull(":D");  // not begun: ignored
    ASSERT_TRUE(insert->Begin());
    insert->BindInt64(":F", 200);
    insert->BindText(":N", "named");
    insert->BindBlob(":D", bytes);
    insert->BindNull(":N");
    insert->BindNull(":D");
    insert->BindNull(":Missing");
    EXPECT_TRUE(insert->Execute());
    EXPECT_TRUE(insert->End());

    EXPECT_EQ(Count("FrameNumber = 200 AND Name IS NULL AND Data IS NULL"), 1);
}

TEST_F(DbStatement, FailedExecuteStillReleasesTheStatement) {
    auto insert = connection_->Prepare("INSERT INTO Frames (FrameNumber) VALUES (:F)");
    ASSERT_NE(insert, nullptr);
    ASSERT_TRUE(insert->Begin());
    insert->BindInt64(":F", 5);  // already taken
    EXPECT_FALSE(insert->Execute());
    insert->End();

    std::atomic<bool> inserted{false};
    {
        const pxtest::Watchdog watchdog("another thread's Begin after a failed Execute and End");
        std::thread([&] {
            if (!insert->Begin()) return;
            insert->BindInt64(":F", 50);
            inserted = insert->Execute();
            insert->End();
        }).join();
    }
    EXPECT_TRUE(inserted);
}

TEST_F(DbStatement, FailedStepEndsRowsAndEndReportsIt) {
    auto statement = connection_->Prepare("SELECT abs(-9223372036854775807 - 1) AS v");  // integer overflow
    ASSERT_NE(statement, nullptr);
    ASSERT_TRUE(statement->Begin());
    EXPECT_FALSE(statement->NextRow());
    EXPECT_FALSE(statement->End());
    ASSERT_TRUE(statement->Begin());  // released all the same
    EXPECT_FALSE(statement->NextRow());
    statement->End();
}

TEST_F(DbStatement, PreparesAgainAfterReopen) {
    auto statement = connection_->Prepare("SELECT count(*) AS n FROM Frames WHERE FrameNumber > :F");
    ASSERT_NE(statement, nullptr);
    const std::int64_t firstId = statement->GetID();
    connection_->Close();
    EXPECT_FALSE(statement->IsValid());
    ASSERT_TRUE(connection_->Open(PathOf("s.pxdb"), ""));
    EXPECT_FALSE(statement->IsValid());

    ASSERT_TRUE(statement->Begin());
    EXPECT_TRUE(statement->IsValid());
    EXPECT_NE(statement->GetID(), firstId);
    EXPECT_EQ(statement->ParameterIndex(":F"), 1);
    statement->BindInt64(":F", 5);
    ASSERT_TRUE(statement->NextRow());
    EXPECT_EQ(statement->GetInt64("n"), 2);
    EXPECT_TRUE(statement->End());

    // After Recreate the table is gone: preparing fails and Begin says so.
    ASSERT_TRUE(connection_->Recreate());
    EXPECT_FALSE(statement->Begin());

    // Without its connection a statement cannot prepare again.
    ASSERT_TRUE(connection_->Execute("CREATE TABLE Frames (FrameNumber INTEGER)"));
    connection_.reset();
    EXPECT_FALSE(statement->IsValid());
    EXPECT_FALSE(statement->Begin());
}

TEST_F(DbStatement, UsersOnDifferentThreadsTakeTurns) {
    auto insert = connection_->Prepare("INSERT INTO Frames (FrameNumber, Value) VALUES (:F, :V)");
    ASSERT_NE(insert, nullptr);
    constexpr int kThreads = 4;
    constexpr int kRows = 100;
    std::vector<std::thread> threads;
    std::atomic<int> failures{0};
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kRows; ++i) {
                if (!insert->Begin()) {
                    ++failures;
                    continue;
                }
                insert->BindInt64(":F", 1000 + t * kRows + i);
                insert->BindDouble(":V", t);
                std::this_thread::yield();  // invite another thread to interleave
                if (!insert->Execute()) ++failures;
                insert->End();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(failures, 0);
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(Count("Value = " + std::to_string(t) + " AND FrameNumber - 1000 BETWEEN " +
                        std::to_string(t * kRows) + " AND " + std::to_string(t * kRows + kRows - 1)),
                  kRows);
    }
}

}  // namespace
