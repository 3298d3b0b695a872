#pragma once

#include "engine/ApproachImageGridAccess.h"
#include "engine/ImageGrid.h"
#include "engine/ObstacleImageGridAccess.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <type_traits>
#include <vector>

// The generic raster operations for a raster kind K (ObstacleImageGridAccess
// or ApproachImageGridAccess) and a cell type T (16-bit or 32-bit unsigned).
// The four instances carry the same code; only T and the four marker raws
// differ. Values convert to raws as trunc(10 * value) narrowed to T (wrapping
// modulo 2^16 or 2^32; a value that is not finite gives 0).
template <class K, class T>
class ImageGridAccessImpl : public K {
    static_assert(std::is_base_of_v<ImageGridAccess, K>);
    static_assert(std::is_same_v<T, std::uint16_t> || std::is_same_v<T, std::uint32_t>);

public:
    // Smallest measured value, largest measured value (also the level of
    // cells a propagation did not reach), blocked and unset. A cell is open
    // when kMinRaw <= raw <= kMaxRaw.
    static constexpr T kMinRaw = 0;
    static constexpr T kMaxRaw = std::numeric_limits<T>::max() - 40;
    static constexpr T kBlockedRaw = std::numeric_limits<T>::max() - 30;
    static constexpr T kUnsetRaw = std::numeric_limits<T>::max() - 20;

    ImageGridAccessImpl();
    // Copies the geometry and deep-copies the grid.
    ImageGridAccessImpl(const ImageGridAccessImpl& other);
    ~ImageGridAccessImpl() override;

    using ImageGridAccess::Propagate;

    void Allocate(const Vec3f& corner, const Vec3f& size, float cellSize, double fillValue) override;
    void Allocate(const Vec3f& corner, const Vec3f& size, float cellSize) override;
    std::int32_t GetWidth() const override;
    std::int32_t GetHeight() const override;
    Vec2f GetCell(const Vec3f& point) const override;
    Vec3f GetCellCenter(const Vec2f& cell) const override;
    bool IsInside(const Vec3f& point) const override;
    void SetValue(const Vec3f& point, double value) override;
    double GetValue(const Vec3f& point) const override;
    bool HasValue(const Vec3f& point) const override;
    bool IsUnset(const Vec3f& point) const override;
    double GetMinValue() const override;
    double GetMaxValue() const override;
    double GetBlockedValue() const override;
    double GetUnsetValue() const override;
    void FillTriangle(const Vec3f& a, const Vec3f& b, const Vec3f& c, double value) override;
    void DrawLine(const Vec3f& a, const Vec3f& b, double value) override;
    void DrawBorder(double width, double value) override;
    void DrawBorder(double value) override;
    double PropagateFromPolyline(const std::vector<Vec3f>& points, double base, double limit,
                                 const std::shared_ptr<RandomGenerator>& generator, bool flag) override;
    double Propagate(double lo, double hi, double base, double limit,
                     const std::shared_ptr<RandomGenerator>& generator, bool flag) override;
    void ReplaceValues(double lo, double hi, double newValue) override;
    void ReplaceUnset(double newValue) override;
    void Fill(double value) override;
    void Clear() override;
    void ReplaceRange(double lo, double hi, double newValue) override;
    void UnsetRange(double lo, double hi) override;
    bool GetSlopeAlongRay(const Vec3f& point, const Vec3f& direction, float maxDistance,
                          float* out) const override;
    bool FindOpenBoundary(const Vec3f& openPoint, const Vec3f& closedPoint, Vec3f* lastOpen,
                          Vec3f* firstClosed) const override;
    bool TraceToObstacle(const Vec3f& start, const Vec3f& end, Vec3f& lastFree,
                         Vec3f& firstBlocked) const override;
    bool FindOpenAround(const Vec3f& point, float maxDistance, float step,
                        std::vector<RayHit>& hits) const override;
    bool FindOpenAlongRay(const Vec3f& point, float maxDistance, float step, RayHit& hit) const override;
    bool FindExtremeAround(const Vec3f& point, float maxDistance, float step, bool seekHigher, bool stopOnReversal,
                           std::vector<RayHit>& hits) const override;
    bool FindExtremeAlongRay(const Vec3f& point, float maxDistance, float step, bool seekHigher, bool stopOnReversal,
                             RayHit& hit) const override;
    void FindCorners(std::vector<CornerPoint>& corners) const override;
    ImageRegion GetBlockedOutline() const override;
    void WriteImage(const std::string& path, const ImageOptions& options, const std::vector<CornerPoint>& markers,
                    const ImageRegion& overlay) const override;
    std::int64_t GetDataSize() const override;
    void MarkOpen(const SurfaceMap& map, const SurfaceMap* extraMap, const SurfaceMap* fallbackMap, double openValue,
                  double closedValue) override;
    void MarkOpen(const SurfaceMap& map, std::vector<const SurfaceMap*> maps, double openValue,
                  double closedValue) override;
    void CopyBlockedAndUnset(const SurfaceMap& source) override;

    virtual T GetMinRaw() const;
    virtual T GetMaxRaw() const;
    virtual T GetBlockedRaw() const;
    virtual T GetUnsetRaw() const;
    virtual double GetScale() const;
    // World record to cell record and back; a negative distance means no hit
    // on both sides. The template carries the value as raw = trunc(10 *
    // value) and back as raw / 10.
    virtual GridRayHit<T> ToGridRayHit(const RayHit& hit) const;
    virtual RayHit ToWorldRayHit(const GridRayHit<T>& hit) const;

    // Grid-space operations; cells are cell-coordinate pairs.

    // Dial's propagation from the seeds' cells over the unset cells, on the
    // 20-cell stencil (8 neighbours, and the 12 further ring cells unless a
    // neighbour is blocked). Seeds outside the grid are skipped. Returns the
    // level of the last entry taken (base when none was taken).
    T PropagateFromSeeds(const std::vector<Vec2f>& seeds, T base, T limit,
                         const std::shared_ptr<RandomGenerator>& generator);
    // Writes v along the segment p-q in 0.2-cell steps; an end on an integer
    // coordinate is a cell boundary and stops the line.
    void DrawCellLine(const Vec2f& p, const Vec2f& q, T v);
    // Scan-line fill of a triangle whose base ends lie on one row.
    void FillFlatTriangle(const Vec2f& apex, const Vec2f& base1, const Vec2f& base2, T v);
    // Grid form of GetSlopeAlongRay: raw per cell, maxCells samples at most.
    bool GetSlopeAlongGridRay(const Vec2f& start, const Vec2f& direction, float maxCells, float* out) const;
    // Grid form of TraceToObstacle: the cells' coordinates (column, row).
    bool TraceGridToObstacle(const Vec2f& start, const Vec2f& end, Vec2f& lastFree, Vec2f& firstBlocked) const;
    // Grid form of FindOpenBoundary: the sample positions themselves.
    bool WalkToBoundary(const Vec2f& openCell, const Vec2f& closedCell, Vec2f* lastOpen, Vec2f* firstClosed) const;

    // Grid forms of the ray probes: start, reach and step in cells, the
    // distance in the record in cells.
    bool FindOpenAlongGridRay(const Vec2f& start, float maxCells, float stepCells, GridRayHit<T>& hit) const;
    // stepCells is at least 1 here.
    bool FindOpenAroundGrid(const Vec2f& start, float maxCells, float stepCells,
                            std::vector<GridRayHit<T>>& hits) const;
    bool FindExtremeAlongGridRay(const Vec2f& start, float maxCells, float stepCells, bool seekHigher,
                                 bool stopOnReversal, GridRayHit<T>& hit) const;

    ImageGrid<T>* GetGrid() { return grid_.get(); }
    const ImageGrid<T>* GetGrid() const { return grid_.get(); }

protected:
    // Raw of value (trunc(10 * value) narrowed to T).
    static T ToRaw(double value);
    // Index of the cell named by cell coordinates; false outside the grid.
    bool CellIndex(const Vec2f& cell, std::size_t& index) const;
    // Raw of an inside cell, or null outside.
    const T* CellAt(const Vec2f& cell) const;
    // The raw of an open cell, or null outside the grid or off the open
    // cells of this instance.
    const T* OpenCellAt(const Vec2f& cell) const;
    // A reach in cells cut to where a ray from start has surely left the
    // grid; negative when start is not a finite position.
    float ClampReach(const Vec2f& start, float maxCells) const;
    static bool IsOpenRaw(T raw) { return raw <= kMaxRaw; }
    // Stores v into the cell named by cell coordinates when it is inside.
    void WriteCell(float x, float y, T v);
    // Stores v into columns [first, last] of a row, clipped to the grid.
    void WriteRowSpan(double row, double first, double last, T v);
    // Calls rule(centre, raw) for every cell, column by column, and stores
    // the raw it answers.
    template <class Rule>
    void FillByCentre(Rule rule);

    std::unique_ptr<ImageGrid<T>> grid_;

private:
    struct CornerTrace;

    double MeasureCorner(const std::vector<bool>& outline, std::int32_t column, std::int32_t row, int armSteps,
                         Vec3f& direction) const;
    void TraceOutlineArm(const std::vector<bool>& outline, std::int32_t column, std::int32_t row, int stepsLeft,
                         CornerTrace& visited, std::int32_t& columnOffset, std::int32_t& rowOffset) const;
    static void StepInDirection(int direction, std::int32_t& columnOffset, std::int32_t& rowOffset);
};

extern template class ImageGridAccessImpl<ObstacleImageGridAccess, std::uint16_t>;
extern template class ImageGridAccessImpl<ObstacleImageGridAccess, std::uint32_t>;
extern template class ImageGridAccessImpl<ApproachImageGridAccess, std::uint16_t>;
extern template class ImageGridAccessImpl<ApproachImageGridAccess, std::uint32_t>;
