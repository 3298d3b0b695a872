#pragma once

#include <string>

namespace vq {
class Log;
}

// The four cost weights the wayfinders multiply into one agent's route costs.
class Personality {
public:
    // Every weight 1.0.
    Personality();
    Personality(float hDistance, float vDistance, float queue, float processing);
    virtual ~Personality();

    // Four lines: prefix, label, the weight as "%f".
    virtual void Dump(vq::Log& log, const std::string& prefix) const;

    float HDistanceCostWeight = 1.0f;
    float VDistanceCostWeight = 1.0f;
    float QueueCostWeight = 1.0f;
    float ProcessingCostWeight = 1.0f;
};
