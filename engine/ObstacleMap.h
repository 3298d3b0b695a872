#pragma once

#include "engine/ImageGridAccess.h"
#include "engine/ImageRegion.h"
#include "engine/ObstacleImageGridAccess.h"
#include "engine/SurfaceMap.h"

#include <memory>
#include <string>
#include <vector>

class AvailableSpace;

// The surface map that tells, cell by cell, how far the nearest blocked cell
// is. It starts on 16-bit cells and moves to 32-bit cells before a build
// when the area could produce distances the small cells cannot hold. After
// Finish every cell an agent's centre may not occupy is blocked (outside,
// obstacles, the edge band and the buffer) and every other reachable cell
// holds its distance to the nearest blocked cell (raw = 10 x cells).
//
// Builds log one translated line (context "ctxSurfaceMapIssue") when they
// switch to the larger cells (VERBOSE) and when they fail (ERROR); a failed
// map is of no use and its owner discards it. Finished maps are read from
// many threads at once.
class ObstacleMap : public SurfaceMap {
public:
    // An empty 16-bit raster.
    ObstacleMap();
    ObstacleMap(const ObstacleMap& other);
    ~ObstacleMap() override;

    std::unique_ptr<SurfaceMap> Clone() const override;
    // Outside blocked, the outline kept, the buffer applied, distances from
    // the blocked cells, then the open corners.
    void Finish() override;
    // The picture with the open corners and the blocked outline; a fixed
    // grey range unless normalise.
    void SaveImage(const std::string& path, bool normalise) const override;
    const ImageGridAccess* GetRaster() const override;
    ImageGridAccess* GetRaster() override;
    void UpdateBlockedOutline() override;

    // The floor of a walkable actor with the obstacle shapes on it.
    virtual bool Build(const WalkableActor* actor, const std::vector<const geometry::Geometry*>& obstacles,
                       double cellSize, double buffer);
    // The area within reach of the points that the maps (mapA required)
    // hold: a connector's map.
    virtual bool BuildAlongPoints(const std::vector<Vec3f>& points, float reach, const SurfaceMap* mapA,
                                  const SurfaceMap* mapB, const SurfaceMap* mapC, double cellSize, double buffer);
    // The area of the source map that it or any of the maps holds.
    virtual bool BuildFromMaps(const SurfaceMap* source, const std::vector<const SurfaceMap*>& maps,
                               double cellSize, double buffer, double margin);
    // The actor's own floor at the template's cell size and buffer, with the
    // template's blocked and unset cells carried over.
    virtual bool BuildLike(const WalkableActor* actor, const SurfaceMap* templateMap);
    // The raster's ray with the clearance raised to at least 1.5 cells.
    virtual bool Raycast(const Vec3f& point, float maxDistance, float minStep, float clearance, RayHit& hit) const;
    virtual bool Raycast(const Vec3f& point, float maxDistance, float minStep, RayHit& hit) const;
    virtual bool RaycastAll(const Vec3f& point, float maxDistance, float minStep, std::vector<RayHit>& hits) const;
    virtual bool FindSteeringDirection(const Vec3f& from, const Vec3f& goal, Vec3f& out) const;

    // Appends the raster's corners whose outward probe (0.1 along the
    // corner's direction) is open and sees no blocked cell within 1.0.
    void CollectOpenCorners();
    // How far the floor is open around the point in 32 directions, up to
    // radius, measured to the blocked outline from before the buffer; every
    // direction radius when the point's clearance already reaches it.
    AvailableSpace& GetAvailableSpace(AvailableSpace& out, const Vec3f& point, float radius) const;
    // Distance to the nearest blocked cell in world units; 0 off the open cells.
    float GetObstacleDistance(const Vec3f& point) const;

    const ObstacleImageGridAccess* GetObstacleRaster() const { return raster_.get(); }
    const std::vector<CornerPoint>& GetOpenCorners() const { return openCorners_; }
    const ImageRegion& GetBlockedOutline() const { return blockedOutline_; }
    // The largest distance the last Finish reached, in cells.
    double GetMaxDistance() const { return maxDistance_; }
    // Whether the raster holds 32-bit cells.
    bool HasLargeCells() const;

private:
    // Moves to 32-bit cells when (half the extent + margin) x 1.1 reaches
    // the largest value of the current cells; logs name's line (or the
    // unnamed one).
    void ChooseCellWidth(float extent, double margin, const std::string* name);
    void ChooseCellWidthFor(const WalkableActor* actor);

    std::unique_ptr<ObstacleImageGridAccess> raster_;
    std::vector<CornerPoint> openCorners_;
    ImageRegion blockedOutline_;
    double maxDistance_ = 0.0;
};

// The available space around a point of a walkable actor: on the map of the
// nearest connector (closer than 2.5 m horizontally, first of equals) whose
// map has a value there, else on the actor's own map; radius in every
// direction without an actor, without a map or where the clearance already
// reaches it. Bit 0 of the result tells whether a connector's map was used.
AvailableSpace& FindAvailableSpace(AvailableSpace& out, const WalkableActor* actor, const Vec3f& point, float radius);
