#include "engine/ImageRegion.h"

#include "engine/ImageGrid.h"

#include <algorithm>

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

}  // namespace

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
