#include "ModelTestSupport.h"
#include "model/issues/SettingsIssue.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using modeltest::EchoTranslator;

TEST(SettingsIssue, MakersTextsAndValues) {
    struct Case {
        SettingsIssue::Ptr issue;
        int code;
        const char* summary;
        const char* description;
        const char* which;
        const char* folder;
    };
    const Case cases[] = {
        {SettingsIssue::MakeNoWorkingFolder(), 1001, "No working folder specified",
         "Please specify a location for data generated from simulation runs", "working path", nullptr},
        {SettingsIssue::MakeInvalidWorkingFolder("  /no/run "), 1002, "Invalid working folder",
         "The specified working path could not be found:   /no/run ", "working path", "  /no/run "},
        {SettingsIssue::MakeNoDebugFolder(), 1003, "No debug output path specified",
         "Please specify a location for diagnostic data (default is 'debug')", "debug path", nullptr},
        {SettingsIssue::MakeInvalidDebugFolder("/no/debug"), 1004, "Invalid debug folder",
         "The specified debug path could not be found: /no/debug", "debug path", "/no/debug"},
        // An empty folder is not stored; %1 is filled with nothing.
        {SettingsIssue::MakeInvalidDebugFolder(""), 1004, "Invalid debug folder",
         "The specified debug path could not be found: ", "debug path", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.issue->GetCode(), c.code);
        EXPECT_EQ(c.issue->GetCategory(), IssueEnums::CategoryWarning);
        EXPECT_EQ(c.issue->GetData("PathDescription").GetString(), c.which);
        EXPECT_EQ(c.issue->HasData("PathName"), c.folder != nullptr);
        EXPECT_EQ(c.issue->GetData("PathName").GetString(), c.folder != nullptr ? c.folder : "");
        // The subject never enters the title.
        c.issue->SetSubjectText("Elsewhere");
        const CompiledIssue out = c.issue->Compile(nullptr);
        EXPECT_EQ(out.category, 2);
        EXPECT_EQ(out.title, "Settings");
        EXPECT_EQ(out.summary, c.summary);
        EXPECT_EQ(out.description, c.description);
    }
    // Built directly: category 3; another code renders nothing.
    EXPECT_EQ(SettingsIssue(1001).GetCategory(), IssueEnums::CategoryError);
    const CompiledIssue other = SettingsIssue(1005).Compile(nullptr);
    EXPECT_EQ(other.title + other.summary + other.description, "");
}

TEST(SettingsIssue, TextsTranslateInTheirContexts) {
    EchoTranslator translator;
    const SettingsIssue::Ptr issue = SettingsIssue::MakeInvalidWorkingFolder("/x");
    EXPECT_EQ(issue->GetData("PathDescription").GetString(), "ctxProjectSettings|working path");
    const CompiledIssue out = issue->Compile(nullptr);
    EXPECT_EQ(out.title, "ctxProjectSettings|Settings");
    EXPECT_EQ(out.summary, "ctxProjectSettingsIssue|Invalid working folder");
    EXPECT_EQ(out.description, "ctxProjectSettingsIssue|The specified working path could not be found: /x");
    EXPECT_EQ(SettingsIssue::MakeNoDebugFolder()->GetData("PathDescription").GetString(),
              "ctxProjectSettings|debug path");
}

}  // namespace
