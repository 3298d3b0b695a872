#pragma once

#include <utility>
#include <vector>

// Degree and knot vector of a B-spline basis.
struct SplineBasis {
    int degree = 0;
    std::vector<double> knots;
};

namespace Spline {

// Number of basis functions: knot count - degree - 1 (may be zero or negative).
int S_GetBasisCount(int degree, const std::vector<double>& knots);
// At least one basis function and knots that never decrease.
bool S_IsValid(int degree, const std::vector<double>& knots);
// Value at t of basis function i of degree k (Cox-de Boor; degree-0
// intervals are closed at both ends). Indices outside the knot vector give 0.
double S_CoxDeBoor(double t, int i, int k, const std::vector<double>& knots);
// Index of the last knot <= t; -1 when t lies below the first knot.
int S_FindKnotSpan(double t, const std::vector<double>& knots);
// Every distinct knot once (neighbours within 1e-6 of the last kept value
// collapse) with samplesPerSpan - 1 evenly spaced values inside each span.
// An empty knot list gives an empty list.
std::vector<double> S_RefineParameters(const std::vector<double>& knots, int samplesPerSpan);

}  // namespace Spline

// Rational B-spline curve over the point type T (Vec2d or Vec3d). A
// well-formed spline has a valid basis and one control point and one weight
// per basis function; evaluation never reads past the lists it has.
template <class T>
struct SplineImpl {
    std::vector<T> controlPoints;
    int degree = 0;
    std::vector<double> weights;
    SplineBasis basis;

    SplineImpl() = default;
    SplineImpl(std::vector<T> points, int degree_, std::vector<double> weights_, std::vector<double> knots)
        : controlPoints(std::move(points)), degree(degree_), weights(std::move(weights_)),
          basis{degree_, std::move(knots)} {}

    int GetBasisCount() const { return Spline::S_GetBasisCount(basis.degree, basis.knots); }
    bool IsValid() const { return Spline::S_IsValid(basis.degree, basis.knots); }
    // 0 for an index outside [0, basis count).
    double GetBasisValue(double t, int i) const {
        if (i < 0 || i >= GetBasisCount()) return 0.0;
        return Spline::S_CoxDeBoor(t, i, basis.degree, basis.knots);
    }
};

// The curve point at t: fallback plus the weighted control points over the
// sum of the weighted basis values. The fallback is returned when that sum is
// exactly 0 or when the spline has fewer control points or weights than basis
// functions.
template <class T>
T EvaluateBezierPoint(const SplineImpl<T>& spline, double t, const T& fallback);

namespace Spline {

// Length, centroid and per-piece record of an adaptive walk over a curve.
template <class T>
struct Analysis {
    double length = 0.0;
    T centroid{};
    std::vector<double> parameters;
    std::vector<double> lengths;
    std::vector<T> points;
};

// Every measuring walk is bounded whatever the curve, also when the caller
// asks for no depth limit: a walk may split kWalkSplitsPerSpan pieces for
// each knot span it has, shared among them. A walk within that budget (and
// no more than 128 levels deep) gives exactly what the rules give; one that
// would need more is measured again with each knot span split evenly, no
// deeper than the splits still left allow, a piece at that depth being
// measured whole like a piece at the caller's limit. Ordinary curves stay
// far below it: a span uses the whole share only when it is some 100 m long
// at the 0.1 chord.
inline constexpr int kWalkSplitsPerSpan = 1024;

// Length with at most 64 chords per knot span.
template <class T>
double S_GetLength(const SplineImpl<T>& spline);
// (centroid, length); a negative maxDepth means no depth limit of the caller's.
template <class T>
std::pair<T, double> S_GetCentroid(const SplineImpl<T>& spline, int maxDepth);
// A negative maxDepth means no depth limit of the caller's. The lists hold at
// most one entry per knot span plus one per split.
template <class T>
Analysis<T> S_GetAnalysis(const SplineImpl<T>& spline, int maxDepth);

}  // namespace Spline
