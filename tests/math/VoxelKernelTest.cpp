#include "math/VoxelKernel.h"

#include "MathTestUtil.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_set>
#include <vector>

namespace {

using namespace vision;

TEST(VoxelKernel, GaussianKernel5) {
    const std::vector<KernelEntry>& k = GetGaussianKernel5();
    ASSERT_EQ(k.size(), 125u);
    EXPECT_EQ(k.front().di, -2);
    EXPECT_EQ(k.front().dj, -2);
    EXPECT_EQ(k.front().dk, -2);
    EXPECT_EQ(k[1].dk, -1);  // dk varies fastest
    EXPECT_EQ(k[5].dj, -1);
    EXPECT_EQ(k[25].di, -1);
    const KernelEntry& centre = k[62];
    EXPECT_EQ(centre.di, 0);
    EXPECT_EQ(centre.dj, 0);
    EXPECT_EQ(centre.dk, 0);
    EXPECT_EQ(centre.weight, static_cast<float>(1.0 / std::pow(2 * std::numbers::pi, 1.5)));
    EXPECT_NEAR(centre.weight, 0.0635, 0.0001);
    // Corner: r2 = 12.
    EXPECT_NEAR(k.front().weight, std::exp(-6.0) / std::pow(2 * std::numbers::pi, 1.5), kTol);
    EXPECT_EQ(&GetGaussianKernel5(), &k);
}

TEST(VoxelKernel, OtherKernels) {
    const std::vector<KernelEntry>& g3 = GetGaussianKernel3();
    ASSERT_EQ(g3.size(), 27u);
    EXPECT_EQ(g3[13].di, 0);
    EXPECT_EQ(g3[13].weight, static_cast<float>(1.0 / std::pow(std::numbers::pi, 1.5)));
    EXPECT_NEAR(g3[0].weight, std::exp(-6.0) / std::pow(std::numbers::pi, 1.5), kTol);

    EXPECT_EQ(GetBoxKernel5().size(), 125u);
    EXPECT_EQ(GetBoxKernel3().size(), 27u);
    for (const auto* kernel : {&GetBoxKernel5(), &GetBoxKernel3()}) {
        for (const KernelEntry& e : *kernel) EXPECT_EQ(e.weight, 1.0f);
    }
    ASSERT_EQ(GetUnitKernel().size(), 1u);
    EXPECT_EQ(GetUnitKernel()[0].di, 0);
    EXPECT_EQ(GetUnitKernel()[0].weight, 1.0f);
    EXPECT_EQ(&GetBoxKernel3(), &GetBoxKernel3());
}

TEST(VoxelKey, OrderingEqualityAndHash) {
    EXPECT_TRUE((VoxelKey{0, 0, 1} < VoxelKey{0, 1, 0}));
    EXPECT_TRUE((VoxelKey{-1, 5, 5} < VoxelKey{0, 0, 0}));
    EXPECT_FALSE((VoxelKey{0, 0, 0} < VoxelKey{0, 0, 0}));
    EXPECT_EQ((VoxelKey{1, 2, 3}), (VoxelKey{1, 2, 3}));
    EXPECT_NE((VoxelKey{1, 2, 3}), (VoxelKey{1, 3, 2}));

    // FNV-1a of each index, golden-ratio combined (reference values).
    const VoxelKeyHash h;
    EXPECT_EQ(h({0, 0, 0}), 0x4fe94f2a1bcf1a52ull);
    EXPECT_EQ(h({1, 2, 3}), 0x848a67670614c2afull);
    EXPECT_EQ(h({-1, 5, 5}), 0x082fbd0f2c4b0e8bull);
    EXPECT_EQ(std::hash<VoxelKey>()({1, 2, 3}), h({1, 2, 3}));

    std::unordered_set<VoxelKey> set;
    for (int i = 0; i < 10; ++i) set.insert({i, i, i});
    set.insert({3, 3, 3});
    EXPECT_EQ(set.size(), 10u);
}

TEST(VoxelKernel, TriangleProjectedIntoAFrame) {
    const double c = std::sqrt(0.5);
    const ProjectionFrame frame{{1, 2, 3}, {c, c, 0}, {0, 0, 1}, -1};
    OrientedTriangle tri;
    tri.p[0] = {1, 2, 3};
    tri.p[1] = {2, 2, 5};
    tri.p[2] = {0, 4, 10};
    tri.orientation = 1;
    const OrientedTriangle out = ProjectTriangleToFrame(tri, frame);
    EXPECT_TRUE(VecNear(out.p[0], {0, 0, 0}));
    EXPECT_TRUE(VecNear(out.p[1], {c, 2, 2}));
    EXPECT_TRUE(VecNear(out.p[2], {c, 7, 7}));  // third component: plain z difference
    EXPECT_EQ(out.orientation, -1);
}

}  // namespace
