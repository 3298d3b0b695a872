#pragma once

#include "math/BoundingVolumes.h"
#include "math/Vec3d.h"

#include <functional>
#include <utility>
#include <vector>

// Ellipse: the point at parameter angle t is centre + u cos t + v sin t. u and
// v need not be orthogonal; a circle has |u| = |v| and u perpendicular to v.
struct Ellipse3d {
    Vec3d centre;
    Vec3d u;
    Vec3d v;

    Ellipse3d() = default;
    Ellipse3d(const Vec3d& centre_, const Vec3d& u_, const Vec3d& v_) : centre(centre_), u(u_), v(v_) {}

    // Simpson's rule over 48 panels.
    double GetLength() const;
    // Exact axis-aligned box.
    BoundingBoxImpl<Vec3d> GetBoundingBox() const;
    // Grown over the four corners of the bounding parallelogram.
    BoundingSphereImpl<Vec3d> GetBoundingSphere() const;
    // u cos t + v sin t.
    Vec3d GetOffsetAt(double angle) const;
    // Vector along s whose dot product with s is the largest (P - centre) . s.
    Vec3d GetHalfExtentAlong(const Vec3d& s) const;
    // Vector along s whose dot product with s is the largest P . s.
    Vec3d GetExtentAlong(const Vec3d& s) const;
    // Offset of the point whose parameter angle is the angle of s in the
    // ellipse's plane.
    Vec3d GetOffsetTowards(const Vec3d& s) const;
};

// Arc from startAngle to endAngle (radians), through increasing angles when
// endAngle > startAngle.
struct EllipseArc3d {
    Ellipse3d ellipse;
    double startAngle = 0.0;
    double endAngle = 0.0;

    EllipseArc3d() = default;
    EllipseArc3d(const Ellipse3d& e, double start, double end) : ellipse(e), startAngle(start), endAngle(end) {}

    // Negative when endAngle < startAngle.
    double GetLength() const;
    // 49 points from startAngle to endAngle.
    std::vector<Vec3d> GetPoints() const;
    // (centroid of the arc as a curve, absolute arc length).
    std::pair<Vec3d, double> GetCentroid() const;
    BoundingBoxImpl<Vec3d> GetBoundingBox() const;
    BoundingSphereImpl<Vec3d> GetBoundingSphere() const;
};

// Speed |v cos t - u sin t| of the ellipse's parameterisation.
std::function<double(double)> GetArcLengthDerivative(const Ellipse3d& e);
// Composite Simpson integral over n panels; an empty f throws std::bad_function_call.
double IntegrateSimpson(const std::function<double(double)>& f, double a, double b, int n);
