#include "core/CSVStream.h"
#include "core/CSVTable.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>

namespace {

namespace fs = std::filesystem;
using Cells = std::vector<std::string>;

// Cells of the first record of text, or the reader's error.
struct Split {
    int line = -1;
    Cells cells;
    std::string error;
};

Split SplitText(const std::string& text, char separator = ',') {
    csv::ReadCSVStream reader;
    EXPECT_TRUE(reader.OpenText(text));
    Split result;
    result.line = reader.ReadRow(result.cells, separator);
    result.error = reader.GetError();
    return result;
}

TEST(CSVReadStream, SplitsTheDialect) {
    const struct {
        const char* text;
        Cells cells;
        char separator;
    } cases[] = {
        {"a, b ,c", {"a", "b", "c"}, ','},
        {"\"x,y\",z", {"x,y", "z"}, ','},
        {"x\\,y,z", {"x,y", "z"}, ','},
        {"a\\nb", {"a\nb"}, ','},
        {"say \\\"hi\\\"", {"say \"hi\""}, ','},
        {"\"inside \\\" quotes\"", {"inside \" quotes"}, ','},
        {"a\\\\b", {"a\\b"}, ','},
        {"\"never closed, still one", {"never closed, still one"}, ','},
        {"\"  padded  \" , b", {"padded", "b"}, ','},
        {"a\"b,c\"d", {"ab,cd"}, ','},
        {"a\"\"b", {"ab"}, ','},
        {"a,b,,", {"a", "b", "", ""}, ','},
        {",,,", {"", "", "", ""}, ','},
        {"a,b\r", {"a", "b"}, ','},
        {"\t a\t", {"a"}, ','},
        {"x,y;z", {"x,y", "z"}, ';'},
        {"x\\;y;z", {"x;y", "z"}, ';'},
        {"a\tb", {"a", "b"}, '\t'},
        {"ä, ö", {"ä", "ö"}, ','},
        {"a # not a comment", {"a # not a comment"}, ','},
    };
    for (const auto& c : cases) {
        const Split split = SplitText(c.text, c.separator);
        EXPECT_EQ(split.line, 1) << c.text;
        EXPECT_EQ(split.cells, c.cells) << c.text;
        EXPECT_EQ(split.error, "") << c.text;
    }
}

TEST(CSVReadStream, SkipsCommentsAndBlankLinesButCountsThem) {
    for (const char* skipped : {"", "   ", "\"\"", "\" \" \"", "# comment", "  # comment", "\"#quoted\",x", "\t\r",
                                "\"\t\""}) {
        const Split split = SplitText(std::string(skipped) + "\nnext");
        EXPECT_EQ(split.line, 2) << '"' << skipped << '"';
        EXPECT_EQ(split.cells, Cells{"next"}) << '"' << skipped << '"';
    }
    EXPECT_EQ(SplitText("# only a comment\n\n").line, -1);
    EXPECT_EQ(SplitText("").line, -1);
}

TEST(CSVReadStream, BadEscapesAreReportedWithTheirLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"ok\nC:\\data,1", "unknown escape sequence"},
        {"ok\nabc\\", "cannot end with escape"},
        {"ok\n\"quoted \\x\"", "unknown escape sequence"},
    };
    for (const auto& c : cases) {
        csv::ReadCSVStream reader;
        reader.OpenText(c.text);
        Cells cells;
        EXPECT_EQ(reader.ReadRow(cells, ','), 1);
        EXPECT_NO_THROW(EXPECT_EQ(reader.ReadRow(cells, ','), -1));
        EXPECT_EQ(reader.GetError(), c.error) << c.text;
        EXPECT_EQ(reader.GetLineNumber(), 2);
        EXPECT_TRUE(cells.empty());
    }
}

TEST(CSVTable, RowsKeepTheirLinesAndWriteBackOntoThem) {
    csv::CSVTable table;
    ASSERT_TRUE(table.ReadString("# comment\nName,Value,,\n\n1,2,,\n\"\"\n,,,\n3, 4\n"));
    EXPECT_EQ(table.GetHeader().cells, (Cells{"Name", "Value", "", ""}));  // header keeps empty cells
    EXPECT_EQ(table.GetHeader().lineNumber, 2);
    ASSERT_EQ(table.GetRowCount(), 3);
    EXPECT_EQ(table.GetRow(0).cells, (Cells{"1", "2"}));
    EXPECT_EQ(table.GetRow(0).lineNumber, 4);
    EXPECT_TRUE(table.GetRow(1).cells.empty());  // ",,," keeps its line
    EXPECT_EQ(table.GetRow(1).lineNumber, 6);
    EXPECT_EQ(table.GetRow(2).lineNumber, 7);
    EXPECT_EQ(table.GetLineNumberText(2), "7");
    EXPECT_EQ(table.GetLineNumberText(3), "-1");

    std::string out = "prefix:";
    EXPECT_TRUE(table.WriteString(out));
    EXPECT_EQ(out, "prefix:\nName,Value,,\n\n1,2\n\n\n3,4\n");

    csv::CSVTable noHeader;
    noHeader.SetHasHeader(false);
    ASSERT_TRUE(noHeader.ReadString("\n\na,b\n"));
    EXPECT_EQ(noHeader.GetRow(0).lineNumber, 3);
    EXPECT_TRUE(noHeader.GetHeader().cells.empty());
}

TEST(CSVTable, ByteOrderMarkIsSkippedAndWrittenBack) {
    pxtest::TempFolder folder;
    const fs::path in = folder.Path() / "in.csv";
    const fs::path out = folder.Path() / "out.csv";
    pxtest::WriteFile(in, "\xEF\xBB\xBFName,Value\nA,1\n");

    csv::CSVTable table;
    ASSERT_TRUE(table.ReadFile(in.string()));
    EXPECT_TRUE(table.HasBOM());
    EXPECT_EQ(table.GetHeader().cells.front(), "Name");
    ASSERT_TRUE(table.WriteFile(out.string()));
    EXPECT_EQ(pxtest::ReadFile(out), "\xEF\xBB\xBFName,Value\nA,1\n");

    ASSERT_TRUE(table.ReadString("\xEF\xBB\xBFx\n"));
    EXPECT_EQ(table.GetHeader().cells, Cells{"x"});
    EXPECT_TRUE(table.HasBOM());

    pxtest::WriteFile(in, "a\n");  // shorter than a mark
    ASSERT_TRUE(table.ReadFile(in.string()));
    EXPECT_FALSE(table.HasBOM());
    EXPECT_EQ(table.GetHeader().cells, Cells{"a"});

    pxtest::WriteFile(in, "abc");  // exactly three bytes, no mark
    ASSERT_TRUE(table.ReadFile(in.string()));
    EXPECT_EQ(table.GetHeader().cells, Cells{"abc"});
}

TEST(CSVTable, EmptyAndMissingInput) {
    pxtest::TempFolder folder;
    const fs::path empty = folder.Path() / "empty.csv";
    pxtest::WriteFile(empty, "");

    csv::CSVTable table;
    ASSERT_TRUE(table.ReadFile(empty.string()));
    EXPECT_FALSE(table.IsInvalid());
    EXPECT_TRUE(table.GetHeader().cells.empty());
    EXPECT_EQ(table.GetHeader().lineNumber, -1);
    EXPECT_EQ(table.GetRowCount(), 0);

    for (const std::string& path : {(folder.Path() / "missing.csv").string(), std::string(), folder.Path().string()}) {
        EXPECT_FALSE(table.ReadFile(path)) << path;
        EXPECT_TRUE(table.IsInvalid());
        EXPECT_EQ(table.GetRowCount(), 0);
        table.ClearErrors();
        EXPECT_FALSE(table.IsValid());  // a failed read stays failed
    }
}

TEST(CSVTable, BadEscapeFailsTheReadAndKeepsEarlierRows) {
    pxtest::TempFolder folder;
    const fs::path file = folder.Path() / "bad.csv";
    pxtest::WriteFile(file, "Name,Path\n# comment\nok,1\nbad,C:\\data\nlater,3\n");

    csv::CSVTable table;
    bool result = true;
    EXPECT_NO_THROW(result = table.ReadFile(file.string()));
    EXPECT_FALSE(result);
    EXPECT_TRUE(table.IsInvalid());
    EXPECT_FALSE(table.IsValid());
    ASSERT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(table.GetCell(0, 0), "ok");
    EXPECT_EQ(table.GetReadError(), "unknown escape sequence");
    EXPECT_EQ(table.GetReadErrorLine(), 4);
    table.ClearErrors();
    EXPECT_FALSE(table.IsValid());

    EXPECT_FALSE(table.ReadString("bad header\\"));
    EXPECT_EQ(table.GetReadError(), "cannot end with escape");
    EXPECT_EQ(table.GetReadErrorLine(), 1);
    EXPECT_EQ(table.GetRowCount(), 0);

    ASSERT_TRUE(table.ReadString("fine\n"));  // a new read starts clean
    EXPECT_EQ(table.GetReadError(), "");
    EXPECT_EQ(table.GetReadErrorLine(), -1);
}

TEST(CSVTable, CellsWithSpecialCharactersRoundTrip) {
    const Cells special = {"x,y", "say \"hi\"", "C:\\data", "two\nlines", "\\n", "a\\,b\"c"};
    const Cells plain = {"plain", "ünïcode", "a;b", "semi colon's", "x#y"};

    csv::CSVTable table;
    ASSERT_TRUE(table.ReadString("H\n" + std::string(special.size() + plain.size() - 1, ',') + "last\n"));
    int column = 0;
    for (const auto& text : special) table.SetCell(0, column++, text);
    for (const auto& text : plain) table.SetCell(0, column++, text);

    std::string out;
    ASSERT_TRUE(table.WriteString(out));
    EXPECT_EQ(out,
              "H\nx\\,y,say \\\"hi\\\",C:\\\\data,two\\nlines,\\\\n,a\\\\\\,b\\\"c,"
              "plain,ünïcode,a;b,semi colon's,x#y\n");

    csv::CSVTable back;
    ASSERT_TRUE(back.ReadString(out));
    Cells expected = special;
    expected.insert(expected.end(), plain.begin(), plain.end());
    EXPECT_EQ(back.GetRow(0).cells, expected);

    // Through a file and with another separator: only that separator is escaped.
    pxtest::TempFolder folder;
    const fs::path file = folder.Path() / "t.csv";
    csv::CSVTable semicolon(';');
    ASSERT_TRUE(semicolon.ReadString("H\na;b\n"));
    semicolon.SetCell(0, 0, "1,5");
    semicolon.SetCell(0, 1, "x;y");
    ASSERT_TRUE(semicolon.WriteFile(file.string()));
    EXPECT_EQ(pxtest::ReadFile(file), "H\n1,5;x\\;y\n");
    csv::CSVTable semicolonBack(';');
    ASSERT_TRUE(semicolonBack.ReadFile(file.string()));
    EXPECT_EQ(semicolonBack.GetRow(0).cells, (Cells{"1,5", "x;y"}));
}

TEST(CSVTable, TypedAccessAndMissingCells) {
    csv::CSVTable table;
    ASSERT_TRUE(table.ReadString("H\n"
                                 "Yes,TRUE,t,1,No,f,0,2,\"\",x\n"
                                 "1:30,90m,1.5 h,-0:30,12:00:30.9,abc\n"
                                 "42,2.5,Gate_1,Gate 1,1e3\n"));
    const bool bools[] = {true, true, true, true, false, false, false};
    for (int c = 0; c < 7; ++c) {
        EXPECT_EQ(table.GetBool(0, c, !bools[c]), bools[c]) << c;
    }
    EXPECT_TRUE(table.GetBool(0, 7, true));   // "2"
    EXPECT_FALSE(table.GetBool(0, 8, false));  // empty cell
    EXPECT_TRUE(table.GetBool(0, 8, true));

    const int times[] = {5400, 5400, 5400, -1800, 43230, -7};
    for (int c = 0; c < 6; ++c) EXPECT_EQ(table.GetTime(1, c, -7), times[c]) << c;

    EXPECT_EQ(table.GetInt(2, 0, -1), 42);
    EXPECT_EQ(table.GetInt(2, 2, -1), -1);
    EXPECT_FLOAT_EQ(table.GetFloat(2, 1, 0.0f), 2.5f);
    EXPECT_EQ(table.GetString(2, 2, "d"), "Gate_1");
    EXPECT_TRUE(table.IsNameCell(2, 2));
    EXPECT_FALSE(table.IsNameCell(2, 3));
    EXPECT_TRUE(table.IsSpacedNameCell(2, 3));
    EXPECT_TRUE(table.IsIntegerCell(2, 0));
    EXPECT_TRUE(table.IsRealCell(2, 1));
    EXPECT_TRUE(table.IsTimeCell(1, 0));
    EXPECT_TRUE(table.IsBoolCell(0, 3));
    EXPECT_TRUE(table.IsTrueCell(0, 0));
    EXPECT_TRUE(table.IsFalseCell(0, 4));

    // Missing rows and cells: defaults, false, the shared empty text.
    EXPECT_EQ(table.GetCell(-1, 0), "");
    EXPECT_EQ(table.GetCell(0, 99), "");
    EXPECT_EQ(table.GetCell(3, 0), "");
    EXPECT_EQ(&table.GetCell(-1, 0), &table.GetCell(7, 7));
    EXPECT_EQ(table.GetString(0, 99, "d"), "d");
    EXPECT_EQ(table.GetInt(9, 0, 5), 5);
    EXPECT_EQ(table.GetTime(0, 99, 12), 12);
    EXPECT_FALSE(table.HasCell(0, 10));
    EXPECT_TRUE(table.IsCellEmpty(0, 8));
    EXPECT_TRUE(table.IsCellEmpty(0, 99));
    EXPECT_FALSE(table.IsIntegerCell(0, 99));
    EXPECT_FALSE(table.IsTrueWordCell(-1, 0));
    EXPECT_TRUE(table.GetRow(5).cells.empty());
    EXPECT_EQ(table.GetRow(5).lineNumber, -1);
}

TEST(CSVTable, SettersReplaceExistingCellsOnly) {
    csv::CSVTable table;
    ASSERT_TRUE(table.ReadString("H\na,b,c,d,e\n"));
    table.SetInt(0, 0, -12);
    table.SetFloat(0, 1, 0.25f);
    table.SetBool(0, 2, true);
    table.SetTime(0, 3, 3725);
    table.SetTime(0, 4, -1800);
    table.SetCell(0, 5, "beyond");
    table.SetCell(1, 0, "no row");
    EXPECT_EQ(table.GetRow(0).cells, (Cells{"-12", "0.25", "1", "01:02:05", "-00:30:00"}));
    EXPECT_EQ(table.GetRowCount(), 1);
    EXPECT_EQ(table.GetTime(0, 3, 0), 3725);
    EXPECT_EQ(table.GetTime(0, 4, 0), -1800);
}

TEST(CSVTable, RowAndHeaderErrors) {
    csv::CSVTable table;
    ASSERT_TRUE(table.ReadString("H\na\nb\n"));
    table.SetRowError(5, "ignored");
    EXPECT_TRUE(table.IsValid());

    table.SetRowError(1, "bad b");
    EXPECT_TRUE(table.GetRow(1).hasError);
    EXPECT_EQ(table.GetRow(1).errorText, "bad b");
    EXPECT_FALSE(table.IsValid());
    table.ClearRowError(1);
    EXPECT_FALSE(table.GetRow(1).hasError);
    EXPECT_EQ(table.GetRow(1).errorText, "");

    table.SetHeaderError("bad header");
    table.SetRowError(0, "bad a");
    table.ClearErrors();
    EXPECT_FALSE(table.GetRow(0).hasError);
    EXPECT_TRUE(table.GetHeader().hasError);  // the header's error stays
    EXPECT_TRUE(table.IsValid());

    table.Clear();
    EXPECT_FALSE(table.GetHeader().hasError);
    EXPECT_EQ(table.GetHeader().lineNumber, -1);
    EXPECT_EQ(table.GetRowCount(), 0);

    csv::CSVTable built;
    built.SetHasHeader(false);
    built.AddHeaderColumn("Name");
    built.AddHeaderColumn("Value");
    EXPECT_TRUE(built.HasHeader());
    EXPECT_EQ(built.GetHeader().lineNumber, 1);
    std::string out;
    built.WriteString(out);
    EXPECT_EQ(out, "Name,Value\n");
}

TEST(CSVTable, WriteFileReplacesTheOldFileOnlyWhenComplete) {
    pxtest::TempFolder folder;
    const fs::path file = folder.Path() / "out.csv";
    pxtest::WriteFile(file, "old\n");

    csv::CSVTable table;
    ASSERT_TRUE(table.ReadString("Name\n" + std::string(4000, 'x') + "\n"));

    // A file-size limit makes the write fail part-way.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const bool written = table.WriteFile(file.string());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(pxtest::ReadFile(file), "old\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);

    ASSERT_TRUE(table.WriteFile(file.string()));
    EXPECT_EQ(pxtest::ReadFile(file).size(), 5u + 4001u);
    EXPECT_FALSE(table.WriteFile((folder.Path() / "missing" / "x.csv").string()));
    EXPECT_FALSE(table.WriteFile(""));

    csv::WriteCSVStream closed;
    EXPECT_FALSE(closed.WriteRow({"a"}, ',', true));
    EXPECT_FALSE(table.WriteToStream(nullptr));
}

}  // namespace
