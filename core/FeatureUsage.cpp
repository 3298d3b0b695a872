#include "core/FeatureUsage.h"

#include "core/StringUtils.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <exception>
#include <initializer_list>
#include <utility>

namespace {

std::atomic<FeatureUsageCounter>& Counter() {
    static std::atomic<FeatureUsageCounter> counter{nullptr};
    return counter;
}

std::atomic<bool>& Switch() {
    static std::atomic<bool> enabled{true};
    return enabled;
}

// The member every record holds: which feature was used.
constexpr const char* kFeatureKey = "feature";

const char* KindText(int kind) {
    switch (kind) {
        case 1: return "ProcessExit";
        case 11: return "RectangleLinks";
        case 12: return "PresetAvatar";
        case 14: return "GraphQueryEvaluated";
        case 15: return "MapQueryEvaluated";
        case 16: return "TableQueryEvaluated";
        case 17: return "GraphQueryExported";
        case 18: return "TableQueryExported";
        case 19: return "SimulationOpened";
        case 20: return "SimulationCompiled";
        case 21: return "NetworkMapsBuilt";
        case 22: return "CostTreesBuilt";
        case 23: return "SimulationSummary";
        case 25: return "ScriptRun";
        default: return "Unknown";
    }
}

const char* KeyText(int key) {
    switch (key) {
        case 5: return "seconds";
        case 7: return "format";
        case 8: return "queryType";
        case 10: return "count";
        case 13: return "preset";
        case 14: return "simulationId";
        case 15: return "client";
        case 16: return "seed";
        case 17: return "succeeded";
        case 18: return "agentsCreated";
        case 19: return "simulatedSeconds";
        case 20: return "source";
        default: return "unknown";
    }
}

using Member = std::pair<int, nlohmann::json>;

// Builds and sends one record; a failure of the standard family drops it.
void Record(int kind, std::initializer_list<Member> members) {
    try {
        nlohmann::json record = CreateFeatureRecord(kind);
        for (const Member& member : members) AddFeatureRecordMember(record, member.first, member.second);
        SendFeatureRecord(record);
    } catch (const std::exception&) {
    }
}

}  // namespace

void SetFeatureUsageCounter(FeatureUsageCounter counter) { Counter().store(counter, std::memory_order_release); }

void SetFeatureLoggingEnabled(bool enabled) { Switch().store(enabled, std::memory_order_relaxed); }

bool IsFeatureLoggingEnabled() { return Switch().load(std::memory_order_relaxed); }

nlohmann::json CreateFeatureRecord(int kind) {
    nlohmann::json record = nlohmann::json::object();
    record[kFeatureKey] = KindText(kind);
    return record;
}

void AddFeatureRecordMember(nlohmann::json& record, int key, const nlohmann::json& value) {
    const char* text = KeyText(key);
    if (!record.contains(text)) record[text] = value;
}

void SendFeatureRecord(const nlohmann::json& record) {
    if (!IsFeatureLoggingEnabled()) return;
    try {
        // Compact, UTF-8 kept as it is; invalid UTF-8 throws and drops the record.
        std::string text = record.dump(-1, ' ', false, nlohmann::json::error_handler_t::strict);
        text = ReplaceText(ReplaceText(text, "[", "{"), "]", "}");
        text = TrimSpacesOr(text, "");
        const std::u16string wide = Utf8ToUtf16(text);
        if (const FeatureUsageCounter counter = Counter().load(std::memory_order_acquire)) counter(wide);
    } catch (...) {
    }
}

void RecordProcessExit(double seconds) { Record(1, {{5, seconds}}); }

void RecordRectangleLinks(std::string simulationId, int count) {
    Record(11, {{14, std::move(simulationId)}, {10, count}});
}

void RecordPresetAvatar(std::string simulationId, std::string presetName) {
    Record(12, {{14, std::move(simulationId)}, {13, std::move(presetName)}});
}

void RecordGraphQueryEvaluated(std::string typeName, double seconds, bool succeeded, std::string source) {
    Record(14, {{8, std::move(typeName)}, {5, seconds}, {17, succeeded}, {20, std::move(source)}});
}

void RecordMapQueryEvaluated(std::string typeName, double seconds, std::string source) {
    Record(15, {{8, std::move(typeName)}, {5, seconds}, {20, std::move(source)}});
}

void RecordTableQueryEvaluated(std::string typeName, double seconds, bool succeeded, std::string source) {
    Record(16, {{8, std::move(typeName)}, {5, seconds}, {17, succeeded}, {20, std::move(source)}});
}

void RecordGraphQueryExported(std::string typeName, std::string format, double seconds, std::string source) {
    Record(17, {{8, std::move(typeName)}, {7, std::move(format)}, {5, seconds}, {20, std::move(source)}});
}

void RecordTableQueryExported(std::string typeName, std::string format, double seconds, std::string source) {
    Record(18, {{8, std::move(typeName)}, {7, std::move(format)}, {5, seconds}, {20, std::move(source)}});
}

void RecordSimulationOpened(std::string simulationId, std::string clientLabel, double timeRangeLength, int seed) {
    Record(19, {{14, std::move(simulationId)}, {15, std::move(clientLabel)}, {5, timeRangeLength}, {16, seed}});
}

void RecordSimulationCompiled(std::string simulationId, double seconds) {
    Record(20, {{14, std::move(simulationId)}, {5, seconds}});
}

void RecordNetworkMapsBuilt(std::string simulationId, double seconds) {
    Record(21, {{14, std::move(simulationId)}, {5, seconds}});
}

void RecordCostTreesBuilt(std::string simulationId, double seconds) {
    Record(22, {{14, std::move(simulationId)}, {5, seconds}});
}

void RecordSimulationSummary(std::string simulationId, bool completed, double executionSeconds,
                             double simulatedSeconds, int agentsCreated) {
    Record(23, {{14, std::move(simulationId)},
                {17, completed},
                {5, executionSeconds},
                {19, simulatedSeconds},
                {18, agentsCreated}});
}

void RecordScriptRun(std::string source) { Record(25, {{20, std::move(source)}}); }
