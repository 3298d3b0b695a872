// Anchors: the measures kept in step with the points, horizontal distances,
// side directions and the dump.

#include "core/Logger.h"
#include "engine/network/Anchor.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

TEST(Anchor, ANewAnchorHasNoPointsAndDerivesItsWidth) {
    const Anchor anchor;
    EXPECT_TRUE(anchor.IsAutoWidth());
    EXPECT_EQ(0, anchor.GetPointCount());
    EXPECT_EQ(0.0f, anchor.GetEffectiveWidth());
    EXPECT_EQ(0.0f, anchor.GetLengthAlongPoints());
    EXPECT_EQ(0.0f, anchor.GetAveragePointHeight());
    EXPECT_EQ(Vec3f(0, 0, 0), anchor.GetCentroid());
    EXPECT_EQ(0.0f, anchor.GetHorizontalDistanceTo({4, 5, 6}));
    EXPECT_EQ(nullptr, anchor.AsConnector());
}

TEST(Anchor, ThreePointsMeasureLengthMeanHeightAndFirstToLastWidth) {
    const Anchor anchor({{0, 0, 0}, {3, 0, 4}, {3, 2, 4}});
    EXPECT_FLOAT_EQ(7.0f, anchor.GetLengthAlongPoints());
    EXPECT_FLOAT_EQ(2.0f / 3.0f, anchor.GetAveragePointHeight());
    EXPECT_FLOAT_EQ(std::sqrt(29.0f), anchor.GetEffectiveWidth());
    EXPECT_FLOAT_EQ(2.0f, anchor.GetCentroid().x);
    EXPECT_FLOAT_EQ(2.0f / 3.0f, anchor.GetCentroid().y);
    EXPECT_FLOAT_EQ(8.0f / 3.0f, anchor.GetCentroid().z);
    // Three or more points give no horizontal distance.
    EXPECT_EQ(0.0f, anchor.GetHorizontalDistanceTo({100, 0, 100}));
    EXPECT_EQ(0.0f, anchor.GetHorizontalDistanceTo({0, 0, 0}));
}

TEST(Anchor, OnePointHasItsHeightAndNoLengthOrWidth) {
    for (const Anchor& anchor : {Anchor(Vec3f(1, 2, 3)), Anchor(std::vector<Vec3f>{{1, 2, 3}})}) {
        EXPECT_EQ(1, anchor.GetPointCount());
        EXPECT_FLOAT_EQ(2.0f, anchor.GetAveragePointHeight());
        EXPECT_EQ(0.0f, anchor.GetLengthAlongPoints());
        EXPECT_EQ(0.0f, anchor.GetEffectiveWidth());
        // Heights do not count: only x and z.
        EXPECT_FLOAT_EQ(5.0f, anchor.GetHorizontalDistanceTo({4, 9, 7}));
    }
}

TEST(Anchor, TwoPointsMeasureToTheSegmentOrItsNearerEnd) {
    const Anchor anchor(Vec3f(0, 0, 0), Vec3f(10, 0, 0));
    struct Case {
        Vec3f point;
        float distance;
    };
    for (const Case& c : {Case{{5, 0, 5}, 5.0f}, Case{{-3, 0, 4}, 5.0f}, Case{{13, 0, 4}, 5.0f},
                          Case{{10, 7, 0}, 0.0f}, Case{{0, -3, -2}, 2.0f}}) {
        EXPECT_FLOAT_EQ(c.distance, anchor.GetHorizontalDistanceTo(c.point)) << c.point.x << "," << c.point.z;
    }
    // Coinciding points measure to that point.
    const Anchor still(Vec3f(1, 0, 1), Vec3f(1, 5, 1));
    EXPECT_FLOAT_EQ(5.0f, still.GetHorizontalDistanceTo({4, 0, 5}));
    EXPECT_FLOAT_EQ(5.0f, still.GetEffectiveWidth());
}

TEST(Anchor, AWidthSetByHandSurvivesNewPointsUntilAutoWidthReturns) {
    Anchor anchor;
    anchor.SetAutoWidth(false);
    anchor.SetEffectiveWidth(1.5f);
    anchor.SetPoints(Vec3f(0, 0, 0), Vec3f(3, 0, 4));
    EXPECT_EQ(1.5f, anchor.GetEffectiveWidth());
    EXPECT_FLOAT_EQ(5.0f, anchor.GetLengthAlongPoints());
    anchor.SetPoints({});
    EXPECT_EQ(1.5f, anchor.GetEffectiveWidth());
    EXPECT_EQ(0.0f, anchor.GetLengthAlongPoints());
    anchor.SetPoint({1, 1, 1});
    EXPECT_EQ(1.5f, anchor.GetEffectiveWidth());

    anchor.SetPoints(Vec3f(0, 0, 0), Vec3f(3, 0, 4));
    anchor.SetAutoWidth(false);  // unchanged: nothing happens
    EXPECT_EQ(1.5f, anchor.GetEffectiveWidth());
    anchor.SetAutoWidth(true);  // derived at once
    EXPECT_FLOAT_EQ(5.0f, anchor.GetEffectiveWidth());
    anchor.SetPoint({1, 1, 1});
    EXPECT_EQ(0.0f, anchor.GetEffectiveWidth());
    anchor.SetAutoWidth(false);
    anchor.SetEffectiveWidth(2.0f);
    anchor.SetAutoWidth(true);  // one point: 0
    EXPECT_EQ(0.0f, anchor.GetEffectiveWidth());
}

TEST(Anchor, SideDirectionsAreQuarterTurnsOfTheNeighbouringSegments) {
    const Anchor line({{0, 0, 0}, {2, 0, 0}, {2, 0, 2}});
    struct Case {
        int index;
        Vec3f direction;
    };
    const float h = std::sqrt(0.5f);
    for (const Case& c : {Case{0, {0, 0, -1}}, Case{1, {h, 0, -h}}, Case{2, {1, 0, 0}}, Case{3, {0, 0, 0}},
                          Case{-1, {0, 0, 0}}}) {
        const Vec3f d = line.GetSideDirection(c.index);
        EXPECT_NEAR(c.direction.x, d.x, 1e-6) << c.index;
        EXPECT_NEAR(c.direction.y, d.y, 1e-6) << c.index;
        EXPECT_NEAR(c.direction.z, d.z, 1e-6) << c.index;
    }
    // Segments that cancel give the zero vector, not a division by zero.
    const Anchor back({{0, 0, 0}, {1, 0, 0}, {0, 0, 0}});
    EXPECT_EQ(Vec3f(0, 0, 0), back.GetSideDirection(1));
}

TEST(Anchor, DumpWritesFourLabelledLinesAfterTheIndent) {
    const Anchor anchor({{0, 0, 0}, {3, 0, 4}, {3, 2, 4}});
    attrtest::LogCapture capture;
    GlobalLog << vq::Log::INFO;
    anchor.Dump(GlobalLog, "  ");
    GlobalLog << std::endl;
    const std::vector<std::string> lines = capture.Lines();
    ASSERT_EQ(5u, lines.size());
    EXPECT_EQ("[INFO]   Point Count                    : 3", lines[0]);
    EXPECT_EQ("  Average Point Height (m)       : 0.666667", lines[1]);
    EXPECT_EQ("  Length Along Points (m)        : 7", lines[2]);
    EXPECT_EQ("  Effective Width (m)            : 5.38516", lines[3]);
    EXPECT_EQ("", lines[4]);
}

}  // namespace
