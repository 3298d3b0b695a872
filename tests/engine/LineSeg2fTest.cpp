#include "engine/LineSeg2f.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float kFloatMax = std::numeric_limits<float>::max();

TEST(LineSeg2f, SetKeepsTheLineFieldsAndTheEnds) {
    struct Case {
        const char* name;
        Vec2f a, b;
        float slope, intercept;
        bool vertical;
    };
    const Case cases[] = {
        {"horizontal", {0, 2}, {5, 2}, 0.0f, 2.0f, false},
        {"vertical", {1, 0}, {1, 4}, kFloatMax, 1.0f, true},
        {"degenerate: vertical and of slope 0", {3, 7}, {3, 7}, 0.0f, 7.0f, true},
        {"sloped", {0, 1}, {2, 5}, 2.0f, 1.0f, false},
    };
    for (const Case& c : cases) {
        LineSeg2f seg;
        EXPECT_EQ(seg.Set(c.a, c.b), c.vertical) << c.name;
        EXPECT_EQ(seg.slope, c.slope) << c.name;
        EXPECT_EQ(seg.intercept, c.intercept) << c.name;
        EXPECT_EQ(seg.vertical, c.vertical) << c.name;
        EXPECT_EQ(seg.a, c.a) << c.name;
        EXPECT_EQ(seg.b, c.b) << c.name;

        Line2f line;
        EXPECT_EQ(line.Set(c.a, c.b), c.vertical) << c.name;
        EXPECT_EQ(line.slope, c.slope) << c.name;
        EXPECT_EQ(line.intercept, c.intercept) << c.name;
    }
}

TEST(LineSeg2f, DistancesToTheSegmentAndToTheLine) {
    struct Case {
        const char* name;
        Vec2f a, b, p;
        float toSegment, toLine;
    };
    const Case cases[] = {
        {"beyond b", {0, 2}, {5, 2}, {7, 2}, 2.0f, 0.0f},
        {"beside the middle", {0, 2}, {5, 2}, {3, 5}, 3.0f, 3.0f},
        {"before a", {0, 2}, {5, 2}, {-3, -2}, 5.0f, 4.0f},
        {"vertical", {1, 0}, {1, 4}, {3, 2}, 2.0f, 2.0f},
        {"vertical, beyond an end", {1, 0}, {1, 4}, {4, 8}, 5.0f, 3.0f},
        {"sloped", {0, 0}, {2, 2}, {2, 0}, std::sqrt(2.0f), std::sqrt(2.0f)},
    };
    for (const Case& c : cases) {
        LineSeg2f seg;
        seg.Set(c.a, c.b);
        EXPECT_FLOAT_EQ(seg.DistanceTo(c.p), c.toSegment) << c.name;
        Line2f line;
        line.Set(c.a, c.b);
        EXPECT_NEAR(line.DistanceTo(c.p), c.toLine, 1e-6) << c.name;
        // Through the base, a segment still measures to itself.
        const Line2f& asLine = seg;
        EXPECT_FLOAT_EQ(asLine.DistanceTo(c.p), c.toSegment) << c.name;
    }

    // A degenerate segment measures to its point.
    LineSeg2f point;
    point.Set({3, 7}, {3, 7});
    EXPECT_FLOAT_EQ(point.DistanceTo({6, 3}), 5.0f);

    // A nearly vertical line whose squared slope overflows still measures.
    Line2f steep;
    steep.Set({1, 0}, {1.0000001f, 1e30f});
    EXPECT_FALSE(steep.vertical);
    EXPECT_NEAR(steep.DistanceTo({4, 0}), 3.0f, 1e-3);
}

TEST(LineSeg2f, AssignCopiesTheLineOrTheWholeSegment) {
    LineSeg2f source;
    source.Set({0, 1}, {2, 5});
    LineSeg2f target;
    target.Set({9, 9}, {8, 8});

    target.Assign(static_cast<const Line2f&>(source));
    EXPECT_EQ(target.slope, 2.0f);
    EXPECT_EQ(target.intercept, 1.0f);
    EXPECT_EQ(target.a, Vec2f(9, 9));  // the ends stay

    target.Assign(source);
    EXPECT_EQ(target.a, Vec2f(0, 1));
    EXPECT_EQ(target.b, Vec2f(2, 5));

    // Set from its own ends.
    target.Set(target.b, target.a);
    EXPECT_EQ(target.a, Vec2f(2, 5));
    EXPECT_EQ(target.b, Vec2f(0, 1));
}

}  // namespace
