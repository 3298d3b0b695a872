#include "core/EnumStringTable.h"
#include "model/TimetableEnums.h"
#include "model/issues/TimetableIssue.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using modeltest::AddTo;
using modeltest::EchoTranslator;
using modeltest::Store;
using Ptr = TimetableIssue::Ptr;

TEST(TimetableFileType, TableListsTheEightKindsInOrder) {
    const EnumStringTable& table = TimetableEnums::S_GetFileTypeTable();
    EXPECT_EQ(table.GetValues(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(table.GetKeys(),
              (std::vector<std::string>{"FileReferenceEvent", "FileSchedule", "FileLocation", "FileGate", "FileCurve",
                                        "FileGateEvent", "FileEvacuationEvent", "FileActionEvent"}));
    EXPECT_EQ(table.GetDisplayTexts(),
              (std::vector<std::string>{"Reference Event", "Schedule", "Location", "Gate", "Curve", "Gate Event",
                                        "Evacuation Event", "Action Event"}));
    EXPECT_EQ(table.GetKey(8), "<unknown>");
    EXPECT_EQ(table.GetDisplayText(-1), "Undefined");
    EXPECT_EQ(table.GetValue("FileMissing"), -1);
    EXPECT_EQ(TimetableEnums::S_GetFileTypeLowerDisplayName(TimetableEnums::FileEvacuationEvent), "evacuation event");

    const EchoTranslator translator;
    EXPECT_EQ(TimetableEnums::S_GetFileTypeDisplayName(TimetableEnums::FileGateEvent), "ctxTimetable|Gate Event");
    EXPECT_EQ(TimetableEnums::S_GetFileTypeLowerDisplayName(TimetableEnums::FileGate), "ctxtimetable|gate");
}

struct Objects {
    Store store;
    SimObject* timetable = AddTo(*store, modeltest::MakeObject("Arrivals", 2, 6));
};

TEST(TimetableIssue, LineFormNamesTheLineOrTheHeader) {
    Objects f;
    const struct {
        int line;
        const char* summary;
    } cases[] = {
        {12, "Timetable schedule line 12 references unknown Portal 'A'"},
        {1, "Timetable schedule line 1 references unknown Portal 'A'"},
        {0, "Timetable schedule header references unknown Portal 'A'"},
        {-1, "Timetable schedule header references unknown Portal 'A'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const Ptr issue = TimetableIssue::MakeUnknownReference(f.timetable, TimetableEnums::FileSchedule, c.line,
                                                               "Portal", "A", "No portal named A.");
        const CompiledIssue out = issue->Compile(f.store.db);
        EXPECT_EQ(out.category, 3);
        EXPECT_EQ(out.title, "Arrivals");
        EXPECT_EQ(out.subject, f.timetable->GetGlobalID());
        EXPECT_EQ(out.summary, c.summary);
        EXPECT_EQ(out.description, "No portal named A.");
    }
    // The form without a line is the header form.
    const Ptr whole =
        TimetableIssue::MakeUnknownReference(f.timetable, TimetableEnums::FileSchedule, "Portal", "A", "");
    EXPECT_EQ(whole->GetData("LineNumber").GetInt(), -1);
    EXPECT_EQ(whole->Compile(f.store.db).summary, "Timetable schedule header references unknown Portal 'A'");
    EXPECT_FALSE(whole->HasData("Description"));
}

TEST(TimetableIssue, EveryProblemHasItsSummaryAndCategoryThree) {
    Objects f;
    const SimObject* t = f.timetable;
    const int gateEvent = TimetableEnums::FileGateEvent;
    const struct {
        Ptr issue;
        int code;
        const char* summary;
        const char* description;
    } cases[] = {
        {TimetableIssue::MakeFileNotFound(t, gateEvent, "/data/gates.csv"), 9002,
         "Timetable gate event file not found", "Unable to find gate event file: /data/gates.csv"},
        {TimetableIssue::MakeFileNotOpened(t, gateEvent, "gates.csv"), 9003, "Timetable gate event could not be opened",
         "Unable to open gate event file: gates.csv"},
        {TimetableIssue::MakeFileNotOpened(t, gateEvent, ""), 9003, "Timetable gate event could not be opened",
         "Unable to open gate event file: "},
        {TimetableIssue::MakeParseError(t, gateEvent, "Bad header"), 9004, "Timetable gate event header could not be parsed",
         "Bad header"},
        {TimetableIssue::MakeParseError(t, gateEvent, 3, "Bad row"), 9004,
         "Timetable gate event line 3 could not be parsed", "Bad row"},
        {TimetableIssue::MakeDuplicateName(t, gateEvent, 4, "timetable location", "North"), 9005,
         "Timetable gate event line 4 uses the name 'North' which is already in use by a timetable location", ""},
        {TimetableIssue::MakeDisabledReference(t, gateEvent, "Gate", "G2", ""), 9007,
         "Timetable gate event header references disabled Gate 'G2'", ""},
        {TimetableIssue::MakeDisabledReference(t, gateEvent, 5, "Gate", "G2", "off"), 9007,
         "Timetable gate event line 5 references disabled Gate 'G2'", "off"},
        {TimetableIssue::MakeUngatedReference(t, gateEvent, "Portal", "P", ""), 9008,
         "Timetable gate event header references ungated 'P'", ""},
        {TimetableIssue::MakeUngatedReference(t, gateEvent, 6, "Portal", "P", ""), 9008,
         "Timetable gate event line 6 references ungated 'P'", ""},
        {TimetableIssue::MakeEmptyCollectionReference(t, gateEvent, "Zone", "Hall", ""), 9009,
         "Timetable gate event header references collection 'Hall' with no usable members", ""},
        {TimetableIssue::MakeEmptyCollectionReference(t, gateEvent, 7, "Zone", "Hall", "empty"), 9009,
         "Timetable gate event line 7 references collection 'Hall' with no usable members", "empty"},
        {TimetableIssue::MakeMissingValue(t, gateEvent, 8, "Duration", ""), 9010,
         "Timetable gate event line 8 does not specify a value for Duration", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.summary);
        EXPECT_EQ(c.issue->GetCode(), c.code);
        EXPECT_EQ(c.issue->GetData("FileType").GetString(), "Gate Event");
        const CompiledIssue out = c.issue->Compile(f.store.db);
        EXPECT_EQ(out.category, 3);
        EXPECT_EQ(out.title, "Arrivals");
        EXPECT_EQ(out.summary, c.summary);
        EXPECT_EQ(out.description, c.description);
    }
    EXPECT_FALSE(cases[2].issue->HasData("FileName"));
    EXPECT_FALSE(cases[5].issue->HasData("Description"));
}

TEST(TimetableIssue, NamesAreInsertedOnceAndKeepTheirCase) {
    Objects f;
    // A reference name holding "%3" and a subject holding "%2" stay as written.
    f.timetable->SetName("Peak %2");
    const Ptr issue = TimetableIssue::MakeUnknownReference(f.timetable, TimetableEnums::FileActionEvent, 2,
                                                           "Reference Event", "AM %3", "");
    const CompiledIssue out = issue->Compile(f.store.db);
    EXPECT_EQ(out.title, "Peak %2");
    EXPECT_EQ(out.summary, "Timetable action event line 2 references unknown Reference Event 'AM %3'");

    // The kind is stored as translated when the issue is made, and lower-cased
    // when it is shown.
    const EchoTranslator translator;
    const Ptr translated = TimetableIssue::MakeFileNotFound(nullptr, TimetableEnums::FileCurve, "c.csv");
    EXPECT_EQ(translated->GetData("FileType").GetString(), "ctxTimetable|Curve");
    EXPECT_EQ(translated->GetFileTypeText(), "ctxtimetable|curve");
    EXPECT_EQ(translated->Compile(f.store.db).summary, "ctxTimetableIssue|Timetable ctxtimetable|curve file not found");
}

TEST(TimetableIssue, SubjectsAndUnknownCodes) {
    Objects f;
    TimetableIssue issue(9006, f.timetable);
    EXPECT_EQ(issue.GetData("SubjectGlobalID").GetGlobalID(), f.timetable->GetGlobalID());
    issue.SetIntData("LineNumber", 9);
    EXPECT_EQ(issue.GetLineNumberText(), "9");
    // A new subject starts the values afresh; none clears them.
    issue.SetSubject(nullptr);
    EXPECT_FALSE(issue.HasData("SubjectGlobalID"));
    EXPECT_FALSE(issue.HasData("LineNumber"));
    // No values at all: the header form with empty texts.
    CompiledIssue out = issue.Compile(f.store.db);
    EXPECT_EQ(out.title, "");
    EXPECT_EQ(out.summary, "Timetable  header references unknown  ''");

    for (const int code : {9001, 9011}) {
        const Ptr made = TimetableIssue::MakeLineIssue(code, f.timetable, TimetableEnums::FileGate, 3, "detail");
        EXPECT_EQ(made->GetCategory(), 3);
        out = made->Compile(f.store.db);
        EXPECT_EQ(out.title + out.summary + out.description, "") << code;
    }
}

}  // namespace
