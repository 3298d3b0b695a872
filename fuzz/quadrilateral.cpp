// Four-cornered faces (box faces, imported quads): every shape test and
// measure, the split into triangles and the 2D quad split, fed arbitrary
// corners.

#include "fuzz/FuzzTarget.h"

#include "math/Plane3d.h"
#include "math/Quad3d.h"
#include "math/Tri2d.h"
#include "math/Vec2d.h"

#include <vector>

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input in(data, size);
  const bool raw = (in.Byte() & 1) != 0;
  Vec3d corners[4];
  for (Vec3d& c : corners) {
    c.x = in.Coordinate(raw);
    c.y = in.Coordinate(raw);
    c.z = in.Coordinate(raw);
  }
  const Quad3d quad(corners[0], corners[1], corners[2], corners[3]);
  const int zeroEdges = quad.CountZeroEdges();
  px::fuzz::Require(zeroEdges >= 0 && zeroEdges <= 4, "zero edges are counted from 0 to 4");
  (void)quad.HasNoZeroEdge();
  (void)quad.HasStraightCorner();
  (void)quad.HasZeroDiagonal();
  (void)quad.IsDegenerate();
  (void)quad.IsPlanar();
  (void)quad.IsSimple();
  (void)quad.IsConvex();
  (void)quad.GetArea();
  (void)quad.GetCenter();
  (void)quad.GetCentroid();
  (void)quad.GetNormal();
  (void)quad.GetPlane();
  const std::vector<Tri3d> triangles = Quad3d::SplitIntoTriangles(quad);
  px::fuzz::Require(triangles.size() <= 2, "a face splits into at most two triangles");

  std::vector<Tri2d> flat;
  Tri2d::S_SplitQuad(Vec2d(corners[0].x, corners[0].z), Vec2d(corners[1].x, corners[1].z),
                     Vec2d(corners[2].x, corners[2].z), Vec2d(corners[3].x, corners[3].z), flat);
  px::fuzz::Require(flat.size() == 2, "the 2D split appends two triangles");
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const std::int8_t faces[][12] = {
      {0, 0, 0, 8, 0, 0, 8, 0, 8, 0, 0, 8},    // planar square
      {0, 0, 0, 8, 0, 0, 0, 0, 8, 8, 0, 8},    // bow tie
      {0, 0, 0, 8, 0, 0, 8, 4, 8, 0, 0, 8},    // not planar
      {0, 0, 0, 0, 0, 0, 8, 0, 8, 0, 0, 8},    // a zero edge
      {0, 0, 0, 8, 0, 0, 2, 0, 2, 0, 0, 8},    // reflex corner
  };
  for (const auto& face : faces) {
    std::string s(1, '\0');
    for (std::int8_t v : face) s.push_back(static_cast<char>(v));
    out.push_back(s);
  }
}
