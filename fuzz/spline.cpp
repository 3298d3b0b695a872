// Splines of imported drawings and curves: evaluation, basis values, knot
// search and the measures without a depth limit, fed arbitrary degrees,
// knots, weights and control points. No input may make them read outside
// their lists or run away.

#include "fuzz/FuzzTarget.h"

#include "math/Spline.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include <cmath>
#include <vector>

namespace {

bool Same(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool Same(const Vec2d& a, const Vec2d& b) { return Same(a.x, b.x) && Same(a.y, b.y); }
bool Same(const Vec3d& a, const Vec3d& b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }

// The point by the rule itself: every basis function, weighted, in order.
template <class T>
T EveryBasisPoint(const SplineImpl<T>& spline, double t)
{
  const int count = spline.GetBasisCount();
  if (count <= 0 || spline.controlPoints.size() < static_cast<std::size_t>(count) ||
      spline.weights.size() < static_cast<std::size_t>(count)) {
    return T{};
  }
  std::vector<double> b(static_cast<std::size_t>(count));
  double sum = 0.0;
  for (int i = 0; i < count; ++i) {
    b[i] = spline.GetBasisValue(t, i) * spline.weights[i];
    sum += b[i];
  }
  if (sum == 0.0) return T{};
  T acc{};
  for (int i = 0; i < count; ++i) acc += spline.controlPoints[i] * b[i] / sum;
  return T{} + acc;
}

template <class T>
void Exercise(const SplineImpl<T>& spline)
{
  const std::vector<double>& knots = spline.basis.knots;
  (void)spline.IsValid();
  const int count = spline.GetBasisCount();
  std::vector<double> at = knots;
  for (std::size_t i = 0; i + 1 < knots.size(); ++i) at.push_back(knots[i] * 0.75 + knots[i + 1] * 0.25);
  for (double t : at) {
    px::fuzz::Require(Same(EvaluateBezierPoint(spline, t, T{}), EveryBasisPoint(spline, t)),
                      "evaluation gives the point of every basis function to the last bit");
    (void)Spline::S_FindKnotSpan(t, knots);
    for (int i = -1; i <= count && i < 40; ++i) (void)spline.GetBasisValue(t, i);
  }
  if (knots.size() >= 2) (void)EvaluateBezierPoint(spline, (knots.front() + knots.back()) * 0.5, T{});
  (void)Spline::S_RefineParameters(knots, 3);

  // Each measure walks one leaf per knot span plus one per split at most.
  const std::size_t bound = knots.size() * (Spline::kWalkSplitsPerSpan + 1);
  const Spline::Analysis<T> analysis = Spline::S_GetAnalysis(spline, -1);
  px::fuzz::Require(analysis.parameters.size() <= bound, "the analysis stays within its bound");
  px::fuzz::Require(analysis.parameters.size() == analysis.lengths.size() &&
                        analysis.lengths.size() == analysis.points.size(),
                    "the analysis lists run side by side");
  (void)Spline::S_GetAnalysis(spline, 3);
  (void)Spline::S_GetCentroid(spline, -1);
  (void)Spline::S_GetCentroid(spline, 8);
  (void)Spline::S_GetLength(spline);
}

} // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input in(data, size);
  const std::uint8_t control = in.Byte();
  const bool raw = (control & 1) != 0;
  const bool threeD = (control & 2) != 0;
  // Degrees outside the knot count's reach are legal input too.
  const int degree = in.Int(-2, 5);
  const int knotCount = in.Int(0, 12);
  const int pointCount = in.Int(0, 10);
  std::vector<double> knots;
  for (int i = 0; i < knotCount; ++i) knots.push_back(raw ? in.Double() : in.Int(0, 8));
  std::vector<double> weights;
  for (int i = 0; i < pointCount; ++i) weights.push_back(raw ? in.Double() : in.Int(0, 4) * 0.5);
  if (threeD) {
    std::vector<Vec3d> points;
    for (int i = 0; i < pointCount; ++i) {
      const double x = in.Coordinate(raw);
      const double y = in.Coordinate(raw);
      const double z = in.Coordinate(raw);
      points.emplace_back(x, y, z);
    }
    Exercise(SplineImpl<Vec3d>(points, degree, weights, knots));
  } else {
    std::vector<Vec2d> points;
    for (int i = 0; i < pointCount; ++i) {
      const double x = in.Coordinate(raw);
      const double y = in.Coordinate(raw);
      points.emplace_back(x, y);
    }
    Exercise(SplineImpl<Vec2d>(points, degree, weights, knots));
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  // A clamped quadratic and a cubic on the grid, in 2D and 3D.
  const std::string quadratic = {'\0',    4,      6,      3,      0, 0, 0, 4, 4, 4, 2, 2, 2,
                                 0,       0,      8,      16,     32, 0};
  const std::string cubic = {'\2', 5, 8, 4, 0, 0, 0, 0, 4, 4, 4, 4, 2, 1, 1, 2,
                             0,    0, 0, 4, 8, 0, 12, 8, 4, 16, 0, 8};
  out.push_back(quadratic);
  out.push_back(cubic);
}
