#include "attributes/Attribute.h"
#include "attributes/AttributeImpl.h"
#include "attributes/EmptyAttributeData.h"
#include "core/XmlTree.h"
#include "math/ContinuousDistributions.h"
#include "AttributeTestSupport.h"
#include "TestAttributes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using attrtest::CountAttr;
using attrtest::EchoTranslator;
using attrtest::HeightAttr;
using attrtest::LogCapture;
using attrtest::MembersAttr;
using attrtest::SourceAttr;
using attrtest::SpeedAttr;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// What the two callbacks of an attribute saw.
struct Calls {
    int validated = 0;
    int changed = 0;
    bool accept = true;
    double valueDuringValidation = 0;
    double valueDuringChange = 0;
    std::string oldValue;
    int oldType = -1;

    void Install(Attribute& attribute) {
        attribute.SetValidator([this](const Attribute& a, const AttributeData&) {
            ++validated;
            valueDuringValidation = a.GetDouble();
            return accept;
        });
        attribute.SetChangeCallback([this](const Attribute& a, const AttributeData& old) {
            ++changed;
            valueDuringChange = a.GetDouble();
            oldValue = old.GetString();
            oldType = old.GetDataType();
        });
    }
};

px::GlobalID Id(unsigned char n) {
    px::GlobalID::Bytes bytes{};
    bytes[15] = n;
    return px::GlobalID(bytes);
}

// ------------------------------------------------------------ write path

TEST(AttributeWrite, EqualValuesAreRefusedWithoutCallbacks) {
    SpeedAttr speed(DoubleAttributeData(0.5));
    Calls calls;
    calls.Install(speed);
    EXPECT_FALSE(speed.SetData(DoubleAttributeData(0.5)));
    EXPECT_FALSE(speed.SetData(DoubleAttributeData(0.50005)));  // within 0.0001
    EXPECT_FALSE(speed.SetFloat(0.5f));
    EXPECT_FALSE(speed.SetValue(0.5));
    EXPECT_EQ(calls.validated, 0);
    EXPECT_EQ(calls.changed, 0);
    EXPECT_EQ(speed.GetDouble(), 0.5);
}

TEST(AttributeWrite, AVetoKeepsTheOldValueObject) {
    SpeedAttr speed(DoubleAttributeData(2));
    Calls calls;
    calls.Install(speed);
    calls.accept = false;
    const AttributeData* before = &speed.GetData();
    EXPECT_FALSE(speed.SetData(DoubleAttributeData(3)));
    EXPECT_FALSE(speed.SetData(IntAttributeData(3)));
    EXPECT_FALSE(speed.SetFloat(4.0f));
    EXPECT_EQ(calls.validated, 3);
    EXPECT_EQ(calls.valueDuringValidation, 2);
    EXPECT_EQ(calls.changed, 0);
    EXPECT_EQ(&speed.GetData(), before);
    EXPECT_EQ(speed.GetDouble(), 2);
    EXPECT_EQ(speed.GetDataType(), AttributeData::DataTypeDouble);
}

TEST(AttributeWrite, TheCallbackSeesTheNewValueAndGetsTheOld) {
    SpeedAttr speed(DoubleAttributeData(2));
    Calls calls;
    calls.Install(speed);

    // The same kind is assigned in place.
    const AttributeData* before = &speed.GetData();
    EXPECT_TRUE(speed.SetData(DoubleAttributeData(2.25)));
    EXPECT_EQ(&speed.GetData(), before);
    EXPECT_EQ(calls.valueDuringValidation, 2);
    EXPECT_EQ(calls.valueDuringChange, 2.25);
    EXPECT_EQ(calls.oldValue, "2");

    // A typed write always makes a new value object.
    EXPECT_TRUE(speed.SetFloat(0.75f));
    EXPECT_NE(&speed.GetData(), before);
    EXPECT_EQ(calls.valueDuringChange, 0.75);
    EXPECT_EQ(calls.oldValue, "2.25");

    // Another kind replaces the value object.
    EXPECT_TRUE(speed.SetData(IntAttributeData(7)));
    EXPECT_EQ(speed.GetDataType(), AttributeData::DataTypeInt);
    EXPECT_EQ(speed.GetInt(), 7);
    EXPECT_EQ(calls.oldType, AttributeData::DataTypeDouble);
    EXPECT_EQ(calls.oldValue, "0.75");
    EXPECT_EQ(calls.validated, 3);
    EXPECT_EQ(calls.changed, 3);
}

TEST(AttributeWrite, TheOldValueLivesUntilTheCallbackReturns) {
    HeightAttr height;
    const UniformDistribution first(1, 2);
    height.SetDistribution(std::make_shared<UniformDistribution>(first));
    std::vector<double> seen;
    height.SetChangeCallback([&](const Attribute&, const AttributeData& old) {
        // Reads the old distribution's parameters: freed memory would show here.
        ASSERT_NE(old.GetDistribution(), nullptr);
        old.GetDistribution()->GetParameters(seen);
    });
    EXPECT_TRUE(height.SetDistribution(std::make_shared<ConstantDistribution>(3)));
    EXPECT_EQ(seen, (std::vector<double>{1, 2}));
}

TEST(AttributeWrite, CallbacksMayReplaceThemselvesWhileRunning) {
    SpeedAttr speed(DoubleAttributeData(1));
    // Captures large enough to live on the heap with the function object.
    const std::string marker(200, 'v');
    std::string seen;
    int laterValidations = 0;
    speed.SetValidator([&speed, &seen, &laterValidations, marker](const Attribute&, const AttributeData&) {
        speed.SetValidator([&laterValidations](const Attribute&, const AttributeData&) {
            ++laterValidations;
            return true;
        });
        seen = marker;  // still valid: the attribute called a copy
        return true;
    });
    speed.SetChangeCallback([&speed, &seen, marker](const Attribute&, const AttributeData&) {
        speed.SetChangeCallback(nullptr);
        seen += marker;
    });
    EXPECT_TRUE(speed.SetData(DoubleAttributeData(2)));
    EXPECT_EQ(seen, marker + marker);
    EXPECT_TRUE(speed.SetFloat(3.0f));
    EXPECT_EQ(laterValidations, 1);
    EXPECT_EQ(seen.size(), 400u);
}

TEST(AttributeWrite, DistributionsAndNaNParameters) {
    HeightAttr height;
    EXPECT_TRUE(height.GetData().IsEmpty());
    int changes = 0;
    height.SetChangeCallback([&](const Attribute&, const AttributeData&) { ++changes; });

    const std::shared_ptr<Distribution> nan = std::make_shared<ConstantDistribution>(kNaN);
    EXPECT_TRUE(height.SetDistribution(nan));
    EXPECT_NE(height.GetData().GetDistribution().get(), nan.get());
    // NaN equals NaN: nothing changes; a number replaces NaN and back again.
    EXPECT_FALSE(height.SetDistribution(std::make_shared<ConstantDistribution>(kNaN)));
    EXPECT_TRUE(height.SetDistribution(std::make_shared<ConstantDistribution>(1)));
    const std::unique_ptr<Distribution> owned = std::make_unique<ConstantDistribution>(kNaN);
    EXPECT_TRUE(height.SetDistribution(owned));
    EXPECT_FALSE(height.SetDistribution(owned));
    EXPECT_EQ(changes, 3);

    // An empty handle empties the value.
    EXPECT_TRUE(height.SetDistribution(std::shared_ptr<Distribution>()));
    EXPECT_TRUE(height.GetData().IsEmpty());
    EXPECT_FALSE(height.SetDistribution(std::unique_ptr<Distribution>()));
}

TEST(AttributeWrite, TextDocuments) {
    SourceAttr source;
    TextDocument document("print(1)");
    document.firstMarker = 4;
    EXPECT_TRUE(source.SetTextDocument(document));
    EXPECT_EQ(GetTextDocumentOf(source.GetData()), document);
    EXPECT_FALSE(source.SetTextDocument(document));
    document.firstMarker.reset();
    EXPECT_TRUE(source.SetTextDocument(document));
    EXPECT_FALSE(GetTextDocumentOf(source.GetData()).firstMarker.has_value());
}

TEST(AttributeWrite, SetValueCoversTheCommonTypes) {
    CountAttr count;
    EXPECT_TRUE(count.SetValue(9));
    EXPECT_EQ(count.GetInt(), 9);
    EXPECT_TRUE(count.SetValue(std::string("12")));
    EXPECT_EQ(count.GetInt(), 12);
    // A kind that does not hold the type ignores it: the clone stays equal.
    EXPECT_FALSE(count.SetValue(std::vector<int>{1, 2}));
    MembersAttr members;
    EXPECT_TRUE(members.SetValue(std::vector<px::GlobalID>{Id(1), Id(2)}));
    EXPECT_EQ(members.GetVectorGlobalID(), (std::vector<px::GlobalID>{Id(1), Id(2)}));
}

// ------------------------------------------------------------ reference removal

TEST(AttributeReferences, RemovalGoesThroughTheWritePath) {
    MembersAttr members(GlobalIDVectorAttributeData({Id(1), Id(2), Id(1), Id(3)}));
    int validated = 0;
    std::vector<px::GlobalID> old;
    members.SetValidator([&](const Attribute&, const AttributeData&) {
        ++validated;
        return true;
    });
    members.SetChangeCallback([&](const Attribute&, const AttributeData& value) { old = value.GetVectorGlobalID(); });

    // A reference the value does not hold: an equal copy, no calls.
    members.RemoveObjectReference(Id(9), {0});
    EXPECT_EQ(validated, 0);

    // Two entries of one id become one removal with both positions.
    members.RemoveObjectReferences(std::vector<AttributeObjectReference>{{Id(1), 0}, {Id(1), 2}});
    EXPECT_EQ(members.GetVectorGlobalID(), (std::vector<px::GlobalID>{Id(2), Id(3)}));
    EXPECT_EQ(old, (std::vector<px::GlobalID>{Id(1), Id(2), Id(1), Id(3)}));
    EXPECT_EQ(validated, 1);

    // Several ids in one pass over parallel lists.
    members.RemoveObjectReferences(std::vector<AttributeObjectReference>{{Id(3), 1}, {Id(2), 0}});
    EXPECT_TRUE(members.GetVectorGlobalID().empty());
    EXPECT_EQ(validated, 2);

    // A value without references is never asked; a veto keeps the value.
    CountAttr count;
    count.SetValidator([&](const Attribute&, const AttributeData&) {
        ++validated;
        return false;
    });
    count.RemoveObjectReferences(std::vector<px::GlobalID>{Id(1), Id(2)}, {{0}, {0}});
    EXPECT_EQ(validated, 2);
    MembersAttr vetoed(GlobalIDVectorAttributeData({Id(4)}));
    vetoed.SetValidator([](const Attribute&, const AttributeData&) { return false; });
    vetoed.RemoveObjectReferences(std::vector<px::GlobalID>{Id(4)}, {{0}});
    EXPECT_EQ(vetoed.GetVectorGlobalID(), std::vector<px::GlobalID>{Id(4)});
    // A single id without a position list reads no list past the end: no
    // position, nothing removed.
    MembersAttr single(GlobalIDVectorAttributeData({Id(5), Id(6)}));
    single.RemoveObjectReferences(std::vector<px::GlobalID>{Id(5)}, {});
    EXPECT_EQ(single.GetVectorGlobalID(), (std::vector<px::GlobalID>{Id(5), Id(6)}));
}

// ------------------------------------------------------------ checks

TEST(AttributeChecks, Validity) {
    struct Case {
        const char* name;
        std::unique_ptr<Attribute> attribute;
        bool emptyAllowed;
        bool valid;
    };
    const UniformDistribution backwards(3, 1);
    Case cases[] = {
        {"empty list", std::make_unique<MembersAttr>(), false, false},
        {"empty list, allowed", std::make_unique<MembersAttr>(), true, true},
        {"list with a null id", std::make_unique<MembersAttr>(GlobalIDVectorAttributeData({Id(0)})), false, true},
        {"no distribution, allowed", std::make_unique<HeightAttr>(), true, false},
        {"invalid distribution", std::make_unique<HeightAttr>(DistributionAttributeData(&backwards)), false, false},
        {"number", std::make_unique<SpeedAttr>(), false, true},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.attribute->SetFlag(Attribute::EmptyAllowed, c.emptyAllowed);
        EXPECT_EQ(c.attribute->IsValid(), c.valid);
    }
}

TEST(AttributeChecks, EqualityIgnoresCallbacksOnly) {
    SpeedAttr a(DoubleAttributeData(1));
    SpeedAttr b(DoubleAttributeData(1));
    b.SetChangeCallback([](const Attribute&, const AttributeData&) {});
    EXPECT_TRUE(a.IsEqual(b));

    SpeedAttr otherDefault(DoubleAttributeData(1));
    otherDefault.SetDefault(DoubleAttributeData(2));
    EXPECT_FALSE(a.IsEqual(otherDefault));
    EXPECT_EQ(otherDefault.GetDouble(), 1);

    SpeedAttr flagged(DoubleAttributeData(1));
    flagged.SetFlag(Attribute::NotSaved, true);
    EXPECT_FALSE(a.IsEqual(flagged));

    SpeedAttr otherValue(DoubleAttributeData(1));
    otherValue.SetData(DoubleAttributeData(1.5));
    EXPECT_FALSE(a.IsEqual(otherValue));

    // Another class with equal values and flags: the XML names differ.
    CountAttr count(DoubleAttributeData(1));
    EXPECT_FALSE(a.IsEqual(count));
}

TEST(AttributeChecks, FlagsAndDefaults) {
    SpeedAttr speed;
    EXPECT_EQ(speed.GetFlags(), Attribute::S_GetDefaultFlags());
    EXPECT_EQ(Attribute::S_GetDefaultFlags(), 0u);
    speed.SetFlag(Attribute::InternalFlags, true);
    EXPECT_EQ(speed.GetFlags(), 0x36u);
    EXPECT_TRUE(speed.HasFlag(Attribute::NotSaved | Attribute::EmptyAllowed));
    EXPECT_FALSE(speed.HasFlag(Attribute::EmptyAllowed));
    speed.SetFlag(Attribute::NotSaved | Attribute::NotCompared, false);
    EXPECT_EQ(speed.GetFlags(), 0x30u);

    // A new default leaves the value and the callbacks alone.
    int changes = 0;
    speed.SetChangeCallback([&](const Attribute&, const AttributeData&) { ++changes; });
    speed.SetDefault(DoubleAttributeData(4));
    EXPECT_EQ(speed.GetDefaultData().GetDouble(), 4);
    EXPECT_EQ(speed.GetDouble(), 1.5);
    EXPECT_EQ(changes, 0);
}

// ------------------------------------------------------------ copies

TEST(AttributeCopies, CloneCopyAndMove) {
    SpeedAttr speed(DoubleAttributeData(2));
    speed.SetDefault(DoubleAttributeData(1));
    speed.SetFlag(Attribute::EmptyAllowed, true);
    int changes = 0;
    speed.SetChangeCallback([&](const Attribute&, const AttributeData&) { ++changes; });

    const std::unique_ptr<Attribute> clone = speed.Clone();
    ASSERT_NE(dynamic_cast<SpeedAttr*>(clone.get()), nullptr);
    EXPECT_TRUE(clone->IsEqual(speed));
    EXPECT_NE(&clone->GetData(), &speed.GetData());
    EXPECT_TRUE(clone->SetData(DoubleAttributeData(5)));  // the copied callback runs
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(speed.GetDouble(), 2);

    // Assignment takes the value and callbacks; default and flags stay.
    SpeedAttr target(DoubleAttributeData(9));
    target = speed;
    EXPECT_EQ(target.GetDouble(), 2);
    EXPECT_EQ(target.GetDefaultData().GetDouble(), 9);
    EXPECT_FALSE(target.HasFlag(Attribute::EmptyAllowed));
    EXPECT_TRUE(target.SetData(DoubleAttributeData(6)));
    EXPECT_EQ(changes, 2);

    // A moved-from attribute holds empty values and can still be used.
    SpeedAttr moved(std::move(speed));
    EXPECT_EQ(moved.GetDouble(), 2);
    EXPECT_EQ(moved.GetDefaultData().GetDouble(), 1);
    EXPECT_EQ(speed.GetDataType(), AttributeData::DataTypeUnknown);  // NOLINT(bugprone-use-after-move)
    EXPECT_EQ(speed.GetString(), "");
}

// ------------------------------------------------------------ XML

// An attribute group with the type key and a number as "Data"; no "Type"
// element for a null key.
std::unique_ptr<xml::Group> TypedGroup(const char* key) {
    auto group = std::make_unique<xml::Group>("AttrTestSpeed");
    if (key != nullptr) group->AddElement(std::make_unique<xml::Element>("Type", std::string(key)));
    group->AddElement(std::make_unique<xml::Element>("Data", 8.0));
    return group;
}

TEST(AttributeXml, RoundTrip) {
    SpeedAttr speed(DoubleAttributeData(2.5));
    xml::Group group("AttrTestSpeed");
    ASSERT_TRUE(speed.WriteXml(&group));
    ASSERT_NE(group.GetElement("Type"), nullptr);
    EXPECT_EQ(group.GetElement("Type")->GetValue(), "DataTypeDouble");
    EXPECT_EQ(group.GetElement("Type")->GetType(), xml::TextType);
    ASSERT_NE(group.GetElement("Data"), nullptr);

    SpeedAttr read;
    LogCapture log;
    EXPECT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(read.GetDouble(), 2.5);
    EXPECT_EQ(log.Text(), "");

    // A type key with blanks around it still matches.
    EXPECT_TRUE(read.ReadXml(TypedGroup("  DataTypeDouble ").get()));
    EXPECT_EQ(read.GetDouble(), 8);

    // Distributions write a group under "Data".
    HeightAttr height;
    height.SetDistribution(std::make_shared<UniformDistribution>(1.5, 2));
    xml::Group heightGroup("AttrTestHeight");
    ASSERT_TRUE(height.WriteXml(&heightGroup));
    HeightAttr heightRead;
    EXPECT_TRUE(heightRead.ReadXml(&heightGroup));
    EXPECT_TRUE(heightRead.GetData().Equals(height.GetData()));
}

TEST(AttributeXml, FailedReadsAreLoggedAndLeaveTheValue) {
    struct Case {
        const char* name;
        const char* key;
        std::string line;
    };
    const Case cases[] = {
        {"another type", "DataTypeInt",
         "[WARNING] Data type mismatch when reading attribute AttrTestSpeed: read 2 but expected 3"},
        {"unknown key", "DataTypeSpeed",
         "[WARNING] Data type mismatch when reading attribute AttrTestSpeed: read 0 but expected 3"},
        {"no Type element", nullptr,
         "[WARNING] Data type mismatch when reading attribute AttrTestSpeed: read 0 but expected 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpeedAttr speed(DoubleAttributeData(2));
        LogCapture log;
        EXPECT_FALSE(speed.ReadXml(TypedGroup(c.key).get()));
        EXPECT_EQ(speed.GetDouble(), 2);
        EXPECT_EQ(log.Lines(), std::vector<std::string>{c.line});
    }
    SpeedAttr speed;
    LogCapture log;
    EXPECT_FALSE(speed.ReadXml(nullptr));
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"[WARNING] Unable to read attribute AttrTestSpeed"});
}

TEST(AttributeXml, MessagesAreTranslatedWithTheirArgumentsLeftAlone) {
    // A translation that echoes its context; a key holding "%2" is not filled again.
    EchoTranslator translator;
    SpeedAttr speed;
    LogCapture log;
    EXPECT_FALSE(speed.ReadXml(TypedGroup("Data%2Type").get()));
    EXPECT_FALSE(speed.ReadXml(nullptr));
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "[WARNING] ctxAttributeIssue|Data type mismatch when reading attribute "
                               "AttrTestSpeed: read 0 but expected 3",
                               "[WARNING] ctxAttributeIssue|Unable to read attribute AttrTestSpeed",
                           }));
}

// ------------------------------------------------------------ description

class FakeFilterOwner {};

// Stands for a filter object: never used through the pointer.
std::shared_ptr<ObjectFilter> MakeFilterHandle() {
    auto owner = std::make_shared<FakeFilterOwner>();
    return std::shared_ptr<ObjectFilter>(owner, reinterpret_cast<ObjectFilter*>(owner.get()));
}

struct FloorAttr : AttrWithDefault<AttrWithObjectFilter<AttributeImpl<FloorAttr, GlobalIDAttributeData>>> {
    using AttrWithDefault::AttrWithDefault;
    FloorAttr() : AttrWithDefault(GlobalIDAttributeData()) {}
    static inline const int kAttributeID = 201;
    static inline const std::string kXmlName = "AttrTestFloor";
    static inline const std::string kTitleContext = "ctxTestServer";
    static inline const std::string kTitle = "Floor";
    static inline const std::shared_ptr<ObjectFilter> kObjectFilter = MakeFilterHandle();
};

struct NoFilterAttr : AttrWithObjectFilter<AttributeImpl<NoFilterAttr, GlobalIDAttributeData>> {
    using AttrWithObjectFilter::AttrWithObjectFilter;
    static inline const int kAttributeID = 202;
    static inline const std::string kXmlName = "AttrTestNoFilter";
    static inline const std::string kTitleContext = "ctxTestServer";
    static inline const std::string kTitle = "";
    static inline const std::shared_ptr<ObjectFilter> kObjectFilter{};
};

TEST(AttributeDescription, TraitsAnswerTheClassConstants) {
    const BaseAttributeTraits base;
    EXPECT_EQ(base.GetID(), -1);
    EXPECT_EQ(base.GetXmlName(), "");
    EXPECT_EQ(base.GetAuxiliary(), nullptr);
    EXPECT_FALSE(base.HasObjectFilter(1));
    EXPECT_EQ(base.GetObjectFilter(1), nullptr);

    const SpeedAttr speed;
    const FloorAttr floor;
    const NoFilterAttr noFilter(GlobalIDAttributeData{});
    for (const Attribute* attribute : std::vector<const Attribute*>{&speed, &floor, &noFilter}) {
        SCOPED_TRACE(attribute->GetXmlName());
        const BaseAttributeTraits& traits = attribute->GetTraits();
        EXPECT_EQ(&traits, &attribute->Clone()->GetTraits());
        EXPECT_EQ(traits.GetID(), attribute->GetID());
        EXPECT_EQ(traits.GetXmlName(), attribute->GetXmlName());
        EXPECT_EQ(traits.GetContext(), attribute->GetContext());
        EXPECT_EQ(traits.GetTitle(), attribute->GetTitle());
        EXPECT_EQ(traits.GetAuxiliary(), nullptr);
    }
    EXPECT_EQ(speed.GetID(), 101);
    EXPECT_EQ(speed.GetXmlName(), "AttrTestSpeed");
    EXPECT_FALSE(speed.GetTraits().HasObjectFilter(1));
    EXPECT_EQ(speed.GetTraits().GetObjectFilter(1), nullptr);

    // The filter of kind 1, shared with the class constant.
    const BaseAttributeTraits& traits = floor.GetTraits();
    EXPECT_TRUE(traits.HasObjectFilter(1));
    EXPECT_FALSE(traits.HasObjectFilter(2));
    ASSERT_NE(traits.GetObjectFilter(1), nullptr);
    EXPECT_EQ(traits.GetObjectFilter(1)->get(), FloorAttr::kObjectFilter.get());
    EXPECT_EQ(traits.GetObjectFilter(1), traits.GetObjectFilter(1));
    EXPECT_EQ(traits.GetObjectFilter(2), nullptr);
    EXPECT_FALSE(noFilter.GetTraits().HasObjectFilter(1));
}

TEST(AttributeDescription, TitlesAndDump) {
    const SpeedAttr speed(DoubleAttributeData(1.25));
    EXPECT_EQ(speed.GetTranslatedTitle(), "Walking Speed");
    EXPECT_EQ(speed.GetTitleLowerCase(), "walking speed");
    EXPECT_EQ(speed.GetTitleSentenceCase(), "Walking speed");
    {
        EchoTranslator translator(true);
        EXPECT_EQ(speed.GetTranslatedTitle(), "ctxTestProfile|Walking Speed");
        // An untitled class shows nothing, and the translator is not asked:
        // a catalogue answers the empty text with its header.
        const NoFilterAttr untitled(GlobalIDAttributeData{});
        EXPECT_EQ(untitled.GetTranslatedTitle(), "");
        EXPECT_EQ(untitled.GetTitleLowerCase(), "");
        EXPECT_FALSE(translator.Asked("ctxTestServer", ""));
    }

    LogCapture log;
    GlobalLog << vq::Log::INFO;
    speed.Dump(GlobalLog, "  ");
    const Attribute* none = nullptr;
    GlobalLog << vq::Log::INFO << &speed << " " << none << std::endl;
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "[INFO]   Name=AttrTestSpeed, ID=101, Type=DataTypeDouble, Data=1.25",
                               "[INFO] 1.25 <null>",
                           }));
    // Both shared empty values are empty.
    EXPECT_EQ(speed.GetEmptyData1().GetDataType(), 0);
    EXPECT_EQ(speed.GetEmptyData2().GetDataType(), 0);
}

}  // namespace
