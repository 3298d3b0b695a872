#include "core/EnumStringTable.h"
#include "engine/elevators/ElevatorCarEnums.h"
#include "engine/elevators/ElevatorStop.h"
#include "engine/elevators/ElevatorStopRequestQueue.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <thread>
#include <vector>

namespace {

using E = ElevatorCarEnums;
using attrtest::EchoTranslator;

const double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(ElevatorCarEnums, TablesKeysAndDefaults) {
    const EnumStringTable& directions = E::GetDirectionTypeTable();
    EXPECT_EQ(directions.GetValues(), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(directions.GetKeys(), (std::vector<std::string>{"DirectionNone", "DirectionUp", "DirectionDown"}));
    EXPECT_EQ(directions.GetDisplayTexts(), (std::vector<std::string>{"None", "Up", "Down"}));
    EXPECT_EQ(directions.GetValue("DirectionDown"), 1);
    EXPECT_EQ(directions.GetKey(2), "DirectionNone");
    EXPECT_EQ(directions.GetDisplayText(2), "None");

    EXPECT_EQ(E::GetCarStateTable().GetKeys(), (std::vector<std::string>{"StateAtRestClosed", "StateAtRestOpen",
                                                                        "StateMovingCar", "StateMovingDoors"}));
    EXPECT_EQ(E::GetCarStateTable().GetDisplayTexts(),
              (std::vector<std::string>{"Closed at Rest", "Open at Rest", "Moving Car", "Operating Doors"}));
    EXPECT_EQ(E::GetDisplayStateTable().GetValues(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(E::GetDisplayStateTable().GetKeys(),
              (std::vector<std::string>{"DisplayStateClosed", "DisplayStateMoving", "DisplayStateArriving",
                                        "DisplayStateOpening", "DisplayStateOpen", "DisplayStateClosing"}));
    EXPECT_EQ(E::GetDisplayStateTable().GetDisplayText(E::DisplayStateArriving), "Arriving");

    // Unlisted values and keys answer the table defaults.
    for (const EnumStringTable* table : {&directions, &E::GetCarStateTable(), &E::GetDisplayStateTable()}) {
        EXPECT_EQ(table->GetKey(6), "<unknown>");
        EXPECT_EQ(table->GetDisplayText(6), "Undefined");
        EXPECT_EQ(table->GetValue("directionup"), -1);
    }
    EXPECT_EQ(E::GetCarStateTable().GetKey(4), "<unknown>");
    EXPECT_EQ(E::GetCarStateTable().GetDisplayText(4), "Undefined");

    const EchoTranslator translator;
    EXPECT_EQ(directions.GetDisplayName(E::DirectionUp), "ctxElevatorDirection|Up");
    EXPECT_EQ(E::GetCarStateTable().GetDisplayName(E::StateMovingCar), "ctxElevatorState|Moving Car");
    EXPECT_EQ(E::GetDisplayStateTable().GetDisplayName(E::DisplayStateOpen), "ctxElevatorState|Open");
}

TEST(ElevatorCarEnums, ConcurrentFirstUsesSeeWholeTables) {
    std::vector<std::size_t> sizes(9, 0);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        threads.emplace_back([&sizes, i] {
            const EnumStringTable& table = i % 3 == 0   ? E::GetDirectionTypeTable()
                                           : i % 3 == 1 ? E::GetCarStateTable()
                                                        : E::GetDisplayStateTable();
            sizes[i] = table.GetValues().size();
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(sizes[i], (std::vector<std::size_t>{3, 4, 6})[i % 3]);
}

ElevatorStop Stop(int index, double height, int order = -1, const std::string& name = "") {
    return {0, index, height, order, name};
}

TEST(ElevatorStop, InvalidStopAndOrder) {
    const ElevatorStop& invalid = ElevatorStop::S_GetInvalid();
    EXPECT_EQ(&invalid, &ElevatorStop::S_GetInvalid());
    EXPECT_EQ(invalid.connectionType, 3);
    EXPECT_EQ(invalid.stopIndex, -1);
    EXPECT_EQ(invalid.height, 0.0);
    EXPECT_EQ(invalid.orderIndex, -1);
    EXPECT_EQ(invalid.name, "");

    struct Case {
        ElevatorStop p;
        ElevatorStop q;
        bool pBefore;
        bool qBefore;
    };
    const Case cases[] = {
        // One stop index: never before each other, whatever else differs.
        {Stop(4, 0.0, 0, "A"), Stop(4, 9.0, 1, "B"), false, false},
        {Stop(1, 3.0), Stop(2, 6.0), true, false},
        {Stop(1, 3.0, 5), Stop(2, 3.0, 2), false, true},
        // Equal heights without both order indices: names, byte by byte.
        {Stop(1, 3.0, -1, "B"), Stop(2, 3.0, 0, "A"), false, true},
        {Stop(1, 3.0, 0, "L1"), Stop(2, 3.0, -1, "L10"), true, false},
        {Stop(1, 3.0, -1, "Z"), Stop(2, 3.0, -1, "\xc3\x84"), true, false},
        {Stop(1, 3.0, -1, "B"), Stop(2, 3.0, -1, "a"), true, false},
        {Stop(1, 3.0), Stop(2, 3.0), false, false},
        // A height that is not a number comes after every number and ties
        // with another such height.
        {Stop(1, kNan), Stop(2, 1e300), false, true},
        {Stop(1, kNan, 1), Stop(2, kNan, 0), false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.p < c.q, c.pBefore) << c.p.name << " " << c.q.name;
        EXPECT_EQ(c.q < c.p, c.qBefore) << c.p.name << " " << c.q.name;
    }

    // Sorting stops with NaN heights stays well defined.
    std::vector<ElevatorStop> stops;
    for (int i = 0; i < 40; ++i) stops.push_back(Stop(i, i % 5 == 0 ? kNan : 40.0 - i, i));
    std::sort(stops.begin(), stops.end());
    EXPECT_TRUE(std::is_sorted(stops.begin(), stops.end()));
    EXPECT_EQ(stops.front().stopIndex, 39);
    EXPECT_TRUE(std::isnan(stops.back().height));
}

TEST(ElevatorStop, RequestsAndLabels) {
    const ElevatorStopRequest& empty = ElevatorStopRequest::S_GetEmpty();
    EXPECT_EQ(empty.stopIndex, -1);
    EXPECT_EQ(empty.connectionType, 3);
    EXPECT_EQ(empty.direction, E::DirectionNone);
    const ElevatorStopRequest request(Stop(7, 4.5, 2, "F2"), E::DirectionUp);
    EXPECT_EQ(request.stopIndex, 7);
    EXPECT_EQ(request.height, 4.5);
    EXPECT_EQ(request.orderIndex, 2);

    const struct {
        ElevatorStopRequest request;
        const char* label;
    } cases[] = {
        {{Stop(12, 0.0), E::DirectionDown}, "12:D"},
        {{Stop(12, 0.0, 0, "F2"), E::DirectionUp}, "F2:U"},
        {{Stop(-1, 0.0), E::DirectionNone}, "-1:N"},
        {{Stop(3, 0.0, 0, "Lobby"), 7}, "Lobby:"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.request.GetLabel(), c.label);

    const EchoTranslator translator;
    EXPECT_EQ(ElevatorStopRequest(Stop(12, 0.0), E::DirectionDown).GetLabel(), "12:ctxElevatorDirection|D");
}

std::string Describe(const ElevatorStopRequestQueue& queue) { return queue.GetDescription(); }

ElevatorStopRequest Request(const std::string& name, double height, int order, int direction) {
    return {ElevatorStop(0, 100 + order, height, order, name), direction};
}

TEST(ElevatorStopRequestQueue, InsertKeepsOneRequestPerKeyAndFollowsTheSweep) {
    const int N = E::DirectionNone;
    const int U = E::DirectionUp;
    const int D = E::DirectionDown;

    ElevatorStopRequestQueue once;
    once.Insert(Request("F1", 3, 1, N));
    once.Insert(Request("F1", 3, 1, D));
    EXPECT_EQ(once.GetSize(), 1u);
    EXPECT_EQ(Describe(once), "F:[F1:D]");
    once.Insert(Request("F1", 3, 1, U));  // a set direction stays
    EXPECT_EQ(Describe(once), "F:[F1:D]");

    struct Case {
        bool ascending;
        std::vector<ElevatorStopRequest> inserted;
        const char* description;
    };
    const Case cases[] = {
        // Ascending: None between two turns Up; None on top stays None and
        // the one below it turns Up.
        {true, {Request("F0", 0, 0, N), Request("F2", 6, 2, N), Request("F1", 3, 1, N)}, "F:[F0:U, F1:U, F2:N]"},
        {true, {Request("F0", 0, 0, N), Request("F3", 9, 3, N)}, "F:[F0:U, F3:N]"},
        {true, {Request("F0", 0, 0, D), Request("F3", 9, 3, N)}, "F:[F0:D, F3:N]"},
        {true, {Request("F3", 9, 3, N), Request("F0", 0, 0, N)}, "F:[F0:U, F3:N]"},
        // A request with its own direction keeps it; the one below still turns.
        {true, {Request("F0", 0, 0, N), Request("F1", 3, 1, D), Request("F2", 6, 2, N)}, "F:[F0:U, F1:D, F2:N]"},
        // Descending, mirrored: None at the bottom stays None, the one above
        // it turns Down.
        {false, {Request("F3", 9, 3, N), Request("F1", 3, 1, N)}, "B:[F3:D, F1:N]"},
        {false, {Request("F1", 3, 1, N), Request("F3", 9, 3, N), Request("F2", 6, 2, N)}, "B:[F3:D, F2:D, F1:N]"},
        // Equal heights (front and back doors of one landing): by order index.
        {true, {Request("Back", 3, 2, N), Request("Front", 3, 1, N)}, "F:[Front:U, Back:N]"},
        {false, {Request("Back", 3, 2, N), Request("Front", 3, 1, N)}, "B:[Back:D, Front:N]"},
        // A height that is not a number sweeps after every number.
        {true, {Request("Odd", kNan, 5, N), Request("F1", 3, 1, N), Request("F2", 6, 2, N)},
         "F:[F1:U, F2:U, Odd:N]"},
    };
    for (const Case& c : cases) {
        ElevatorStopRequestQueue queue(c.ascending);
        for (const ElevatorStopRequest& request : c.inserted) queue.Insert(request);
        EXPECT_EQ(Describe(queue), c.description);
    }
}

TEST(ElevatorStopRequestQueue, LookupsWalksAndDescriptions) {
    ElevatorStopRequestQueue empty;
    EXPECT_EQ(Describe(empty), "F:[]");
    EXPECT_EQ(empty.Front().stopIndex, -1);
    EXPECT_EQ(&empty.Front(), &ElevatorStopRequest::S_GetEmpty());

    ElevatorStopRequestQueue down(false);
    EXPECT_EQ(Describe(down), "B:[]");
    const ElevatorStopRequest f1 = Request("F1", 3, 1, E::DirectionNone);
    const ElevatorStopRequest f3 = Request("F3", 9, 3, E::DirectionDown);
    const ElevatorStopRequest f2 = Request("F2", 6, 2, E::DirectionDown);
    down.Insert(f1);
    down.Insert(f3);
    EXPECT_EQ(Describe(down), "B:[F3:D, F1:N]");
    EXPECT_EQ(down.Front().name, "F3");
    down.Insert(f2);

    const auto names = [](const ElevatorStopRequestQueue& queue, const ElevatorStopRequest* before) {
        std::vector<std::string> seen;
        const auto note = [&seen](const ElevatorStopRequest& r) { seen.push_back(r.name); };
        if (before != nullptr) {
            queue.ForEachBefore(*before, note);
        } else {
            queue.ForEach(note);
        }
        return seen;
    };
    EXPECT_EQ(names(down, nullptr), (std::vector<std::string>{"F3", "F2", "F1"}));
    EXPECT_TRUE(names(down, &f3).empty());
    EXPECT_EQ(names(down, &f1), (std::vector<std::string>{"F3", "F2"}));
    const ElevatorStopRequest between = Request("X", 7, 9, E::DirectionNone);  // not queued
    EXPECT_EQ(names(down, &between), (std::vector<std::string>{"F3"}));

    EXPECT_TRUE(down.Contains(f2));
    EXPECT_FALSE(down.Contains(between));
    EXPECT_TRUE(down.ContainsService(f2, E::DirectionDown));
    EXPECT_FALSE(down.ContainsService(f2, E::DirectionUp));
    EXPECT_TRUE(down.ContainsService(f1, E::DirectionUp));  // None serves either way
    EXPECT_FALSE(down.ContainsService(between, E::DirectionNone));
    down.SetDirection(f1, E::DirectionUp);
    down.SetDirection(between, E::DirectionUp);
    EXPECT_EQ(Describe(down), "B:[F3:D, F2:D, F1:U]");
    down.Erase(f3);
    down.Erase(between);
    EXPECT_EQ(Describe(down), "B:[F2:D, F1:U]");

    ElevatorStopRequestQueue up;
    up.Insert(f3);
    EXPECT_EQ(names(up, &f3), std::vector<std::string>{});
    up.AssignFrom(down);
    EXPECT_FALSE(up.IsAscending());
    EXPECT_EQ(Describe(up), "B:[F2:D, F1:U]");
    up.AssignFrom(up);
    EXPECT_EQ(up.GetSize(), 2u);
    up.Clear();
    EXPECT_TRUE(up.IsEmpty());
    EXPECT_EQ(Describe(up), "B:[]");
    EXPECT_EQ(Describe(down), "B:[F2:D, F1:U]");
}

}  // namespace
