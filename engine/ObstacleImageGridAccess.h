#pragma once

#include "engine/ImageGridAccess.h"

// The obstacle kind: an open cell holds its clearance, the distance to the
// nearest blocked or unset cell. Adds raycasts that march through that field
// and a wall-following steering direction.
class ObstacleImageGridAccess : public ImageGridAccess {
public:
    ObstacleImageGridAccess() = default;
    ~ObstacleImageGridAccess() override;

    // Marches from the point along hit.direction up to maxDistance (world
    // units), at least minStep a step, to the first sample whose cell is
    // outside, not open, or closer than the clearance to an obstacle
    // (clearances from 0.1 to 1.4 cells count as 1.5 cells). On a hit, hit
    // holds the cell centre, the distance and the cell's clearance in world
    // units. False, and hit untouched, on a miss or from outside the grid.
    virtual bool Raycast(const Vec3f& point, float maxDistance, float minStep, float clearance,
                         RayHit& hit) const = 0;
    // The centre of the point's own cell; always true. maxDistance is not used.
    virtual bool SnapToCellCenter(const Vec3f& point, float maxDistance, Vec3f& out) const = 0;
    // Raycast without clearance.
    virtual bool Raycast(const Vec3f& point, float maxDistance, float minStep, RayHit& hit) const = 0;
    // Every hit is reset (value 0, distance -1, position 0; the direction
    // stays) and then cast without clearance, its value set to -1. False
    // when the start cell is outside or not open; true without casting when
    // the start's clearance reaches maxDistance; otherwise whether any ray hit.
    virtual bool RaycastAll(const Vec3f& point, float maxDistance, float minStep,
                            std::vector<RayHit>& hits) const = 0;
    // A unit direction (x, 0, z) along the walls next to the position that
    // leads towards the target; false, out untouched, when no wall cell
    // borders the position.
    virtual bool FindSteeringDirection(const Vec3f& target, const Vec3f& position, Vec3f& out) const = 0;

protected:
    ObstacleImageGridAccess(const ObstacleImageGridAccess&) = default;
};
