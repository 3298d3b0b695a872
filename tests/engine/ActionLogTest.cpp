#include "engine/events/ActionLog.h"
#include "engine/events/ActionSource.h"
#include "engine/recording/AppliedActionRecord.h"
#include "model/enums/TestEnums.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::EchoTranslator;
using modeltest::LogCapture;
using modeltest::Store;
using modeltest::TestObject;

std::shared_ptr<AppliedActionRecord> Record(int sourceId, int sourceType, const std::string& notes, int frame = 30) {
    auto record = std::make_shared<AppliedActionRecord>(frame);
    record->sourceId = sourceId;
    record->sourceType = sourceType;
    record->creationNotes = notes;
    return record;
}

// Error lines of the program log without their prefix.
std::vector<std::string> ErrorLines(const LogCapture& capture) {
    std::vector<std::string> out;
    for (const std::string& line : capture.Lines()) {
        if (line.rfind("[ERROR] ", 0) == 0) out.push_back(line.substr(8));
    }
    return out;
}

class ActionLogFailure : public ::testing::Test {
protected:
    void SetUp() override {
        zone = modeltest::AddTo(*store, std::make_unique<TestObject>("Z2", 5, 0, 7));
        hall = modeltest::AddTo(*store, std::make_unique<TestObject>("Hall %2 %3", 5, 0, 8));
        agent = modeltest::AddTo(*store, std::make_unique<TestObject>("agent", 5, 0, 17));
        ASSERT_EQ(7, zone->GetID());
        ASSERT_EQ(17, agent->GetID());
    }

    Store store;
    TestObject* zone = nullptr;
    TestObject* hall = nullptr;
    TestObject* agent = nullptr;
    // An agent outside any store.
    TestObject loose{"loose", 5, 0, 23};
};

TEST_F(ActionLogFailure, OneSentenceNamesTheSourceTheAgentAndThePlace) {
    struct Case {
        const char* name;
        const SimObject* agent;
        int sourceId;
        int sourceType;
        const char* notes;
        const char* reason;
        const char* message;
        const char* journal;
    };
    const Case cases[] = {
        {"zone entry", agent, 7, ActionSourceZoneEnter, "", "no valid portals specified",
         "Unable to apply 'zone enter' action to agent 17 at 'Z2': no valid portals specified",
         "ERROR: no valid portals specified"},
        {"no agent, no reason", nullptr, 7, ActionSourceZoneEnter, "", "",
         "Unable to apply 'zone enter' action to agent  at '<unknown>': Unknown agent", "ERROR: Unknown agent"},
        {"no agent, a reason", nullptr, -1, ActionSourceNone, "", "gone",
         "Unable to apply 'none' action to agent  at '<unknown>': gone", "ERROR: gone"},
        {"no source object", agent, -1, ActionSourceAgentTask, "", "why",
         "Unable to apply 'agent task' action to agent 17 at '<unknown>': why", "ERROR: why"},
        {"empty reason", agent, 7, ActionSourceFloorExit, "", "",
         "Unable to apply 'floor exit' action to agent 17 at 'Z2'", "ERROR: "},
        {"unlisted source", agent, 7, 42, "", "r", "Unable to apply 'none' action to agent 17 at 'Z2': r", "ERROR: r"},
        {"description", agent, 7, ActionSourceActionEvent, "from timetable", "no target",
         "Unable to apply 'broadcast' action to agent 17 at 'Z2' (from timetable): no target", "ERROR: no target"},
        {"source object not in the store", agent, 99, ActionSourceServerExit, "", "r",
         "Unable to apply 'server exit' action to agent 17 at '': r", "ERROR: r"},
        {"agent outside a store", &loose, 7, ActionSourceServerExit, "", "r",
         "Unable to apply 'server exit' action to agent 23 at '': r", "ERROR: r"},
        // Names and reasons holding placeholders are not filled again.
        {"placeholders", agent, 8, ActionSourceCEBoxEnter, "%1", "%3 left",
         "Unable to apply 'box enter' action to agent 17 at 'Hall %2 %3' (%1): %3 left", "ERROR: %3 left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        ActionLog log(Record(c.sourceId, c.sourceType, c.notes));
        log.AddFailure(c.agent, c.reason);
        EXPECT_EQ((std::vector<std::string>{c.message}), ErrorLines(capture));
        EXPECT_EQ((std::vector<std::string>{c.journal}), log.GetLines());
    }
}

TEST_F(ActionLogFailure, TextsTranslateInTheirContextsAndTheSourceIsLowerCased) {
    EchoTranslator translator;
    LogCapture capture;
    ActionLog log(Record(-1, ActionSourceZoneExit, ""));
    log.Indent();
    log.AddFailure(nullptr, "");
    EXPECT_EQ((std::vector<std::string>{"ctxActionLog|Unable to apply 'ctxactionsource|zone exit' action to agent  "
                                        "at 'ctxDefault|<unknown>': ctxActionLog|Unknown agent"}),
              ErrorLines(capture));
    EXPECT_EQ((std::vector<std::string>{"  ctxActionLog|ERROR: ctxActionLog|Unknown agent"}), log.GetLines());
}

TEST(ActionLog, LinesFollowTheIndentAndUnindentEmptiesAShortPrefix) {
    ActionLog log;
    log.AddLine("root");
    log.Indent();
    log.AddLine("child");
    log.Indent();
    log.AddLine("grandchild");
    log.Unindent();
    log.AddLine("child again");
    log.Unindent();
    log.Unindent();  // already empty
    log.AddLine("root again");
    EXPECT_EQ((std::vector<std::string>{"root", "  child", "    grandchild", "  child again", "root again"}),
              log.GetLines());
    EXPECT_EQ("", log.GetLinePrefix());
}

TEST(ActionLog, TestResultsInTheirThreeFormsWithNumbersAsAStreamWritesThem) {
    ActionLog log;
    log.Indent();
    log.AddTestResult(px::TestEnums::TestToken, "Gate A,Gate B", true);
    log.AddTestResult(px::TestEnums::TestChance, 12.5, false);
    log.AddTestResult(px::TestEnums::TestChance, 1e6, true);
    log.AddTestResult(px::TestEnums::TestTime, "08:00:00", "07:59:58", false);
    log.AddTestResult(px::TestEnums::TestAge, 60.0, 61.25, true);
    log.AddTestResult(99, "x", true);
    EXPECT_EQ((std::vector<std::string>{
                  "  TEST (Has tokens Gate A,Gate B) = 1",
                  "  TEST (Random chance 12.5) = 0",
                  "  TEST (Random chance 1e+06) = 1",
                  "  TEST (Clock in time range 08:00:00 using [07:59:58]) = 0",
                  "  TEST (Has age 60 using [61.25]) = 1",
                  "  TEST (Undefined x) = 1",
              }),
              log.GetLines());

    EchoTranslator translator;
    ActionLog translated;
    translated.AddTestResult(px::TestEnums::TestAge, 60.0, 61.0, true);
    translated.AddTestResult(px::TestEnums::TestAge, "%2", false);
    EXPECT_EQ((std::vector<std::string>{"ctxTestLog|TEST (ctxTestType|Has age 60 using [61]) = 1",
                                        "ctxTestLog|TEST (ctxTestType|Has age %2) = 0"}),
              translated.GetLines());
}

TEST(ActionLog, TheRecordAnswersTheAccessorsAndIsShared) {
    ActionLog fresh;
    ASSERT_NE(nullptr, fresh.GetRecord());
    EXPECT_EQ(-1, fresh.GetSourceObjectID());
    EXPECT_EQ(-1, fresh.GetActionSource());
    EXPECT_EQ(-1, fresh.GetFrame());
    EXPECT_FALSE(fresh.HasDescription());
    EXPECT_FALSE(fresh.HasSourceObject());

    const auto record = Record(0, ActionSourceEventBirth, "notes", 12);
    ActionLog log(record);
    EXPECT_EQ(record, log.GetRecord());
    EXPECT_EQ(0, log.GetSourceObjectID());
    EXPECT_TRUE(log.HasSourceObject());
    EXPECT_EQ(ActionSourceEventBirth, log.GetActionSource());
    EXPECT_EQ("notes", log.GetDescription());
    EXPECT_TRUE(log.HasDescription());
    EXPECT_EQ(12, log.GetFrame());
    record->creationNotes.clear();
    EXPECT_FALSE(log.HasDescription()) << "the log reads the shared record";

    log.SetRecord(nullptr);
    ASSERT_NE(nullptr, log.GetRecord());
    EXPECT_EQ(-1, log.GetFrame());
    EXPECT_NE(nullptr, ActionLog(nullptr).GetRecord());
}

TEST(AppliedActionRecord, ConstructorsAndCopies) {
    const AppliedActionRecord empty;
    EXPECT_EQ(-1, empty.sourceId);
    EXPECT_EQ(-1, empty.sourceType);
    EXPECT_EQ("", empty.creationNotes);
    EXPECT_EQ(-1, empty.frame);

    const AppliedActionRecord atFrame(250);
    EXPECT_EQ(-1, atFrame.sourceId);
    EXPECT_EQ(-1, atFrame.sourceType);
    EXPECT_EQ(250, atFrame.frame);

    AppliedActionRecord original(5);
    original.sourceId = 3;
    original.sourceType = ActionSourceServerProcessed;
    original.creationNotes = "served";
    const AppliedActionRecord copy(original);
    EXPECT_EQ(3, copy.sourceId);
    EXPECT_EQ(15, copy.sourceType);
    EXPECT_EQ("served", copy.creationNotes);
    EXPECT_EQ(5, copy.frame);
}

}  // namespace
