#include "core/LevelOfService.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

using Rgba = std::array<float, 4>;

TEST(LevelOfService, GradesDensitiesAtTheBoundaries) {
    const struct {
        int standard;
        float density;
        int grade;
    } cases[] = {
        {0, 0.3086f, 0},   {0, 0.30874f, 0},  // bound plus 0.0001 is still A
        {0, 0.3088f, 1},   {0, 2.1740f, 4},  {0, 2.18f, 5},   {0, -1.0f, 0},
        {3, 1.0f, 4},      {3, 1.00011f, 5}, {3, 0.37037036f, 0},
        {1, 0.6f, 1},      {2, 3.0f, 3},     {2, 5.3f, 5},
        {4, 0.3088f, 1},   // movement grades like the walkway
        {0, std::numeric_limits<float>::quiet_NaN(), 5},
        {0, std::numeric_limits<float>::infinity(), 5},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LevelOfService::GetGrade(c.standard, c.density), c.grade)
            << "standard " << c.standard << " density " << c.density;
    }
}

TEST(LevelOfService, BoundsAreSinglePrecisionQuotients) {
    EXPECT_EQ(LevelOfService::GetThreshold(0, 1), 1.0f / 2.32f);
    EXPECT_FLOAT_EQ(LevelOfService::GetThreshold(0, 1), 0.43103451f);
    EXPECT_EQ(static_cast<double>(LevelOfService::GetGradeValue(0, 2)), 0.431034505367279052734375);
    EXPECT_FLOAT_EQ(LevelOfService::GetThreshold(2, 3), 3.5714285f);
    EXPECT_EQ(LevelOfService::GetThreshold(3, 4), 1.0f);

    EXPECT_EQ(LevelOfService::GetThreshold(0, 5), LevelOfService::GetThreshold(0, 4));
    EXPECT_EQ(LevelOfService::GetGradeValue(2, 0), 0.0f);
    EXPECT_EQ(LevelOfService::GetGradeValue(2, 3), LevelOfService::GetThreshold(2, 2));
    EXPECT_EQ(LevelOfService::GetGradeMidpoint(1, 0), LevelOfService::GetThreshold(1, 0) * 0.5f);
    EXPECT_EQ(LevelOfService::GetGradeMidpoint(1, 2),
              (LevelOfService::GetThreshold(1, 1) + LevelOfService::GetThreshold(1, 2)) * 0.5f);
    EXPECT_EQ(LevelOfService::GetGradeMidpoint(1, 5), LevelOfService::GetThreshold(1, 4));
    for (int s = 0; s < 5; ++s) {
        for (int g = 1; g < 5; ++g) EXPECT_LT(LevelOfService::GetThreshold(s, g - 1), LevelOfService::GetThreshold(s, g));
    }
}

TEST(LevelOfService, IdsOutsideTheTablesReadTheNearestEntry) {
    // Unknown standards read as the walkway; grades are held to 0..5.
    for (const int standard : {-1, 5, 7, 1000}) {
        EXPECT_EQ(LevelOfService::GetThreshold(standard, 2), LevelOfService::GetThreshold(0, 2));
        EXPECT_EQ(LevelOfService::GetGrade(standard, 0.3088f), 1);
    }
    EXPECT_EQ(LevelOfService::GetThreshold(1, 99), LevelOfService::GetThreshold(1, 4));
    EXPECT_EQ(LevelOfService::GetThreshold(1, -3), LevelOfService::GetThreshold(1, 0));
    EXPECT_EQ(LevelOfService::GetGradeValue(1, -3), 0.0f);
    EXPECT_EQ(LevelOfService::GetGradeMidpoint(1, 6), LevelOfService::GetThreshold(1, 4));
}

TEST(LevelOfService, LettersNamesAndColours) {
    EXPECT_EQ(LevelOfService::GetGradeLetter(0), "A");
    EXPECT_EQ(LevelOfService::GetGradeLetter(5), "F");
    EXPECT_EQ(LevelOfService::GetGradeLetter(7), "A");
    EXPECT_EQ(LevelOfService::GetGradeLetter(-1), "A");

    EXPECT_EQ(LevelOfService::GetStandardName(3), "IATA Wait/Circulate");
    EXPECT_EQ(LevelOfService::GetStandardName(9), "Walkway");
    EXPECT_EQ(LevelOfService::GetStandardName(-1), "Walkway");

    EXPECT_EQ(LevelOfService::GetGradeColor(4), (Rgba{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(LevelOfService::GetGradeColor(6), (Rgba{0.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(LevelOfService::GetDensityColor(2, 3.0f), (Rgba{1.0f, 1.0f, 0.0f, 1.0f}));  // D
}

TEST(LevelOfService, SpacePerPersonIsCappedAtFreeFlow) {
    LevelOfService value;
    value.standard = 1;
    EXPECT_FLOAT_EQ(LevelOfService::GetSpacePerPerson(value), 1.85f);  // not set
    value.spacePerPerson = 1.0f;
    EXPECT_FLOAT_EQ(LevelOfService::GetSpacePerPerson(value), 1.0f);
    value.spacePerPerson = 5.0f;
    EXPECT_FLOAT_EQ(LevelOfService::GetSpacePerPerson(value), 1.85f);
    value.spacePerPerson = 0.0f;
    EXPECT_FLOAT_EQ(LevelOfService::GetSpacePerPerson(value), 1.85f);

    value.standard = 4;
    value.spacePerPerson = 4.0f;
    EXPECT_FLOAT_EQ(LevelOfService::GetSpacePerPerson(value), 4.0f);
    value.standard = -2;  // the field holds -8..7; unknown ids cap like the walkway
    EXPECT_FLOAT_EQ(LevelOfService::GetSpacePerPerson(value), 3.24f);
}

}  // namespace
