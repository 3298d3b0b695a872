// The reference check: statuses, flags, lists and issues, and the
// time-range key table.

#include "attributes/WeightedGlobalIDVector.h"
#include "core/EnumStringTable.h"
#include "model/ReferenceCheck.h"
#include "model/issues/ReferenceAttributeIssue.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::AddGroup;
using modeltest::AddTo;
using modeltest::EchoTranslator;
using modeltest::MakeId;
using modeltest::MakeObject;
using modeltest::Store;
using modeltest::TestObject;

using Ids = std::vector<px::GlobalID>;

// Profiles (type 5) A, A2, a disabled B and B2, a test T (type 7), a floor;
// groups: one of disabled members, one holding a profile, one holding the
// floor, an empty one.
struct World {
    Store store;
    TestObject* a = AddTo(*store, MakeObject("A"));
    TestObject* a2 = AddTo(*store, MakeObject("A2"));
    TestObject* b = Disabled(AddTo(*store, MakeObject("B")));
    TestObject* b2 = Disabled(AddTo(*store, MakeObject("B2")));
    TestObject* t = AddTo(*store, MakeObject("T", 7));
    TestObject* floor = AddTo(*store, MakeObject("Floor", 0, 2));
    px::GlobalID offGroup = AddGroup(*store, "Off", {B(), B2()})->GetGlobalID();
    px::GlobalID profileGroup = AddGroup(*store, "Profiles", {A()})->GetGlobalID();
    px::GlobalID floorGroup = AddGroup(*store, "Floors", {Floor()})->GetGlobalID();
    px::GlobalID emptyGroup = AddGroup(*store, "Empty")->GetGlobalID();

    static TestObject* Disabled(TestObject* object) {
        object->AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(false)));
        return object;
    }
    px::GlobalID A() const { return a->GetGlobalID(); }
    px::GlobalID A2() const { return a2->GetGlobalID(); }
    px::GlobalID B() const { return b->GetGlobalID(); }
    px::GlobalID B2() const { return b2->GetGlobalID(); }
    px::GlobalID T() const { return t->GetGlobalID(); }
    px::GlobalID Floor() const { return floor->GetGlobalID(); }
};

using Profiles = IsObjectOfType<5>;
using Groups = IsObjectOfType<14>;
using GroupsOrTests = IsEither<IsObjectOfType<14>, IsObjectOfType<7>>;

TEST(ReferenceCheck, StatusesFlagsAndTheirIssues) {
    World w;
    const auto profiles = std::make_shared<Profiles>();
    const auto groups = std::make_shared<Groups>();
    const auto groupsOrTests = std::make_shared<GroupsOrTests>();
    const struct {
        const char* what;
        std::shared_ptr<ObjectFilter> filter;
        std::uint32_t flags;
        Ids ids;
        int status;
        int code;  // 0: no issue
        int category;
        Ids listed;
    } cases[] = {
        {"empty", nullptr, 0, {}, 8, 6015, 3, {}},
        {"empty allowed", nullptr, 0x40, {}, 0, 0, 0, {}},
        {"a null id", nullptr, 0, {px::GlobalID()}, 0, 0, 0, {}},
        {"a null id, empty allowed", nullptr, 0x40, {px::GlobalID()}, 0, 0, 0, {}},
        {"rejected non-group", profiles, 0, {w.Floor()}, 2, 6012, 3, {w.Floor()}},
        {"rejected group", profiles, 0, {w.floorGroup}, 4, 6013, 3, {w.floorGroup}},
        {"rejected group as an object", profiles, 0x100, {w.floorGroup}, 2, 6012, 3, {w.floorGroup}},
        {"only disabled", nullptr, 0, {w.B()}, 3, 6014, 3, {w.B()}},
        {"only disabled, allowed", nullptr, 0x80, {w.B()}, 0, 0, 0, {}},
        {"only disabled, empty allowed", nullptr, 0x40, {w.B()}, 0, 0, 0, {}},
        {"a group of disabled members", nullptr, 0, {w.offGroup}, 3, 6014, 3, {w.B(), w.B2()}},
        {"members the filter rejects", groups, 0, {w.profileGroup}, 4, 6013, 3, {w.profileGroup}},
        {"the same, groups as objects", groups, 0x100, {w.profileGroup}, 0, 0, 0, {}},
        {"usable besides", groupsOrTests, 0, {w.T(), w.profileGroup}, 5, 6013, 2, {w.profileGroup}},
        {"usable besides, groups as objects", groupsOrTests, 0x100, {w.T(), w.profileGroup}, 0, 0, 0, {}},
        // Never a warning in place of a missing or wrong-type reference.
        {"missing beside", nullptr, 0, {w.A(), MakeId(90), w.emptyGroup}, 1, 6011, 3, {}},
        {"wrong type beside", groupsOrTests, 0, {w.T(), w.A(), w.profileGroup}, 2, 6012, 3, {w.A()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReferenceCheck check(c.filter, c.flags);
        EXPECT_EQ(check.Check(w.store.db, c.ids), c.status);
        EXPECT_EQ(check.GetStatus(), c.status);
        const std::shared_ptr<ReferenceAttributeIssue> issue = check.CreateIssue();
        if (c.code == 0) {
            EXPECT_EQ(issue, nullptr);
            continue;
        }
        ASSERT_NE(issue, nullptr);
        EXPECT_EQ(issue->GetCode(), c.code);
        EXPECT_EQ(issue->GetCategory(), c.category);
        if (!c.listed.empty()) {
            EXPECT_EQ(issue->GetData("ReferenceGlobalIDs").GetVectorGlobalID(), c.listed);
        }
    }
}

TEST(ReferenceCheck, UnknownObjectsAreCountedAndListsDescribeTheLastCheck) {
    World w;
    ReferenceCheck check;
    EXPECT_EQ(check.Check(w.store.db, {MakeId(90)}), ReferenceCheck::StatusUnknownObjects);
    EXPECT_EQ(check.CreateIssue()->GetData("ReferenceCount").GetInt(), 1);
    EXPECT_EQ(check.GetMissingIDs(), Ids{MakeId(90)});
    EXPECT_TRUE(check.IsAnyReferenced());

    // A second check starts from nothing.
    EXPECT_EQ(check.Check(w.store.db, {w.A(), w.B()}), ReferenceCheck::StatusOK);
    EXPECT_TRUE(check.GetMissingIDs().empty());
    EXPECT_EQ(check.GetDisabledIDs(), Ids{w.B()});
    EXPECT_TRUE(check.IsAnyUsable());

    // Reset keeps filter and flags; SetFilter changes what passes.
    ReferenceCheck filtered(std::make_shared<Profiles>(), 0x80);
    EXPECT_EQ(filtered.Check(w.store.db, {w.Floor()}), ReferenceCheck::StatusWrongType);
    filtered.Reset();
    EXPECT_EQ(filtered.GetStatus(), ReferenceCheck::StatusOK);
    EXPECT_TRUE(filtered.GetWrongTypeIDs().empty());
    EXPECT_FALSE(filtered.IsAnyReferenced());
    EXPECT_EQ(filtered.GetFlags(), 0x80u);
    ASSERT_NE(filtered.GetFilter(), nullptr);
    filtered.SetFilter(std::make_shared<IsObjectOfTypeAndSubtype<0, 2>>());
    EXPECT_EQ(filtered.Check(w.store.db, {w.Floor()}), ReferenceCheck::StatusOK);
    EXPECT_EQ(filtered.CreateIssue(), nullptr);

    // Statuses outside 1 to 8 make no issue; without a store nothing is
    // looked up.
    EXPECT_EQ(ReferenceCheck().Check(nullptr, {MakeId(90)}), ReferenceCheck::StatusOK);
    EXPECT_EQ(ReferenceCheck().Check(nullptr, {}), ReferenceCheck::StatusNoUsableObjects);
}

TEST(ReferenceCheck, WeightedLists) {
    World w;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* what;
        int kind;
        Ids ids;
        std::vector<double> weights;
        int status;
        int code;
        int category;
        Ids listed;
    } cases[] = {
        {"a zero weight", 3, {w.A(), w.A2()}, {1, 0}, 6, 6016, 3, {w.A2()}},
        {"weights not read for kind 0", 0, {w.A(), w.A2()}, {1, 0}, 0, 0, 0, {}},
        {"nor for kind 4", 4, {w.A(), w.A2()}, {1, 0}, 0, 0, 0, {}},
        {"a negative chance", 5, {w.A(), w.A2()}, {-2, 1}, 6, 6016, 3, {w.A()}},
        {"a disabled entry", 5, {w.A(), w.B()}, {1, 1}, 7, 6017, 2, {w.B()}},
        {"a disabled entry of kind 3", 3, {w.B(), w.A()}, {1, 1}, 7, 6017, 2, {w.B()}},
        {"zero wins over disabled", 3, {w.B(), w.A(), w.A2()}, {1, 1, 0}, 6, 6016, 3, {w.A2()}},
        {"NaN counts above 0", 3, {w.A()}, {nan}, 0, 0, 0, {}},
        // The plain check comes first.
        {"only disabled", 3, {w.B()}, {0}, 3, 6014, 3, {w.B()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ReferenceCheck check;
        EXPECT_EQ(check.CheckWeighted(w.store.db, WeightedGlobalIDVector(c.kind, c.ids, c.weights)), c.status);
        const std::shared_ptr<ReferenceAttributeIssue> issue = check.CreateIssue();
        if (c.code == 0) {
            EXPECT_EQ(issue, nullptr);
            continue;
        }
        ASSERT_NE(issue, nullptr);
        EXPECT_EQ(issue->GetCode(), c.code);
        EXPECT_EQ(issue->GetCategory(), c.category);
        EXPECT_EQ(issue->GetData("ReferenceGlobalIDs").GetVectorGlobalID(), c.listed);
    }

    // A disabled entry that the filter rejects is a wrong-type entry.
    ReferenceCheck filtered(std::make_shared<IsObjectOfType<7>>());
    EXPECT_EQ(filtered.CheckWeighted(w.store.db, WeightedGlobalIDVector(5, {w.T(), w.B()}, {1, 1})),
              ReferenceCheck::StatusWrongType);
}

TEST(ReferenceCheck, TimeRangeKeyTable) {
    EchoTranslator translator;
    const EnumStringTable& table = GetTimeRangeTypeKeyTable();
    EXPECT_EQ(&table, &GetTimeRangeTypeKeyTable());
    EXPECT_EQ(table.GetValues(), (std::vector<int>{0, 1, 2, 5, 3, 4}));
    EXPECT_EQ(table.GetKeys(), table.GetDisplayTexts());
    EXPECT_EQ(table.GetKeys(), (std::vector<std::string>{"TimeRangeInvalid", "TimeRangeUnbounded", "TimeRangeInstant",
                                                         "TimeRangeBounded", "TimeRangeBoundedStart",
                                                         "TimeRangeBoundedEnd"}));
    EXPECT_EQ(table.GetValue("TimeRangeBounded"), 5);
    EXPECT_EQ(table.GetKey(4), "TimeRangeBoundedEnd");
    EXPECT_EQ(table.GetValue("TimeRangeBoundedDuration"), 0);
    EXPECT_EQ(table.GetKey(6), "TimeRangeInvalid");
    EXPECT_EQ(table.GetDisplayText(-1), "TimeRangeInvalid");
    // No context of its own: shown texts are looked up in the default one.
    EXPECT_EQ(table.GetDisplayName(5), "ctxDefault|TimeRangeBounded");
}

}  // namespace
