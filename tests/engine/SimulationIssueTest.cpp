#include "attributes/AttributeData.h"
#include "core/GlobalID.h"
#include "engine/issues/SimulationIssue.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using modeltest::EchoTranslator;
using modeltest::TestObject;

px::GlobalID RunID() { return px::GlobalID::S_FromString("0123456789abcdef0123456789abcdef"); }

TEST(SimulationIssue, EveryCodeRendersItsTextsUnderTheTitleSimulation) {
    // A run whose name holds a placeholder: it must not be filled again.
    const TestObject run("Run %1 of %2", 29, 0, 5, RunID());
    struct Case {
        SimulationIssue::Ptr issue;
        int code;
        int category;
        const char* summary;
        const char* description;
        bool runData;
    };
    const Case cases[] = {
        {std::make_shared<SimulationIssue>(4001), 4001, 4, "Unable to open: simulation could not initialize", "",
         false},
        {std::make_shared<SimulationIssue>(4002, IssueEnums::CategoryError), 4002, 3, "Simulation canceled", "", false},
        {std::make_shared<SimulationIssue>(4003), 4003, 4, "Unable to open: source project not open", "", false},
        {SimulationIssue::MakeOpenFailed("disk %1 full"), 4004, 4, "Unable to open: disk %1 full", "", false},
        {SimulationIssue::Create("/runs/debug"), 4005, 4, "Could not write data to debug folder.",
         "Could not write debug information to the path /runs/debug", false},
        {std::make_shared<SimulationIssue>(4006), 4006, 4, "Unable to start: no simulation run specified", "", false},
        {SimulationIssue::MakeRunInitFailed(&run), 4007, 4,
         "Unable to open: could not initialize simulation run 'Run %1 of %2'", "", true},
        {SimulationIssue::MakeNoWriteAccess(&run), 4008, 4,
         "Unable to connect: could not gain write access to database",
         "Could not obtain write access to database for run 'Run %1 of %2'... verify that the database is not already "
         "in use",
         true},
        {SimulationIssue::MakeDatabaseInitFailed(&run), 4009, 4, "Unable to connect: could not initialize database",
         "Could not configure database for run 'Run %1 of %2'", true},
        // Query validation: no run.
        {SimulationIssue::MakeDatabaseInitFailed(nullptr), 4009, 4, "Unable to connect: could not initialize database",
         "Could not configure database for run ''", false},
        {std::make_shared<SimulationIssue>(4008, &run), 4008, 4,
         "Unable to connect: could not gain write access to database",
         "Could not obtain write access to database for run 'Run %1 of %2'... verify that the database is not already "
         "in use",
         true},
        {std::make_shared<SimulationIssue>(4010), 4010, 4, "", "", false},
        {std::make_shared<SimulationIssue>(4010, &run), 4010, 4, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.code, c.issue->GetCode());
        EXPECT_EQ(c.category, c.issue->GetCategory());
        EXPECT_EQ(c.runData, c.issue->HasData("SimulationRunName"));
        EXPECT_EQ(c.runData, c.issue->HasData("SimulationRunGlobalID"));
        if (c.runData) {
            EXPECT_EQ("Run %1 of %2", c.issue->GetData("SimulationRunName").GetString());
            EXPECT_EQ(RunID(), c.issue->GetData("SimulationRunGlobalID").GetGlobalID());
        }
        const CompiledIssue out = c.issue->Compile(nullptr);
        EXPECT_EQ(c.category, out.category);
        EXPECT_EQ("Simulation", out.title);
        EXPECT_EQ(c.summary, out.summary);
        EXPECT_EQ(c.description, out.description);
    }
    EXPECT_EQ("disk %1 full", SimulationIssue::MakeOpenFailed("disk %1 full")->GetData("Reason").GetString());
    EXPECT_EQ("/runs/debug", SimulationIssue::Create("/runs/debug")->GetData("Path").GetString());
}

TEST(SimulationIssue, TextsTranslateInTheSimulationIssueContext) {
    EchoTranslator translator;
    const CompiledIssue out = SimulationIssue::Create("/d")->Compile(nullptr);
    EXPECT_EQ("ctxSimulationIssue|Simulation", out.title);
    EXPECT_EQ("ctxSimulationIssue|Could not write data to debug folder.", out.summary);
    EXPECT_EQ("ctxSimulationIssue|Could not write debug information to the path /d", out.description);
    const CompiledIssue other = SimulationIssue(4010).Compile(nullptr);
    EXPECT_EQ("ctxSimulationIssue|Simulation", other.title);
    EXPECT_EQ("", other.summary + other.description);
}

}  // namespace
