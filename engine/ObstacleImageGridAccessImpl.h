#pragma once

#include "engine/ImageGridAccessImpl.h"

// The obstacle raster with 16-bit or 32-bit cells. Its ray records carry the
// clearance of the hit cell in world units (raw / 10 * cell size, as
// GetValue * cell size reads it) on the world side and the raw on the grid side.
template <class T>
class ObstacleImageGridAccessImpl final : public ImageGridAccessImpl<ObstacleImageGridAccess, T> {
public:
    ObstacleImageGridAccessImpl() = default;
    ObstacleImageGridAccessImpl(const ObstacleImageGridAccessImpl& other) = default;
    ~ObstacleImageGridAccessImpl() override;

    std::unique_ptr<ImageGridAccess> Clone() const override;

    bool Raycast(const Vec3f& point, float maxDistance, float minStep, float clearance, RayHit& hit) const override;
    bool SnapToCellCenter(const Vec3f& point, float maxDistance, Vec3f& out) const override;
    bool Raycast(const Vec3f& point, float maxDistance, float minStep, RayHit& hit) const override;
    bool RaycastAll(const Vec3f& point, float maxDistance, float minStep, std::vector<RayHit>& hits) const override;
    bool FindSteeringDirection(const Vec3f& target, const Vec3f& position, Vec3f& out) const override;

    GridRayHit<T> ToGridRayHit(const RayHit& hit) const override;
    RayHit ToWorldRayHit(const GridRayHit<T>& hit) const override;

    // From an open cell towards a second cell off the open cells: the first
    // wall sample on the way (wallPoint) and a direction away from the wall:
    // the one pointing straight back, turned in 15 degree steps either way
    // while the values along it rise at least as steeply. False unless the
    // first cell is open and the second is not, or when no run leads away
    // from the wall.
    virtual bool FindWallNormal(const Vec2f& openCell, const Vec2f& wallCell, Vec2f& wallPoint,
                                Vec2f& direction) const;
    // A unit direction along the walls next to the position cell that leads
    // towards the target cell, from following the first two wall cells of
    // the position's ring for a few cells each. False without a wall cell.
    virtual bool FindWallTangent(const Vec2f& target, const Vec2f& position, Vec2f& direction) const;

private:
    using Base = ImageGridAccessImpl<ObstacleImageGridAccess, T>;
    struct Walks;
};

extern template class ObstacleImageGridAccessImpl<std::uint16_t>;
extern template class ObstacleImageGridAccessImpl<std::uint32_t>;
