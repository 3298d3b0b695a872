// Coarser meshes made by gathering points into clusters.

#include "geometry/MeshGeometry.h"
#include "math/NanOrder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace geometry {

MeshHandle MeshGeometry::S_CreateWeightedPointClusterApproximation(const MeshGeometry& mesh, double distance) {
    const std::vector<Vec3d>& points = mesh.points_;
    const std::size_t n = points.size();
    const double d2 = distance * distance;
    std::vector<double> largestAngle(n, -1.0);
    std::vector<double> longestOpposite(n, 0.0);
    double sideSum = 0.0;
    for (const MeshFace& f : mesh.faces_) {
        const std::int32_t* v = f.vertices;
        const Vec3d& p0 = points[static_cast<std::size_t>(v[0])];
        const Vec3d& p1 = points[static_cast<std::size_t>(v[1])];
        const Vec3d& p2 = points[static_cast<std::size_t>(v[2])];
        const double e = (p1 - p2).Length();
        const double l = (p2 - p0).Length();
        const double u = (p0 - p1).Length();
        sideSum += e + l + u;
        // The angle at v[0]; the other two estimated from it in proportion
        // to their opposite sides. Zero-length sides make them meaningless
        // (not finite), so they are left out.
        const double a = std::acos((l * l + u * u - e * e) / (2.0 * l * u));
        const double angles[3] = {a, a * l / e, a * u / e};
        const double opposite[3] = {e, l, u};
        for (int k = 0; k < 3; ++k) {
            const std::size_t corner = static_cast<std::size_t>(v[k]);
            const double g = std::abs(angles[k]);
            if (std::isfinite(g) && g > largestAngle[corner]) largestAngle[corner] = g;
            if (opposite[k] > longestOpposite[corner]) longestOpposite[corner] = opposite[k];
        }
    }

    const double faceCount = static_cast<double>(mesh.faces_.size());
    std::vector<double> weight(n);
    for (std::size_t k = 0; k < n; ++k) {
        double relative = faceCount * longestOpposite[k] * 3.0 / sideSum;
        if (!std::isfinite(relative)) relative = 0.0;  // no side length at all
        weight[k] = relative + (largestAngle[k] != 0.0 ? 1.0 / largestAngle[k] : -1.0);
    }
    // Heaviest first, ties (and weights that are not numbers, last) by index.
    const auto heavier = [&weight](int a, int b) {
        const double wa = weight[static_cast<std::size_t>(a)], wb = weight[static_cast<std::size_t>(b)];
        if (LessNanLast(wb, wa)) return true;
        if (LessNanLast(wa, wb)) return false;
        return a < b;
    };
    std::vector<int> remaining(n);
    std::iota(remaining.begin(), remaining.end(), 0);
    std::sort(remaining.begin(), remaining.end(), heavier);

    std::vector<int> clusterOf(n, -1);
    int clusters = 0;
    std::vector<int> rest;
    while (!remaining.empty()) {
        const int seed = remaining.front();
        const Vec3d& s = points[static_cast<std::size_t>(seed)];
        rest.clear();
        for (const int i : remaining) {
            if (i == seed || (points[static_cast<std::size_t>(i)] - s).LengthSquared() <= d2) {
                clusterOf[static_cast<std::size_t>(i)] = clusters;
            } else {
                rest.push_back(i);
            }
        }
        ++clusters;
        remaining.swap(rest);
    }

    return S_CreateClusteredMesh(mesh, clusters, std::move(clusterOf), [&](const std::vector<int>& members) {
        int best = members.front();
        for (const int m : members) {
            if (heavier(m, best)) best = m;
        }
        return points[static_cast<std::size_t>(best)];
    });
}

MeshHandle MeshGeometry::S_CreateClusteredMesh(const MeshGeometry& mesh, int clusterCount,
                                               std::vector<int> clusterOfPoint,
                                               const std::function<Vec3d(const std::vector<int>&)>& representative) {
    const std::vector<int> clusterOf = std::move(clusterOfPoint);
    const std::size_t count = static_cast<std::size_t>(std::max(clusterCount, 0));
    const auto inRange = [count](int c) { return c >= 0 && static_cast<std::size_t>(c) < count; };
    std::vector<std::vector<int>> members(count);
    for (std::size_t i = 0; i < clusterOf.size() && i < mesh.points_.size(); ++i) {
        if (inRange(clusterOf[i])) members[static_cast<std::size_t>(clusterOf[i])].push_back(static_cast<int>(i));
    }
    std::vector<Vec3d> positions;
    positions.reserve(count);
    for (const std::vector<int>& list : members) positions.push_back(list.empty() ? Vec3d() : representative(list));

    const auto clusterOfVertex = [&](std::int32_t v) {
        const std::size_t i = static_cast<std::size_t>(v);
        return i < clusterOf.size() && inRange(clusterOf[i]) ? clusterOf[i] : -1;
    };
    std::vector<MeshIndexTriple> triples;
    for (const MeshFace& f : mesh.faces_) {
        const MeshIndexTriple t = NormaliseFace(MeshIndexTriple{clusterOfVertex(f.vertices[0]),
                                                                 clusterOfVertex(f.vertices[1]),
                                                                 clusterOfVertex(f.vertices[2])})
                                      .GetVertices();
        if (t[0] < 0 || t[0] == t[1] || t[1] == t[2] || t[0] == t[2]) continue;
        triples.push_back(t);
    }
    std::sort(triples.begin(), triples.end());
    std::vector<MeshIndexTriple> kept;
    for (const MeshIndexTriple& t : triples) {
        if (!kept.empty()) {
            const MeshIndexTriple& last = kept.back();
            if (t == last || (t[0] == last[0] && t[1] == last[2] && t[2] == last[1])) continue;
        }
        kept.push_back(t);
    }
    return MeshHandle(new MeshGeometry(positions, kept));
}

}  // namespace geometry
