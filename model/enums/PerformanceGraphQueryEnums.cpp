#include "model/enums/PerformanceGraphQueryEnums.h"

#include "core/Translator.h"

namespace {

constexpr const char* kContext = "ctxQueryGraphPerformance";

}  // namespace

namespace query {

EnumStringTable MakePerformanceGraphMetricTypeTable() {
    EnumStringTable table;
    const auto add = [&table](int value, const char* key, const char* displayText) {
        table.AddWithDisplayName(value, key, Translator::Translate(kContext, displayText));
    };
    add(PerformanceGraphQueryEnums::MetricDuration, "MetricDuration", "Duration (ms)");
    add(PerformanceGraphQueryEnums::MetricOperationCount, "MetricOperationCount", "Operations");
    add(PerformanceGraphQueryEnums::MetricDurationByOperationCount, "MetricDurationByOperationCount",
        "Duration (s) / Operations");
    add(PerformanceGraphQueryEnums::MetricDurationByPopulation, "MetricDurationByPopulation",
        "Duration (s) / Population");
    table.SetContext(kContext);
    return table;
}

const EnumStringTable& GetPerformanceGraphMetricTypeTable() {
    static const EnumStringTable table = MakePerformanceGraphMetricTypeTable();
    return table;
}

}  // namespace query
