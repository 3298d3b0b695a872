#include "model/actions/ActionEnums.h"
#include "model/actions/AgentAction.h"

#include "core/EnumStringTable.h"
#include "core/XmlTree.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using A = px::ActionEnums;

}  // namespace

TEST(ActionTypes, EveryNumberFromZeroToFortyHasOneRow) {
    const EnumStringTable& table = A::S_GetTypeTable();
    std::vector<int> values = table.GetValues();
    ASSERT_EQ(values.size(), 41u);
    std::sort(values.begin(), values.end());
    for (int i = 0; i <= 40; ++i) EXPECT_EQ(values[i], i);
    // Keys are unique and read back to their own number.
    for (int value : values) EXPECT_EQ(table.GetValue(table.GetKey(value)), value) << value;
}

TEST(ActionTypes, KeysAndDisplayTextsAreTheFileVocabulary) {
    struct Row {
        int value;
        const char* key;
        const char* text;
    };
    // The rows whose key and text differ in spelling from their class.
    const Row rows[] = {
        {0, "ActionNone", "Do nothing"},
        {1, "ActionDisabledReplacement", "Disabled"},
        {9, "ActionColorAssign", "Assign colour"},
        {10, "ActionColorRemove", "Reset colour"},
        {12, "ActionAvatarRemove", "Reset avatar"},
        {16, "ActionClearHistory", "Clear route history"},
        {24, "ActionDoUntilTest", "Do until test fails"},
        {28, "ActionRepeatForever", "Repeat indefinitely"},
        {32, "ActionSeekProcess", "Seek process start"},
        {35, "ActionEvacZone", "Evacuate zone"},
        {39, "ActionFollowSign", "Follow sign"},
        {40, "ActionExit", "Exit simulation"},
    };
    const EnumStringTable& table = A::S_GetTypeTable();
    for (const Row& row : rows) {
        EXPECT_EQ(table.GetKey(row.value), row.key);
        EXPECT_EQ(A::S_GetTypeDisplayName(row.value), row.text);
    }
}

TEST(ActionTypes, CirculateIsAddedAfterApplyAndFollow) {
    const EnumStringTable& table = A::S_GetTypeTable();
    const std::vector<std::string>& texts = table.GetDisplayTexts();
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(texts.end() - 4, texts.end()),
              (std::vector<std::string>{"Apply action", "Follow sign", "Circulate", "Exit simulation"}));
    EXPECT_EQ(std::vector<int>(table.GetValues().end() - 4, table.GetValues().end()),
              (std::vector<int>{38, 39, 37, 40}));
    EXPECT_EQ(A::S_GetTypeDisplayName(37), "Circulate");
}

TEST(ActionTypes, UnlistedNumbersAndKeysAnswerTheDefaults) {
    for (int value : {41, -1, 1000}) {
        EXPECT_EQ(A::S_GetTypeDisplayName(value), "Undefined") << value;
        EXPECT_EQ(A::S_GetTypeTable().GetKey(value), "<unknown>") << value;
    }
    EXPECT_EQ(A::S_GetTypeTable().GetValue("actionexit"), -1);
}

TEST(ActionTypes, DisplayNamesTranslateInTheirContexts) {
    const modeltest::EchoTranslator translator(false);
    EXPECT_EQ(A::S_GetTypeDisplayName(A::ActionCirculate), "Circulate");
    EXPECT_TRUE(translator.Asked("ctxActionType", "Circulate"));
    EXPECT_EQ(GetActionListOrderDisplayName(A::GAListRandom), "Random order");
    EXPECT_TRUE(translator.Asked("ctxActionListOrder", "Random order"));
}

TEST(ActionTypes, ListOrdersHaveTwoRowsAndNoDefault) {
    const EnumStringTable& table = GetActionListOrderEnumTable();
    EXPECT_EQ(table.GetValues(), (std::vector<int>{0, 1}));
    EXPECT_EQ(table.GetKeys(), (std::vector<std::string>{"GAListOrdered", "GAListRandom"}));
    EXPECT_EQ(GetActionListOrderDisplayName(0), "Given order");
    EXPECT_EQ(GetActionListOrderDisplayName(2), "Undefined");
    EXPECT_EQ(table.GetValue("GAListrandom"), -1);
}

TEST(ActionTypes, ReadingTheTypeTrimsBlanksButKeepsCase) {
    struct Case {
        const char* name;
        const char* value;  // null: no "ActionType" element
        int expected;
    };
    const Case cases[] = {
        {"plain", "ActionNone", 0},
        {"blanks around", " ActionExit ", 40},
        {"lower case", "actionexit", -1},
        {"renamed class", "ActionFollowSign", 39},
        {"empty", "", -1},
        {"blanks only", "   ", -1},
        {"a tab is not a blank", "\tActionExit", -1},
        {"unknown key", "ActionFly", -1},
        {"no element", nullptr, -1},
    };
    for (const Case& c : cases) {
        xml::Group group("Action");
        group.AddElement(std::make_unique<xml::Element>("Other", "ActionExit"));
        if (c.value != nullptr) group.AddElement(std::make_unique<xml::Element>("ActionType", c.value));
        EXPECT_EQ(AgentAction::S_ReadActionType(&group), c.expected) << c.name;
    }
    // A type held by a child group is not the group's own.
    xml::Group outer("Action");
    outer.AddGroup("ActionType");
    EXPECT_EQ(AgentAction::S_ReadActionType(&outer), -1);
    EXPECT_EQ(AgentAction::S_ReadActionType(nullptr), -1);
}
