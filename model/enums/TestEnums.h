#pragma once

#include <string>

class EnumStringTable;

namespace px {

// The kinds of agent test. The keys are project-file vocabulary, spelled as
// listed (0 is "TestNone" although its test is never true); display texts
// translate in "ctxTestType". An unlisted number answers "<unknown>" and
// "Undefined", an unlisted key (another case included) -1.
struct TestEnums {
    enum TestType : int {
        TestNone = 0,
        TestNegated = 1,
        TestCompound = 2,
        TestAllOf = 3,
        TestAnyOf = 4,
        TestNoneOf = 5,
        TestAlways = 6,
        TestReference = 7,
        TestChance = 8,
        TestToken = 9,
        TestProfile = 10,
        TestInArea = 11,
        TestTime = 12,
        TestAge = 13,
        TestCreatedBy = 14,
        TestEnteredAt = 15,
        TestInitialGoal = 16,
        TestEventLive = 17,
        TestEventGateState = 18,
        TestEventServerState = 19,
        TestTally = 20,
    };

    // Built completely on first use, whichever use comes first; the entry
    // lists follow the table's own order (20 is tenth, not last).
    static const EnumStringTable& S_GetTypeTable();
};

}  // namespace px

// The display text of a test kind translated in "ctxTestType" ("Undefined"
// for an unlisted number).
std::string GetTestTypeDisplayName(int type);
