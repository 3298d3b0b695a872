#include "engine/ImageGridAccessImpl.h"

#include <cmath>
#include <new>

template <class K, class T>
ImageGridAccessImpl<K, T>::ImageGridAccessImpl() = default;

template <class K, class T>
ImageGridAccessImpl<K, T>::ImageGridAccessImpl(const ImageGridAccessImpl& other)
    : K(other), grid_(other.grid_ ? std::make_unique<ImageGrid<T>>(*other.grid_) : nullptr) {}

template <class K, class T>
ImageGridAccessImpl<K, T>::~ImageGridAccessImpl() = default;

template <class K, class T>
T ImageGridAccessImpl<K, T>::ToRaw(double value) {
    const double raw = std::trunc(value * 10.0);
    if (!std::isfinite(raw)) return 0;
    // Narrowing keeps the low bits, as an integer conversion would; fmod is
    // exact, so this holds for every finite value.
    constexpr double kWrap = 4294967296.0;
    double low = std::fmod(raw, kWrap);
    if (low < 0.0) low += kWrap;
    return static_cast<T>(static_cast<std::uint32_t>(low));
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::CellIndex(const Vec2f& cell, std::size_t& index) const {
    if (!grid_ || grid_->GetCells() == nullptr) return false;
    // Compared as doubles: exact for every int32 size, and false for NaN.
    const double column = std::trunc(static_cast<double>(cell.x));
    const double row = std::trunc(static_cast<double>(cell.y));
    if (!(column >= 0.0 && column < grid_->GetWidth() && row >= 0.0 && row < grid_->GetHeight())) return false;
    index = static_cast<std::size_t>(column) + static_cast<std::size_t>(row) * static_cast<std::size_t>(grid_->GetWidth());
    return true;
}

template <class K, class T>
const T* ImageGridAccessImpl<K, T>::CellAt(const Vec2f& cell) const {
    std::size_t index = 0;
    if (!CellIndex(cell, index)) return nullptr;
    return grid_->GetCells() + index;
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::WriteCell(float x, float y, T v) {
    std::size_t index = 0;
    if (CellIndex(Vec2f(x, y), index)) grid_->GetCells()[index] = v;
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::WriteRowSpan(double row, double first, double last, T v) {
    if (!grid_ || grid_->GetCells() == nullptr) return;
    const double width = grid_->GetWidth();
    if (!(row >= 0.0 && row < grid_->GetHeight())) return;
    first = std::max(first, 0.0);
    last = std::min(last, width - 1.0);
    if (!(first <= last)) return;
    T* line = grid_->GetCells() + static_cast<std::size_t>(row) * static_cast<std::size_t>(width);
    for (std::size_t c = static_cast<std::size_t>(first); c <= static_cast<std::size_t>(last); ++c) line[c] = v;
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::Allocate(const Vec3f& corner, const Vec3f& size, float cellSize, double fillValue) {
    const double cs = cellSize;
    if (!std::isfinite(cs) || cs <= 0.0) throw std::bad_array_new_length();
    // The 0.0001 keeps a size that is an exact multiple of the cell size
    // from gaining one more cell.
    const double ex = static_cast<double>(size.x) - 0.0001;
    const double ez = static_cast<double>(size.z) - 0.0001;
    const double columnCount = std::trunc(std::ceil(ex / cs));
    const double rowCount = std::trunc(std::ceil(ez / cs));
    constexpr double kMaxCells = std::numeric_limits<std::int32_t>::max();
    if (!(columnCount >= 0.0 && columnCount <= kMaxCells && rowCount >= 0.0 && rowCount <= kMaxCells &&
          columnCount * rowCount <= kMaxCells)) {
        throw std::bad_array_new_length();
    }
    const auto columns = static_cast<std::int32_t>(columnCount);
    const auto rows = static_cast<std::int32_t>(rowCount);

    if (grid_ && grid_->GetWidth() == columns && grid_->GetHeight() == rows) return;

    std::unique_ptr<ImageGrid<T>> fresh;
    ImageGrid<T>& grid = grid_ ? *grid_ : *(fresh = std::make_unique<ImageGrid<T>>());
    grid.Resize(columns, rows, ToRaw(fillValue));
    if (fresh) grid_ = std::move(fresh);

    this->cellSize_ = cellSize;
    const double marginX = (columns * cs - ex) / 2.0;
    const double marginZ = (rows * cs - ez) / 2.0;
    this->origin_ = Vec3f(static_cast<float>(corner.x - marginX), corner.y, static_cast<float>(corner.z - marginZ));
    this->extent_ = Vec3f(static_cast<float>(columns * cs), size.y, static_cast<float>(rows * cs));
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::Allocate(const Vec3f& corner, const Vec3f& size, float cellSize) {
    Allocate(corner, size, cellSize, static_cast<double>(std::numeric_limits<T>::max()));
}

template <class K, class T>
std::int32_t ImageGridAccessImpl<K, T>::GetWidth() const {
    return grid_ ? grid_->GetWidth() : 0;
}

template <class K, class T>
std::int32_t ImageGridAccessImpl<K, T>::GetHeight() const {
    return grid_ ? grid_->GetHeight() : 0;
}

template <class K, class T>
Vec2f ImageGridAccessImpl<K, T>::GetCell(const Vec3f& point) const {
    const Vec2f coords = this->GetCellCoords(point);
    return {std::floor(coords.x), std::floor(coords.y)};
}

template <class K, class T>
Vec3f ImageGridAccessImpl<K, T>::GetCellCenter(const Vec2f& cell) const {
    return {this->origin_.x + (std::trunc(cell.x) + 0.5f) * this->cellSize_, this->origin_.y,
            this->origin_.z + (std::trunc(cell.y) + 0.5f) * this->cellSize_};
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::IsInside(const Vec3f& point) const {
    std::size_t index = 0;
    return CellIndex(this->GetCellCoords(point), index);
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::SetValue(const Vec3f& point, double value) {
    const Vec2f cell = this->GetCellCoords(point);
    WriteCell(cell.x, cell.y, ToRaw(value));
}

template <class K, class T>
double ImageGridAccessImpl<K, T>::GetValue(const Vec3f& point) const {
    const T* raw = CellAt(this->GetCellCoords(point));
    return raw != nullptr ? *raw / GetScale() : GetUnsetValue();
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::HasValue(const Vec3f& point) const {
    const T* raw = CellAt(this->GetCellCoords(point));
    return raw != nullptr && *raw >= GetMinRaw() && *raw <= GetMaxRaw();
}

template <class K, class T>
bool ImageGridAccessImpl<K, T>::IsUnset(const Vec3f& point) const {
    const T* raw = CellAt(this->GetCellCoords(point));
    return raw != nullptr && *raw == GetUnsetRaw();
}

template <class K, class T>
double ImageGridAccessImpl<K, T>::GetMinValue() const {
    return GetMinRaw() / GetScale();
}

template <class K, class T>
double ImageGridAccessImpl<K, T>::GetMaxValue() const {
    return GetMaxRaw() / GetScale();
}

template <class K, class T>
double ImageGridAccessImpl<K, T>::GetBlockedValue() const {
    return GetBlockedRaw() / GetScale();
}

template <class K, class T>
double ImageGridAccessImpl<K, T>::GetUnsetValue() const {
    return GetUnsetRaw() / GetScale();
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::DrawLine(const Vec3f& a, const Vec3f& b, double value) {
    DrawCellLine(this->GetCellCoords(a), this->GetCellCoords(b), ToRaw(value));
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::DrawBorder(double value) {
    DrawBorder(this->cellSize_, value);
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::ReplaceValues(double lo, double hi, double newValue) {
    const T low = std::max(ToRaw(lo), GetMinRaw());
    const T high = std::min(ToRaw(hi), GetMaxRaw());
    const T v = ToRaw(newValue);
    const std::size_t count = grid_ ? grid_->GetCellCount() : 0;
    T* cells = count > 0 ? grid_->GetCells() : nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        if (cells[i] >= low && cells[i] <= high) cells[i] = v;
    }
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::ReplaceUnset(double newValue) {
    const T unset = GetUnsetRaw();
    const T v = ToRaw(newValue);
    const std::size_t count = grid_ ? grid_->GetCellCount() : 0;
    T* cells = count > 0 ? grid_->GetCells() : nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        if (cells[i] == unset) cells[i] = v;
    }
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::Fill(double value) {
    if (grid_) grid_->Fill(ToRaw(value));
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::Clear() {
    Fill(GetUnsetValue());
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::ReplaceRange(double lo, double hi, double newValue) {
    const T low = ToRaw(lo);
    const T high = ToRaw(hi);
    const T v = ToRaw(newValue);
    const std::size_t count = grid_ ? grid_->GetCellCount() : 0;
    T* cells = count > 0 ? grid_->GetCells() : nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        if (cells[i] >= low && cells[i] <= high) cells[i] = v;
    }
}

template <class K, class T>
void ImageGridAccessImpl<K, T>::UnsetRange(double lo, double hi) {
    ReplaceRange(lo, hi, GetUnsetValue());
}

template <class K, class T>
std::int64_t ImageGridAccessImpl<K, T>::GetDataSize() const {
    if (!grid_) return 0;
    return static_cast<std::int64_t>(grid_->GetWidth()) * grid_->GetHeight() * static_cast<std::int64_t>(sizeof(T));
}

template <class K, class T>
T ImageGridAccessImpl<K, T>::GetMinRaw() const {
    return kMinRaw;
}

template <class K, class T>
T ImageGridAccessImpl<K, T>::GetMaxRaw() const {
    return kMaxRaw;
}

template <class K, class T>
T ImageGridAccessImpl<K, T>::GetBlockedRaw() const {
    return kBlockedRaw;
}

template <class K, class T>
T ImageGridAccessImpl<K, T>::GetUnsetRaw() const {
    return kUnsetRaw;
}

template <class K, class T>
double ImageGridAccessImpl<K, T>::GetScale() const {
    return 10.0;
}

template <class K, class T>
GridRayHit<T> ImageGridAccessImpl<K, T>::ToGridRayHit(const RayHit& hit) const {
    GridRayHit<T> grid;
    grid.direction = Vec2f(hit.direction.x, hit.direction.z);
    grid.direction.Normalize();
    if (hit.distance < 0.0f) {
        grid.distance = -1.0f;
        grid.cell = Vec2f(0.0f, 0.0f);
        grid.value = 0;
    } else {
        grid.cell = this->GetCellCoords(hit.position);
        grid.distance = hit.distance / this->cellSize_;
        grid.value = ToRaw(hit.value);
    }
    return grid;
}

template <class K, class T>
RayHit ImageGridAccessImpl<K, T>::ToWorldRayHit(const GridRayHit<T>& hit) const {
    RayHit world;
    world.direction = Vec3f(hit.direction.x, 0.0f, hit.direction.y);
    world.direction.Normalize();
    if (hit.distance < 0.0f) {
        world.distance = -1.0f;
        world.position = Vec3f(0.0f, 0.0f, 0.0f);
        world.value = 0.0f;
    } else {
        world.position = GetCellCenter(hit.cell);
        world.distance = this->cellSize_ * hit.distance;
        world.value = static_cast<float>(hit.value / GetScale());
    }
    return world;
}

// Everything defined above; the other members are instantiated beside their
// definitions.
template class ImageGridAccessImpl<ObstacleImageGridAccess, std::uint16_t>;
template class ImageGridAccessImpl<ObstacleImageGridAccess, std::uint32_t>;
template class ImageGridAccessImpl<ApproachImageGridAccess, std::uint16_t>;
template class ImageGridAccessImpl<ApproachImageGridAccess, std::uint32_t>;
