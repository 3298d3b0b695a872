// Planar loops and polygon triangulation over arbitrary points and index
// lists: segment loop tracing, loop forms, the sweep, ear clipping and a
// chain's triangulation. Whatever comes out names only input points and
// segments; a valid polygon on the grid (simple loops, the outline clockwise
// around counter-clockwise holes that neither touch nor nest) is covered
// exactly once by the sweep.

#include "fuzz/FuzzTarget.h"

#include "geometry/Chain.h"
#include "geometry/PolygonTriangulation.h"
#include "geometry/SegmentLoops.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Loop = std::vector<std::int32_t>;

bool NamesPoint(std::int32_t i, std::size_t count) { return i >= 0 && static_cast<std::size_t>(i) < count; }

double Orient(const Vec2d& a, const Vec2d& b, const Vec2d& c) { return (b - a).Cross(c - a); }

bool OnSegment(const Vec2d& a, const Vec2d& b, const Vec2d& p) {
    return Orient(a, b, p) == 0 && std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

bool Touch(const Vec2d& a, const Vec2d& b, const Vec2d& c, const Vec2d& d) {
    const double d1 = Orient(a, b, c), d2 = Orient(a, b, d), d3 = Orient(c, d, a), d4 = Orient(c, d, b);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    return OnSegment(a, b, c) || OnSegment(a, b, d) || OnSegment(c, d, a) || OnSegment(c, d, b);
}

double SignedArea(const std::vector<Vec2d>& points, const Loop& loop) {
    double twice = 0.0;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        twice += points[static_cast<std::size_t>(loop[i])].Cross(points[static_cast<std::size_t>(loop[(i + 1) % loop.size()])]);
    }
    return twice / 2.0;
}

bool Inside(const std::vector<Vec2d>& points, const Loop& loop, const Vec2d& p) {
    bool inside = false;
    for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const Vec2d& a = points[static_cast<std::size_t>(loop[i])];
        const Vec2d& b = points[static_cast<std::size_t>(loop[j])];
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) inside = !inside;
    }
    return inside;
}

// Simple loops of three or more distinct points that meet nowhere, the first
// clockwise, the others counter-clockwise inside it and outside each other.
bool IsValidPolygon(const std::vector<Vec2d>& points, const std::vector<Loop>& loops) {
    std::vector<std::int32_t> used;
    for (const Loop& loop : loops) {
        if (loop.size() < 3) return false;
        for (const std::int32_t i : loop) {
            if (!NamesPoint(i, points.size())) return false;
        }
        used.insert(used.end(), loop.begin(), loop.end());
    }
    for (std::size_t i = 0; i < used.size(); ++i) {
        for (std::size_t j = i + 1; j < used.size(); ++j) {
            if (points[static_cast<std::size_t>(used[i])] == points[static_cast<std::size_t>(used[j])]) return false;
        }
    }
    struct Side {
        Vec2d a, b;
        std::size_t loop, index;
    };
    std::vector<Side> sides;
    for (std::size_t l = 0; l < loops.size(); ++l) {
        const Loop& loop = loops[l];
        for (std::size_t i = 0; i < loop.size(); ++i) {
            sides.push_back({points[static_cast<std::size_t>(loop[i])],
                             points[static_cast<std::size_t>(loop[(i + 1) % loop.size()])], l, i});
        }
    }
    for (std::size_t i = 0; i < sides.size(); ++i) {
        for (std::size_t j = i + 1; j < sides.size(); ++j) {
            const Side& x = sides[i];
            const Side& y = sides[j];
            const std::size_t n = loops[x.loop].size();
            if (x.loop == y.loop && (y.index == x.index + 1 || (x.index == 0 && y.index == n - 1))) {
                // Neighbours share one corner and must not fold back on each other.
                const bool after = y.index == x.index + 1;
                const Vec2d shared = after ? x.b : x.a;
                const Vec2d p = after ? x.a : x.b;
                const Vec2d q = after ? y.b : y.a;
                if (Orient(shared, p, q) == 0 && (p - shared).Dot(q - shared) > 0) return false;
                continue;
            }
            if (Touch(x.a, x.b, y.a, y.b)) return false;
        }
    }
    if (!(SignedArea(points, loops[0]) < 0)) return false;
    for (std::size_t h = 1; h < loops.size(); ++h) {
        if (!(SignedArea(points, loops[h]) > 0)) return false;
        const Vec2d& corner = points[static_cast<std::size_t>(loops[h][0])];
        if (!Inside(points, loops[0], corner)) return false;
        for (std::size_t k = 1; k < loops.size(); ++k) {
            if (k != h && Inside(points, loops[k], corner)) return false;
        }
    }
    return true;
}

// A star-shaped ring on a grid around centre, one corner per byte pair
// (angle jitter, radius), clockwise unless counterClockwise. Rounding to the
// grid brings corners in line and onto equal x.
Loop AddStarRing(px::fuzz::Input& in, std::vector<Vec2d>& points, const Vec2d& centre, int corners, double minRadius,
                 double radiusStep, double grid, bool counterClockwise) {
    Loop loop;
    for (int i = 0; i < corners; ++i) {
        const double step = 2.0 * 3.141592653589793 / corners;
        const double angle = (counterClockwise ? i : -i) * step + (in.Int(0, 99) - 50) / 125.0 * step;
        const double radius = minRadius + in.Int(0, 7) * radiusStep;
        const double x = std::round((centre.x + radius * std::cos(angle)) / grid) * grid;
        const double y = std::round((centre.y + radius * std::sin(angle)) / grid) * grid;
        loop.push_back(static_cast<std::int32_t>(points.size()));
        points.emplace_back(x, y);
    }
    return loop;
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input in(data, size);
  const std::uint8_t control = in.Byte();
  const bool raw = (control & 1) != 0;
  std::vector<Vec2d> points;
  std::vector<Loop> loops;
  if (control & 4) {
    // Star-shaped outlines with holes on a grid: mostly valid polygons with
    // corners in line and on equal x.
    const double grid = (control & 8) ? 1.0 : 0.25;
    const int holes = in.Int(0, 3);
    loops.push_back(AddStarRing(in, points, {0, 0}, in.Int(holes > 0 ? 12 : 3, 24), 6.0, 0.5, grid, false));
    for (int h = 0; h < holes; ++h) {
      const double angle = 2.0 * 3.141592653589793 * h / 3.0;
      const Vec2d centre = h == 0 ? Vec2d(0, 0) : Vec2d(3.5 * std::cos(angle), 3.5 * std::sin(angle));
      loops.push_back(AddStarRing(in, points, centre, in.Int(3, 10), 0.4, 0.125, grid, true));
    }
  } else {
    const int pointCount = in.Int(1, 48);
    for (int i = 0; i < pointCount; ++i) {
      const double x = in.Coordinate(raw);
      const double y = in.Coordinate(raw);
      points.emplace_back(x, y);
    }
  }
  const int pointCount = static_cast<int>(points.size());
  // Loops: mostly indices of existing points, some past them or negative.
  const auto index = [&in, pointCount]() {
    const std::uint8_t b = in.Byte();
    return b >= 250 ? static_cast<std::int32_t>(b) - 252 - ((b & 1) ? pointCount : 0)
                    : static_cast<std::int32_t>(b % pointCount);
  };
  if (loops.empty()) {
    const int loopCount = in.Int(1, 5);
    for (int l = 0; l < loopCount; ++l) {
      Loop loop;
      const int length = in.Int(0, 24);
      for (int i = 0; i < length; ++i) loop.push_back(index());
      loops.push_back(loop);
    }
  }
  std::vector<geometry::Segment> segments;
  const int segmentCount = in.Int(0, 32);
  for (int i = 0; i < segmentCount; ++i) segments.emplace_back(index(), index());

  const std::size_t n = points.size();
  std::vector<const Loop*> holes;
  for (std::size_t l = 1; l < loops.size(); ++l) holes.push_back((control & 2) && l == 2 ? nullptr : &loops[l]);

  for (const geometry::IndexTriangle& t : geometry::TriangulatePolygonIndices(points, loops[0], holes)) {
    for (const std::int32_t i : t) px::fuzz::Require(NamesPoint(i, n), "sweep triangles name input points");
  }
  std::vector<geometry::IndexTriangle> ears;
  const std::vector<Tri2d> clipped = geometry::TriangulateByEarClipping(points, loops[0], &ears);
  px::fuzz::Require(ears.size() == clipped.size(), "one index triple per ear");
  for (const geometry::IndexTriangle& t : ears) {
    for (const std::int32_t i : t) px::fuzz::Require(NamesPoint(i, n), "ears name input points");
  }

  const std::vector<geometry::HalfEdgeLoop> traced = geometry::TraceSegmentLoops(points, segments);
  for (const geometry::HalfEdgeLoop& loop : traced) {
    px::fuzz::Require(loop.size() <= 2 * segments.size(), "a walk uses each half-edge at most once");
    for (const geometry::HalfEdge& h : loop) {
      px::fuzz::Require(h.segment >= 0 && static_cast<std::size_t>(h.segment) < segments.size(),
                        "loops name input segments");
    }
    (void)geometry::IsHalfEdgeLoopClockwise(points, segments, loop);
    const Loop vertices = geometry::HalfEdgeLoopToVertexLoop(segments, loop);
    (void)geometry::LoopToSegments(points, vertices);
  }
  (void)geometry::SortedLoopEdgePairs(loops[0], holes);

  geometry::Chain chain;
  chain.outerLoop = loops[0];
  chain.innerLoops.assign(loops.begin() + 1, loops.end());
  chain.TriangulateChain(points);
  px::fuzz::Require(chain.innerTriangles.size() == chain.innerLoops.size(), "one triangle list per inner loop");
  (void)chain.FindContainingLoop(chain);

  // A valid polygon on the grid is covered exactly once by the sweep.
  if (!raw && IsValidPolygon(points, loops)) {
    std::vector<const Loop*> all;
    for (std::size_t l = 1; l < loops.size(); ++l) all.push_back(&loops[l]);
    const std::vector<Tri2d> triangles = geometry::TriangulatePolygon(points, loops[0], all);
    double expected = -SignedArea(points, loops[0]);
    std::size_t corners = loops[0].size();
    for (std::size_t l = 1; l < loops.size(); ++l) {
      expected -= SignedArea(points, loops[l]);
      corners += loops[l].size();
    }
    double area = 0.0;
    for (const Tri2d& t : triangles) area += t.GetArea();
    px::fuzz::Require(triangles.size() == corners + 2 * (loops.size() - 1) - 2, "a valid polygon's triangle count");
    px::fuzz::Require(std::fabs(area - expected) <= 1e-9 * (1.0 + expected), "a valid polygon is covered once");
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  // Grid coordinates are quarters: byte 4 is 1.0.
  const auto polygon = [&out](std::uint8_t control, const std::vector<std::int8_t>& coordinates,
                              const std::vector<std::vector<std::uint8_t>>& loops,
                              const std::vector<std::uint8_t>& segments) {
    std::string bytes(1, static_cast<char>(control));
    bytes += static_cast<char>(coordinates.size() / 2 - 1);
    for (const std::int8_t c : coordinates) bytes += static_cast<char>(c);
    bytes += static_cast<char>(loops.size() - 1);
    for (const auto& loop : loops) {
      bytes += static_cast<char>(loop.size());
      for (const std::uint8_t i : loop) bytes += static_cast<char>(i);
    }
    bytes += static_cast<char>(segments.size() / 2);
    for (const std::uint8_t i : segments) bytes += static_cast<char>(i);
    out.push_back(bytes);
  };
  // A clockwise square with a counter-clockwise square hole; its sides as
  // segments.
  polygon(0, {0, 0, 0, 16, 16, 16, 16, 0, 4, 4, 12, 4, 12, 12, 4, 12}, {{0, 1, 2, 3}, {4, 5, 6, 7}},
          {0, 1, 1, 2, 2, 3, 3, 0, 4, 5, 5, 6, 6, 7, 7, 4});
  // Star-shaped outlines with holes, on quarters and on whole numbers.
  out.push_back(std::string("\x04\x02") + std::string(80, '\x31'));
  out.push_back(std::string("\x0c\x03") + std::string(120, '\x55'));
  // The hole whose notch opens towards +x, and a comb with corners in line.
  polygon(0, {-100, -100, -100, 100, 100, 100, 100, -100, 4, -60, -10, 0, 12, -10, 3, 0, 5, 10},
          {{0, 1, 2, 3, 4}, {5, 6, 7, 8}}, {});
  polygon(0, {0, 0, 0, 12, 4, 12, 4, 4, 8, 4, 8, 12, 12, 12, 12, 0, 6, 0},
          {{0, 1, 2, 3, 4, 5, 6, 7, 8}}, {0, 1, 1, 2, 2, 3, 3, 0, 3, 5});
}
