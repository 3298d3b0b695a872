#include "geometry/MeshEdit.h"
#include "geometry/MeshGeometry.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

namespace geometry {
namespace {

using namespace test;

// Unit cube with outward faces, two triangles per side.
MeshGeometry MakeCube() {
    const std::vector<Vec3d> p = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}};
    return MeshGeometry(p, {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                            {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}});
}

// Three faces in a strip, the middle one wound against the others.
MeshGeometry MakeStrip(bool middleReversed) {
    const std::vector<Vec3d> p = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0, 2, 0}};
    return MeshGeometry(p, {{0, 1, 2}, middleReversed ? MeshIndexTriple{1, 2, 3} : MeshIndexTriple{1, 3, 2}, {2, 3, 4}});
}

std::vector<double> NormalZ(const MeshGeometry& mesh) {
    std::vector<double> z;
    for (const Vec3d& n : mesh.GetFaceNormals()) z.push_back(n.z);
    return z;
}

bool AllOutward(const MeshGeometry& closed) {
    const Vec3d centre = closed.GetCentroid().first;
    for (const Tri3d& t : closed.GetTriangles()) {
        const Vec3d n = (t.b - t.a).Cross(t.c - t.a);
        if (!(((t.a + t.b + t.c) / 3.0 - centre).Dot(n) > 0.0)) return false;
    }
    return true;
}

TEST(MeshEdit, EmptyEditDropsUnusedPoints) {
    RawMesh mesh({{9, 9, 9}, {0, 0, 0}, {1, 0, 0}, {8, 8, 8}, {0, 1, 0}, {1, 1, 0}}, {});
    mesh.SetRawFaces({{2, 5, 4}, {1, 2, 4}});  // canonical, not sorted
    MeshEdit edit;
    edit.Apply(&mesh);
    EXPECT_EQ(mesh.GetPoints(), (std::vector<Vec3d>{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}));
    EXPECT_EQ(edit.vertexMap, (std::vector<std::int32_t>{-1, 0, 1, -1, 2, 3}));
    EXPECT_EQ(FaceTriples(mesh), (std::vector<MeshIndexTriple>{{0, 1, 2}, {1, 3, 2}}));
    EXPECT_EQ(edit.faceMap, (std::vector<std::int32_t>{1, 0}));
    EXPECT_EQ(mesh.GetEdgeCount(), 5);
    MeshEdit().Apply(nullptr);
}

TEST(MeshEdit, AddsPointsAndTrianglesSafely) {
    MeshGeometry mesh = MakeSquare();
    MeshEdit edit;
    edit.newPoints = {{2, 0, 0}, {2, 1, 0}};
    edit.newTriangles = {
        {1, 4, 5},    // two new points
        {1, 5, 2},
        {2, 1, 5},    // the same face again, not turned
        {0, 1, 7},    // a point that does not exist
        {-1, 0, 1},
        {4, 4, 5},    // one point twice
        {0, 1, 2},    // equal to an old face
    };
    edit.deletedFaces = {1, 42};
    edit.Apply(&mesh);
    EXPECT_EQ(mesh.GetPointCount(), 5);  // point 3 went with face 1
    EXPECT_EQ(edit.vertexMap, (std::vector<std::int32_t>{0, 1, 2, -1, 3, 4}));
    EXPECT_EQ(FaceTriples(mesh), (std::vector<MeshIndexTriple>{{0, 1, 2}, {1, 3, 4}, {1, 4, 2}}));
    // Sources: old faces 0, 1, then new triangles 2 to 8; equal faces share.
    EXPECT_EQ(edit.faceMap, (std::vector<std::int32_t>{0, -1, 1, 2, 2, -1, -1, -1, 0}));
}

TEST(MeshEdit, DeletingComponents) {
    const MeshGeometry cube = MakeCube();
    const auto facesUsing = [&cube](int v) {
        int n = 0;
        for (const MeshFace& f : cube.GetFaces()) n += std::count(f.vertices, f.vertices + 3, v) ? 1 : 0;
        return n;
    };

    // A vertex takes the faces around it, and nothing else.
    MeshGeometry mesh(cube);
    ASSERT_TRUE(mesh.CanDeleteComponents({Vertex(6)}));
    mesh.DeleteComponents({Vertex(6), Vertex(77)});
    EXPECT_EQ(mesh.GetFaceCount(), 12 - facesUsing(6));
    EXPECT_EQ(mesh.GetPointCount(), 7);
    for (const Vec3d& p : mesh.GetPoints()) EXPECT_NE(p, Vec3d(1, 1, 1));
    EXPECT_EQ(mesh.GetTriangles().size(), static_cast<std::size_t>(12 - facesUsing(6)));

    // An edge takes its two faces; their other corners stay while used.
    MeshGeometry cut(cube);
    const int edge = cube.FindEdge(0, 2);
    cut.DeleteComponents({Edge(edge), Edge(99)});
    EXPECT_EQ(cut.GetFaceCount(), 10);
    EXPECT_EQ(cut.GetPointCount(), 8);
    EXPECT_EQ(cut.FindEdge(0, 2), -1);

    // Faces; the last face of a point takes the point.
    MeshGeometry faces(MakeSquare());
    faces.DeleteComponents({Face(1), Face(-4), {-1, kCurve, -1, 0}});
    EXPECT_EQ(faces.GetPoints(), (std::vector<Vec3d>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}));
    EXPECT_EQ(FaceTriples(faces), (std::vector<MeshIndexTriple>{{0, 1, 2}}));

    // Unused points only.
    MeshGeometry spare({{5, 5, 5}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 2, 3}});
    spare.RemoveUnusedPoints();
    EXPECT_EQ(spare.GetPointCount(), 3);
    EXPECT_EQ(FaceTriples(spare), (std::vector<MeshIndexTriple>{{0, 1, 2}}));
}

TEST(MeshEdit, FlippingFaces) {
    MeshGeometry mesh = MakeCube();
    EXPECT_TRUE(mesh.FlipNormals({}).empty());
    const std::vector<ComponentID> listed = {{4, kFace, 2, 3}, {4, kVertex, 2, 0}, {4, kFace, 2, 12}, {4, kFace, 2, 8}};
    const std::vector<Tri3d> before = mesh.GetTriangles();
    const std::vector<ComponentID> flipped = mesh.FlipNormals(listed);
    ASSERT_EQ(flipped.size(), 2u);  // the vertex and the bad face are dropped
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(flipped[k].objectId, 4);
        EXPECT_EQ(flipped[k].geometryIndex, 2);
        EXPECT_EQ(flipped[k].kind, kFace);
        // The id follows its face, now reversed.
        const Tri3d old = before[static_cast<std::size_t>(k == 0 ? 3 : 8)];
        EXPECT_TRUE(mesh.GetTriangleForFace(flipped[k].index).IsEqual(Tri3d(old.a, old.c, old.b), 0.0));
    }
    EXPECT_FALSE(AllOutward(mesh));
    const std::vector<ComponentID> back = mesh.FlipNormals(flipped);
    EXPECT_TRUE(AllOutward(mesh));
    EXPECT_EQ(FaceTriples(mesh), FaceTriples(MakeCube()));
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_TRUE(mesh.GetTriangleForFace(back[k].index).IsEqual(before[k == 0 ? 3u : 8u], 0.0));
    }

    // A predicate chooses; the rest keep their index in the answer.
    MeshGeometry square = MakeSquare();
    const std::vector<ComponentID> chosen =
        square.FlipFacesWhere({Face(0), Face(1)}, [](const Tri3d& t) { return t.c.x == 0.0; });
    EXPECT_EQ(FaceTriples(square), (std::vector<MeshIndexTriple>{{0, 1, 2}, {0, 3, 2}}));
    EXPECT_EQ(chosen, (std::vector<ComponentID>{Face(0), Face(1)}));

    // Flipping a face whose reverse exists leaves one face.
    MeshGeometry both({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 1}});
    EXPECT_EQ(both.FlipNormals({Face(0)}), std::vector<ComponentID>{Face(0)});
    EXPECT_EQ(FaceTriples(both), (std::vector<MeshIndexTriple>{{0, 2, 1}}));

    MeshGeometry all = MakeCube();
    all.FlipAllFaces();
    EXPECT_EQ(all.GetFaceCount(), 12);
    for (const Tri3d& t : all.GetTriangles()) {
        const Vec3d n = (t.b - t.a).Cross(t.c - t.a);
        EXPECT_LT(((t.a + t.b + t.c) / 3.0 - Vec3d(0.5, 0.5, 0.5)).Dot(n), 0.0);
    }
}

TEST(MeshEdit, AligningNormals) {
    // Seeded at an end face only the middle face turns; seeded at the middle
    // both ends turn.
    MeshGeometry strip = MakeStrip(true);
    EXPECT_EQ(NormalZ(strip), (std::vector<double>{1, -1, 1}));
    strip.AlignNormalsWithFace(Face(0));
    EXPECT_EQ(FaceTriples(strip), FaceTriples(MakeStrip(false)));
    MeshGeometry middle = MakeStrip(true);
    middle.AlignNormalsWithFace(Face(1));
    EXPECT_EQ(NormalZ(middle), (std::vector<double>{-1, -1, -1}));
    for (const ComponentID& ignored : {Face(3), Vertex(0), Edge(1)}) {
        MeshGeometry same = MakeStrip(true);
        same.AlignNormalsWithFace(ignored);
        EXPECT_EQ(FaceTriples(same), FaceTriples(MakeStrip(true)));
    }

    // An edge of three faces is not crossed.
    const std::vector<Vec3d> p = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}, {0, 2, 0}};
    MeshGeometry book(p, {{0, 1, 2}, {0, 1, 3}, {0, 4, 1}, {1, 2, 5}});
    const std::vector<MeshIndexTriple> faces = FaceTriples(book);
    book.AlignNormalsWithFace(Face(book.FindFace({0, 1, 3})));
    EXPECT_EQ(FaceTriples(book), faces);
    // (1,2,5) runs (1,2) as (0,1,2) does: that face turns, and the walk
    // stops at (0,1).
    book.AlignNormalsWithFace(Face(book.FindFace({1, 2, 5})));
    EXPECT_GE(book.FindFace({1, 2, 5}), 0);
    EXPECT_EQ(book.FindFace({0, 1, 2}), -1);
    EXPECT_GE(book.FindFace({0, 2, 1}), 0);
    EXPECT_GE(book.FindFace({0, 1, 3}), 0);

    // Towards a direction, and away from the centroid.
    MeshGeometry square({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 3, 2}});
    const std::vector<ComponentID> ids = square.AlignNormalsInDirection({Face(1), Face(0)}, {0, 0, 2});
    EXPECT_EQ(NormalZ(square), (std::vector<double>{1, 1}));
    EXPECT_EQ(ids, (std::vector<ComponentID>{Face(1), Face(0)}));
    square.AlignNormalsInDirection({0, 0, -1});
    EXPECT_EQ(NormalZ(square), (std::vector<double>{-1, -1}));

    MeshGeometry cube = MakeCube();
    cube.FlipNormals({Face(2), Face(7)});
    EXPECT_FALSE(AllOutward(cube));
    cube.AlignNormalsOutFromCentroid();
    EXPECT_TRUE(AllOutward(cube));
    cube.FlipAllFaces();
    EXPECT_EQ(cube.AlignNormalsOutFromCentroid({Face(0), Vertex(1)}).size(), 1u);
}

TEST(MeshEdit, DuplicatingAndAddingFaces) {
    MeshGeometry cube = MakeCube();
    const std::vector<ComponentID> copies = cube.DuplicateFaces({{6, kFace, 1, 0}, {6, kFace, 1, 1}, Face(40), Vertex(0)});
    ASSERT_EQ(copies.size(), 2u);
    EXPECT_EQ(cube.GetFaceCount(), 14);
    EXPECT_EQ(cube.GetPointCount(), 12);  // four corners copied once each
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(copies[k].objectId, 6);
        EXPECT_EQ(copies[k].geometryIndex, 1);
        const MeshFace& f = cube.GetFaces()[static_cast<std::size_t>(copies[k].index)];
        for (const int v : f.vertices) EXPECT_GE(v, 8);  // shares no vertex with the rest
        const Tri3d original = MakeCube().GetTriangleForFace(static_cast<int>(k));
        EXPECT_TRUE(cube.GetTriangleForFace(copies[k].index).IsEqual(original, 0.0));
    }
    EXPECT_TRUE(cube.DuplicateFaces({Vertex(0), Face(-1)}).empty());
    EXPECT_EQ(cube.GetFaceCount(), 14);

    MeshGeometry square = MakeSquare();
    EXPECT_DOUBLE_EQ(square.GetTotalFaceArea(), 1.0);
    std::vector<int> edges = {77}, faces;
    square.AddTriangles({{1, 4, 2}, {2, 1, 4}, {0, 1, 9}, {0, 1, 2}}, &edges, &faces);
    // Triangles naming missing points are dropped; one equal to an existing
    // face reports that face.
    EXPECT_EQ(FaceTriples(square), FaceTriples(MakeSquare()));
    EXPECT_EQ(faces, std::vector<int>{0});  // equal to an existing face
    EXPECT_EQ(edges, (std::vector<int>{77, 0, 1, 3}));

    MeshGeometry grown({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}}, {{0, 1, 2}});
    EXPECT_DOUBLE_EQ(grown.GetTotalFaceArea(), 0.5);
    std::vector<int> newEdges, newFaces;
    grown.AddTriangles({{0, 2, 3}, {1, 4, 2}}, &newEdges, &newFaces);
    EXPECT_EQ(newFaces, (std::vector<int>{1, 2}));
    EXPECT_EQ(newEdges, (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_DOUBLE_EQ(grown.GetTotalFaceArea(), 1.5);
    grown.AddTriangles({});
    EXPECT_EQ(grown.GetFaceCount(), 3);
}

}  // namespace
}  // namespace geometry
