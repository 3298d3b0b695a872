#include "geometry/EdgeLengthSolver.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace geometry {

namespace {

constexpr double kSameLength = 1e-6;
constexpr double kConverged = 1e-12;
constexpr int kMaxIterations = 64;

struct SolverEdge {
    int first;  // movable-point numbers
    int second;
    int firstPoint;  // indices into the points
    int secondPoint;
};

// The largest | |edge| - target | over the edges; NaN when any is NaN.
double MeasureError(const std::vector<Vec3d>& points, const std::vector<SolverEdge>& edges, double targetLength) {
    double error = 0.0;
    for (const SolverEdge& e : edges) {
        const double miss =
            std::abs((points[static_cast<std::size_t>(e.secondPoint)] - points[static_cast<std::size_t>(e.firstPoint)])
                         .Length() -
                     targetLength);
        if (std::isnan(miss)) return miss;
        error = std::max(error, miss);
    }
    return error;
}

}  // namespace

std::vector<Vec3d> SolveEdgeLengths(const std::vector<Vec3d>& points, const std::vector<std::pair<int, int>>& edgePairs,
                                    double targetLength) {
    const auto pointCount = static_cast<long long>(points.size());
    std::unordered_map<int, int> movable;  // point index -> movable number
    std::vector<int> movablePoints;        // movable number -> point index
    const auto number = [&](int point) {
        const auto [it, added] = movable.emplace(point, static_cast<int>(movablePoints.size()));
        if (added) movablePoints.push_back(point);
        return it->second;
    };

    std::vector<SolverEdge> edges;
    for (const auto& [a, b] : edgePairs) {
        if (a < 0 || b < 0 || a >= pointCount || b >= pointCount) return {};
        const Vec3d d = points[static_cast<std::size_t>(b)] - points[static_cast<std::size_t>(a)];
        if (!(d.LengthSquared() > 1e-12)) continue;
        const int u = number(a);
        const int v = number(b);
        edges.push_back({u, v, a, b});
    }

    double previous = MeasureError(points, edges, targetLength);
    if (previous < kSameLength) return {};

    const std::size_t rows = 3 * edges.size();
    const std::size_t columns = 3 * movablePoints.size();
    if (rows > kMaxEdgeLengthSystemEntries / columns) return {};

    Eigen::MatrixXd a = Eigen::MatrixXd::Zero(static_cast<Eigen::Index>(rows), static_cast<Eigen::Index>(columns));
    for (std::size_t i = 0; i < edges.size(); ++i) {
        for (int k = 0; k < 3; ++k) {
            const auto row = static_cast<Eigen::Index>(3 * i + static_cast<std::size_t>(k));
            a(row, 3 * edges[i].first + k) = -1.0;
            a(row, 3 * edges[i].second + k) = 1.0;
        }
    }
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(a, Eigen::ComputeThinU | Eigen::ComputeThinV);

    std::vector<Vec3d> working = points;
    Eigen::VectorXd r(static_cast<Eigen::Index>(rows));
    for (int iteration = 1;; ++iteration) {
        for (std::size_t i = 0; i < edges.size(); ++i) {
            const Vec3d d = working[static_cast<std::size_t>(edges[i].secondPoint)] -
                            working[static_cast<std::size_t>(edges[i].firstPoint)];
            const double length = d.Length();
            const Vec3d change = length > 0.0 ? d / length * (targetLength - length) : d * (targetLength - length);
            const auto row = static_cast<Eigen::Index>(3 * i);
            r(row) = change.x;
            r(row + 1) = change.y;
            r(row + 2) = change.z;
        }
        const Eigen::VectorXd delta = svd.solve(r);
        for (std::size_t m = 0; m < movablePoints.size(); ++m) {
            const auto column = static_cast<Eigen::Index>(3 * m);
            working[static_cast<std::size_t>(movablePoints[m])] +=
                Vec3d(delta(column), delta(column + 1), delta(column + 2));
        }

        const double error = MeasureError(working, edges, targetLength);
        // NaN counts as worse, so a non-finite step never reaches the caller.
        if (!(error <= previous)) {
            if (error < kSameLength) break;
            return {};
        }
        previous = error;
        if (error < kConverged || iteration == kMaxIterations) break;
    }
    return working;
}

}  // namespace geometry
