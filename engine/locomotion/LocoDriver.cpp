#include "engine/locomotion/LocoDriver.h"

#include "core/Logger.h"
#include "engine/agents/Agent.h"
#include "engine/simulation/Clock.h"
#include "math/RandomGenerator.h"
#include "math/RoughRandomGenerator.h"

#include <cmath>
#include <cstdio>

namespace {

std::string SixDecimals(float value) {
    char number[64];
    std::snprintf(number, sizeof number, "%f", static_cast<double>(value));
    return number;
}

}  // namespace

LocoDriver::LocoDriver(Agent* agent) : agent_(agent) {
    if (agent_ != nullptr && agent_->GetRandomGenerator()) wallFactor_ = S_DrawWallFactor(*agent_->GetRandomGenerator());
}

LocoDriver::~LocoDriver() = default;

float LocoDriver::S_DrawWallFactor(RandomGenerator& random) {
    constexpr int kAttempts = 10000;
    constexpr float kDeviation = 0.15f;
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        double x = 0.0;
        double y = 0.0;
        double s = 0.0;
        do {
            x = 2.0 * random.NextDouble() - 1.0;
            y = 2.0 * random.NextDouble() - 1.0;
            s = x * x + y * y;
        } while (s == 0.0 || s >= 1.0);
        const double sample = y * std::sqrt(-2.0 * std::log(s) / s);
        const double value = 1.0 + static_cast<double>(kDeviation) * sample;
        // The last attempt only consumes its draws.
        if (attempt < kAttempts && value >= 0.75 && value <= 1.25) return static_cast<float>(value);
    }
    return 1.0f;
}

bool LocoDriver::CanArrive() const { return false; }

void LocoDriver::Arrive() {
    Capture();
    Step(ModeArrive);
}

bool LocoDriver::CanSeek() const { return false; }

void LocoDriver::Seek() {
    Capture();
    Step(ModeSeek);
}

bool LocoDriver::CanDrift() const { return false; }

void LocoDriver::Drift() {
    Capture();
    Step(ModeDrift);
}

bool LocoDriver::CanWait() const { return false; }

void LocoDriver::Wait() { Capture(); }

void LocoDriver::SpreadOut() { Capture(); }

void LocoDriver::Cluster(const Target*, float) { Capture(); }

bool LocoDriver::ReservedQuery() const { return false; }

void LocoDriver::Stop() { Capture(); }

void LocoDriver::StandStill() {
    Capture();
    moveState_ = MoveStand;
}

void LocoDriver::Apply() {
    if (agent_ == nullptr) return;
    agent_->SetHeading(heading_);
    agent_->SetPosition(position_);
    agent_->SetVelocity(velocity_);
    agent_->SetMoveState(moveState_);
    agent_->SetLocked(false);
}

void LocoDriver::ResetFactors() {
    targetFactor_ = 1.0f;
    neighbourFactor_ = 1.0f;
    controlFactor_ = 1.0f;
    marshalForce_ = Vec3f();
}

Vec3f LocoDriver::GetMarshalForce() const { return marshalForce_; }

void LocoDriver::Dump(vq::Log& log, const std::string& indent) const {
    log << indent << "TargetFactor       : " << SixDecimals(targetFactor_) << std::endl;
    log << indent << "NeighborFactor     : " << SixDecimals(neighbourFactor_) << std::endl;
    log << indent << "ControlFactor      : " << SixDecimals(controlFactor_) << std::endl;
    const Vec3f force = GetMarshalForce();
    log << indent << "MarshalForce       : "
        << "(" + SixDecimals(force.x) + "," + SixDecimals(force.y) + "," + SixDecimals(force.z) + ")" << std::endl;
}

void LocoDriver::Capture() {
    if (agent_ == nullptr) return;
    heading_ = agent_->GetHeading();
    position_ = agent_->GetPosition();
    velocity_ = agent_->GetVelocity();
    moveState_ = agent_->GetMoveState();
    // TODO(i43): note the last on-map position.
}

int LocoDriver::GetRequestedMoveState() const { return agent_ != nullptr ? agent_->GetImposedMoveState() : 0; }

Vec3f LocoDriver::KeepOnMap(const Vec3f& newPosition, float) const {
    // TODO(i43): the map rules.
    return newPosition;
}

bool LocoDriver::FindObstaclePoint(float, const Vec3f&, float, Vec3f&, Vec3f&) const {
    // TODO(i43): the map rules.
    return false;
}

float LocoDriver::GetFrameLength() const {
    return agent_ != nullptr ? static_cast<float>(agent_->GetClock().GetFrameLength()) : 0.0f;
}
