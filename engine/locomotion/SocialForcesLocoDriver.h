#pragma once

#include "engine/locomotion/LocoDriver.h"

#include <array>

struct CornerPoint;

// The driver every agent gets: each frame it sums force terms (attraction to
// the target, repulsion from neighbours, steering that avoids predicted
// collisions, forms lanes and keeps to one side, the queuing marshal's
// force), filters the sum against the walls of the obstacle map, turns it
// into a new velocity under limits of acceleration, turn rate and speed,
// stops the step short of walls and other agents, and moves the agent.
// Waiting agents keep standing or spread out by separate rules.
//
// Forces are horizontal accelerations (m/s^2), single precision unless a
// step says otherwise. The terms and filters read the agent: they need a
// driver made for one (the compute operations do nothing without). The compute operations read the own agent and the
// frame's echoes and write only this driver; no step allocates.
class SocialForcesLocoDriver : public LocoDriver {
public:
    explicit SocialForcesLocoDriver(Agent* agent);
    ~SocialForcesLocoDriver() override;

    bool CanArrive() const override;
    bool CanSeek() const override;
    bool CanDrift() const override;
    bool CanWait() const override;
    // Pushed apart while closer than the density's spacing to the nearest
    // neighbour, else Stop. Frustration 0.
    void Wait() override;
    // Cluster without a target, factor 0.
    void SpreadOut() override;
    // Spacing plus an optional pull to target, weighted by factor in [0, 1];
    // a force at or below the density's threshold stops the agent.
    void Cluster(const Target* target, float factor) override;
    // Slows down (a_max x dt) to a stand.
    void Stop() override;
    // The marshal force times GetTargetWeight (0 at weights of 0 or less).
    Vec3f GetMarshalForce() const override;
    // The base lines, then the frustration.
    void Dump(vq::Log& log, const std::string& indent) const override;
    void Step(int mode) override;
    // New velocity, walls and neighbours, then the move.
    virtual void Integrate(const Vec3f& force);

    // --- force terms (public so diagnostic views can show each); a range
    // of -1 means no limit.

    Vec3f GetTargetForce(const Vec3f& point, int mode) const;
    float GetTargetWeight() const;
    Vec3f GetNeighbourForce(float strength, float decay, float range) const;
    Vec3f GetBodyForce(float range) const;
    Vec3f GetPersonalSpaceForce(float range) const;
    Vec3f GetSpacingForce(float range) const;
    Vec3f GetPassingForce() const;
    Vec3f GetCornerForce() const;
    Vec3f GetSidestepForce() const;
    Vec3f GetYieldForce() const;
    Vec3f GetLaneForce() const;
    Vec3f GetReturnForce() const;

    // --- filters

    Vec3f LimitForceByWalls(const Vec3f& force) const;
    Vec3f ComputeVelocity(const Vec3f& force) const;
    Vec3f LimitVelocityByWalls(const Vec3f& velocity) const;
    Vec3f LimitVelocityByNeighbours(const Vec3f& velocity) const;
    // Turns the heading towards the direction of the driver's velocity.
    void UpdateHeading();

    // --- small operations

    // Zero for max <= 0; scaled down to max when longer.
    static Vec3f ClampLength(const Vec3f& vector, float max);
    // (x, 0, z) clamped to a_max.
    Vec3f ClampHorizontal(const Vec3f& vector) const;
    // The distance kept from walls when moving along direction.
    float GetWallDistance(const Vec3f& direction) const;
    // position + velocity x dt.
    Vec3f Advance(const Vec3f& velocity) const;
    // Up to two corners of the floor ahead towards the bias side; returns
    // how many were written.
    int FindCorners(std::array<const CornerPoint*, 2>& corners) const;

    // A direction that replaces the direction to the target (not
    // normalised); all zero means none.
    void SetGoalDirection(const Vec3f& direction) { goalDirection_ = direction; }
    void ClearGoalDirection() { goalDirection_ = Vec3f(); }
    const Vec3f& GetGoalDirection() const { return goalDirection_; }
    float GetFrustration() const { return frustration_; }
    void SetFrustration(float frustration) { frustration_ = frustration; }

    // The time horizon of the collision terms: CollisionTimeFactor(ps, v_des).
    float GetCollisionTime() const;
    // v_des^2 / (2 a_max); 0 without acceleration.
    float GetBrakingDistance() const;

private:
    float frustration_ = 0.0f;
    Vec3f goalDirection_;
};
