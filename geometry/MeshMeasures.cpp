// Bounds, extents, centroids and principal axes of the triangle mesh.

#include "geometry/MeshGeometry.h"

#include "math/Segment3d.h"
#include "math/Tri3d.h"
#include "math/Tri3f.h"

#include <Eigen/Eigenvalues>

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry {

namespace {

constexpr double kMinusInfinity = -std::numeric_limits<double>::infinity();

double TriangleArea(const Vec3d& a, const Vec3d& b, const Vec3d& c) { return 0.5 * (b - a).Cross(c - a).Length(); }

}  // namespace

BoundingBoxImpl<Vec3d> MeshGeometry::GetBoundingBox() const {
    ComputeBoundsIfNecessary();
    return bounds_;
}

BoundingSphereImpl<Vec3d> MeshGeometry::GetBoundingSphere() const {
    ComputeSphereParametersIfNecessary();
    return {sphereCenter_, sphereRadius_};
}

BoundingBoxImpl<Vec3d> MeshGeometry::GetBoundingBox(const std::vector<ComponentID>& ids) const {
    BoundingBoxImpl<Vec3d> box;
    for (const ComponentID& id : ids) {
        switch (id.kind) {
            case ComponentObject:
                return GetBoundingBox();
            case ComponentVertex:
                if (IsVertexIndex(id.index)) box.ExpandToInclude(points_[static_cast<std::size_t>(id.index)]);
                break;
            case ComponentEdge: {
                // A bad edge or face index adds the origin (its zero answer).
                const LineSeg3d s = GetSegmentForEdge(id.index);
                box.ExpandToInclude(s.start);
                box.ExpandToInclude(s.end);
                break;
            }
            case ComponentFace:
                for (const Vec3d& p : GetCornersForFace(id.index)) box.ExpandToInclude(p);
                break;
            default:
                break;
        }
    }
    return box;
}

namespace {

// Calls fn with every vertex of every component that names one (whole-object
// ids give every point); bad indices and other kinds give nothing. Answers
// true when a whole-object id was met and the walk stopped there, if
// stopAtWhole.
template <class Fn>
bool ForEachComponentVertex(const MeshGeometry& mesh, const std::vector<ComponentID>& ids, bool stopAtWhole, Fn&& fn) {
    const std::vector<Vec3d>& points = mesh.GetPoints();
    for (const ComponentID& id : ids) {
        switch (id.kind) {
            case GeometryEnums::ComponentObject:
                if (stopAtWhole) return true;
                for (const Vec3d& p : points) fn(p);
                break;
            case GeometryEnums::ComponentVertex:
                if (id.index >= 0 && id.index < mesh.GetPointCount()) fn(points[static_cast<std::size_t>(id.index)]);
                break;
            case GeometryEnums::ComponentEdge:
                if (id.index >= 0 && id.index < mesh.GetEdgeCount()) {
                    const MeshEdge& e = mesh.GetEdge(id.index);
                    fn(points[static_cast<std::size_t>(e.vertex0)]);
                    fn(points[static_cast<std::size_t>(e.vertex1)]);
                }
                break;
            case GeometryEnums::ComponentFace:
                if (id.index >= 0 && id.index < mesh.GetFaceCount()) {
                    for (const Vec3d& p : mesh.GetCornersForFace(id.index)) fn(p);
                }
                break;
            default:
                break;
        }
    }
    return false;
}

}  // namespace

BoundingBoxImpl<Vec3d> MeshGeometry::GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids, const Vec3d& xAxis,
                                                             const Vec3d& yAxis, const Vec3d& zAxis) const {
    BoundingBoxImpl<Vec3d> box;
    ForEachComponentVertex(*this, ids, false,
                           [&](const Vec3d& p) { box.ExpandToInclude(Vec3d(p.Dot(xAxis), p.Dot(yAxis), p.Dot(zAxis))); });
    return box;
}

double MeshGeometry::GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const {
    double best = kMinusInfinity;
    if (ForEachComponentVertex(*this, ids, true,
                               [&](const Vec3d& p) { best = std::max(best, (p - point).LengthSquared()); })) {
        return GetFurthestDistanceFromPoint(point);
    }
    return best == kMinusInfinity ? best : std::sqrt(best);
}

double MeshGeometry::GetFurthestDistanceFromPoint(const Vec3d& point) const {
    double best = kMinusInfinity;
    for (const Vec3d& p : points_) best = std::max(best, (p - point).LengthSquared());
    return best == kMinusInfinity ? best : std::sqrt(best);
}

double MeshGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                          const std::vector<ComponentID>& ids) const {
    double best = kMinusInfinity;
    if (ForEachComponentVertex(*this, ids, true, [&](const Vec3d& p) { best = std::max(best, p.Dot(direction)); })) {
        return GetFurthestSignedDistanceInDirection(direction);
    }
    return best;
}

double MeshGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction) const {
    double best = kMinusInfinity;
    for (const Vec3d& p : points_) best = std::max(best, p.Dot(direction));
    return best;
}

std::pair<Vec3d, double> MeshGeometry::GetCentroid(const std::vector<ComponentID>& ids) const {
    Vec3d sum;
    double total = 0.0;
    for (const ComponentID& id : ids) {
        switch (id.kind) {
            case ComponentObject:
                return GetCentroid();
            case ComponentVertex:
                if (IsVertexIndex(id.index)) {
                    sum += points_[static_cast<std::size_t>(id.index)];
                    total += 1.0;
                }
                break;
            case ComponentEdge:
                if (IsEdgeIndex(id.index)) {
                    const LineSeg3d s = GetSegmentForEdge(id.index);
                    const double length = (s.end - s.start).Length();
                    sum += Vec3d::S_Midpoint(s.start, s.end) * length;
                    total += length;
                }
                break;
            case ComponentFace:
                if (IsFaceIndex(id.index)) {
                    const std::array<Vec3d, 3> p = GetCornersForFace(id.index);
                    const double area = TriangleArea(p[0], p[1], p[2]);
                    sum += ((p[0] + p[1] + p[2]) / 3.0) * area;
                    total += area;
                }
                break;
            default:
                break;
        }
    }
    if (total != 0.0) return {sum / total, total};
    return {Vec3d(), 0.0};
}

std::pair<Vec3d, double> MeshGeometry::GetCentroid() const {
    Vec3d sum;
    double total = 0.0;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const std::array<Vec3d, 3> p = GetCornersForFace(static_cast<int>(i));
        const double area = TriangleArea(p[0], p[1], p[2]);
        sum += ((p[0] + p[1] + p[2]) / 3.0) * area;
        total += area;
    }
    if (total != 0.0) return {sum / total, total};
    if (!points_.empty()) {
        const double share = 1.0 / static_cast<double>(points_.size());
        Vec3d mean;
        for (const Vec3d& p : points_) mean += p * share;
        return {mean, 1.0};
    }
    return {Vec3d(), 1.0};
}

// ---------------------------------------------------------- principal axes

bool MeshGeometry::ComputePrincipalAxes2d(const Vec3d& normal, Vec3d* centroid, Vec3d* axis1, Vec3d* axis2) const {
    const Vec3d c = GetCentroid().first;
    const PlaneFrame frame = PlaneFromNormal(c, normal.GetNormalized());
    const Vec3d& u = frame.xAxis;
    const Vec3d& v = frame.yAxis;
    // Second moments of the projected faces about c: sxx = int x^2 dA,
    // sxy = int xy dA, syy = int y^2 dA, each exact over a triangle.
    double sxx = 0.0, sxy = 0.0, syy = 0.0;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const std::array<Vec3d, 3> p = GetCornersForFace(static_cast<int>(i));
        double x[3], y[3];
        for (int k = 0; k < 3; ++k) {
            const Vec3d d = p[static_cast<std::size_t>(k)] - c;
            x[k] = d.Dot(u);
            y[k] = d.Dot(v);
        }
        const double area = 0.5 * std::abs((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]));
        const double sx = x[0] + x[1] + x[2], sy = y[0] + y[1] + y[2];
        sxx += area / 12.0 * (sx * sx + x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
        syy += area / 12.0 * (sy * sy + y[0] * y[0] + y[1] * y[1] + y[2] * y[2]);
        sxy += area / 12.0 * (sx * sy + x[0] * y[0] + x[1] * y[1] + x[2] * y[2]);
    }
    // J*I - C with J = sxx + syy.
    Eigen::Matrix2d tensor;
    tensor << syy, -sxy, -sxy, sxx;
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix2d> solver(tensor);
    const Eigen::Matrix2d& e = solver.eigenvectors();  // columns, eigenvalues increasing
    if (centroid) *centroid = c;
    if (axis1) *axis1 = u * e(0, 1) + v * e(1, 1);
    if (axis2) *axis2 = u * e(0, 0) + v * e(1, 0);
    return true;
}

bool MeshGeometry::ComputePrincipalAxes3d(Vec3d* centroid, Vec3d* axis1, Vec3d* axis2, Vec3d* axis3) const {
    const Vec3d c = GetCentroid().first;
    // C = int r r^T dA over the faces with r relative to c.
    Eigen::Matrix3d second = Eigen::Matrix3d::Zero();
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        const std::array<Vec3d, 3> p = GetCornersForFace(static_cast<int>(i));
        const double area = TriangleArea(p[0], p[1], p[2]);
        Eigen::Vector3d r[3];
        for (int k = 0; k < 3; ++k) {
            const Vec3d d = p[static_cast<std::size_t>(k)] - c;
            r[k] = Eigen::Vector3d(d.x, d.y, d.z);
        }
        const Eigen::Vector3d s = r[0] + r[1] + r[2];
        second += area / 12.0 * (s * s.transpose() + r[0] * r[0].transpose() + r[1] * r[1].transpose() +
                                 r[2] * r[2].transpose());
    }
    const Eigen::Matrix3d tensor = second.trace() * Eigen::Matrix3d::Identity() - second;
    const Eigen::SelfAdjointEigenSolver<Eigen::Matrix3d> solver(tensor);
    const Eigen::Matrix3d& e = solver.eigenvectors();
    const auto column = [&e](int k) { return Vec3d(e(0, k), e(1, k), e(2, k)); };
    if (centroid) *centroid = c;
    if (axis1) *axis1 = column(0);
    if (axis2) *axis2 = column(1);
    if (axis3) *axis3 = column(2);
    return true;
}

// ------------------------------------------------------- point list measures

int GetNearestPointIndex(const std::vector<Vec3d>& points, const Vec3d& point) {
    int best = -1;
    double bestDistance = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double d = (points[i] - point).LengthSquared();
        if (best < 0 || d < bestDistance) {
            best = static_cast<int>(i);
            bestDistance = d;
        }
    }
    return best;
}

Vec3d GetMinimumPointInDirection(const std::vector<Vec3d>& points, const Vec3d& direction) {
    Vec3d best;
    bool found = false;
    double bestValue = 0.0;
    for (const Vec3d& p : points) {
        const double value = p.Dot(direction);
        if (!found || value < bestValue) {
            best = p;
            bestValue = value;
            found = true;
        }
    }
    return best;
}

Vec3d GetComponentsMinimumPointInDirection(const MeshGeometry& mesh, const std::vector<ComponentID>& ids,
                                           const Vec3d& direction) {
    std::vector<ComponentID> parts;
    for (const ComponentID& id : ids) {
        if (id.kind != GeometryEnums::ComponentObject) parts.push_back(id);
    }
    std::vector<Vec3d> points;
    ForEachComponentVertex(mesh, parts, false, [&points](const Vec3d& p) { points.push_back(p); });
    return GetMinimumPointInDirection(points, direction);
}

}  // namespace geometry
