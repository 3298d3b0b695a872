#include "engine/agents/Agent.h"

#include "attributes/DistributionAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "core/Logger.h"
#include "engine/ObstacleMap.h"
#include "engine/agents/AgentGeometry.h"
#include "engine/agents/History.h"
#include "engine/agents/Personality.h"
#include "engine/locomotion/AgentEcho.h"
#include "engine/locomotion/LocoDriver.h"
#include "engine/servers/Target.h"
#include "engine/simulation/Clock.h"
#include "math/Color.h"
#include "math/ContinuousDistributions.h"
#include "math/FineRandomGenerator.h"
#include "math/Quat.h"
#include "math/RoughRandomGenerator.h"
#include "model/Network.h"
#include "model/Profile.h"
#include "model/Settings.h"
#include "model/actors/AvatarActor.h"
#include "model/actors/WalkableSurface.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/ProfileAttr.h"
#include "model/attrs/SettingsAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/attrs/WalkableActorAttr.h"
#include "model/scene/Body.h"
#include "model/scene/PickFilter.h"
#include "tests/engine/SurfaceMapTestSupport.h"
#include "tests/geometry/GeometryTestUtil.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace PA = ProfileAttr;
using maptest::AddFloor;
using maptest::FinishedMap;
using maptest::MakePlate;
using modeltest::LogCapture;
using modeltest::MakeId;
using modeltest::ShareAttr;
using modeltest::AddNamed;
using modeltest::AddWeightedGroup;
using modeltest::Store;
using modeltest::TestGroup;

std::string State(const RandomGenerator& random) {
    std::ostringstream out;
    random.WriteState(out);
    return out.str();
}

void SetDistribution(Profile& profile, int attributeId, const Distribution& distribution) {
    profile.GetAttribute(attributeId)->SetDistribution(std::shared_ptr<Distribution>(distribution.Clone()));
}

// A profile whose draws are all constants (so they take nothing from the
// agent's generator): radius 0.3, speed 1.2, height 1.8, costs 2, 3, 4, 5.
void MakeConstant(Profile& profile) {
    profile.GetAttribute(PA::ProfileType::kAttributeID)->SetValue(0);
    profile.GetAttribute(PA::RadiusType::kAttributeID)->SetValue(0);
    profile.GetAttribute(PA::SpeedType::kAttributeID)->SetValue(0);
    SetDistribution(profile, PA::RadiusDistribution::kAttributeID, ConstantDistribution(0.3));
    SetDistribution(profile, PA::SpeedDistribution::kAttributeID, ConstantDistribution(1.2));
    SetDistribution(profile, PA::HeightDistribution::kAttributeID, ConstantDistribution(1.8));
    SetDistribution(profile, PA::HorizontalCostDistribution::kAttributeID, ConstantDistribution(2.0));
    SetDistribution(profile, PA::VerticalCostDistribution::kAttributeID, ConstantDistribution(3.0));
    SetDistribution(profile, PA::QueueCostDistribution::kAttributeID, ConstantDistribution(4.0));
    SetDistribution(profile, PA::ProcessingCostDistribution::kAttributeID, ConstantDistribution(5.0));
}

Profile* AddProfile(Store& store, const std::string& name) {
    return static_cast<Profile*>(store->AddObject(std::make_unique<Profile>(px::GlobalID(), -1, name)));
}

// Everything an agent draws, for comparing two agents.
struct Drawn {
    float radius, speed, maxSpeed, space, h, v, q, p;
    double height;
    std::string state;
    bool operator==(const Drawn&) const = default;
};

Drawn DrawnOf(const Agent& agent) {
    const Personality& w = *agent.GetPersonality();
    return {agent.GetRadius(),
            agent.GetDesiredSpeed(),
            agent.GetMaxSpeedOnFloor(),
            agent.GetPersonalSpace(),
            w.HDistanceCostWeight,
            w.VDistanceCostWeight,
            w.QueueCostWeight,
            w.ProcessingCostWeight,
            agent.GetHeight(),
            State(*agent.GetRandomGenerator())};
}

// An INFO message without the level's prefix.
void StartMessage() { GlobalLog.SetMessageLevel(vq::Log::INFO); }

std::vector<std::string> DumpLines(const Agent& agent) {
    LogCapture log;
    StartMessage();
    agent.DumpToLog(GlobalLog);
    return log.Lines();
}

// The agent's own lines: everything after the base dump's attribute block.
std::vector<std::string> AgentLines(const Agent& agent) {
    const std::vector<std::string> lines = DumpLines(agent);
    std::size_t i = 0;
    while (i < lines.size() && lines[i].find("</Attributes>") == std::string::npos) ++i;
    return std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(std::min(i + 1, lines.size())),
                                    lines.end());
}

}  // namespace

// ------------------------------------------------------------ construction

TEST(Agent, SeedsItsGeneratorFromOneValueOfTheProfiles) {
    Store store;
    Profile& profile = *AddProfile(store, "Commuters");
    MakeConstant(profile);
    const Settings settings;
    ASSERT_TRUE(profile.CompileForSimulation(&settings));

    for (int round = 0; round < 3; ++round) {
        const std::unique_ptr<RandomGenerator> source = profile.GetRandomGenerator()->Clone();
        const double x = source->NextDouble();
        Agent agent(&profile, -1);
        // s = 1 - trunc(x * -1e9) = 1 + floor(x * 1e9) for x in [0, 1).
        const auto s = static_cast<int>(1 + std::floor(x * 1e9));
        RoughRandomGenerator expected;
        expected.Seed(s);
        // A constant profile draws nothing; the driver's wall factor follows.
        EXPECT_EQ(agent.GetLocoDriver()->GetWallFactor(), LocoDriver::S_DrawWallFactor(expected));
        EXPECT_EQ(State(*agent.GetRandomGenerator()), State(expected)) << "round " << round;
        // The profile's generator moved on by exactly one value.
        EXPECT_EQ(State(*profile.GetRandomGenerator()), State(*source));
    }
}

TEST(Agent, SameSeedNameAndOrderGiveIdenticalAgents) {
    const auto makeAgents = [](const std::string& profileName) {
        Store store;
        Profile& profile = *AddProfile(store, profileName);
        profile.GetAttribute(PA::PersonalSpaceEnabled::kAttributeID)->SetValue(true);
        SetDistribution(profile, PA::PersonalSpaceDistribution::kAttributeID, UniformDistribution(0.1, 0.5));
        SetDistribution(profile, PA::HorizontalCostDistribution::kAttributeID, UniformDistribution(0.5, 1.5));
        Settings settings;
        profile.Init(&settings);
        EXPECT_TRUE(profile.CompileForSimulation(&settings));
        std::vector<Drawn> drawn;
        for (int i = 0; i < 3; ++i) drawn.push_back(DrawnOf(Agent(&profile, -1)));
        return drawn;
    };
    const std::vector<Drawn> first = makeAgents("Commuters");
    EXPECT_EQ(first, makeAgents("Commuters"));
    // Agents of one profile differ from each other, and another name seeds
    // another sequence.
    EXPECT_NE(first[0], first[1]);
    EXPECT_NE(first, makeAgents("Visitors"));
}

TEST(Agent, TakesEveryValueFromAConstantProfile) {
    Store store;
    Profile& profile = *AddProfile(store, "P");
    MakeConstant(profile);
    profile.GetAttribute(PA::PersonalSpaceEnabled::kAttributeID)->SetValue(true);
    SetDistribution(profile, PA::PersonalSpaceDistribution::kAttributeID, ConstantDistribution(-0.3));
    const Settings settings;
    ASSERT_TRUE(profile.CompileForSimulation(&settings));

    Agent agent(&profile, 7);
    EXPECT_EQ(agent.GetID(), 7);
    EXPECT_EQ(agent.GetObjectType(), 1);
    EXPECT_EQ(agent.GetProfile(), &profile);
    EXPECT_EQ(agent.GetRadius(), 0.3f);
    EXPECT_EQ(agent.GetDesiredSpeed(), 1.2f);
    EXPECT_EQ(agent.GetMaxSpeedOnFloor(), 1.2f);
    EXPECT_EQ(agent.GetHeight(), static_cast<double>(1.8f));
    EXPECT_EQ(agent.GetPersonalSpace(), 0.0f);
    EXPECT_EQ(agent.GetPersonality()->HDistanceCostWeight, 2.0f);
    EXPECT_EQ(agent.GetPersonality()->VDistanceCostWeight, 3.0f);
    EXPECT_EQ(agent.GetPersonality()->QueueCostWeight, 4.0f);
    EXPECT_EQ(agent.GetPersonality()->ProcessingCostWeight, 5.0f);
    // The body carries the agent's shape with the drawn radius.
    const auto* shape = dynamic_cast<const AgentGeometry*>(agent.GetBody()->GetGeometry());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetAgent(), &agent);
    EXPECT_EQ(shape->GetRadius(), 0.3f);
    // Nothing else was set.
    EXPECT_EQ(agent.GetAvatar(), nullptr);
    EXPECT_EQ(agent.GetCurrentNetwork(), nullptr);
    EXPECT_EQ(agent.GetNetworkID(), -1);
    EXPECT_EQ(agent.GetLookAheadDistance(), 5.0f);
    EXPECT_EQ(agent.GetMovementStandardOverride(), 3);
    EXPECT_EQ(agent.GetStartFrame(), -1);
    EXPECT_EQ(agent.GetCreatorID(), -1);
    EXPECT_EQ(agent.GetTargetWaypointValue(), -1);
    EXPECT_EQ(agent.GetRegisteredWaypointID(), -1);
    EXPECT_EQ(agent.GetExitState(), 0);
    EXPECT_EQ(agent.GetCrowd(), nullptr);
    EXPECT_EQ(agent.GetTarget(), nullptr);
    EXPECT_TRUE(agent.GetHistory()->IsEmpty());
    EXPECT_NE(agent.GetSurfaceTracker(), nullptr);
    EXPECT_EQ(agent.GetEcho().GetAgentID(), 7);
    // Never cloned, copied, read or written.
    EXPECT_EQ(agent.Clone(), nullptr);
    EXPECT_FALSE(agent.CopyFrom(&agent));
    EXPECT_FALSE(agent.ReadXml(nullptr));
    EXPECT_FALSE(agent.WriteXml(nullptr));
}

TEST(Agent, ReapplyingAProfileInstallsTheNewShapeAndRadius) {
    Store store;
    Profile& first = *AddProfile(store, "First");
    Profile& second = *AddProfile(store, "Second");
    MakeConstant(first);
    MakeConstant(second);
    SetDistribution(second, PA::RadiusDistribution::kAttributeID, ConstantDistribution(0.4));
    const Settings settings;
    ASSERT_TRUE(first.CompileForSimulation(&settings));
    ASSERT_TRUE(second.CompileForSimulation(&settings));

    Agent agent(&first, -1);
    agent.SetProfile(&second);
    // Two agent shapes always compare equal; the body must still hold the new one.
    EXPECT_EQ(agent.GetProfile(), &second);
    EXPECT_EQ(agent.GetRadius(), 0.4f);
    EXPECT_EQ(agent.GetBody()->GetGeometry()->GetBoundingRadius(), 0.4f);
    EXPECT_EQ(agent.GetBody()->GetBoundingRadius(), 0.4f);

    // A shape installed directly also gives the agent its radius.
    agent.SetAgentGeometry(new AgentGeometry(&agent, 0.45f));
    EXPECT_EQ(agent.GetRadius(), 0.45f);
    EXPECT_EQ(agent.GetBody()->GetGeometry()->GetBoundingRadius(), 0.45f);

    // A null profile is stored and draws nothing.
    agent.SetProfile(nullptr);
    EXPECT_EQ(agent.GetProfile(), nullptr);
    EXPECT_EQ(agent.GetRadius(), 0.45f);
}

TEST(Agent, AvatarAndNetworkComeFromTheProfile) {
    Store store;
    Profile& profile = *AddProfile(store, "P");
    MakeConstant(profile);
    auto* a1 = AddNamed<AvatarActor>(store, "A1");
    auto* a2 = AddNamed<AvatarActor>(store, "A2");
    auto* n1 = AddNamed<Network>(store, "N1");
    auto* n2 = AddNamed<Network>(store, "N2");
    const Settings settings;

    // One entry each: no draw.
    profile.SetAvatar(a1->GetGlobalID());
    profile.GetAttribute(PA::UseDefaultNetwork::kAttributeID)->SetValue(false);
    profile.GetAttribute(PA::Network::kAttributeID)->SetValue(n1->GetGlobalID());
    ASSERT_TRUE(profile.CompileForSimulation(&settings));
    {
        const std::unique_ptr<RandomGenerator> source = profile.GetRandomGenerator()->Clone();
        RoughRandomGenerator seeded;
        seeded.Seed(static_cast<int>(1 + std::floor(source->NextDouble() * 1e9)));
        Agent agent(&profile, -1);
        EXPECT_EQ(agent.GetProfileAvatar(), a1);
        EXPECT_EQ(agent.GetAvatar(), a1);
        EXPECT_EQ(agent.GetAssignedNetwork(), n1);
        EXPECT_EQ(agent.GetCurrentNetwork(), n1);
        EXPECT_EQ(agent.GetNetworkID(), n1->GetID());
        LocoDriver::S_DrawWallFactor(seeded);
        EXPECT_EQ(State(*agent.GetRandomGenerator()), State(seeded));
    }

    // Groups of two with weights 2, 2: one pick each among halves.
    ASSERT_TRUE(profile.DeleteCompile());
    profile.SetAvatar(AddWeightedGroup(store, "Avatars", {a1, a2}, {2.0, 2.0}));
    profile.GetAttribute(PA::Network::kAttributeID)->SetValue(AddWeightedGroup(store, "Networks", {n1, n2}, {2.0, 2.0}));
    ASSERT_TRUE(profile.CompileForSimulation(&settings));
    const std::vector<double> halves = {0.5, 0.5};
    for (int round = 0; round < 6; ++round) {
        const std::unique_ptr<RandomGenerator> source = profile.GetRandomGenerator()->Clone();
        RoughRandomGenerator mirror;
        mirror.Seed(static_cast<int>(1 + std::floor(source->NextDouble() * 1e9)));
        Agent agent(&profile, -1);
        EXPECT_EQ(agent.GetAvatar(), mirror.ChooseWeightedIndex(halves) == 0 ? a1 : a2);
        EXPECT_EQ(agent.GetCurrentNetwork(), mirror.ChooseWeightedIndex(halves) == 0 ? n1 : n2);
        EXPECT_EQ(agent.GetAssignedNetwork(), agent.GetCurrentNetwork());
    }
}

TEST(Agent, ColourFallsFromOverrideToAssignedToAvatarToDefault) {
    Store store;
    auto* avatar = AddNamed<AvatarActor>(store, "A");
    avatar->SetObjectColor(Color(0.1f, 0.2f, 0.3f, 1.0f));
    Agent agent(nullptr, -1);
    EXPECT_EQ(agent.GetObjectColor(), Color(0.5f, 0.5f, 0.5f, 0.6f));
    EXPECT_EQ(&agent.GetObjectColor(), &Agent::S_GetDefaultColor());
    agent.SetAvatar(avatar);
    EXPECT_EQ(agent.GetObjectColor(), Color(0.1f, 0.2f, 0.3f, 1.0f));
    agent.SetAssignedColor(std::make_shared<Color>(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(agent.GetObjectColor(), Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(agent.SetObjectColor(Color(1.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_EQ(agent.GetObjectColor(), Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(agent.GetDisplayColor(), Color(1.0f, 0.0f, 0.0f, 1.0f));
    // Dropping the override shares the assigned colour again.
    agent.ResetOverrideColor();
    EXPECT_EQ(agent.GetOverrideColor(), agent.GetAssignedColor());
    EXPECT_EQ(agent.GetObjectColor(), Color(0.0f, 1.0f, 0.0f, 1.0f));
    // The avatar falls back to the profile's.
    agent.ResetAvatar();
    EXPECT_EQ(agent.GetAvatar(), nullptr);
}

TEST(Agent, NewAgentsCarryVisibleAndFiveDrawFlagsInOrder) {
    const Agent agent(nullptr, -1);
    EXPECT_TRUE(agent.IsVisible());
    const struct {
        int id;
        const char* key;
        const char* title;
    } flags[] = {
        {DrawFlagAttr::DrawNeighborhood::kAttributeID, "AttrDrawFlagNeighborhood", "Draw Neighbourhood"},
        {DrawFlagAttr::DrawSeekDestination::kAttributeID, "AttrDrawFlagSeekDestination", "Draw Route Costing"},
        {DrawFlagAttr::DrawSocialForces::kAttributeID, "AttrDrawFlagSocialForces", "Draw Social Forces"},
        {DrawFlagAttr::DrawSurfaceProbe::kAttributeID, "AttrDrawFlagSurfaceProbe", "Draw Surface Probe"},
        {DrawFlagAttr::DrawAvailableSpace::kAttributeID, "AttrDrawFlagAvailableSpace", "Draw Available Space"},
    };
    for (const auto& f : flags) {
        const Attribute* attribute = agent.GetAttribute(f.id);
        ASSERT_NE(attribute, nullptr) << f.key;
        EXPECT_FALSE(attribute->GetData().GetBool()) << f.key;
        EXPECT_EQ(attribute->GetXmlName(), f.key);
        EXPECT_EQ(attribute->GetTitle(), f.title);
        EXPECT_EQ(attribute->GetContext(), "ctxDrawFlag");
    }
}

// ------------------------------------------------------------ state

TEST(Agent, QueueTimeRestartsOnlyWhenEnteringOrLeavingTheQueueGroup) {
    // Frames accumulate through the end-of-frame step; the restarts are
    // what is under test, so the counter is read right after each change.
    const struct {
        int from, to;
        bool restarts;
    } cases[] = {
        {2, 3, false}, {3, 5, false}, {3, 0, true}, {1, 2, true}, {0, 1, false}, {5, 6, true},
    };
    for (const auto& c : cases) {
        Agent agent(nullptr, -1);
        agent.SetActivityState(c.from);
        EXPECT_EQ(agent.GetActivityState(), c.from);
        agent.SetActivityState(c.to);
        EXPECT_EQ(agent.GetActivityState(), c.to);
        EXPECT_EQ(agent.GetQueueTime(), 0) << c.from << " -> " << c.to;
    }

    // The groups the rest of the engine tests.
    const struct {
        int activity;
        bool using_, queuing, processed, waiting;
    } groups[] = {
        {0, false, false, false, false}, {1, true, false, false, false}, {2, true, true, false, true},
        {3, true, true, false, true},    {4, true, true, true, false},   {5, true, true, false, true},
        {6, false, false, false, true},
    };
    for (const auto& g : groups) {
        Agent agent(nullptr, -1);
        agent.SetActivityState(g.activity);
        EXPECT_EQ(agent.IsUsingWaypoint(), g.using_) << g.activity;
        EXPECT_EQ(agent.IsQueuing(), g.queuing) << g.activity;
        EXPECT_EQ(agent.IsBeingProcessed(), g.processed) << g.activity;
        EXPECT_EQ(agent.IsWaiting(), g.waiting) << g.activity;
    }
}

TEST(Agent, MoveStateKeepsItsLowFourBitsInTheHighNibble) {
    Agent agent(nullptr, -1);
    agent.SetImposedMoveState(3);
    const struct {
        int given, stored;
    } cases[] = {{2, 2}, {0x12, 2}, {7, 7}, {8, -8}, {-1, -1}, {0xF3, 3}};
    for (const auto& c : cases) {
        agent.SetMoveState(c.given);
        EXPECT_EQ(agent.GetMoveState(), c.stored) << c.given;
        EXPECT_EQ(agent.GetImposedMoveState(), 3);
    }
    EXPECT_EQ(agent.GetMoveStates(), 0x33);

    agent.SetLocked(true);
    EXPECT_TRUE(agent.IsLocked());
    EXPECT_EQ(agent.GetFlags() & Agent::FlagLocked, Agent::FlagLocked);
    agent.SetLocked(false);
    EXPECT_FALSE(agent.IsLocked());
}

TEST(Agent, HeadingTurnsFromPlusZTowardPlusX) {
    Agent agent(nullptr, -1);
    for (const float h : {0.0f, 0.5f, -1.5708f, 3.0f}) {
        agent.SetHeading(h);
        const Vec3d v = agent.GetHeadingVector();
        EXPECT_NEAR(v.x, std::sin(h), 1e-6) << h;
        EXPECT_NEAR(v.y, 0.0, 1e-12) << h;
        EXPECT_NEAR(v.z, std::cos(h), 1e-6) << h;
        const Vec3d axis = agent.GetHeadingQuat().Rotate(Vec3d(1, 0, 0));
        EXPECT_NEAR(axis.x, std::cos(h), 1e-6) << h;
        EXPECT_NEAR(axis.z, -std::sin(h), 1e-6) << h;
    }
    agent.SetPosition(Vec3f(1.5f, 2.0f, -3.0f));
    EXPECT_EQ(agent.GetPositionVec3d(), Vec3d(1.5, 2.0, -3.0));
}

TEST(Agent, OffsetToTargetIsZeroWithoutOne) {
    Agent agent(nullptr, -1);
    agent.SetPosition(Vec3f(1, 0, 1));
    EXPECT_EQ(agent.GetOffsetToTarget(), Vec3f());
    agent.SetTarget(std::make_unique<Target>(Vec3f(4, 0, 5), 0.0f));
    EXPECT_EQ(agent.GetOffsetToTarget(), Vec3f(3, 0, 4));
    agent.SetTarget(nullptr);
    EXPECT_EQ(agent.GetTarget(), nullptr);
}

TEST(Agent, OutsideACrowdTheClockIsOneUnchangingDefault) {
    const Agent a(nullptr, -1);
    const Agent b(nullptr, -1);
    EXPECT_EQ(&a.GetClock(), &b.GetClock());
    EXPECT_EQ(a.GetClock().GetFrameLength(), 0.2);
    EXPECT_EQ(a.GetClock().GetCurrentFrame(), 0);
    EXPECT_EQ(a.GetClock().GetFirstFrame(), 0);
}

TEST(Agent, WaypointChangesAreCountedAndAClearedOneHasFrameZero) {
    Agent agent(nullptr, -1);
    agent.SetLastWaypoint(nullptr);
    agent.SetLastWaypoint(nullptr);
    EXPECT_EQ(agent.GetLastWaypointChanges(), 2);
    EXPECT_EQ(agent.GetLastWaypointFrame(), 0);
    EXPECT_EQ(agent.GetLastWaypoint(), nullptr);
    // Releasing without a target waypoint changes nothing.
    agent.ReleaseTargetWaypoint();
    EXPECT_EQ(agent.GetTargetWaypoint(), nullptr);
    EXPECT_EQ(agent.GetTargetWaypointValue(), -1);
}

TEST(Agent, OutsideACrowdLeavingOnlySetsTheExitState) {
    Agent exited(nullptr, -1);
    exited.ExitSimulation();
    EXPECT_EQ(exited.GetExitState(), Agent::ExitExited);
    Agent removed(nullptr, -1);
    removed.RemoveWithIssue(nullptr);
    EXPECT_EQ(removed.GetExitState(), Agent::ExitRemovedWithIssue);
}

TEST(Agent, TokensAreKeptOncePerIdInAscendingOrder) {
    Agent agent(nullptr, -1);
    EXPECT_TRUE(agent.AddToken(Token(30, "C")));
    EXPECT_TRUE(agent.AddToken(Token(4, "A")));
    EXPECT_TRUE(agent.AddToken(Token(12, "B")));
    EXPECT_FALSE(agent.AddToken(Token(12, "B again")));
    std::vector<int> ids;
    for (const Token& token : agent.GetTokens()) ids.push_back(token.GetID());
    EXPECT_EQ(ids, (std::vector<int>{4, 12, 30}));
    EXPECT_TRUE(agent.HasToken(12));
    EXPECT_TRUE(agent.RemoveToken(12));
    EXPECT_FALSE(agent.RemoveToken(12));
    EXPECT_FALSE(agent.HasToken(12));
}

TEST(Agent, InitReadsTheActionLogSettingOnce) {
    Store store;
    auto* agent = static_cast<Agent*>(store->AddObject(std::make_unique<Agent>(nullptr, -1)));
    Settings settings;
    settings.GetAttribute(SettingsAttr::ActionLogEnabled::kAttributeID)->SetValue(true);
    ASSERT_TRUE(agent->Init(&settings));
    EXPECT_TRUE(agent->IsActionLoggingOn());
    EXPECT_FALSE(agent->GetEcho().IsEmpty());
    // Already initialised: the setting is not read again.
    settings.GetAttribute(SettingsAttr::ActionLogEnabled::kAttributeID)->SetValue(false);
    EXPECT_TRUE(agent->Init(&settings));
    EXPECT_TRUE(agent->IsActionLoggingOn());
}

TEST(Agent, TheStoreFilesAgentsInTheirOwnTable) {
    Store store;
    auto* agent = static_cast<Agent*>(store->AddObject(std::make_unique<Agent>(nullptr, -1)));
    const auto table = store->GetTable<Agent>();
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(*table.begin(), agent);
    EXPECT_EQ(store->GetObject(agent->GetID()), agent);
    store->RemoveObject(agent);
    EXPECT_EQ(store->GetTable<Agent>().size(), 0u);
}

// ------------------------------------------------------------ floor and map

TEST(Agent, FloorSetsTheRadiusFromItsLocalRadiusOrTheBody) {
    Store store;
    Profile& profile = *AddProfile(store, "P");
    MakeConstant(profile);
    const Settings settings;
    ASSERT_TRUE(profile.CompileForSimulation(&settings));
    FloorActor* plain = AddFloor(*store, "Plain", MakePlate(0, 0, 10, 10));
    FloorActor* local = AddFloor(*store, "Local", MakePlate(20, 0, 30, 10));
    local->GetAttribute(WalkableActorAttr::LocalAgentRadiusEnabled::kAttributeID)->SetValue(true);
    local->GetAttribute(WalkableActorAttr::LocalAgentRadius::kAttributeID)->SetValue(0.2);

    Agent agent(&profile, -1);
    agent.SetRadius(0.9f);
    agent.SetCurrentFloor(local);
    EXPECT_EQ(agent.GetCurrentFloor(), local);
    EXPECT_EQ(agent.GetRadius(), 0.2f);
    agent.SetCurrentFloor(plain);
    EXPECT_EQ(agent.GetRadius(), 0.3f);
    // The same floor again changes nothing.
    agent.SetRadius(0.9f);
    agent.SetCurrentFloor(plain);
    EXPECT_EQ(agent.GetRadius(), 0.9f);
}

TEST(Agent, FloorTestsAnswerFalseWithoutAFloor) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 10, 10));
    Agent agent(nullptr, -1);
    EXPECT_FALSE(agent.IsOnVirtualFloor());
    EXPECT_FALSE(agent.IsOnVirtualFloorOrElevator());
    EXPECT_FALSE(agent.IgnoresNeighbors());
    agent.SetCurrentFloor(floor);
    EXPECT_FALSE(agent.IgnoresNeighbors());
    floor->GetAttribute(WalkableActorAttr::IsIgnoreNeighbors::kAttributeID)->SetValue(true);
    EXPECT_TRUE(agent.IgnoresNeighbors());
    EXPECT_FALSE(agent.IsOnVirtualFloor());
    floor->GetAttribute(WalkableActorAttr::IsVirtual::kAttributeID)->SetValue(true);
    EXPECT_TRUE(agent.IsOnVirtualFloor());
    EXPECT_TRUE(agent.IsOnVirtualFloorOrElevator());
}

TEST(Agent, OnlyAnAgentOnAVisibleFloorCanBePicked) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(-5, -5, 5, 5));
    Agent agent(nullptr, 4);
    agent.SetAgentGeometry(new AgentGeometry(&agent, 0.25f));
    agent.SetPosition(Vec3f(1, 0, 2));
    const geometry::PickRay ray = geometry::test::MakeRay({5, 1, 2}, {-1, 0, 0});
    const int whole = geometry::GeometryEnums::ComponentObject;
    const PickFilter filter;

    EXPECT_TRUE(agent.GetComponentHits(ray, whole, filter).empty());
    EXPECT_TRUE(agent.GetComponentID(ray, whole, filter, nullptr, nullptr).IsNone());
    agent.SetCurrentFloor(floor);
    EXPECT_EQ(agent.GetComponentHits(ray, whole, filter).size(), 1u);
    EXPECT_EQ(agent.GetComponentID(ray, whole, filter, nullptr, nullptr).objectId, 4);
    floor->SetVisible(false);
    EXPECT_TRUE(agent.GetComponentHits(ray, whole, filter).empty());
    EXPECT_TRUE(agent.GetComponentID(ray, whole, filter, nullptr, nullptr).IsNone());
}

TEST(Agent, MapReadsAreInMetres) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 10, 10));
    const boost::intrusive_ptr<geometry::MeshGeometry> pillar = MakePlate(4, 4, 6, 6);
    floor->GetWalkableSurface()->SetObstacleMap(FinishedMap(floor, {pillar.get()}, 0.1));
    const ImageGridAccess& raster = *floor->GetSurfaceData()->GetRaster();

    Agent agent(nullptr, -1);
    EXPECT_FALSE(agent.HasObstacleMap());
    EXPECT_EQ(agent.GetObstacleDistance(Vec3f(1, 0, 1)), 0.0f);
    Vec3f out(7, 7, 7);
    EXPECT_FALSE(agent.FindClearPoint(out));
    EXPECT_EQ(out, Vec3f(7, 7, 7));

    agent.SetCurrentFloor(floor);
    ASSERT_TRUE(agent.HasObstacleMap());
    EXPECT_EQ(agent.GetObstacleMap(), floor->GetSurfaceData());
    for (const Vec3f p : {Vec3f(1.05f, 0, 1.05f), Vec3f(2.05f, 0, 5.05f), Vec3f(8.05f, 0, 3.05f)}) {
        ASSERT_EQ(maptest::ClassOf(raster, p), maptest::Cell::Open);
        EXPECT_FLOAT_EQ(agent.GetObstacleDistance(p), static_cast<float>(raster.GetValue(p)) * 0.1f);
    }
    // 2 m from the pillar's edge: about 2 m (less the buffer), not 20 cells.
    EXPECT_GT(agent.GetObstacleDistance(Vec3f(2.05f, 0, 5.05f)), 1.5f);
    EXPECT_LT(agent.GetObstacleDistance(Vec3f(2.05f, 0, 5.05f)), 2.1f);
    EXPECT_EQ(agent.GetObstacleDistance(Vec3f(-3, 0, 5)), 0.0f);
    // On the pillar the cell holds the blocked marker, not a distance.
    ASSERT_EQ(maptest::ClassOf(raster, Vec3f(5, 0, 5)), maptest::Cell::Blocked);
    EXPECT_EQ(agent.GetObstacleDistance(Vec3f(5, 0, 5)), 0.0f);

    // Standing on open floor: the point itself.
    agent.SetPosition(Vec3f(1.05f, 0, 1.05f));
    ASSERT_TRUE(agent.FindClearPoint(out));
    EXPECT_EQ(out, Vec3f(1.05f, 0, 1.05f));

    // Inside the pillar: the nearest open cell, off the pillar and within 5 m.
    agent.SetRadius(0.1f);
    agent.SetPosition(Vec3f(5.05f, 0, 4.35f));
    ASSERT_TRUE(agent.FindClearPoint(out));
    EXPECT_NE(maptest::ClassOf(raster, out), maptest::Cell::Blocked);
    EXPECT_LT(std::hypot(out.x - 5.05f, out.z - 4.35f), 1.0f);
    EXPECT_LT(out.z, 4.0f);
}

// ------------------------------------------------------------ history

TEST(Agent, ClearingTheHistoryRecordsTheCurrentFloorAgain) {
    Store store;
    FloorActor* floor = AddFloor(*store, "F", MakePlate(0, 0, 10, 10));
    Agent agent(nullptr, -1);
    agent.GetHistory()->Add(99);
    agent.ClearHistory();
    EXPECT_TRUE(agent.GetHistory()->IsEmpty());
    agent.SetCurrentFloor(floor);
    agent.GetHistory()->Add(floor->GetID());
    agent.GetHistory()->Add(floor->GetID());
    agent.ClearHistory();
    EXPECT_EQ(agent.GetHistory()->GetCount(floor->GetID()), 1);
    EXPECT_EQ(agent.GetHistory()->GetCount(99), 0);
}

// ------------------------------------------------------------ dump

TEST(Personality, DumpsFourWeightsWithSixDecimals) {
    LogCapture log;
    StartMessage();
    Personality(1.0f, 0.5f, 2.25f, 1.0f).Dump(GlobalLog, "> ");
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{
                               "> HDistanceCostWeight     : 1.000000",
                               "> VDistanceCostWeight     : 0.500000",
                               "> QueueCostWeight         : 2.250000",
                               "> ProcessingCostWeight    : 1.000000",
                           }));
}

TEST(Agent, DumpsEveryLineOfANewAgent) {
    Agent agent(nullptr, 12);
    const std::vector<std::string> lines = DumpLines(agent);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "Object Name        : ");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Object Internal ID : 12"), lines.end());
    EXPECT_EQ(AgentLines(agent), (std::vector<std::string>{
                                     "Avatar        : <null>",
                                     "Radius        : 0.25",
                                     "Desired Speed : 1.34 m/s",
                                     "Start Actor   : <null>",
                                     "Start Frame   : -1",
                                     "Time in Sim   : 0.2 seconds",
                                     "Current Time  : 00:00:00",
                                     "Current Frame : 0",
                                     "",
                                     "Personality   : ",
                                     "  HDistanceCostWeight     : 1.000000",
                                     "  VDistanceCostWeight     : 1.000000",
                                     "  QueueCostWeight         : 1.000000",
                                     "  ProcessingCostWeight    : 1.000000",
                                     "",
                                     "Profile       : ",
                                     "",
                                     "Position      : (0,0,0)",
                                     "Heading       : 0 (CCW)",
                                     "Velocity      : (0,0,0)",
                                     "Speed         : 0 m/s",
                                     "MoveState     : 0",
                                     "",
                                     "Density (full)           : 0 ppl/m^2",
                                     "LOS (full)               : A",
                                     "Density (forward)        : 0 ppl/m^2",
                                     "LOS (forward)            : A",
                                     "Max Speed On Floor       : 1.34 m/s",
                                     "Activity                 : 0",
                                     "Is Using Waypoint        : false",
                                     "Is Queuing               : false",
                                     "Is Being Processed       : false",
                                     "Time In Queue/Process    : 0 seconds",
                                     "Is Waiting               : false",
                                     "Locked                   : false",
                                     "",
                                     "Current Floor       : <null>",
                                     "Last Waypoint       : <null>",
                                     "Next Waypoint       : <null>",
                                     "",
                                     "Token List          : <null> ",
                                     "",
                                     "Task                : <null>",
                                     "",
                                     "Active Dispatch      : <null>",
                                     "",
                                     "Target              : <null>",
                                     "",
                                     "LocoDriver          : ",
                                     "  TargetFactor       : 1.000000",
                                     "  NeighborFactor     : 1.000000",
                                     "  ControlFactor      : 1.000000",
                                     "  MarshalForce       : (0.000000,0.000000,0.000000)",
                                     "  FrustrationFactor  : 0.000000",
                                 }));
}

TEST(Agent, DumpShowsStateTokensProfileAndTarget) {
    Store store;
    Profile& profile = *AddProfile(store, "Commuters");
    FloorActor* floor = AddFloor(*store, "Concourse", MakePlate(0, 0, 10, 10));
    Agent agent(&profile, 3);
    agent.SetHeading(-1.5708f);
    agent.SetPosition(Vec3f(1.5f, 0, -2));
    agent.SetVelocity(Vec3f(3, 0, 4));
    agent.SetMoveState(4);
    agent.SetActivityState(4);
    agent.SetLocked(true);
    agent.SetCurrentFloor(floor);
    agent.AddToken(Token(9, "Ticket"));
    agent.AddToken(Token(2, "Pass"));
    agent.SetTarget(std::make_unique<Target>(Vec3f(4, 0, 5), 0.0f));

    const std::vector<std::string> lines = AgentLines(agent);
    const auto has = [&lines](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("Heading       : -90.0002 (CW)"));
    EXPECT_TRUE(has("Position      : (1.5,0,-2)"));
    EXPECT_TRUE(has("Speed         : 5 m/s"));
    EXPECT_TRUE(has("MoveState     : 4"));
    EXPECT_TRUE(has("Is Using Waypoint        : true"));
    EXPECT_TRUE(has("Is Queuing               : true"));
    EXPECT_TRUE(has("Is Being Processed       : true"));
    EXPECT_TRUE(has("Is Waiting               : false"));
    EXPECT_TRUE(has("Locked                   : true"));
    EXPECT_TRUE(has("Current Floor       : Concourse"));
    EXPECT_TRUE(has("  Name                    : Commuters"));

    // Tokens by ascending id, each on its own line under the label.
    const auto tokens = std::find(lines.begin(), lines.end(), "Token List          : ");
    ASSERT_NE(tokens, lines.end());
    ASSERT_GE(lines.end() - tokens, 3);
    EXPECT_EQ(*(tokens + 1), "      [Pass:2]");
    EXPECT_EQ(*(tokens + 2), "      [Ticket:9]");

    // The target's own lines follow its label, with the two-blank prefix.
    const auto target = std::find(lines.begin(), lines.end(), "Target              : ");
    ASSERT_NE(target, lines.end());
    ASSERT_NE(target + 1, lines.end());
    EXPECT_EQ((target + 1)->rfind("  ", 0), 0u);

    // Waiting without being processed.
    agent.SetActivityState(6);
    const std::vector<std::string> waiting = AgentLines(agent);
    for (const char* line : {"Is Using Waypoint        : false", "Is Queuing               : false",
                             "Is Being Processed       : false", "Is Waiting               : true"}) {
        EXPECT_NE(std::find(waiting.begin(), waiting.end(), line), waiting.end()) << line;
    }
}

TEST(CollisionTimeFactor, DividesByTheSpeedHeldAtLeastAtPointTwo) {
    const struct {
        float a, b, expected;
    } cases[] = {{0.5f, 1.0f, 2.0f}, {0.5f, -1.0f, 2.0f}, {0.5f, 0.1f, 4.0f}, {0.0f, 0.0f, 1.5f}, {1.0f, 0.2f, 6.5f}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(CollisionTimeFactor(c.a, c.b), c.expected) << c.a << ", " << c.b;
}
