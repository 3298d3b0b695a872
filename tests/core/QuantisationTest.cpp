#include "core/Quantisation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Quantisation, CodesAreCutNotRounded) {
    EXPECT_EQ(QuantiseSpeed32(1.0f), 999u);
    EXPECT_FLOAT_EQ(RestoreSpeed32(999u), 0.999f);
    EXPECT_EQ(SnapSpeed32(1.0f), 0.999f);

    EXPECT_EQ(QuantiseDensity16(1.0f), 3276u);
    EXPECT_FLOAT_EQ(RestoreDensity16(3276u), 0.99977112f);

    EXPECT_EQ(QuantiseUnit8(0.5f), 127u);
    EXPECT_EQ(QuantiseUnit8(1.0f), 255u);
}

TEST(Quantisation, ValuesOutsideTheRangeClamp) {
    EXPECT_EQ(QuantiseDensity16(25.0f), 65535u);
    EXPECT_EQ(RestoreDensity16(65535u), 20.0f);
    EXPECT_EQ(QuantiseRadius16(-1.0f), 0u);
    EXPECT_EQ(QuantiseUnit8(-0.5f), 0u);
    EXPECT_EQ(QuantiseSpeed32(1e9f), 4294967295u);
    EXPECT_EQ(QuantiseSpeed32(-std::numeric_limits<float>::infinity()), 0u);
}

TEST(Quantisation, NaNTakesTheTopCode) {
    EXPECT_EQ(QuantiseUnit8(kNaN), 255u);
    EXPECT_EQ(QuantiseDensity16(kNaN), 65535u);
    EXPECT_EQ(QuantiseHeading8(kNaN), 255u);
    EXPECT_EQ(QuantisePosition32(kNaN), 4294967294u);
    EXPECT_EQ(QuantiseRadius16(kNaN), 65535u);
    EXPECT_EQ(QuantiseSpeed32(kNaN), 4294967295u);
}

TEST(Quantisation, HeadingWrapsBeforeEncoding) {
    const struct {
        float radians;
        std::uint8_t code;
    } cases[] = {
        {0.0f, 127},
        {3.14159265f, 2},  // pi wraps to -pi
        {7.0f, 156},       // wraps to 0.71681476
        {3.2f, 4},         // wraps to -3.0831855
        {-3.14159265f, 2},
        // Below -pi the angle wraps by 2 pi before it is encoded.
        {-4.0f, 218},      // wraps to 2.2831855
        {-3.2f, 250},      // wraps to 3.0831854
        {-3.15f, 252},
        {-7.0f, 98},       // wraps to -0.71681452
        {-10.0f, 229},     // wraps to 2.5663712
        {-100.0f, 148},
        {4.0f, 36},        // wraps to -2.2831852
    };
    for (const auto& c : cases) EXPECT_EQ(QuantiseHeading8(c.radians), c.code) << c.radians;
    EXPECT_FLOAT_EQ(RestoreHeading8(0), -3.2f);
    EXPECT_FLOAT_EQ(RestoreHeading8(255), 3.2f);
}

TEST(Quantisation, PositionCodes) {
    EXPECT_EQ(QuantisePosition32(0.0f), 2147483647u);
    EXPECT_EQ(RestorePosition32(2147483647u), 0.0f);
    EXPECT_EQ(QuantisePosition32(1.0f), 2147484646u);
    EXPECT_EQ(RestorePosition32(2147484646u), 0.999f);
    EXPECT_EQ(SnapPosition32(12.3456f), 12.345f);
    EXPECT_EQ(QuantisePosition32(2147483.648f), 4294967294u);
    EXPECT_EQ(QuantisePosition32(1e7f), 4294967294u);
    EXPECT_EQ(QuantisePosition32(-1e7f), 0u);
}

TEST(Quantisation, SnapPositionVec3SnapsEachCoordinate) {
    struct V {
        double x, y, z;
    };
    const V snapped = SnapPositionVec3(V{12.3456, 1.0, 1e300});
    EXPECT_EQ(snapped.x, static_cast<double>(12.345f));
    EXPECT_EQ(snapped.y, static_cast<double>(0.999f));
    EXPECT_EQ(snapped.z, static_cast<double>(RestorePosition32(4294967294u)));
}

TEST(Quantisation, DegenerateRanges) {
    EXPECT_EQ(Quantise(5.0f, 2.0, 2.0, std::uint8_t{7}, std::uint8_t{200}), 7u);
    EXPECT_EQ(Quantise(kNaN, 2.0, 2.0, std::uint16_t{9}, std::uint16_t{10}), 9u);
    EXPECT_EQ(Dequantise(std::uint32_t{50}, 1.5, 8.0, std::uint32_t{3}, std::uint32_t{3}), 1.5f);
    // Non-finite bounds still give a code inside the code range.
    const double inf = std::numeric_limits<double>::infinity();
    const std::uint8_t code = Quantise(1.0f, -inf, inf, std::uint8_t{10}, std::uint8_t{20});
    EXPECT_GE(code, 10u);
    EXPECT_LE(code, 20u);
}

}  // namespace
