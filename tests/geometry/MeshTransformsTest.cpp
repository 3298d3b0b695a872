#include "geometry/MeshGeometry.h"

#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <functional>

namespace geometry {
namespace {

using namespace test;

// Two unit squares side by side (points 0 to 5), four faces facing +z.
MeshGeometry MakeTwoSquares() {
    return MeshGeometry({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}, {2, 1, 0}},
                        {{0, 1, 4}, {0, 4, 3}, {1, 2, 5}, {1, 5, 4}});
}

TEST(MeshTransforms, ComponentEditsMoveEachSelectedPointOnce) {
    const MeshGeometry start = MakeTwoSquares();
    const int face = start.FindFace({0, 1, 4});
    const int edge = start.FindEdge(1, 4);  // shares two vertices with the face
    const std::vector<ComponentID> ids = {Face(face), Edge(edge), Vertex(1), Vertex(99), Edge(-1), Whole()};
    const Axis3d alongX({1, 0, 0}, {0, 0, 0});
    Matrix4d shift;
    shift.m[14] = 1;  // translation (0, 0, 1)
    const struct {
        const char* name;
        std::function<void(MeshGeometry&)> edit;
        std::function<Vec3d(const Vec3d&)> map;
    } cases[] = {
        {"translate", [&](MeshGeometry& m) { m.TranslateComponents(ids, {0, 0, 1}); },
         [](const Vec3d& p) { return p + Vec3d(0, 0, 1); }},
        {"scale about", [&](MeshGeometry& m) { m.ScaleComponentsAbout(ids, {1, 1, 1}, 2); },
         [](const Vec3d& p) { return (p - Vec3d(1, 1, 1)) * 2.0 + Vec3d(1, 1, 1); }},
        {"scale along", [&](MeshGeometry& m) { m.ScaleComponentsAlong(ids, alongX, 3); },
         [](const Vec3d& p) { return Vec3d(3 * p.x, p.y, p.z); }},
        {"transform", [&](MeshGeometry& m) { m.TransformComponentsAbout(ids, {5, 5, 5}, shift); },
         [](const Vec3d& p) { return p + Vec3d(0, 0, 1); }},
    };
    for (const auto& c : cases) {
        MeshGeometry mesh = MakeTwoSquares();
        mesh.GetBoundingBox();
        c.edit(mesh);
        for (int i = 0; i < mesh.GetPointCount(); ++i) {
            const Vec3d before = start.GetPoints()[static_cast<std::size_t>(i)];
            const bool selected = i == 0 || i == 1 || i == 4;
            EXPECT_TRUE(VecNear(mesh.GetPoints()[static_cast<std::size_t>(i)], selected ? c.map(before) : before))
                << c.name << " point " << i;
        }
        BoundingBoxImpl<Vec3d> box;
        for (const Vec3d& p : mesh.GetPoints()) box.ExpandToInclude(p);
        EXPECT_EQ(mesh.GetBoundingBox().max, box.max) << c.name;  // the cache was dropped
        EXPECT_EQ(FaceTriples(mesh), FaceTriples(start)) << c.name;
    }
    // An empty list moves nothing.
    MeshGeometry mesh = MakeTwoSquares();
    mesh.TranslateComponents({}, {1, 1, 1});
    EXPECT_EQ(mesh.GetPoints(), start.GetPoints());
}

TEST(MeshTransforms, WholeMeshEdits) {
    const MeshGeometry start = MakeTwoSquares();
    MeshGeometry mesh = MakeTwoSquares();
    mesh.GetBoundingBox();
    mesh.Translate({1, 2, 3});
    EXPECT_EQ(mesh.GetBoundingBox().min, Vec3d(1, 2, 3));
    mesh.ScaleAbout({1, 2, 3}, 0.5);
    EXPECT_TRUE(VecNear(mesh.GetBoundingBox().max, {2, 2.5, 3}));

    // Along an axis: factor 1 changes nothing, 0 flattens onto the plane
    // through the axis origin normal to the axis.
    const Axis3d diagonal(Vec3d(1, 1, 0).GetNormalized(), {1, 0, 0});
    MeshGeometry same = MakeTwoSquares();
    same.ScaleAlong(diagonal, 1);
    EXPECT_EQ(same.GetPoints(), start.GetPoints());
    MeshGeometry flat = MakeTwoSquares();
    flat.ScaleAlong(diagonal, 0);
    for (const Vec3d& p : flat.GetPoints()) EXPECT_NEAR((p - Vec3d(1, 0, 0)).Dot(diagonal.direction), 0.0, 1e-12) << p;

    // The division by w is always made.
    Matrix4d projective;
    projective.m[15] = 2;
    MeshGeometry halved = MakeTwoSquares();
    halved.TransformAbout({0, 0, 0}, projective);
    EXPECT_TRUE(VecNear(halved.GetPoints()[5], {1, 0.5, 0}));
}

TEST(MeshTransforms, Mirroring) {
    const MeshGeometry start = MakeTwoSquares();
    const Plane3d plane(Vec3d(1, 0, 1).GetNormalized(), {3, 0, 0});
    MeshGeometry mesh = MakeTwoSquares();
    mesh.MirrorAcross(plane);
    // The faces turn with the points, so the image's normals are the
    // mirrored normals: the surface keeps its outward side.
    for (const Vec3d& n : mesh.GetFaceNormals()) EXPECT_TRUE(VecNear(n, plane.MirrorVector({0, 0, 1}))) << n;
    EXPECT_EQ(mesh.GetEdgeCount(), start.GetEdgeCount());
    mesh.MirrorAcross(plane);
    for (int i = 0; i < mesh.GetPointCount(); ++i) {
        EXPECT_TRUE(
            VecNear(mesh.GetPoints()[static_cast<std::size_t>(i)], start.GetPoints()[static_cast<std::size_t>(i)]));
    }
    EXPECT_EQ(FaceTriples(mesh), FaceTriples(start));
    EXPECT_EQ(EdgeRecords(mesh), EdgeRecords(start));

    // Components: listed faces turn (a face listed twice turns once), other
    // faces keep their winding; a list of points turns none.
    const Plane3d z0({0, 0, 1}, {0, 0, 0});
    const int a = start.FindFace({0, 1, 4}), b = start.FindFace({1, 2, 5});
    MeshGeometry faces = MakeTwoSquares();
    faces.MirrorComponentsAcross({Face(a), Face(b), Face(b), Face(99)}, z0);
    EXPECT_EQ(FaceTriples(faces),
              (std::vector<MeshIndexTriple>{{0, 4, 1}, {0, 4, 3}, {1, 5, 2}, {1, 5, 4}}));
    MeshGeometry points = MakeTwoSquares();
    points.MirrorComponentsAcross({Vertex(0), Face(a)}, Plane3d({1, 0, 0}, {0, 0, 0}));
    EXPECT_EQ(FaceTriples(points), FaceTriples(start));
    EXPECT_EQ(points.GetPoints()[1], Vec3d(-1, 0, 0));
    // Turning a face onto its unlisted twin leaves one face.
    MeshGeometry twins({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 1}});
    twins.MirrorComponentsAcross({Face(twins.FindFace({0, 1, 2}))}, z0);
    EXPECT_EQ(FaceTriples(twins), (std::vector<MeshIndexTriple>{{0, 2, 1}}));
    // An empty list changes nothing, caches included.
    RawMesh raw({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    raw.GetBoundingBox();
    raw.RawPoints()[1] = Vec3d(5, 0, 0);
    raw.MirrorComponentsAcross({}, z0);
    EXPECT_EQ(raw.GetBoundingBox().max.x, 1.0);
}

TEST(MeshTransforms, DeletesWholeObject) {
    const MeshGeometry mesh = MakeSquare();
    EXPECT_TRUE(mesh.DeletesWholeObject({Face(0), Face(1)}));
    EXPECT_FALSE(mesh.DeletesWholeObject({Face(0)}));
    EXPECT_TRUE(mesh.DeletesWholeObject({Vertex(0), Vertex(2)}));  // each face uses one
    EXPECT_TRUE(mesh.DeletesWholeObject({Edge(mesh.FindEdge(0, 2))}));
    EXPECT_FALSE(mesh.DeletesWholeObject({}));
    EXPECT_EQ(mesh.GetFaceCount(), 2);
}

TEST(MeshTransforms, SetEdgeLengths) {
    MeshGeometry mesh = MakeSquare();
    const int bottom = mesh.FindEdge(0, 1);
    mesh.GetBoundingBox();
    EXPECT_TRUE(mesh.SetEdgeLengths({Edge(bottom), Vertex(0), Edge(99)}, 2));
    const LineSeg3d s = mesh.GetSegmentForEdge(bottom);
    EXPECT_NEAR((s.end - s.start).Length(), 2.0, 1e-6);
    EXPECT_NEAR(mesh.GetBoundingBox().max.x - mesh.GetBoundingBox().min.x, 2.0, 1e-6);
    const std::vector<Vec3d> fitted = mesh.GetPoints();
    EXPECT_FALSE(mesh.SetEdgeLengths({Edge(bottom)}, (s.end - s.start).Length()));
    EXPECT_EQ(mesh.GetPoints(), fitted);
    EXPECT_FALSE(mesh.SetEdgeLengths({Face(0)}, 5));
}

}  // namespace
}  // namespace geometry
