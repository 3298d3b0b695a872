#include "model/enums/SocialCostQueryEnums.h"

#include "core/EnumTableRows.h"

const EnumStringTable& GetSocialCostTableDisplayTypeTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {SocialCostQueryEnums::SocialCostTableDisplayAgentAll, "SocialCostTableDisplayAgentAll", "All agent data"},
            {SocialCostQueryEnums::SocialCostTableDisplayAgentJourneyTimes,
             "SocialCostTableDisplayAgentJourneyTimes", "Agent journey times"},
            {SocialCostQueryEnums::SocialCostTableDisplayAgentGeneralizedJourneyTimes,
             "SocialCostTableDisplayAgentGeneralizedJourneyTimes", "Agent generalized journey times"},
            {SocialCostQueryEnums::SocialCostTableDisplayAgentCosts, "SocialCostTableDisplayAgentCosts", "Agent costs"},
            {SocialCostQueryEnums::SocialCostTableDisplayActivity,
             "SocialCostTableDisplayActivity", "Activity summary"},
        },
        "ctxQueryTableAgentSocialCost");
    return table;
}
