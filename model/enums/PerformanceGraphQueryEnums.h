#pragma once

#include "core/EnumStringTable.h"

namespace query {

// Enumerations of the performance graph.
struct PerformanceGraphQueryEnums {
    // What the graph plots.
    enum MetricType : int {
        MetricDuration = 0,
        MetricOperationCount = 1,
        MetricDurationByOperationCount = 2,
        MetricDurationByPopulation = 3,
    };
};

// The shared table, built completely on its first call and never changed.
// Context "ctxQueryGraphPerformance"; no default. Unlike the other tables it
// stores its display texts as the translator gave them in its context when it
// was built, so a display lookup translates them once more.
const EnumStringTable& GetPerformanceGraphMetricTypeTable();
// A new table filled the same way, with the translator installed now.
EnumStringTable MakePerformanceGraphMetricTypeTable();

}  // namespace query
