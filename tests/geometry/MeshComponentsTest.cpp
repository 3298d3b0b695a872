#include "geometry/MeshEdit.h"
#include "geometry/MeshGeometry.h"
#include "math/Curve3d.h"
#include "math/Segment3d.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

namespace geometry {
namespace {

using namespace test;

// A fan of four faces around vertex 0 (vertices 1 to 4 on a ring), plus a
// face (1,2,5) outside it and a face (3,6,7) touching the fan at vertex 3
// only.
MeshGeometry MakeFan() {
    return MeshGeometry({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 1, 0}, {-2, 0, 0}, {-2, 1, 0}},
                        {{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 1}, {1, 5, 2}, {3, 7, 6}});
}

// Three faces on the edge (0,1).
MeshGeometry MakeBook() {
    return MeshGeometry({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}}, {{0, 1, 2}, {0, 1, 3}, {0, 4, 1}});
}

std::vector<int> EdgesTouching(const MeshGeometry& mesh, std::initializer_list<int> vertices) {
    std::vector<int> edges;
    for (int i = 0; i < mesh.GetEdgeCount(); ++i) {
        const MeshEdge& e = mesh.GetEdge(i);
        for (const int v : vertices) {
            if (e.vertex0 == v || e.vertex1 == v) {
                edges.push_back(i);
                break;
            }
        }
    }
    return edges;
}

TEST(MeshComponents, CountsAndSingleComponents) {
    const MeshGeometry square = MakeSquare();
    EXPECT_EQ(square.GetComponentCount(kVertex | kEdge | kFace), 4 + 5 + 2);
    EXPECT_EQ(square.GetComponentCount(22), 11);
    EXPECT_EQ(square.GetComponentCount(kCurve), 0);
    EXPECT_EQ(square.GetComponentCount(kEdge | 256), 5);
    EXPECT_EQ(square.GetAllComponentIDs(3, 1, kFace),
              (std::vector<ComponentID>{{3, kFace, 1, 0}, {3, kFace, 1, 1}}));
    EXPECT_EQ(square.GetAllFaceComponentIDs(), (std::vector<ComponentID>{Face(0), Face(1)}));
    const MeshGeometry empty;
    EXPECT_EQ(empty.GetComponentCount(22), 0);
    EXPECT_TRUE(empty.GetConnectedVertexIndices({Vertex(0), Edge(0), Face(0)}).empty());
    EXPECT_TRUE(empty.GetAffectedComponentIDs({Vertex(0)}) == std::vector<ComponentID>{Vertex(0)});

    EXPECT_EQ(square.GetVertexPosition(Vertex(2)), Vec3d(1, 1, 0));
    EXPECT_EQ(square.GetVertexPosition(Vertex(4)), Vec3d());
    EXPECT_EQ(square.GetVertexPosition(Edge(2)), Vec3d());
    const LineSeg3d edge = square.GetEdgeSegment(Edge(1));  // (0,2)
    EXPECT_EQ(edge.start, Vec3d(0, 0, 0));
    EXPECT_EQ(edge.end, Vec3d(1, 1, 0));
    for (const ComponentID& bad : {Face(0), Edge(5), Edge(-1)}) {
        const LineSeg3d s = square.GetEdgeSegment(bad);
        EXPECT_EQ(s.start, Vec3d());
        EXPECT_EQ(s.end, Vec3d());
        EXPECT_EQ(square.GetComponentShape(bad).GetKind(), Curve3d::kNone);
    }
    const Curve3d shape = square.GetComponentShape(Edge(1));
    ASSERT_EQ(shape.GetKind(), Curve3d::kLine);
    EXPECT_EQ(shape.GetLine()->end, Vec3d(1, 1, 0));
    EXPECT_EQ(square.GetFaceTriangle(Face(1)), Tri3d({0, 0, 0}, {1, 1, 0}, {0, 1, 0}));
    EXPECT_EQ(square.GetFaceTriangle(Face(2)), Tri3d());
    EXPECT_EQ(square.GetFaceTriangle(Vertex(0)), Tri3d());
    EXPECT_EQ(square.GetTriangles(), (std::vector<Tri3d>{square.GetTriangleForFace(0), square.GetTriangleForFace(1)}));
    std::vector<Vec3f> floats{Vec3f(9, 9, 9)};
    square.AppendTrianglePointsF(floats);
    ASSERT_EQ(floats.size(), 7u);
    EXPECT_EQ(floats[3], Vec3f(1, 1, 0));
    std::vector<Vec3d> points;
    square.AppendTrianglePoints(points);
    EXPECT_EQ(points.size(), 6u);
}

TEST(MeshComponents, EdgeAndFaceLookups) {
    const MeshGeometry fan = MakeFan();
    // Faces: (0,1,2) (0,2,3) (0,3,4) (0,4,1) (1,5,2) (3,7,6)
    EXPECT_EQ(fan.FindFace({0, 4, 1}), 3);
    EXPECT_EQ(fan.FindFace({0, 1, 4}), -1);
    EXPECT_EQ(fan.FindFace({-1, -1, -1}), -1);
    const int e12 = fan.FindEdge(1, 2);
    EXPECT_EQ(fan.FindEdge(2, 1), -1);
    EXPECT_EQ(fan.GetFaceIndicesForEdge(e12), (std::pair<int, int>{0, 4}));
    EXPECT_EQ(fan.GetFaceIndicesForEdge(fan.FindEdge(6, 7)), (std::pair<int, int>{5, -1}));
    EXPECT_EQ(fan.GetFaceIndicesForEdge(99), (std::pair<int, int>{-1, -1}));
    EXPECT_EQ(fan.GetEdgeIndicesForFace(-1), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(fan.GetFaceNeighbours(0), (std::array<int, 3>{4, 1, 3}));  // across (1,2), (0,2), (0,1)
    EXPECT_EQ(fan.GetFaceNeighbours(5), (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(fan.GetFaceNeighbours(6), (std::array<int, 3>{-1, -1, -1}));

    const MeshEdge& edge = fan.GetEdge(e12);
    EXPECT_EQ(edge.GetFaceVertices(-1, 1), (MeshIndexTriple{-1, -1, -1}));
    EXPECT_EQ(edge.GetFaceVertices(7, 0), (MeshIndexTriple{-1, -1, -1}));
    const std::array<int, 6> both = edge.GetBothFaceVertices();
    const std::array<int, 6> expected1 = {0, 1, 2, 1, 5, 2}, expected2 = {1, 5, 2, 0, 1, 2};
    EXPECT_TRUE(both == expected1 || both == expected2);

    // Every code names its corner order for (a, b, o) = (1, 2, 9).
    const MeshEdge codes{1, 2, 9, -1, 1, 0};
    const MeshIndexTriple orders[] = {{1, 2, 9}, {1, 9, 2}, {2, 1, 9}, {2, 9, 1}, {9, 1, 2}, {9, 2, 1}};
    for (int code = 1; code <= 6; ++code) EXPECT_EQ(codes.GetFaceVertices(9, code), orders[code - 1]) << code;

    // Overrides replace an edge's faces; a face is never its own neighbour.
    const MeshFace& face0 = fan.GetFaces()[0];
    EXPECT_EQ(fan.GetNeighbourFacesWithOverrides(face0, nullptr), (std::vector<int>{4, 1, 3}));
    const std::map<int, std::vector<int>> overrides{{face0.edges[1], {0, 5}}};
    EXPECT_EQ(fan.GetNeighbourFacesWithOverrides(face0, &overrides), (std::vector<int>{4, 0, 5, 3}));

    EXPECT_EQ(fan.GetFacesUsingEdge(e12), (std::vector<int>{0, 4}));
    const MeshGeometry book = MakeBook();
    EXPECT_EQ(book.GetFacesUsingEdges({book.FindEdge(0, 1), book.FindEdge(0, 1), 42}), (std::vector<int>{0, 1, 2}));
}

TEST(MeshComponents, ConnectedIndices) {
    const MeshGeometry fan = MakeFan();
    const MeshGeometry book = MakeBook();
    const int e01 = fan.FindEdge(0, 1);
    const struct {
        const char* name;
        const MeshGeometry* mesh;
        std::vector<ComponentID> ids;
        std::vector<int> vertices;
        std::vector<int> edges;
        std::vector<int> faces;
    } cases[] = {
        {"vertex of four edges", &fan, {Vertex(0)}, {0, 1, 2, 3, 4}, EdgesTouching(fan, {0}), {0, 1, 2, 3}},
        {"edge", &fan, {Edge(e01)}, {0, 1}, EdgesTouching(fan, {0, 1}), {0, 3}},
        // A face's neighbours share an edge; (3,7,6) shares only a corner.
        {"face", &fan, {Face(2)}, {0, 3, 4}, {fan.FindEdge(0, 3), fan.FindEdge(0, 4), fan.FindEdge(3, 4)}, {1, 2, 3}},
        {"edge of three faces", &book, {Edge(book.FindEdge(0, 1))}, {0, 1}, EdgesTouching(book, {0, 1}), {0, 1, 2}},
        {"face on a three-face edge", &book, {Face(0)}, {0, 1, 2}, {0, 1, 4}, {0, 1, 2}},
        {"bad indices and kinds", &fan, {Vertex(8), Vertex(-1), Edge(99), Face(6), {-1, kCurve, -1, 0}, Whole()}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.mesh->GetConnectedVertexIndices(c.ids), c.vertices) << c.name;
        EXPECT_EQ(c.mesh->GetConnectedEdgeIndices(c.ids), c.edges) << c.name;
        EXPECT_EQ(c.mesh->GetConnectedFaceIndices(c.ids), c.faces) << c.name;
    }
    EXPECT_EQ(book.GetFaceIndicesForEdge(book.FindEdge(0, 1)), (std::pair<int, int>{-1, -1}));

    // The components whose geometry moves with a vertex: it, its edges and
    // faces, with the first id's object and geometry; no neighbour vertex.
    const std::vector<ComponentID> affected = fan.GetAffectedComponentIDs({{7, kVertex, 2, 1}});
    std::vector<ComponentID> expected{{7, kVertex, 2, 1}};
    for (const int e : EdgesTouching(fan, {1})) expected.emplace_back(7, kEdge, 2, e);
    for (const int f : {0, 3, 4}) expected.emplace_back(7, kFace, 2, f);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(affected, expected);
    // A face brings its corners, and through them their edges and faces.
    const std::vector<ComponentID> ofFace = fan.GetAffectedComponentIDs({{7, kFace, 2, 5}, {7, kFace, 2, 5}});
    EXPECT_EQ(std::count_if(ofFace.begin(), ofFace.end(), [](const ComponentID& id) { return id.kind == kVertex; }), 3);
    EXPECT_EQ(std::count(ofFace.begin(), ofFace.end(), ComponentID(7, kFace, 2, 1)), 1);  // around vertex 3
    EXPECT_TRUE(std::is_sorted(ofFace.begin(), ofFace.end()));
    EXPECT_TRUE(fan.GetAffectedComponentIDs({}).empty());

    EXPECT_EQ(fan.GetVertexIndicesOfComponents({Vertex(5), Edge(fan.FindEdge(2, 5)), Face(4)}),
              (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(fan.GetVertexIndicesOfComponents({Vertex(99), Edge(99), Face(99), Vertex(-3)}), std::vector<int>{});
}

TEST(MeshComponents, OpenEdgesAndRemainingFaces) {
    const MeshGeometry triangle({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 1, 2}});
    EXPECT_TRUE(triangle.TouchesOpenEdge({0}));
    const MeshGeometry tetrahedron = MakeTetrahedron();
    for (int f = 0; f < 4; ++f) EXPECT_FALSE(tetrahedron.TouchesOpenEdge({f})) << f;
    EXPECT_FALSE(tetrahedron.TouchesOpenEdge({0, 1, 2, 3, 17, -1}));
    EXPECT_TRUE(MakeSquare().TouchesOpenEdge({1}));
    EXPECT_FALSE(triangle.TouchesOpenEdge({}));

    const MeshGeometry fan = MakeFan();
    MeshEdit edit = MeshEdit::CollectDeletion(&fan, {Vertex(0), Face(4), Edge(fan.FindEdge(6, 7)), Edge(500)});
    edit.newTriangles = {{1, 2, 3}, {2, 8, 9}, {2, 3, 8}};  // the second names a point that does not exist
    edit.newPoints = {{5, 5, 5}};
    std::vector<std::array<int, 4>> faces;
    std::set<int> points;
    fan.CollectRemainingFaces(edit, faces, points);
    EXPECT_TRUE(faces.empty());
    EXPECT_EQ(points, (std::set<int>{1, 2, 3}));
    MeshEdit none;
    fan.CollectRemainingFaces(none, faces, points);
    EXPECT_EQ(faces.size(), 6u);
    EXPECT_EQ(faces[5], (std::array<int, 4>{5, 3, 7, 6}));
    EXPECT_EQ(fan.GetFaceCount(), 6);  // the mesh is not changed

    EXPECT_EQ(MeshGeometry::S_GetMeanPoint({}), Vec3d());
    EXPECT_TRUE(VecNear(MeshGeometry::S_GetMeanPoint({{1, 2, 3}, {2, 2, 2}, {0, 5, 1}}), {1, 3, 2}));
}

TEST(MeshComponents, WallTriangles) {
    const std::unordered_map<std::int32_t, std::int32_t> copies{{1, 11}, {2, 12}};
    const struct {
        MeshEdge edge;
        std::array<int, 6> walls;
    } cases[] = {
        // One face running a to b (codes 1, 4, 5), or b to a (2, 3, 6).
        {{1, 2, 5, -1, 1, 0}, {1, 12, 2, 1, 11, 12}},
        {{1, 2, 5, -1, 5, 0}, {1, 12, 2, 1, 11, 12}},
        {{1, 2, 5, -1, 2, 0}, {1, 2, 12, 1, 12, 11}},
        {{1, 2, -1, 5, 0, 6}, {1, 2, 12, 1, 12, 11}},
        {{1, 2, 5, -1, 9, 0}, {-1, -1, -1, -1, -1, -1}},
        // Two faces or none.
        {{1, 2, 5, 6, 1, 2}, {1, 12, 2, 1, 11, 12}},
        {{1, 2, -1, -1, 0, 0}, {1, 12, 2, 1, 11, 12}},
        // An end without a copy.
        {{1, 3, 5, -1, 2, 0}, {-1, -1, -1, -1, -1, -1}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.edge.GetWallTriangles(copies), c.walls) << c.edge.faceOrder0;
}

}  // namespace
}  // namespace geometry
