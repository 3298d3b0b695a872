#include "model/enums/TestEnums.h"

#include "core/EnumStringTable.h"

namespace {

EnumStringTable MakeTypeTable() {
    using T = px::TestEnums;
    EnumStringTable table;
    table.AddWithDisplayName(T::TestNone, "TestNone", "Never true");
    table.AddWithDisplayName(T::TestNegated, "TestNegated", "Not");
    table.AddWithDisplayName(T::TestCompound, "TestCompound", "Compound test");
    table.AddWithDisplayName(T::TestAllOf, "TestAllOf", "All of");
    table.AddWithDisplayName(T::TestAnyOf, "TestAnyOf", "Any of");
    table.AddWithDisplayName(T::TestNoneOf, "TestNoneOf", "None of");
    table.AddWithDisplayName(T::TestAlways, "TestAlways", "Always true");
    table.AddWithDisplayName(T::TestChance, "TestChance", "Random chance");
    table.AddWithDisplayName(T::TestToken, "TestToken", "Has tokens");
    table.AddWithDisplayName(T::TestTally, "TestTally", "Tally value");
    table.AddWithDisplayName(T::TestInArea, "TestInArea", "In area");
    table.AddWithDisplayName(T::TestAge, "TestAge", "Has age");
    table.AddWithDisplayName(T::TestTime, "TestTime", "Clock in time range");
    table.AddWithDisplayName(T::TestReference, "TestReference", "Named test");
    table.AddWithDisplayName(T::TestProfile, "TestProfile", "Uses profile");
    table.AddWithDisplayName(T::TestCreatedBy, "TestCreatedBy", "Created by");
    table.AddWithDisplayName(T::TestEnteredAt, "TestEnteredAt", "Entered at");
    table.AddWithDisplayName(T::TestInitialGoal, "TestInitialGoal", "Initial exit");
    table.AddWithDisplayName(T::TestEventLive, "TestEventLive", "Events active");
    table.AddWithDisplayName(T::TestEventGateState, "TestEventGateState", "Gate state");
    table.AddWithDisplayName(T::TestEventServerState, "TestEventServerState", "Server state");
    table.SetContext("ctxTestType");
    return table;
}

}  // namespace

namespace px {

// Filled inside the static's own initialisation, so concurrent first calls
// are safe and no caller ever sees a part-filled table.
const EnumStringTable& TestEnums::S_GetTypeTable() {
    static const EnumStringTable table = MakeTypeTable();
    return table;
}

}  // namespace px

std::string GetTestTypeDisplayName(int type) { return px::TestEnums::S_GetTypeTable().GetDisplayName(type); }
