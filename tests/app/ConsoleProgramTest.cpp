// The built PedorixConsole, run as a user runs it.

#include "AppTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using apptest::ProcessResult;

const std::string kProgram = PX_CONSOLE_PATH;

ProcessResult RunConsole(std::vector<std::string> args, const std::string& program = kProgram) {
    args.insert(args.begin(), program);
    return apptest::RunProgram(program, args);
}

const std::string kStartLine = "[INFO] " + kProgram + " Version: 11.8.7.1\n";
const std::string kNothingToDo =
    "[ERROR] Nothing to be done. Run a simulation using '--simulation' or a script using '--scriptobject' or "
    "'--scriptfile'.\n";

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(ConsoleProgram, HelpPrintsUsageAndReturnCodes) {
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--help"}, {"-h"},
                                                 {"--help", "--project", "p.px"}, {"--help", "--oss"},
                                                 {"--oss", "--help"}, {"--help", "--verbosity", "disabled"}}) {
        const ProcessResult result = RunConsole(args);
        EXPECT_EQ(0, result.exitCode) << args.back();
        EXPECT_EQ("", result.err);
        const std::string& out = result.out;
        EXPECT_EQ(0u, out.find("Usage: " + kProgram + " [--csvmicrosoft]")) << out;
        EXPECT_TRUE(Contains(out, "[--scriptfile <arg>] [--scriptobject <arg>]"));
        EXPECT_TRUE(Contains(out, "\r\n\r\nExample: " + kProgram +
                                      " --project c:\\data\\helloworld.px --simulation c:\\data\\hwrun1.pxdb "
                                      "--seed 14451\r\n\r\nPositional arguments\r\n"));
        EXPECT_TRUE(Contains(out, "\r\nReturn Codes\r\n--------------------\r\n 0\tSuccess\r\n"));
        EXPECT_TRUE(Contains(out, " 105\tUnable to open script\r\n"));
        EXPECT_TRUE(Contains(out, " 109\tScript reentry\r\n\r\n"));
        EXPECT_FALSE(Contains(out, "Version:"));
        EXPECT_FALSE(Contains(out, "Open Source"));
        EXPECT_FALSE(Contains(out, "[INFO]"));
    }
}

TEST(ConsoleProgram, ArgumentErrorsEndWithOne) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {{"--Help"}, "[ERROR] Unknown argument name: --Help.\n"},
        {{"--help", "--Help"}, "[ERROR] Unknown argument name: --Help.\n"},
        {{"--vis", "--vis"}, "[ERROR] Too many values for argument <vis>.\n"},
        {{"a.px", "b.px"}, "[ERROR] Unexpected positional argument: b.px.\n"},
        {{"--seed", "\xC3\x28"}, "[ERROR] bad conversion\n"},
        // Shown even with --verbosity disabled: verbosity applies only to a run.
        {{"--verbosity", "disabled", "--nonsense"}, "[ERROR] Unknown argument name: --nonsense.\n"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunConsole(c.args);
        EXPECT_EQ(1, result.exitCode) << c.out;
        EXPECT_EQ(c.out, result.out);
        EXPECT_EQ("", result.err);
    }
}

TEST(ConsoleProgram, ARunWithNothingToDoEndsWith103) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const Case cases[] = {
        {{}, kStartLine + kNothingToDo},
        {{"--verbosity"}, kStartLine + kNothingToDo},
        {{"--verbosity", "Warning"}, kNothingToDo},
        {{"--verbosity", "error"}, kNothingToDo},
        {{"--verbosity", "disabled"}, ""},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunConsole(c.args);
        EXPECT_EQ(103, result.exitCode);
        EXPECT_EQ(c.out, result.out);
        EXPECT_EQ("", result.err);
    }

    // The start line shows the program as it was named.
    const ProcessResult relative = apptest::RunProgram(kProgram, {"PedorixConsole"});
    EXPECT_EQ(103, relative.exitCode);
    EXPECT_EQ("[INFO] PedorixConsole Version: 11.8.7.1\n" + kNothingToDo, relative.out);
}

TEST(ConsoleProgram, OptionsWithoutTheirWorkAreRefused) {
    struct Case {
        std::vector<std::string> args;
        std::string errors;
    };
    const Case cases[] = {
        {{"site.px"}, "[ERROR] Option '--project' is not available yet.\n"},
        {{"--simulation", "run1", "--project", "site.px"},
         "[ERROR] Option '--project' is not available yet.\n[ERROR] Option '--simulation' is not available yet.\n"},
        {{"--scriptfile", "s.py", "--verbosity", "warning"}, "[ERROR] Option '--scriptfile' is not available yet.\n"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunConsole(c.args);
        EXPECT_EQ(1, result.exitCode);
        const bool quiet = c.args.back() == "warning";
        EXPECT_EQ((quiet ? "" : kStartLine) + c.errors, result.out);
        EXPECT_EQ("", result.err);
    }
}

TEST(ConsoleProgram, ListsTheOpenSourcePackagesBesideIt) {
    // The build places the shipped list beside the program.
    const ProcessResult shipped = RunConsole({"--oss"});
    EXPECT_EQ(0, shipped.exitCode);
    EXPECT_TRUE(Contains(shipped.out, "\nSQLite\n\t\t\t\t\thttps://www.sqlite.org/\n")) << shipped.out;
    EXPECT_FALSE(Contains(shipped.out, "GoogleTest"));

    // A copy of the program beside a list of our own.
    apptest::TempFolder folder;
    const std::filesystem::path copy = folder.Path() / "PedorixConsole";
    std::filesystem::copy_file(kProgram, copy);
    apptest::WriteFile(folder.Path() / "OSS" / "Pedorix_oss_info.csv",
                       "Link,Name,PedorixConsole,Version\nhttps://a.example,Alpha,1,1.0\n"
                       "https://b.example,Beta,0,2.0\nhttps://c.example,,1,3\n");
    const ProcessResult own = RunConsole({"--oss"}, copy.string());
    EXPECT_EQ(0, own.exitCode);
    EXPECT_EQ("Open Source Software Dependency\t\tSource Link\n===============================\t\t==========="
              "\nAlpha\n\t\t\t\t\thttps://a.example\n",
              own.out);
    EXPECT_EQ("", own.err);

    // Without the file only the heading is shown.
    std::filesystem::remove_all(folder.Path() / "OSS");
    const ProcessResult none = RunConsole({"--oss", "--verbosity", "disabled"}, copy.string());
    EXPECT_EQ(0, none.exitCode);
    EXPECT_EQ("Open Source Software Dependency\t\tSource Link\n===============================\t\t===========\n",
              none.out);
}

TEST(ConsoleProgram, ReadsTheLocaleFileBesideIt) {
    // A damaged or foreign locale file falls back to English texts.
    for (const std::string& ini : {std::string("[Settings]\r\nLanguageCode = fr\r\n"), std::string("\xFF\xFE[x"),
                                   std::string("[Settings]\nLanguageCode = zh\nCountryCode = CN\n")}) {
        apptest::TempFolder folder;
        const std::filesystem::path copy = folder.Path() / "PedorixConsole";
        std::filesystem::copy_file(kProgram, copy);
        apptest::WriteFile(folder.Path() / "PXLocale.ini", ini);
        const ProcessResult result = RunConsole({}, copy.string());
        EXPECT_EQ(103, result.exitCode);
        EXPECT_EQ("[INFO] " + copy.string() + " Version: 11.8.7.1\n" + kNothingToDo, result.out);
        EXPECT_EQ("", result.err);
    }
}

}  // namespace
