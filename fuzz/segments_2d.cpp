// The 2D segment routines behind imported drawings and walkable regions:
// junction points, splitting at crossings, connections along segments and
// the point-near-segment sweep, fed arbitrary coordinates and tolerances.

#include "fuzz/FuzzTarget.h"

#include "math/Line2d.h"
#include "math/Vec2d.h"

#include <vector>

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input in(data, size);
  const std::uint8_t control = in.Byte();
  const bool raw = (control & 1) != 0;
  const int count = in.Int(0, 24);
  const double tolerance = (control & 2) != 0 ? in.Double() : in.Int(0, 40) * 0.005;

  std::vector<LineSeg2d> segments;
  for (int i = 0; i < count && !in.Empty(); ++i) {
    const double ax = in.Coordinate(raw);
    const double ay = in.Coordinate(raw);
    const double bx = in.Coordinate(raw);
    const double by = in.Coordinate(raw);
    segments.emplace_back(Vec2d(ax, ay), Vec2d(bx, by));
  }
  std::vector<int> tags;
  for (int i = 0; i < count; i += 2) tags.push_back(i);

  for (std::size_t i = 0; i < segments.size(); ++i) {
    for (std::size_t j = 0; j < segments.size(); ++j) {
      (void)segments[i].Intersects(segments[j]);
      (void)segments[i].CrossesProperly(segments[j]);
      double t = 0;
      (void)segments[i].Intersect(segments[j], t);
    }
    (void)segments[i].GetClosestPoint(segments[(i + 1) % segments.size()].GetEnd());
  }

  std::vector<std::vector<int>> lists;
  const std::vector<Vec2d> points = LineSeg2d::S_GetJunctionPoints(segments, tolerance, &lists);
  px::fuzz::Require(lists.size() == points.size(), "one segment list per junction point");
  for (const std::vector<int>& list : lists) {
    for (int index : list) {
      px::fuzz::Require(index >= 0 && static_cast<std::size_t>(index) < segments.size(),
                        "junction lists name segments that exist");
    }
  }
  const std::vector<LineSeg2d> pieces = LineSeg2d::S_SplitAtCrossings(segments, tolerance);
  (void)pieces;

  const std::vector<LineSeg2d::Edge> edges = LineSeg2d::S_GetConnections(points, segments, tolerance);
  for (const LineSeg2d::Edge& edge : edges) {
    px::fuzz::Require(edge.first >= 0 && static_cast<std::size_t>(edge.first) < points.size() && edge.second >= 0 &&
                          static_cast<std::size_t>(edge.second) < points.size(),
                      "connections join points that exist");
  }
  std::vector<int> outTags;
  const std::vector<LineSeg2d::Edge> tagged = LineSeg2d::S_GetConnections(points, segments, tolerance, tags, outTags);
  px::fuzz::Require(outTags.size() == tagged.size(), "one tag per tagged connection");
  (void)LineSeg2d::S_GetCurveCrossings(points, segments, tolerance);
  LineSeg2d::S_ForEachPointNearSegment(
      points, segments,
      [&](int point, int segment) {
        px::fuzz::Require(point >= 0 && static_cast<std::size_t>(point) < points.size() && segment >= 0 &&
                              static_cast<std::size_t>(segment) < segments.size(),
                          "the sweep reports pairs that exist");
      },
      tolerance);
  std::vector<LineSeg2d> oriented = segments;
  LineSeg2d::S_OrientLeftToRight(oriented);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  // A square with both diagonals, on the grid, and a few chained and
  // overlapping segments.
  const std::int8_t square[] = {0, 0, 8, 0, 8, 0, 8, 8, 8, 8, 0, 8, 0, 8, 0, 0, 0, 0, 8, 8, 8, 0, 0, 8};
  std::string a = {'\0', 6, 10};
  for (std::int8_t v : square) a.push_back(static_cast<char>(v));
  out.push_back(a);
  const std::int8_t chain[] = {-4, 0, 0, 0, 0, 0, 4, 0, 2, 0, 6, 0, 6, 0, 6, 0, 1, -1, 1, 1};
  std::string b = {'\0', 5, 2};
  for (std::int8_t v : chain) b.push_back(static_cast<char>(v));
  out.push_back(b);
}
