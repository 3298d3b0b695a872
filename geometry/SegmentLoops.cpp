#include "geometry/SegmentLoops.h"

#include "math/NanOrder.h"

#include <algorithm>

namespace geometry {

namespace {

bool IsPointIndex(const std::vector<Vec2d>& points, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < points.size();
}

bool IsSegmentIndex(const std::vector<Segment>& segments, std::int32_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < segments.size();
}

bool NamesPoints(const std::vector<Vec2d>& points, const Segment& segment) {
    return IsPointIndex(points, segment.first) && IsPointIndex(points, segment.second);
}

Vec2d Unit(const Vec2d& v) {
    Vec2d u = v;
    u.Normalize();
    return u;
}

// The sum of the signed angles between consecutive directions, the last
// back to the first, below 0.
bool TurnsClockwise(const std::vector<Vec2d>& directions) {
    double sum = 0.0;
    for (std::size_t i = 0; i < directions.size(); ++i) {
        sum += Vec2d::S_GetAngle(directions[i], directions[(i + 1) % directions.size()], true);
    }
    return sum < 0.0;
}

template <class Fn>
void ForEachSide(const std::vector<std::int32_t>& loop, Fn&& fn) {
    const std::size_t n = loop.size();
    if (n == 0) return;
    for (std::size_t i = 1; i < n; ++i) fn(loop[i - 1], loop[i]);
    fn(loop[n - 1], loop[0]);
}

}  // namespace

std::vector<HalfEdgeLoop> TraceSegmentLoops(const std::vector<Vec2d>& points, const std::vector<Segment>& segments) {
    const std::int32_t count = static_cast<std::int32_t>(segments.size());

    // Each point's segments in counter-clockwise order of their direction
    // from +x; equal angles keep segment order.
    std::vector<std::vector<std::int32_t>> around(points.size());
    for (std::int32_t i = 0; i < count; ++i) {
        const Segment& s = segments[static_cast<std::size_t>(i)];
        if (!NamesPoints(points, s)) continue;
        around[static_cast<std::size_t>(s.first)].push_back(i);
        around[static_cast<std::size_t>(s.second)].push_back(i);
    }
    for (std::size_t p = 0; p < around.size(); ++p) {
        std::vector<std::pair<double, std::int32_t>> byAngle;
        for (const std::int32_t i : around[p]) {
            const Segment& s = segments[static_cast<std::size_t>(i)];
            const std::int32_t other = static_cast<std::size_t>(s.first) == p ? s.second : s.first;
            const Vec2d direction = points[static_cast<std::size_t>(other)] - points[p];
            byAngle.emplace_back(Vec2d::S_GetAngle(Vec2d(1.0, 0.0), direction, false), i);
        }
        std::stable_sort(byAngle.begin(), byAngle.end(),
                         [](const auto& a, const auto& b) { return LessNanLast(a.first, b.first); });
        for (std::size_t k = 0; k < byAngle.size(); ++k) around[p][k] = byAngle[k].second;
    }

    // Half-edges still to walk, per direction.
    std::vector<bool> walked[2] = {std::vector<bool>(segments.size(), false),
                                   std::vector<bool>(segments.size(), false)};
    const std::size_t cap = 2 * segments.size();

    std::vector<HalfEdgeLoop> loops;
    const auto walkFrom = [&](std::int32_t first, bool forward) {
        walked[forward ? 1 : 0][static_cast<std::size_t>(first)] = true;
        if (!NamesPoints(points, segments[static_cast<std::size_t>(first)])) return;
        HalfEdgeLoop loop{{first, forward}};
        HalfEdge current = loop.front();
        for (;;) {
            const Segment& s = segments[static_cast<std::size_t>(current.segment)];
            const std::int32_t at = current.forward ? s.second : s.first;
            const std::int32_t from = current.forward ? s.first : s.second;
            const std::vector<std::int32_t>& list = around[static_cast<std::size_t>(at)];
            const auto arriving = std::find_if(list.begin(), list.end(), [&](std::int32_t i) {
                const Segment& candidate = segments[static_cast<std::size_t>(i)];
                return candidate.first == from || candidate.second == from;
            });
            if (arriving == list.end()) return;
            const std::size_t k = static_cast<std::size_t>(arriving - list.begin());
            const std::int32_t next = list[(k + 1) % list.size()];
            if (next == current.segment) return;  // a dead end
            const bool nextForward = segments[static_cast<std::size_t>(next)].first == at;
            // Closed only on the starting half-edge itself: coming back along
            // a dangling or bridging start segment the other way is no loop.
            if (next == first && nextForward == forward) {
                loops.push_back(std::move(loop));
                return;
            }
            // Repeated or zero-length segments can send a walk round for
            // ever: one longer than every half-edge is dropped.
            if (loop.size() >= cap) return;
            walked[nextForward ? 1 : 0][static_cast<std::size_t>(next)] = true;
            current = HalfEdge{next, nextForward};
            loop.push_back(current);
        }
    };

    for (const bool forward : {true, false}) {
        for (std::int32_t i = count - 1; i >= 0; --i) {
            if (!walked[forward ? 1 : 0][static_cast<std::size_t>(i)]) walkFrom(i, forward);
        }
    }
    return loops;
}

bool IsHalfEdgeLoopClockwise(const std::vector<Vec2d>& points, const std::vector<Segment>& segments,
                             const HalfEdgeLoop& loop) {
    std::vector<Vec2d> directions;
    directions.reserve(loop.size());
    for (const HalfEdge& h : loop) {
        if (!IsSegmentIndex(segments, h.segment)) return false;
        const Segment& s = segments[static_cast<std::size_t>(h.segment)];
        if (!NamesPoints(points, s)) return false;
        const Vec2d& a = points[static_cast<std::size_t>(s.first)];
        const Vec2d& b = points[static_cast<std::size_t>(s.second)];
        directions.push_back(Unit(h.forward ? b - a : a - b));
    }
    return TurnsClockwise(directions);
}

bool IsLoopClockwise(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& loop) {
    const std::size_t n = loop.size();
    for (const std::int32_t i : loop) {
        if (!IsPointIndex(points, i)) return false;
    }
    std::vector<Vec2d> directions;
    directions.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        directions.push_back(Unit(points[static_cast<std::size_t>(loop[(i + 1) % n])] -
                                  points[static_cast<std::size_t>(loop[i])]));
    }
    return TurnsClockwise(directions);
}

std::vector<std::int32_t> HalfEdgeLoopToVertexLoop(const std::vector<Segment>& segments, const HalfEdgeLoop& loop) {
    std::vector<std::int32_t> vertices;
    vertices.reserve(loop.size());
    for (const HalfEdge& h : loop) {
        if (!IsSegmentIndex(segments, h.segment)) continue;
        const Segment& s = segments[static_cast<std::size_t>(h.segment)];
        vertices.push_back(h.forward ? s.first : s.second);
    }
    return vertices;
}

std::vector<LineSeg2d> LoopToSegments(const std::vector<Vec2d>& points, const std::vector<std::int32_t>& loop) {
    for (const std::int32_t i : loop) {
        if (!IsPointIndex(points, i)) return {};
    }
    std::vector<LineSeg2d> sides;
    sides.reserve(loop.size());
    ForEachSide(loop, [&](std::int32_t a, std::int32_t b) {
        sides.emplace_back(points[static_cast<std::size_t>(a)], points[static_cast<std::size_t>(b)]);
    });
    return sides;
}

std::vector<std::pair<std::int32_t, std::int32_t>> LoopEdgePairs(
    const std::vector<std::int32_t>& outerLoop, const std::vector<const std::vector<std::int32_t>*>& innerLoops) {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs;
    const auto add = [&pairs](std::int32_t a, std::int32_t b) { pairs.emplace_back(a, b); };
    ForEachSide(outerLoop, add);
    for (const std::vector<std::int32_t>* inner : innerLoops) {
        if (inner != nullptr) ForEachSide(*inner, add);
    }
    return pairs;
}

std::vector<std::pair<std::int32_t, std::int32_t>> SortedLoopEdgePairs(
    const std::vector<std::int32_t>& outerLoop, const std::vector<const std::vector<std::int32_t>*>& innerLoops) {
    std::vector<std::pair<std::int32_t, std::int32_t>> pairs = LoopEdgePairs(outerLoop, innerLoops);
    for (auto& pair : pairs) {
        if (pair.second < pair.first) std::swap(pair.first, pair.second);
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

}  // namespace geometry
