#pragma once

#include <cstdint>
#include <memory>
#include <vector>

// 64-bit integer polygon clipping under the names the mesh code uses (those
// of the Clipper2 library), implemented over the packaged Clipper 1.
namespace geometry::clipper {

struct Point64 {
    std::int64_t x = 0;
    std::int64_t y = 0;

    bool operator==(const Point64&) const = default;
};

using Path64 = std::vector<Point64>;
using Paths64 = std::vector<Path64>;

enum class ClipType { Union };
enum class FillRule { NonZero };

// Coordinates must lie within +-4611686018427387903 (2^62 - 1); a path
// beyond that fails the whole operation.
constexpr std::int64_t kMaxCoordinate = 0x3FFFFFFFFFFFFFFFLL;

// A node of a union's polygon tree: the root holds no polygon; its children
// are outer polygons, an outer polygon's children its holes, a hole's
// children the outer polygons inside it.
class PolyPath64 {
public:
    const Path64& Polygon() const { return polygon_; }
    bool IsHole() const { return isHole_; }
    const std::vector<std::unique_ptr<PolyPath64>>& Childs() const { return children_; }
    PolyPath64& AddChild(Path64 polygon, bool isHole);
    void Clear() { children_.clear(); }

private:
    Path64 polygon_;
    bool isHole_ = false;
    std::vector<std::unique_ptr<PolyPath64>> children_;
};
using PolyTree64 = PolyPath64;

// Closed subject paths united into closed paths. Collinear points are kept;
// outer paths come out with positive area, holes negative.
class Clipper64 {
public:
    void AddSubject(const Paths64& paths);
    // False, solution empty, when a coordinate is out of range.
    bool Execute(ClipType clipType, FillRule fillRule, Paths64& solution) const;
    // The same union as a polygon tree; false, tree empty, on failure.
    bool Execute(ClipType clipType, FillRule fillRule, PolyTree64& tree) const;

private:
    Paths64 subjects_;
};

// Signed area; positive for a counter-clockwise path (y up).
double Area(const Path64& path);

enum class PointInPolygonResult { IsOn, IsInside, IsOutside };
PointInPolygonResult PointInPolygon(const Point64& point, const Path64& polygon);

}  // namespace geometry::clipper
