#include "model/enums/NetworkQueryEnums.h"

#include "core/EnumTableRows.h"

namespace query {

const EnumStringTable& GetAccessibilityNetworkInclusionTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {NetworkQueryEnums::AccessibilityNetworkInclusionUseNetwork,
             "AccessibilityNetworkInclusionUseNetwork", "Use network object"},
            {NetworkQueryEnums::AccessibilityNetworkInclusionSpecified,
             "AccessibilityNetworkInclusionSpecified", "Specify network objects"},
            {NetworkQueryEnums::AccessibilityNetworkInclusionExcludeStairsAndEscalators,
             "AccessibilityNetworkInclusionExcludeStairsAndEscalators", "Exclude stairs and escalators"},
        },
        "ctxNetwork", NetworkQueryEnums::AccessibilityNetworkInclusionExcludeStairsAndEscalators);
    return table;
}

const EnumStringTable& GetNetworkInclusionTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {NetworkQueryEnums::NetworkInclusionAll, "NetworkInclusionAll", "Include entire network"},
            {NetworkQueryEnums::NetworkInclusionSpecified, "NetworkInclusionSpecified", "Specify network objects"},
            {NetworkQueryEnums::NetworkInclusionUseNetwork, "NetworkInclusionUseNetwork", "Use network object"},
        },
        "ctxNetwork", NetworkQueryEnums::NetworkInclusionAll);
    return table;
}

}  // namespace query
