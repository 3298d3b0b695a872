#include "core/EnumStringTable.h"
#include "engine/events/ActionSource.h"
#include "engine/simulation/PerformanceMetrics.h"
#include "tests/attributes/AttributeTestSupport.h"
#include "tests/attributes/EnumTableExpectations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

namespace {

using enumtest::ExpectedTable;

const std::vector<ExpectedTable>& Tables() {
    static const std::vector<ExpectedTable> tables = {
        {"PerformanceMetric",
         &GetPerformanceMetricTable,
         "ctxPerformanceReport",
         {{0, "PerformanceTotalFrame", "Total Frame"},
          {1, "PerformanceTotalSerial", "Total Serial Components"},
          {2, "PerformanceTotalParallel", "Total Threaded Components"},
          {3, "PerformanceFactoryUpdate", "Update Factories"},
          {11, "PerformanceEventUpdate", "Update Events"},
          {12, "PerformanceElevatorUpdate", "Update Elevators"},
          {4, "PerformanceSceneFrameBegin", "Start Scene Update"},
          {13, "PerformanceAgentFrameBegin", "Begin Agent Update"},
          {14, "PerformanceAgentTaskExecute", "Execute Tasks"},
          {18, "PerformanceAgentMovement", "Move Agents"},
          {22, "PerformanceAgentProcessing", "Process Agents"},
          {23, "PerformanceAgentTaskEvaluate", "Evaluate Task Progress"},
          {24, "PerformanceAgentFrameEnd", "End Agent Update"},
          {5, "PerformanceSceneFrameEnd", "End Scene Update"},
          {21, "PerformanceDatabaseWrite", "Write Database"},
          {15, "PerformanceWaypointCountUpdate", "Update Queues"},
          {16, "PerformanceControllerUpdate", "Update Controllers"},
          {17, "PerformanceAgentDispatch", "Update Process Chains"},
          {6, "PerformanceAgentCreateDelete", "Create/Delete Agents"},
          {7, "PerformanceWorldBinUpdate", "Agent Spatial Hash"},
          {8, "PerformanceEchoCopy", "Cache Agent State"},
          {9, "PerformanceAgentAvailableSpace", "Compute Available Space"},
          {10, "PerformanceNeighborhoodCreate", "Find Agent Neighbours"},
          {19, "PerformanceAgentCorrectOverlap", "Correct Agent Overlap"},
          {20, "PerformanceAgentCorrectHeight", "Correct Agent Height"}},
         -1, "<unknown>", "Undefined"},
        {"ActionSource",
         &GetActionSourceTable,
         "ctxActionSource",
         {{-1, "ActionSourceNone", "None"},
          {0, "ActionSourceProfileBirth", "Profile Birth"},
          {1, "ActionSourceEventBirth", "Event Birth"},
          {2, "ActionSourceEventInit", "Event Init"},
          {3, "ActionSourceActionEvent", "Broadcast"},
          {4, "ActionSourcePortalEnter", "Portal Enter"},
          {5, "ActionSourcePortalWaypoint", "Portal Waypoint"},
          {6, "ActionSourceFloorEnter", "Floor Enter"},
          {7, "ActionSourceFloorExit", "Floor Exit"},
          {8, "ActionSourceZoneEnter", "Zone Enter"},
          {9, "ActionSourceZoneExit", "Zone Exit"},
          {10, "ActionSourceZoneEnterFromEvent", "Zone Event"},
          {11, "ActionSourceCEBallEnter", "Ball Enter"},
          {12, "ActionSourceCEBallExit", "Ball Exit"},
          {13, "ActionSourceCEBoxEnter", "Box Enter"},
          {14, "ActionSourceCEBoxExit", "Box Exit"},
          {15, "ActionSourceServerProcessed", "Server Process"},
          {16, "ActionSourceServerExit", "Server Exit"},
          {17, "ActionSourceElevatorEnter", "Elevator Enter"},
          {18, "ActionSourceElevatorExit", "Elevator Exit"},
          {19, "ActionSourceAgentTask", "Agent Task"}},
         -1, "ActionSourceNone", "None"},
    };
    return tables;
}

class EngineValueTable : public ::testing::TestWithParam<ExpectedTable> {};

TEST_P(EngineValueTable, HoldsExactlyItsRowsDefaultsAndContext) { enumtest::ExpectTable(GetParam()); }

INSTANTIATE_TEST_SUITE_P(All, EngineValueTable, ::testing::ValuesIn(Tables()), enumtest::TableName);

TEST(EngineValueTables, FirstCallsFromSeveralThreadsGiveOneCompleteTable) { enumtest::ExpectFirstCallsAgree(Tables()); }

TEST(PerformanceMetrics, KeysDisplayNamesAndShortNamesOfEveryValue) {
    const char* shortNames[] = {"Frame",      "Serial",     "Threaded",  "Factory",    "SceneBegin",
                                "SceneEnd",   "CreateDelete", "Spatial", "AgentInit",  "AvailSpace",
                                "Neighbours", "Events",     "Elevators", "AgentBegin", "TaskDo",
                                "Queue",      "Gates",      "Dispatch",  "Move",       "FixOverlap",
                                "FixHeight",  "DB",         "Process",   "TaskCheck",  "AgentEnd"};
    for (int metric = 0; metric <= 24; ++metric) {
        EXPECT_EQ(shortNames[metric], GetPerformanceComponentTable(metric)) << metric;
    }
    // The one row the report and the graphs both name.
    EXPECT_EQ(SimPerformance::PerformanceAgentMovement,
              GetPerformanceMetricTable().GetValue("PerformanceAgentMovement"));
    EXPECT_EQ("PerformanceAgentMovement", GetPerformanceMetricKey(18));
    EXPECT_EQ("Move Agents", GetPerformanceMetricDisplayName(18));
    EXPECT_EQ(-1, GetPerformanceMetricTable().GetValue("PerformanceAgentMoves"));
    for (const int unlisted : {25, -1, INT_MIN, INT_MAX}) {
        EXPECT_EQ("<invalid>", GetPerformanceComponentTable(unlisted)) << unlisted;
        EXPECT_EQ("<unknown>", GetPerformanceMetricKey(unlisted)) << unlisted;
        EXPECT_EQ("Undefined", GetPerformanceMetricDisplayName(unlisted)) << unlisted;
    }

    const attrtest::EchoTranslator translator;
    EXPECT_EQ("ctxPerformanceReportShort|DB", GetPerformanceComponentTable(21));
    EXPECT_EQ("ctxDefault|<invalid>", GetPerformanceComponentTable(25));
    EXPECT_EQ("ctxPerformanceReport|Write Database", GetPerformanceMetricDisplayName(21));
}

TEST(PerformanceMetrics, ComponentsAreThreeToTwentyFourAndNineOfTheValuesAreThreaded) {
    const std::vector<int> threaded = {2, 8, 9, 10, 11, 14, 15, 18, 20};
    for (int metric = -2; metric <= 26; ++metric) {
        EXPECT_EQ(metric >= 3 && metric <= 24, IsPerformanceComponent(metric)) << metric;
        const bool isThreaded = std::find(threaded.begin(), threaded.end(), metric) != threaded.end();
        EXPECT_EQ(isThreaded, IsThreadedPerformanceComponent(metric)) << metric;
    }
    EXPECT_FALSE(IsPerformanceComponent(INT_MIN));
    EXPECT_FALSE(IsThreadedPerformanceComponent(INT_MAX));
}

}  // namespace
