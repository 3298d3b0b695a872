#include "math/NanOrder.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace {

bool PointLess(const Vec2d& p, const Vec2d& q) {
    if (LessNanLast(p.x, q.x)) return true;
    if (LessNanLast(q.x, p.x)) return false;
    return LessNanLast(p.y, q.y);
}

// Angle at the apex between the directions to p and q, in [0, pi].
double AngleAt(const Vec2d& apex, const Vec2d& p, const Vec2d& q) {
    Vec2d u = p - apex;
    Vec2d w = q - apex;
    const double lu = u.Length();
    const double lw = w.Length();
    if (lu > 0.0) u = u / lu;
    if (lw > 0.0) w = w / lw;
    return std::abs(std::atan2(Vec2d::S_Cross(u, w), Vec2d::S_Dot(u, w)));
}

Vec3d DiameterCircle(const Vec2d& a, const Vec2d& b) {
    const Vec2d centre = (a + b) / 2.0;
    return {centre.x, centre.y, (a - b).Length() / 2.0};
}

Vec2d Circumcentre(const Vec2d& a, const Vec2d& b, const Vec2d& c) {
    // Relative to a, which keeps the products small.
    const Vec2d ab = b - a;
    const Vec2d ac = c - a;
    const double d = 2.0 * Vec2d::S_Cross(ab, ac);
    const double lb = ab.LengthSquared();
    const double lc = ac.LengthSquared();
    return {a.x + (ac.y * lb - ab.y * lc) / d, a.y + (ab.x * lc - ac.x * lb) / d};
}

// One hull chain; drops the last point while the turn is not strictly
// counter-clockwise, so the hull keeps no collinear vertex.
template <class It>
std::vector<Vec2d> Chain(It first, It last) {
    std::vector<Vec2d> chain;
    for (It it = first; it != last; ++it) {
        while (chain.size() >= 2 && Orient2d(chain[chain.size() - 2], chain.back(), *it) <= 0.0) chain.pop_back();
        chain.push_back(*it);
    }
    return chain;
}

}  // namespace

std::vector<Vec2d> Vec2d::S_GetConvexHull(std::vector<Vec2d> points) {
    std::sort(points.begin(), points.end(), PointLess);
    std::vector<Vec2d> hull = Chain(points.begin(), points.end());
    std::vector<Vec2d> upper = Chain(points.rbegin(), points.rend());
    if (!hull.empty()) hull.pop_back();
    if (!upper.empty()) upper.pop_back();
    hull.insert(hull.end(), upper.begin(), upper.end());
    if (!hull.empty()) hull.push_back(hull.front());
    return hull;
}

Vec3d Vec2d::S_GetEnclosingCircle(std::vector<Vec2d> points) {
    if (points.empty()) return {0.0, 0.0, -1.0};
    if (points.size() == 1) return {points[0].x, points[0].y, 0.0};
    if (points.size() == 2) return DiameterCircle(points[0], points[1]);

    std::vector<Vec2d> v = S_GetConvexHull(std::move(points));
    if (v.size() == 3) return DiameterCircle(v[0], v[1]);
    v.pop_back();  // the closing repeat
    const std::size_t k = v.size();
    constexpr double kRightAngle = std::numbers::pi / 2.0;

    // Chrystal's walk: move an end of the side d-c to the vertex that sees it
    // under the smallest angle until the side is a diameter or the three
    // points fix the circle. The bound only guards against rounding making
    // the walk revisit a state; it is far above what the walk needs.
    std::size_t d = 0;
    std::size_t c = 1;
    const std::size_t maxSteps = k * k + 16;
    for (std::size_t step = 0;; ++step) {
        std::size_t f = k;
        double smallest = 0.0;
        for (std::size_t i = 0; i < k; ++i) {
            if (i == d || i == c) continue;
            const double angle = AngleAt(v[i], v[d], v[c]);
            if (f == k || angle < smallest) {
                f = i;
                smallest = angle;
            }
        }
        if (smallest >= kRightAngle) return DiameterCircle(v[d], v[c]);
        if (step < maxSteps) {
            if (AngleAt(v[d], v[c], v[f]) > kRightAngle) {
                d = f;
                continue;
            }
            if (AngleAt(v[c], v[f], v[d]) > kRightAngle) {
                c = f;
                continue;
            }
        }
        const Vec2d centre = Circumcentre(v[d], v[c], v[f]);
        double radius = std::max({(v[d] - centre).Length(), (v[c] - centre).Length(), (v[f] - centre).Length()});
        if (step >= maxSteps) {
            // Walk cut short: widen the circle so it still holds every vertex.
            for (const Vec2d& p : v) radius = std::max(radius, (p - centre).Length());
        }
        return {centre.x, centre.y, radius};
    }
}
