// Collections: the weighted member list, its weighting kinds, weighted
// iteration and the member filter.

#include "attributes/IssueSet.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "model/Collection.h"
#include "model/attrs/CollectionAttr.h"
#include "model/attrs/GroupObjectAttr.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using modeltest::AddGroup;
using modeltest::AddTo;
using modeltest::MakeId;
using modeltest::MakeObject;
using modeltest::Store;
using modeltest::TestObject;
using Ids = std::vector<px::GlobalID>;

struct Fixture {
    Store store;
    Collection* collection =
        static_cast<Collection*>(store->AddObject(std::make_unique<Collection>(px::GlobalID(), -1, "Collection")));
    TestObject* a = AddTo(*store, MakeObject("A"));
    TestObject* b = AddTo(*store, MakeObject("B"));
    TestObject* c = AddTo(*store, MakeObject("C"));

    Ids Three() const { return {a->GetGlobalID(), b->GetGlobalID(), c->GetGlobalID()}; }
    int DirtyCount() const {
        return collection->GetAttributeData(GroupObjectAttr::BaseMembersDirtyCount::kAttributeID).GetInt();
    }
    std::vector<std::pair<std::string, double>> Weighted() const {
        std::vector<std::pair<std::string, double>> out;
        collection->ForEachWeightedMember([&out](SimObject* m, double w) { out.emplace_back(m->GetName(), w); });
        return out;
    }
};

TEST(Collection, ANewCollection) {
    Fixture f;
    EXPECT_EQ(f.collection->GetObjectType(), 14);
    EXPECT_EQ(f.collection->GetObjectSubType(), 4);
    EXPECT_EQ(f.collection->GetTypeKey(), "GroupCollection");
    EXPECT_EQ(f.collection->GetMemberAttributeID(), CollectionAttr::BaseMembers::kAttributeID);
    EXPECT_TRUE(f.collection->GetBaseMembers().IsEmpty());
    EXPECT_EQ(f.collection->GetBaseMembers().GetType(), WeightedGlobalIDVector::WeightedNone);
    EXPECT_FALSE(f.collection->IsWeighted());
    EXPECT_EQ(f.store->GetObject<Collection>(f.collection->GetID()), f.collection);
    const std::unique_ptr<SimObject> blank = f.collection->Clone();
    EXPECT_EQ(blank->GetGlobalID(), px::GlobalID());
    EXPECT_EQ(blank->GetID(), -1);
    EXPECT_EQ(blank->GetName(), "");
    EXPECT_EQ(blank->GetObjectSubType(), 4);
}

TEST(Collection, ManualAndAutomaticWeights) {
    Fixture f;
    f.collection->SetBaseMembers(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedNone, f.Three(), {0, 0, 0}));
    f.collection->SetManualWeights(2.5);
    EXPECT_TRUE(f.collection->IsWeighted());
    EXPECT_EQ(f.collection->GetBaseMembers().GetType(), WeightedGlobalIDVector::WeightedChoiceManual);
    EXPECT_EQ(f.collection->GetBaseMembers().GetGlobalIDs(), f.Three());
    EXPECT_EQ(f.collection->GetBaseMembers().GetWeights(), (std::vector<double>{2.5, 2.5, 2.5}));
    using Row = std::pair<std::string, double>;
    EXPECT_EQ(f.Weighted(), (std::vector<Row>{{"A", 2.5}, {"B", 2.5}, {"C", 2.5}}));

    // Automatic weights keep the stored ones but count 1/n each.
    f.collection->SetAutomaticWeights();
    EXPECT_FALSE(f.collection->IsWeighted());
    EXPECT_EQ(f.collection->GetBaseMembers().GetWeights(), (std::vector<double>{2.5, 2.5, 2.5}));
    EXPECT_EQ(f.Weighted(), (std::vector<Row>{{"A", 1.0 / 3}, {"B", 1.0 / 3}, {"C", 1.0 / 3}}));
    f.collection->SetManualWeights(1.0);
    EXPECT_EQ(f.collection->GetBaseMembers().GetWeights(), (std::vector<double>{1.0, 1.0, 1.0}));

    // Four listed, one of which names nothing: the three count a quarter each.
    f.collection->SetBaseMembers(WeightedGlobalIDVector(
        WeightedGlobalIDVector::WeightedNone, {f.a->GetGlobalID(), MakeId(90), f.b->GetGlobalID(), f.c->GetGlobalID()},
        {1, 1, 1, 1}));
    EXPECT_EQ(f.Weighted(), (std::vector<Row>{{"A", 0.25}, {"B", 0.25}, {"C", 0.25}}));

    // Without members: an empty list of the manual kind.
    Collection empty(px::GlobalID(), -1, "Empty");
    empty.SetManualWeights(3.0);
    EXPECT_TRUE(empty.GetBaseMembers().IsEmpty());
    EXPECT_TRUE(empty.IsWeighted());
}

TEST(Collection, AnEqualListIsRefused) {
    Fixture f;
    f.collection->SetBaseMembers(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChoiceManual, f.Three(), {1, 2, 3}));
    const int count = f.DirtyCount();
    EXPECT_GT(count, 0);
    f.collection->SetBaseMembers(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChoiceManual, f.Three(), {1, 2, 3}));
    f.collection->SetManualWeights(2.0);
    EXPECT_EQ(f.DirtyCount(), count + 1);
    f.collection->SetManualWeights(2.0);
    EXPECT_EQ(f.DirtyCount(), count + 1);
    // A member list edit through the group operations works on the same list.
    EXPECT_TRUE(f.collection->SetBaseMemberGlobalIDs({f.b->GetGlobalID()}));
    EXPECT_EQ(f.collection->GetBaseMemberGlobalIDs(), Ids{f.b->GetGlobalID()});
    EXPECT_TRUE(f.collection->IsWeighted());
    EXPECT_EQ(f.DirtyCount(), count + 2);
    // Members keep nothing of the collection.
    EXPECT_FALSE(f.b->GetTarget().IsValid());
}

TEST(Collection, GroupsAreNoMembers) {
    Fixture f;
    const px::GlobalID group = AddGroup(*f.store, "Group", {f.a->GetGlobalID()})->GetGlobalID();
    const px::GlobalID emptyGroup = AddGroup(*f.store, "EmptyGroup")->GetGlobalID();
    const auto validate = [&f](const Ids& ids) {
        f.collection->SetBaseMembers(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedNone, ids, {}));
        IssueSet issues;
        const bool valid = f.collection->Validate(issues);
        std::vector<int> codes;
        for (const auto& issue : issues.GetIssues()) codes.push_back(issue->GetCode());
        EXPECT_EQ(valid, codes.empty());
        return std::make_pair(codes, issues.GetIssues().empty() ? Ids{}
                                                                : issues.GetIssues().front()->GetData("ReferenceGlobalIDs")
                                                                      .GetVectorGlobalID());
    };
    EXPECT_EQ(validate(f.Three()).first, std::vector<int>{});
    EXPECT_EQ(validate({f.a->GetGlobalID(), group}), std::make_pair(std::vector<int>{6012}, Ids{group}));
    EXPECT_EQ(validate({emptyGroup}), std::make_pair(std::vector<int>{6012}, Ids{emptyGroup}));
    // Objects that are not persistent project objects (a goal) are refused.
    TestObject* goal = AddTo(*f.store, MakeObject("Goal", 11));
    EXPECT_EQ(validate({goal->GetGlobalID()}).first, std::vector<int>{6012});
    EXPECT_TRUE(CollectionAttr::BaseMembers::kObjectFilter->Includes(f.a));
    EXPECT_FALSE(CollectionAttr::BaseMembers::kObjectFilter->Includes(f.collection));
}

}  // namespace
