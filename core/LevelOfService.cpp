#include "core/LevelOfService.h"

#include "core/Translator.h"

#include <algorithm>

namespace {

// Each bound is the single-precision quotient of 1 by a single-precision
// space per person, as the standards publish them in square metres.
constexpr float Inv(float space) { return 1.0f / space; }

constexpr float kBounds[LevelOfService::StandardCount][5] = {
    {Inv(3.24f), Inv(2.32f), Inv(1.39f), Inv(0.93f), Inv(0.46f)},  // walkway
    {Inv(1.85f), Inv(1.39f), Inv(0.93f), Inv(0.65f), Inv(0.37f)},  // stairway
    {Inv(1.21f), Inv(0.93f), Inv(0.65f), Inv(0.28f), Inv(0.19f)},  // queuing
    {Inv(2.7f), Inv(2.3f), Inv(1.9f), Inv(1.5f), Inv(1.0f)},       // IATA
    {Inv(3.24f), Inv(2.32f), Inv(1.39f), Inv(0.93f), Inv(0.46f)},  // movement
};

constexpr float kFreeFlowSpace[LevelOfService::StandardCount] = {3.24f, 1.85f, 1.21f, 2.7f, 4.65f};

constexpr const char* kStandardNames[LevelOfService::StandardCount] = {
    "Walkway", "Stair", "Platform", "IATA Wait/Circulate", "Movement"};

int StandardIndex(int standard) { return standard >= 0 && standard < LevelOfService::StandardCount ? standard : 0; }

int GradeIndex(int grade) { return std::clamp(grade, 0, LevelOfService::GradeCount - 1); }

// Upper bound of grades 0 to 4; grade 5 shares the bound of grade 4.
float UpperBound(int standard, int grade) { return kBounds[StandardIndex(standard)][std::min(GradeIndex(grade), 4)]; }

}  // namespace

int LevelOfService::GetGrade(int standard, float density) {
    const float* bounds = kBounds[StandardIndex(standard)];
    for (int i = 0; i < 5; ++i) {
        const float limit = bounds[i] + 0.0001f;
        if (density <= limit) return i;
    }
    return 5;
}

float LevelOfService::GetThreshold(int standard, int grade) { return UpperBound(standard, grade); }

float LevelOfService::GetGradeValue(int standard, int grade) {
    const int g = GradeIndex(grade);
    return g == 0 ? 0.0f : UpperBound(standard, g - 1);
}

float LevelOfService::GetGradeMidpoint(int standard, int grade) {
    const int g = GradeIndex(grade);
    if (g == 5) return UpperBound(standard, 4);
    return (GetGradeValue(standard, g) + UpperBound(standard, g)) * 0.5f;
}

std::string LevelOfService::GetGradeLetter(int grade) {
    if (grade < 0 || grade > 5) grade = 0;
    return std::string(1, static_cast<char>('A' + grade));
}

std::string LevelOfService::GetStandardName(int standard) {
    return Translator::Translate("ctxLOS", kStandardNames[StandardIndex(standard)]);
}

float LevelOfService::GetSpacePerPerson(const LevelOfService& value) {
    const float cap = kFreeFlowSpace[StandardIndex(value.standard)];
    return value.spacePerPerson > 0.0f && value.spacePerPerson <= cap ? value.spacePerPerson : cap;
}

std::array<float, 4> LevelOfService::GetGradeColor(int grade) {
    switch (grade) {
        case 0: return {0.0f, 0.0f, 1.0f, 1.0f};
        case 1: return {0.0f, 1.0f, 1.0f, 1.0f};
        case 2: return {0.0f, 1.0f, 0.0f, 1.0f};
        case 3: return {1.0f, 1.0f, 0.0f, 1.0f};
        case 4: return {1.0f, 0.5f, 0.0f, 1.0f};
        case 5: return {1.0f, 0.0f, 0.0f, 1.0f};
        default: return {0.0f, 0.0f, 0.0f, 1.0f};
    }
}

std::array<float, 4> LevelOfService::GetDensityColor(int standard, float density) {
    return GetGradeColor(GetGrade(standard, density));
}
