#include "engine/simulation/PerformanceMetrics.h"

#include "core/EnumTableRows.h"
#include "core/Translator.h"

using M = SimPerformance;

const EnumStringTable& GetPerformanceMetricTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {M::PerformanceTotalFrame, "PerformanceTotalFrame", "Total Frame"},
            {M::PerformanceTotalSerial, "PerformanceTotalSerial", "Total Serial Components"},
            {M::PerformanceTotalParallel, "PerformanceTotalParallel", "Total Threaded Components"},
            {M::PerformanceFactoryUpdate, "PerformanceFactoryUpdate", "Update Factories"},
            {M::PerformanceEventUpdate, "PerformanceEventUpdate", "Update Events"},
            {M::PerformanceElevatorUpdate, "PerformanceElevatorUpdate", "Update Elevators"},
            {M::PerformanceSceneFrameBegin, "PerformanceSceneFrameBegin", "Start Scene Update"},
            {M::PerformanceAgentFrameBegin, "PerformanceAgentFrameBegin", "Begin Agent Update"},
            {M::PerformanceAgentTaskExecute, "PerformanceAgentTaskExecute", "Execute Tasks"},
            {M::PerformanceAgentMovement, "PerformanceAgentMovement", "Move Agents"},
            {M::PerformanceAgentProcessing, "PerformanceAgentProcessing", "Process Agents"},
            {M::PerformanceAgentTaskEvaluate, "PerformanceAgentTaskEvaluate", "Evaluate Task Progress"},
            {M::PerformanceAgentFrameEnd, "PerformanceAgentFrameEnd", "End Agent Update"},
            {M::PerformanceSceneFrameEnd, "PerformanceSceneFrameEnd", "End Scene Update"},
            {M::PerformanceDatabaseWrite, "PerformanceDatabaseWrite", "Write Database"},
            {M::PerformanceWaypointCountUpdate, "PerformanceWaypointCountUpdate", "Update Queues"},
            {M::PerformanceControllerUpdate, "PerformanceControllerUpdate", "Update Controllers"},
            {M::PerformanceAgentDispatch, "PerformanceAgentDispatch", "Update Process Chains"},
            {M::PerformanceAgentCreateDelete, "PerformanceAgentCreateDelete", "Create/Delete Agents"},
            {M::PerformanceWorldBinUpdate, "PerformanceWorldBinUpdate", "Agent Spatial Hash"},
            {M::PerformanceEchoCopy, "PerformanceEchoCopy", "Cache Agent State"},
            {M::PerformanceAgentAvailableSpace, "PerformanceAgentAvailableSpace", "Compute Available Space"},
            {M::PerformanceNeighborhoodCreate, "PerformanceNeighborhoodCreate", "Find Agent Neighbours"},
            {M::PerformanceAgentCorrectOverlap, "PerformanceAgentCorrectOverlap", "Correct Agent Overlap"},
            {M::PerformanceAgentCorrectHeight, "PerformanceAgentCorrectHeight", "Correct Agent Height"},
        },
        "ctxPerformanceReport");
    return table;
}

std::string GetPerformanceMetricDisplayName(int metric) { return GetPerformanceMetricTable().GetDisplayName(metric); }

std::string GetPerformanceMetricKey(int metric) { return GetPerformanceMetricTable().GetKey(metric); }

std::string GetPerformanceComponentTable(int metric) {
    const char* name = nullptr;
    switch (metric) {
    case M::PerformanceTotalFrame: name = "Frame"; break;
    case M::PerformanceTotalSerial: name = "Serial"; break;
    case M::PerformanceTotalParallel: name = "Threaded"; break;
    case M::PerformanceFactoryUpdate: name = "Factory"; break;
    case M::PerformanceSceneFrameBegin: name = "SceneBegin"; break;
    case M::PerformanceSceneFrameEnd: name = "SceneEnd"; break;
    case M::PerformanceAgentCreateDelete: name = "CreateDelete"; break;
    case M::PerformanceWorldBinUpdate: name = "Spatial"; break;
    case M::PerformanceEchoCopy: name = "AgentInit"; break;
    case M::PerformanceAgentAvailableSpace: name = "AvailSpace"; break;
    case M::PerformanceNeighborhoodCreate: name = "Neighbours"; break;
    case M::PerformanceEventUpdate: name = "Events"; break;
    case M::PerformanceElevatorUpdate: name = "Elevators"; break;
    case M::PerformanceAgentFrameBegin: name = "AgentBegin"; break;
    case M::PerformanceAgentTaskExecute: name = "TaskDo"; break;
    case M::PerformanceWaypointCountUpdate: name = "Queue"; break;
    case M::PerformanceControllerUpdate: name = "Gates"; break;
    case M::PerformanceAgentDispatch: name = "Dispatch"; break;
    case M::PerformanceAgentMovement: name = "Move"; break;
    case M::PerformanceAgentCorrectOverlap: name = "FixOverlap"; break;
    case M::PerformanceAgentCorrectHeight: name = "FixHeight"; break;
    case M::PerformanceDatabaseWrite: name = "DB"; break;
    case M::PerformanceAgentProcessing: name = "Process"; break;
    case M::PerformanceAgentTaskEvaluate: name = "TaskCheck"; break;
    case M::PerformanceAgentFrameEnd: name = "AgentEnd"; break;
    default: return Translator::Translate(Translator::DefaultContext, "<invalid>");
    }
    return Translator::Translate("ctxPerformanceReportShort", name);
}

bool IsPerformanceComponent(int metric) {
    return metric >= M::PerformanceFactoryUpdate && metric <= M::PerformanceAgentFrameEnd;
}

bool IsThreadedPerformanceComponent(int metric) {
    switch (metric) {
    case M::PerformanceTotalParallel:
    case M::PerformanceEchoCopy:
    case M::PerformanceAgentAvailableSpace:
    case M::PerformanceNeighborhoodCreate:
    case M::PerformanceEventUpdate:
    case M::PerformanceAgentTaskExecute:
    case M::PerformanceWaypointCountUpdate:
    case M::PerformanceAgentMovement:
    case M::PerformanceAgentCorrectHeight: return true;
    default: return false;
    }
}
