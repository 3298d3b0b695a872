#include "math/Line2d.h"

#include <algorithm>
#include <limits>
#include <numeric>

bool LineSeg2d::ContainsPoint(const Vec2d& point, bool includeEnds) const {
    constexpr double eps = 0.000001;
    if ((point - origin).LengthSquared() < 1e-12 || (point - end).LengthSquared() < 1e-12) return includeEnds;
    const double t = GetProjectedLength(point);
    if (includeEnds) {
        if (t < -eps || t > length + eps) return false;
    } else if (!(t > eps && t < length - eps)) {
        return false;
    }
    const Vec2d foot = origin + direction * t;
    return (foot - point).LengthSquared() <= 1e-12;
}

std::vector<std::vector<int>> LineSeg2d::S_GroupCollinear(const std::vector<LineSeg2d>& segments, double tolerance) {
    const std::size_t n = segments.size();
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&segments](int a, int b) { return segments[a].length > segments[b].length; });
    // near[i][j]: j's ends lie within tolerance of i's line (i before j in
    // length order); overlap is kept both ways.
    std::vector<std::vector<char>> near(n, std::vector<char>(n, 0)), overlap(n, std::vector<char>(n, 0));
    for (std::size_t a = 0; a < n; ++a) {
        const LineSeg2d& si = segments[static_cast<std::size_t>(order[a])];
        for (std::size_t b = a + 1; b < n; ++b) {
            const auto i = static_cast<std::size_t>(order[a]), j = static_cast<std::size_t>(order[b]);
            const LineSeg2d& sj = segments[j];
            if (si.Line2d::GetDistance(sj.origin) <= tolerance && si.Line2d::GetDistance(sj.end) <= tolerance) {
                near[i][j] = near[j][i] = 1;
            }
            const auto within = [&si](const Vec2d& p) {
                const double t = si.GetProjectedLength(p);
                return t >= -1e-6 && t <= si.length + 1e-6;
            };
            if (within(sj.origin) || within(sj.end)) overlap[i][j] = overlap[j][i] = 1;
        }
    }
    std::vector<char> assigned(n, 0);
    std::vector<std::vector<int>> clusters;
    for (const int seedNumber : order) {
        const auto seed = static_cast<std::size_t>(seedNumber);
        if (assigned[seed]) continue;
        assigned[seed] = 1;
        std::vector<int> cluster{seedNumber};
        std::vector<int> pending;
        const auto addFrom = [&](std::size_t m) {
            for (const int u : order) {
                const auto k = static_cast<std::size_t>(u);
                if (assigned[k] || !overlap[m][k] || !near[seed][k]) continue;
                assigned[k] = 1;
                cluster.push_back(u);
                pending.push_back(u);
            }
        };
        addFrom(seed);
        while (!pending.empty()) {
            const auto m = static_cast<std::size_t>(pending.back());
            pending.pop_back();
            addFrom(m);
        }
        clusters.push_back(std::move(cluster));
    }
    return clusters;
}

std::vector<LineSeg2d> LineSeg2d::S_MergeCollinear(const std::vector<LineSeg2d>& segments, double tolerance) {
    if (segments.size() < 2) return segments;
    std::vector<LineSeg2d> out;
    for (const std::vector<int>& cluster : S_GroupCollinear(segments, tolerance)) {
        const LineSeg2d& seed = segments[static_cast<std::size_t>(cluster.front())];
        if (cluster.size() == 1) {
            out.push_back(seed);
            continue;
        }
        double lo = std::numeric_limits<double>::infinity(), hi = -lo;
        for (const int m : cluster) {
            for (const Vec2d& p : {segments[static_cast<std::size_t>(m)].origin, segments[static_cast<std::size_t>(m)].end}) {
                const double t = seed.GetProjectedLength(p);
                lo = std::min(lo, t);
                hi = std::max(hi, t);
            }
        }
        out.emplace_back(seed.GetPointAtDistance(lo), seed.GetPointAtDistance(hi));
    }
    return out;
}
