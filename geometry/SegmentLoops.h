#pragma once

#include "math/Line2d.h"
#include "math/Vec2d.h"

#include <cstdint>
#include <utility>
#include <vector>

// Closed loops of planar line work given as point indices. Loops are lists
// of point indices, implicitly closed; a loop is clockwise when the sum of
// its signed turning angles is below 0 (x right, y up). An index naming no
// point (or no segment) is never read: such a segment is not walked, and a
// loop holding one is not clockwise and has no sides.
namespace geometry {

// A segment of the graph between two point indices.
using Segment = std::pair<std::int32_t, std::int32_t>;

// A segment walked from first to second (forward) or back.
struct HalfEdge {
    std::int32_t segment = 0;
    bool forward = true;

    bool operator==(const HalfEdge&) const = default;
};

using HalfEdgeLoop = std::vector<HalfEdge>;

// The faces of the planar segment graph. Each walk leaves a point by the
// segment that follows the arriving one counter-clockwise and closes when it
// comes back to its first half-edge; walks start from the last unwalked
// forward half-edge, then the last backward one. A walk that turns back on
// its segment (a dead end), or that runs longer than twice the segment count
// (repeated or zero-length segments), is dropped and its half-edges stay
// used. Every bounded face comes out as one loop and the outline of every
// connected part as one loop running the other way.
std::vector<HalfEdgeLoop> TraceSegmentLoops(const std::vector<Vec2d>& points, const std::vector<Segment>& segments);

bool IsHalfEdgeLoopClockwise(const std::vector<Vec2d>& points, const std::vector<Segment>& segments,
                             const HalfEdgeLoop& loop);
bool IsLoopClockwise(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& loop);

// The start points of the half-edges, in order.
std::vector<std::int32_t> HalfEdgeLoopToVertexLoop(const std::vector<Segment>& segments, const HalfEdgeLoop& loop);
// (loop[i-1], loop[i]) for i = 1 ... n-1, then (loop[n-1], loop[0]).
std::vector<LineSeg2d> LoopToSegments(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& loop);

// The sides of the outer loop and then of every present inner loop (null
// entries skipped), each as (from, to) in walking order.
std::vector<std::pair<std::int32_t, std::int32_t>> LoopEdgePairs(
    const std::vector<std::int32_t>& outerLoop, const std::vector<const std::vector<std::int32_t>*>& innerLoops);
// The same with each pair lower index first, sorted ascending.
std::vector<std::pair<std::int32_t, std::int32_t>> SortedLoopEdgePairs(
    const std::vector<std::int32_t>& outerLoop, const std::vector<const std::vector<std::int32_t>*>& innerLoops);

}  // namespace geometry
