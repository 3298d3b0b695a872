#pragma once

class EnumStringTable;

// Enumerations of the social-cost table.
struct SocialCostQueryEnums {
    // Which part of the social-cost data the table shows.
    enum TableDisplayType : int {
        SocialCostTableDisplayAgentAll = 0,
        SocialCostTableDisplayAgentJourneyTimes = 1,
        SocialCostTableDisplayAgentGeneralizedJourneyTimes = 2,
        SocialCostTableDisplayAgentCosts = 3,
        SocialCostTableDisplayActivity = 4,
    };
};

// The table, built completely on its first call and never changed.
// Context "ctxQueryTableAgentSocialCost"; no default
const EnumStringTable& GetSocialCostTableDisplayTypeTable();
