#include "core/LevelOfService.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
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

TEST(LevelOfService, EveryStandardsBoundsAndFreeFlowSpace) {
    // The Part's single-precision bounds of grades A to E and the free-flow
    // space per person of each standard. A density at a bound, and at the
    // bound plus the single-precision 0.0001, is still that grade; the next
    // float above is the grade after it.
    const struct {
        int standard;
        float bounds[5];
        float freeFlow;
    } standards[] = {
        {0, {0.30864197f, 0.43103451f, 0.71942449f, 1.0752689f, 2.1739130f}, 3.24f},
        {1, {0.54054052f, 0.71942449f, 1.0752689f, 1.5384616f, 2.7027028f}, 1.85f},
        {2, {0.82644624f, 1.0752689f, 1.5384616f, 3.5714285f, 5.2631578f}, 1.21f},
        {3, {0.37037036f, 0.43478262f, 0.52631581f, 0.66666669f, 1.0f}, 2.7f},
        {4, {0.30864197f, 0.43103451f, 0.71942449f, 1.0752689f, 2.1739130f}, 4.65f},
    };
    for (const auto& s : standards) {
        for (int grade = 0; grade < 5; ++grade) {
            SCOPED_TRACE(testing::Message() << "standard " << s.standard << " grade " << grade);
            const float bound = s.bounds[grade];
            EXPECT_EQ(LevelOfService::GetThreshold(s.standard, grade), bound);
            EXPECT_EQ(LevelOfService::GetGradeValue(s.standard, grade + 1), bound);
            const float edge = bound + 0.0001f;
            EXPECT_EQ(LevelOfService::GetGrade(s.standard, bound), grade);
            EXPECT_EQ(LevelOfService::GetGrade(s.standard, edge), grade);
            EXPECT_EQ(LevelOfService::GetGrade(s.standard, std::nextafter(edge, 100.0f)), grade + 1);
        }
        SCOPED_TRACE(testing::Message() << "standard " << s.standard);
        LevelOfService value;
        value.standard = static_cast<std::int8_t>(s.standard);
        EXPECT_EQ(LevelOfService::GetSpacePerPerson(value), s.freeFlow);  // not set
        value.spacePerPerson = s.freeFlow;
        EXPECT_EQ(LevelOfService::GetSpacePerPerson(value), s.freeFlow);
        value.spacePerPerson = std::nextafter(s.freeFlow, 100.0f);
        EXPECT_EQ(LevelOfService::GetSpacePerPerson(value), s.freeFlow);
        value.spacePerPerson = std::nextafter(s.freeFlow, 0.0f);
        EXPECT_EQ(LevelOfService::GetSpacePerPerson(value), std::nextafter(s.freeFlow, 0.0f));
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
