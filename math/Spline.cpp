#include "math/Spline.h"

#include "math/SplineWalk.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

namespace Spline {

int S_GetBasisCount(int degree, const std::vector<double>& knots) {
    // Wide arithmetic so an absurd degree read from a file cannot overflow.
    const std::int64_t n = static_cast<std::int64_t>(knots.size()) - degree - 1;
    return static_cast<int>(std::clamp<std::int64_t>(n, INT_MIN, INT_MAX));
}

bool S_IsValid(int degree, const std::vector<double>& knots) {
    if (S_GetBasisCount(degree, knots) <= 0) return false;
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        if (!(knots[i] <= knots[i + 1])) return false;
    }
    return true;
}

double S_CoxDeBoor(double t, int i, int k, const std::vector<double>& u) {
    if (i < 0 || k < 0) return 0.0;
    if (static_cast<std::int64_t>(i) + k + 1 >= static_cast<std::int64_t>(u.size())) return 0.0;
    // Bottom-up over the recursion's triangle: n[j] holds N(i + j, d). The
    // terms the recursion skips (exact zero numerator or knot span) are
    // skipped here too, so the values are those of the recursion.
    // Ordinary degrees work on the stack; only absurd ones read from a file
    // need the heap.
    constexpr int kStackDegree = 15;
    double small[kStackDegree + 1];
    std::vector<double> large;
    double* n = small;
    if (k > kStackDegree) {
        large.resize(static_cast<std::size_t>(k) + 1);
        n = large.data();
    }
    for (int j = 0; j <= k; ++j) n[j] = (u[i + j] <= t && t <= u[i + j + 1]) ? 1.0 : 0.0;
    for (int d = 1; d <= k; ++d) {
        for (int j = 0; j <= k - d; ++j) {
            const int a = i + j;
            double left = 0.0;
            const double numL = t - u[a];
            const double denL = u[a + d] - u[a];
            if (numL != 0.0 && denL != 0.0) left = n[j] * numL / denL;
            double right = 0.0;
            const double numR = u[a + d + 1] - t;
            const double denR = u[a + d + 1] - u[a + 1];
            if (numR != 0.0 && denR != 0.0) right = n[j + 1] * numR / denR;
            n[j] = left + right;
        }
    }
    return n[0];
}

int S_FindKnotSpan(double t, const std::vector<double>& knots) {
    const auto it = std::upper_bound(knots.begin(), knots.end(), t);
    return static_cast<int>(it - knots.begin()) - 1;
}

std::vector<double> S_RefineParameters(const std::vector<double>& knots, int samplesPerSpan) {
    std::vector<double> out;
    if (knots.empty()) return out;
    out.push_back(knots.front());
    for (std::size_t m = 1; m < knots.size(); ++m) {
        const double a = out.back();
        const double delta = knots[m] - a;
        if (std::abs(delta) <= 0.000001) continue;
        for (int s = 1; s < samplesPerSpan; ++s) out.push_back(a + s * (delta / samplesPerSpan));
        out.push_back(knots[m]);
    }
    return out;
}

}  // namespace Spline

template <class T>
T EvaluateBezierPoint(const SplineImpl<T>& spline, double t, const T& fallback) {
    const int count = spline.GetBasisCount();
    if (count <= 0) return fallback;
    const auto n = static_cast<std::size_t>(count);
    // Imported splines may carry fewer points or weights than their basis asks for.
    if (spline.controlPoints.size() < n || spline.weights.size() < n) return fallback;
    std::vector<double> b(n);
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        b[i] = spline.GetBasisValue(t, static_cast<int>(i)) * spline.weights[i];
        sum += b[i];
    }
    if (sum == 0.0) return fallback;
    T acc{};
    for (std::size_t i = 0; i < n; ++i) acc += spline.controlPoints[i] * b[i] / sum;
    return fallback + acc;
}

template Vec2d EvaluateBezierPoint(const SplineImpl<Vec2d>&, double, const Vec2d&);
template Vec3d EvaluateBezierPoint(const SplineImpl<Vec3d>&, double, const Vec3d&);

namespace Spline {
namespace {

constexpr double kParamTolerance = 0.000001;

// Angle between v and w, in single precision.
float TurningAngle(const Vec2d& v, const Vec2d& w) {
    const float vx = static_cast<float>(v.x), vy = static_cast<float>(v.y);
    const float wx = static_cast<float>(w.x), wy = static_cast<float>(w.y);
    return std::atan2(vx * wy - vy * wx, vx * wx + vy * wy);
}

float TurningAngle(const Vec3d& v, const Vec3d& w) { return AngleBetweenFloat(v, w); }

bool DepthReached(int maxDepth, int depth) { return maxDepth >= 0 && depth >= maxDepth; }

// A piece that halving cannot shrink: a non-finite chord (NaN or infinite
// points) or a middle parameter that equals an end (infinite knots). Without a
// depth limit such a piece would be split forever.
template <class T>
bool CannotSplit(const EvalContext<T>& c, double chord) {
    return !std::isfinite(chord) || !(c.t0 < c.tm && c.tm < c.t1);
}

template <class T>
struct LengthPiece {
    int maxDepth;

    double operator()(const EvalContext<T>& c, int depth) const {
        if (c.t1 - c.t0 <= kParamTolerance) return 0.0;
        const double chord = (c.p1 - c.p0).Length();
        if (DepthReached(maxDepth, depth) || chord < 0.1 || CannotSplit(c, chord)) return chord;
        const EvalContext<T> rightCtx = S_RightHalf(c);
        const double right = (*this)(rightCtx, depth + 1);
        const EvalContext<T> leftCtx = S_LeftHalf(c);
        const double left = (*this)(leftCtx, depth + 1);
        return left + right;
    }
};

template <class T>
using Weighted = std::pair<T, double>;

template <class T>
Weighted<T> CombineCentroids(const Weighted<T>& a, const Weighted<T>& b) {
    const double length = a.second + b.second;
    if (std::abs(length) <= kParamTolerance) return {T{}, 0.0};
    return {(a.first * a.second + b.first * b.second) / length, length};
}

template <class T>
struct CentroidPiece {
    int maxDepth;

    Weighted<T> operator()(const EvalContext<T>& c, int depth) const {
        if (c.t1 - c.t0 <= kParamTolerance) return {T{}, 0.0};
        const double chord = (c.p1 - c.p0).Length();
        if (DepthReached(maxDepth, depth) || chord < 0.1 || CannotSplit(c, chord)) return {c.pm, chord};
        const EvalContext<T> rightCtx = S_RightHalf(c);
        const Weighted<T> right = (*this)(rightCtx, depth + 1);
        const EvalContext<T> leftCtx = S_LeftHalf(c);
        const Weighted<T> left = (*this)(leftCtx, depth + 1);
        return CombineCentroids(left, right);
    }
};

template <class T>
Analysis<T> CombineAnalyses(const Analysis<T>& a, const Analysis<T>& b) {
    Analysis<T> r;
    r.length = a.length + b.length;
    if (std::abs(r.length) > kParamTolerance) {
        r.centroid = (a.centroid * a.length + b.centroid * b.length) / r.length;
    }
    r.parameters = a.parameters;
    r.parameters.insert(r.parameters.end(), b.parameters.begin(), b.parameters.end());
    r.lengths = a.lengths;
    r.lengths.insert(r.lengths.end(), b.lengths.begin(), b.lengths.end());
    r.points = a.points;
    r.points.insert(r.points.end(), b.points.begin(), b.points.end());
    return r;
}

template <class T>
struct AnalysisPiece {
    int maxDepth;

    Analysis<T> operator()(const EvalContext<T>& c, int depth) const {
        if (c.t1 - c.t0 <= kParamTolerance) return {};
        const double chord = (c.p1 - c.p0).Length();
        const bool leaf = DepthReached(maxDepth, depth) || chord < 0.01 || CannotSplit(c, chord) ||
                          (chord <= 0.1 && std::abs(TurningAngle(c.pm - c.p0, c.p1 - c.pm)) < 0.1);
        if (leaf) {
            Analysis<T> a;
            a.length = chord;
            a.centroid = c.pm;
            a.parameters = {c.t1};
            a.lengths = {chord};
            a.points = {c.p1};
            return a;
        }
        const EvalContext<T> rightCtx = S_RightHalf(c);
        const Analysis<T> right = (*this)(rightCtx, depth + 1);
        const EvalContext<T> leftCtx = S_LeftHalf(c);
        const Analysis<T> left = (*this)(leftCtx, depth + 1);
        return CombineAnalyses(left, right);
    }
};

}  // namespace

template <class T>
double S_GetLength(const SplineImpl<T>& spline) {
    constexpr int kMaxDepth = 6;
    return S_EvalOverSpline(
        spline, LengthPiece<T>{kMaxDepth}, [](double a, double b) { return a + b; }, 0.0, kMaxDepth);
}

template <class T>
std::pair<T, double> S_GetCentroid(const SplineImpl<T>& spline, int maxDepth) {
    return S_EvalOverSpline(spline, CentroidPiece<T>{maxDepth}, CombineCentroids<T>, Weighted<T>{T{}, 0.0},
                            maxDepth);
}

template <class T>
Analysis<T> S_GetAnalysis(const SplineImpl<T>& spline, int maxDepth) {
    return S_EvalOverSpline(spline, AnalysisPiece<T>{maxDepth}, CombineAnalyses<T>, Analysis<T>{}, maxDepth);
}

template double S_GetLength(const SplineImpl<Vec2d>&);
template double S_GetLength(const SplineImpl<Vec3d>&);
template std::pair<Vec2d, double> S_GetCentroid(const SplineImpl<Vec2d>&, int);
template std::pair<Vec3d, double> S_GetCentroid(const SplineImpl<Vec3d>&, int);
template Analysis<Vec2d> S_GetAnalysis(const SplineImpl<Vec2d>&, int);
template Analysis<Vec3d> S_GetAnalysis(const SplineImpl<Vec3d>&, int);

}  // namespace Spline
