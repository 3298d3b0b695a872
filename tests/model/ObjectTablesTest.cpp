#include "model/ObjectTables.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::AddTableObject;
using modeltest::LogCapture;
using modeltest::MakeTableObject;
using modeltest::Store;
using modeltest::TableObject;
using modeltest::TestObject;
using Rows = ObjectTableRows;

// Bound the way a class of the project model binds itself.
class Stair : public TestObject {
    PX_OBJECT_TABLE(Stair, StairActor)
    Stair(const std::string& name, int id) : TestObject(name, 0, 6, id) {}
};

std::vector<int> RowsHolding(const ObjectDB& db, int id, const SimObject* object) {
    std::vector<int> rows;
    for (int row = 0; row < Rows::Count; ++row) {
        const ObjectDB::ObjectTable& table = db.GetTable(row);
        const auto found = table.find(id);
        if (found != table.end()) {
            EXPECT_EQ(found->second, object) << "row " << row;
            rows.push_back(row);
        }
    }
    return rows;
}

std::vector<int> IdsOfType(const ObjectDB& db, int type) {
    std::vector<int> ids;
    const int count = db.GetObjectIDs(type, ids);
    EXPECT_EQ(count, static_cast<int>(ids.size()));
    return ids;
}

std::vector<int> IdsOfPair(const ObjectDB& db, int type, int subtype) {
    std::vector<int> ids;
    const int count = db.GetObjectIDs(type, subtype, ids);
    EXPECT_EQ(count, static_cast<int>(ids.size()));
    return ids;
}

TEST(ObjectTables, TheCatalogueChainsEveryRowToARoot) {
    const struct {
        int row;
        const char* name;
        std::vector<int> chain;
    } rows[] = {
        {Rows::StairActor, "StairActor", {18, 15, 12, 10, 6, 2, 1}},
        {Rows::PortalWaypoint, "PortalWaypoint", {51, 50, 49}},
        {Rows::JourneyEvent, "JourneyEvent", {66, 55}},
        {Rows::SeekableGoal, "SeekableGoal", {48, 45}},
        {Rows::StaticCostMapQuery, "query::StaticCostMapQuery", {86, 73, 72}},
        {Rows::SimulationODMatrixTimeQuery, "query::SimulationODMatrixTimeQuery", {110, 107, 106, 72}},
        {Rows::TallyGraphQuery, "query::TallyGraphQuery", {105, 95, 72}},
        {Rows::Dispatch, "Dispatch", {32, 1}},
        {Rows::Agent, "Agent", {0, 1}},
        {Rows::Profile, "Profile", {44}},
        {Rows::Perimeter, "Perimeter", {43, 37}},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(GetObjectTableRowInfo(r.row).className, r.name);
        std::vector<int> chain;
        for (int row = r.row; row >= 0; row = GetObjectTableRowInfo(row).next) chain.push_back(row);
        EXPECT_EQ(chain, r.chain);
    }
    // Seventeen roots.
    int roots = 0;
    for (int row = 0; row < Rows::Count; ++row) roots += GetObjectTableRowInfo(row).next < 0 ? 1 : 0;
    EXPECT_EQ(roots, 17);
    EXPECT_EQ(GetObjectTableRowInfo(128).row, -1);
    EXPECT_EQ(GetObjectTableRowInfo(-1).row, -1);
}

TEST(ObjectTables, AnObjectEntersEveryTableOfItsChainAndLeavesThemAll) {
    Store store;
    auto* stair = static_cast<Stair*>(store->AddObject(std::make_unique<Stair>("Stair", 5)));
    EXPECT_EQ(RowsHolding(*store, 5, stair), (std::vector<int>{1, 2, 6, 10, 12, 15, 18}));
    EXPECT_EQ(store->GetTable<Stair>().Find(5), stair);
    EXPECT_EQ(store->GetObject(5), stair);

    EXPECT_EQ(IdsOfType(*store, 0), std::vector<int>{5});
    EXPECT_EQ(IdsOfPair(*store, 0, 6), std::vector<int>{5});
    EXPECT_TRUE(IdsOfPair(*store, 0, 7).empty());

    store->RemoveObject(stair);
    EXPECT_TRUE(RowsHolding(*store, 5, nullptr).empty());
    EXPECT_TRUE(IdsOfType(*store, 0).empty());
}

TEST(ObjectTables, IdsByTypeComeFromTheRowsOfTheCatalogue) {
    Store store;
    // Each double enters the tables of its row's chain; its reported kind
    // plays no part.
    AddTableObject<Rows::Channel>(*store, "Channel", 12, 0, 1);
    AddTableObject<Rows::PortalWaypoint>(*store, "PortalWaypoint", 12, 1, 2);
    AddTableObject<Rows::ElevatorBoardingChannel>(*store, "Boarding", 12, 4, 3);
    AddTableObject<Rows::EvacZoneGoal>(*store, "Evac", 11, 1, 4);
    AddTableObject<Rows::SeekZoneGoal>(*store, "Seek", 11, 1, 5);
    AddTableObject<Rows::Event>(*store, "MultiDriver", 2, 7, 6);
    AddTableObject<Rows::JourneyEvent>(*store, "Journey", 2, 12, 7);
    AddTableObject<Rows::Agent>(*store, "AgentA", 1, 0, 8);
    AddTableObject<Rows::Agent>(*store, "AgentB", 1, 3, 9);
    AddTableObject<Rows::ScriptObject>(*store, "Script", 21, 0, 10);
    AddTableObject<Rows::StaticCostMapQuery>(*store, "Cost", 15, 23, 11);
    AddTableObject<Rows::Collection>(*store, "Collection", 14, 4, 12);

    const struct {
        int type;
        int subtype;
        std::vector<int> ids;
    } pairs[] = {
        {12, 0, {1, 2, 3}}, {12, 1, {2}},  {12, 4, {}},    {12, 2, {}},   {11, 1, {4}},  {11, 0, {}},
        {1, 99, {8, 9}},    {1, -1, {8, 9}}, {21, 3, {10}}, {15, 23, {11}}, {15, 0, {}},   {15, 52, {}},
        {14, 4, {12}},      {14, 6, {}},   {0, 10, {}},    {-1, 0, {}},   {22, 0, {}},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(std::to_string(p.type) + "/" + std::to_string(p.subtype));
        EXPECT_EQ(IdsOfPair(*store, p.type, p.subtype), p.ids);
    }
    // A multi-driver event is listed by its type and by no pair of it.
    for (int subtype = -1; subtype <= 14; ++subtype) {
        const std::vector<int> ids = IdsOfPair(*store, 2, subtype);
        EXPECT_TRUE(ids.empty() || ids == std::vector<int>{7}) << subtype;
    }

    const struct {
        int type;
        std::vector<int> ids;
    } types[] = {{12, {1, 2, 3}}, {11, {4, 5}}, {2, {6, 7}}, {1, {8, 9}}, {21, {10}},
                 {15, {11}},      {14, {12}},   {0, {}},     {22, {}},    {-1, {}}};
    for (const auto& t : types) {
        SCOPED_TRACE(t.type);
        EXPECT_EQ(IdsOfType(*store, t.type), t.ids);
    }

    // Appending keeps what the caller had.
    std::vector<int> ids = {99};
    EXPECT_EQ(store->GetObjectIDs(12, ids), 3);
    EXPECT_EQ(ids, (std::vector<int>{99, 1, 2, 3}));
}

TEST(ObjectTables, TablesAreOrderedById) {
    Store store;
    for (const int id : {7, 3, 5}) AddTableObject<Rows::FloorActor>(*store, "Floor", 0, 2, id);
    std::vector<int> seen;
    for (auto it = store->GetTable<TableObject<Rows::FloorActor>>().begin();
         it != store->GetTable<TableObject<Rows::FloorActor>>().end(); ++it) {
        seen.push_back(it.GetID());
        EXPECT_EQ((*it)->GetID(), it.GetID());
    }
    EXPECT_EQ(seen, (std::vector<int>{3, 5, 7}));
    EXPECT_EQ(IdsOfPair(*store, 0, 2), (std::vector<int>{3, 5, 7}));
}

TEST(ObjectTables, ATakenIdEndsTheChainWhereItIsFound) {
    Store store;
    auto* floor = AddTableObject<Rows::FloorActor>(*store, "Floor", 0, 2, 4);
    LogCapture log;
    // Same row: the first table holds the id; nothing further is entered.
    auto* second = AddTableObject<Rows::FloorActor>(*store, "Second", 0, 2, 4);
    EXPECT_EQ(log.Text(), "[WARNING] Internal DB: Attempt to add new 0 using existing ID: new=(Second,4), "
                          "existing=(Floor,4).\n");
    EXPECT_EQ(RowsHolding(*store, 4, floor), (std::vector<int>{1, 2, 6, 10, 11}));
    EXPECT_EQ(store->GetObject(4), floor);
    EXPECT_FALSE(store->IsNameUsed("Second"));
    EXPECT_TRUE(store->Holds(second));

    // Another chain that meets the id further on takes back the entries it
    // made before the clash: no table names an object the index lacks.
    auto* link = AddTableObject<Rows::LinkActor>(*store, "Link", 0, 4, 4);
    EXPECT_TRUE(RowsHolding(*store, 4, floor) == (std::vector<int>{1, 2, 6, 10, 11}));
    EXPECT_EQ(store->GetObject<TableObject<Rows::LinkActor>>(4), nullptr);
    EXPECT_TRUE(store->Holds(link));
    // So does a chain whose id the index alone holds.
    modeltest::AddTo(*store, modeltest::MakeObject("Plain", 5, 0, 6));
    auto* late = AddTableObject<Rows::StairActor>(*store, "Late", 0, 6, 6);
    EXPECT_TRUE(RowsHolding(*store, 6, nullptr).empty());

    // Taking the clashing objects out erases nothing of the first floor.
    store->RemoveObject(link);
    store->RemoveObject(second);
    store->RemoveObject(late);
    EXPECT_EQ(RowsHolding(*store, 4, floor), (std::vector<int>{1, 2, 6, 10, 11}));
    EXPECT_EQ(store->GetObject(4), floor);
    EXPECT_EQ(store->GetObject(std::string("Floor")), floor);
}

TEST(ObjectTables, TakingOutAnUnknownObjectWarnsAndChangesNothing) {
    Store store;
    AddTableObject<Rows::FloorActor>(*store, "Floor", 0, 2, 1);
    TestObject loose("Loose", 0, 2, 9);
    LogCapture log;
    EXPECT_EQ(store->RemoveObjectFromTable(Rows::FloorActor, &loose), nullptr);
    EXPECT_EQ(log.Text(), "[WARNING] Internal DB: Attempt to remove unknown object Loose with ID 9\n");
    EXPECT_EQ(IdsOfPair(*store, 0, 2), std::vector<int>{1});
    EXPECT_FALSE(store->AddObjectToTable(Rows::FloorActor, nullptr));
    EXPECT_EQ(store->RemoveObjectFromTable(Rows::FloorActor, nullptr), nullptr);
}

TEST(ObjectTables, ABrokenChainLeavesNoTableEntryForADeletedObject) {
    Store store;
    auto* stair = AddTableObject<Rows::StairActor>(*store, "Stair", 0, 6, 3);
    stair->skipRemoval = true;
    store->RemoveObject(stair);
    EXPECT_TRUE(RowsHolding(*store, 3, nullptr).empty());
    EXPECT_EQ(store->GetObject(3), nullptr);
}

}  // namespace
