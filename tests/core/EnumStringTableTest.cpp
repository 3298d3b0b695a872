#include "core/EnumStringTable.h"
#include "core/Translator.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Answers "<context>|<text>" and remembers the context it was asked in.
class RecordingDriver : public Translator::TranslatorDriver {
public:
    explicit RecordingDriver(std::vector<std::string>* contexts) : contexts_(contexts) {}
    std::string Translate(const std::string& context, const std::string& text, int n) const override {
        contexts_->push_back(context);
        EXPECT_EQ(-1, n);
        return context + "|" + text;
    }
    LocaleId GetLocaleId() const override { return LocaleId(); }
    void SetLocaleId(const LocaleId&) override {}

private:
    std::vector<std::string>* contexts_;
};

struct DriverReset {
    ~DriverReset() { Translator::SetDriver(nullptr); }
};

EnumStringTable ThreeRows() {
    EnumStringTable table;
    table.AddWithDisplayName(0, "RowZero", "Zero");
    table.AddWithDisplayName(1, "RowOne", u8"One \u2192");
    table.AddWithDisplayName(2, "RowTwo", std::string("Two"));
    return table;
}

TEST(EnumStringTable, EmptyTableAnswersTheBuiltInDefaults) {
    const EnumStringTable table;
    EXPECT_EQ("<unknown>", table.GetKey(9));
    EXPECT_EQ("Undefined", table.GetDisplayText(9));
    EXPECT_EQ("Undefined", table.GetDisplayName(9));
    EXPECT_EQ(-1, table.GetValue("Anything"));
    EXPECT_EQ(-1, table.GetValue(""));
    EXPECT_FALSE(table.HasKey("Anything"));
    EXPECT_TRUE(table.GetValues().empty());
    EXPECT_TRUE(table.GetKeys().empty());
    EXPECT_TRUE(table.GetDisplayTexts().empty());
}

TEST(EnumStringTable, LooksUpBothWaysAndKeepsTheOrderOfAddition) {
    EnumStringTable table = ThreeRows();
    table.Add(-4, "Same");
    EXPECT_EQ((std::vector<int>{0, 1, 2, -4}), table.GetValues());
    EXPECT_EQ((std::vector<std::string>{"RowZero", "RowOne", "RowTwo", "Same"}), table.GetKeys());
    EXPECT_EQ((std::vector<std::string>{"Zero", "One \xE2\x86\x92", "Two", "Same"}), table.GetDisplayTexts());

    EXPECT_EQ("RowOne", table.GetKey(1));
    EXPECT_EQ("One \xE2\x86\x92", table.GetDisplayText(1));
    EXPECT_EQ(2, table.GetValue("RowTwo"));
    EXPECT_EQ(2, table.GetValue(std::string("RowTwo")));
    EXPECT_EQ("Same", table.GetKey(-4));
    EXPECT_EQ("Same", table.GetDisplayText(-4));
    EXPECT_EQ(-4, table.GetValue("Same"));
    EXPECT_TRUE(table.HasKey("RowZero"));

    // Keys match byte for byte: no case folding, no trimming.
    for (const char* near : {"rowtwo", "ROWTWO", "RowTwo ", " RowTwo", "RowTw"}) {
        EXPECT_EQ(-1, table.GetValue(near)) << near;
        EXPECT_FALSE(table.HasKey(near)) << near;
    }
    // Display texts are not keys.
    EXPECT_EQ(-1, table.GetValue("Zero"));
}

TEST(EnumStringTable, RepeatedValuesAndKeysKeepEveryEntryAndTheLaterMapping) {
    EnumStringTable table;
    table.AddWithDisplayName(3, "ThreeOld", "Old");
    table.AddWithDisplayName(3, "ThreeNew", "New");
    EXPECT_EQ((std::vector<int>{3, 3}), table.GetValues());
    EXPECT_EQ((std::vector<std::string>{"ThreeOld", "ThreeNew"}), table.GetKeys());
    EXPECT_EQ((std::vector<std::string>{"Old", "New"}), table.GetDisplayTexts());
    EXPECT_EQ("ThreeNew", table.GetKey(3));
    EXPECT_EQ("New", table.GetDisplayText(3));
    EXPECT_EQ(3, table.GetValue("ThreeOld"));
    EXPECT_EQ(3, table.GetValue("ThreeNew"));

    // A key given to a second value now answers the second value.
    table.AddWithDisplayName(4, "ThreeOld", "Four");
    EXPECT_EQ(4, table.GetValue("ThreeOld"));
    EXPECT_EQ("ThreeNew", table.GetKey(3));
    EXPECT_EQ("ThreeOld", table.GetKey(4));
    EXPECT_EQ(3u, table.GetValues().size());
}

struct DefaultCase {
    const char* name;
    std::function<void(EnumStringTable&)> apply;
    int value;              // GetValue of an unlisted key
    const char* key;        // GetKey of an unlisted value
    const char* display;    // GetDisplayText of an unlisted value
};

TEST(EnumStringTable, DefaultsTakeOverOnlyWhatIsListedAndNotYetSet) {
    const DefaultCase cases[] = {
        {"value of a listed row", [](EnumStringTable& t) { t.SetDefaultValue(1); }, 1, "RowOne", "One \xE2\x86\x92"},
        {"key of a listed row", [](EnumStringTable& t) { t.SetDefaultKey("RowTwo"); }, 2, "RowTwo", "Two"},
        {"unlisted value", [](EnumStringTable& t) { t.SetDefaultValue(7); }, 7, "<unknown>", "Undefined"},
        {"unlisted key", [](EnumStringTable& t) { t.SetDefaultKey("Nowhere"); }, -1, "Nowhere", "Undefined"},
        {"key, then value",
         [](EnumStringTable& t) {
             t.SetDefaultKey("Nowhere");
             t.SetDefaultValue(0);
         },
         0, "Nowhere", "Zero"},
        {"value, then key",
         [](EnumStringTable& t) {
             t.SetDefaultValue(0);
             t.SetDefaultKey("RowTwo");
         },
         0, "RowTwo", "Zero"},
        {"unlisted value, then listed key",
         [](EnumStringTable& t) {
             t.SetDefaultValue(7);
             t.SetDefaultKey("RowOne");
         },
         7, "RowOne", "One \xE2\x86\x92"},
        {"value set twice",
         [](EnumStringTable& t) {
             t.SetDefaultValue(0);
             t.SetDefaultValue(2);
         },
         2, "RowZero", "Zero"},
        {"display text alone",
         [](EnumStringTable& t) { t.SetDefaultDisplayText(""); }, -1, "<unknown>", ""},
        {"display text, then value",
         [](EnumStringTable& t) {
             t.SetDefaultDisplayText("Own");
             t.SetDefaultValue(1);
         },
         1, "RowOne", "Own"},
    };
    for (const DefaultCase& c : cases) {
        EnumStringTable table = ThreeRows();
        c.apply(table);
        EXPECT_EQ(c.value, table.GetValue("Unlisted")) << c.name;
        EXPECT_EQ(c.key, table.GetKey(99)) << c.name;
        EXPECT_EQ(c.display, table.GetDisplayText(99)) << c.name;
        EXPECT_EQ(c.display, table.GetDisplayName(99)) << c.name;
        // Listed entries are not affected by the defaults.
        EXPECT_EQ("RowZero", table.GetKey(0)) << c.name;
        EXPECT_EQ(1, table.GetValue("RowOne")) << c.name;
    }
}

TEST(EnumStringTable, RowsAddedAfterADefaultDoNotChangeIt) {
    EnumStringTable table;
    table.SetDefaultValue(2);
    table.AddWithDisplayName(2, "Two", "Second");
    EXPECT_EQ(2, table.GetValue("Missing"));
    EXPECT_EQ("<unknown>", table.GetKey(5));
    EXPECT_EQ("Undefined", table.GetDisplayText(5));
    EXPECT_EQ("Two", table.GetKey(2));

    EnumStringTable byKey;
    byKey.SetDefaultKey("Late");
    byKey.AddWithDisplayName(4, "Late", "Late text");
    EXPECT_EQ(-1, byKey.GetValue("Missing"));
    EXPECT_EQ("Late", byKey.GetKey(5));
    EXPECT_EQ("Undefined", byKey.GetDisplayText(5));
}

TEST(EnumStringTable, CopyIsCompleteAndIndependent) {
    EnumStringTable source = ThreeRows();
    source.SetDefaultKey("Chosen");
    source.SetContext("ctxCopy");
    const EnumStringTable copy = source;

    source.AddWithDisplayName(1, "Changed", "Changed");
    source.AddWithDisplayName(8, "Eight", "Eight");
    EXPECT_EQ("Changed", source.GetKey(1));

    EXPECT_EQ((std::vector<int>{0, 1, 2}), copy.GetValues());
    EXPECT_EQ("RowOne", copy.GetKey(1));
    EXPECT_EQ(-1, copy.GetValue("Eight"));
    EXPECT_EQ("Chosen", copy.GetKey(8));
    EXPECT_EQ("Undefined", copy.GetDisplayText(8));

    // The copy keeps the flags too: its explicit default key survives a
    // default value set later, while the display text is still taken over.
    EnumStringTable second = copy;
    second.SetDefaultValue(0);
    EXPECT_EQ("Chosen", second.GetKey(8));
    EXPECT_EQ("Zero", second.GetDisplayText(8));

    DriverReset reset;
    std::vector<std::string> contexts;
    Translator::SetDriver(std::make_unique<RecordingDriver>(&contexts));
    EXPECT_EQ("ctxCopy|Two", copy.GetDisplayName(2));
}

TEST(EnumStringTable, DisplayNamesAreTranslatedInTheTableContext) {
    DriverReset reset;
    std::vector<std::string> contexts;
    EnumStringTable table = ThreeRows();
    table.AddWithDisplayName(5, "Blank", "");

    // Without a driver the English text comes back unchanged.
    EXPECT_EQ("Zero", table.GetDisplayName(0));
    EXPECT_EQ("", table.GetDisplayName(5));

    Translator::SetDriver(std::make_unique<RecordingDriver>(&contexts));
    // An empty context is asked for as the default context.
    EXPECT_EQ("ctxDefault|Zero", table.GetDisplayName(0));
    table.SetContext("ctxShapes");
    EXPECT_EQ("ctxShapes|Two", table.GetDisplayName(2));
    EXPECT_EQ("ctxShapes|Undefined", table.GetDisplayName(42));
    EXPECT_EQ("ctxShapes|", table.GetDisplayName(5));
    EXPECT_EQ((std::vector<std::string>{"ctxDefault", "ctxShapes", "ctxShapes", "ctxShapes"}), contexts);

    // The untranslated text and the key are unaffected by translation.
    EXPECT_EQ("Two", table.GetDisplayText(2));
    EXPECT_EQ("RowTwo", table.GetKey(2));
}

}  // namespace
