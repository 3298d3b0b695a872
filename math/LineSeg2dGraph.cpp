#include "math/Line2d.h"
#include "math/NanOrder.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr double kZero = 0.000001;
// Fixed widening of every segment's x-range in the point sweep, whatever the
// tolerance.
constexpr double kSweepMargin = 0.1;

enum SweepKind : int { kPointEvent = 1, kLeaveEvent = 2, kEnterEvent = 3 };

struct SweepEvent {
    int segment;
    int point;
    int kind;
    Vec2d position;
};

bool SweepEventLess(const SweepEvent& a, const SweepEvent& b) {
    if (LessNanLast(a.position.x, b.position.x)) return true;
    if (LessNanLast(b.position.x, a.position.x)) return false;
    if (LessNanLast(a.position.y, b.position.y)) return true;
    if (LessNanLast(b.position.y, a.position.y)) return false;
    return a.kind < b.kind;
}

bool PositionLess(const Vec2d& a, const Vec2d& b) {
    if (LessNanLast(a.x, b.x)) return true;
    if (LessNanLast(b.x, a.x)) return false;
    return LessNanLast(a.y, b.y);
}

bool IsLowerEndFirst(const Vec2d& start, const Vec2d& end) {
    return start.x < end.x || (start.x == end.x && end.y > start.y);
}

// Edges between consecutive points along each segment, one list entry per
// segment edge, with the edge's segment in owner (unsorted, may repeat).
void CollectSegmentEdges(const std::vector<Vec2d>& points, const std::vector<LineSeg2d>& segments, double tolerance,
                         std::vector<LineSeg2d::Edge>& edges, std::vector<int>& owner) {
    std::vector<std::vector<int>> onSegment(segments.size());
    LineSeg2d::S_ForEachPointNearSegment(
        points, segments, [&onSegment](int point, int segment) { onSegment[segment].push_back(point); }, tolerance);

    std::vector<std::pair<double, int>> ordered;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const std::vector<int>& members = onSegment[i];
        if (members.size() < 2) continue;
        const LineSeg2d& s = segments[i];
        const bool degenerate = s.length >= -kZero && s.length <= kZero;
        ordered.clear();
        for (int p : members) {
            const double t = degenerate ? 0.0 : (points[p] - s.origin).Dot(s.direction);
            ordered.emplace_back(t, p);
        }
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const auto& a, const auto& b) { return LessNanLast(a.first, b.first); });
        for (std::size_t k = 1; k < ordered.size(); ++k) {
            const int p = ordered[k - 1].second;
            const int q = ordered[k].second;
            edges.emplace_back(std::min(p, q), std::max(p, q));
            owner.push_back(static_cast<int>(i));
        }
    }
}

// Marks the shorter edge of every pair of edges that cross properly.
std::vector<char> MarkCrossingEdges(const std::vector<Vec2d>& points, const std::vector<LineSeg2d::Edge>& edges) {
    std::vector<LineSeg2d> pieces;
    pieces.reserve(edges.size());
    struct Event {
        int edge;
        bool enter;
        Vec2d position;
    };
    std::vector<Event> events;
    events.reserve(edges.size() * 2);
    for (std::size_t k = 0; k < edges.size(); ++k) {
        Vec2d lo = points[edges[k].first];
        Vec2d hi = points[edges[k].second];
        if (!IsLowerEndFirst(lo, hi)) std::swap(lo, hi);
        pieces.emplace_back(lo, hi);
        events.push_back({static_cast<int>(k), true, lo});
        events.push_back({static_cast<int>(k), false, hi});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const Event& a, const Event& b) { return PositionLess(a.position, b.position); });

    std::vector<char> marked(edges.size(), 0);
    std::vector<int> active;
    for (const Event& ev : events) {
        if (ev.enter) {
            active.push_back(ev.edge);
            continue;
        }
        const int a = ev.edge;
        const auto it = std::find(active.begin(), active.end(), a);
        if (it != active.end()) active.erase(it);
        for (int b : active) {
            if (!pieces[a].CrossesProperly(pieces[b])) continue;
            marked[pieces[a].length < pieces[b].length ? a : b] = 1;
        }
    }
    return marked;
}

}  // namespace

void LineSeg2d::S_ForEachPointNearSegment(const std::vector<Vec2d>& points, const std::vector<LineSeg2d>& segments,
                                          const PointSegmentCallback& callback, double tolerance) {
    if (points.empty() || segments.empty()) return;
    std::vector<SweepEvent> events;
    events.reserve(points.size() + 2 * segments.size());
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const LineSeg2d& s = segments[i];
        if (s.origin == s.end) continue;
        const bool startIsLow = IsLowerEndFirst(s.origin, s.end);
        const Vec2d& lo = startIsLow ? s.origin : s.end;
        const Vec2d& hi = startIsLow ? s.end : s.origin;
        const int index = static_cast<int>(i);
        events.push_back({index, -1, kEnterEvent, {lo.x - kSweepMargin, lo.y}});
        events.push_back({index, -1, kLeaveEvent, {hi.x + kSweepMargin, hi.y}});
    }
    for (std::size_t j = 0; j < points.size(); ++j) {
        events.push_back({-1, static_cast<int>(j), kPointEvent, points[j]});
    }
    std::sort(events.begin(), events.end(), SweepEventLess);

    std::vector<int> active;
    for (const SweepEvent& ev : events) {
        switch (ev.kind) {
            case kEnterEvent:
                active.push_back(ev.segment);
                break;
            case kLeaveEvent:
                active.erase(std::remove(active.begin(), active.end(), ev.segment), active.end());
                break;
            default: {
                const Vec2d& p = points[ev.point];
                for (int s : active) {
                    const Vec2d c = segments[s].GetClosestPoint(p);
                    if (tolerance > (p - c).Length()) callback(ev.point, s);
                }
                break;
            }
        }
    }
}

std::vector<LineSeg2d::Edge> LineSeg2d::S_GetConnections(const std::vector<Vec2d>& points,
                                                         const std::vector<LineSeg2d>& segments, double tolerance) {
    std::vector<Edge> edges;
    std::vector<int> owner;
    CollectSegmentEdges(points, segments, tolerance, edges, owner);
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    return edges;
}

std::vector<LineSeg2d::Edge> LineSeg2d::S_GetConnections(const std::vector<Vec2d>& points,
                                                         const std::vector<LineSeg2d>& segments, double tolerance,
                                                         const std::vector<int>& segmentTags,
                                                         std::vector<int>& outTags) {
    std::vector<Edge> rawEdges;
    std::vector<int> owner;
    CollectSegmentEdges(points, segments, tolerance, rawEdges, owner);

    // Stable, so the tag kept among equal edges is that of the lowest segment.
    std::vector<std::size_t> order(rawEdges.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&rawEdges](std::size_t a, std::size_t b) { return rawEdges[a] < rawEdges[b]; });
    std::vector<Edge> edges;
    std::vector<int> tags;
    for (std::size_t k : order) {
        if (!edges.empty() && edges.back() == rawEdges[k]) continue;
        edges.push_back(rawEdges[k]);
        const auto segment = static_cast<std::size_t>(owner[k]);
        tags.push_back(segment < segmentTags.size() ? segmentTags[segment] : -1);
    }

    const std::vector<char> marked = MarkCrossingEdges(points, edges);
    std::vector<Edge> kept;
    kept.reserve(edges.size());
    for (std::size_t k = 0; k < edges.size(); ++k) {
        if (marked[k]) continue;
        kept.push_back(edges[k]);
        outTags.push_back(tags[k]);
    }
    return kept;
}

std::vector<std::vector<int>> LineSeg2d::S_GetCurveCrossings(const std::vector<Vec2d>& points,
                                                             const std::vector<LineSeg2d>& segments,
                                                             double tolerance) {
    if (points.empty() || segments.empty()) return {};
    std::vector<std::vector<int>> atPoint(points.size());
    S_ForEachPointNearSegment(
        points, segments, [&atPoint](int point, int segment) { atPoint[point].push_back(segment); }, tolerance);

    std::vector<std::vector<int>> result(segments.size());
    for (const std::vector<int>& list : atPoint) {
        for (int s : list) result[s].insert(result[s].end(), list.begin(), list.end());
    }
    for (std::vector<int>& list : result) {
        std::sort(list.begin(), list.end());
        list.erase(std::unique(list.begin(), list.end()), list.end());
    }
    return result;
}
