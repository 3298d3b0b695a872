#pragma once

#include <string>

class EnumStringTable;

namespace px {

// The logic operators that combine two yes/no results, and their evaluation.
class Logic {
public:
    virtual ~Logic();

    // Stored under "Logic"; each key is also its display text.
    enum LogicOperator : int {
        AND = 0,
        OR = 1,
        XOR = 2,
        NAND = 3,
        NOR = 4,
        XNOR = 5,
    };

    // The operator applied to a and b; any unlisted value gives false.
    static bool Evaluate(LogicOperator op, bool a, bool b);
    // The operator's display text translated in "ctxLogic".
    static std::string GetDisplayName(LogicOperator op);
};

// How two values are compared; stored under "CompareType".
enum CompareType : int {
    CompareEqual = 0,
    CompareEqualOrGreater = 1,
    CompareGreater = 2,
    CompareEqualOrLess = 3,
    CompareLess = 4,
};

// An agent's state when the simulation ends.
enum EndState : int {
    EndStateInSimulation = 0,
    EndStateExitedWithSuccess = 1,
    EndStateExitedWithError = 2,
};

}  // namespace px

// The tables, each built completely on its first call and never changed.
// Logic operators: context "ctxLogic". Comparisons and end states: no context
// of their own ("ctxDefault"). None sets a default, so unlisted values give
// "<unknown>" and "Undefined", unlisted keys -1.
const EnumStringTable& GetLogicOperatorEnumTable();
const EnumStringTable& GetComparisonEnumTable();
const EnumStringTable& GetEndStateEnumTable();
