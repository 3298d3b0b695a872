#include "model/actions/ActionEnums.h"

#include "core/EnumStringTable.h"

namespace {

EnumStringTable MakeTypeTable() {
    using A = px::ActionEnums;
    EnumStringTable table;
    table.AddWithDisplayName(A::ActionNone, "ActionNone", "Do nothing");
    table.AddWithDisplayName(A::ActionDisabledReplacement, "ActionDisabledReplacement", "Disabled");
    table.AddWithDisplayName(A::ActionIfThen, "ActionIfThen", "If/Then");
    table.AddWithDisplayName(A::ActionIfThenElse, "ActionIfThenElse", "If/Then/Else");
    table.AddWithDisplayName(A::ActionGroupList, "ActionGroupList", "List of actions");
    table.AddWithDisplayName(A::ActionGroupChoice, "ActionGroupChoice", "Choose action from set");
    table.AddWithDisplayName(A::ActionReference, "ActionReference", "Named action");
    table.AddWithDisplayName(A::ActionGiveTokens, "ActionGiveTokens", "Give tokens");
    table.AddWithDisplayName(A::ActionRemoveTokens, "ActionRemoveTokens", "Remove tokens");
    table.AddWithDisplayName(A::ActionColorAssign, "ActionColorAssign", "Assign colour");
    table.AddWithDisplayName(A::ActionColorRemove, "ActionColorRemove", "Reset colour");
    table.AddWithDisplayName(A::ActionAvatarAssign, "ActionAvatarAssign", "Assign avatar");
    table.AddWithDisplayName(A::ActionAvatarRemove, "ActionAvatarRemove", "Reset avatar");
    table.AddWithDisplayName(A::ActionNetworkAssign, "ActionNetworkAssign", "Assign network");
    table.AddWithDisplayName(A::ActionNetworkRemove, "ActionNetworkRemove", "Reset network");
    table.AddWithDisplayName(A::ActionClearTasks, "ActionClearTasks", "Clear tasks");
    table.AddWithDisplayName(A::ActionClearHistory, "ActionClearHistory", "Clear route history");
    table.AddWithDisplayName(A::ActionAddToTally, "ActionAddToTally", "Add tally value");
    table.AddWithDisplayName(A::ActionWait, "ActionWait", "Wait indefinitely");
    table.AddWithDisplayName(A::ActionWaitForDuration, "ActionWaitForDuration", "Wait for duration");
    table.AddWithDisplayName(A::ActionWaitUntilTime, "ActionWaitUntilTime", "Wait until time");
    table.AddWithDisplayName(A::ActionWaitWhileTest, "ActionWaitWhileTest", "Wait while test true");
    table.AddWithDisplayName(A::ActionDoForDuration, "ActionDoForDuration", "Do for duration");
    table.AddWithDisplayName(A::ActionDoUntilTime, "ActionDoUntilTime", "Do until time");
    table.AddWithDisplayName(A::ActionDoUntilTest, "ActionDoUntilTest", "Do until test fails");
    table.AddWithDisplayName(A::ActionRepeatForDuration, "ActionRepeatForDuration", "Repeat for duration");
    table.AddWithDisplayName(A::ActionRepeatUntilTime, "ActionRepeatUntilTime", "Repeat until time");
    table.AddWithDisplayName(A::ActionRepeatWhileTest, "ActionRepeatWhileTest", "Repeat while test true");
    table.AddWithDisplayName(A::ActionRepeatForever, "ActionRepeatForever", "Repeat indefinitely");
    table.AddWithDisplayName(A::ActionRepeatForCount, "ActionRepeatForCount", "Repeat for count");
    table.AddWithDisplayName(A::ActionSeekPortal, "ActionSeekPortal", "Seek portal");
    table.AddWithDisplayName(A::ActionSeekOrigin, "ActionSeekOrigin", "Seek origin");
    table.AddWithDisplayName(A::ActionSeekProcess, "ActionSeekProcess", "Seek process start");
    table.AddWithDisplayName(A::ActionSeekArea, "ActionSeekArea", "Seek area");
    table.AddWithDisplayName(A::ActionSeekInitialGoal, "ActionSeekInitialGoal", "Seek initial goal");
    table.AddWithDisplayName(A::ActionEvacZone, "ActionEvacZone", "Evacuate zone");
    table.AddWithDisplayName(A::ActionSeekZone, "ActionSeekZone", "Seek zone");
    table.AddWithDisplayName(A::ActionApplyAction, "ActionApplyAction", "Apply action");
    table.AddWithDisplayName(A::ActionFollowSign, "ActionFollowSign", "Follow sign");
    table.AddWithDisplayName(A::ActionCirculate, "ActionCirculate", "Circulate");
    table.AddWithDisplayName(A::ActionExit, "ActionExit", "Exit simulation");
    table.SetContext("ctxActionType");
    return table;
}

EnumStringTable MakeListOrderTable() {
    EnumStringTable table;
    table.AddWithDisplayName(px::ActionEnums::GAListOrdered, "GAListOrdered", "Given order");
    table.AddWithDisplayName(px::ActionEnums::GAListRandom, "GAListRandom", "Random order");
    table.SetContext("ctxActionListOrder");
    return table;
}

}  // namespace

namespace px {

// Filled inside the static's own initialisation, so concurrent first calls
// are safe and no caller ever sees a part-filled table.
const EnumStringTable& ActionEnums::S_GetTypeTable() {
    static const EnumStringTable table = MakeTypeTable();
    return table;
}

std::string ActionEnums::S_GetTypeDisplayName(int type) { return S_GetTypeTable().GetDisplayName(type); }

}  // namespace px

const EnumStringTable& GetActionListOrderEnumTable() {
    static const EnumStringTable table = MakeListOrderTable();
    return table;
}

std::string GetActionListOrderDisplayName(int order) { return GetActionListOrderEnumTable().GetDisplayName(order); }
