#pragma once

class EnumStringTable;

namespace query {

// Which parts of the route network a static map takes in.
struct NetworkQueryEnums {
    // The network an accessibility map compares with.
    enum AccessibilityNetworkInclusionType : int {
        AccessibilityNetworkInclusionUseNetwork = 1,
        AccessibilityNetworkInclusionSpecified = 2,
        AccessibilityNetworkInclusionExcludeStairsAndEscalators = 3,
    };

    // Listed 0, 2, 1.
    enum NetworkInclusionType : int {
        NetworkInclusionAll = 0,
        NetworkInclusionUseNetwork = 1,
        NetworkInclusionSpecified = 2,
    };
};

// The tables, each built completely on its first call and never changed.
// Context "ctxNetwork"; default AccessibilityNetworkInclusionExcludeStairsAndEscalators
const EnumStringTable& GetAccessibilityNetworkInclusionTypeTable();
// Context "ctxNetwork"; default NetworkInclusionAll
const EnumStringTable& GetNetworkInclusionTypeTable();

}  // namespace query
