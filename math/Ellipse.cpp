#include "math/Ellipse.h"

#include "math/Vec2d.h"

#include <cmath>

namespace {

constexpr double kTwoPi = 6.283185307179586;
constexpr int kPanels = 48;

double SimpsonPanel(const std::function<double(double)>& f, double a, double b) {
    return (f(a) + 4.0 * f((a + b) / 2.0) + f(b)) * (b - a) / 6.0;
}

bool IsNearZero(double v) { return v >= -1e-6 && v <= 1e-6; }

}  // namespace

std::function<double(double)> GetArcLengthDerivative(const Ellipse3d& e) {
    return [u = e.u, v = e.v](double t) { return (v * std::cos(t) - u * std::sin(t)).Length(); };
}

double IntegrateSimpson(const std::function<double(double)>& f, double a, double b, int n) {
    if (!f) throw std::bad_function_call();
    double sum = 0.0;
    if (n <= 0) return sum;
    const double h = (b - a) / n;
    for (int i = 0; i < n; ++i) {
        const double x0 = a + h * i;
        const double x1 = a + h * (i + 1);
        sum += SimpsonPanel(f, x0, x1);
    }
    return sum;
}

double Ellipse3d::GetLength() const { return IntegrateSimpson(GetArcLengthDerivative(*this), 0.0, kTwoPi, kPanels); }

Vec3d Ellipse3d::GetOffsetAt(double angle) const { return u * std::cos(angle) + v * std::sin(angle); }

Vec3d Ellipse3d::GetHalfExtentAlong(const Vec3d& s) const {
    const Vec2d ab = Vec3d::S_GetPlanarCoordinates(u, v, s);
    if (IsNearZero(std::sqrt(ab.x * ab.x + ab.y * ab.y))) return {};
    const double phi = std::atan2(ab.y, ab.x);
    const double uu = u.Dot(u);
    const double vv = v.Dot(v);
    const double uv = u.Dot(v);
    const double theta =
        std::atan2(std::sin(phi) * vv + std::cos(phi) * uv, std::cos(phi) * uu + std::sin(phi) * uv);
    const double k = GetOffsetAt(theta).Dot(s);
    return s * k / s.Dot(s);
}

Vec3d Ellipse3d::GetExtentAlong(const Vec3d& s) const {
    return GetHalfExtentAlong(s) + s * centre.Dot(s) / s.Dot(s);
}

Vec3d Ellipse3d::GetOffsetTowards(const Vec3d& s) const {
    const Vec2d ab = Vec3d::S_GetPlanarCoordinates(u, v, s);
    if (IsNearZero(std::sqrt(ab.x * ab.x + ab.y * ab.y))) return {};
    return GetOffsetAt(std::atan2(ab.y, ab.x));
}

BoundingBoxImpl<Vec3d> Ellipse3d::GetBoundingBox() const {
    const Vec3d h(GetHalfExtentAlong({1.0, 0.0, 0.0}).x, GetHalfExtentAlong({0.0, 1.0, 0.0}).y,
                  GetHalfExtentAlong({0.0, 0.0, 1.0}).z);
    return {centre - h, centre + h};
}

BoundingSphereImpl<Vec3d> Ellipse3d::GetBoundingSphere() const {
    BoundingSphereImpl<Vec3d> sphere;
    sphere.ExpandToInclude(centre + u + v);
    sphere.ExpandToInclude(centre + u - v);
    sphere.ExpandToInclude(centre - u + v);
    sphere.ExpandToInclude(centre - u - v);
    return sphere;
}

double EllipseArc3d::GetLength() const {
    return IntegrateSimpson(GetArcLengthDerivative(ellipse), startAngle, endAngle, kPanels);
}

std::vector<Vec3d> EllipseArc3d::GetPoints() const {
    std::vector<Vec3d> points;
    points.reserve(kPanels + 1);
    const double step = (endAngle - startAngle) / kPanels;
    for (int i = 0; i < kPanels; ++i) {
        points.push_back(ellipse.centre + ellipse.GetOffsetAt(step * i + startAngle));
    }
    points.push_back(ellipse.centre + ellipse.GetOffsetAt(endAngle));
    return points;
}

std::pair<Vec3d, double> EllipseArc3d::GetCentroid() const {
    const std::function<double(double)> speed = GetArcLengthDerivative(ellipse);
    const double delta = (endAngle - startAngle) / kPanels;
    Vec3d sum;
    double total = 0.0;
    for (int i = 0; i < kPanels; ++i) {
        const double t0 = i * delta + startAngle;
        const double t1 = (i + 1) * delta + startAngle;
        const double g = std::abs(SimpsonPanel(speed, t0, t1));
        const double tm = (t0 + t1) / 2.0;
        sum += ellipse.GetOffsetAt(tm) * g;
        total += g;
    }
    if (total <= 1e-6) return {Vec3d(), 0.0};
    return {ellipse.centre + sum / total, total};
}

BoundingBoxImpl<Vec3d> EllipseArc3d::GetBoundingBox() const {
    BoundingBoxImpl<Vec3d> box;
    for (const Vec3d& p : GetPoints()) box.ExpandToInclude(p);
    return box;
}

BoundingSphereImpl<Vec3d> EllipseArc3d::GetBoundingSphere() const {
    BoundingSphereImpl<Vec3d> sphere;
    for (const Vec3d& p : GetPoints()) sphere.ExpandToInclude(p);
    return sphere;
}
