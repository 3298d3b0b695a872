#include "math/Quat.h"
#include "math/QuatText.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <limits>
#include <sstream>
#include <string>

namespace {

void ExpectSame(const Quat& a, const Quat& b) {
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.z, b.z);
    EXPECT_EQ(a.w, b.w);
}

TEST(QuatText, PreciseFormUsesFixedDecimals) {
    EXPECT_EQ(QuatToStringPrecise(Quat(), 6), "[0.000000,0.000000,0.000000,1.000000]");
    EXPECT_EQ(QuatToStringPrecise(Quat(0.5, -0.25, 1e-7, 2), 3), "[0.500,-0.250,0.000,2.000]");
    // No precision: the stream's default form.
    EXPECT_EQ(QuatToStringPrecise(Quat(0.5, 1234567.0, 0, 1), 0), "[0.5,1.23457e+06,0,1]");
}

TEST(QuatText, StreamFormFollowsTheStream) {
    std::ostringstream plain;
    QuatToString(Quat(0.1, 2, 0, 1), plain);
    EXPECT_EQ(plain.str(), "[0.1,2,0,1]");

    std::ostringstream fixed;
    fixed << std::fixed << std::setprecision(1);
    QuatToString(Quat(0.25, 2, 0, 1), fixed);
    EXPECT_EQ(fixed.str(), "[0.2,2.0,0.0,1.0]");
}

TEST(QuatText, Reading) {
    const Quat fallback(9, 9, 9, 9);
    const struct {
        const char* text;
        Quat expected;
    } cases[] = {
        {"[1,2]", Quat(1, 2, 0, 1)},
        {"[]", Quat(0, 0, 0, 1)},
        {"  [0.5, x, 3, 4, 5]  ", Quat(0.5, 0, 3, 4)},  // unreadable item 0, fifth ignored
        {"1,2,3,0.5", Quat(1, 2, 3, 0.5)},
        {"[0.000000,0.000000,0.000000,1.000000]", Quat(0, 0, 0, 1)},
        {"", fallback},
        {"   ", fallback},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExpectSame(QuatFromString(c.text, fallback), c.expected);
    }
}

TEST(QuatText, PreciseTextReadsBack) {
    const Quat q(0.125, -0.5, 0.75, -1);
    ExpectSame(QuatFromString(QuatToStringPrecise(q, 6), Quat()), q);
}

}  // namespace
