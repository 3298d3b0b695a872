#include "attributes/WeightedGlobalIDVector.h"
#include "model/GroupObject.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::AddGroup;
using modeltest::MakeId;
using modeltest::ShareAttr;
using modeltest::Store;
using modeltest::TestGroup;
using modeltest::TestObject;

// A small family as the project model binds its classes: floors and
// servers are actors, and each class has a table of its own.
class ActorDouble : public TestObject {
    PX_OBJECT_TABLE(ActorDouble, Actor)
    ActorDouble(const std::string& name, int subtype, int id) : TestObject(name, 0, subtype, id) {}
};

class FloorDouble : public ActorDouble {
    PX_OBJECT_TABLE(FloorDouble, FloorActor)
    FloorDouble(const std::string& name, int id = -1) : ActorDouble(name, 2, id) {}
};

class ServerDouble : public ActorDouble {
    PX_OBJECT_TABLE(ServerDouble, ServerActor)
    ServerDouble(const std::string& name, int id = -1) : ActorDouble(name, 20, id) {}
};

template <class T>
T* Add(ObjectDB& db, std::unique_ptr<T> object) {
    return static_cast<T*>(db.AddObject(std::move(object)));
}

std::vector<std::string> Names(const std::vector<SimObject*>& objects) {
    std::vector<std::string> names;
    for (const SimObject* object : objects) names.push_back(object->GetName());
    return names;
}

TEST(TypedLookups, FindObjectsOfOneClassOnly) {
    Store store;
    FloorDouble* floor9 = Add(*store, std::make_unique<FloorDouble>("Floor9", 9));
    FloorDouble* floor2 = Add(*store, std::make_unique<FloorDouble>("Floor2", 2));
    FloorDouble* floor4 = Add(*store, std::make_unique<FloorDouble>("Floor4", 4));
    ServerDouble* server = Add(*store, std::make_unique<ServerDouble>("Server", 7));

    // Another class gives null like a missing object; the store still
    // knows the GlobalID and the name.
    EXPECT_EQ(store->GetObject<ServerDouble>(floor2->GetGlobalID()), nullptr);
    EXPECT_TRUE(store->HasGlobalID(floor2->GetGlobalID()));
    EXPECT_EQ(store->GetObject<FloorDouble>(floor2->GetGlobalID()), floor2);
    EXPECT_EQ(store->GetObject<ActorDouble>(server->GetGlobalID()), server);
    EXPECT_EQ(store->GetObject<ServerDouble>(7), server);
    EXPECT_EQ(store->GetObject<FloorDouble>(7), nullptr);
    EXPECT_EQ(store->GetObject<FloorDouble>(-1), nullptr);
    EXPECT_EQ(store->GetObject<SimObject>(7), server);
    EXPECT_EQ(store->GetObject<FloorDouble>(std::string("Floor4")), floor4);
    EXPECT_EQ(store->GetObject<ServerDouble>(std::string("Floor4")), nullptr);
    EXPECT_TRUE(store->IsNameUsed("Floor4"));
    EXPECT_EQ(store->GetObject<FloorDouble>(std::string()), nullptr);
    EXPECT_FALSE(store->HasObject<FloorDouble>(""));
    EXPECT_TRUE(store->HasObject<ActorDouble>("Server"));
    EXPECT_EQ(store->GetObject<FloorDouble>(px::GlobalID()), nullptr);
    EXPECT_EQ(store->GetObjectName(server->GetGlobalID()), "Server");
    EXPECT_EQ(store->GetObjectName(MakeId(99)), "");

    // Lists append, ascending, and count what they appended.
    std::vector<int> ids = {1};
    EXPECT_EQ(store->GetObjectIDs<FloorDouble>(ids), 3);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 4, 9}));
    std::vector<int> all;
    EXPECT_EQ(store->GetObjectIDs<SimObject>(all), 4);
    EXPECT_EQ(all, (std::vector<int>{2, 4, 7, 9}));
    std::vector<ActorDouble*> actors = {nullptr};
    EXPECT_EQ(store->GetObjects<ActorDouble>(actors), 4);
    EXPECT_EQ(actors, (std::vector<ActorDouble*>{nullptr, floor2, floor4, server, floor9}));
    std::vector<ServerDouble*> none;
    EXPECT_EQ(store->GetObjects<ServerDouble>(none), 1);

    // Of a type and kind, as far as the class's table holds them.
    std::vector<ActorDouble*> ofKind;
    EXPECT_EQ(store->GetObjectsOfType<ActorDouble>(0, 2, ofKind), 3);
    EXPECT_EQ(ofKind, (std::vector<ActorDouble*>{floor2, floor4, floor9}));
    std::vector<FloorDouble*> floorsAsServers;
    EXPECT_EQ(store->GetObjectsOfType<FloorDouble>(0, 20, floorsAsServers), 0);

    std::vector<std::string> visited;
    store->ForEachObject<FloorDouble>([&visited](FloorDouble* floor) { visited.push_back(floor->GetName()); });
    EXPECT_EQ(visited, (std::vector<std::string>{"Floor2", "Floor4", "Floor9"}));
    EXPECT_EQ(store->GetTable<ActorDouble>().size(), 4u);
}

TEST(TypedLookups, GatheringExpandsGroupsOnce) {
    Store store;
    FloorDouble* a = Add(*store, std::make_unique<FloorDouble>("A"));
    FloorDouble* b = Add(*store, std::make_unique<FloorDouble>("B"));
    ServerDouble* server = Add(*store, std::make_unique<ServerDouble>("Server"));
    TestGroup* group = AddGroup(*store, "Group", {b->GetGlobalID(), a->GetGlobalID(), server->GetGlobalID()});
    TestGroup* outer = AddGroup(*store, "Outer", {group->GetGlobalID(), a->GetGlobalID()});

    // [A, group {B, A, server}, B]: A and B once each, where first met.
    std::vector<SimObject*> found;
    EXPECT_EQ((store->GatherObjectsFromObjectsOrGroups<FloorDouble, SimObject>(
                  {a->GetGlobalID(), group->GetGlobalID(), b->GetGlobalID(), MakeId(90)}, found)),
              2);
    EXPECT_EQ(Names(found), (std::vector<std::string>{"A", "B"}));

    const auto zonesOnly = std::make_shared<IsObjectOfTypeAndSubtype<14, 0>>();
    const auto floorsOrGroups = std::make_shared<IsEither<IsObjectOfTypeAndSubtype<0, 2>, IsObjectOfType<14>>>();
    const auto actorsOrGroups = std::make_shared<IsEither<IsObjectOfType<0>, IsObjectOfType<14>>>();
    const struct {
        const char* what;
        const SimObject* object;
        std::shared_ptr<ObjectFilter> filter;
        std::vector<std::string> names;
    } cases[] = {
        {"a plain object passes any filter", a, zonesOnly, {"A"}},
        {"another class", server, nullptr, {}},
        {"a group's members of the class", group, nullptr, {"B", "A"}},
        {"a group the filter refuses", group, zonesOnly, {}},
        {"members the filter refuses", group, std::make_shared<IsValidAndNot<IsObjectOfType<0>>>(), {}},
        {"members of the filter", group, floorsOrGroups, {"B", "A"}},
        {"member groups stay closed", outer, actorsOrGroups, {"A"}},
        {"nothing", nullptr, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<FloorDouble*> floors;
        const int count = store->GatherObjectsFromObjectOrGroup<FloorDouble>(c.object, floors, c.filter);
        EXPECT_EQ(count, static_cast<int>(c.names.size()));
        EXPECT_EQ(Names(std::vector<SimObject*>(floors.begin(), floors.end())), c.names);
    }

    // The other forms of the same gathering.
    std::vector<ActorDouble*> actors;
    EXPECT_EQ(store->GatherObjectsFromObjectOrGroup<ActorDouble>(group->GetGlobalID(), actors), 3);
    EXPECT_EQ(store->GatherObjectsFromObjectOrGroup<ActorDouble>(server->GetID(), actors), 1);
    EXPECT_EQ(actors.back(), server);
    std::vector<SimObject*> members;
    EXPECT_EQ(store->GatherObjectsFromGroup<FloorDouble>(group, members), 2);
    EXPECT_EQ(store->GatherObjectsFromGroup<FloorDouble>(a, members), 0);
    std::vector<px::GlobalID> ids = {MakeId(1)};
    EXPECT_EQ(store->GatherGlobalIDsFromObjectOrGroup<FloorDouble>(group->GetGlobalID(), ids), 2);
    EXPECT_EQ(ids, (std::vector<px::GlobalID>{MakeId(1), b->GetGlobalID(), a->GetGlobalID()}));
    std::vector<GroupObject*> groups;
    EXPECT_EQ(store->GatherObjectsFromGroup<GroupObject>(outer, groups), 1);
    EXPECT_EQ(groups, std::vector<GroupObject*>{group});
}

TEST(TypedLookups, WeightedGatheringSharesTheTotal) {
    Store store;
    FloorDouble* a = Add(*store, std::make_unique<FloorDouble>("A"));
    FloorDouble* b = Add(*store, std::make_unique<FloorDouble>("B"));
    FloorDouble* c = Add(*store, std::make_unique<FloorDouble>("C"));
    ServerDouble* server = Add(*store, std::make_unique<ServerDouble>("Server"));
    const auto weighted = [&store](const char* name, const std::vector<px::GlobalID>& ids,
                                   const std::vector<double>& weights) {
        auto* group = static_cast<TestGroup*>(store->AddObject(std::make_unique<TestGroup>(name, 4, true)));
        group->GetAttribute(ShareAttr::kAttributeID)
            ->SetValue(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChoiceManual, ids, weights));
        return group->GetGlobalID();
    };
    const px::GlobalID oneThree = weighted("OneThree", {a->GetGlobalID(), b->GetGlobalID()}, {1.0, 3.0});
    const px::GlobalID zeros = weighted("Zeros", {a->GetGlobalID(), b->GetGlobalID()}, {0.0, 0.0});
    const px::GlobalID withServer = weighted("WithServer", {server->GetGlobalID(), a->GetGlobalID()}, {5.0, 1.0});
    const px::GlobalID plain = AddGroup(*store, "Plain", {a->GetGlobalID(), b->GetGlobalID()})->GetGlobalID();
    const px::GlobalID ga = a->GetGlobalID();
    const px::GlobalID gb = b->GetGlobalID();
    const px::GlobalID gc = c->GetGlobalID();
    const double nan = std::numeric_limits<double>::quiet_NaN();

    using Pairs = std::vector<std::pair<std::string, double>>;
    const struct {
        const char* what;
        std::vector<px::GlobalID> ids;
        std::vector<double> weights;
        Pairs expected;
    } cases[] = {
        {"a group of weight 2 and an object of weight 2", {oneThree, gc}, {2.0, 2.0},
         {{"A", 0.125}, {"B", 0.375}, {"C", 0.5}}},
        {"two objects", {ga, gb}, {0.5, 1.5}, {{"A", 0.25}, {"B", 0.75}}},
        {"all zero", {ga, gb}, {0.0, 0.0}, {}},
        {"three ids, two weights", {ga, gb, gc}, {1.0, 1.0}, {{"A", 0.5}, {"B", 0.5}}},
        {"a group whose members weigh nothing", {zeros, gc}, {1.0, 1.0}, {{"C", 1.0}}},
        {"members of other classes are left out", {withServer}, {1.0}, {{"A", 1.0}}},
        {"equal shares of a plain group", {plain}, {3.0}, {{"A", 0.5}, {"B", 0.5}}},
        {"repeats stay", {ga, ga}, {1.0, 3.0}, {{"A", 0.25}, {"A", 0.75}}},
        {"negligible and unreadable weights", {ga, gb, gc}, {1e-8, nan, 2.0}, {{"C", 1.0}}},
        {"unknown ids", {MakeId(90), ga}, {1.0, 1.0}, {{"A", 1.0}}},
        {"another class only", {server->GetGlobalID()}, {1.0}, {}},
        {"nothing", {}, {1.0}, {}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        std::vector<SimObject*> objects = {nullptr};
        std::vector<double> weights = {-1.0};
        const int count = store->GatherWeightedObjectsFromObjectsOrGroups<FloorDouble, SimObject>(k.ids, k.weights,
                                                                                                   objects, weights);
        ASSERT_EQ(count, static_cast<int>(k.expected.size()));
        ASSERT_EQ(objects.size(), k.expected.size() + 1);
        ASSERT_EQ(weights.size(), k.expected.size() + 1);
        for (std::size_t i = 0; i < k.expected.size(); ++i) {
            EXPECT_EQ(objects[i + 1]->GetName(), k.expected[i].first) << i;
            EXPECT_NEAR(weights[i + 1], k.expected[i].second, 1e-12) << i;
        }
    }

    // A filter decides for the group and for each member.
    std::vector<FloorDouble*> floors;
    std::vector<double> shares;
    const auto notB = std::make_shared<IsValidAndNot<IsObjectOfTypeAndSubtype<9, 9>>>();
    EXPECT_EQ(store->GatherWeightedObjectsFromObjectOrGroup<FloorDouble>(oneThree, floors, shares, notB), 2);
    EXPECT_EQ(shares, (std::vector<double>{0.25, 0.75}));
    floors.clear();
    shares.clear();
    EXPECT_EQ(store->GatherWeightedObjectsFromObjectOrGroup<FloorDouble>(
                  oneThree, floors, shares, std::make_shared<IsObjectOfType<0>>()),
              0);
    std::vector<px::GlobalID> ids;
    EXPECT_EQ(store->GatherWeightedGlobalIDsFromObjectOrGroup<FloorDouble>(oneThree, ids, shares), 2);
    EXPECT_EQ(ids, (std::vector<px::GlobalID>{ga, gb}));
    EXPECT_EQ(shares, (std::vector<double>{0.25, 0.75}));
}

}  // namespace
