#include "geometry/PickBeam.h"

#include "geometry/CuboidGeometry.h"
#include "math/Quad3d.h"
#include "math/Segment3d.h"
#include "math/Tri3d.h"

#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace geometry {
namespace {

using test::MakeBeam;

TEST(PickBeam, DefaultBeamHoldsNothing) {
    const PickBeam beam;
    EXPECT_EQ(beam.GetNearDistance(), std::numeric_limits<double>::infinity());
    EXPECT_FALSE(beam.IsCrossing());
    EXPECT_EQ(beam.GetClipBox(), nullptr);
    EXPECT_EQ(beam.GetEyeFrame().zAxis, Vec3d());
    EXPECT_EQ(beam.GetCornerRay(0).direction, Vec3d());
    EXPECT_TRUE(beam.IsClipped({0, 0, 0}));
    EXPECT_FALSE(beam.ContainsPoint({0, 0, 0}));
}

TEST(PickBeam, PointsAndPlaneDistance) {
    const CuboidGeometry clip(BoundingBoxImpl<Vec3d>({-5, -5, -5}, {5, 5, 5}));
    const PickBeam beam = MakeBeam(-1, 1, -1, 1, true, 10, 2, &clip);
    const struct {
        const char* name;
        Vec3d point;
        bool contained;
        bool clipped;
        double planeDistance;
    } cases[] = {
        {"centre", {0, 0, 0}, true, false, 0},
        {"on a side plane", {1, 0, 0}, true, false, 0},
        {"5e-7 outside", {1 + 5e-7, 0, 0}, true, false, 5e-7},
        {"2e-6 outside", {1 + 2e-6, 0, 0}, false, false, 2e-6},
        {"outside two planes", {3, -4, 0}, false, false, 3},
        {"at the near distance", {0, 0, 8}, false, true, 0},  // outside the clip box too
        {"nearer than the near distance", {0, 0, 8.5}, false, true, 0},
        {"outside the clip box", {0, 0, -6}, false, true, 0},
        {"NaN", {std::nan(""), 0, 0}, false, false, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(beam.ContainsPoint(c.point), c.contained) << c.name;
        EXPECT_EQ(beam.IsClipped(c.point), c.clipped) << c.name;
        EXPECT_NEAR(beam.GetMaxPlaneDistance(c.point), c.planeDistance, 1e-12) << c.name;
    }
    // Without the clip box the near distance alone clips.
    const PickBeam open = MakeBeam(-1, 1, -1, 1, true, 10, 2);
    EXPECT_TRUE(open.ContainsPoint({0, 0, 8}));
    EXPECT_FALSE(open.ContainsPoint({0, 0, 8.5}));
    EXPECT_TRUE(open.ContainsPoint({0, 0, -600}));
}

TEST(PickBeam, SegmentsTrianglesAndQuads) {
    const Tri3d inside({-0.5, -0.5, 0}, {0.5, -0.5, 0}, {0, 0.5, 0});
    const Tri3d covering({-100, -100, 0}, {100, -100, 0}, {0, 100, 0});
    const Tri3d halfIn({0, 0, 0}, {5, 0, 0}, {5, 5, 0});
    const Tri3d away({5, 5, 0}, {6, 5, 0}, {6, 6, 0});
    const struct {
        const char* name;
        Tri3d triangle;
        bool crossing, crossingOutline, enclosing;
    } triangles[] = {
        {"inside", inside, true, true, true},
        {"covering the rectangle", covering, true, false, false},
        {"partly inside", halfIn, true, true, false},
        {"away", away, false, false, false},
    };
    const PickBeam crossing = MakeBeam(-1, 1, -1, 1, true);
    const PickBeam enclosing = MakeBeam(-1, 1, -1, 1, false);
    for (const auto& c : triangles) {
        EXPECT_EQ(crossing.ContainsTriangle(c.triangle, false), c.crossing) << c.name;
        EXPECT_EQ(crossing.ContainsTriangle(c.triangle, true), c.crossingOutline) << c.name;
        EXPECT_EQ(enclosing.ContainsTriangle(c.triangle, false), c.enclosing) << c.name;
    }

    // A quad counts when one of its two triangles does.
    const Quad3d coveringSquare({-50, -50, 0}, {50, -50, 0}, {50, 50, 0}, {-50, 50, 0});
    const Quad3d cornerSquare({0.5, 0.5, 0}, {3, 0.5, 0}, {3, 3, 0}, {0.5, 3, 0});
    const Quad3d innerSquare({-0.5, -0.5, 0}, {0.5, -0.5, 0}, {0.5, 0.5, 0}, {-0.5, 0.5, 0});
    EXPECT_TRUE(crossing.ContainsQuad(coveringSquare, false));
    // The outline test runs on the two triangles, so their shared diagonal
    // counts as an edge.
    EXPECT_TRUE(crossing.ContainsQuad(coveringSquare, true));
    const Quad3d offDiagonal({-50, 2, 0}, {50, 2, 0}, {50, 100, 0}, {-50, 100, 0});
    EXPECT_FALSE(crossing.ContainsQuad(offDiagonal, true));
    EXPECT_TRUE(crossing.ContainsQuad(cornerSquare, true));
    EXPECT_FALSE(enclosing.ContainsQuad(cornerSquare, false));
    EXPECT_TRUE(enclosing.ContainsQuad(innerSquare, false));

    // The corner rays' hits must lie in front and inside the clip box too.
    EXPECT_FALSE(MakeBeam(-1, 1, -1, 1, true, 10, 20).ContainsTriangle(covering, false));
    const CuboidGeometry highClip(BoundingBoxImpl<Vec3d>({-5, -5, 1}, {5, 5, 5}));
    EXPECT_FALSE(MakeBeam(-1, 1, -1, 1, true, 10, 0, &highClip).ContainsTriangle(covering, false));

    // A degenerate triangle over a tiny rectangle is never caught by its
    // corner rays; the same shape a little larger is.
    const PickBeam tiny = MakeBeam(-5e-5, 5e-5, -5e-5, 5e-5, true);
    const Tri3d sliver({-3e-4, -3e-4, 0}, {3e-4, -3e-4, 0}, {0, 3e-4, 0});  // area 1.8e-7
    const Tri3d larger({-1e-3, -1e-3, 0}, {1e-3, -1e-3, 0}, {0, 1e-3, 0});  // area 2e-6
    EXPECT_FALSE(tiny.ContainsTriangle(sliver, false));
    EXPECT_TRUE(tiny.ContainsTriangle(larger, false));

    const struct {
        const char* name;
        LineSeg3d segment;
        bool crossing, enclosing;
    } segments[] = {
        {"inside", {{-0.5, 0, 0}, {0.5, 0.5, 0}}, true, true},
        {"through the rectangle", {{-5, 0, 0}, {5, 0.2, 0}}, true, false},
        {"one end inside", {{0, 0, 0}, {5, 0, 0}}, true, false},
        {"past a corner", {{0, 3, 0}, {3, 0, 0}}, false, false},
        {"away", {{5, 5, 0}, {6, 6, 0}}, false, false},
        {"through, behind the near distance", {{-5, 0, 9.5}, {5, 0, 9.5}}, false, false},
    };
    const PickBeam nearCrossing = MakeBeam(-1, 1, -1, 1, true, 10, 1);
    const PickBeam nearEnclosing = MakeBeam(-1, 1, -1, 1, false, 10, 1);
    for (const auto& c : segments) {
        EXPECT_EQ(nearCrossing.ContainsSegment(c.segment), c.crossing) << c.name;
        EXPECT_EQ(nearCrossing.ContainsSegment(c.segment.start, c.segment.end), c.crossing) << c.name;
        EXPECT_EQ(nearEnclosing.ContainsSegment(c.segment), c.enclosing) << c.name;
    }
}

TEST(PickBeam, SpheresAndBoxes) {
    const PickBeam crossing = MakeBeam(-1, 1, -1, 1, true, 10, 2);
    const PickBeam enclosing = MakeBeam(-1, 1, -1, 1, false, 10, 2);
    const struct {
        const char* name;
        Vec3d centre;
        double radius;
        bool crossing, enclosing;
    } spheres[] = {
        {"centre 0.5 outside", {1.5, 0, 0}, 1, true, false},
        {"centre 1.5 outside", {2.5, 0, 0}, 1, false, false},
        {"well inside", {0, 0, 0}, 0.5, true, true},
        {"touching from inside", {0, 0, 0}, 1, true, true},
        {"centre nearer than the near distance", {0, 0, 9}, 5, false, false},
    };
    for (const auto& c : spheres) {
        EXPECT_EQ(crossing.ContainsSphere(c.centre, c.radius), c.crossing) << c.name;
        EXPECT_EQ(enclosing.ContainsSphere(c.centre, c.radius), c.enclosing) << c.name;
    }

    // The box test ignores the near distance and the clip box.
    const CuboidGeometry clip(BoundingBoxImpl<Vec3d>({100, 100, 100}, {101, 101, 101}));
    const PickBeam nearAll = MakeBeam(-1, 1, -1, 1, true, 10, 1000, &clip);
    const BoundingBoxImpl<Vec3d> beforeNear({-0.5, -0.5, 8}, {0.5, 0.5, 9});
    EXPECT_TRUE(nearAll.OverlapsBox(beforeNear));
    EXPECT_FALSE(nearAll.ContainsPoint({0, 0, 8.5}));
    EXPECT_FALSE(nearAll.OverlapsBox({{2, -1000, -1000}, {1000, 1000, 1000}}));
    EXPECT_TRUE(nearAll.OverlapsBox({{-1000, -1000, -1000}, {1000, 1000, 1000}}));
    EXPECT_TRUE(nearAll.OverlapsBox({{1 + 5e-7, 0, 0}, {2, 1, 1}}));
    EXPECT_FALSE(nearAll.OverlapsBox({{1 + 2e-6, 0, 0}, {2, 1, 1}}));
}

TEST(PickBeam, OwnsItsClipBox) {
    CuboidGeometry clip(BoundingBoxImpl<Vec3d>({-2, -2, -2}, {2, 2, 2}));
    PickBeam beam = MakeBeam(-1, 1, -1, 1, true, 10, 0, &clip);
    ASSERT_NE(beam.GetClipBox(), nullptr);
    EXPECT_NE(beam.GetClipBox(), &clip);
    clip.Translate({100, 0, 0});  // the beam's box is its own
    EXPECT_TRUE(beam.ContainsPoint({0, 0, 0}));

    const PickBeam copy(beam);
    ASSERT_NE(copy.GetClipBox(), nullptr);
    EXPECT_NE(copy.GetClipBox(), beam.GetClipBox());
    EXPECT_TRUE(copy.GetClipBox()->IsEqual(beam.GetClipBox()));
    EXPECT_EQ(copy.GetClipBox()->GetReferenceCount(), 0);

    PickBeam assigned;
    assigned = copy;
    ASSERT_NE(assigned.GetClipBox(), nullptr);
    EXPECT_NE(assigned.GetClipBox(), copy.GetClipBox());
    EXPECT_TRUE(assigned.IsCrossing());

    const CuboidGeometry* held = beam.GetClipBox();
    PickBeam moved(std::move(beam));
    EXPECT_EQ(moved.GetClipBox(), held);
    EXPECT_EQ(beam.GetClipBox(), nullptr);  // NOLINT(bugprone-use-after-move): moved-from state is specified
    EXPECT_TRUE(moved.ContainsPoint({0, 0, 0}));
    EXPECT_FALSE(moved.ContainsPoint({0, 0, -3}));

    PickBeam target = MakeBeam(-1, 1, -1, 1, false);
    target = std::move(moved);
    EXPECT_EQ(target.GetClipBox(), held);
    EXPECT_EQ(moved.GetClipBox(), nullptr);  // NOLINT(bugprone-use-after-move)
    EXPECT_TRUE(target.IsCrossing());

    const PickBeam noClip = MakeBeam(-1, 1, -1, 1, true);
    const PickBeam noClipCopy(noClip);
    EXPECT_EQ(noClipCopy.GetClipBox(), nullptr);
}

TEST(PickBeam, LocalBeamAnswersTheSame) {
    const CuboidGeometry clip(BoundingBoxImpl<Vec3d>({-3, -3, -3}, {0.5, 3, 3}));
    const PickBeam beam = MakeBeam(-1, 1, -1, 1, true, 10, 2, &clip);
    const Frame3d frame({5, -1, 2}, {0, 0, -1}, {0, 1, 0}, {1, 0, 0});
    const PickBeam local = beam.ToLocal(frame);
    EXPECT_EQ(local.GetNearDistance(), 2);
    EXPECT_TRUE(local.IsCrossing());
    ASSERT_NE(local.GetClipBox(), nullptr);
    EXPECT_EQ(local.GetClipBox()->GetCorner(7), frame.ToLocalPoint(clip.GetCorner(7)));
    EXPECT_NEAR(local.GetCornerRay(2).direction.Length(), 1.0, 1e-15);

    for (const Vec3d& p : {Vec3d(0, 0, 0), Vec3d(0.4, -0.9, 2.9), Vec3d(0.9, 0.9, 1), Vec3d(1.5, 0, 0),
                           Vec3d(0, 0, 9), Vec3d(0, 0, -4)}) {
        EXPECT_EQ(local.ContainsPoint(frame.ToLocalPoint(p)), beam.ContainsPoint(p)) << p;
        EXPECT_NEAR(local.GetMaxPlaneDistance(frame.ToLocalPoint(p)), beam.GetMaxPlaneDistance(p), 1e-12) << p;
    }
    EXPECT_TRUE(local.ContainsPoint(frame.ToLocalPoint({0.4, -0.9, 2.9})));
    EXPECT_FALSE(local.ContainsPoint(frame.ToLocalPoint({0.9, 0.9, 1})));  // outside the clip box

    // Covering triangles: caught by the corner rays at x = -1 (inside the
    // clip box) at z = 0, but not at z = -4 (below it).
    const Tri3d covering({-100, -100, 0}, {100, -100, 0}, {0, 100, 0});
    const Tri3d coveringLow({-100, -100, -4}, {100, -100, -4}, {0, 100, -4});
    EXPECT_TRUE(beam.ContainsTriangle(covering, false));
    EXPECT_TRUE(local.ContainsTriangle(frame.ToLocal(covering), false));
    EXPECT_FALSE(beam.ContainsTriangle(coveringLow, false));
    EXPECT_FALSE(local.ContainsTriangle(frame.ToLocal(coveringLow), false));
}

}  // namespace
}  // namespace geometry
