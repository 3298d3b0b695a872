#pragma once

#include "math/Vec3f.h"

#include <memory>

class ObstacleMap;

namespace geometry {
class Geometry;
}

// The surface a walkable actor's agents stand on: the plan bounds of the
// bound geometry and the cell size of the surface's maps. A surface keeps at
// least 40 cells across its narrower side and never uses cells below
// 0.005 m; the cell size asked for changes only when the actor compiles.
// Once the route network is built the surface owns the actor's obstacle
// map.
class WalkableSurface {
public:
    static constexpr float kDefaultResolution = 0.1f;
    static constexpr float kSmallestResolution = 0.005f;
    static constexpr float kCellsAcross = 40.0f;

    // Empty bounds, resolution and requested resolution 0.1.
    WalkableSurface();
    virtual ~WalkableSurface();
    WalkableSurface& operator=(const WalkableSurface&) = delete;

    // A new surface with the same resolutions, a copy of the obstacle map
    // and empty bounds.
    virtual std::unique_ptr<WalkableSurface> Clone() const;

    // Empties the bounds; for a walkable geometry takes its single-precision
    // box and applies the resolution rule (from the smaller of the requested
    // and the current resolution). False for a geometry that is not walkable.
    bool SetGeometry(const geometry::Geometry* geometry);
    // The resolution rule from the smaller of the requested resolution and
    // requested.
    void UpdateResolution(float requested);
    void SetRequestedResolution(float requested) { requestedResolution_ = requested; }

    float GetResolution() const { return resolution_; }
    float GetRequestedResolution() const { return requestedResolution_; }
    const Vec3f& GetBoundsMin() const { return boundsMin_; }
    const Vec3f& GetBoundsMax() const { return boundsMax_; }
    // Maximum at or above minimum on every axis.
    bool HasValidBounds() const;

    // Takes the map (null for none), deleting the one it replaces.
    void SetObstacleMap(std::unique_ptr<ObstacleMap> map);
    ObstacleMap* GetObstacleMap() const { return obstacleMap_.get(); }
    // Whether the obstacle map has the point on its open cells; false
    // without a map.
    bool ContainsPoint(const Vec3f& point) const;

    // A mesh with at least one triangle that has area seen from above:
    // walls alone are not walkable. False without a geometry or a mesh.
    static bool IsWalkableGeometry(const geometry::Geometry* geometry);

protected:
    WalkableSurface(const WalkableSurface& other);

private:
    void ApplyResolutionRule(float base);
    void ClearBounds();

    Vec3f boundsMin_;
    Vec3f boundsMax_;
    float resolution_ = kDefaultResolution;
    float requestedResolution_ = kDefaultResolution;
    std::unique_ptr<ObstacleMap> obstacleMap_;
};
