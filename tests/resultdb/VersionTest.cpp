#include <gtest/gtest.h>

#include "core/Version.h"
#include "resultdb/DatabaseVersion.h"

namespace {

TEST(DatabaseVersion, ParsedPrintedAndCompared) {
    const struct {
        const char* text;
        std::uint32_t packed;
        const char* shortText;
    } cases[] = {
        {"9.0.61.5", 0x09003D05, "9.0.61.5"},
        {"9.x.2", 0x09000200, "9.0.2"},
        {"300", 0x2C000000, "44"},
        {"8.3", 0x08030000, "8.3"},
        {"10.0.0.5", 0x0A000005, "10.0.0.5"},
        {"9.9.0.0", 0x09090000, "9.9"},
        {"9.0.0.0", 0x09000000, "9"},
        {"", 0, "0"},
        {"-1.2", 0x00020000, "0.2"},
    };
    for (const auto& c : cases) {
        const std::uint32_t packed = ParseVersion(c.text);
        EXPECT_EQ(packed, c.packed) << c.text;
        EXPECT_EQ(VersionToShortString(packed >> 24, packed >> 16, packed >> 8, packed), c.shortText) << c.text;
    }
    EXPECT_EQ(VersionToShortString(256 + 9, 0, 1, 0), "9.0.1");
    EXPECT_EQ(DatabaseVersionToString(0x09000000, "beta"), "9 (beta)");
    EXPECT_EQ(DatabaseVersionToString(0x08030000, ""), "8.3");
    EXPECT_GT(ParseVersion("200.0"), ParseVersion("9.0"));
}

TEST(DatabaseVersion, ProgramConstants) {
    EXPECT_EQ(resultdb::GetCurrentDatabaseVersion(), 0x09000000u);
    EXPECT_EQ(resultdb::GetCurrentDatabaseBranch(), "");
    EXPECT_EQ(resultdb::GetCurrentFrameDataVersion(), 0x08000000u);
    EXPECT_EQ(resultdb::GetCurrentFrameDataBranch(), "");
    EXPECT_EQ(resultdb::GetMinimumFrameDataVersion(), 0x07000000u);
    EXPECT_GT(resultdb::GetCurrentFrameDataVersion(), resultdb::GetMinimumFrameDataVersion());
}

}  // namespace
