#include "core/Logger.h"
#include "core/MsgManager.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

struct CountMsg : MsgOneArg<int> {
    using MsgOneArg<int>::MsgOneArg;
    std::int32_t GetType() const override { return 1; }
};

struct OtherMsg : Msg {
    std::int32_t GetType() const override { return 2; }
};

// The id depends on content: 12 plus the object's id.
struct AttributeMsg : MsgOneArg<int> {
    using MsgOneArg<int>::MsgOneArg;
    std::int32_t GetType() const override { return 12 + value; }
};

class ObjectAttributeDelegate : public MsgDelegate<AttributeMsg> {
public:
    explicit ObjectAttributeDelegate(int objectId) : objectId_(objectId) {}
    std::int32_t GetType() const override { return 12 + objectId_; }

private:
    int objectId_;
};

class Bus : public MsgManager {};

TEST(MsgBus, DeliversToDelegatesOfTheType) {
    Bus bus;
    int sum = 0;
    int others = 0;
    MsgDelegate<CountMsg> a;
    MsgDelegate<CountMsg> b;
    MsgDelegate<OtherMsg> other;
    a.Connect(&bus, [&](const CountMsg& m) { sum += m.value; });
    b.Connect(&bus, [&](const CountMsg& m) { sum += 10 * m.value; });
    other.Connect(&bus, [&](const OtherMsg&) { ++others; });
    EXPECT_EQ(1, a.GetType());
    EXPECT_EQ(0, a.GetId());
    EXPECT_EQ(1, b.GetId());
    EXPECT_EQ(0, other.GetId());  // ids count per type

    bus.SendMsg(CountMsg(2));
    EXPECT_EQ(22, sum);
    EXPECT_EQ(0, others);

    b.SetEnabled(false);
    bus.SendMsg(CountMsg(1));
    EXPECT_EQ(23, sum);

    bus.SendMsg(AttributeMsg(5));  // nobody listens: nothing happens
    EXPECT_FALSE(bus.IsDelivering(17));
    EXPECT_EQ(-1, bus.AddDelegate(nullptr));
}

TEST(MsgBus, BusesWithTheSameIdsAreIndependent) {
    Bus first;
    Bus second;
    int onFirst = 0;
    int onSecond = 0;
    MsgDelegate<CountMsg> a;
    MsgDelegate<CountMsg> b;
    a.Connect(&first, [&](const CountMsg&) { ++onFirst; });
    b.Connect(&second, [&](const CountMsg&) { ++onSecond; });
    first.SendMsg(CountMsg(1));
    EXPECT_EQ(1, onFirst);
    EXPECT_EQ(0, onSecond);

    // Connecting elsewhere moves the delegate.
    a.Connect(&second);
    EXPECT_EQ(&second, a.GetBus());
    first.SendMsg(CountMsg(1));
    EXPECT_EQ(1, onFirst);
    second.SendMsg(CountMsg(1));
    EXPECT_EQ(2, onFirst);
    EXPECT_EQ(1, onSecond);
    EXPECT_TRUE(first.FindDelegates(1)->empty());
}

TEST(MsgBus, DelegateConnectedDuringDeliveryWaitsForTheNextPost) {
    Bus bus;
    int lateCalls = 0;
    MsgDelegate<CountMsg> late;
    MsgDelegate<CountMsg> connector;
    connector.Connect(&bus, [&](const CountMsg&) {
        if (!late.IsConnected()) late.Connect(&bus, [&](const CountMsg&) { ++lateCalls; });
        EXPECT_TRUE(bus.IsDelivering(1));
    });
    bus.SendMsg(CountMsg(1));
    EXPECT_EQ(0, lateCalls);
    EXPECT_EQ(2u, bus.FindDelegates(1)->size());  // registered once the delivery ended
    bus.SendMsg(CountMsg(1));
    EXPECT_EQ(1, lateCalls);
}

TEST(MsgBus, DelegateDisconnectedByAnEarlierHandlerIsSkipped) {
    Bus bus;
    int calls = 0;
    MsgDelegate<CountMsg> a;
    MsgDelegate<CountMsg> b;
    // Whichever runs first removes the other.
    a.Connect(&bus, [&](const CountMsg&) { ++calls; b.Disconnect(); });
    b.Connect(&bus, [&](const CountMsg&) { ++calls; a.Disconnect(); });
    bus.SendMsg(CountMsg(1));
    EXPECT_EQ(1, calls);
    EXPECT_EQ(1u, bus.FindDelegates(1)->size());
    EXPECT_NE(a.IsConnected(), b.IsConnected());
}

TEST(MsgBus, HandlerThatDisconnectsAndDestroysItself) {
    Bus bus;
    int others = 0;
    int selfCalls = 0;
    auto self = std::make_unique<MsgDelegate<CountMsg>>();
    std::vector<std::unique_ptr<MsgDelegate<CountMsg>>> rest;
    for (int i = 0; i < 4; ++i) {
        rest.push_back(std::make_unique<MsgDelegate<CountMsg>>());
        rest.back()->Connect(&bus, [&](const CountMsg&) { ++others; });
    }
    self->Connect(&bus, [&](const CountMsg&) {
        ++selfCalls;
        self->Disconnect();
        self.reset();
    });
    bus.SendMsg(CountMsg(1));
    bus.SendMsg(CountMsg(1));
    EXPECT_EQ(1, selfCalls);
    EXPECT_EQ(8, others);
    EXPECT_EQ(4u, bus.FindDelegates(1)->size());
}

TEST(MsgBus, NestedPostsApplyPendingChangesOnceAtTheOuterEnd) {
    Bus bus;
    int depth = 0;
    int outerCalls = 0;
    int innerCalls = 0;
    int addedCalls = 0;
    MsgDelegate<CountMsg> added;
    MsgDelegate<CountMsg> poster;
    MsgDelegate<CountMsg> removed;
    int removedCalls = 0;
    removed.Connect(&bus, [&](const CountMsg&) { ++removedCalls; });
    poster.Connect(&bus, [&](const CountMsg& m) {
        if (m.value == 0) {
            ++outerCalls;
            ++depth;
            if (!added.IsConnected()) added.Connect(&bus, [&](const CountMsg&) { ++addedCalls; });
            removed.Disconnect();
            bus.SendMsg(CountMsg(1));  // inner delivery of the same type
            EXPECT_EQ(0u, bus.FindDelegates(1)->count(added.GetId()));  // still pending
            --depth;
        } else if (m.value == 1) {
            ++innerCalls;
            EXPECT_EQ(1, depth);
        }
    });
    bus.SendMsg(CountMsg(0));
    EXPECT_EQ(1, outerCalls);
    EXPECT_EQ(1, innerCalls);
    EXPECT_EQ(0, addedCalls);
    EXPECT_LE(removedCalls, 1);  // at most before it was removed; never in the inner delivery
    EXPECT_EQ(1u, bus.FindDelegates(1)->count(added.GetId()));
    EXPECT_FALSE(bus.IsDelivering(1));

    removedCalls = 0;
    bus.SendMsg(CountMsg(2));
    EXPECT_EQ(1, addedCalls);
    EXPECT_EQ(0, removedCalls);
}

TEST(MsgBus, ConnectAndDisconnectInOneDeliveryLeavesItUnregistered) {
    Bus bus;
    int calls = 0;
    MsgDelegate<CountMsg> transient;
    MsgDelegate<CountMsg> handler;
    handler.Connect(&bus, [&](const CountMsg&) {
        transient.Connect(&bus, [&](const CountMsg&) { ++calls; });
        transient.Disconnect();
    });
    bus.SendMsg(CountMsg(1));
    EXPECT_EQ(1u, bus.FindDelegates(1)->size());
    handler.Disconnect();
    bus.SendMsg(CountMsg(1));
    EXPECT_EQ(0, calls);
}

TEST(MsgBus, FiniDisconnectsEveryDelegateAndRestartsIds) {
    Bus bus;
    MsgDelegate<CountMsg> a;
    MsgDelegate<OtherMsg> b;
    a.Connect(&bus, [](const CountMsg&) {});
    b.Connect(&bus, [](const OtherMsg&) {});
    MsgDelegate<CountMsg> c;
    c.Connect(&bus, [](const CountMsg&) {});
    EXPECT_EQ(1, c.GetId());

    bus.Fini();
    for (const MsgDelegateBase* d : {static_cast<MsgDelegateBase*>(&a), static_cast<MsgDelegateBase*>(&b),
                                     static_cast<MsgDelegateBase*>(&c)}) {
        EXPECT_EQ(nullptr, d->GetBus());
        EXPECT_EQ(-1, d->GetId());
    }
    MsgDelegate<CountMsg> fresh;
    fresh.Connect(&bus, [](const CountMsg&) {});
    EXPECT_EQ(0, fresh.GetId());
}

TEST(MsgBus, FiniInsideAHandlerEndsTheDelivery) {
    int calls = 0;
    auto bus = std::make_unique<Bus>();
    std::vector<std::unique_ptr<MsgDelegate<CountMsg>>> delegates;
    for (int i = 0; i < 5; ++i) {
        delegates.push_back(std::make_unique<MsgDelegate<CountMsg>>());
        delegates.back()->Connect(bus.get(), [&](const CountMsg&) {
            ++calls;
            bus->Fini();
        });
    }
    bus->SendMsg(CountMsg(1));
    EXPECT_EQ(1, calls);
    for (const auto& d : delegates) EXPECT_FALSE(d->IsConnected());
    EXPECT_FALSE(bus->IsDelivering(1));
    bus.reset();
}

TEST(MsgBus, ContentTypedDelegateIsRemovedUnderItsOwnType) {
    Bus bus;
    int plainCalls = 0;
    int objectCalls = 0;
    MsgDelegate<AttributeMsg> plain;  // type 12: attribute changes without an object
    plain.Connect(&bus, [&](const AttributeMsg&) { ++plainCalls; });
    {
        ObjectAttributeDelegate object(3);
        object.Connect(&bus, [&](const AttributeMsg&) { ++objectCalls; });
        EXPECT_EQ(15, object.GetType());
        EXPECT_EQ(0, object.GetId());  // same id as plain, in another type
        bus.SendMsg(AttributeMsg(3));
        EXPECT_EQ(1, objectCalls);
        EXPECT_EQ(0, plainCalls);
    }
    EXPECT_TRUE(bus.FindDelegates(15)->empty());
    bus.SendMsg(AttributeMsg(0));
    bus.SendMsg(AttributeMsg(3));
    EXPECT_EQ(1, plainCalls);
    EXPECT_EQ(1, objectCalls);
}

TEST(MsgBus, ThrowingHandlerLeavesTheBusUsable) {
    Bus bus;
    int laterCalls = 0;
    MsgDelegate<CountMsg> later;
    MsgDelegate<CountMsg> thrower;
    thrower.Connect(&bus, [&](const CountMsg& m) {
        if (!later.IsConnected()) later.Connect(&bus, [&](const CountMsg&) { ++laterCalls; });
        if (m.value == 1) throw std::runtime_error("handler failed");
    });
    EXPECT_THROW(bus.SendMsg(CountMsg(1)), std::runtime_error);
    EXPECT_FALSE(bus.IsDelivering(1));
    EXPECT_EQ(2u, bus.FindDelegates(1)->size());  // the change made before the throw was applied

    // Not left locked: another thread can post and connect.
    std::thread([&] {
        MsgDelegate<OtherMsg> elsewhere;
        elsewhere.Connect(&bus, [](const OtherMsg&) {});
        bus.SendMsg(CountMsg(0));
    }).join();
    EXPECT_EQ(1, laterCalls);

    // A throw from a nested delivery unwinds both levels.
    MsgDelegate<OtherMsg> nested;
    nested.Connect(&bus, [&](const OtherMsg&) { bus.SendMsg(CountMsg(1)); });
    EXPECT_THROW(bus.SendMsg(OtherMsg()), std::runtime_error);
    EXPECT_FALSE(bus.IsDelivering(1));
    EXPECT_FALSE(bus.IsDelivering(2));
    bus.SendMsg(CountMsg(0));
    EXPECT_EQ(3, laterCalls);
}

std::vector<std::string> DumpLines(MsgManager& bus) {
    pxtest::TempFolder folder;
    const auto path = folder.Path() / "dump.txt";
    {
        ThreadedLogger log;
        EXPECT_EQ(2, log.AddFileStream(path.string(), vq::Log::DEBUG, false));
        bus.Dump(log, "> ");
    }
    std::istringstream in(pxtest::ReadFile(path));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(MsgBus, DumpListsTables) {
    Bus bus;
    EXPECT_EQ((std::vector<std::string>{"> Pending Add: ", "> Pending Remove: ", "> Delegates: "}), DumpLines(bus));

    MsgDelegate<CountMsg> a;
    MsgDelegate<CountMsg> b;
    a.Connect(&bus, [](const CountMsg&) {});
    b.Connect(&bus, [](const CountMsg&) {});
    std::vector<std::string> lines = DumpLines(bus);
    ASSERT_EQ(6u, lines.size());
    EXPECT_EQ("> Pending Add: ", lines[0]);
    EXPECT_EQ("> Pending Remove: ", lines[1]);
    EXPECT_EQ("> Delegates: ", lines[2]);
    EXPECT_EQ(">   MsgType: 1", lines[3]);
    std::sort(lines.begin() + 4, lines.end());
    EXPECT_EQ(">     Delegate 0", lines[4]);
    EXPECT_EQ(">     Delegate 1", lines[5]);
}

TEST(MsgBus, PostsFromSeveralThreadsAreSerialised) {
    Bus bus;
    constexpr int kThreads = 4;
    constexpr int kPosts = 500;
    int total = 0;  // guarded by the bus: deliveries never overlap
    MsgDelegate<CountMsg> counter;
    counter.Connect(&bus, [&](const CountMsg& m) { total += m.value; });
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kPosts; ++i) {
                MsgDelegate<CountMsg> churn;  // connects and disconnects while others post
                churn.Connect(&bus, [](const CountMsg&) {});
                bus.SendMsg(CountMsg(1));
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(kThreads * kPosts, total);
    EXPECT_EQ(1u, bus.FindDelegates(1)->size());
}

}  // namespace
