#include "engine/events/ActionCommand.h"

#include "engine/events/ActionLog.h"
#include "engine/events/ActionSource.h"
#include "engine/recording/AppliedActionRecord.h"
#include "model/actions/EmptyAction.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/model/actions/ActionTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using actiontest::ProbeAction;

}  // namespace

TEST(ActionCommand, MadeWithAnActionKeepsItsSourceAndRecords) {
    const ActionCommand none;
    EXPECT_EQ(none.GetAction(), nullptr);
    EXPECT_EQ(none.GetSourceObjectID(), -1);
    EXPECT_EQ(none.GetActionSource(), -1);
    EXPECT_TRUE(none.GetRecordFlag());

    auto action = std::make_shared<EmptyAction>();
    const ActionCommand command(action, 12, ActionSourcePortalEnter);
    EXPECT_EQ(command.GetAction(), action);
    EXPECT_EQ(command.GetSourceObjectID(), 12);
    EXPECT_EQ(command.GetActionSource(), ActionSourcePortalEnter);
    EXPECT_TRUE(command.GetDescription().empty());
    EXPECT_TRUE(command.GetRecordFlag());
}

TEST(ActionCommand, ACopyOwnsAClonedAction) {
    auto action = std::make_shared<ProbeAction>(ProbeAction::ActionExit, "Leave");
    action->CompileForSimulation(nullptr, nullptr);
    ActionCommand source(action, 4, ActionSourceAgentTask);
    source.SetDescription("from the task");
    source.SetRecordFlag(false);

    const ActionCommand copy(source);
    ASSERT_NE(copy.GetAction(), nullptr);
    EXPECT_NE(copy.GetAction(), action);
    EXPECT_EQ(copy.GetAction()->GetName(), "Leave");
    EXPECT_TRUE(copy.GetAction()->IsCompiled());
    // The clone is bound to its own shared owner.
    EXPECT_EQ(copy.GetAction()->AsBasicAction().get(), copy.GetAction().get());
    EXPECT_EQ(copy.GetSourceObjectID(), 4);
    EXPECT_EQ(copy.GetActionSource(), ActionSourceAgentTask);
    EXPECT_EQ(copy.GetDescription(), "from the task");
    EXPECT_FALSE(copy.GetRecordFlag());

    copy.GetAction()->SetName("Renamed");
    EXPECT_EQ(action->GetName(), "Leave");
    EXPECT_EQ(ActionCommand(ActionCommand()).GetAction(), nullptr);
}

TEST(ActionCommand, CompilesAndUncompilesItsAction) {
    auto action = std::make_shared<EmptyAction>();
    ActionCommand command(action, -1, ActionSourceNone);
    EXPECT_TRUE(command.CompileForSimulation(nullptr, nullptr));
    EXPECT_TRUE(action->IsCompiled());
    EXPECT_TRUE(command.UncompileForSimulation());
    EXPECT_FALSE(action->IsCompiled());
    // Nothing to compile is a failure.
    ActionCommand empty;
    EXPECT_FALSE(empty.CompileForSimulation(nullptr, nullptr));
}

TEST(AppliedActionRecord, TakesSourceKindAndNotesFromACommand) {
    auto command = std::make_shared<ActionCommand>(std::make_shared<EmptyAction>(), 8, ActionSourceZoneEnter);
    command->SetDescription("gate B");

    const AppliedActionRecord record(command, 42);
    EXPECT_EQ(record.sourceId, 8);
    EXPECT_EQ(record.sourceType, ActionSourceZoneEnter);
    EXPECT_EQ(record.creationNotes, "gate B");
    EXPECT_EQ(record.frame, 42);

    const AppliedActionRecord none(std::shared_ptr<const ActionCommand>(), 7);
    EXPECT_EQ(none.sourceId, -1);
    EXPECT_EQ(none.sourceType, -1);
    EXPECT_TRUE(none.creationNotes.empty());
    EXPECT_EQ(none.frame, 7);

    AppliedActionRecord assigned(3);
    assigned.Assign(*command);
    EXPECT_EQ(assigned.sourceId, 8);
    EXPECT_EQ(assigned.creationNotes, "gate B");
    EXPECT_EQ(assigned.frame, 3);
    assigned.Assign(ActionCommand(), 9);
    EXPECT_EQ(assigned.sourceId, -1);
    EXPECT_EQ(assigned.sourceType, -1);
    EXPECT_TRUE(assigned.creationNotes.empty());
    EXPECT_EQ(assigned.frame, 9);
}

TEST(ActionLog, ActionLinesNameTheKindAndTheType) {
    ActionLog log;
    log.AddAction(ProbeAction::ActionWait, "forever");              // 18: task
    log.AddAction(ProbeAction::ActionWaitWhileTest, "Has tokens");  // 21: task
    log.AddAction(ProbeAction::ActionDoForDuration, "5s");          // 22: do
    log.AddAction(ProbeAction::ActionApplyAction);                  // 38: task, no text
    log.AddAction(ProbeAction::ActionExit);                         // 40: task
    log.AddAction(ProbeAction::ActionGiveTokens, std::vector<std::string>{"A", "B"});  // 7: modify
    log.AddAction(ProbeAction::ActionClearHistory);                 // 16: modify
    log.AddAction(ProbeAction::ActionAddToTally, std::vector<float>{1.0f, 2.5f});       // 17: do
    log.AddAction(ProbeAction::ActionReference, "Lunch");           // 6: do
    log.Indent();
    log.AddAction(ProbeAction::ActionWaitForDuration, 12.5f);       // 19: task
    log.AddAction(ProbeAction::ActionSeekArea, std::vector<std::string>{});            // 30 to 40: task
    log.AddAction(ProbeAction::ActionAddToTally, std::vector<float>{});
    log.AddAction(41, "x");
    EXPECT_EQ(log.GetLines(), (std::vector<std::string>{
                                  "TASK (Wait indefinitely forever)",
                                  "TASK (Wait while test true Has tokens)",
                                  "DO (Do for duration 5s)",
                                  "TASK (Apply action)",
                                  "TASK (Exit simulation)",
                                  "MODIFY (Give tokens [A,B])",
                                  "MODIFY (Clear route history)",
                                  "DO (Add tally value [1,2.5])",
                                  "DO (Named action Lunch)",
                                  "  TASK (Wait for duration 12.5)",
                                  "  TASK (Seek area [])",
                                  "  DO (Add tally value [])",
                                  "  DO (Undefined x)",
                              }));
}

TEST(ActionLog, ActionLinesTranslateTheKindWord) {
    const modeltest::EchoTranslator translator;
    ActionLog log;
    log.AddAction(ProbeAction::ActionColorAssign);
    EXPECT_EQ(log.GetLines(), (std::vector<std::string>{"ctxActionLog|MODIFY (ctxActionType|Assign colour)"}));
}
