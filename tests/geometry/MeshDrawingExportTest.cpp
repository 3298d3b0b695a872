#include "geometry/DrawingGeometry.h"
#include "geometry/MeshEdit.h"
#include "geometry/MeshGeometry.h"

#include <gtest/gtest.h>

namespace geometry {
namespace {

MeshHandle TwoTriangles() {
    return MeshHandle(new MeshGeometry({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {{0, 1, 2}, {0, 2, 3}}));
}

TEST(MeshDrawingExport, FaceOutlinesLeaveInnerEdgesOut) {
    const MeshHandle mesh = TwoTriangles();
    const DrawingGeometryHandle plan = DrawingGeometry::S_CreateOnPlane({0, 0, 0}, {0, 0, 1});
    mesh->AppendAllFaceOutlinesToDrawing(plan.get());
    EXPECT_EQ(plan->GetShapeCount(), 4);
    EXPECT_EQ(plan->GetPointCount(), 4);
    // Seen from the side, the edges along the normal go and the other three
    // fall onto one segment, which noding keeps once.
    const DrawingGeometryHandle side = DrawingGeometry::S_CreateOnPlane({0, 0, 0}, {1, 0, 0});
    mesh->AppendFaceOutlinesToDrawing({0, 1, 9}, side.get());
    EXPECT_EQ(side->GetShapeCount(), 1);
    mesh->AppendAllFaceOutlinesToDrawing(nullptr);
}

TEST(MeshDrawingExport, WireframeAndEdges) {
    const MeshHandle mesh = TwoTriangles();
    const DrawingGeometryHandle plan = DrawingGeometry::S_CreateOnPlane({0, 0, 0}, {0, 0, 1});
    mesh->AppendWireframeToDrawing(plan.get());
    EXPECT_EQ(plan->GetShapeCount(), 5);
    EXPECT_EQ(plan->GetPointCount(), 4);
    const DrawingGeometryHandle some = DrawingGeometry::S_CreateOnPlane({0, 0, 0}, {0, 0, 1});
    mesh->AppendEdgesToDrawing({0, -1, 40}, some.get());
    EXPECT_EQ(some->GetShapeCount(), 1);
    EXPECT_EQ(some->GetPointCount(), 2);
}

TEST(MeshDrawingExport, EditSettersTakeListsOver) {
    const MeshHandle mesh = TwoTriangles();
    MeshEdit edit;
    std::vector<MeshIndexTriple> triangles{{0, 1, 3}};
    edit.SetNewTriangles(triangles);
    EXPECT_TRUE(triangles.empty());
    EXPECT_EQ(edit.newTriangles.size(), 1u);
    std::vector<Vec3d> points{{2, 2, 0}};
    edit.SetNewPoints(points);
    EXPECT_TRUE(points.empty());
    EXPECT_EQ(edit.newPoints.size(), 1u);
    edit.AddDeletedFaces({1, 1, 0});
    EXPECT_EQ(edit.deletedFaces.size(), 2u);
    edit.AddDeletedVertices({3});
    EXPECT_EQ(edit.deletedVertices.size(), 1u);
    edit.AddDeletedEdges(mesh.get(), {0, -1, 99});
    ASSERT_EQ(edit.deletedEdges.size(), 1u);
    const MeshEdge& e = mesh->GetEdge(0);
    EXPECT_EQ(edit.deletedEdges.count({e.vertex0, e.vertex1}), 1u);
    edit.AddDeletedEdges(nullptr, {1});
    EXPECT_EQ(edit.deletedEdges.size(), 1u);
}

}  // namespace
}  // namespace geometry
