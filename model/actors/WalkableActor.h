#pragma once

#include "core/LevelOfService.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"
#include "model/actors/NetworkActor.h"

#include <memory>
#include <string>

class ObstacleMap;
class WalkableSurface;
struct CornerPoint;

namespace geometry {
class MeshGeometry;
}

// A network actor whose shape is a surface agents stand and walk on
// (floors, links, paths, stairs, escalators, ramps, wait spaces,
// elevators). It owns the walkable surface, answers the crowd's speed and
// surface questions, and carries the local overrides of agent behaviour.
// While compiled, every local setting is the copy frozen at compile time.
class WalkableActor : public NetworkActor {
    PX_OBJECT_TABLE(WalkableActor, WalkableActor)

public:
    // Agent radius and its switch, then the internal draw flags.
    WalkableActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~WalkableActor() override;

    // Not walkable: 11013; a map of more than 5e8 cells: 11011, of more than
    // 4e9: 11012. False in all three cases.
    bool Validate(IssueSet& issues) override;
    // The network actor's copy; false for another family. The surface is
    // cloned (bounds empty until bound again) and the caches copied.
    bool CopyFrom(const SimObject* other) override;
    // Binds the surface, fixes its resolution, fills the caches, population 0.
    bool CompileForSimulation(const Settings* settings) override;
    // Clears the caches; the population and the surface stay.
    bool DeleteCompile() override;
    // Moving MapSource off a map that this actor showed turns its draw flag off.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;
    using SimObject::IsAttributeEnabled;
    bool IsAttributeEnabled(const Attribute& attribute) const override;
    void DumpToLog(vq::Log& log) const override;
    // The description, then the obstacle map's picture as
    // DBG_<number>_<name>_obstacles.png (the name made safe for a file).
    void Dump(const std::string& folder, int number) const override;

    WalkableActor* AsWalkableActor() override { return this; }
    const WalkableActor* AsWalkableActor() const override { return this; }

    // --- own virtual operations

    virtual bool IsVirtual() const;
    // A virtual actor ignores barriers; never cached.
    virtual bool IsIgnoreBarriers() const;
    // A virtual actor ignores neighbours.
    virtual bool IsIgnoreNeighbors() const;
    // The first surface point below (x, z) of p, from above the body's box;
    // p.y is not used.
    virtual bool ProjectOntoSurface(const Vec3f& point, Vec3f& hit) const;
    // A built, unfinished obstacle map of the surface with the barriers on
    // it (none when barriers are ignored; uncompiled only the enabled ones)
    // at the surface's cell size (compiled) or the map resolution, buffer
    // 0.2. Null for a virtual actor, without a body or a surface, and when
    // the build fails (logged).
    virtual std::unique_ptr<ObstacleMap> CreateEmptyObstacleMap() const;
    virtual bool IsSloped() const { return false; }
    virtual float GetRiseAngle() const { return 0.0f; }
    // Horizontal distance within which agents on another actor count as
    // neighbours when either actor is sloped.
    virtual float GetNeighborRange() const { return 5.0f; }
    // Whether the actor limits how far agents see each other across it, and
    // that distance (metres); plain walkable actors do not.
    virtual bool LimitsSight() const { return false; }
    virtual float GetSightLimit() const { return 5.0f; }
    // Compiled: a positive down-or-flat limit; else LocalMaxSpeedEnabled.
    virtual bool HasLocalMaxSpeed() const;
    // The up limit for move state 3, the down-or-flat limit otherwise, when
    // it is below speed.
    virtual float LimitSpeed(float speed, int moveState, int movementStandard) const;
    virtual LOS::Type GetLOSType() const { return LOS::Walkway; }
    virtual float GetSpeedFactor(int moveState, int movementStandard) const;
    // 1.4 under movement standard 2, else 1.0.
    virtual float GetSpeedConstantK(int moveState, int movementStandard) const;
    virtual bool HasMapResolution() const;
    // Metres of MapResolution; 0 without it.
    virtual float GetMapResolution() const;

    // --- surface

    // Takes ownership; binds a new surface to the first geometry and, where
    // the actor has a map resolution, updates its resolution.
    void SetWalkableSurface(std::unique_ptr<WalkableSurface> surface);
    WalkableSurface* GetWalkableSurface() const { return surface_.get(); }

    // --- obstacle map

    // CreateEmptyObstacleMap, finished.
    std::unique_ptr<ObstacleMap> CreateObstacleMap() const;
    // The surface's map becomes CreateEmptyObstacleMap() (maybe none).
    void ResetObstacleMap();
    // Finishes the surface's map when it is built and not yet finished.
    void CompleteObstacleMap();
    // The surface's obstacle map; null without a surface or a map.
    ObstacleMap* GetSurfaceData();
    const ObstacleMap* GetSurfaceData() const;
    bool HasSurfaceData() const { return GetSurfaceData() != nullptr; }
    // The open corners of the obstacle map (0 and null without one; null for
    // an index out of range).
    int GetObstaclePointCount() const;
    const CornerPoint* GetObstaclePoint(int index) const;

    // --- local settings (frozen while compiled)

    bool HasLocalMovementStandard() const;
    int GetLocalMovementStandard() const;
    bool HasLocalAgentRadius() const;
    float GetLocalAgentRadius() const;
    bool HasLocalDirectionBias() const;
    // The factor of LocalDirectionBias; uncompiled it ignores the switch.
    float GetLocalDirectionBias() const;
    float GetLocalMaxSpeedUp() const;
    // LocalMaxSpeedFlat, else LocalMaxSpeedDown, else -1.
    float GetLocalMaxSpeedDownOrFlat() const;

    // --- probes of the first geometry (false without a mesh)

    // Whether the segment from p down by reach meets the surface; distance
    // from p to the hit (0 on a miss).
    bool HasSurfaceBelow(const Vec3f& point, float reach, float& distance) const;
    bool HasSurfaceBelowd(const Vec3d& point, double reach, double& distance) const;
    // The surface lies under p and under the four points at distance
    // clearance around it, the first along the horizontal part of direction.
    bool IsPointSupported(const Vec3f& point, const Vec3f& direction, float clearance, float reach) const;

    // A random clear point of the actor and a random heading in radians,
    // drawn from the actor's generator: on a virtual actor anywhere in its
    // box at least 0.2 m inside in x and z, at mid-height; otherwise one of
    // up to 200 area-weighted points of the first geometry that the surface
    // holds open. False for an empty box, without a generator (not
    // initialised), without a surface or map, or after 200 rejected points.
    bool FindAgentPlacement(Vec3f& position, float& heading) const;
    // FindAgentPlacement written to the agent (position and heading); the
    // agent is left as it was when no place is found.
    bool PlaceAgent(Agent* agent) override;

    // The eight local-behaviour attributes floors, links, stairs and ramps
    // share, in their order (virtual surface to the speed-limit switch); each
    // kind adds its own limits after them.
    void AddLocalBehaviourAttributes(bool ignoreBarriersByDefault);

    // Agents on the actor; 0 at every compile.
    int GetPopulation() const { return population_; }

    // Agents from elsewhere (from null or another actor) count in the
    // population and record a visit of this actor; every agent stands here
    // afterwards (model/actors/NetworkActorAgents.cpp).
    void AddAgents(const AgentList& agents, const NetworkActor* from) override;
    // Agents going elsewhere leave the population.
    void RemoveAgents(const AgentList& agents, const NetworkActor* to) override;

    // The first geometry as a mesh, or null.
    const geometry::MeshGeometry* GetSurfaceMesh() const;

    // Metres of a px::SurfaceMapResolution value; 0.1 for an unknown one.
    static float S_GetResolutionInMetres(int value);

protected:
    // Binds the surface to the first geometry of the body (none without one).
    void BindSurfaceToGeometry();
    void AddToPopulation(int count) { population_ += count; }

private:
    void ResetCaches();

    int population_ = 0;
    std::unique_ptr<WalkableSurface> surface_;
    bool cachedVirtual_ = false;
    bool cachedIgnoreNeighbors_ = false;
    bool cachedMovementStandardEnabled_ = false;
    int cachedMovementStandard_ = 1;
    float cachedAgentRadius_ = -1.0f;
    float cachedMaxSpeedUp_ = -1.0f;
    float cachedMaxSpeedDownOrFlat_ = -1.0f;
    bool cachedDirectionBiasEnabled_ = false;
    float cachedDirectionBias_ = -1.0f;
};
