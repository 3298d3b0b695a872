#include "engine/servers/Target.h"

#include "core/Logger.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A target whose distance is not the straight one, as targets over a map are.
class DoubledTarget : public Target {
public:
    using Target::Target;
    float GetDistance(const Vec3f& point) const override { return 2.0f * Target::GetDistance(point); }
};

}  // namespace

TEST(Target, DistanceIsStraightIn3DAndCloneIsAnIndependentCopy) {
    const Target target(Vec3f(1, 2, 3), 0.5f);
    EXPECT_FLOAT_EQ(target.GetDistance(Vec3f(1, 2, 3)), 0.0f);
    EXPECT_FLOAT_EQ(target.GetDistance(Vec3f(4, 6, 3)), 5.0f);  // y counts here
    EXPECT_FLOAT_EQ(target.GetDistance(Vec3f(1, 2, -9)), 12.0f);

    const std::unique_ptr<Target> copy = target.Clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetPoint(), Vec3f(1, 2, 3));
    EXPECT_EQ(copy->GetFacing(), 0.5f);
    copy->SetPoint(Vec3f(7, 7, 7));
    EXPECT_EQ(target.GetPoint(), Vec3f(1, 2, 3));

    const Target none;
    EXPECT_EQ(none.GetPoint(), Vec3f(0, 0, 0));
    EXPECT_EQ(none.GetFacing(), 0.0f);
}

TEST(Target, NearSegmentMeasuresInTheHorizontalPlane) {
    const struct {
        Vec3f point;
        Vec3f start;
        Vec3f delta;
        float radius;
        bool near;
        const char* what;
    } cases[] = {
        {{0, 2, 0}, {0, 0, 0}, {0, 0, 4}, 0.0f, true, "2 m above the start, radius 0: y is ignored"},
        {{3, 0, 4}, {0, 0, 0}, {0, 0, 0}, 5.0f, true, "zero delta: distance to start is 5"},
        {{3, 0, 4}, {0, 0, 0}, {0, 0, 0}, 4.99f, false, "zero delta, radius just short"},
        {{1, 0, 2}, {0, 0, 0}, {0, 5, 4}, 1.0f, true, "beside the middle: perpendicular 1, delta's y ignored"},
        {{1, 0, 2}, {0, 0, 0}, {0, 0, 4}, 0.99f, false, "beside the middle, radius short"},
        {{0, 0, -2}, {0, 0, 0}, {0, 0, 4}, 2.0f, true, "behind the start: distance to start"},
        {{0, 0, -2}, {0, 0, 0}, {0, 0, 4}, 1.9f, false, "behind the start, radius short"},
        {{3, 0, 8}, {0, 0, 0}, {0, 0, 4}, 5.0f, true, "past the end: distance to the end is 5"},
        {{3, 0, 8}, {0, 0, 0}, {0, 0, 4}, 4.9f, false, "past the end, radius short"},
        {{4, 0, 4}, {1, 0, 1}, {2, 0, 2}, 1.415f, true, "diagonal segment, past its end by sqrt 2"},
        {{4, 0, 4}, {1, 0, 1}, {2, 0, 2}, 1.41f, false, "diagonal segment, radius short"},
    };
    for (const auto& c : cases) {
        const Target target(c.point, 0.0f);
        EXPECT_EQ(target.IsNearSegment(c.start, c.delta, c.radius), c.near) << c.what;
    }
}

TEST(Target, PrintStateWritesThreePrefixedLines) {
    attrtest::LogCapture log;
    GlobalLog << vq::Log::INFO;
    const Target target(Vec3f(1.5f, 0, 4), 0.0f);
    target.PrintState(Vec3f(1.5f, 0, 0), GlobalLog, "  ");
    const DoubledTarget doubled(Vec3f(3, 0, 4), 0.0f);
    doubled.PrintState(Vec3f(0, 0, 0), GlobalLog, ">");
    GlobalLog << std::endl;

    const std::vector<std::string> lines = Lines(log.Text());
    ASSERT_GE(lines.size(), 6u);
    const std::vector<std::string> expected = {
        "  Position\t\t\t  : (1.5,0,4)",
        "  DistanceToPosition : 4.000000",
        "  DistanceToEnd      : 4.000000",
        ">Position\t\t\t  : (3,0,4)",
        ">DistanceToPosition : 5.000000",
        ">DistanceToEnd      : 10.000000",  // the target's own distance
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The first line may carry the level prefix of the log.
        const std::string& line = lines[i];
        ASSERT_GE(line.size(), expected[i].size()) << i;
        EXPECT_EQ(line.substr(line.size() - expected[i].size()), expected[i]) << i;
    }
}
