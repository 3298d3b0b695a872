// Convex hulls and smallest enclosing circles of point sets (footprints and
// sizes of imported geometry), fed arbitrary coordinates.

#include "fuzz/FuzzTarget.h"

#include "math/Tri2d.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include <cmath>
#include <vector>

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input in(data, size);
  const bool raw = (in.Byte() & 1) != 0;
  std::vector<Vec2d> points;
  while (!in.Empty() && points.size() < 256) {
    const double x = in.Coordinate(raw);
    const double y = in.Coordinate(raw);
    points.emplace_back(x, y);
  }
  // The exact orientation test is exact only while its products neither
  // overflow nor underflow; beyond that the hull is not checked.
  const auto moderate = [](double v) { return v == 0.0 || (std::fabs(v) >= 1e-100 && std::fabs(v) <= 1e100); };
  bool inRange = true;
  for (const Vec2d& p : points) inRange = inRange && moderate(p.x) && moderate(p.y);
  const std::vector<Vec2d> hull = Vec2d::S_GetConvexHull(points);
  if (inRange) {
    px::fuzz::Require(hull.size() <= points.size() + 1,
                      "a hull ring has no more corners than points, plus the closing one");
  }
  const Vec3d circle = Vec2d::S_GetEnclosingCircle(points);
  if (points.empty()) px::fuzz::Require(circle.z == -1, "no points have no circle");

  // On the grid every value is exact, so every point must lie in the circle.
  if (!raw && !points.empty()) {
    for (const Vec2d& p : points) {
      const double d = std::hypot(p.x - circle.x, p.y - circle.y);
      px::fuzz::Require(d <= circle.z * (1 + 1e-9) + 1e-9, "the enclosing circle holds every point");
    }
  }
  // The hull's triangles as a fan, through the 2D triangle routines.
  std::vector<Tri2d> fan;
  for (std::size_t i = 2; i + 1 < hull.size(); ++i) fan.emplace_back(hull[0], hull[i - 1], hull[i]);
  for (const Vec2d& p : points) (void)Tri2d::S_Contains(fan, p);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const std::int8_t shapes[][12] = {
      {0, 0, 8, 0, 8, 8, 0, 8, 4, 4, 4, 4},       // square with a repeated inner point
      {0, 0, 4, 0, 8, 0, 12, 0, 16, 0, -4, 0},    // collinear
      {0, 0, 1, 1, 2, 4, 3, 9, -1, 1, -2, 4},     // parabola
  };
  for (const auto& shape : shapes) {
    std::string s(1, '\0');
    for (std::int8_t v : shape) s.push_back(static_cast<char>(v));
    out.push_back(s);
  }
}
