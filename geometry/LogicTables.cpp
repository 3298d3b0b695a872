#include "geometry/LogicTables.h"

#include "core/EnumStringTable.h"
#include "core/EnumTableRows.h"

namespace px {

Logic::~Logic() = default;

bool Logic::Evaluate(LogicOperator op, bool a, bool b) {
    switch (op) {
        case AND: return a && b;
        case OR: return a || b;
        case XOR: return a != b;
        case NAND: return !(a && b);
        case NOR: return !(a || b);
        case XNOR: return a == b;
    }
    return false;
}

std::string Logic::GetDisplayName(LogicOperator op) { return GetLogicOperatorEnumTable().GetDisplayName(op); }

}  // namespace px

const EnumStringTable& GetLogicOperatorEnumTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {px::Logic::AND, "AND", "AND"},
            {px::Logic::OR, "OR", "OR"},
            {px::Logic::XOR, "XOR", "XOR"},
            {px::Logic::NAND, "NAND", "NAND"},
            {px::Logic::NOR, "NOR", "NOR"},
            {px::Logic::XNOR, "XNOR", "XNOR"},
        },
        "ctxLogic");
    return table;
}

const EnumStringTable& GetComparisonEnumTable() {
    static const EnumStringTable table = MakeEnumTable({
        {px::CompareEqual, "CompareEqual", "At"},
        {px::CompareEqualOrGreater, "CompareEqualOrGreater", "At or above"},
        {px::CompareGreater, "CompareGreater", "above"},
        {px::CompareEqualOrLess, "CompareEqualOrLess", "At or under"},
        {px::CompareLess, "CompareLess", "under"},
    });
    return table;
}

const EnumStringTable& GetEndStateEnumTable() {
    static const EnumStringTable table = MakeEnumTable({
        {px::EndStateInSimulation, "EndStateInSimulation", "In simulation"},
        {px::EndStateExitedWithSuccess, "EndStateExitedWithSuccess", "Exited with success"},
        {px::EndStateExitedWithError, "EndStateExitedWithError", "Exited with error"},
    });
    return table;
}
