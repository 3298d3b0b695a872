#include "core/ArgumentParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A parser with a flag vis, a flag F, a repeatable query, a value option
// seed, an aliased simulation and a positional P.
ArgumentParser MakeParser() {
    ArgumentParser parser;
    parser.AddAliasedOption("help", {"h"}, ArgumentKind::Flag, "display this message");
    parser.AddFlag("vis", "enable graphics");
    parser.AddFlag("F", "a flag");
    parser.AddOption("query", ArgumentKind::ZeroOrMore, "queries");
    parser.AddOption("seed", ArgumentKind::ZeroOrOne, "seed");
    parser.AddAliasedOption("simulation", {"result", "results"}, ArgumentKind::ZeroOrOne, "results");
    parser.AddPositional("P", ArgumentKind::ZeroOrOne, "project");
    return parser;
}

bool ParseArgs(ArgumentParser& parser, std::vector<std::string> args, std::string* error) {
    args.insert(args.begin(), "prog");
    return parser.ParseArguments(args, error);
}

using Values = std::vector<std::string>;

TEST(ArgumentParser, RecognisesOptionNamesAndTakesTheRestAsValues) {
    struct Case {
        const char* argument;
        bool isName;
        const char* name;
    };
    const Case cases[] = {
        {"--help", true, "help"}, {"-help", true, "help"}, {"-h", true, "h"},   {"--x1", true, "x1"},
        {"-5", false, ""},        {"--5", false, ""},      {"-", false, ""},    {"--", false, ""},
        {"---x", false, ""},      {"value", false, ""},    {"", false, ""},     {"-_a", false, ""},
    };
    for (const Case& c : cases) {
        std::string name;
        EXPECT_EQ(c.isName, ArgumentParser::ParseOptionName(c.argument, &name)) << c.argument;
        if (c.isName) {
            EXPECT_EQ(c.name, name) << c.argument;
        }
    }
}

TEST(ArgumentParser, StateFollowsKindAndValueCount) {
    using K = ArgumentKind;
    using S = ArgumentState;
    struct Case {
        K kind;
        S zero, one, two;
    };
    const Case cases[] = {
        {K::Flag, S::Complete, S::TooMany, S::TooMany},
        {K::One, S::Incomplete, S::Complete, S::TooMany},
        {K::ZeroOrOne, S::Satisfied, S::Complete, S::TooMany},
        {K::ZeroOrMore, S::Satisfied, S::Satisfied, S::Satisfied},
        {K::OneOrMore, S::Incomplete, S::Satisfied, S::Satisfied},
        {static_cast<K>(9), S::TooMany, S::TooMany, S::TooMany},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.zero, ArgumentParser::GetOptionState(c.kind, 0));
        EXPECT_EQ(c.one, ArgumentParser::GetOptionState(c.kind, 1));
        EXPECT_EQ(c.two, ArgumentParser::GetOptionState(c.kind, 5));
    }
}

TEST(ArgumentParser, ParsesValuesPositionalsAndAliases) {
    struct Case {
        std::vector<std::string> args;
        const char* option;
        Values values;
    };
    const Case cases[] = {
        {{}, "P", {}},
        {{"x"}, "P", {"x"}},
        {{"--F", "x"}, "P", {"x"}},
        {{"--P", "x"}, "P", {"x"}},
        {{"--query", "a", "--query", "b", "c"}, "query", {"a", "b", "c"}},
        {{"--query"}, "query", {}},
        {{"--seed", "-3"}, "seed", {"-3"}},
        {{"--results", "run1"}, "simulation", {"run1"}},
        {{"-result", "run1"}, "simulation", {"run1"}},
        {{"-h"}, "help", {}},
        {{"--seed", "1", "x"}, "P", {"x"}},
    };
    for (const Case& c : cases) {
        ArgumentParser parser = MakeParser();
        std::string error;
        ASSERT_TRUE(ParseArgs(parser, c.args, &error)) << error;
        const Values* values = parser.GetValues(c.option);
        if (c.args.empty()) {
            EXPECT_EQ(nullptr, values);
            continue;
        }
        ASSERT_NE(nullptr, values) << c.option;
        EXPECT_EQ(c.values, *values) << c.option;
    }

    // Values are kept under the name; aliases are not readable names.
    ArgumentParser parser = MakeParser();
    ASSERT_TRUE(ParseArgs(parser, {"--result", "r"}, nullptr));
    EXPECT_TRUE(parser.Has("simulation"));
    EXPECT_FALSE(parser.Has("result"));
    EXPECT_FALSE(parser.Has("vis"));
}

TEST(ArgumentParser, FailsWithTheExactErrorTexts) {
    ArgumentParser required = MakeParser();
    required.AddOption("must", ArgumentKind::One, "required");
    required.AddOption("many", ArgumentKind::OneOrMore, "required too");

    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    const Case cases[] = {
        {{"--Help"}, "Unknown argument name: --Help."},
        {{"--help", "--Help"}, "Unknown argument name: --Help."},
        {{"--vis", "--vis"}, "Too many values for argument <vis>."},
        {{"x", "--P"}, "Too many values for argument <P>."},
        {{"x", "y"}, "Unexpected positional argument: y."},
        {{"--P", "x", "y"}, "Unexpected positional argument: y."},
        {{"--seed", "1", "--seed", "2"}, "Too many values for argument <seed>."},
        {{"--vis", "x", "y"}, "Unexpected positional argument: y."},
    };
    for (const Case& c : cases) {
        ArgumentParser parser = MakeParser();
        std::string error;
        EXPECT_FALSE(ParseArgs(parser, c.args, &error));
        EXPECT_EQ(c.error, error);
    }

    // A parser without positionals has no slot for a bare value.
    ArgumentParser flat;
    flat.AddFlag("vis", "");
    std::string error;
    EXPECT_FALSE(ParseArgs(flat, {"x"}, &error));
    EXPECT_EQ("Expected named argument, but got value: x.", error);

    const Case requiredCases[] = {
        {{"--must"}, "Expected additional values for argument <must>."},
        {{"--must", "--many", "a"}, "Expected additional values for argument <must>."},
        {{"--many", "a"}, "Missing required argument <must>."},
        {{"--must", "a"}, "Missing required argument <many>."},
    };
    for (const Case& c : requiredCases) {
        ArgumentParser parser = required;
        EXPECT_FALSE(ParseArgs(parser, c.args, &error));
        EXPECT_EQ(c.error, error);
    }
    ArgumentParser parser = required;
    EXPECT_TRUE(ParseArgs(parser, {"--must", "-5", "--many", "a", "b"}, &error)) << error;
    EXPECT_EQ("-5", parser.GetFirstValue("must"));
}

TEST(ArgumentParser, RefusesArgumentsThatAreNotUtf8) {
    ArgumentParser parser = MakeParser();
    const char* argv[] = {"prog", "--seed", "\xC3\x28"};
    std::string error;
    EXPECT_FALSE(parser.Parse(3, argv, &error));
    EXPECT_EQ("bad conversion", error);
    EXPECT_FALSE(parser.Has("seed"));

    ArgumentParser good = MakeParser();
    const char* utf8[] = {"prog", "--seed", "4", "\xE4\xB8\xAD.px"};
    EXPECT_TRUE(good.Parse(4, utf8, &error));
    EXPECT_EQ("\xE4\xB8\xAD.px", good.GetFirstValue("P"));
}

TEST(ArgumentParser, IgnoresInvalidAndDuplicateDeclarations) {
    ArgumentParser parser;
    parser.AddFlag("", "empty");
    parser.AddFlag("1st", "digit");
    parser.AddFlag("a", "first");
    parser.AddOption("a", ArgumentKind::One, "again");  // would make "a" required
    parser.AddPositional("p", ArgumentKind::Flag, "a flag cannot be positional");
    // The alias after a known one is not entered, but is still listed.
    parser.AddAliasedOption("b", {"c", "a", "d"}, ArgumentKind::Flag, "aliases");
    std::string error;
    EXPECT_TRUE(ParseArgs(parser, {"--c"}, &error)) << error;
    EXPECT_TRUE(parser.Has("b"));
    EXPECT_FALSE(ParseArgs(parser, {"--d"}, &error));
    EXPECT_EQ("Unknown argument name: --d.", error);
    EXPECT_NE(std::string::npos, parser.GetUsage("", "").find("--b, -c, -a, -d\r\n"));
    EXPECT_EQ(std::string::npos, parser.GetUsage("", "").find("1st"));
}

TEST(ArgumentParser, ReadsValuesWithFallbacks) {
    ArgumentParser parser = MakeParser();
    ASSERT_TRUE(ParseArgs(parser, {"--seed", "12abc", "--simulation", " run 1 ", "--query"}, nullptr));
    EXPECT_EQ(12, parser.GetIntOr("seed", -1));
    EXPECT_EQ("run 1", parser.GetValueOr("simulation", "none"));
    EXPECT_EQ(" run 1 ", parser.GetFirstValue("simulation"));
    EXPECT_EQ("none", parser.GetValueOr("query", "none"));
    EXPECT_EQ(-1, parser.GetIntOr("query", -1));
    EXPECT_EQ("", parser.GetFirstValue("query"));
    EXPECT_EQ(-1, parser.GetIntOr("P", -1));

    ArgumentParser letters = MakeParser();
    ASSERT_TRUE(ParseArgs(letters, {"--seed", "abc"}, nullptr));
    EXPECT_EQ(0, letters.GetIntOr("seed", -1));
}

TEST(ArgumentParser, BuildsTheUsageText) {
    ArgumentParser parser;
    parser.AddAliasedOption("help", {"h"}, ArgumentKind::Flag, "display this message");
    parser.AddOption("one", ArgumentKind::One, "one value");
    parser.AddOption("seed", ArgumentKind::ZeroOrOne, "seed");
    parser.AddOption("query", ArgumentKind::ZeroOrMore, "queries");
    parser.AddOption("files", ArgumentKind::OneOrMore, "files");
    parser.AddAliasedOption("simulation", {"result", "results"}, ArgumentKind::ZeroOrOne, "results");
    parser.AddPositional("project", ArgumentKind::ZeroOrOne, "project file");
    parser.AddPositional("a", ArgumentKind::One, "A");
    parser.AddPositional("b", ArgumentKind::ZeroOrMore, "B");
    parser.AddPositional("c", ArgumentKind::OneOrMore, "C");

    const std::string expected =
        "Usage: prog [-h] --one <arg> [--seed <arg>] [--query [args...]] --files <arg> [args...] "
        "[--simulation <arg>] [project] a [b...] c [c...]\r\n"
        "\r\n"
        "Example: prog x\r\n"
        "\r\n"
        "Positional arguments\r\n"
        "--------------------\r\n"
        "project\r\n\tproject file\r\n"
        "a\r\n\tA\r\n"
        "b\r\n\tB\r\n"
        "c\r\n\tC\r\n"
        "\r\n"
        "Additional arguments\r\n"
        "--------------------\r\n"
        "--help, -h\r\n\tdisplay this message\r\n"
        "--one\r\n\tone value\r\n"
        "--seed\r\n\tseed\r\n"
        "--query\r\n\tqueries\r\n"
        "--files\r\n\tfiles\r\n"
        "--simulation, --result, --results\r\n\tresults\r\n";
    EXPECT_EQ(expected, parser.GetUsage("prog", "Example: prog x"));

    ArgumentParser empty;
    EXPECT_EQ("Usage:\r\n\r\nPositional arguments\r\n--------------------\r\n\r\n"
              "Additional arguments\r\n--------------------\r\n",
              empty.GetUsage("", ""));
}

}  // namespace
