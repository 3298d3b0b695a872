#include "engine/locomotion/AvailableSpace.h"
#include "math/Vec3f.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>

namespace {

constexpr double kPiOver16 = 0.19634954631328583;  // pi / 16 in single precision
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

double CentralAngle(int segment) { return (-180.0 + 11.25 * (segment + 0.5)) * std::numbers::pi / 180.0; }

// Radii 1, 2, ..., 32, so every segment is told apart.
AvailableSpace::Radii Numbered() {
    AvailableSpace::Radii radii{};
    for (int i = 0; i < AvailableSpace::NUM_SEGMENTS; ++i) {
        radii[static_cast<std::size_t>(i)] = static_cast<float>(i + 1);
    }
    return radii;
}

TEST(AvailableSpace, SetResetAndConstructionKeepTheFlagsAndTheMinimum) {
    AvailableSpace space;
    EXPECT_FALSE(space.IsValid());
    EXPECT_FALSE(space.IsOnConnector());
    EXPECT_EQ(0.0f, space.GetMinRadius());

    space.Set(2.5f);
    EXPECT_TRUE(space.IsValid());
    EXPECT_FALSE(space.IsOnConnector());
    EXPECT_EQ(2.5f, space.GetMinRadius());
    for (const float r : space.GetRadii()) EXPECT_EQ(2.5f, r);

    space.Set(1.0f, true);
    EXPECT_EQ(AvailableSpace::Valid | AvailableSpace::OnConnector, space.GetFlags());
    space.Reset();
    EXPECT_EQ(0, space.GetFlags());
    EXPECT_EQ(0.0f, space.GetMinRadius());
    for (const float r : space.GetRadii()) EXPECT_EQ(0.0f, r);

    AvailableSpace::Radii radii = Numbered();
    radii[20] = 0.25f;
    const AvailableSpace built(radii);
    EXPECT_TRUE(built.IsValid());
    EXPECT_FALSE(built.IsOnConnector());
    EXPECT_EQ(0.25f, built.GetMinRadius());
    EXPECT_EQ(radii, built.GetRadii());
    EXPECT_TRUE(AvailableSpace(radii, true).IsOnConnector());
}

TEST(AvailableSpace, SegmentIndicesFollowTheAngleAndStrictComparisonsOnBorders) {
    const struct {
        float x;
        float z;
        int segment;
    } cases[] = {
        {1, 0, 24}, {0, -1, 0}, {0, 1, 15}, {-1, 0, 7}, {-1, 1, 11}, {0.001f, 1, 16}, {1, 1, 20},
        {0, 0, 7},  // no direction: every comparison false
    };
    for (const auto& c : cases) EXPECT_EQ(c.segment, AvailableSpace::GetSegmentIndex(c.x, c.z)) << c.x << " " << c.z;

    // Away from the borders it is floor((atan2(x, z) + 180) / 11.25) degrees.
    for (int i = 0; i < AvailableSpace::NUM_SEGMENTS; ++i) {
        for (const double offset : {-5.0, 0.0, 5.0}) {
            const double angle = CentralAngle(i) + offset * std::numbers::pi / 180.0;
            const float x = static_cast<float>(std::sin(angle) * 3.0);
            const float z = static_cast<float>(std::cos(angle) * 3.0);
            EXPECT_EQ(i, AvailableSpace::GetSegmentIndex(x, z)) << i << " " << offset;
        }
    }

    const AvailableSpace space(Numbered());
    EXPECT_EQ(25.0f, space.GetSegmentRadius(Vec3f{1, 7, 0}));  // y is not read
    EXPECT_EQ(1.0f, space.GetSegmentRadius(Vec3f{0, 0, -2}));
}

TEST(AvailableSpace, AreasSumTheSegmentsUpToTheRadius) {
    AvailableSpace space;
    space.Set(2.0f);
    for (const float r : {2.0f, 3.0f, 100.0f}) {
        EXPECT_FLOAT_EQ(static_cast<float>(32 * 2.0 * 2.0 / 2 * kPiOver16), space.GetArea(r)) << r;
    }
    EXPECT_NEAR(std::numbers::pi * 4.0, space.GetArea(2.0f), 1e-5);
    EXPECT_FLOAT_EQ(static_cast<float>(32 * 1.5 * 1.5 / 2 * kPiOver16), space.GetArea(1.5f));
    EXPECT_EQ(0.0f, space.GetArea(0.0f));

    // Half the segments at 1, half at 3.
    AvailableSpace::Radii radii{};
    for (int i = 0; i < 32; ++i) radii[static_cast<std::size_t>(i)] = i < 16 ? 1.0f : 3.0f;
    const AvailableSpace half(radii);
    EXPECT_FLOAT_EQ(static_cast<float>(16 * (1.0 + 4.0) / 2 * kPiOver16), half.GetArea(2.0f));
}

TEST(AvailableSpace, ArcAreasAreSectorsWithinTheMinimumAndSegmentsBeyondIt) {
    const float pi = static_cast<float>(std::numbers::pi);
    const AvailableSpace space(Numbered());  // minimum 1
    const auto segments = [&](float r, std::initializer_list<int> indices) {
        float sum = 0.0f;
        for (const int i : indices) {
            const double m = std::min(r, static_cast<float>(i + 1));
            sum += m * m / 2.0 * kPiOver16;
        }
        return sum;
    };
    const float step = static_cast<float>(kPiOver16);
    const struct {
        const char* name;
        float r;
        float from;
        float to;
        float area;
    } cases[] = {
        {"an arc of pi within the minimum is a plain sector", 0.8f, -pi / 2, pi / 2, pi * 0.8f * 0.8f * 0.5f},
        {"a reversed arc has no angle", 0.8f, 1.0f, 0.0f, 0.0f},
        {"an arc beyond a turn is held at one turn", 1.0f, -10.0f, 10.0f, 6.2831855f * 0.5f},
        {"a full turn beyond the minimum is the whole area", 50.0f, -pi, pi + 0.01f, space.GetArea(50.0f)},
        {"from the -180 border over two segment widths", 50.0f, -pi, -pi + 2.2f * step, segments(50.0f, {0, 1, 2})},
        {"ends rounded to centre indices", 50.0f, -pi + 0.6f * step, -pi + 1.4f * step, segments(50.0f, {1})},
        {"indices wrap past 31", 50.0f, pi - 1.2f * step, pi + 0.9f * step, segments(50.0f, {31, 0, 1})},
        {"radius between the radii", 5.0f, -pi, -pi + 6.0f * step, segments(5.0f, {0, 1, 2, 3, 4, 5, 6})},
        {"a narrow arc takes its one centre index", 50.0f, 0.1f * step, 0.3f * step, segments(50.0f, {16})},
        {"a reversed arc beyond the minimum", 50.0f, 2.0f, 1.0f, 0.0f},
        {"an end that is not a number", 50.0f, kNaN, 1.0f, 0.0f},
        {"an infinite end", 50.0f, kInf, 1.0f, 0.0f},
        {"ends far beyond the int range", 50.0f, 1e30f, 1e30f, 0.0f},
    };
    for (const auto& c : cases) EXPECT_FLOAT_EQ(c.area, space.GetAreaInArc(c.r, c.from, c.to)) << c.name;
}

// The distance along each segment's central ray to an axis-aligned box that
// does not hold the centre; infinity when the ray misses it.
double RayToBox(int segment, double x0, double x1, double z0, double z1, bool& nearEdge) {
    const double s = std::sin(CentralAngle(segment));
    const double c = std::cos(CentralAngle(segment));
    double best = std::numeric_limits<double>::infinity();
    const auto face = [&](double d, double along, double lo, double hi) {
        if (!(d > 0)) return;
        if (std::fabs(along - lo) < 1e-3 || std::fabs(along - hi) < 1e-3) nearEdge = true;
        if (along >= lo && along <= hi) best = std::min(best, d);
    };
    if (x0 > 0) face(x0 / s, x0 / s * c, z0, z1);
    if (x1 < 0) face(x1 / s, x1 / s * c, z0, z1);
    if (z0 > 0) face(z0 / c, z0 / c * s, x0, x1);
    if (z1 < 0) face(z1 / c, z1 / c * s, x0, x1);
    return best;
}

TEST(AvailableSpace, ClipByBoxShortensTheRaysThatMeetAFaceTowardsTheCentre) {
    const struct {
        const char* name;
        float x0, x1, z0, z1;
    } boxes[] = {
        {"+x side", 2, 3, -1, 1},      {"-x side", -3, -2, -1.5f, 0.5f}, {"+z side", -1, 1.5f, 2, 4},
        {"-z side across 180", -1, 1, -3, -2}, {"corner quadrant", 1, 2, 1.5f, 3},
        {"box around the centre", -1, 1, -1, 1},
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.name);
        AvailableSpace space;
        space.Set(10.0f);
        space.ClipByBox(b.x0, b.x1, b.z0, b.z1);
        int changed = 0;
        for (int i = 0; i < 32; ++i) {
            bool nearEdge = false;
            const double d = RayToBox(i, b.x0, b.x1, b.z0, b.z1, nearEdge);
            if (nearEdge) continue;
            const float expected = static_cast<float>(std::min(10.0, d));
            EXPECT_NEAR(expected, space.GetRadius(i), 1e-5) << i;
            changed += space.GetRadius(i) < 10.0f;
        }
        EXPECT_EQ(10.0f, space.GetMinRadius()) << "the minimum is not touched";
        if (std::string(b.name) == "box around the centre") {
            EXPECT_EQ(0, changed);
        } else {
            EXPECT_GT(changed, 0);
        }
    }
    // The face behind the centre straddles the border: segments 29, 30, 31, 0, 1, 2.
    AvailableSpace behind;
    behind.Set(10.0f);
    behind.ClipByBox(-1.2f, 1.2f, -3, -2);
    for (int i = 0; i < 32; ++i) {
        const bool hit = i <= 2 || i >= 29;
        EXPECT_EQ(hit, behind.GetRadius(i) < 10.0f) << i;
    }
}

TEST(AvailableSpace, ClipByBoxAgreesWithRaysOnRandomBoxesAndIgnoresBrokenOnes) {
    std::mt19937 random(36);
    std::uniform_real_distribution<float> coordinate(-6.0f, 6.0f);
    for (int n = 0; n < 500; ++n) {
        float xa = coordinate(random), xb = coordinate(random), za = coordinate(random), zb = coordinate(random);
        const float x0 = std::min(xa, xb), x1 = std::max(xa, xb), z0 = std::min(za, zb), z1 = std::max(za, zb);
        AvailableSpace::Radii radii{};
        radii.fill(5.0f);
        AvailableSpace::ClipByBox(radii, x0, x1, z0, z1);
        for (int i = 0; i < 32; ++i) {
            bool nearEdge = false;
            const double d = RayToBox(i, x0, x1, z0, z1, nearEdge);
            if (nearEdge) continue;
            EXPECT_NEAR(std::min(5.0, d), radii[static_cast<std::size_t>(i)], 1e-4)
                << i << " box " << x0 << " " << x1 << " " << z0 << " " << z1;
        }
    }
    for (const float bad : {kNaN, kInf}) {
        AvailableSpace::Radii radii{};
        radii.fill(5.0f);
        const AvailableSpace::Radii before = radii;
        AvailableSpace::ClipByBox(radii, bad, 2.0f, 1.0f, 3.0f);
        AvailableSpace::ClipByBox(radii, 1.0f, 2.0f, bad, bad);
        EXPECT_EQ(before, radii);
    }
}

}  // namespace
