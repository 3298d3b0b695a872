#pragma once

#include "core/LevelOfService.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"
#include "model/actors/NetworkActor.h"

#include <memory>
#include <string>

class WalkableSurface;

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
    virtual bool IsSloped() const { return false; }
    virtual float GetRiseAngle() const { return 0.0f; }
    // Horizontal distance within which agents on another actor count as
    // neighbours when either actor is sloped.
    virtual float GetNeighborRange() const { return 5.0f; }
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

    // Agents on the actor; 0 at every compile.
    int GetPopulation() const { return population_; }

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
