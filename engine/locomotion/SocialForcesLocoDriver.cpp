#include "engine/locomotion/SocialForcesLocoDriver.h"

#include "core/Logger.h"
#include "engine/agents/Agent.h"

#include <cstdio>

SocialForcesLocoDriver::SocialForcesLocoDriver(Agent* agent) : LocoDriver(agent) {}

SocialForcesLocoDriver::~SocialForcesLocoDriver() = default;

bool SocialForcesLocoDriver::CanArrive() const { return true; }
bool SocialForcesLocoDriver::CanSeek() const { return true; }
bool SocialForcesLocoDriver::CanDrift() const { return true; }
bool SocialForcesLocoDriver::CanWait() const { return true; }

// TODO(i43): the force model below.
void SocialForcesLocoDriver::Wait() { Capture(); }
void SocialForcesLocoDriver::SpreadOut() { Cluster(nullptr, 0.0f); }
void SocialForcesLocoDriver::Cluster(const Target*, float) { Capture(); }
void SocialForcesLocoDriver::Stop() { Capture(); }
Vec3f SocialForcesLocoDriver::GetMarshalForce() const { return marshalForce_; }

void SocialForcesLocoDriver::Dump(vq::Log& log, const std::string& indent) const {
    LocoDriver::Dump(log, indent);
    char number[64];
    std::snprintf(number, sizeof number, "%f", static_cast<double>(frustration_));
    log << indent << "FrustrationFactor  : " << std::string(number) << std::endl;
}

void SocialForcesLocoDriver::Step(int) {}
void SocialForcesLocoDriver::Integrate(const Vec3f&) {}
Vec3f SocialForcesLocoDriver::GetTargetForce(const Vec3f&, int) const { return {}; }
float SocialForcesLocoDriver::GetTargetWeight() const { return 1.0f; }
Vec3f SocialForcesLocoDriver::GetNeighbourForce(float, float, float) const { return {}; }
Vec3f SocialForcesLocoDriver::GetBodyForce(float) const { return {}; }
Vec3f SocialForcesLocoDriver::GetPersonalSpaceForce(float) const { return {}; }
Vec3f SocialForcesLocoDriver::GetSpacingForce(float) const { return {}; }
Vec3f SocialForcesLocoDriver::GetPassingForce() const { return {}; }
Vec3f SocialForcesLocoDriver::GetCornerForce() const { return {}; }
Vec3f SocialForcesLocoDriver::GetSidestepForce() const { return {}; }
Vec3f SocialForcesLocoDriver::GetYieldForce() const { return {}; }
Vec3f SocialForcesLocoDriver::GetLaneForce() const { return {}; }
Vec3f SocialForcesLocoDriver::GetReturnForce() const { return {}; }
Vec3f SocialForcesLocoDriver::LimitForceByWalls(const Vec3f& force) const { return force; }
Vec3f SocialForcesLocoDriver::ComputeVelocity(const Vec3f&) const { return velocity_; }
Vec3f SocialForcesLocoDriver::LimitVelocityByWalls(const Vec3f& velocity) const { return velocity; }
Vec3f SocialForcesLocoDriver::LimitVelocityByNeighbours(const Vec3f& velocity) const { return velocity; }
void SocialForcesLocoDriver::UpdateHeading() {}
Vec3f SocialForcesLocoDriver::ClampLength(const Vec3f& vector, float) { return vector; }
Vec3f SocialForcesLocoDriver::ClampHorizontal(const Vec3f& vector) const { return vector; }
float SocialForcesLocoDriver::GetWallDistance(const Vec3f&) const { return 0.0f; }
Vec3f SocialForcesLocoDriver::Advance(const Vec3f& velocity) const { return position_ + velocity * GetFrameLength(); }
int SocialForcesLocoDriver::FindCorners(std::array<const CornerPoint*, 2>&) const { return 0; }
float SocialForcesLocoDriver::GetCollisionTime() const { return 0.0f; }
float SocialForcesLocoDriver::GetBrakingDistance() const { return 0.0f; }
