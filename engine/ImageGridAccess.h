#pragma once

#include "engine/ImageRegion.h"
#include "math/Vec2f.h"
#include "math/Vec3f.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class RandomGenerator;
class SurfaceMap;

// A raster lies in the horizontal X/Z plane: columns run along world X, rows
// along world Z, and lookups ignore a point's Y. A cell's raw integer / 10 is
// its value, a distance in cells (world distance = value * cell size). Cell
// coordinates are float pairs in cell units whose truncation toward zero
// names the cell, so a point less than one cell below the low edge still
// addresses column or row 0.

// World-space record of a raster ray search.
struct RayHit {
    Vec3f direction;         // the ray; only x and z are used
    Vec3f position;          // centre of the hit cell, y = the raster's floor height
    float value = 0.0f;
    float distance = -1.0f;  // world units; negative: no hit
};

// Cell-space record of a raster ray search.
template <class T>
struct GridRayHit {
    Vec2f direction;         // (x, z), unit length
    Vec2f cell;              // cell coordinates of the hit sample
    T value = 0;             // raw
    float distance = -1.0f;  // cells; negative: no hit
};

// A convex corner of the blocked area, as FindCorners reports it.
struct CornerPoint {
    Vec3f position;   // world centre of the corner cell
    Vec2f cell;       // column and row, without the half-cell offset
    Vec3f direction;  // unit (x, 0, z) away from the blocked side
    double angle = 0.0;  // between the two outline arms, radians; 0 ends an outline run
};

// Option bits of WriteImage, indexed by ImageGridAccess::ImageOption; a bit
// at or beyond the set's size reads as clear.
using ImageOptions = std::vector<bool>;

// The raster interface that maps, locomotion, marshals and map queries use.
// It holds the raster's geometry; the cells live in ImageGridAccessImpl.
// Writes outside the grid are ignored and no operation reports errors.
// Reads change nothing and may run from several threads at once while no
// write runs.
class ImageGridAccess {
public:
    enum ImageOption : std::size_t {
        FixedRange = 0,         // grey ramp over the whole value range
        BlackLowCells = 1,      // cells at or below the low end black, not green
        WhiteBlockedCells = 2,  // blocked cells and cells above the high end white, not red
        WhiteUnsetCells = 3,    // unset cells white, not blue
    };

    ImageGridAccess() = default;
    ImageGridAccess& operator=(const ImageGridAccess&) = delete;
    virtual ~ImageGridAccess();

    // Deep copy of the same final class.
    virtual std::unique_ptr<ImageGridAccess> Clone() const = 0;

    // Sizes the grid over the box from corner (x and z) with the given size
    // (size.y is kept as the extent's height) and fills every cell with the
    // raw of fillValue. A size that is an exact multiple of the cell size
    // gets exactly that many cells; otherwise the covered area is centred on
    // the box. A grid that already has the resulting numbers of columns and
    // rows is left entirely as it is. A cell size that is not a positive
    // finite number, or a cell count outside 0 .. 2^31 - 1, raises
    // std::bad_array_new_length and leaves the raster unchanged.
    virtual void Allocate(const Vec3f& corner, const Vec3f& size, float cellSize, double fillValue) = 0;
    // Fills with the largest value of the cell type taken as a value, which
    // leaves a raw above every marker.
    virtual void Allocate(const Vec3f& corner, const Vec3f& size, float cellSize) = 0;
    virtual std::int32_t GetWidth() const = 0;
    virtual std::int32_t GetHeight() const = 0;
    // Column and row of the point's cell, as floats.
    virtual Vec2f GetCell(const Vec3f& point) const = 0;
    // World centre of the cell (y = the raster's floor height).
    virtual Vec3f GetCellCenter(const Vec2f& cell) const = 0;
    virtual bool IsInside(const Vec3f& point) const = 0;
    // Writes trunc(10 * value), narrowed to the cell type, into the point's
    // cell when it is inside.
    virtual void SetValue(const Vec3f& point, double value) = 0;
    // Raw / 10 of the point's cell; GetUnsetValue() outside the grid.
    virtual double GetValue(const Vec3f& point) const = 0;
    // Inside and open.
    virtual bool HasValue(const Vec3f& point) const = 0;
    // The point's cell holds the unset raw; false outside the grid.
    virtual bool IsUnset(const Vec3f& point) const = 0;
    virtual double GetMinValue() const = 0;
    virtual double GetMaxValue() const = 0;
    virtual double GetBlockedValue() const = 0;
    virtual double GetUnsetValue() const = 0;
    virtual void FillTriangle(const Vec3f& a, const Vec3f& b, const Vec3f& c, double value) = 0;
    // The cell line from a's cell to b's cell.
    virtual void DrawLine(const Vec3f& a, const Vec3f& b, double value) = 0;
    // Rings along the raster's edge, width in world units; at least one ring.
    virtual void DrawBorder(double width, double value) = 0;
    // One cell size wide.
    virtual void DrawBorder(double value) = 0;
    // Distances from the goal line given as world points; the last level the
    // front took, in cells; limit itself for an empty line.
    virtual double PropagateFromPolyline(const std::vector<Vec3f>& points, double base, double limit,
                                         const std::shared_ptr<RandomGenerator>& generator, bool flag) = 0;
    // The range form with lo = hi = value.
    virtual double Propagate(double value, double base, double limit,
                             const std::shared_ptr<RandomGenerator>& generator, bool flag);
    // Distances over the unset cells from every cell whose raw lies in the
    // raws of [lo, hi]; the last level the front took, in cells. A generator
    // jitters each cell's sample point and is advanced by two draws per
    // cell. flag has no effect.
    virtual double Propagate(double lo, double hi, double base, double limit,
                             const std::shared_ptr<RandomGenerator>& generator, bool flag) = 0;
    // Open cells only: markers are never replaced.
    virtual void ReplaceValues(double lo, double hi, double newValue) = 0;
    virtual void ReplaceUnset(double newValue) = 0;
    virtual void Fill(double value) = 0;
    // Every cell unset.
    virtual void Clear() = 0;
    // Every cell whose raw lies in the raws of [lo, hi], markers included.
    virtual void ReplaceRange(double lo, double hi, double newValue) = 0;
    virtual void UnsetRange(double lo, double hi) = 0;
    // Raw value of the last cell of the monotone run of open cells along the
    // direction, per cell of the run, in cells; false without out, with a
    // reach below one cell or without any accepted sample.
    virtual bool GetSlopeAlongRay(const Vec3f& point, const Vec3f& direction, float maxDistance,
                                  float* out) const = 0;
    // Between a point on an open cell and one off the open cells: the centres
    // of the last open and the first closed cell along the line. False, and
    // the outputs untouched, unless both outputs are given, the first point
    // is open and the second is not.
    virtual bool FindOpenBoundary(const Vec3f& openPoint, const Vec3f& closedPoint, Vec3f* lastOpen,
                                  Vec3f* firstClosed) const = 0;
    // From a start on a free cell towards end, cell by cell (every cell the
    // segment passes through): the centres of the last free cell and of the
    // first cell that is not free (blocked, unset or outside the grid).
    // False, and the outputs untouched, when the start is not free or every
    // cell up to end's is free, so an end on a blocked cell always answers.
    virtual bool TraceToObstacle(const Vec3f& start, const Vec3f& end, Vec3f& lastFree,
                                 Vec3f& firstBlocked) const = 0;
    // Ray probes. Each march starts at the centre of the point's cell and
    // samples every step (world units, at least one cell) up to maxDistance,
    // refining cell by cell behind the first coarse find. Hits carry the
    // centre of the found cell, its value and the distance along the ray;
    // a ray without a result reads position 0, value 0, distance -1.
    //
    // The nearest open cell along each ray, all rays advancing together: the
    // rays that find one at the first radius where any does are set. On an
    // open start every hit is the point itself at distance 0, value 0.
    virtual bool FindOpenAround(const Vec3f& point, float maxDistance, float step,
                                std::vector<RayHit>& hits) const = 0;
    // The nearest open cell along one ray, the start cell included.
    virtual bool FindOpenAlongRay(const Vec3f& point, float maxDistance, float step, RayHit& hit) const = 0;
    // From an open start, per ray: the lowest (highest when seekHigher) value
    // reached while staying on open cells; with stopOnReversal the search
    // ends at the first worse value. True when some ray beats the start.
    virtual bool FindExtremeAround(const Vec3f& point, float maxDistance, float step, bool seekHigher,
                                   bool stopOnReversal, std::vector<RayHit>& hits) const = 0;
    // One ray of FindExtremeAround, measured from the first open cell along
    // the ray (the start need not be open).
    virtual bool FindExtremeAlongRay(const Vec3f& point, float maxDistance, float step, bool seekHigher,
                                     bool stopOnReversal, RayHit& hit) const = 0;
    // Appends the convex corners of the blocked area; appends nothing here.
    virtual void FindCorners(std::vector<CornerPoint>& corners) const;
    // Blocked cells touching a non-blocked cell or the grid's edge through a
    // side; an empty region here.
    virtual ImageRegion GetBlockedOutline() const;
    // One 8-bit RGB pixel per cell, row 0 at the top, written over path
    // without ever leaving a half-written file. Failures are raised as
    // std::ios_base::failure.
    virtual void WriteImage(const std::string& path, const ImageOptions& options,
                            const std::vector<CornerPoint>& markers, const ImageRegion& overlay) const = 0;
    // WriteImage without markers or overlay; the grey ramp spans the values
    // present when normalise is set, else the whole value range.
    virtual void SaveImage(const std::string& path, bool normalise) const;
    // width * height * bytes per cell.
    virtual std::int64_t GetDataSize() const = 0;

    // Filling from other maps: every cell is judged by what the other maps'
    // rasters hold at its world centre (looked up by position, whatever
    // their origin, cell size or cell width), column by column.
    //
    // openValue where map has a measured value, or extraMap has one, or
    // fallbackMap has one where map does not know the point (outside it or
    // unset there); closedValue elsewhere. Null maps have no values.
    virtual void MarkOpen(const SurfaceMap& map, const SurfaceMap* extraMap, const SurfaceMap* fallbackMap,
                          double openValue, double closedValue) = 0;
    // openValue where map or any map of the list (null entries skipped) has
    // a measured value; closedValue elsewhere.
    virtual void MarkOpen(const SurfaceMap& map, std::vector<const SurfaceMap*> maps, double openValue,
                          double closedValue) = 0;
    // Cells whose centre lies outside the source, or on an unset cell of it,
    // become unset; on a blocked cell of it, blocked; the others keep their
    // value. This raster's own marker raws are written.
    virtual void CopyBlockedAndUnset(const SurfaceMap& source) = 0;

    // Cell coordinates of a world point: the centre of its cell in cell
    // units, (column + 0.5, row + 0.5).
    Vec2f GetCellCoords(const Vec3f& point) const;

    const Vec3f& GetOrigin() const { return origin_; }
    const Vec3f& GetExtent() const { return extent_; }
    float GetCellSize() const { return cellSize_; }

protected:
    ImageGridAccess(const ImageGridAccess&) = default;

    Vec3f origin_;  // low corner of the covered area; y = floor height
    Vec3f extent_;  // (width * cellSize, box height, height * cellSize)
    float cellSize_ = 0.0f;
};
