#include "ActorTestSupport.h"
#include "CETestSupport.h"
#include "ModelTestSupport.h"

#include "attributes/kinds/EnumAttributeData.h"
#include "core/Logger.h"
#include "engine/network/Channel.h"
#include "model/Settings.h"
#include "model/actors/PortalActor.h"
#include "model/attrs/PortalAttr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

using actortest::AddActor;
using actortest::TestNetworkActor;
using modeltest::LogCapture;
using modeltest::Store;

namespace {

// A channel that records the image dumps it is asked for and counts its
// deletions.
class ProbeChannel : public Channel {
public:
    explicit ProbeChannel(std::vector<std::string>* dumps = nullptr, int* deleted = nullptr)
        : dumps_(dumps), deleted_(deleted) {}
    ~ProbeChannel() override {
        if (deleted_ != nullptr) ++*deleted_;
    }
    std::unique_ptr<SimObject> Clone() const override { return std::make_unique<ProbeChannel>(); }
    void DumpImages(const std::string& folder, const std::string& name) const override {
        if (dumps_ != nullptr) dumps_->push_back(GetName() + "|" + folder + "|" + name);
    }

private:
    std::vector<std::string>* dumps_;
    int* deleted_;
};

ProbeChannel* AddChannel(ObjectDB& db, NetworkActor* from, NetworkActor* to, int* deleted = nullptr,
                         std::vector<std::string>* dumps = nullptr) {
    auto* channel = static_cast<ProbeChannel*>(db.AddObject(std::make_unique<ProbeChannel>(dumps, deleted)));
    channel->Connect(from, to, nullptr);
    return channel;
}

std::vector<Channel*> Channels(std::initializer_list<Channel*> list) { return list; }

std::string DumpOf(const SimObject& object) {
    LogCapture log;
    GlobalLog << vq::Log::INFO;
    object.DumpToLog(GlobalLog);
    GlobalLog << std::endl;
    return log.Text();
}

// Floor F and link L, both compiled, joined by a channel each way.
struct Pair {
    Store store;
    Settings settings;
    TestNetworkActor* f = AddActor(*store, "F", 2);
    TestNetworkActor* l = AddActor(*store, "L", 4);
    int deleted = 0;
    Pair() {
        EXPECT_TRUE(f->CompileForSimulation(&settings));
        EXPECT_TRUE(l->CompileForSimulation(&settings));
    }
};

}  // namespace

TEST(NetworkActorChannels, ListsIgnoreNullAndRemoveTheFirstMatchOnly) {
    Store store;
    TestNetworkActor* actor = AddActor(*store, "A", 2);
    Channel a;
    Channel b;
    Channel c;
    actor->AddChannel(nullptr);
    actor->AddInChannel(nullptr);
    EXPECT_TRUE(actor->GetOutChannels().empty());
    EXPECT_TRUE(actor->GetInChannels().empty());

    // Outside a store all three share id -1: by id the first goes, by
    // identity only that one.
    for (Channel* channel : {&a, &b, &c}) {
        actor->AddChannel(channel);
        actor->AddInChannel(channel);
    }
    actor->RemoveOutChannel(-1);
    EXPECT_EQ(actor->GetOutChannels(), Channels({&b, &c}));
    actor->RemoveOutChannel(7);
    EXPECT_EQ(actor->GetOutChannels(), Channels({&b, &c}));
    actor->RemoveInChannel(&b);
    EXPECT_EQ(actor->GetInChannels(), Channels({&a, &c}));
    actor->RemoveInChannel(-1);
    EXPECT_EQ(actor->GetInChannels(), Channels({&c}));
    // The rest leave with the actor lists as the channels go out of scope.
    actor->RemoveInChannel(&c);
    actor->RemoveOutChannel(&b);
    actor->RemoveOutChannel(&c);
}

TEST(NetworkActorChannels, ConnectListsTheChannelWithBothActors) {
    Pair p;
    Channel* channel = AddChannel(*p.store, p.f, p.l);
    EXPECT_EQ(p.f->GetOutChannels(), Channels({channel}));
    EXPECT_TRUE(p.f->GetInChannels().empty());
    EXPECT_EQ(p.l->GetInChannels(), Channels({channel}));
    EXPECT_TRUE(p.l->GetOutChannels().empty());
    EXPECT_EQ(channel->GetFromActor(), p.f);
    EXPECT_EQ(channel->GetToActor(), p.l);
}

TEST(NetworkActorChannels, DeleteCompileFreesEachChannelOnceWhicheverActorGoesFirst) {
    for (const bool fromFirst : {true, false}) {
        Pair p;
        ProbeChannel* forward = AddChannel(*p.store, p.f, p.l, &p.deleted);
        ProbeChannel* back = AddChannel(*p.store, p.l, p.f, &p.deleted);
        const int forwardId = forward->GetID();
        const int backId = back->GetID();
        ASSERT_EQ(p.store->GetObject(forwardId), forward);

        NetworkActor* first = fromFirst ? p.f : p.l;
        NetworkActor* second = fromFirst ? p.l : p.f;
        EXPECT_TRUE(first->DeleteCompile());
        EXPECT_EQ(p.deleted, 2) << fromFirst;
        EXPECT_EQ(p.store->GetObject(forwardId), nullptr);
        EXPECT_EQ(p.store->GetObject(backId), nullptr);
        EXPECT_TRUE(first->GetInChannels().empty());
        EXPECT_TRUE(first->GetOutChannels().empty());
        // The other actor no longer lists them, so its own undo finds none.
        EXPECT_TRUE(second->GetInChannels().empty());
        EXPECT_TRUE(second->GetOutChannels().empty());
        EXPECT_TRUE(second->DeleteCompile());
        EXPECT_EQ(p.deleted, 2);
        EXPECT_FALSE(first->IsCompiled());
    }
}

TEST(NetworkActorChannels, DeleteCompileAlsoFreesChannelsOutsideTheStore) {
    Pair p;
    auto* loose = new ProbeChannel(nullptr, &p.deleted);
    loose->Connect(p.f, p.l, nullptr);
    // A channel from an actor to itself is in both of its lists.
    const int loopId = AddChannel(*p.store, p.f, p.f, &p.deleted)->GetID();
    const std::size_t objects = p.store->GetObjectCount();
    EXPECT_TRUE(p.f->DeleteCompile());
    EXPECT_EQ(p.deleted, 2);
    EXPECT_EQ(p.store->GetObjectCount(), objects - 1);
    EXPECT_EQ(p.store->GetObject(loopId), nullptr);
    EXPECT_TRUE(p.f->GetInChannels().empty());
    EXPECT_TRUE(p.f->GetOutChannels().empty());
    EXPECT_TRUE(p.l->GetInChannels().empty());
}

TEST(NetworkActorChannels, ADeletedChannelLeavesBothActorLists) {
    Pair p;
    ProbeChannel* kept = AddChannel(*p.store, p.f, p.l, &p.deleted);
    ProbeChannel* removed = AddChannel(*p.store, p.f, p.l, &p.deleted);
    // The store frees it: its destructor takes it out of both lists.
    p.store->RemoveObject(removed);
    EXPECT_EQ(p.deleted, 1);
    EXPECT_EQ(p.f->GetOutChannels(), Channels({kept}));
    EXPECT_EQ(p.l->GetInChannels(), Channels({kept}));

    // Two loose channels share id -1; deleting one keeps the other listed.
    auto* first = new ProbeChannel(nullptr, &p.deleted);
    auto* second = new ProbeChannel(nullptr, &p.deleted);
    first->Connect(p.l, p.f, nullptr);
    second->Connect(p.l, p.f, nullptr);
    delete second;
    EXPECT_EQ(p.l->GetOutChannels(), Channels({first}));
    EXPECT_EQ(p.f->GetInChannels(), Channels({first}));
    delete first;
    EXPECT_TRUE(p.l->GetOutChannels().empty());
    EXPECT_EQ(p.deleted, 3);
}

TEST(NetworkActorChannels, ClearingTheStoreFreesActorsAndChannelsOnce) {
    int deleted = 0;
    {
        Store store;
        Settings settings;
        // One channel id below the actors' (the store frees it first), two
        // above (the actors' undo frees them).
        auto* early = static_cast<ProbeChannel*>(store->AddObject(std::make_unique<ProbeChannel>(nullptr, &deleted)));
        TestNetworkActor* f = AddActor(*store, "F", 2);
        TestNetworkActor* l = AddActor(*store, "L", 4);
        ASSERT_TRUE(f->CompileForSimulation(&settings));
        ASSERT_TRUE(l->CompileForSimulation(&settings));
        early->Connect(f, l, nullptr);
        AddChannel(*store, f, l, &deleted);
        AddChannel(*store, l, f, &deleted);
    }
    EXPECT_EQ(deleted, 3);
}

TEST(NetworkActorChannels, AnActorGoingAwayUnlinksTheChannelsItStillLists) {
    Store store;
    TestNetworkActor* f = AddActor(*store, "F", 2);
    auto l = std::make_unique<TestNetworkActor>("L", 4, true, true);
    Channel channel;
    channel.Connect(f, l.get(), nullptr);
    l.reset();
    EXPECT_EQ(channel.GetToActor(), nullptr);
    EXPECT_EQ(channel.GetFromActor(), nullptr);
    EXPECT_TRUE(f->GetOutChannels().empty());
}

TEST(NetworkActorChannels, DumpListsEachChannelWithItsStateEightBlanksIn) {
    Pair p;
    ProbeChannel* in = AddChannel(*p.store, p.l, p.f);
    ProbeChannel* out = AddChannel(*p.store, p.f, p.l);
    const std::string text = DumpOf(*p.f);
    const std::string expectedIn = "Channels IN               : 1\n    Channel 0       : \n        ID                    : " +
                                   std::to_string(in->GetID()) + "\n        Base/From Actor       : L\n";
    const std::string expectedOut = "\nChannels OUT              : 1\n    Channel 0       : \n        ID                    : " +
                                    std::to_string(out->GetID()) + "\n        Base/From Actor       : F\n";
    EXPECT_NE(text.find(expectedIn), std::string::npos) << text;
    EXPECT_NE(text.find(expectedOut), std::string::npos) << text;
    EXPECT_LT(text.find(expectedIn), text.find(expectedOut));
}

TEST(CEActorDump, AsksInThenOutChannelsForImagesUnderTheNumberedPrefix) {
    Store store;
    Settings settings;
    auto* element = static_cast<cetest::BareElement*>(store->AddObject(std::make_unique<cetest::BareElement>("E")));
    TestNetworkActor* floor = AddActor(*store, "F", 2);
    std::vector<std::string> dumps;
    AddChannel(*store, element, floor, nullptr, &dumps);
    AddChannel(*store, floor, element, nullptr, &dumps);
    const std::string folder = ::testing::TempDir() + "element_dump";
    element->Dump(folder, 3);
    EXPECT_EQ(dumps, (std::vector<std::string>{"F->E|" + folder + "|DBG_3_", "E->F|" + folder + "|DBG_3_"}));
}

TEST(PortalActorDump, AnExitAsksItsInChannelsAndAnEntranceOnlyNone) {
    Store store;
    auto* portal = modeltest::AddNamed<PortalActor>(store, "P");
    TestNetworkActor* floor = AddActor(*store, "F", 2);
    std::vector<std::string> dumps;
    AddChannel(*store, floor, portal, nullptr, &dumps);
    AddChannel(*store, portal, floor, nullptr, &dumps);
    const std::string folder = ::testing::TempDir() + "portal_dump";
    portal->Dump(folder, 4);
    EXPECT_EQ(dumps, (std::vector<std::string>{"F->P|" + folder + "|DBG_4_"}));

    dumps.clear();
    portal->GetAttribute(PortalAttr::NetworkBehavior::kAttributeID)
        ->SetData(EnumAttributeData<PortalActorEnums::NetworkBehaviorType>(PortalActorEnums::NetworkBehaviorEntranceOnly));
    portal->Dump(folder, 4);
    EXPECT_TRUE(dumps.empty());
}
