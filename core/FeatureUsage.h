#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

// Feature-usage records: each counted use of a feature becomes one line of
// compact JSON handed to the installed usage counter. Nothing here reaches
// the caller: a record that cannot be built, serialised or sent is dropped
// silently. Records are made on the caller's thread and never queued.

// Receives one serialised record (UTF-16). Without a counter records are
// dropped after serialisation.
using FeatureUsageCounter = void (*)(const std::u16string& record);

// Installs the counter (null removes it); done once at start-up.
void SetFeatureUsageCounter(FeatureUsageCounter counter);

// The process-wide feature-logging switch, on from the start; the scripting
// interface switches it.
void SetFeatureLoggingEnabled(bool enabled);
bool IsFeatureLoggingEnabled();

// A new record of a kind (1, 11 to 23, 25), holding what every record holds.
nlohmann::json CreateFeatureRecord(int kind);
// Adds value under the key text of key number key unless the key is present.
void AddFeatureRecordMember(nlohmann::json& record, int key, const nlohmann::json& value);
// Serialises (members in key order, "[" and "]" turned into "{" and "}") and
// hands the text to the counter; nothing happens while the switch is off.
void SendFeatureRecord(const nlohmann::json& record);

// One operation per record kind; each sends its record at once.
void RecordProcessExit(double seconds);
void RecordRectangleLinks(std::string simulationId, int count);
void RecordPresetAvatar(std::string simulationId, std::string presetName);
void RecordGraphQueryEvaluated(std::string typeName, double seconds, bool succeeded, std::string source);
void RecordMapQueryEvaluated(std::string typeName, double seconds, std::string source);
void RecordTableQueryEvaluated(std::string typeName, double seconds, bool succeeded, std::string source);
void RecordGraphQueryExported(std::string typeName, std::string format, double seconds, std::string source);
void RecordTableQueryExported(std::string typeName, std::string format, double seconds, std::string source);
void RecordSimulationOpened(std::string simulationId, std::string clientLabel, double timeRangeLength, int seed);
void RecordSimulationCompiled(std::string simulationId, double seconds);
void RecordNetworkMapsBuilt(std::string simulationId, double seconds);
void RecordCostTreesBuilt(std::string simulationId, double seconds);
void RecordSimulationSummary(std::string simulationId, bool completed, double executionSeconds,
                             double simulatedSeconds, int agentsCreated);
void RecordScriptRun(std::string source);
