#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// The cell store of a raster: width x height unsigned cells in one row-major
// block, cell (column c, row r) at c + r * width. No cells while empty.
// Instantiated for 16-bit and 32-bit cells.
template <class T>
class ImageGrid {
public:
    ImageGrid() = default;
    // Same size; the cells are copied when the source has any.
    ImageGrid(const ImageGrid& other);
    ImageGrid& operator=(const ImageGrid&) = delete;
    virtual ~ImageGrid();

    std::int32_t GetWidth() const { return width_; }
    std::int32_t GetHeight() const { return height_; }
    // width * height while cells exist, else 0.
    std::size_t GetCellCount() const;
    T* GetCells() { return cells_.get(); }
    const T* GetCells() const { return cells_.get(); }

    // New size, every cell set to fill. Nothing happens when cells exist and
    // the size is unchanged. A negative size or a block beyond the address
    // space raises std::bad_array_new_length; any failure leaves the grid as
    // it was.
    void Resize(std::int32_t width, std::int32_t height, T fill);
    void Fill(T value);

private:
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
    std::unique_ptr<T[]> cells_;
};

extern template class ImageGrid<std::uint16_t>;
extern template class ImageGrid<std::uint32_t>;
