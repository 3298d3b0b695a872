#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

template <class T>
class ImageGrid;
struct Vec3d;

// Run-length set of raster cells with a copy of the raster's geometry: one
// list of runs per row, a run being (first column, end column), the end
// excluded, in increasing column order. An empty region has all numbers 0
// and no rows.
//
// Built from one cell value it is the boundary span table of an obstacle
// map: the open space around a point is clipped by its runs. Built once, then
// only read, so any number of threads may clip against it at once.
class ImageRegion {
public:
    using Run = std::pair<std::int32_t, std::int32_t>;

    ImageRegion() = default;
    // The geometry given, the grid's width and height, and one list per row
    // holding the runs of the cells of value that are not interior.
    ImageRegion(const Vec3d& origin, double cellSize, const ImageGrid<std::uint16_t>& grid, std::uint16_t value);
    ImageRegion(const Vec3d& origin, double cellSize, const ImageGrid<std::uint32_t>& grid, std::uint32_t value);

    double originX = 0.0;
    double originY = 0.0;
    double originZ = 0.0;
    double cellSize = 0.0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::vector<Run>> rows;

    // Appends to rows[row] the runs of the grid's cells in that row that hold
    // value and are not interior; a cell is interior when its left, right,
    // upper and lower neighbours all lie in the grid and hold value. A row
    // outside the grid adds nothing.
    void AddRowRuns(const ImageGrid<std::uint16_t>& grid, std::uint16_t value, std::int32_t row);
    void AddRowRuns(const ImageGrid<std::uint32_t>& grid, std::uint32_t value, std::int32_t row);

    // Sets the pixels of every run to white in an RGB buffer of 3 bytes per
    // pixel whose rows are `width` pixels long. Pixels that would lie beyond
    // pixelCount are left out, so a region larger than the picture cannot
    // write past it.
    void Paint(std::uint8_t* pixels, std::size_t pixelCount) const;

    // Shortens the 32 segment radii of the open space around point (x and z
    // are read) by the cells of the runs within the square of cells that
    // covers the circle of radius around it: each run's piece inside that
    // square is one rectangle for AvailableSpace::ClipByBox. A square beside
    // the raster, and one whose corner cells are no int (a coordinate or
    // radius that is not a number or too large), clip nothing.
    void ClipAvailableSpace(const Vec3d& point, float radius, std::array<float, 32>& radii) const;
};
