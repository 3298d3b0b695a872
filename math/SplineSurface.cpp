#include "math/SplineSurface.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

constexpr double kZero = 0.000001;

float CornerAngle(const Vec3d& x, const Vec3d& y) { return AngleBetweenFloat(x, y); }

double TriangleArea(const Tri3d& t) { return (t.b - t.a).Cross(t.c - t.a).Length() / 2.0; }

}  // namespace

SplineSurfaceImpl::SplineSurfaceImpl(std::vector<Vec3d> points, int degreeU_, int degreeV_,
                                     std::vector<double> weights_, std::vector<double> knotsU,
                                     std::vector<double> knotsV)
    : controlPoints(std::move(points)), degreeU(degreeU_), degreeV(degreeV_), weights(std::move(weights_)),
      basisU{degreeU_, std::move(knotsU)}, basisV{degreeV_, std::move(knotsV)} {}

Vec3d SplineSurfaceImpl::Evaluate(double u, double v, const Vec3d& fallback) const {
    const int nu = Spline::S_GetBasisCount(basisU.degree, basisU.knots);
    const int nv = Spline::S_GetBasisCount(basisV.degree, basisV.knots);
    if (nu <= 0 || nv <= 0) return fallback;
    // Imported surfaces may carry fewer points or weights than their bases ask for.
    const std::int64_t count = static_cast<std::int64_t>(nu) * nv;
    if (static_cast<std::int64_t>(controlPoints.size()) < count || static_cast<std::int64_t>(weights.size()) < count) {
        return fallback;
    }

    std::vector<double> bu(static_cast<std::size_t>(nu));
    std::vector<double> bv(static_cast<std::size_t>(nv));
    for (int i = 0; i < nu; ++i) bu[i] = Spline::S_CoxDeBoor(u, i, basisU.degree, basisU.knots);
    for (int j = 0; j < nv; ++j) bv[j] = Spline::S_CoxDeBoor(v, j, basisV.degree, basisV.knots);

    std::vector<double> b(static_cast<std::size_t>(count));
    double sum = 0.0;
    for (int i = 0; i < nu; ++i) {
        for (int j = 0; j < nv; ++j) {
            const std::size_t k = static_cast<std::size_t>(i) * nv + j;
            b[k] = bu[i] * weights[k] * bv[j];
            sum += b[k];
        }
    }
    if (sum == 0.0) return fallback;
    Vec3d acc;
    for (std::size_t k = 0; k < b.size(); ++k) acc += controlPoints[k] * b[k] / sum;
    return fallback + acc;
}

std::vector<Tri3d> SplineSurfaceImpl::Triangulate(int samplesPerSpan) const {
    std::vector<Tri3d> triangles;
    const std::vector<double> us = Spline::S_RefineParameters(basisU.knots, samplesPerSpan);
    const std::vector<double> vs = Spline::S_RefineParameters(basisV.knots, samplesPerSpan);
    if (us.size() < 2 || vs.size() < 2) return triangles;

    std::vector<std::vector<Vec3d>> grid(us.size(), std::vector<Vec3d>(vs.size()));
    for (std::size_t r = 0; r < us.size(); ++r) {
        for (std::size_t c = 0; c < vs.size(); ++c) grid[r][c] = Evaluate(us[r], vs[c], Vec3d{});
    }

    for (std::size_t r = 1; r < us.size(); ++r) {
        for (std::size_t c = 1; c < vs.size(); ++c) {
            const Vec3d& A = grid[r - 1][c - 1];
            const Vec3d& B = grid[r - 1][c];
            const Vec3d& C = grid[r][c];
            const Vec3d& D = grid[r][c - 1];
            const float angles[4] = {CornerAngle(B - A, D - A), CornerAngle(A - B, C - B), CornerAngle(B - C, D - C),
                                     CornerAngle(C - D, A - D)};
            int sharpest = 0;
            for (int k = 1; k < 4; ++k) {
                if (angles[k] < angles[sharpest]) sharpest = k;
            }
            if (sharpest == 1 || sharpest == 3) {
                triangles.emplace_back(A, B, C);
                triangles.emplace_back(C, D, A);
            } else {
                triangles.emplace_back(D, A, B);
                triangles.emplace_back(B, C, D);
            }
        }
    }
    std::erase_if(triangles, [](const Tri3d& t) {
        const double area = TriangleArea(t);
        return area >= -kZero && area <= kZero;
    });
    return triangles;
}
