#include "attributes/AttributeIssue.h"
#include "attributes/IssueSet.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "math/Color.h"
#include "model/CircularlyReferenceable.h"
#include "model/ObjectColors.h"
#include "model/ObjectDBAttributeValidator.h"
#include "model/ReferenceCheck.h"
#include "model/issues/ReferenceAttributeIssue.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::AddTo;
using modeltest::GroupsAttr;
using modeltest::MakeId;
using modeltest::MakeObject;
using modeltest::MembersAttr;
using modeltest::ShareAttr;
using modeltest::Store;
using modeltest::TestObject;

bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-6f && std::abs(a.g - b.g) < 1e-6f && std::abs(a.b - b.b) < 1e-6f &&
           std::abs(a.a - b.a) < 1e-6f;
}

TEST(ObjectColors, DefaultColoursByTypeAndKind) {
    const Color neutral(0.325f, 0.325f, 0.325f, 1);
    const struct {
        int type;
        int subtype;
        Color color;
    } cases[] = {
        {0, 0, {0.6f, 0.6f, 0.6f, 1}},
        {0, 4, {0.9019608f, 0.9019608f, 0, 1}},
        {0, 12, {0, 0.5f, 0, 1}},
        {0, 22, {0.49019608f, 0.46666667f, 0.015686275f, 0.39215687f}},
        {0, 25, {0.4509804f, 0.05882353f, 1, 0.47058824f}},
        {0, 1, neutral},
        {0, 21, neutral},
        {2, 5, {0.7490196f, 0.08235294f, 0, 1}},
        {2, 13, {0.7490196f, 0.08235294f, 0, 1}},
        {2, 3, {1, 0.5f, 0, 1}},
        {2, 0, {1, 0.5f, 0, 1}},
        {2, 99, {1, 0.5f, 0, 1}},
        {3, 0, {0, 0, 1, 1}},
        {13, 0, {1, 1, 1, 1}},
        {15, 0, {1, 0.6666667f, 1, 1}},  // no family: as graph queries
        {15, 5, {1, 0.6666667f, 1, 1}},
        {15, 20, {1, 1, 0.4f, 1}},
        {15, 40, {0, 1, 1, 1}},
        {18, 0, {0.5f, 0.5f, 0.5f, 1}},
        {18, 2, {0.5f, 0.5f, 0.5f, 1}},
        {18, 1, {0.75f, 0.75f, 0.75f, 1}},
        {18, 3, neutral},
        {20, 0, {0.965f, 0.494f, 0.847f, 1}},
        {1, 0, neutral},
        {11, 0, neutral},
        {21, 0, neutral},
        {-4, 0, neutral},
        {22, 0, neutral},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + "/" + std::to_string(c.subtype));
        EXPECT_TRUE(Near(GetDefaultColorForType(c.type, c.subtype), c.color));
    }
    TestObject script("Script", 21);
    EXPECT_TRUE(Near(ComputeDefaultObjectColor(&script), neutral));
    EXPECT_TRUE(Near(GetLightGreyColor(), Color(0.75f, 0.75f, 0.75f, 1)));
    EXPECT_TRUE(Near(GetGreyColor(), Color(0.5f, 0.5f, 0.5f, 1)));
    EXPECT_TRUE(Near(GetGreenColor(), Color(0, 0.85f, 0, 1)));
}

// A validation fixture: a store with a zone, a floor, a disabled zone and
// an object whose attributes the tests fill.
struct Fixture {
    Store store;
    TestObject* zone = AddTo(*store, MakeObject("Zone", 14, 0));
    TestObject* floor = AddTo(*store, MakeObject("Floor", 0, 2));
    TestObject* off = AddTo(*store, MakeObject("Off", 14, 0));
    TestObject* holder = AddTo(*store, MakeObject("Holder"));

    Fixture() {
        off->AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(false)));
        holder->AddAttribute(std::make_unique<GroupsAttr>());
        holder->AddAttribute(std::make_unique<ShareAttr>());
    }

    // Validates one attribute; answers the codes of the issues it added.
    std::vector<int> Validate(int attributeId, bool withStore = true) {
        ObjectDBAttributeValidator validator = withStore ? ObjectDBAttributeValidator(store.db)
                                                         : ObjectDBAttributeValidator();
        IssueSet issues;
        const bool passed = validator.Validate(*holder->GetAttribute(attributeId), issues);
        std::vector<int> codes;
        for (const auto& issue : issues.GetIssues()) codes.push_back(issue->GetCode());
        EXPECT_EQ(passed, codes.empty());
        last = issues.GetIssues().empty() ? nullptr : issues.GetIssues().front();
        return codes;
    }

    void SetGroups(const std::vector<px::GlobalID>& ids) {
        holder->GetAttribute(GroupsAttr::kAttributeID)->SetValue(ids);
    }
    void SetShare(int type, const std::vector<px::GlobalID>& ids, const std::vector<double>& weights) {
        holder->GetAttribute(ShareAttr::kAttributeID)->SetValue(WeightedGlobalIDVector(type, ids, weights));
    }
    Attribute* Get(int id) { return holder->GetAttribute(id); }

    std::shared_ptr<Issue> last;
};

TEST(AttributeValidation, ValueChecks) {
    Fixture f;
    // Exempt attributes pass whatever they hold.
    f.Get(GroupsAttr::kAttributeID)->SetFlag(Attribute::NotValidated, true);
    EXPECT_TRUE(f.Validate(GroupsAttr::kAttributeID).empty());
    f.Get(GroupsAttr::kAttributeID)->SetFlag(Attribute::NotValidated, false);
    // Empty without 0x40: missing (6002), not invalid.
    EXPECT_EQ(f.Validate(GroupsAttr::kAttributeID), std::vector<int>{6002});
    f.Get(GroupsAttr::kAttributeID)->SetFlag(Attribute::EmptyAllowed, true);
    EXPECT_TRUE(f.Validate(GroupsAttr::kAttributeID).empty());
    EXPECT_TRUE(f.Validate(modeltest::SizeAttr::kAttributeID).empty());
}

TEST(AttributeValidation, ReferenceChecks) {
    Fixture f;
    const px::GlobalID zone = f.zone->GetGlobalID();
    const px::GlobalID floor = f.floor->GetGlobalID();
    const px::GlobalID off = f.off->GetGlobalID();

    // Unknown objects: 6011 with their count.
    f.SetGroups({zone, MakeId(90), MakeId(91), MakeId(91)});
    EXPECT_EQ(f.Validate(GroupsAttr::kAttributeID), std::vector<int>{6011});
    EXPECT_EQ(f.last->GetData("ReferenceCount").GetInt(), 3);
    EXPECT_EQ(f.last->GetData("AttributeName").GetString(), "AttrTestGroups");

    // Objects the filter refuses: 6012 naming them, with the attribute's texts.
    static_cast<GroupsAttr*>(f.Get(GroupsAttr::kAttributeID))->title = "Only groups";
    f.SetGroups({zone, floor});
    EXPECT_EQ(f.Validate(GroupsAttr::kAttributeID), std::vector<int>{6012});
    EXPECT_EQ(f.last->GetData("ReferenceGlobalIDs").GetVectorGlobalID(), std::vector<px::GlobalID>{floor});
    EXPECT_EQ(f.last->GetData("AttributeTitle").GetString(), "Only groups");

    // Only disabled objects: 6014; disabled beside usable ones pass a plain list.
    f.SetGroups({off});
    EXPECT_EQ(f.Validate(GroupsAttr::kAttributeID), std::vector<int>{6014});
    f.SetGroups({zone, off});
    EXPECT_TRUE(f.Validate(GroupsAttr::kAttributeID).empty());

    // Weighted lists: weights of 0 or less (6016), disabled entries (6017, a
    // warning); an unweighted list's weights are not read.
    f.SetShare(WeightedGlobalIDVector::WeightedChoiceManual, {zone, floor}, {1.0, 0.0});
    EXPECT_EQ(f.Validate(ShareAttr::kAttributeID), std::vector<int>{6016});
    EXPECT_EQ(f.last->GetData("ReferenceGlobalIDs").GetVectorGlobalID(), std::vector<px::GlobalID>{floor});
    f.SetShare(WeightedGlobalIDVector::WeightedChoiceManual, {zone, off}, {1.0, 2.0});
    EXPECT_EQ(f.Validate(ShareAttr::kAttributeID), std::vector<int>{6017});
    EXPECT_EQ(f.last->GetCategory(), 2);
    f.SetShare(WeightedGlobalIDVector::WeightedNone, {zone, floor}, {0.0, 0.0});
    EXPECT_TRUE(f.Validate(ShareAttr::kAttributeID).empty());
    f.SetShare(WeightedGlobalIDVector::WeightedChoiceManual, {zone}, {-1.0});
    EXPECT_EQ(f.Validate(ShareAttr::kAttributeID), std::vector<int>{6016});

    // Without a store nothing can be looked up and nothing is reported.
    f.SetGroups({MakeId(90)});
    EXPECT_TRUE(f.Validate(GroupsAttr::kAttributeID, false).empty());
}

TEST(AttributeValidation, TheCheckReportsTheFirstProblem) {
    Fixture f;
    const px::GlobalID off = f.off->GetGlobalID();
    const px::GlobalID floor = f.floor->GetGlobalID();
    ReferenceCheck check(std::make_shared<IsObjectOfType<14>>());
    EXPECT_EQ(check.Check(f.store.db, {MakeId(90), floor, off}), ReferenceCheck::StatusUnknownObjects);
    EXPECT_EQ(check.Check(f.store.db, {floor, off}), ReferenceCheck::StatusWrongType);
    EXPECT_EQ(check.Check(f.store.db, {off, off}), ReferenceCheck::StatusDisabled);
    EXPECT_EQ(check.CreateIssue()->GetData("ReferenceGlobalIDs").GetVectorGlobalID(),
              (std::vector<px::GlobalID>{off, off}));
    EXPECT_EQ(check.Check(f.store.db, {f.zone->GetGlobalID()}), ReferenceCheck::StatusOK);
    EXPECT_EQ(check.CreateIssue(), nullptr);
    ReferenceCheck unfiltered;
    EXPECT_EQ(unfiltered.Check(f.store.db, {floor}), ReferenceCheck::StatusOK);
}

TEST(AttributeValidation, GroupsWithoutUsableMembers) {
    Fixture f;
    TestObject* cordon = AddTo(*f.store, MakeObject("Cordon", 0, 22));
    TestObject* offCordon = AddTo(*f.store, MakeObject("OffCordon", 0, 22));
    offCordon->AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(false)));
    const auto group = [&f](const char* name, const std::vector<px::GlobalID>& members,
                            int kind = GroupObjectEnums::GroupCollection) {
        return modeltest::AddGroup(*f.store, name, members, kind)->GetGlobalID();
    };
    const px::GlobalID usable = group("Usable", {f.floor->GetGlobalID(), cordon->GetGlobalID()});
    const px::GlobalID empty = group("Empty", {});
    const px::GlobalID disabledOnly = group("DisabledOnly", {offCordon->GetGlobalID()});
    const px::GlobalID floorsOnly = group("FloorsOnly", {f.floor->GetGlobalID()});
    const px::GlobalID nested = group("Nested", {usable});
    const px::GlobalID emptyZone = group("EmptyZone", {}, GroupObjectEnums::GroupZone);

    // A member counts when the filter passes it and it is enabled; a member
    // group counts as itself. Every group kind is looked into.
    const auto cordons = std::make_shared<IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 22>>>();
    const auto groupsOnly = std::make_shared<IsObjectOfType<14>>();
    const struct {
        const char* what;
        std::shared_ptr<ObjectFilter> filter;
        std::vector<px::GlobalID> ids;
        int status;
        int category;
    } cases[] = {
        {"usable", cordons, {usable}, ReferenceCheck::StatusOK, 0},
        {"empty alone", nullptr, {empty}, ReferenceCheck::StatusUnusableGroups, 3},
        {"empty beside a cordon", nullptr, {cordon->GetGlobalID(), empty},
         ReferenceCheck::StatusPartlyUnusableGroups, 2},
        {"disabled members", cordons, {disabledOnly}, ReferenceCheck::StatusDisabled, 3},
        {"members the filter rejects", groupsOnly, {floorsOnly}, ReferenceCheck::StatusUnusableGroups, 3},
        {"a usable member group", nullptr, {nested, usable}, ReferenceCheck::StatusOK, 0},
        {"an empty zone too", nullptr, {emptyZone}, ReferenceCheck::StatusUnusableGroups, 3},
        {"a rejected empty group", cordons, {empty}, ReferenceCheck::StatusUnusableGroups, 3},
        {"disabled first", nullptr, {f.off->GetGlobalID(), empty}, ReferenceCheck::StatusDisabled, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReferenceCheck check(c.filter);
        EXPECT_EQ(check.Check(f.store.db, c.ids), c.status);
        if (c.status == ReferenceCheck::StatusOK) {
            EXPECT_EQ(check.CreateIssue(), nullptr);
            continue;
        }
        EXPECT_EQ(check.CreateIssue()->GetCategory(), c.category);
    }

    // Through the validator: 6013 naming the groups without usable members.
    f.holder->GetAttribute(MembersAttr::kAttributeID)->SetValue(std::vector<px::GlobalID>{usable, empty, emptyZone});
    EXPECT_EQ(f.Validate(MembersAttr::kAttributeID), std::vector<int>{6013});
    EXPECT_EQ(f.last->GetCategory(), 2);
    EXPECT_EQ(f.last->GetData("ReferenceGlobalIDs").GetVectorGlobalID(), (std::vector<px::GlobalID>{empty, emptyZone}));
}

// A logic value that refers to the objects of a fixed path.
class PathValue : public CircularlyReferenceable {
public:
    explicit PathValue(std::vector<int> ids) : ids_(std::move(ids)) {}
    bool HasCircularReference(const std::shared_ptr<ObjectDB>&, std::vector<int>& path) const override {
        for (const int id : ids_) {
            path.push_back(id);
            if (ClosesCycle(path)) return true;
        }
        return false;
    }

private:
    std::vector<int> ids_;
};

TEST(CircularReferences, ChainsCloseAndNameTheirObjects) {
    EXPECT_TRUE(CircularlyReferenceable::ClosesCycle({4, 9, 4}));
    EXPECT_FALSE(CircularlyReferenceable::ClosesCycle({4, 9, 7}));
    EXPECT_FALSE(CircularlyReferenceable::ClosesCycle({4}));
    EXPECT_FALSE(CircularlyReferenceable::ClosesCycle({}));
    EXPECT_TRUE(CircularlyReferenceable::ClosesCycle({4, 4}));

    Store store;
    TestObject* a = AddTo(*store, MakeObject("A"));
    TestObject* b = AddTo(*store, MakeObject("B"));
    std::shared_ptr<Issue> issue = ReferenceAttributeIssue::MakeEmptySchedule();
    // A missing object in the chain is named by the null id.
    EXPECT_TRUE(CircularlyReferenceable::CheckCircularReferences(PathValue({0, 1, 55, 1}), store.db, issue));
    ASSERT_NE(issue, nullptr);
    EXPECT_EQ(issue->GetCode(), 6010);
    EXPECT_EQ(issue->GetData("CircularReferencePathGlobalIDs").GetVectorGlobalID(),
              (std::vector<px::GlobalID>{a->GetGlobalID(), b->GetGlobalID(), px::GlobalID(), b->GetGlobalID()}));
    EXPECT_EQ(issue->GetData("TargetGlobalID").GetGlobalID(), a->GetGlobalID());

    EXPECT_FALSE(CircularlyReferenceable::CheckCircularReferences(PathValue({0, 1}), store.db, issue));
    EXPECT_EQ(issue, nullptr);
    EXPECT_FALSE(CircularlyReferenceable::CheckCircularReferences(PathValue({55, 55}), store.db, issue));
    EXPECT_FALSE(CircularlyReferenceable::CheckCircularReferences(PathValue({0, 0}), nullptr, issue));
    EXPECT_TRUE(CircularlyReferenceable::IsCircular(PathValue({1, 1}), store.db));
}

}  // namespace
