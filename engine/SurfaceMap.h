#pragma once

#include "math/Plane3d.h"
#include "math/Vec3f.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ImageGridAccess;
class WalkableActor;

namespace geometry {
class Geometry;
}

// The base of the per-surface raster maps (obstacle and approach maps). Each
// subclass owns one raster; the base holds the build machinery: rasterisers
// that paint a fresh raster with a three-class picture (outside: unset,
// blocked, open floor: the largest value), the clipping of shapes by planes
// on the way in, and the buffer step that grows the blocked cells by a
// clearance. World Y is vertical; rasters lie in the X/Z plane.
//
// A map is built once by one thread (a build, then Finish) and only read
// afterwards.
class SurfaceMap {
public:
    // Build states.
    enum State : std::int32_t {
        Building = 0,  // a floor build has started (also the start state)
        Built = 1,     // built with a positive buffer, not yet finished
        Finished = 2,  // the buffer has been applied
    };

    SurfaceMap() = default;
    SurfaceMap& operator=(const SurfaceMap&) = delete;
    virtual ~SurfaceMap();

    // A new map of the same class with a deep copy of the raster.
    virtual std::unique_ptr<SurfaceMap> Clone() const = 0;
    // Grows the blocked cells by the buffer: every cell within
    // ceil(buffer / cell size) - 1 cells of a blocked cell becomes blocked
    // (the rasteriser's one-cell band makes up the rest). No growth for a
    // buffer of 0 or less. State Finished.
    virtual void Finish();
    // The raster's picture (Raster::SaveImage).
    virtual void SaveImage(const std::string& path, bool normalise) const;
    virtual const ImageGridAccess* GetRaster() const = 0;
    virtual ImageGridAccess* GetRaster() = 0;
    virtual void UpdateBlockedOutline() {}

    float GetBuffer() const { return buffer_; }
    std::int32_t GetState() const { return state_; }

protected:
    SurfaceMap(const SurfaceMap&) = default;

    // The three-class picture of a walkable actor's floor: its first
    // geometry and, through its connectors, the neighbours' geometry beside
    // each connector's first segment; obstacles blocked; floor within one
    // cell of outside or an obstacle blocked. Only geometry within the
    // actor's box (grown by the reach, 0.001 below and 0.4 above) counts.
    // False without an actor, a geometry or a box, and for a cell size the
    // raster cannot hold.
    bool RasteriseFloor(const WalkableActor* actor, const std::vector<const geometry::Geometry*>& obstacles,
                        float cellSize, float buffer);
    // Open (the largest value) where the source maps have a value within
    // reach of the points, unset elsewhere. False without points, when
    // cellSize + buffer reaches reach, without a source box, or when the box
    // left is empty.
    bool RasteriseAlongPoints(const std::vector<Vec3f>& points, float reach, const SurfaceMap& mapA,
                              const SurfaceMap* mapB, const SurfaceMap* mapC, float cellSize, float buffer);
    // Open where the source or any of the maps has a value, over the source's
    // box grown by cellSize + margin. False for an empty source box.
    bool RasteriseFromMaps(const SurfaceMap& source, const std::vector<const SurfaceMap*>& maps, float cellSize,
                           float buffer, float margin);
    // Writes value over the footprint of every triangle of the shape's mesh,
    // clipped to the non-negative side of every plane; degenerate pieces as
    // lines or single cells. Nothing for a shape that is not a mesh.
    void RasteriseGeometry(const geometry::Geometry* geometry, const std::vector<Plane3d>& clip, double value);
    // Outside becomes blocked and open floor unset, ready for a distance
    // propagation from the blocked cells.
    void PrepareDistancePass();

    float buffer_ = 0.0f;
    std::int32_t state_ = Building;

private:
    // Sizes the raster over the box; false when the box is empty in X or Z
    // or the raster refuses the cell size or count.
    bool AllocateOver(const Vec3f& minimum, const Vec3f& maximum, float cellSize, double fillValue);
};
