#include "math/Line2d.h"
#include "math/NanOrder.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace {

constexpr double kZero = 0.000001;

struct JunctionEvent {
    int segment;
    int kind;  // 2 leave, 3 enter: at one position a leaving segment goes first
    Vec2d position;
};

bool JunctionEventLess(const JunctionEvent& a, const JunctionEvent& b) {
    if (LessNanLast(a.position.x, b.position.x)) return true;
    if (LessNanLast(b.position.x, a.position.x)) return false;
    if (LessNanLast(a.position.y, b.position.y)) return true;
    if (LessNanLast(b.position.y, a.position.y)) return false;
    return a.kind < b.kind;
}

// Junction points of segments that already run left to right.
std::vector<Vec2d> JunctionPointsOfOriented(const std::vector<LineSeg2d>& segments, double tolerance,
                                            std::vector<std::vector<int>>* segmentLists) {
    const bool wantLists = segmentLists != nullptr;
    std::vector<Vec2d> raw;
    std::vector<std::vector<int>> rawLists;
    std::vector<JunctionEvent> events;
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const LineSeg2d& s = segments[i];
        if (s.origin == s.end) continue;
        const int index = static_cast<int>(i);
        raw.push_back(s.origin);
        raw.push_back(s.end);
        if (wantLists) {
            rawLists.push_back({index});
            rawLists.push_back({index});
        }
        events.push_back({index, 3, s.origin});
        events.push_back({index, 2, s.end});
    }
    std::sort(events.begin(), events.end(), JunctionEventLess);

    std::vector<int> active;
    for (const JunctionEvent& ev : events) {
        const int a = ev.segment;
        if (ev.kind == 2) {
            active.erase(std::remove(active.begin(), active.end(), a), active.end());
            continue;
        }
        const LineSeg2d& sa = segments[a];
        for (int b : active) {
            const LineSeg2d& sb = segments[b];
            double ta = 0.0;
            double tb = 0.0;
            if (!sa.Line2d::Intersect(sb, ta) || !sb.Line2d::Intersect(sa, tb)) continue;
            if (-kZero <= ta && ta - sa.length <= kZero && -kZero <= tb && tb - sb.length <= kZero) {
                raw.push_back(sa.origin + sa.direction * ta);
                if (wantLists) rawLists.push_back({a, b});
            }
        }
        active.push_back(a);
    }

    std::vector<std::size_t> order(raw.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(),
                     [&raw](std::size_t p, std::size_t q) { return LessNanLast(raw[p].x, raw[q].x); });

    // Greedy merge: representatives in ascending x, the open ones (within the
    // x-window of the tolerance) kept in ascending y for bisection.
    std::vector<Vec2d> reps;
    std::vector<std::vector<int>> repLists;
    std::vector<int> open;
    std::size_t firstOpen = 0;
    const auto yLessThanValue = [&reps](int r, double y) { return LessNanLast(reps[r].y, y); };
    const auto valueLessThanY = [&reps](double y, int r) { return LessNanLast(y, reps[r].y); };
    for (std::size_t k : order) {
        const Vec2d& p = raw[k];
        const std::size_t before = firstOpen;
        while (firstOpen < reps.size() && p.x - reps[firstOpen].x >= tolerance) ++firstOpen;
        if (firstOpen != before) {
            const auto limit = static_cast<int>(firstOpen);
            open.erase(std::remove_if(open.begin(), open.end(), [limit](int r) { return r < limit; }), open.end());
        }

        int joined = -1;
        auto it = std::lower_bound(open.begin(), open.end(), p.y - tolerance, yLessThanValue);
        for (; it != open.end() && reps[*it].y <= p.y + tolerance; ++it) {
            if ((reps[*it] - p).LengthSquared() < tolerance * tolerance) {
                joined = *it;
                break;
            }
        }
        if (joined >= 0) {
            if (wantLists) {
                std::vector<int>& list = repLists[joined];
                list.insert(list.end(), rawLists[k].begin(), rawLists[k].end());
            }
            continue;
        }
        const int index = static_cast<int>(reps.size());
        reps.push_back(p);
        if (wantLists) repLists.push_back(rawLists[k]);
        open.insert(std::upper_bound(open.begin(), open.end(), p.y, valueLessThanY), index);
    }

    if (wantLists) {
        for (std::vector<int>& list : repLists) {
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
            segmentLists->push_back(std::move(list));
        }
    }
    return reps;
}

}  // namespace

std::vector<Vec2d> LineSeg2d::S_GetJunctionPoints(std::vector<LineSeg2d> segments, double tolerance,
                                                  std::vector<std::vector<int>>* segmentLists) {
    if (segments.empty()) return {};
    S_OrientLeftToRight(segments);
    return JunctionPointsOfOriented(segments, tolerance, segmentLists);
}

std::vector<LineSeg2d> LineSeg2d::S_SplitAtCrossings(std::vector<LineSeg2d> segments, double tolerance) {
    if (segments.size() < 2) return segments;
    S_OrientLeftToRight(segments);
    const std::vector<Vec2d> points = JunctionPointsOfOriented(segments, tolerance, nullptr);
    const std::vector<Edge> edges = S_GetConnections(points, segments, tolerance);
    std::vector<LineSeg2d> pieces;
    pieces.reserve(edges.size());
    for (const Edge& e : edges) pieces.emplace_back(points[e.first], points[e.second]);
    return pieces;
}
