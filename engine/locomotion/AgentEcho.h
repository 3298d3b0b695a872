#pragma once

#include "core/LevelOfService.h"
#include "engine/locomotion/AvailableSpace.h"
#include "math/Vec3f.h"

#include <cstdint>
#include <memory>
#include <vector>

class Agent;
class AgentEcho;
class Crowd;
class ObstacleMap;
class WalkableActor;

// One neighbour of an echo's frame: the neighbour's echo, how far away it is
// and at which angles it is seen. Records are pooled by the echo that owns
// them and reused every frame. Angles are signed, horizontal, radians.
class EchoNeighbour {
public:
    EchoNeighbour() = default;

    // A fresh record for the neighbour's echo at a squared horizontal
    // distance: distance not yet taken, angles 0, motion not valid.
    void Set(const AgentEcho* echo, float squaredDistance);
    // Back to the empty record.
    void Clear();

    // The horizontal distance; the square root is taken on the first call
    // and kept (only the owning echo's pass asks, so no lock).
    float GetDistance() const;
    // The neighbour's agent id; -1 for an empty record.
    int GetAgentID() const;
    // |bearing| below 90 degrees.
    bool IsAhead() const;
    // Whether point lies ahead of the neighbour along the neighbour's
    // velocity and ahead of position along velocity (horizontal dot products
    // both positive).
    bool IsCrossingAhead(const Vec3f& position, const Vec3f& velocity, const Vec3f& point) const;

    const AgentEcho* GetEcho() const { return echo_; }
    float GetSquaredDistance() const { return squaredDistance_; }
    float GetBearing() const { return bearing_; }
    float GetRelativeHeading() const { return relativeHeading_; }
    bool IsMotionValid() const { return motionValid_; }
    float GetRelativeMotion() const { return relativeMotion_; }

    void SetAngles(float bearing, float relativeHeading) {
        bearing_ = bearing;
        relativeHeading_ = relativeHeading;
    }
    // A motion that is not valid is stored as 0.
    void SetRelativeMotion(bool valid, float relativeMotion) {
        motionValid_ = valid;
        relativeMotion_ = valid ? relativeMotion : 0.0f;
    }

private:
    const AgentEcho* echo_ = nullptr;
    mutable float distance_ = -1.0f;
    float squaredDistance_ = 0.0f;
    float bearing_ = 0.0f;
    float relativeHeading_ = 0.0f;
    bool motionValid_ = false;
    float relativeMotion_ = 0.0f;
};

// A predicted collision with a neighbour in this frame.
class Collision {
public:
    enum Kind : std::int32_t {
        None = 0,
        Contact = 1,            // touching, or meeting head-on
        GiveWay = 2,            // this agent is to give way
        NeighbourGivesWay = 3,  // the neighbour is to give way
        Following = 4,          // walking behind the neighbour
    };

    Collision() = default;
    Collision(const EchoNeighbour* neighbour, float gap, float time, int kind)
        : neighbour_(neighbour), gap_(gap), time_(time), kind_(kind) {}
    Collision(const Collision& other) = default;
    Collision& operator=(const Collision& other) = default;
    virtual ~Collision() = default;

    // Back to the fresh record: no neighbour, gap and time 0, kind 0.
    void Reset() { *this = Collision(); }

    const EchoNeighbour* GetNeighbour() const { return neighbour_; }
    // Metres still free before the bodies (with personal space) touch.
    float GetGap() const { return gap_; }
    // Seconds until the gap closes; 0 when the closing speed is not positive.
    float GetTime() const { return time_; }
    int GetKind() const { return kind_; }

private:
    const EchoNeighbour* neighbour_ = nullptr;
    float gap_ = 0.0f;
    float time_ = 0.0f;
    std::int32_t kind_ = None;
};

// The snapshot of one agent taken at the start of each frame, with what the
// agent perceives in that frame: look-ahead, open space, neighbours, local
// density and predicted collisions. Per-agent passes read other agents only
// through their echoes, so each pass writes just its own echo and the passes
// run in parallel without locks.
//
// Layout: the fields neighbours read come first; the echo starts on its own
// cache line so two agents' echoes never share one. Capture and ComputeSpace
// allocate nothing: the neighbour records are pooled and the lists keep
// their capacity.
class alignas(64) AgentEcho {
public:
    // Flag bits.
    enum Flags : std::uint8_t {
        HasTargetFlag = 0x1,  // the agent has a target
        EmptyFlag = 0x2,      // reset and not captured since
        InsideMapFlag = 0x4,  // the position lies inside the obstacle map in use
    };

    // An empty echo for the agent id (clearance -1, heading vector (1, 0, 0)).
    explicit AgentEcho(int agentId);
    AgentEcho(const AgentEcho&) = delete;
    AgentEcho& operator=(const AgentEcho&) = delete;
    virtual ~AgentEcho();

    // Clears everything but the agent id and the previous density; the
    // density records keep their standard and go back to density 0.
    void Reset();
    // Copies the agent's state for this frame; resets for a null agent.
    void Capture(const Agent* agent);
    // The look-ahead from speed, body and last frame's density, capped on
    // slopes, and the open space within it.
    void ComputeSpace();
    // Empties the in-use neighbours and clears every pooled record (the pool
    // keeps its records).
    void ReleaseNeighbours();
    // A pooled record (reused, or a new one when all are in use) filled for
    // the neighbour's echo and appended to the in-use list.
    EchoNeighbour& AddNeighbour(const AgentEcho* echo, float squaredDistance);

    // The neighbour pass from the candidates on (the agents the crowd found
    // in the look-ahead box): releases the neighbours; unless the echo
    // ignores neighbours, sorts the candidates by agent id and selects among
    // them, then orders the neighbours by squared distance (ties by agent
    // id); then the densities and the collisions. Sorts candidates in place.
    void FindNeighbours(std::vector<Agent*>& candidates);
    // The neighbour pass with the candidates the crowd's bins hold in the
    // box of x and z within the look-ahead, y within 1.5 m, of the position;
    // an echo that ignores neighbours asks nothing. Candidates go into a
    // per-thread list that keeps its capacity.
    void FindNeighbours(const Crowd* crowd);
    // Appends the candidates within radius that this agent can see (each
    // candidate's echo is read, never the agent), then their angles.
    void SelectNeighbours(const std::vector<Agent*>& candidates, float radius);
    // Bearing, relative heading and relative motion of every neighbour.
    void ComputeNeighbourAngles();
    // Whether the neighbour at offset is hidden: not when it is closer than
    // the clearance, else when it lies beyond this echo's open space towards
    // it plus the neighbour's open space back.
    bool IsNeighbourOccluded(const Vec3f& offset, const EchoNeighbour& neighbour) const;
    // The full and forward density records from the open space and the
    // neighbours (the agent itself counts once, half of it ahead).
    void ComputeDensity();
    // Refills the collision list with the conflicts predicted with the
    // neighbours ahead, smallest gap first (equal gaps in list order).
    void PredictCollisions();
    // Appends the echoes of the neighbours within maxDistance, nearest first.
    void GetNeighboursWithin(float maxDistance, std::vector<const AgentEcho*>& out) const;

    // |velocity| / floor speed; 0 for a floor speed of 0.
    float GetSpeedRatio() const;
    // The floor's surface map; null without a floor or map.
    const ObstacleMap* GetObstacleMap() const;
    // Whether the point lies inside the raster of GetObstacleMap.
    bool IsInsideMap(const Vec3f& point) const;
    // The id of the waypoint the agent is heading for, -1 without one.
    int GetTargetWaypointID() const;

    int GetAgentID() const { return agentId_; }
    float GetRadius() const { return radius_; }
    float GetPersonalSpace() const { return personalSpace_; }
    std::uint8_t GetFlags() const { return flags_; }
    bool HasTarget() const { return (flags_ & HasTargetFlag) != 0; }
    bool IsEmpty() const { return (flags_ & EmptyFlag) != 0; }
    bool IsInsideObstacleMap() const { return (flags_ & InsideMapFlag) != 0; }
    // The move state in effect (signed 4 bits).
    int GetMoveState() const { return moveState_; }
    bool IsOnVirtualFloorOrElevator() const { return onVirtualFloorOrElevator_; }
    bool IgnoresNeighbors() const { return ignoresNeighbors_; }
    const Vec3f& GetPosition() const { return position_; }
    float GetHeading() const { return heading_; }
    const Vec3f& GetVelocity() const { return velocity_; }
    float GetDesiredSpeed() const { return desiredSpeed_; }
    float GetFloorSpeed() const { return floorSpeed_; }
    // The target's point; the agent's position without a target.
    const Vec3f& GetTargetPoint() const { return targetPoint_; }
    const Vec3f& GetHeadingVector() const { return headingVector_; }
    // Metres to the nearest obstacle; 0 outside the map, -1 before a capture.
    float GetClearance() const { return clearance_; }
    float GetLookAhead() const { return lookAhead_; }
    const AvailableSpace& GetOpenSpace() const { return openSpace_; }
    const WalkableActor* GetFloor() const { return floor_; }
    int GetActivityState() const { return activityState_; }

    // The full record (its area is spacePerPerson) and the forward record.
    const LevelOfService& GetFullDensity() const { return fullDensity_; }
    const LevelOfService& GetForwardDensity() const { return forwardDensity_; }
    // Stores both records as given (the density pass's result).
    void SetDensities(const LevelOfService& full, const LevelOfService& forward) {
        fullDensity_ = full;
        forwardDensity_ = forward;
    }
    float GetPreviousFullDensity() const { return previousFullDensity_; }

    const std::vector<EchoNeighbour*>& GetNeighbours() const { return neighbours_; }
    std::size_t GetNeighbourPoolSize() const { return pool_.size(); }
    const std::vector<Collision>& GetCollisions() const { return collisions_; }

    // body + 1 + max(2 x speed, a density term), body = 2 (personal space +
    // radius); the term is 2 m up to 0.33 persons per square metre and falls
    // to 0 at 3. On a sloped ramp, stair or escalator at most max(body,
    // 1.25 / |tan slope|), slopes of 81 to 99 degrees read as 81.
    static float ComputeLookAhead(float speed, float radius, float personalSpace, float previousDensity,
                                  const WalkableActor* floor);

    // Standard used by the forward record.
    static constexpr int ForwardStandard = LOS::Movement;

private:
    // The record's standard; a record with a positive density is regraded.
    static void SetStandard(LevelOfService& record, int standard);
    // Density 0, area unset, standard and grade 0.
    static void ResetRecord(LevelOfService& record);
    // Whether the candidate's echo at offset (squared distance d2) may be
    // seen from here; record is the pooled record already filled for it.
    bool CanSee(const AgentEcho& other, const Vec3f& offset, float d2, const EchoNeighbour& record,
                bool skipSight, bool& connectorsGathered);
    // The floor's connector maps that cover this position, gathered once
    // per selection.
    void GatherConnectorMaps();
    // The collision with one neighbour ahead; false when there is none.
    bool PredictCollision(const EchoNeighbour& neighbour, Collision& collision) const;

    // --- read by neighbours
    std::int32_t agentId_;
    float radius_ = 0.0f;
    float personalSpace_ = 0.0f;
    std::uint8_t flags_ = EmptyFlag;
    std::int8_t moveState_ = 0;
    bool onVirtualFloorOrElevator_ = false;
    bool ignoresNeighbors_ = false;
    Vec3f position_;
    float heading_ = 0.0f;
    Vec3f velocity_;
    float desiredSpeed_ = 0.0f;
    float floorSpeed_ = 0.0f;
    Vec3f targetPoint_;
    Vec3f headingVector_{1.0f, 0.0f, 0.0f};
    float clearance_ = -1.0f;
    float lookAhead_ = 0.0f;
    AvailableSpace openSpace_;

    // --- the owner's
    const WalkableActor* floor_ = nullptr;
    std::int32_t activityState_ = 0;
    float previousFullDensity_ = 0.0f;
    LevelOfService fullDensity_;
    LevelOfService forwardDensity_;
    std::vector<EchoNeighbour*> neighbours_;
    std::vector<std::unique_ptr<EchoNeighbour>> pool_;
    std::vector<Collision> collisions_;
    // Scratch of the selection: the connector maps covering the position.
    std::vector<const ObstacleMap*> connectorMaps_;
};

