#include "geometry/MeshGeometry.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace geometry {
namespace {

using namespace test;

// Groups compared without their order: each group sorted, then the list.
IndexLists Sorted(IndexLists groups) {
    for (std::vector<int>& g : groups) std::sort(g.begin(), g.end());
    std::sort(groups.begin(), groups.end());
    return groups;
}

std::vector<int> AllFaces(const MeshGeometry& mesh) {
    std::vector<int> faces(static_cast<std::size_t>(mesh.GetFaceCount()));
    for (int i = 0; i < mesh.GetFaceCount(); ++i) faces[static_cast<std::size_t>(i)] = i;
    return faces;
}

TEST(MeshFaceGroups, EdgeConnectedGroups) {
    // Two triangles sharing an edge, and a lone one elsewhere.
    const MeshGeometry mesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {5, 5, 0}, {6, 5, 0}, {5, 6, 0}},
                            {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}});
    const int a = mesh.FindFace({0, 1, 2}), b = mesh.FindFace({0, 2, 3}), lone = mesh.FindFace({4, 5, 6});
    const IndexLists expected = Sorted({{a, b}, {lone}});
    for (const std::vector<int>& listed : std::vector<std::vector<int>>{{a, b, lone}, {lone, a, b}, {a, lone, b}}) {
        EXPECT_EQ(Sorted(mesh.GetEdgeConnectedFaceGroups(listed)), expected);
    }
    EXPECT_EQ(Sorted(mesh.GetEdgeConnectedFaceGroups()), expected);
    // A new group starts from the highest position left.
    EXPECT_EQ(mesh.GetEdgeConnectedFaceGroups({a, b, lone}), (IndexLists{{lone}, {b, a}}));
    EXPECT_TRUE(mesh.GetEdgeConnectedFaceGroups(std::vector<int>{}).empty());
    // Adjacency is over positions; a face that does not exist has no edges.
    EXPECT_EQ(mesh.GetEdgeAdjacency({a, 99, b}), (IndexGraph{{2}, {}, {0}}));
    EXPECT_EQ(Sorted(mesh.GetEdgeConnectedFaceGroups({a, 99, b})), Sorted({{a, b}, {99}}));
}

TEST(MeshFaceGroups, CoplanarGroupsAndPlanarPatches) {
    const MeshGeometry flat = MakeSquare();
    EXPECT_EQ(Sorted(flat.GetCoplanarFaceGroups(AllFaces(flat))), (IndexLists{{0, 1}}));
    EXPECT_EQ(Sorted(flat.GetPlanarPatches(AllFaces(flat))), (IndexLists{{0, 1}}));
    const MeshGeometry folded({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 1}}, {{0, 1, 2}, {0, 2, 3}});
    EXPECT_EQ(Sorted(folded.GetCoplanarFaceGroups(AllFaces(folded))), (IndexLists{{0}, {1}}));
    EXPECT_EQ(Sorted(folded.GetPlanarPatches(AllFaces(folded))), (IndexLists{{0}, {1}}));

    // A ridge: flat T1, two tilted faces T2 and T3, flat T4 at T1's level,
    // joined edge to edge. T1 and T4 share a plane and an edge-connected
    // group without touching.
    const MeshGeometry ridge({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0.5, 1}, {3, 1, 0}, {2, 2, 0}},
                             {{0, 1, 2}, {1, 3, 2}, {2, 3, 4}, {2, 4, 5}});
    const int t1 = ridge.FindFace({0, 1, 2}), t2 = ridge.FindFace({1, 3, 2}), t3 = ridge.FindFace({2, 3, 4}),
              t4 = ridge.FindFace({2, 4, 5});
    EXPECT_EQ(Sorted(ridge.GetPlanarPatches(AllFaces(ridge))), Sorted({{t1, t4}, {t2}, {t3}}));
    // Apart from each other they are two patches.
    EXPECT_EQ(Sorted(ridge.GetPlanarPatches({t1, t4})), Sorted({{t1}, {t4}}));
    EXPECT_EQ(Sorted(ridge.GetCoplanarFaceGroups({t1, t4})), Sorted({{t1, t4}}));

    // Degenerate faces and slivers join no plane group.
    const MeshGeometry sliver({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1e-9, 0}},
                              {{0, 1, 2}, {0, 3, 5}, {0, 2, 4}});
    EXPECT_EQ(Sorted(sliver.GetCoplanarFaceGroups(AllFaces(sliver))),
              Sorted({{sliver.FindFace({0, 1, 2}), sliver.FindFace({0, 2, 4})}, {sliver.FindFace({0, 3, 5})}}));
}

TEST(MeshFaceGroups, DirectionalPatchesOfAFloorWithAWall) {
    // A floor fan of four faces facing up (Y) around point 4, and a wall of
    // two faces standing on the floor's side z = 0.
    const MeshGeometry mesh({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}, {0, 0, 2}, {1, 0, 1}, {2, 2, 0}, {0, 2, 0}},
                            {{0, 4, 1}, {1, 4, 2}, {2, 4, 3}, {3, 4, 0}, {0, 1, 5}, {0, 5, 6}});
    std::vector<int> floor;
    for (const MeshIndexTriple& t : std::vector<MeshIndexTriple>{{0, 4, 1}, {1, 4, 2}, {2, 4, 3}, {0, 3, 4}}) {
        floor.push_back(mesh.FindFace(t));
    }
    std::vector<int> boundary, opposite, cuts;
    const IndexLists patches = mesh.GetDirectionalPatches({0, 1, 0}, AllFaces(mesh), &boundary, &opposite, &cuts);
    EXPECT_EQ(Sorted(patches), Sorted({floor}));  // the wall takes no part
    std::vector<int> expectedBoundary = {mesh.FindEdge(1, 2), mesh.FindEdge(2, 3), mesh.FindEdge(0, 3)};
    std::sort(boundary.begin(), boundary.end());
    std::sort(expectedBoundary.begin(), expectedBoundary.end());
    EXPECT_EQ(boundary, expectedBoundary);
    EXPECT_EQ(opposite, (std::vector<int>{4, 4, 4}));
    EXPECT_EQ(cuts, (std::vector<int>{mesh.FindEdge(0, 1)}));  // the wall's foot

    // Seen along the wall's own normal, the floor is edge-on instead.
    EXPECT_EQ(mesh.GetDirectionalPatches({0, 0, 1}, AllFaces(mesh)).size(), 1u);
    EXPECT_TRUE(mesh.GetDirectionalPatches({0, 1, 0}, {}).empty());
    EXPECT_EQ(mesh.GetDirectionalPatches({0, 1, 0}, {99}), IndexLists{});  // no such face: no part
}

TEST(MeshFaceGroups, DirectionalCutsWhereFacesFoldOrCrowd) {
    // Two faces on the edge (0,0,0)-(1,0,0), both lying on its +z side when
    // seen from above: folded onto each other.
    const MeshGeometry folded({{0, 0, 0}, {1, 0, 0}, {0.5, 0, 1}, {0.5, 1, 0.5}}, {{0, 2, 1}, {0, 1, 3}});
    std::vector<int> cuts;
    EXPECT_EQ(Sorted(folded.GetDirectionalPatches({0, 1, 0}, AllFaces(folded), nullptr, nullptr, &cuts)),
              (IndexLists{{0}, {1}}));
    EXPECT_EQ(cuts, (std::vector<int>{folded.FindEdge(0, 1)}));
    // Opened out (the second face on the -z side) they form one patch.
    const MeshGeometry open({{0, 0, 0}, {1, 0, 0}, {0.5, 0, 1}, {0.5, 1, -0.5}}, {{0, 2, 1}, {0, 1, 3}});
    cuts.clear();
    EXPECT_EQ(Sorted(open.GetDirectionalPatches({0, 1, 0}, AllFaces(open), nullptr, nullptr, &cuts)),
              (IndexLists{{0, 1}}));
    EXPECT_TRUE(cuts.empty());

    // Three faces on one edge: a cut.
    const MeshGeometry fan({{0, 0, 0}, {1, 0, 0}, {0.5, 0, 1}, {0.5, 0.3, -1}, {0.5, 0.6, 2}},
                           {{0, 2, 1}, {0, 1, 3}, {0, 4, 1}});
    std::vector<int> boundary;
    cuts.clear();
    EXPECT_EQ(fan.GetDirectionalPatches({0, 1, 0}, AllFaces(fan), &boundary, nullptr, &cuts).size(), 3u);
    EXPECT_EQ(cuts, (std::vector<int>{fan.FindEdge(0, 1)}));
    EXPECT_EQ(boundary.size(), 6u);
}

TEST(MeshFaceGroups, VertexConnectedEdgeGroups) {
    const MeshGeometry mesh({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {5, 5, 0}, {6, 5, 0}, {5, 6, 0}},
                            {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}});
    const int e01 = mesh.FindEdge(0, 1), e23 = mesh.FindEdge(2, 3), e12 = mesh.FindEdge(1, 2),
              e45 = mesh.FindEdge(4, 5);
    EXPECT_EQ(Sorted(mesh.GetVertexConnectedEdgeGroups({e01, e23, e45})), Sorted({{e01}, {e23}, {e45}}));
    EXPECT_EQ(Sorted(mesh.GetVertexConnectedEdgeGroups({e01, e23, e45, e12})), Sorted({{e01, e12, e23}, {e45}}));
    EXPECT_TRUE(mesh.GetVertexConnectedEdgeGroups({}).empty());
}

}  // namespace
}  // namespace geometry
