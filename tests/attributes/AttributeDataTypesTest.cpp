#include "attributes/AttributeData.h"
#include "attributes/AttributeDataTypes.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/TextDocumentAttributeData.h"
#include "core/EnumStringTable.h"
#include "core/Translator.h"
#include "math/Quat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

class ContextEchoDriver : public Translator::TranslatorDriver {
public:
    std::string Translate(const std::string& context, const std::string& text, int) const override {
        return context + "|" + text;
    }
    LocaleId GetLocaleId() const override { return LocaleId(); }
    void SetLocaleId(const LocaleId&) override {}
};

int HighestCode() {
    const std::vector<int>& values = AttributeData::S_GetDataTypeTable().GetValues();
    return *std::max_element(values.begin(), values.end());
}

TEST(AttributeDataTypes, FixedTableInOrder) {
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"DataTypeUnknown", "Unknown"},
        {"DataTypeBool", "Bool"},
        {"DataTypeInt", "Integer"},
        {"DataTypeDouble", "Double"},
        {"DataTypeString", "String"},
        {"DataTypeEnum", "Enumerated Type"},
        {"DataTypeGlobalID", "Global ID"},
        {"DataTypeColor", "Colour"},
        {"DataTypeVec3", "Vec3"},
        {"DataTypeVec2", "Vec2"},
        {"DataTypeQuat", "Quaternion"},
        {"DataTypeBuffer", "Data Buffer"},
        {"DataTypeTimeRange", "Time Range"},
        {"DataTypeDate", "Date"},
        {"DataTypeDistribution", "Distribution"},
        {"DataTypeColorFunction", "Colour Function"},
        {"DataTypePair", "Pair"},
        {"DataTypeVectorInt", "Integer Vector"},
        {"DataTypeVectorDouble", "Double Vector"},
        {"DataTypeVectorString", "String Vector"},
        {"DataTypeVectorGlobalID", "Global ID Vector"},
        {"DataTypeVectorWeightedGlobalID", "Weighted Global ID Vector"},
        {"DataTypeSetString", "String Set"},
        {"DataTypeSetInt", "Integer Set"},
        {"DataTypeSetGlobalID", "Global ID Set"},
    };
    const EnumStringTable& table = AttributeData::S_GetDataTypeTable();
    ASSERT_GE(table.GetValues().size(), rows.size());
    for (std::size_t code = 0; code < rows.size(); ++code) {
        SCOPED_TRACE(rows[code].first);
        EXPECT_EQ(table.GetValues()[code], static_cast<int>(code));
        EXPECT_EQ(table.GetKey(static_cast<int>(code)), rows[code].first);
        EXPECT_EQ(table.GetDisplayText(static_cast<int>(code)), rows[code].second);
        EXPECT_EQ(table.GetValue(rows[code].first), static_cast<int>(code));
    }
    EXPECT_EQ(table.GetValue("DataTypeInt"), 2);
    EXPECT_EQ(table.GetKey(21), "DataTypeVectorWeightedGlobalID");
    EXPECT_EQ(table.GetValue("DataTypeMap"), 0);
    EXPECT_EQ(table.GetValue(""), 0);
}

TEST(AttributeDataTypes, DisplayTextsTranslateInTheirContext) {
    Translator::SetDriver(std::make_unique<ContextEchoDriver>());
    const std::string name = AttributeData::S_GetDataTypeTable().GetDisplayName(7);
    Translator::SetDriver(nullptr);
    EXPECT_EQ(name, "ctxDataType|Colour");
}

TEST(AttributeDataTypes, KnownKeysKeepTheirCodeAndEntry) {
    const std::size_t size = AttributeData::S_GetDataTypeTable().GetValues().size();
    EXPECT_EQ(AttributeData::S_GetOrAddDataType("DataTypeInt", "Something Else"), 2);
    EXPECT_EQ(AttributeData::S_GetDataTypeTable().GetValues().size(), size);
    EXPECT_EQ(AttributeData::S_GetDataTypeTable().GetDisplayText(2), "Integer");
}

TEST(AttributeDataTypes, NewKindsGetConsecutiveCodesAfterTheLast) {
    const int last = HighestCode();
    ASSERT_GE(last, 24);
    const int first = AttributeData::S_RegisterDataType([] { return std::make_unique<IntAttributeData>(1); },
                                                        "DataTypeTestKindFirst", "Test Kind First");
    const int second = AttributeData::S_RegisterDataType([] { return std::make_unique<IntAttributeData>(2); },
                                                         "DataTypeTestKindSecond", std::string("Test Kind Second"));
    EXPECT_EQ(first, last + 1);
    EXPECT_EQ(second, first + 1);
    const EnumStringTable& table = AttributeData::S_GetDataTypeTable();
    EXPECT_EQ(table.GetKey(second), "DataTypeTestKindSecond");
    EXPECT_EQ(table.GetDisplayText(second), "Test Kind Second");
    EXPECT_EQ(AttributeData::S_GetDataFactories().count(first), 1u);

    // A second registration of a key keeps the code and the first factory.
    const int again = AttributeData::S_RegisterDataType([] { return std::make_unique<IntAttributeData>(99); },
                                                        "DataTypeTestKindFirst", "Other");
    EXPECT_EQ(again, first);
    const std::unique_ptr<AttributeData> made = AttributeData::S_CreateData(first);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetInt(), 1);
    EXPECT_EQ(AttributeData::S_CreateData(second)->GetInt(), 2);
    EXPECT_EQ(table.GetDisplayText(first), "Test Kind First");

    // A key added without a factory has a code but creates nothing.
    const int bare = AttributeData::S_GetOrAddDataType("DataTypeTestKindBare", "Bare");
    EXPECT_EQ(bare, HighestCode());
    EXPECT_EQ(AttributeData::S_CreateData(bare), nullptr);
}

TEST(AttributeDataTypes, CreatesEveryBuiltInKindOfThisLayer) {
    for (const int code : {1, 2, 3, 4, 5, 6, 10, 11, 17, 18, 19, 20, 21, 22, 23, 24}) {
        SCOPED_TRACE(code);
        const std::unique_ptr<AttributeData> value = AttributeData::S_CreateData(code);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->GetDataType(), code);
        EXPECT_FALSE(value->GetBool());
        EXPECT_EQ(value->GetInt(), 0);
        EXPECT_EQ(value->GetDouble(), 0.0);
        EXPECT_FALSE(value->GetGlobalID().IsValid());
        EXPECT_EQ(value->GetQuat().w, 1.0);
        EXPECT_EQ(value->GetSetSize(), 0);
    }
    for (const int code : {17, 18, 19, 20, 21, 22, 23, 24}) EXPECT_TRUE(AttributeData::S_CreateData(code)->IsEmpty());
    EXPECT_EQ(AttributeData::S_CreateData(4)->GetString(), "");
    // The generic enumeration starts with an empty key and the number 0.
    EXPECT_EQ(AttributeData::S_CreateData(5)->GetString(), "[,0]");
}

TEST(AttributeDataTypes, CodesWithoutAKindCreateNothing) {
    // 0, 8 and 9 are never registered. The colour (7), time-range (12) and
    // date (13) kinds are made like the other built-in kinds.
    for (const int code : {0, 8, 9, -1, 100000}) {
        SCOPED_TRACE(code);
        EXPECT_EQ(AttributeData::S_CreateData(code), nullptr);
    }
}

// Readers that come first, on several threads, find the layer's own kinds
// already in the table (run under ThreadSanitizer too).
TEST(AttributeDataTypes, FirstReadersOnSeveralThreadsSeeTheLayersKinds) {
    std::vector<std::thread> threads;
    std::vector<int> found(4, -1);
    for (int i = 0; i < 4; ++i) {
        threads.emplace_back([&found, i] { found[i] = AttributeData::S_GetDataTypeTable().GetValue("DataTypeTextDocument"); });
    }
    for (auto& t : threads) t.join();
    for (const int code : found) EXPECT_EQ(code, TextDocumentAttributeData::S_GetDataType());
}

TEST(AttributeDataTypes, TextDocumentsRegisterAtStartUp) {
    RegisterAttributeDataTypes();
    const int code = TextDocumentAttributeData::S_GetDataType();
    RegisterAttributeDataTypes();  // again: nothing changes
    EXPECT_EQ(TextDocumentAttributeData::S_GetDataType(), code);
    EXPECT_GE(code, 25);
    EXPECT_EQ(AttributeData::S_GetDataTypeTable().GetKey(code), "DataTypeTextDocument");
    EXPECT_EQ(AttributeData::S_GetDataTypeTable().GetDisplayText(code), "Text Document");
    const std::unique_ptr<AttributeData> made = AttributeData::S_CreateData(code);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetDataType(), code);
    EXPECT_NE(dynamic_cast<TextDocumentAttributeData*>(made.get()), nullptr);
    EXPECT_EQ(made->GetString(), "");
}

}  // namespace
