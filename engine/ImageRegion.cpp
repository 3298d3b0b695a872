#include "engine/ImageRegion.h"

#include "engine/ImageGrid.h"
#include "engine/locomotion/AvailableSpace.h"
#include "math/Vec3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

template <class T>
void AppendRowRuns(std::vector<std::vector<ImageRegion::Run>>& rows, const ImageGrid<T>& grid, T value,
                   std::int32_t row) {
    const std::int32_t width = grid.GetWidth();
    const std::int32_t height = grid.GetHeight();
    const T* cells = grid.GetCells();
    if (cells == nullptr || row < 0 || row >= height) return;
    if (rows.size() <= static_cast<std::size_t>(row)) rows.resize(static_cast<std::size_t>(row) + 1);
    std::vector<ImageRegion::Run>& runs = rows[static_cast<std::size_t>(row)];

    const std::size_t w = static_cast<std::size_t>(width);
    const T* line = cells + static_cast<std::size_t>(row) * w;
    const T* above = row > 0 ? line - w : nullptr;
    const T* below = row + 1 < height ? line + w : nullptr;
    auto isMember = [&](std::int32_t c) {
        if (c >= width || line[c] != value) return false;
        const bool interior = c > 0 && c + 1 < width && above != nullptr && below != nullptr &&
                              line[c - 1] == value && line[c + 1] == value && above[c] == value &&
                              below[c] == value;
        return !interior;
    };
    // Column `width` is never a member, so it closes a run touching the edge.
    bool open = false;
    std::int32_t first = 0;
    for (std::int32_t c = 0; c <= width; ++c) {
        const bool member = isMember(c);
        if (member && !open) {
            open = true;
            first = c;
        } else if (!member && open) {
            open = false;
            runs.emplace_back(first, c);
        }
    }
}

template <class T>
void ScanAllRows(ImageRegion& region, const ImageGrid<T>& grid, T value) {
    region.rows.resize(static_cast<std::size_t>(std::max(region.height, 0)));
    for (std::int32_t r = 0; r < region.height; ++r) region.AddRowRuns(grid, value, r);
}

// floor(value) as an int; false when that is no int.
bool FloorToInt(double value, std::int32_t& out) {
    const double f = std::floor(value);
    if (!(f >= std::numeric_limits<std::int32_t>::min() && f <= std::numeric_limits<std::int32_t>::max())) {
        return false;
    }
    out = static_cast<std::int32_t>(f);
    return true;
}

}  // namespace

ImageRegion::ImageRegion(const Vec3d& origin, double size, const ImageGrid<std::uint16_t>& grid,
                         std::uint16_t value)
    : originX(origin.x), originY(origin.y), originZ(origin.z), cellSize(size), width(grid.GetWidth()),
      height(grid.GetHeight()) {
    ScanAllRows(*this, grid, value);
}

ImageRegion::ImageRegion(const Vec3d& origin, double size, const ImageGrid<std::uint32_t>& grid,
                         std::uint32_t value)
    : originX(origin.x), originY(origin.y), originZ(origin.z), cellSize(size), width(grid.GetWidth()),
      height(grid.GetHeight()) {
    ScanAllRows(*this, grid, value);
}

void ImageRegion::AddRowRuns(const ImageGrid<std::uint16_t>& grid, std::uint16_t value, std::int32_t row) {
    AppendRowRuns(rows, grid, value, row);
}

void ImageRegion::AddRowRuns(const ImageGrid<std::uint32_t>& grid, std::uint32_t value, std::int32_t row) {
    AppendRowRuns(rows, grid, value, row);
}

void ImageRegion::Paint(std::uint8_t* pixels, std::size_t pixelCount) const {
    if (pixels == nullptr || width <= 0) return;
    const std::size_t w = static_cast<std::size_t>(width);
    const std::size_t rowCount = std::min(rows.size(), static_cast<std::size_t>(std::max(height, 0)));
    for (std::size_t r = 0; r < rowCount; ++r) {
        for (const Run& run : rows[r]) {
            const std::int32_t first = std::max(run.first, 0);
            const std::int32_t end = std::min(run.second, width);
            for (std::int32_t c = first; c < end; ++c) {
                const std::size_t pixel = r * w + static_cast<std::size_t>(c);
                if (pixel >= pixelCount) break;  // the rest of the run lies beyond too
                std::uint8_t* p = pixels + pixel * 3;
                p[0] = 255;
                p[1] = 255;
                p[2] = 255;
            }
        }
    }
}

void ImageRegion::ClipAvailableSpace(const Vec3d& point, float radius, std::array<float, 32>& radii) const {
    const double fx = (point.x - originX) / cellSize;
    const double fz = (point.z - originZ) / cellSize;
    const double rc = static_cast<double>(radius) / cellSize;
    std::int32_t c0 = 0;
    std::int32_t c1 = 0;
    std::int32_t r0 = 0;
    std::int32_t r1 = 0;
    if (!FloorToInt(fx - rc, c0) || !FloorToInt(fx + rc, c1) || !FloorToInt(fz - rc, r0) ||
        !FloorToInt(fz + rc, r1)) {
        return;
    }
    c0 = std::max(0, c0);
    c1 = std::min(width - 1, c1);
    r0 = std::max(0, r0);
    r1 = std::min(std::min(height, static_cast<std::int32_t>(rows.size())) - 1, r1);
    if (c0 > c1) return;

    const float dx = static_cast<float>(originX - point.x);
    const float dz = static_cast<float>(originZ - point.z);
    for (std::int32_t i = r0; i <= r1; ++i) {
        const float z0 = static_cast<float>(i * cellSize) + dz;
        const float z1 = static_cast<float>((i + 1) * cellSize) + dz;
        for (const Run& run : rows[static_cast<std::size_t>(i)]) {
            if (run.second <= c0) continue;
            if (run.first > c1) break;
            const float x0 = static_cast<float>(std::max(run.first, c0) * cellSize) + dx;
            const float x1 = static_cast<float>(std::min(run.second, c1 + 1) * cellSize) + dx;
            AvailableSpace::ClipByBox(radii, x0, x1, z0, z1);
        }
    }
}
