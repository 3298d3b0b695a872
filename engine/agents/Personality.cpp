#include "engine/agents/Personality.h"

#include "core/Logger.h"

#include <cstdio>

Personality::Personality() = default;

Personality::Personality(float hDistance, float vDistance, float queue, float processing)
    : HDistanceCostWeight(hDistance), VDistanceCostWeight(vDistance), QueueCostWeight(queue),
      ProcessingCostWeight(processing) {}

Personality::~Personality() = default;

namespace {

void WriteWeight(vq::Log& log, const std::string& prefix, const char* label, float value) {
    char number[64];
    std::snprintf(number, sizeof number, "%f", static_cast<double>(value));
    log << prefix << label << number;
    log.EndLine();
}

}  // namespace

void Personality::Dump(vq::Log& log, const std::string& prefix) const {
    WriteWeight(log, prefix, "HDistanceCostWeight     : ", HDistanceCostWeight);
    WriteWeight(log, prefix, "VDistanceCostWeight     : ", VDistanceCostWeight);
    WriteWeight(log, prefix, "QueueCostWeight         : ", QueueCostWeight);
    WriteWeight(log, prefix, "ProcessingCostWeight    : ", ProcessingCostWeight);
}
