#include "app/Application.h"
#include "app/ConsoleLogging.h"
#include "app/ConsoleOptions.h"
#include "app/ConsoleRun.h"

#include "AppTestSupport.h"
#include "core/ArgumentParser.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using apptest::RunInChild;

// A product without the scripting capability.
class ViewerProduct : public product::Product {
public:
    ViewerProduct() : Product("Viewer") {}
    std::vector<std::string> GetHelpFiles() const override { return {}; }
};

bool ParseConsole(ArgumentParser& parser, std::vector<std::string> args) {
    DeclareConsoleOptions(parser);
    args.insert(args.begin(), "PedorixConsole");
    std::string error;
    return parser.ParseArguments(args, &error);
}

TEST(ConsoleOptions, VerbosityChoosesTheConsoleLevel) {
    struct Case {
        std::vector<std::string> args;
        vq::Log::Level level;
    };
    const Case cases[] = {
        {{}, vq::Log::INFO},
        {{"--verbosity"}, vq::Log::INFO},
        {{"--verbosity", "Warning"}, vq::Log::WARNING},
        {{"--verbosity", " ERROR "}, vq::Log::ERROR},
        {{"--verbosity", "debug"}, vq::Log::DEBUG},
        {{"--verbosity", "VERBOSE"}, vq::Log::VERBOSE},
        {{"--verbosity", "disable"}, vq::Log::DISABLED},
        {{"--verbosity", "Disabled"}, vq::Log::DISABLED},
        {{"--verbosity", "info"}, vq::Log::INFO},
        {{"--verbosity", "nonsense"}, vq::Log::INFO},
        {{"--verbosity", "   "}, vq::Log::INFO},
    };
    for (const Case& c : cases) {
        ArgumentParser parser;
        ASSERT_TRUE(ParseConsole(parser, c.args));
        EXPECT_EQ(c.level, ParseVerbosity(parser)) << (c.args.empty() ? "" : c.args.back());
    }
}

TEST(ConsoleOptions, ExitCodesAndTheirTexts) {
    struct Case {
        int code;
        const char* text;
    };
    const Case cases[] = {
        {0, "Success"},
        {1, "Unknown error"},
        {101, "Unable to open project"},
        {102, "Missing database file"},
        {103, "Nothing to do"},
        {104, "Unable to start simulation"},
        {105, "Unable to open script"},
        {106, "Script import references invalid script object"},
        {107, "Script returned error"},
        {108, "Internal script error"},
        {109, "Script reentry"},
        {110, "Unknown error"},
        {42, "Unknown error"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, GetExitCodeText(c.code)) << c.code;

    attrtest::EchoTranslator translator;
    EXPECT_EQ("ctxConsoleApplicationHelp|Script reentry", GetExitCodeText(109));

    const int scriptResults[][2] = {{1, 107}, {2, 105}, {3, 108}, {4, 106}, {5, 109}, {6, 110}, {0, 110}, {-1, 110}};
    for (const auto& pair : scriptResults) EXPECT_EQ(pair[1], MapScriptResult(pair[0])) << pair[0];
}

const std::string kBaseCodes =
    "\r\nReturn Codes\r\n--------------------\r\n 0\tSuccess\r\n 101\tUnable to open project\r\n"
    " 102\tMissing database file\r\n 103\tNothing to do\r\n 104\tUnable to start simulation\r\n";
const std::string kScriptCodes =
    " 105\tUnable to open script\r\n 106\tScript import references invalid script object\r\n"
    " 107\tScript returned error\r\n 108\tInternal script error\r\n 109\tScript reentry\r\n";

TEST(ConsoleOptions, TheReturnCodePageFollowsTheScriptingCapability) {
    // Nothing registered: no capability.
    EXPECT_EQ(kBaseCodes + "\r\n", GetReturnCodesText());

    struct Case {
        bool scripting;
        std::string page;
    };
    const Case cases[] = {{true, kBaseCodes + kScriptCodes + "\r\n"}, {false, kBaseCodes + "\r\n"}};
    for (const Case& c : cases) {
        const auto result = RunInChild([&c] {
            std::shared_ptr<product::Product> product;
            if (c.scripting) {
                product = std::make_shared<product::PedorixProduct>();
            } else {
                product = std::make_shared<ViewerProduct>();
            }
            Application application(product);
            CHILD_CHECK(RegisterApplication(&application));
            std::cout << GetReturnCodesText();
            ArgumentParser parser;
            DeclareConsoleOptions(parser);
            const std::string usage = parser.GetUsage("", "");
            CHILD_CHECK((usage.find("--scriptfile") != std::string::npos) == c.scripting);
            CHILD_CHECK((usage.find("[--scriptobject <arg>]") != std::string::npos) == c.scripting);
            UnregisterApplication();
            return 0;
        });
        EXPECT_EQ(0, result.exitCode) << result.err;
        EXPECT_EQ(c.page, result.out);
    }
}

TEST(ConsoleOptions, HelpTextsAreTranslatedWithoutTheirSuffixes) {
    attrtest::EchoTranslator translator;
    ArgumentParser parser;
    DeclareConsoleOptions(parser);
    const std::string usage = parser.GetUsage("prog", "");
    EXPECT_EQ(0u, usage.find("Usage: prog [--csvmicrosoft] [--csvseparator <arg>] [--dump] [--fullscreen] [-h] "
                             "[--nothreads] [--oss] [--popscale <arg>] [project] [--query [args...]] [--queryall] "
                             "[--seed <arg>] [--simulation <arg>] [--threads <arg>] [--verbosity <arg>] [--vis]\r\n"));
    EXPECT_NE(std::string::npos,
              usage.find("--verbosity\r\n\tctxConsoleApplicationHelp|type of messages to show: <arg> can be "
                         "{ERROR|WARNING|VERBOSE|DEBUG|DISABLED}\r\n"));
    EXPECT_NE(std::string::npos,
              usage.find("--csvseparator\r\n\tctxConsoleApplicationHelp|field separating character for csv export: "
                         "<arg> can be {comma|semicolon|tab}\r\n"));
    EXPECT_NE(std::string::npos, usage.find("--help, -h\r\n\tctxConsoleApplicationHelp|display this message\r\n"));
    EXPECT_NE(std::string::npos, usage.find("--simulation, --result, --results\r\n"));
    EXPECT_NE(std::string::npos, usage.find("project\r\n\tctxConsoleApplicationHelp|project file to open\r\n"));
}

TEST(ConsoleOptions, OptionsWithoutTheirWorkAreReportedInDeclarationOrder) {
    struct Case {
        std::vector<std::string> args;
        std::string lines;
    };
    const auto line = [](const char* name) {
        return std::string("[ERROR] Option '--") + name + "' is not available yet.\n";
    };
    const Case cases[] = {
        {{}, ""},
        {{"--help", "--oss", "--verbosity", "debug"}, ""},
        {{"site.px"}, line("project")},
        {{"--vis", "--seed", "4", "--project", "p.px", "--results", "r"},
         line("project") + line("seed") + line("simulation") + line("vis")},
        {{"--csvmicrosoft", "--csvseparator", ";", "--dump", "--fullscreen", "--nothreads", "--popscale", "--query",
          "q", "--queryall", "--threads", "2"},
         line("csvmicrosoft") + line("csvseparator") + line("dump") + line("fullscreen") + line("nothreads") +
             line("popscale") + line("query") + line("queryall") + line("threads")},
    };
    for (const Case& c : cases) {
        attrtest::LogCapture log;
        ArgumentParser parser;
        ASSERT_TRUE(ParseConsole(parser, c.args));
        EXPECT_EQ(!c.lines.empty(), ReportUnavailableOptions(parser));
        EXPECT_EQ(c.lines, log.Text());
    }

    // The script options, when declared, are refused too.
    ArgumentParser parser;
    parser.AddOption("scriptfile", ArgumentKind::ZeroOrOne, "");
    parser.AddOption("scriptobject", ArgumentKind::ZeroOrOne, "");
    ASSERT_TRUE(parser.ParseArguments({"prog", "--scriptobject", "s", "--scriptfile", "f.py"}, nullptr));
    attrtest::LogCapture log;
    EXPECT_TRUE(ReportUnavailableOptions(parser));
    EXPECT_EQ(line("scriptfile") + line("scriptobject"), log.Text());
}

TEST(ConsoleOptions, NothingToDoDependsOnTheScriptingCapability) {
    {
        attrtest::LogCapture log;
        EXPECT_EQ(102, ReportNothingToDo());  // nothing registered: no scripting
        EXPECT_EQ("[ERROR] No results database file specified (missing --simulation).\n", log.Text());
    }
    const auto result = RunInChild([] {
        GlobalLog.SetLevel(vq::Log::INFO);
        Application application(std::make_shared<product::PedorixProduct>());
        CHILD_CHECK(RegisterApplication(&application));
        const int code = ReportNothingToDo();
        UnregisterApplication();
        return code;
    });
    EXPECT_EQ(103, result.exitCode) << result.err;
    EXPECT_EQ("[ERROR] Nothing to be done. Run a simulation using '--simulation' or a script using "
              "'--scriptobject' or '--scriptfile'.\n",
              result.out);
}

TEST(ConsoleLogging, TextWithoutPrefixFollowsItsLevel) {
    attrtest::LogCapture log;  // all levels shown
    WriteWithoutPrefix(vq::Log::INFO, "help\r\n");
    GlobalLog << vq::Log::WARNING << "warned" << std::endl;
    EXPECT_EQ("help\r\n[WARNING] warned\n", log.Text());

    GlobalLog.SetLevel(vq::Log::WARNING);
    WriteWithoutPrefix(vq::Log::INFO, "hidden");
    WriteWithoutPrefix(vq::Log::ERROR, "shown");
    GlobalLog.SetLevel(vq::Log::DISABLED);
    WriteWithoutPrefix(vq::Log::ERROR, "gone");
    EXPECT_EQ("help\r\n[WARNING] warned\nshown", log.Text());
}

}  // namespace
