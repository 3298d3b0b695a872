#pragma once

#include "math/BoundingVolumes.h"
#include "math/Vec3d.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace geometry {
class MeshGeometry;
}

// Height intervals over a horizontal grid: cell (column, row) is element
// row * columns + column; an empty cell has both bounds NaN.
struct MeshVolumeGrid {
    struct Interval {
        double lower;
        double upper;
    };

    std::vector<Interval> cells;
    std::int32_t columns = 0;
    std::int32_t rows = 0;
};

// Whether points lie inside the space of a closed triangle mesh, answered
// from a horizontal grid over the mesh's footprint whose cells keep the
// heights at which surface lies above them, widened by margins. It suits
// meshes whose vertical lines meet the surface within one height band
// (floors, ramps, slabs, boxes, region prisms) and errs on the generous side.
//
// Built once, then only read: Contains, GetCoveredArea and GetBoundingBox may
// run on several threads at once; building, SetGeometry and copying must not
// overlap any other use of the same volume.
class MeshVolume {
public:
    // The grid's plane: u grows towards -x, v towards +z.
    struct Frame {
        Vec3d origin;
        Vec3d firstAxis;
        Vec3d secondAxis;
        Vec3d normal;
        std::int32_t orientation = 0;
    };

    // An empty volume: contains nothing.
    MeshVolume();
    // Built from the mesh; a null mesh leaves the volume empty.
    explicit MeshVolume(const geometry::MeshGeometry* mesh);
    MeshVolume(const MeshVolume& other);
    MeshVolume& operator=(const MeshVolume& other);
    MeshVolume(MeshVolume&& other) noexcept;
    MeshVolume& operator=(MeshVolume&& other) noexcept;
    ~MeshVolume();

    // Rebuilds from the mesh. A null mesh only empties the box; the old grid
    // stays but answers nothing.
    void SetGeometry(const geometry::MeshGeometry* mesh);

    // Whether the point, widened horizontally by radius, meets a cell whose
    // heights hold the point's height. A point or radius that is not finite
    // is never inside.
    bool Contains(const Vec3d& point, double radius) const;
    // Non-empty cells times the cell area; 0 without a grid.
    double GetCoveredArea() const;
    // The mesh's box with its height grown by 0.1 each way; empty without a
    // mesh.
    const BoundingBoxImpl<Vec3d>& GetBoundingBox() const { return bounds_; }

    // What the grid was built with, for callers that map cells.
    const Frame& GetFrame() const { return frame_; }
    double GetCellSize() const { return cellSize_; }
    const MeshVolumeGrid* GetGrid() const { return grid_.get(); }

private:
    void BuildGrid(const geometry::MeshGeometry& mesh);

    BoundingBoxImpl<Vec3d> bounds_;
    Frame frame_;
    double cellSize_ = 0.0;
    std::unique_ptr<MeshVolumeGrid> grid_;
};
