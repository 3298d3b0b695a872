#pragma once

#include <array>
#include <cstdint>
#include <string>

// Crowd-density grades "A" (0) to "F" (5) under the pedestrian standards:
// 0 walkway, 1 stairway, 2 queuing (platform), 3 IATA wait/circulate,
// 4 movement (walkway bounds). Densities are persons per square metre.
//
// The bound operations read fixed tables: a standard outside 0 to 4 is read
// as the walkway standard, and a grade outside 0 to 5 as the nearest of 0 or 5.
struct LevelOfService {
    float density = 0.0f;
    // Square metres per person; negative when not set.
    float spacePerPerson = -1.0f;
    std::int8_t standard : 4 = 0;
    std::uint8_t grade : 4 = 0;

    static constexpr int StandardCount = 5;
    static constexpr int GradeCount = 6;

    // The first grade 0 to 4 whose upper bound (plus 0.0001, single precision)
    // the density does not exceed; 5 otherwise, and for NaN.
    static int GetGrade(int standard, float density);
    // Upper density bound of the grade; grade 5 gives the bound of grade 4.
    static float GetThreshold(int standard, int grade);
    // Lower density bound of the grade: 0 for grade 0.
    static float GetGradeValue(int standard, int grade);
    // Middle of the grade's band; grade 5 gives its lower bound.
    static float GetGradeMidpoint(int standard, int grade);
    // "A" to "F"; "A" for any other grade.
    static std::string GetGradeLetter(int grade);
    // Translated display name (context "ctxLOS"); unknown ids give the walkway's.
    static std::string GetStandardName(int standard);
    // The value's space per person, capped at its standard's free-flow space
    // (which is also the answer when the space is not set).
    static float GetSpacePerPerson(const LevelOfService& value);

    // RGBA colour of a grade, components 0 to 1; black for any other grade.
    static std::array<float, 4> GetGradeColor(int grade);
    // Colour of the grade that density has under standard.
    static std::array<float, 4> GetDensityColor(int standard, float density);
};

// The level-of-service kind a walkable surface answers for the agents on it;
// the numbers are the standards above.
namespace LOS {
enum Type : int {
    Walkway = 0,
    Stair = 1,
    Platform = 2,
    IATAWaitCirculate = 3,
    Movement = 4,
};
}  // namespace LOS
