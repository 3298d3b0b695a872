#pragma once

#include <string>

class EnumStringTable;

namespace px {

// The kinds of agent action. Numbers are what scripts and the object factory
// use, keys what project files store (matched byte for byte), display texts
// what messages and action logs show (translated in "ctxActionType"). An
// unlisted number answers "<unknown>" and "Undefined", an unlisted key -1.
struct ActionEnums {
    enum ActionType : int {
        ActionNone = 0,
        ActionDisabledReplacement = 1,
        ActionIfThen = 2,
        ActionIfThenElse = 3,
        ActionGroupList = 4,
        ActionGroupChoice = 5,
        ActionReference = 6,
        ActionGiveTokens = 7,
        ActionRemoveTokens = 8,
        ActionColorAssign = 9,
        ActionColorRemove = 10,
        ActionAvatarAssign = 11,
        ActionAvatarRemove = 12,
        ActionNetworkAssign = 13,
        ActionNetworkRemove = 14,
        ActionClearTasks = 15,
        ActionClearHistory = 16,
        ActionAddToTally = 17,
        ActionWait = 18,
        ActionWaitForDuration = 19,
        ActionWaitUntilTime = 20,
        ActionWaitWhileTest = 21,
        ActionDoForDuration = 22,
        ActionDoUntilTime = 23,
        ActionDoUntilTest = 24,
        ActionRepeatForDuration = 25,
        ActionRepeatUntilTime = 26,
        ActionRepeatWhileTest = 27,
        ActionRepeatForever = 28,
        ActionRepeatForCount = 29,
        ActionSeekPortal = 30,
        ActionSeekOrigin = 31,
        ActionSeekProcess = 32,
        ActionSeekArea = 33,
        ActionSeekInitialGoal = 34,
        ActionEvacZone = 35,
        ActionSeekZone = 36,
        ActionCirculate = 37,
        ActionApplyAction = 38,
        ActionFollowSign = 39,
        ActionExit = 40,
    };

    // The order in which a list of actions applies its members.
    enum ListOrder : int {
        GAListOrdered = 0,
        GAListRandom = 1,
    };

    // Built completely on first use. The entry lists keep the table's own
    // order: "Apply action" and "Follow sign" come before "Circulate".
    static const EnumStringTable& S_GetTypeTable();
    // The display text of type translated in "ctxActionType"; "Undefined"
    // (translated) for an unlisted number.
    static std::string S_GetTypeDisplayName(int type);
};

}  // namespace px

// The list orders ("GAListOrdered", "GAListRandom"), context
// "ctxActionListOrder", no default; built completely on first use.
const EnumStringTable& GetActionListOrderEnumTable();
// The display text of a list order translated in "ctxActionListOrder".
std::string GetActionListOrderDisplayName(int order);
