#pragma once

#include "math/Spline.h"
#include "math/Tri3d.h"
#include "math/Vec3d.h"

#include <vector>

// Tensor-product rational B-spline surface. The point of basis pair (i, j) is
// control point i * nv + j, nu and nv being the basis counts along u and v.
// A well-formed surface has valid bases and nu * nv points and weights; one
// with fewer evaluates to its fallback everywhere.
struct SplineSurfaceImpl {
    std::vector<Vec3d> controlPoints;
    int degreeU = 0;
    int degreeV = 0;
    std::vector<double> weights;
    SplineBasis basisU;
    SplineBasis basisV;

    SplineSurfaceImpl() = default;
    SplineSurfaceImpl(std::vector<Vec3d> points, int degreeU_, int degreeV_, std::vector<double> weights_,
                      std::vector<double> knotsU, std::vector<double> knotsV);

    // fallback plus the weighted control points over the sum of the weighted
    // basis products; the fallback alone where that sum is exactly 0.
    Vec3d Evaluate(double u, double v, const Vec3d& fallback) const;
    // Grid of surface points at the refined knots of both directions, each
    // cell cut along the diagonal that keeps its sharpest corner whole;
    // triangles of area within 1e-6 of zero are left out.
    std::vector<Tri3d> Triangulate(int samplesPerSpan) const;
};
