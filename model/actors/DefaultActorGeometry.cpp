#include "model/actors/DefaultActorGeometry.h"

#include "geometry/GeometryParameters.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"
#include "math/Vec3d.h"

#include <array>
#include <vector>

namespace {

constexpr double kWeldTolerance = 1e-6;

boost::intrusive_ptr<geometry::MeshGeometry> MakeVisOnlyBox() {
    const double x0 = -0.5, x1 = 0.5, y0 = 0.02, y1 = 1.02, z0 = -0.5, z1 = 0.5;
    const std::array<Vec3d, 8> c = {Vec3d(x0, y0, z0), Vec3d(x1, y0, z0), Vec3d(x1, y0, z1), Vec3d(x0, y0, z1),
                                    Vec3d(x0, y1, z0), Vec3d(x1, y1, z0), Vec3d(x1, y1, z1), Vec3d(x0, y1, z1)};
    // Two triangles per face, counter-clockwise seen from outside.
    static constexpr int kFaces[6][4] = {{0, 1, 2, 3}, {4, 7, 6, 5}, {0, 4, 5, 1},
                                         {1, 5, 6, 2}, {2, 6, 7, 3}, {3, 7, 4, 0}};
    std::vector<Tri3d> triangles;
    for (const auto& f : kFaces) {
        triangles.emplace_back(c[f[0]], c[f[1]], c[f[2]]);
        triangles.emplace_back(c[f[0]], c[f[2]], c[f[3]]);
    }
    return new geometry::MeshGeometry(triangles, kWeldTolerance);
}

boost::intrusive_ptr<geometry::MeshGeometry> MakeAvatarFigure() {
    // Floor points, shoulders, crown, face, back, hips, chest, knees and the
    // sides of the head. The right side sits a few hundred-thousandths higher
    // than the left here and there, so no four points of the hull lie in one
    // plane and every face is one triangle.
    static constexpr double kPoints[15][3] = {
        {0.130242, 0.0, -0.060633},      {-0.130242, 0.0, -0.060633}, {0.0, 0.0, 0.057159},
        {0.2375, 1.476915, -0.112485},   {-0.2375, 1.476915, -0.112485}, {0.0, 1.774425, -0.06},
        {0.0, 1.678152, 0.25},           {0.0, 1.3, -0.1833},         {0.2, 0.95, -0.03},
        {-0.2, 0.95004, -0.03},          {0.0, 1.3, 0.235},           {0.18, 0.45, 0.0},
        {-0.18, 0.45003, 0.0},           {0.09, 1.7, 0.0},            {-0.09, 1.70002, 0.0}};
    // The convex hull of those points, counter-clockwise seen from outside.
    static constexpr int kTriangles[26][3] = {
        {0, 2, 1},   {0, 1, 7},   {0, 11, 2},  {0, 7, 3},   {0, 3, 11},  {1, 2, 12},  {1, 4, 7},
        {1, 12, 4},  {2, 11, 10}, {2, 10, 12}, {3, 7, 5},   {3, 5, 13},  {3, 6, 8},   {3, 13, 6},
        {3, 8, 11},  {4, 5, 7},   {4, 14, 5},  {4, 9, 6},   {4, 6, 14},  {4, 12, 9},  {5, 6, 13},
        {5, 14, 6},  {6, 11, 8},  {6, 9, 12},  {6, 10, 11}, {6, 12, 10}};
    const auto point = [](int i) { return Vec3d(kPoints[i][0], kPoints[i][1], kPoints[i][2]); };
    std::vector<Tri3d> triangles;
    triangles.reserve(26);
    for (const auto& t : kTriangles) triangles.emplace_back(point(t[0]), point(t[1]), point(t[2]));
    return new geometry::MeshGeometry(triangles, kWeldTolerance);
}

}  // namespace

boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultFloorGeometry() {
    static const boost::intrusive_ptr<geometry::MeshGeometry> mesh =
        RectangleGeometryParameters(10.0, 10.0).CreateMeshGeometry();
    return mesh;
}

boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultBarrierGeometry() {
    static const boost::intrusive_ptr<geometry::MeshGeometry> mesh =
        BlockGeometryParameters(1.0, 1.0, 1.0).CreateMeshGeometry();
    return mesh;
}

boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultVisOnlyGeometry() {
    static const boost::intrusive_ptr<geometry::MeshGeometry> mesh = MakeVisOnlyBox();
    return mesh;
}

boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultAvatarGeometry() {
    static const boost::intrusive_ptr<geometry::MeshGeometry> mesh = MakeAvatarFigure();
    return mesh;
}

boost::intrusive_ptr<geometry::MeshGeometry> MakeInclinedWalkway(double halfWidth, double inner, double outer,
                                                                 double top) {
    const double w = halfWidth;
    const Vec3d a(-w, 0.02, -outer), b(-w, 0.02, -inner), c(w, 0.02, -inner), d(w, 0.02, -outer);
    const Vec3d e(-w, top, inner), f(w, top, inner), g(-w, top, outer), h(w, top, outer);
    const std::vector<Tri3d> triangles = {Tri3d(a, b, c), Tri3d(a, c, d), Tri3d(b, e, f),
                                          Tri3d(b, f, c), Tri3d(e, g, h), Tri3d(e, h, f)};
    return new geometry::MeshGeometry(triangles, kWeldTolerance);
}
