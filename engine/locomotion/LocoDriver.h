#pragma once

#include "engine/locomotion/RayFan.h"
#include "math/Vec3f.h"

#include <cstdint>
#include <string>
#include <vector>

class Agent;
class ObstacleMap;
class RandomGenerator;
class Target;

namespace vq {
class Log;
}

// Turns an agent's wish to move into its new position, velocity, heading and
// move state for one frame. A frame's movement is two steps so every agent
// can be computed in parallel from the same start-of-frame state: a compute
// operation (Seek, Arrive, Wait, ...) copies the agent's state into the
// driver and works on that copy, reading only its own agent and the frame's
// echoes; Apply, run serially afterwards, is the only place the driver
// writes to its agent. Every agent owns exactly one driver.
//
// Marshals steer a queued agent through the three factors and the marshal
// force and put them back with ResetFactors when they let it go.
class LocoDriver {
public:
    // Step modes.
    enum Mode : std::int32_t {
        ModeDrift = 0,   // no target force
        ModeSeek = 1,    // towards the target without slowing at it
        ModeArrive = 2,  // towards the target, stopping at it
    };
    // Move states (the agent's 4-bit values).
    enum MoveState : std::int32_t {
        MoveWalk = 0,
        MoveEscalatorRide = 1,
        MoveStand = 2,
        MoveStairTop = 3,
        MoveStairBottom = 4,
    };

    // State zero, factors 1, marshal force 0, wall factor 1; with an agent
    // the wall factor is drawn from the agent's generator (S_DrawWallFactor).
    explicit LocoDriver(Agent* agent);
    LocoDriver(const LocoDriver&) = delete;
    LocoDriver& operator=(const LocoDriver&) = delete;
    virtual ~LocoDriver();

    virtual bool CanArrive() const;
    // Capture, then Step(ModeArrive).
    virtual void Arrive();
    virtual bool CanSeek() const;
    // Capture, then Step(ModeSeek).
    virtual void Seek();
    virtual bool CanDrift() const;
    // Capture, then Step(ModeDrift).
    virtual void Drift();
    virtual bool CanWait() const;
    // Here: capture only, so the agent stays where it is.
    virtual void Wait();
    virtual void SpreadOut();
    virtual void Cluster(const Target* target, float factor);
    // False in every driver; nothing asks it.
    virtual bool ReservedQuery() const;
    virtual void Stop();
    // Capture, then stand (move state 2).
    virtual void StandStill();
    // Writes heading, position, velocity and move state into the agent and
    // clears its locked flag.
    virtual void Apply();
    // Target, neighbour and control factor 1; marshal force 0. The marshal
    // that releases the agent (its activity back to 0) calls it, so nothing of
    // its steering outlives the queue.
    virtual void ResetFactors();
    virtual Vec3f GetMarshalForce() const;
    // The factor lines, each begun with indent.
    virtual void Dump(vq::Log& log, const std::string& indent) const;
    // The locomotion model proper, on the captured state.
    virtual void Step(int mode) = 0;
    // Copies heading, position, velocity and the current move state from the
    // agent, and notes the position when it lies on the map in use.
    virtual void Capture();

    // The move state the marshal or task asks for (the low nibble of the
    // agent's move-state byte).
    int GetRequestedMoveState() const;
    // newPosition, unless the step from the agent's position would leave the
    // walkable area of the map in use: then a point on the near side of the
    // crossing, at most maxStep (negative: frame length x floor speed) from
    // the position. A step never passes through a wall: a segment from the
    // last on-map position that runs open, blocked, open is cut at the last
    // free cell.
    Vec3f KeepOnMap(const Vec3f& newPosition, float maxStep) const;
    // The point ahead along direction where the agent comes within
    // wallDistance (at least 1.5 cells) of an obstacle, within maxDistance,
    // and the obstacle's normal (pointing out of it). False without a map,
    // off the map, or when nothing is found.
    bool FindObstaclePoint(float wallDistance, const Vec3f& direction, float maxDistance, Vec3f& point,
                           Vec3f& normal) const;

    // The first value of 1 + 0.15 x N(0, 1) (polar method, one pair of
    // uniform draws per attempt) inside [0.75, 1.25]; 1 when none of 9,999
    // attempts is (a 10,000th is drawn and discarded).
    static float S_DrawWallFactor(RandomGenerator& random);

    Agent* GetAgent() const { return agent_; }
    float GetHeading() const { return heading_; }
    const Vec3f& GetPosition() const { return position_; }
    const Vec3f& GetVelocity() const { return velocity_; }
    int GetMoveState() const { return moveState_; }
    float GetTargetFactor() const { return targetFactor_; }
    void SetTargetFactor(float factor) { targetFactor_ = factor; }
    float GetNeighbourFactor() const { return neighbourFactor_; }
    void SetNeighbourFactor(float factor) { neighbourFactor_ = factor; }
    float GetControlFactor() const { return controlFactor_; }
    void SetControlFactor(float factor) { controlFactor_ = factor; }
    const Vec3f& GetRawMarshalForce() const { return marshalForce_; }
    void SetMarshalForce(const Vec3f& force) { marshalForce_ = force; }
    float GetWallFactor() const { return wallFactor_; }
    // The frame length of the agent's clock, seconds.
    float GetFrameLength() const;

protected:
    Agent* agent_ = nullptr;
    float heading_ = 0.0f;
    Vec3f position_;
    Vec3f velocity_;
    std::int32_t moveState_ = 0;
    float targetFactor_ = 1.0f;
    float neighbourFactor_ = 1.0f;
    float controlFactor_ = 1.0f;
    Vec3f marshalForce_;
    float wallFactor_ = 1.0f;
    // Ray buffers kept across frames, so no step allocates.
    mutable RayFan fan_;
    mutable std::vector<RayHit> rays_;

private:
    // The crossing rules of KeepOnMap on their own.
    Vec3f KeepOnMapEdge(const ObstacleMap& map, const Vec3f& newPosition, float maxStep) const;
    // to, or the last free cell before the first blocked one on the way
    // from from (horizontal; y of to).
    Vec3f CutAtWall(const ObstacleMap& map, const Vec3f& from, const Vec3f& to) const;

    static constexpr int kFanRays = 16;
    static constexpr float kFanStep = 0.25f;
    static constexpr float kSqueezeStep = 0.1f;
    static constexpr float kSqueezeAhead = 0.5f;
    static constexpr float kSqueezeBehind = 1.0f;

    // The last captured position that lay on the map (and which map), the
    // start of the wall-crossing check.
    Vec3f lastOnMapPosition_;
    const ObstacleMap* lastOnMapMap_ = nullptr;
};
