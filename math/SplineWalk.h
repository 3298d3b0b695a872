#pragma once

#include "math/Spline.h"

#include <cstddef>

namespace Spline {

// One piece [t0, t1] of a curve with its end points and its middle point.
template <class T>
struct EvalContext {
    const SplineImpl<T>& spline;
    double t0;
    double t1;
    const T& p0;
    const T& p1;
    double tm;
    T pm;
};

template <class T>
EvalContext<T> S_MakeContext(const SplineImpl<T>& spline, double t0, double t1, const T& p0, const T& p1) {
    const double tm = (t0 + t1) * 0.5;
    return EvalContext<T>{spline, t0, t1, p0, p1, tm, EvaluateBezierPoint(spline, tm, T{})};
}

// The halves [tm, t1] and [t0, tm]; they refer to the parent's points, so the
// parent must outlive them.
template <class T>
EvalContext<T> S_RightHalf(const EvalContext<T>& c) {
    return S_MakeContext(c.spline, c.tm, c.t1, c.pm, c.p1);
}
template <class T>
EvalContext<T> S_LeftHalf(const EvalContext<T>& c) {
    return S_MakeContext(c.spline, c.t0, c.tm, c.p0, c.pm);
}

// Walks the knot spans in order (equal knots included), calls perSpan(context,
// 0) on each and folds the results left to right with combine, starting from
// init. perSpan recurses into S_LeftHalf / S_RightHalf itself, left first, and
// keeps to its budget of splits.
template <class T, class PerSpan, class Combine, class R>
R S_EvalOverSpline(const SplineImpl<T>& spline, PerSpan&& perSpan, Combine&& combine, const R& init,
                   [[maybe_unused]] int maxDepth) {
    R result = init;
    const std::vector<double>& knots = spline.basis.knots;
    if (knots.size() < 2) return result;
    T pa = EvaluateBezierPoint(spline, knots[0], T{});
    for (std::size_t j = 0; j + 1 < knots.size(); ++j) {
        const T pb = EvaluateBezierPoint(spline, knots[j + 1], T{});
        const EvalContext<T> ctx = S_MakeContext(spline, knots[j], knots[j + 1], pa, pb);
        result = combine(result, perSpan(ctx, 0));
        pa = pb;
    }
    return result;
}

}  // namespace Spline
