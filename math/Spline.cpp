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

namespace {

bool IsFinite(const Vec2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool IsFinite(const Vec3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

// Whether every basis function whose knot range [u[i], u[i + degree + 1]]
// does not hold t is exactly zero and adds exactly nothing to the point:
// so with finite non-decreasing knots, finite weights and points and a
// finite t (a zero basis value times anything else is not zero).
template <class T>
bool OnlyLocalBasisCounts(const SplineImpl<T>& spline, std::size_t n, double t) {
    if (!std::isfinite(t) || spline.basis.degree < 0) return false;
    const std::vector<double>& u = spline.basis.knots;
    for (std::size_t i = 0; i < u.size(); ++i) {
        if (!std::isfinite(u[i]) || (i > 0 && u[i] < u[i - 1])) return false;
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (!std::isfinite(spline.weights[i]) || !IsFinite(spline.controlPoints[i])) return false;
    }
    return true;
}

}  // namespace

template <class T>
T EvaluateBezierPoint(const SplineImpl<T>& spline, double t, const T& fallback) {
    const int count = spline.GetBasisCount();
    if (count <= 0) return fallback;
    const auto n = static_cast<std::size_t>(count);
    // Imported splines may carry fewer points or weights than their basis asks for.
    if (spline.controlPoints.size() < n || spline.weights.size() < n) return fallback;
    // The measures evaluate many points: ordinary splines work on the stack.
    constexpr std::size_t kStackCount = 64;
    double small[kStackCount];
    std::vector<double> large;
    double* b = small;
    if (n > kStackCount) {
        large.resize(n);
        b = large.data();
    }
    // Only the degree + 1 functions around t need computing when the others
    // are known to be zero; the point is the same to the last bit.
    const bool local = OnlyLocalBasisCounts(spline, n, t);
    const std::vector<double>& u = spline.basis.knots;
    const auto reach = static_cast<std::size_t>(spline.basis.degree) + 1;
    double sum = 0.0;
    for (std::size_t i = 0; i < n; ++i) {
        if (local && (t < u[i] || u[i + reach] < t)) {
            b[i] = 0.0;
            continue;
        }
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

// Keeps a walk bounded. A walk first runs as the rules say, splitting freely
// (down to the caller's depth limit) but counting its splits; when it would
// need more than its budget, or go deeper than kMaxFreeDepth, it is over
// budget, stops splitting and is run again evenly: each knot span split no
// deeper than the caller's limit and than the splits left allow (a span of
// depth d takes at most 2^d - 1 splits), so that budget is never spent
// part-way through a span.
class WalkBudget {
public:
    // kWalkSplitsPerSpan for each knot span of the spline.
    template <class T>
    WalkBudget(const SplineImpl<T>& spline, int maxDepth)
        : maxDepth_(maxDepth),
          budget_(kWalkSplitsPerSpan *
                  static_cast<std::int64_t>(spline.basis.knots.size() > 1 ? spline.basis.knots.size() - 1 : 0)),
          splitsLeft_(budget_) {}

    // Called for each knot span before its pieces.
    void BeginSpan() {
        if (!even_) return;
        int depth = 0;
        while (depth < 62 && (std::int64_t{2} << depth) - 1 <= splitsLeft_) ++depth;
        spanDepth_ = depth;
    }

    bool DepthReached(int depth) const {
        if (maxDepth_ >= 0 && depth >= maxDepth_) return true;
        return even_ && depth >= spanDepth_;
    }

    // Takes one split; false when the free walk is over budget.
    bool TakeSplit(int depth) {
        if (!even_ && (overBudget_ || splitsLeft_ <= 0 || depth >= kMaxFreeDepth)) {
            overBudget_ = true;
            return false;
        }
        --splitsLeft_;
        return true;
    }

    bool OverBudget() const { return overBudget_; }

    void StartEvenWalk() {
        even_ = true;
        overBudget_ = false;
        splitsLeft_ = budget_;
    }

private:
    // Deep enough for a span 10^32 parameter units wide to reach the
    // parameter tolerance; it bounds the recursion's stack.
    static constexpr int kMaxFreeDepth = 128;

    int maxDepth_;
    bool even_ = false;
    bool overBudget_ = false;
    int spanDepth_ = 0;
    std::int64_t budget_;
    std::int64_t splitsLeft_;
};

// A piece that halving cannot shrink: a non-finite chord (NaN or infinite
// points) or a middle parameter that equals an end (infinite knots).
template <class T>
bool CannotSplit(const EvalContext<T>& c, double chord) {
    return !std::isfinite(chord) || !(c.t0 < c.tm && c.tm < c.t1);
}

// The pieces compute the left half before the right one, so the analysis can
// append its entries in parameter order; the halves are independent, so the
// order changes no value.
template <class T>
struct LengthPiece {
    WalkBudget* budget;

    double operator()(const EvalContext<T>& c, int depth) const {
        if (depth == 0) budget->BeginSpan();
        if (c.t1 - c.t0 <= kParamTolerance) return 0.0;
        const double chord = (c.p1 - c.p0).Length();
        if (budget->DepthReached(depth) || chord < 0.1 || CannotSplit(c, chord) || !budget->TakeSplit(depth)) {
            return chord;
        }
        const EvalContext<T> leftCtx = S_LeftHalf(c);
        const double left = (*this)(leftCtx, depth + 1);
        const EvalContext<T> rightCtx = S_RightHalf(c);
        const double right = (*this)(rightCtx, depth + 1);
        return left + right;
    }
};

// (centroid, length) of a piece; the analysis keeps its small lengths.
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
    WalkBudget* budget;

    Weighted<T> operator()(const EvalContext<T>& c, int depth) const {
        if (depth == 0) budget->BeginSpan();
        if (c.t1 - c.t0 <= kParamTolerance) return {T{}, 0.0};
        const double chord = (c.p1 - c.p0).Length();
        if (budget->DepthReached(depth) || chord < 0.1 || CannotSplit(c, chord) || !budget->TakeSplit(depth)) {
            return {c.pm, chord};
        }
        const EvalContext<T> leftCtx = S_LeftHalf(c);
        const Weighted<T> left = (*this)(leftCtx, depth + 1);
        const EvalContext<T> rightCtx = S_RightHalf(c);
        const Weighted<T> right = (*this)(rightCtx, depth + 1);
        return CombineCentroids(left, right);
    }
};

template <class T>
Weighted<T> CombineAnalysisSums(const Weighted<T>& a, const Weighted<T>& b) {
    const double length = a.second + b.second;
    if (std::abs(length) <= kParamTolerance) return {T{}, length};
    return {(a.first * a.second + b.first * b.second) / length, length};
}

// Folds lengths and centroids up the walk like the centroid measure (but
// keeping small lengths); each leaf appends its entry to the one result, so
// no level copies the lists.
template <class T>
struct AnalysisPiece {
    WalkBudget* budget;
    Analysis<T>* out;

    Weighted<T> operator()(const EvalContext<T>& c, int depth) const {
        if (depth == 0) budget->BeginSpan();
        if (c.t1 - c.t0 <= kParamTolerance) return {T{}, 0.0};
        const double chord = (c.p1 - c.p0).Length();
        const bool leaf = budget->DepthReached(depth) || chord < 0.01 || CannotSplit(c, chord) ||
                          (chord <= 0.1 && std::abs(TurningAngle(c.pm - c.p0, c.p1 - c.pm)) < 0.1) ||
                          !budget->TakeSplit(depth);
        if (leaf) {
            out->parameters.push_back(c.t1);
            out->lengths.push_back(chord);
            out->points.push_back(c.p1);
            return {c.pm, chord};
        }
        const EvalContext<T> leftCtx = S_LeftHalf(c);
        const Weighted<T> left = (*this)(leftCtx, depth + 1);
        const EvalContext<T> rightCtx = S_RightHalf(c);
        const Weighted<T> right = (*this)(rightCtx, depth + 1);
        return CombineAnalysisSums(left, right);
    }
};

}  // namespace

template <class T>
double S_GetLength(const SplineImpl<T>& spline) {
    constexpr int kMaxDepth = 6;
    WalkBudget budget(spline, kMaxDepth);
    const auto walk = [&] {
        return S_EvalOverSpline(
            spline, LengthPiece<T>{&budget}, [](double a, double b) { return a + b; }, 0.0, kMaxDepth);
    };
    const double length = walk();
    if (!budget.OverBudget()) return length;
    budget.StartEvenWalk();
    return walk();
}

template <class T>
std::pair<T, double> S_GetCentroid(const SplineImpl<T>& spline, int maxDepth) {
    WalkBudget budget(spline, maxDepth);
    const auto walk = [&] {
        return S_EvalOverSpline(spline, CentroidPiece<T>{&budget}, CombineCentroids<T>, Weighted<T>{T{}, 0.0},
                                maxDepth);
    };
    const Weighted<T> centroid = walk();
    if (!budget.OverBudget()) return centroid;
    budget.StartEvenWalk();
    return walk();
}

template <class T>
Analysis<T> S_GetAnalysis(const SplineImpl<T>& spline, int maxDepth) {
    WalkBudget budget(spline, maxDepth);
    Analysis<T> result;
    const auto walk = [&] {
        result = Analysis<T>{};
        const Weighted<T> sum = S_EvalOverSpline(spline, AnalysisPiece<T>{&budget, &result},
                                                 CombineAnalysisSums<T>, Weighted<T>{T{}, 0.0}, maxDepth);
        result.centroid = sum.first;
        result.length = sum.second;
    };
    walk();
    if (budget.OverBudget()) {
        budget.StartEvenWalk();
        walk();
    }
    return result;
}

template double S_GetLength(const SplineImpl<Vec2d>&);
template double S_GetLength(const SplineImpl<Vec3d>&);
template std::pair<Vec2d, double> S_GetCentroid(const SplineImpl<Vec2d>&, int);
template std::pair<Vec3d, double> S_GetCentroid(const SplineImpl<Vec3d>&, int);
template Analysis<Vec2d> S_GetAnalysis(const SplineImpl<Vec2d>&, int);
template Analysis<Vec3d> S_GetAnalysis(const SplineImpl<Vec3d>&, int);

}  // namespace Spline
