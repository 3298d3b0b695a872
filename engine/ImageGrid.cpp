#include "engine/ImageGrid.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

template <class T>
ImageGrid<T>::ImageGrid(const ImageGrid& other) : width_(other.width_), height_(other.height_) {
    if (other.cells_ && width_ > 0 && height_ > 0) {
        const std::size_t count = other.GetCellCount();
        cells_.reset(new T[count]);
        std::memcpy(cells_.get(), other.cells_.get(), count * sizeof(T));
    }
}

template <class T>
ImageGrid<T>::~ImageGrid() = default;

template <class T>
std::size_t ImageGrid<T>::GetCellCount() const {
    if (!cells_) return 0;
    return static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
}

template <class T>
void ImageGrid<T>::Resize(std::int32_t width, std::int32_t height, T fill) {
    if (cells_ && width == width_ && height == height_) return;
    if (width < 0 || height < 0) throw std::bad_array_new_length();
    const std::uint64_t count = static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height);
    if (count > std::numeric_limits<std::size_t>::max() / sizeof(T)) throw std::bad_array_new_length();
    // The new block exists before the old one goes, so a failed allocation
    // leaves the grid whole.
    std::unique_ptr<T[]> cells;
    if (count > 0) cells.reset(new T[static_cast<std::size_t>(count)]);
    cells_ = std::move(cells);
    width_ = width;
    height_ = height;
    Fill(fill);
}

template <class T>
void ImageGrid<T>::Fill(T value) {
    const std::size_t count = GetCellCount();
    if (count == 0) return;
    if (value == 0) {
        std::memset(cells_.get(), 0, count * sizeof(T));
    } else {
        std::fill_n(cells_.get(), count, value);
    }
}

template class ImageGrid<std::uint16_t>;
template class ImageGrid<std::uint32_t>;
