#pragma once

#include <string>

class EnumStringTable;

// The timed pieces of work of one simulation frame (components 3 to 24) and
// the three totals over them (0 the whole frame, 1 the serial components, 2
// the threaded ones). The numbers are the "ComponentID" column of the results
// file's "Performance" table, so they never change.
struct SimPerformance {
    enum Metric : int {
        PerformanceTotalFrame = 0,
        PerformanceTotalSerial = 1,
        PerformanceTotalParallel = 2,
        PerformanceFactoryUpdate = 3,
        PerformanceSceneFrameBegin = 4,
        PerformanceSceneFrameEnd = 5,
        PerformanceAgentCreateDelete = 6,
        PerformanceWorldBinUpdate = 7,
        PerformanceEchoCopy = 8,
        PerformanceAgentAvailableSpace = 9,
        PerformanceNeighborhoodCreate = 10,
        PerformanceEventUpdate = 11,
        PerformanceElevatorUpdate = 12,
        PerformanceAgentFrameBegin = 13,
        PerformanceAgentTaskExecute = 14,
        PerformanceWaypointCountUpdate = 15,
        PerformanceControllerUpdate = 16,
        PerformanceAgentDispatch = 17,
        PerformanceAgentMovement = 18,
        PerformanceAgentCorrectOverlap = 19,
        PerformanceAgentCorrectHeight = 20,
        PerformanceDatabaseWrite = 21,
        PerformanceAgentProcessing = 22,
        PerformanceAgentTaskEvaluate = 23,
        PerformanceAgentFrameEnd = 24,
    };
};

// The metric table, built completely on its first call and never changed.
// Context "ctxPerformanceReport"; no default of its own (-1, "<unknown>",
// "Undefined"). Entries follow the report's order, not the numbers.
const EnumStringTable& GetPerformanceMetricTable();
// The display text translated in "ctxPerformanceReport".
std::string GetPerformanceMetricDisplayName(int metric);
// The XML key, "<unknown>" for a number not listed.
std::string GetPerformanceMetricKey(int metric);
// The short name that labels a graph series, translated in
// "ctxPerformanceReportShort"; "<invalid>" (translated in "ctxDefault")
// outside 0 to 24.
std::string GetPerformanceComponentTable(int metric);
// 3 to 24.
bool IsPerformanceComponent(int metric);
// 2, 8, 9, 10, 11, 14, 15, 18 and 20.
bool IsThreadedPerformanceComponent(int metric);
