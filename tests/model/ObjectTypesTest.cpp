#include "core/ApplicationLink.h"
#include "core/EnumStringTable.h"
#include "model/ObjectTypeFlags.h"
#include "model/ObjectTypeTable.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::EchoTranslator;
using modeltest::TestObject;

TEST(ObjectTypeTable, ListsTheTypesInTheirOwnOrder) {
    const EnumStringTable& table = GetObjectTypeTable();
    EXPECT_EQ(table.GetValues(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 14, 8, 9, 10, 11, 12, 13, 16, 17, 15, 18,
                                                   19, 20, 21}));
    const struct {
        int type;
        const char* key;
        const char* name;
    } rows[] = {{6, "AgentAction", "Action"},    {7, "AgentTest", "Test"},
                {13, "SimulationRun", "Simulation Run"}, {16, "NamedAgentFilter", "Filter"},
                {18, "ReferenceGeometry", "Reference Geometry"}, {22, "<unknown>", "Undefined"},
                {-1, "<unknown>", "Undefined"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(GetObjectTypeKey(row.type), row.key);
        EXPECT_EQ(GetObjectTypeDisplayName(row.type), row.name);
    }
    EXPECT_EQ(GetObjectTypeFromKey("AgentAction"), 6);
    EXPECT_EQ(GetObjectTypeFromKey("Action"), -1);  // display names are not keys
    EXPECT_EQ(GetObjectTypeFromKey("script"), -1);

    // Display names translate in the default context.
    EchoTranslator translator;
    EXPECT_EQ(GetObjectTypeDisplayName(21), "ctxDefault|Script");
    EXPECT_EQ(TestObject("X", 21).GetTypeName(), "ctxDefault|Script");
}

TEST(ObjectFilters, TemplatesComposeAndFailNull) {
    TestObject floor("Floor", 0, 2);
    TestObject link("Link", 0, 4);
    TestObject zone("Zone", 14, 0);
    TestObject run("Run", 13);
    TestObject disabled("Off", 6);
    disabled.AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(false)));
    TestObject disabledProfile("Off", 5);
    disabledProfile.AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(false)));

    using NotLink = IsValidAndNot<IsObjectOfTypeAndSubtype<0, 4>>;
    using SimulationObjects =
        IsAllOf4<HasTrait<7>, HasTrait<1>, IsValidAndNot<IsObjectOfType<13>>, IsEither<IsObjectEnabled, IsObjectOfType<6>>>;
    using CollectionMember = IsBoth<HasTrait<7>, IsValidAndNot<IsObjectOfType<14>>>;
    const struct {
        const char* what;
        bool (*test)(const SimObject*);
        const SimObject* object;
        bool passes;
    } cases[] = {
        {"actor type", &IsObjectOfType<0>::S_IncludeObject, &floor, true},
        {"actor type, zone", &IsObjectOfType<0>::S_IncludeObject, &zone, false},
        {"zones only", &IsObjectOfTypeAndSubtype<14, 0>::S_IncludeObject, &zone, true},
        {"zones only, floor", &IsObjectOfTypeAndSubtype<14, 0>::S_IncludeObject, &floor, false},
        {"not a link, link", &NotLink::S_IncludeObject, &link, false},
        {"not a link, floor", &NotLink::S_IncludeObject, &floor, true},
        {"not a link, zone", &NotLink::S_IncludeObject, &zone, true},
        {"simulation, floor", &SimulationObjects::S_IncludeObject, &floor, true},
        {"simulation, run", &SimulationObjects::S_IncludeObject, &run, false},
        {"simulation, disabled action", &SimulationObjects::S_IncludeObject, &disabled, true},
        {"simulation, disabled profile", &SimulationObjects::S_IncludeObject, &disabledProfile, false},
        {"member, floor", &CollectionMember::S_IncludeObject, &floor, true},
        {"member, zone", &CollectionMember::S_IncludeObject, &zone, false},
        {"any of three", &IsAnyOf3<IsObjectOfType<13>, IsObjectOfType<14>, IsObjectOfType<0>>::S_IncludeObject,
         &zone, true},
        {"all of three", &IsAllOf3<IsObjectOfType<0>, HasTrait<5>, HasTrait<7>>::S_IncludeObject, &link, true},
        {"enabled, no attribute", &IsObjectEnabled::S_IncludeObject, &floor, true},
        {"enabled, off", &IsObjectEnabled::S_IncludeObject, &disabled, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.test(c.object), c.passes);
        EXPECT_FALSE(c.test(nullptr));
    }
    // As filter objects, through the interface.
    const std::shared_ptr<ObjectFilter> filter = std::make_shared<NotLink>();
    EXPECT_TRUE(filter->Includes(&floor));
    EXPECT_FALSE(filter->Includes(nullptr));
    EXPECT_TRUE(ObjectFilter().Includes(&floor));
    EXPECT_FALSE(ObjectFilter().Includes(nullptr));
}

TEST(ObjectFilters, FixedAndListFilters) {
    TestObject zone("Zone", 14, 0);
    const auto zones = std::make_shared<IsObjectOfType<14>>();
    const auto actors = std::make_shared<IsObjectOfType<0>>();
    EXPECT_TRUE(IsAlwaysTrue().Includes(nullptr));
    EXPECT_TRUE(IsAlwaysTrue::S_GetShared()->Includes(nullptr));
    EXPECT_EQ(IsAlwaysTrue::S_GetShared(), IsAlwaysTrue::S_GetShared());
    EXPECT_FALSE(IsAlwaysFalse().Includes(&zone));

    EXPECT_TRUE(IsAllOf().Includes(nullptr));
    EXPECT_FALSE(IsAnyOf().Includes(&zone));
    EXPECT_TRUE(IsValidAndNoneOf().Includes(&zone));
    EXPECT_FALSE(IsValidAndNoneOf().Includes(nullptr));

    EXPECT_TRUE(IsAllOf({zones, nullptr}).Includes(&zone));
    EXPECT_FALSE(IsAllOf({zones, actors}).Includes(&zone));
    EXPECT_TRUE(IsAnyOf({actors, zones}).Includes(&zone));
    EXPECT_FALSE(IsAnyOf({actors}).Includes(&zone));
    EXPECT_FALSE(IsValidAndNoneOf({actors, zones}).Includes(&zone));
    EXPECT_TRUE(IsValidAndNoneOf({actors}).Includes(&zone));
}

TEST(ObjectFilters, MemberSuffixes) {
    using Cordons = ObjectFilterWithDisplayText<IsObjectOfTypeAndSubtype<0, 22>>;
    EXPECT_EQ(ObjectFilter().GetDisplayText(), "");
    EXPECT_EQ(Cordons("Cordons").GetDisplayText(), ".Cordons");
    EXPECT_EQ(Cordons(".Cordons").GetDisplayText(), ".Cordons");
    EXPECT_EQ(Cordons("Cordons").GetDisplayContext(), "ctxCollectionMemberSuffix");
    TestObject cordon("C", 0, 22);
    EXPECT_TRUE(Cordons("Cordons").Includes(&cordon));

    EchoTranslator translator;
    EXPECT_EQ(Cordons("Cordons").GetDisplayText(), ".ctxCollectionMemberSuffix|Cordons");
    EXPECT_EQ(Cordons("Cordons", ".ctx").GetDisplayText(), ".ctx|Cordons");  // kept as translated
    EXPECT_EQ(ObjectFilter().GetDisplayText(), "");
    EXPECT_FALSE(translator.Asked("ctxDefault", ""));
}

TEST(ObjectTypeFlags, ConstantSetsPerTypeAndKind) {
    const struct {
        int type;
        int subtype;
        std::uint16_t bits;
    } cases[] = {
        {0, 2, 0x2177}, {0, 3, 0x2177},  {0, 9, 0x2177},  {0, 12, 0x2177}, {0, 26, 0x2177}, {0, 19, 0x21B7},
        {0, 20, 0x61B7}, {0, 22, 0x217F}, {0, 23, 0x217F}, {0, 10, 0x2000}, {0, 0, 0x2000},  {0, 27, 0x2000},
        {0, -1, 0x2000}, {1, 99, 0x2035}, {2, 1, 0x2107},  {2, 5, 0x2107},  {2, 2, 0x6107},  {2, 13, 0x6107},
        {2, 3, 0x2307},  {2, 12, 0x2307}, {2, 6, 0x6307},  {2, 11, 0x6307}, {2, 0, 0x2000},  {2, 14, 0x2000},
        {3, 0, 0x6105},  {4, 7, 0x6105},  {6, 0, 0x6105},  {7, 0, 0x6105},  {19, 0, 0x6105}, {21, 0, 0x6105},
        {5, 0, 0x2105},  {9, 0, 0x2105},  {20, 0, 0x2105}, {8, 0, 0x2131},  {10, 0, 0x6135}, {11, 1, 0x0005},
        {12, 3, 0x0005}, {13, 0, 0x210D}, {14, 5, 0x2101}, {14, 0, 0x2105}, {14, 7, 0x2105}, {15, 1, 0x310B},
        {15, 10, 0x310B}, {15, 11, 0x250B}, {15, 31, 0x250B}, {15, 32, 0x290B}, {15, 51, 0x290B},
        {15, 0, 0x2000}, {15, 52, 0x2000}, {16, 0, 0x2109}, {17, 0, 0x2109}, {18, 0, 0x2171}, {18, 2, 0x2171},
        {18, 3, 0x2171}, {18, 1, 0x2131}, {18, 4, 0x2000}, {22, 0, 0x2000}, {-1, 0, 0x2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.subtype));
        EXPECT_EQ(GetObjectTypeFlags(c.type, c.subtype).GetBits(), c.bits);
    }
    // Unlisted pairs share one fallback set.
    EXPECT_EQ(&GetObjectTypeFlags(22, 0), &GetObjectTypeFlags(-1, 5));
    EXPECT_EQ(ObjectTypeFlags().GetBits(), 0x2000);

    // A table query: only the table family bit.
    const ObjectTypeFlags& query = GetObjectTypeFlags(15, 40);
    EXPECT_TRUE(query.TestBit11());
    EXPECT_FALSE(query.TestBit10());
    EXPECT_FALSE(query.TestBit12());

    // Trait N is bit N + 1, through objects.
    TestObject goal("Goal", 11, 0);
    TestObject server("Server", 0, 20);
    EXPECT_FALSE(HasTrait<7>::S_IncludeObject(&goal));
    EXPECT_TRUE(HasTrait<1>::S_IncludeObject(&goal));
    EXPECT_TRUE(HasTrait<13>::S_IncludeObject(&server));
    EXPECT_FALSE(HasTrait<7>::S_IncludeObject(nullptr));
    EXPECT_FALSE(HasTrait<0>::S_IncludeObject(nullptr));
    EXPECT_EQ(&GetObjectTypeFlags(&server), &GetObjectTypeFlags(0, 20));
}

// A product with capabilities 4 to 6, or without them.
class Product : public ApplicationDriver {
public:
    explicit Product(bool full) : full_(full) { ApplicationLink::Install(this); }
    ~Product() override { ApplicationLink::Install(nullptr); }
    std::string GetProductName() const override { return "Test"; }
    bool HasProductCapability(int capability) const override { return full_ && capability >= 4 && capability <= 6; }
    void RegisterProject(const px::GlobalID&, Project*) override {}
    void UnregisterProject(const px::GlobalID&) override {}
    Project* FindProject(const px::GlobalID&) override { return nullptr; }

private:
    bool full_;
};

TEST(ObjectTypeFlags, KindAvailabilityFollowsCapabilityFour) {
    TestObject server("Server", 0, 20);  // trait 13
    TestObject floor("Floor", 0, 2);
    {
        Product product(true);
        EXPECT_TRUE(IsObjectKindAvailable(&server));
        EXPECT_TRUE(IsKindAvailable(3, 0));
        EXPECT_FALSE(IsObjectKindAvailable(nullptr));
    }
    {
        Product product(false);
        EXPECT_FALSE(IsObjectKindAvailable(&server));
        EXPECT_TRUE(IsObjectKindAvailable(&floor));
        EXPECT_FALSE(IsKindAvailable(3, 0));
        EXPECT_TRUE(IsKindAvailable(5, 0));
    }
    // Without an application no capability is offered.
    EXPECT_FALSE(IsKindAvailable(2, 6));
    EXPECT_TRUE(IsKindAvailable(2, 1));

    EXPECT_EQ((ObjectTypeIdentity{0, 20}), (ObjectTypeIdentity{0, 20}));
    EXPECT_EQ(ObjectTypeIdentity().subtype, -1);
}

}  // namespace
