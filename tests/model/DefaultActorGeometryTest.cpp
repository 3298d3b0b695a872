// The shared default shapes of barriers, visual-only actors and avatars.

#include "geometry/MeshGeometry.h"
#include "math/BoundingVolumes.h"
#include "math/Vec3d.h"
#include "model/actors/DefaultActorGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace {

void ExpectBox(const geometry::MeshGeometry& mesh, const Vec3d& low, const Vec3d& high) {
    const BoundingBoxImpl<Vec3d> box = mesh.GetBoundingBox();
    EXPECT_NEAR(low.x, box.min.x, 1e-12);
    EXPECT_NEAR(low.y, box.min.y, 1e-12);
    EXPECT_NEAR(low.z, box.min.z, 1e-12);
    EXPECT_NEAR(high.x, box.max.x, 1e-12);
    EXPECT_NEAR(high.y, box.max.y, 1e-12);
    EXPECT_NEAR(high.z, box.max.z, 1e-12);
}

bool HasPoint(const geometry::MeshGeometry& mesh, const Vec3d& p) {
    const std::vector<Vec3d>& points = mesh.GetPoints();
    return std::any_of(points.begin(), points.end(), [&](const Vec3d& q) {
        return std::abs(q.x - p.x) < 1e-9 && std::abs(q.y - p.y) < 1e-9 && std::abs(q.z - p.z) < 1e-9;
    });
}

TEST(DefaultActorGeometry, EachShapeIsBuiltOnceAndShared) {
    EXPECT_EQ(GetDefaultBarrierGeometry().get(), GetDefaultBarrierGeometry().get());
    EXPECT_EQ(GetDefaultVisOnlyGeometry().get(), GetDefaultVisOnlyGeometry().get());
    EXPECT_EQ(GetDefaultAvatarGeometry().get(), GetDefaultAvatarGeometry().get());
    EXPECT_NE(GetDefaultBarrierGeometry().get(), GetDefaultVisOnlyGeometry().get());

    // Concurrent requests all answer the one mesh.
    std::vector<const geometry::MeshGeometry*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&seen, i] { seen[i] = GetDefaultAvatarGeometry().get(); });
    }
    for (std::thread& t : threads) t.join();
    for (const geometry::MeshGeometry* mesh : seen) EXPECT_EQ(GetDefaultAvatarGeometry().get(), mesh);
}

TEST(DefaultActorGeometry, BarrierAndVisualShapesAreUnitBoxesJustAboveTheFloor) {
    for (const auto& mesh : {GetDefaultBarrierGeometry(), GetDefaultVisOnlyGeometry()}) {
        ASSERT_NE(nullptr, mesh);
        ExpectBox(*mesh, Vec3d(-0.5, 0.02, -0.5), Vec3d(0.5, 1.02, 0.5));
    }
    const geometry::MeshGeometry& box = *GetDefaultVisOnlyGeometry();
    EXPECT_EQ(8, box.GetPointCount());
    EXPECT_EQ(12, box.GetFaceCount());
    EXPECT_EQ(18, box.GetEdgeCount());  // closed: every edge between two faces
}

TEST(DefaultActorGeometry, TheAvatarIsAClosedFigureStandingOnItsFloorPointsAndFacingForward) {
    const geometry::MeshGeometry& figure = *GetDefaultAvatarGeometry();
    EXPECT_EQ(15, figure.GetPointCount());
    EXPECT_EQ(26, figure.GetFaceCount());
    EXPECT_EQ(39, figure.GetEdgeCount());
    ExpectBox(figure, Vec3d(-0.2375, 0.0, -0.1833), Vec3d(0.2375, 1.774425, 0.25));
    for (const Vec3d& p : {Vec3d(0.130242, 0, -0.060633), Vec3d(-0.130242, 0, -0.060633), Vec3d(0, 0, 0.057159),
                           Vec3d(0.2375, 1.476915, -0.112485), Vec3d(-0.2375, 1.476915, -0.112485),
                           Vec3d(0, 1.678152, 0.25)}) {
        EXPECT_TRUE(HasPoint(figure, p)) << p.x << " " << p.y << " " << p.z;
    }
    // Only the three floor points touch y = 0; the face is the one point at z = 0.25.
    int onFloor = 0, atFront = 0;
    for (const Vec3d& p : figure.GetPoints()) {
        onFloor += p.y == 0.0 ? 1 : 0;
        atFront += p.z == 0.25 ? 1 : 0;
        // Mirror image within 0.0001.
        const bool mirrored = std::any_of(figure.GetPoints().begin(), figure.GetPoints().end(), [&](const Vec3d& q) {
            return std::abs(q.x + p.x) < 1e-4 && std::abs(q.y - p.y) < 1e-4 && std::abs(q.z - p.z) < 1e-4;
        });
        EXPECT_TRUE(mirrored) << p.x << " " << p.y << " " << p.z;
    }
    EXPECT_EQ(3, onFloor);
    EXPECT_EQ(1, atFront);
    // The origin test of avatar validation: (0, 0.1, 0) lies in the box.
    const BoundingBoxImpl<Vec3d> box = figure.GetBoundingBox();
    EXPECT_TRUE(box.min.y <= 0.1 && box.min.x <= 0.0 && box.max.x >= 0.0 && box.min.z <= 0.0 &&
                box.max.z >= 0.0);
}

}  // namespace
