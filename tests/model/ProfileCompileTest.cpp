#include "ModelTestSupport.h"
#include "tests/math/FileTestUtil.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "core/Logger.h"
#include "engine/agents/Agent.h"
#include "engine/agents/AgentGeometry.h"
#include "engine/agents/Personality.h"
#include "math/ContinuousDistributions.h"
#include "math/FineRandomGenerator.h"
#include "math/RoughRandomGenerator.h"
#include "model/CompiledProfile.h"
#include "model/Network.h"
#include "model/Profile.h"
#include "model/Settings.h"
#include "model/actors/AvatarActor.h"
#include "model/scene/Body.h"
#include "model/attrs/ProfileAttr.h"
#include "model/attrs/SettingsAttr.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace PA = ProfileAttr;
using modeltest::MakeId;
using modeltest::ShareAttr;
using modeltest::AddNamed;
using modeltest::AddWeightedGroup;
using modeltest::Store;
using mathtest::TempDir;
using modeltest::TestGroup;

::testing::AssertionResult Same(const std::shared_ptr<Distribution>& actual, const Distribution& expected) {
    if (actual && actual->Equals(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (actual ? actual->ToString() : "none") << " is not " << expected.ToString();
}

void Set(Profile& profile, int attributeId, const auto& value) {
    ASSERT_NE(profile.GetAttribute(attributeId), nullptr);
    profile.GetAttribute(attributeId)->SetValue(value);
}

void SetDistribution(Profile& profile, int attributeId, const Distribution& distribution) {
    ASSERT_NE(profile.GetAttribute(attributeId), nullptr);
    profile.GetAttribute(attributeId)->SetDistribution(std::shared_ptr<Distribution>(distribution.Clone()));
}

Profile* AddProfile(Store& store, const std::string& name, int id = -1) {
    return static_cast<Profile*>(store->AddObject(std::make_unique<Profile>(MakeId(1), id, name)));
}

std::string State(const RandomGenerator& random) {
    std::ostringstream out;
    random.WriteState(out);
    return out.str();
}

std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The description lines of a profile, written with prefix through a logger
// of their own.
std::vector<std::string> Describe(const Profile& profile, const std::string& prefix) {
    const TempDir dir;
    const std::filesystem::path file = dir.Path() / "description.txt";
    {
        ThreadedLogger log;
        EXPECT_GE(log.AddFileStream(file.string(), vq::Log::VERBOSE, false), 0);
        log.SetMessageLevel(vq::Log::INFO);
        profile.WriteDescription(log, prefix);
    }
    return ReadLines(file);
}

std::vector<std::string> ExpectedDefaultLines(const std::string& prefix, const std::string& name, int id) {
    const std::string costs = UniformDistribution(0.75, 1.25).ToString();
    return {
        prefix + "Name                    : " + name,
        prefix + "ID                      : " + std::to_string(id),
        prefix + "RadiusType              : Fruin commuter",
        prefix + "Radius Distribution     : " + ConstantDistribution(0.25).ToString(),
        prefix + "DirectionBias           : -1 (keep right)",
        prefix + "Height Distribution\t\t\t\t: " + ConstantDistribution(1.75).ToString(),
        prefix + "SpeedType\t\t\t\t\t\t: Fruin commuter",
        prefix + "Speed Distribution               : " + NormalDistribution(0.65, 2.05, 1.35, 0.25).ToString(),
        prefix + "SpeedShuffleFactor               : 0.1",
        prefix + "TurnRateCapAtSpeedMaxInDegrees   : 45",
        prefix + "AccelerationForwardMax           : 3",
        prefix + "HDistanceCostWeight              : " + costs,
        prefix + "VDistanceCostWeight              : " + costs,
        prefix + "QueueCostWeight                  : " + costs,
        prefix + "ProcessingCostWeight             : " + costs,
    };
}

TEST(ProfileCompile, TheRecordFreezesTheAttributesUntilItIsDeleted) {
    Store store;
    Profile& profile = *AddProfile(store, "P");
    const Settings settings;
    Set(profile, PA::DirectionBias::kAttributeID, 1);
    Set(profile, PA::MovementStandard::kAttributeID, 2);
    Set(profile, PA::ShuffleSpeedFactor::kAttributeID, 0.2);
    Set(profile, PA::MaxTurnRateInDegrees::kAttributeID, 90.0);
    Set(profile, PA::MaxAcceleration::kAttributeID, 2.5);
    Set(profile, PA::PersonalSpaceEnabled::kAttributeID, true);
    SetDistribution(profile, PA::PersonalSpaceDistribution::kAttributeID, ConstantDistribution(0.5));
    // A radius preset with another distribution stored, and a custom speed.
    profile.SetStateFlag(SimObject::FlagUpdateGuard, true);
    Set(profile, PA::RadiusType::kAttributeID, 4);
    SetDistribution(profile, PA::RadiusDistribution::kAttributeID, ConstantDistribution(0.3));
    Set(profile, PA::SpeedType::kAttributeID, 0);
    SetDistribution(profile, PA::SpeedDistribution::kAttributeID, ConstantDistribution(1.1));
    profile.SetStateFlag(SimObject::FlagUpdateGuard, false);

    // Between runs the accessors answer from the attributes: the stored
    // radius, not the preset's.
    EXPECT_EQ(profile.GetCompiledProfile(), nullptr);
    EXPECT_TRUE(Same(profile.GetRadiusDistribution(), ConstantDistribution(0.3)));
    EXPECT_FLOAT_EQ(profile.GetMaxTurnRate(), static_cast<float>(std::numbers::pi / 2));

    ASSERT_TRUE(profile.CompileForSimulation(&settings));
    const CompiledProfile* record = profile.GetCompiledProfile();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(Same(profile.GetRadiusDistribution(), NormalDistribution(0.35, 0.44, 0.39, 0.015)));
    EXPECT_TRUE(Same(profile.GetSpeedDistribution(), ConstantDistribution(1.1)));
    EXPECT_TRUE(Same(profile.GetHeightDistribution(), ConstantDistribution(1.75)));
    EXPECT_TRUE(Same(profile.GetPersonalSpaceDistribution(), ConstantDistribution(0.5)));
    const UniformDistribution costs(0.75, 1.25);
    EXPECT_TRUE(Same(profile.GetHorizontalCostDistribution(), costs));
    EXPECT_TRUE(Same(profile.GetVerticalCostDistribution(), costs));
    EXPECT_TRUE(Same(profile.GetQueueCostDistribution(), costs));
    EXPECT_TRUE(Same(profile.GetProcessingCostDistribution(), costs));
    EXPECT_EQ(profile.GetDirectionBias(), 0.5f);
    EXPECT_EQ(profile.GetMovementStandard(), 2);
    EXPECT_EQ(profile.GetShuffleSpeedFactor(), 0.2f);
    EXPECT_EQ(profile.GetMaxTurnRate(), static_cast<float>(std::numbers::pi / 2));
    EXPECT_EQ(profile.GetMaxTurnRateInDegrees(), 90.0);
    EXPECT_EQ(profile.GetMaxAcceleration(), 2.5f);
    EXPECT_TRUE(profile.IsPersonalSpaceEnabled());
    EXPECT_FALSE(profile.HasAvatar());
    EXPECT_FALSE(profile.HasNetwork());

    // Edits after compiling reach neither the record nor what agents draw;
    // the accessors hand out the record's own distributions.
    profile.SetHeight(2.0);
    Set(profile, PA::DirectionBias::kAttributeID, 2);
    Set(profile, PA::PersonalSpaceEnabled::kAttributeID, false);
    EXPECT_TRUE(Same(profile.GetHeightDistribution(), ConstantDistribution(1.75)));
    EXPECT_EQ(profile.GetHeightDistribution(), record->heightDistribution);
    EXPECT_EQ(profile.GetDirectionBias(), 0.5f);
    EXPECT_TRUE(profile.IsPersonalSpaceEnabled());
    EXPECT_TRUE(profile.CompileForSimulation(&settings));
    EXPECT_EQ(profile.GetCompiledProfile(), record);

    // Deleting the compilation goes back to the attributes.
    EXPECT_TRUE(profile.DeleteCompile());
    EXPECT_FALSE(profile.IsCompiled());
    EXPECT_EQ(profile.GetCompiledProfile(), nullptr);
    EXPECT_TRUE(Same(profile.GetHeightDistribution(), ConstantDistribution(2.0)));
    EXPECT_EQ(profile.GetDirectionBias(), 0.0f);
    EXPECT_FALSE(profile.IsPersonalSpaceEnabled());
    EXPECT_TRUE(Same(profile.GetPersonalSpaceDistribution(), ConstantDistribution(0.5)));
    EXPECT_TRUE(profile.DeleteCompile());

    // Compiled without personal space: no distribution at all.
    ASSERT_TRUE(profile.CompileForSimulation(&settings));
    EXPECT_EQ(profile.GetPersonalSpaceDistribution(), nullptr);
    EXPECT_FALSE(profile.IsPersonalSpaceEnabled());
}

TEST(ProfileCompile, AFailedStartKeepsTheGenerator) {
    // Outside a store the base start fails.
    Profile profile(MakeId(1), 1, "Loose");
    const std::shared_ptr<FineRandomGenerator> generator = profile.GetRandomGenerator();
    Settings settings;
    settings.GetAttribute(SettingsAttr::RandomSeed::kAttributeID)->SetValue(7);
    EXPECT_FALSE(profile.Init(&settings));
    EXPECT_EQ(profile.GetRandomGenerator(), generator);
    EXPECT_EQ(generator->NextDouble(), FineRandomGenerator(profile.GetRandomSeed(0)).NextDouble());
}

TEST(ProfileCompile, EachStartSeedsTheGeneratorFromTheNameAndTheRunSeed) {
    Store store;
    Profile& profile = *AddProfile(store, "Commuters");
    Settings settings;
    settings.GetAttribute(SettingsAttr::RandomSeed::kAttributeID)->SetValue(7);
    const auto next = [&profile] { return profile.GetRandomGenerator()->NextDouble(); };

    ASSERT_TRUE(profile.Init(&settings));
    FineRandomGenerator expected(profile.GetRandomSeed(7));
    EXPECT_NE(profile.GetRandomSeed(7), profile.GetRandomSeed(0));
    EXPECT_EQ(next(), expected.NextDouble());
    // Already initialised: the sequence goes on.
    ASSERT_TRUE(profile.Init(&settings));
    EXPECT_EQ(next(), expected.NextDouble());
    // Compiling initialises once, too.
    ASSERT_TRUE(profile.CompileForSimulation(&settings));
    EXPECT_EQ(next(), expected.NextDouble());

    // The next start begins again, from the then current seed.
    profile.Fini();
    settings.GetAttribute(SettingsAttr::RandomSeed::kAttributeID)->SetValue(8);
    ASSERT_TRUE(profile.Init(&settings));
    FineRandomGenerator restarted(profile.GetRandomSeed(8));
    EXPECT_EQ(next(), restarted.NextDouble());
    // Without settings the seed's offset is 0.
    profile.Fini();
    ASSERT_TRUE(profile.Init(nullptr));
    EXPECT_EQ(next(), FineRandomGenerator(profile.GetRandomSeed(0)).NextDouble());
}

TEST(ProfileCompile, AvatarsAndNetworksResolveWithTheirWeights) {
    Store store;
    Profile& profile = *AddProfile(store, "P");
    auto* first = AddNamed<AvatarActor>(store, "A1");
    auto* second = AddNamed<AvatarActor>(store, "A2");
    auto* n1 = AddNamed<Network>(store, "N1");
    auto* n2 = AddNamed<Network>(store, "N2");
    const px::GlobalID avatars = AddWeightedGroup(store, "Avatars", {first, second}, {2.0, 2.0});
    const px::GlobalID oneThree = AddWeightedGroup(store, "OneThree", {n1, n2}, {1.0, 3.0});
    const px::GlobalID equal = AddWeightedGroup(store, "Equal", {n1, n2}, {2.0, 2.0});
    const Settings settings;

    const struct {
        const char* what;
        px::GlobalID avatar;
        bool useDefaultNetwork;
        px::GlobalID network;
        std::vector<AvatarActor*> avatars;
        std::vector<double> avatarWeights;
        std::vector<Network*> networks;
        std::vector<double> networkWeights;
    } cases[] = {
        {"nothing chosen", {}, true, {}, {}, {}, {}, {}},
        {"one avatar, one network", first->GetGlobalID(), false, n2->GetGlobalID(), {first}, {1.0}, {n2}, {1.0}},
        {"groups weighing 2 and 2", avatars, false, equal, {first, second}, {0.5, 0.5}, {n1, n2}, {0.5, 0.5}},
        {"a group weighing 1 and 3", {}, false, oneThree, {}, {}, {n1, n2}, {0.25, 0.75}},
        {"a network named on the default network", {}, true, oneThree, {}, {}, {}, {}},
        {"references to nothing", MakeId(90), false, MakeId(91), {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(profile.DeleteCompile());
        profile.SetAvatar(c.avatar);
        Set(profile, PA::UseDefaultNetwork::kAttributeID, c.useDefaultNetwork);
        Set(profile, PA::Network::kAttributeID, c.network);
        // Between runs only the choices count.
        EXPECT_EQ(profile.HasAvatar(), c.avatar.IsValid());
        EXPECT_EQ(profile.HasNetwork(), !c.useDefaultNetwork);

        ASSERT_TRUE(profile.CompileForSimulation(&settings));
        const CompiledProfile& record = *profile.GetCompiledProfile();
        EXPECT_EQ(record.avatars, c.avatars);
        EXPECT_EQ(record.avatarWeights, c.avatarWeights);
        EXPECT_EQ(record.networks, c.networks);
        EXPECT_EQ(record.networkWeights, c.networkWeights);
        EXPECT_EQ(profile.HasAvatar(), !c.avatars.empty());
        EXPECT_EQ(profile.HasNetwork(), !c.networks.empty());
    }
}

TEST(ProfileCompile, EachDrawUsesTheAgentsGeneratorInTurn) {
    Store store;
    Profile& profile = *AddProfile(store, "P");
    const UniformDistribution radius(0.2, 0.3);
    const UniformDistribution speed(1.0, 1.5);
    const NormalDistribution height(1.5, 2.0, 1.75, 0.1);
    const UniformDistribution horizontal(0.5, 1.0);
    const UniformDistribution vertical(1.0, 2.0);
    const UniformDistribution queue(2.0, 3.0);
    const UniformDistribution processing(3.0, 4.0);
    Set(profile, PA::ProfileType::kAttributeID, 0);
    Set(profile, PA::RadiusType::kAttributeID, 0);
    Set(profile, PA::SpeedType::kAttributeID, 0);
    SetDistribution(profile, PA::RadiusDistribution::kAttributeID, radius);
    SetDistribution(profile, PA::SpeedDistribution::kAttributeID, speed);
    SetDistribution(profile, PA::HeightDistribution::kAttributeID, height);
    SetDistribution(profile, PA::HorizontalCostDistribution::kAttributeID, horizontal);
    SetDistribution(profile, PA::VerticalCostDistribution::kAttributeID, vertical);
    SetDistribution(profile, PA::QueueCostDistribution::kAttributeID, queue);
    SetDistribution(profile, PA::ProcessingCostDistribution::kAttributeID, processing);
    const Settings settings;
    ASSERT_TRUE(profile.CompileForSimulation(&settings));

    Agent agent(&profile, -1);
    // A copy of the agent's generator draws what each operation must draw.
    const std::unique_ptr<RandomGenerator> mirror = agent.GetRandomGenerator()->Clone();

    const float r = profile.SampleRadius(&agent);
    EXPECT_EQ(r, static_cast<float>(radius.Sample(*mirror)));
    EXPECT_EQ(agent.GetRadius(), r);
    // The agent wears a new shape of that radius.
    ASSERT_NE(agent.GetBody(), nullptr);
    const auto* shape = dynamic_cast<const AgentGeometry*>(agent.GetBody()->GetGeometry());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(shape->GetAgent(), &agent);
    EXPECT_EQ(shape->GetRadius(), r);

    profile.AssignPersonality(agent);
    const Personality* personality = agent.GetPersonality();
    ASSERT_NE(personality, nullptr);
    EXPECT_EQ(personality->HDistanceCostWeight, static_cast<float>(horizontal.Sample(*mirror)));
    EXPECT_EQ(personality->VDistanceCostWeight, static_cast<float>(vertical.Sample(*mirror)));
    EXPECT_EQ(personality->QueueCostWeight, static_cast<float>(queue.Sample(*mirror)));
    EXPECT_EQ(personality->ProcessingCostWeight, static_cast<float>(processing.Sample(*mirror)));

    const float v = profile.SampleSpeed(&agent);
    EXPECT_EQ(v, static_cast<float>(speed.Sample(*mirror)));
    EXPECT_EQ(agent.GetDesiredSpeed(), v);
    EXPECT_EQ(agent.GetMaxSpeedOnFloor(), v);

    // Stored at single precision, held as a double.
    const float h = profile.SampleHeight(&agent);
    const double drawn = height.Sample(*mirror);
    EXPECT_EQ(h, static_cast<float>(drawn));
    EXPECT_EQ(agent.GetHeight(), static_cast<double>(static_cast<float>(drawn)));

    // Personal space off: 0 and no draw.
    EXPECT_EQ(profile.SamplePersonalSpace(&agent), 0.0f);
    EXPECT_EQ(agent.GetPersonalSpace(), 0.0f);
    EXPECT_EQ(State(*agent.GetRandomGenerator()), State(*mirror));

    // A null agent draws nothing.
    EXPECT_EQ(profile.SampleRadius(nullptr), 0.0f);
    EXPECT_EQ(profile.SampleSpeed(nullptr), 0.0f);
    EXPECT_EQ(profile.SampleHeight(nullptr), 0.0f);
    EXPECT_EQ(profile.SamplePersonalSpace(nullptr), 0.0f);
    EXPECT_EQ(profile.AssignAvatar(nullptr), nullptr);
}

TEST(ProfileCompile, ANegativePersonalSpaceIsStoredAsZeroButReturnedAsDrawn) {
    Store store;
    Profile& profile = *AddProfile(store, "P");
    Set(profile, PA::PersonalSpaceEnabled::kAttributeID, true);
    SetDistribution(profile, PA::PersonalSpaceDistribution::kAttributeID, ConstantDistribution(-0.3));
    const Settings settings;
    ASSERT_TRUE(profile.CompileForSimulation(&settings));
    Agent agent(&profile, -1);
    EXPECT_EQ(profile.SamplePersonalSpace(&agent), -0.3f);
    EXPECT_EQ(agent.GetPersonalSpace(), 0.0f);

    // A uniform one takes one draw.
    ASSERT_TRUE(profile.DeleteCompile());
    SetDistribution(profile, PA::PersonalSpaceDistribution::kAttributeID, UniformDistribution(0.5, 1.0));
    ASSERT_TRUE(profile.CompileForSimulation(&settings));
    const std::unique_ptr<RandomGenerator> mirror = agent.GetRandomGenerator()->Clone();
    const float space = profile.SamplePersonalSpace(&agent);
    EXPECT_EQ(space, static_cast<float>(UniformDistribution(0.5, 1.0).Sample(*mirror)));
    EXPECT_EQ(agent.GetPersonalSpace(), space);
}

TEST(ProfileCompile, AvatarAndNetworkPicksDrawOnlyAmongSeveral) {
    Store store;
    Profile& profile = *AddProfile(store, "P");
    auto* first = AddNamed<AvatarActor>(store, "A1");
    auto* second = AddNamed<AvatarActor>(store, "A2");
    auto* n1 = AddNamed<Network>(store, "N1");
    auto* n2 = AddNamed<Network>(store, "N2");
    const px::GlobalID avatars = AddWeightedGroup(store, "Avatars", {first, second}, {2.0, 2.0});
    const px::GlobalID networks = AddWeightedGroup(store, "Networks", {n1, n2}, {2.0, 2.0});
    const Settings settings;
    Agent agent(&profile, -1);
    RandomGenerator& random = *agent.GetRandomGenerator();

    // Not compiled: nothing is handed out and nothing drawn.
    profile.SetAvatar(first->GetGlobalID());
    Set(profile, PA::UseDefaultNetwork::kAttributeID, false);
    Set(profile, PA::Network::kAttributeID, n1->GetGlobalID());
    std::string before = State(random);
    EXPECT_EQ(profile.AssignAvatar(&agent), nullptr);
    EXPECT_EQ(profile.ChooseNetwork(agent), nullptr);
    EXPECT_EQ(State(random), before);

    // One avatar, one network: no draw.
    ASSERT_TRUE(profile.CompileForSimulation(&settings));
    EXPECT_EQ(profile.AssignAvatar(&agent), first);
    EXPECT_EQ(agent.GetProfileAvatar(), first);
    EXPECT_EQ(profile.ChooseNetwork(agent), n1);
    EXPECT_EQ(State(random), before);

    // Two of each: one draw per pick, by the weights.
    ASSERT_TRUE(profile.DeleteCompile());
    profile.SetAvatar(avatars);
    Set(profile, PA::Network::kAttributeID, networks);
    ASSERT_TRUE(profile.CompileForSimulation(&settings));
    for (int round = 0; round < 8; ++round) {
        const std::unique_ptr<RandomGenerator> mirror = random.Clone();
        const std::vector<double> halves = {0.5, 0.5};
        AvatarActor* avatar = profile.AssignAvatar(&agent);
        EXPECT_EQ(avatar, mirror->ChooseWeightedIndex(halves) == 0 ? first : second);
        EXPECT_EQ(agent.GetProfileAvatar(), avatar);
        Network* network = profile.ChooseNetwork(agent);
        EXPECT_EQ(network, mirror->ChooseWeightedIndex(halves) == 0 ? n1 : n2);
        EXPECT_EQ(State(random), State(*mirror));
    }

    // Compiled on the default network: no network.
    ASSERT_TRUE(profile.DeleteCompile());
    Set(profile, PA::UseDefaultNetwork::kAttributeID, true);
    ASSERT_TRUE(profile.CompileForSimulation(&settings));
    before = State(random);
    EXPECT_EQ(profile.ChooseNetwork(agent), nullptr);
    EXPECT_EQ(State(random), before);
}

TEST(ProfileCompile, TheDescriptionLinesAreAlignedExactly) {
    Profile profile(MakeId(1), 3, "Commuters");
    EXPECT_EQ(Describe(profile, "  "), ExpectedDefaultLines("  ", "Commuters", 3));

    // The direction's side, and the turn rate in degrees also when compiled.
    const struct {
        int bias;
        const char* line;
    } biases[] = {
        {0, "DirectionBias           : 1 (keep left)"},
        {1, "DirectionBias           : 0.5 (keep left)"},
        {2, "DirectionBias           : 0 (no bias)"},
        {3, "DirectionBias           : -0.5 (keep right)"},
    };
    for (const auto& b : biases) {
        Set(profile, PA::DirectionBias::kAttributeID, b.bias);
        EXPECT_EQ(Describe(profile, "").at(4), b.line);
    }
    Store store;
    Profile& compiled = *AddProfile(store, "C", 9);
    Set(compiled, PA::MaxTurnRateInDegrees::kAttributeID, 90.0);
    const Settings settings;
    ASSERT_TRUE(compiled.CompileForSimulation(&settings));
    EXPECT_EQ(Describe(compiled, "").at(9), "TurnRateCapAtSpeedMaxInDegrees   : 90");
}

TEST(ProfileCompile, TheDumpGoesIntoItsFolderWhateverTheName) {
    const TempDir dir;
    const std::filesystem::path folder = dir.Path() / "dumps";

    // The folder is made (one level) and the file written without a prefix.
    Profile commuters(MakeId(1), 3, "Commuters");
    commuters.DumpDescription(folder.string());
    EXPECT_EQ(ReadLines(folder / "Profile_Commuters.txt"), ExpectedDefaultLines("", "Commuters", 3));

    // Writing again replaces what was there.
    {
        std::ofstream old(folder / "Profile_Commuters.txt");
        for (int i = 0; i < 40; ++i) old << "old line\n";
    }
    commuters.DumpDescription(folder.string());
    EXPECT_EQ(ReadLines(folder / "Profile_Commuters.txt"), ExpectedDefaultLines("", "Commuters", 3));

    // Separators in a name cannot lead out of the folder.
    Profile escaping(MakeId(2), 4, "../out");
    EXPECT_EQ(escaping.GetDescriptionFileName(), "Profile_.._out.txt");
    escaping.DumpDescription(folder.string());
    EXPECT_TRUE(std::filesystem::exists(folder / "Profile_.._out.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "out.txt"));

    // Two levels missing: nothing made, nothing written, nothing thrown.
    const std::filesystem::path deep = dir.Path() / "a" / "b";
    commuters.DumpDescription(deep.string());
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "a"));
    // A folder that is a file: nothing either.
    std::ofstream(dir.Path() / "file").put('x');
    commuters.DumpDescription((dir.Path() / "file").string());
    EXPECT_EQ(std::filesystem::file_size(dir.Path() / "file"), 1u);
}

}  // namespace
