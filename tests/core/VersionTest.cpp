#include "core/Version.h"

#include <gtest/gtest.h>

namespace {

TEST(Version, ParsePacksFirstFourParts) {
    const struct {
        const char* text;
        std::uint32_t packed;
    } cases[] = {
        {"9.5.1", 0x09050100},
        {"9.5.1.0", 0x09050100},
        {"9.0.61.5", 0x09003D05},
        {"8.3", 0x08030000},
        {"", 0},
        {"9 . 1", 0x09010000},
        {"9.x.2", 0x09000200},
        {"300", 0x2C000000},
        {"1.2.3.4.5", 0x01020304},
        {"[11.8.1]", 0x0B080100},
        {"(7.0.1.0)", 0x07000100},
        {"[]", 0},
        {"9..1", 0x09000100},
        {"4294967296.1", 0x00010000},  // beyond 32 bits reads as 0
        {"12abc.3", 0x0C030000},
        // Parts are unsigned: a sign is no digit, and all 32 bits are read.
        {"-1.2", 0x00020000},
        {"+1.2", 0x00020000},
        {"4294967295.2147483648", 0xFF000000},
        {" 9 . 1 ", 0x09010000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseVersion(c.text), c.packed) << '"' << c.text << '"';
    }
}

TEST(Version, ToStringWritesLowBytesAndRoundTrips) {
    EXPECT_EQ(VersionToString(9, 5, 1, 0), "9.5.1.0");
    EXPECT_EQ(VersionToString(256 + 7, 1, 2, 3), "7.1.2.3");
    EXPECT_EQ(VersionToString(0, 0, 0, 0), "0.0.0.0");

    const std::uint32_t packed = ParseVersion("200.10.0.255");
    EXPECT_EQ(VersionToString(packed >> 24, packed >> 16, packed >> 8, packed), "200.10.0.255");
    EXPECT_GT(packed, ParseVersion("9.0"));  // compared unsigned
}

}  // namespace
