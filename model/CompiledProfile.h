#pragma once

#include <memory>
#include <vector>

class AvatarActor;
class Distribution;
class Network;

// What a profile freezes when a run compiles it: the distributions agents draw
// from (copies, so later edits of the profile change nothing in the run), the
// movement constants, and the avatars and route networks it hands out with
// their weights. Read only while the profile stays compiled.
struct CompiledProfile {
    std::shared_ptr<Distribution> radiusDistribution;
    std::shared_ptr<Distribution> heightDistribution;
    std::shared_ptr<Distribution> speedDistribution;
    // Empty when personal space is off.
    std::shared_ptr<Distribution> personalSpaceDistribution;
    float directionBias = -1.0f;
    int movementStandard = 1;
    // Same length as avatars: a single avatar weighs 1, a group's members
    // their shares of the group's weight.
    std::vector<double> avatarWeights;
    std::vector<AvatarActor*> avatars;
    float shuffleSpeedFactor = 0.1f;
    // Radians (45 degrees until filled).
    float maxTurnRate = static_cast<float>(45.0 * 3.14159265358979323846 / 180.0);
    float maxAcceleration = 3.0f;
    std::shared_ptr<Distribution> horizontalCostDistribution;
    std::shared_ptr<Distribution> verticalCostDistribution;
    std::shared_ptr<Distribution> queueCostDistribution;
    std::shared_ptr<Distribution> processingCostDistribution;
    // The carried action joins here once agent actions compile.
    // Summing to 1 unless they sum to 0 or less; empty on the default network.
    std::vector<double> networkWeights;
    std::vector<Network*> networks;
};
