#include "ProjectTestSupport.h"
#include "attributes/DistributionAttributeData.h"
#include "core/Translator.h"
#include "core/XmlTree.h"
#include "math/ContinuousDistributions.h"
#include "math/FineRandomGenerator.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/Network.h"
#include "model/Profile.h"
#include "model/Project.h"
#include "model/attrs/ProfileAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "attributes/IssueSet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace PA = ProfileAttr;
using modeltest::LogCapture;
using modeltest::MakeId;
using modeltest::Store;
using modeltest::TestGroup;

int Int(const Profile& profile, int attributeId) { return profile.GetAttributeData(attributeId).GetInt(); }

const Distribution* Dist(const Profile& profile, int attributeId) {
    return DistributionAttributeData::S_GetDistribution(profile.GetAttributeData(attributeId)).get();
}

::testing::AssertionResult IsNormal(const Distribution* d, double min, double max, double mean, double std) {
    const NormalDistribution expected(min, max, mean, std);
    if (d != nullptr && d->Equals(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (d ? d->ToString() : "none") << " is not " << expected.ToString();
}

::testing::AssertionResult IsConstant(const Distribution* d, double value) {
    const ConstantDistribution expected(value);
    if (d != nullptr && d->Equals(expected)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (d ? d->ToString() : "none") << " is not " << expected.ToString();
}

void Write(Profile& profile, int attributeId, int value) {
    ASSERT_NE(profile.GetAttribute(attributeId), nullptr);
    profile.GetAttribute(attributeId)->SetValue(value);
}

void WriteDistribution(Profile& profile, int attributeId, const std::shared_ptr<Distribution>& distribution) {
    ASSERT_NE(profile.GetAttribute(attributeId), nullptr);
    profile.GetAttribute(attributeId)->SetDistribution(distribution);
}

// The three presets and the movement standard.
std::vector<int> Types(const Profile& p) {
    return {Int(p, PA::ProfileType::kAttributeID), Int(p, PA::SpeedType::kAttributeID),
            Int(p, PA::RadiusType::kAttributeID), Int(p, PA::MovementStandard::kAttributeID)};
}

// Answers "[" + text + "]" for the default profile's name, the text otherwise.
class BracketTranslator {
public:
    BracketTranslator() { Translator::SetDriver(std::make_unique<Driver>()); }
    ~BracketTranslator() { Translator::SetDriver(nullptr); }
    BracketTranslator(const BracketTranslator&) = delete;
    BracketTranslator& operator=(const BracketTranslator&) = delete;

private:
    class Driver : public Translator::TranslatorDriver {
    public:
        std::string Translate(const std::string& context, const std::string& text, int) const override {
            return context == "ctxDefault" && text == "DefaultProfile" ? "[Default]Profile]" : text;
        }
        LocaleId GetLocaleId() const override { return LocaleId(); }
        void SetLocaleId(const LocaleId&) override {}
    };
};

TEST(Profile, ANewProfileHoldsTheCommuterPresetsAndTheTabledDefaults) {
    const Profile profile(MakeId(1), 4, "Commuter");
    EXPECT_EQ(profile.GetObjectType(), 5);
    EXPECT_EQ(profile.GetTypeKey(), "Profile");
    EXPECT_EQ(Types(profile), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(IsNormal(Dist(profile, PA::SpeedDistribution::kAttributeID), 0.65, 2.05, 1.35, 0.25));
    EXPECT_TRUE(IsConstant(Dist(profile, PA::RadiusDistribution::kAttributeID), 0.25));
    EXPECT_TRUE(IsConstant(Dist(profile, PA::HeightDistribution::kAttributeID), 1.75));
    EXPECT_TRUE(IsConstant(Dist(profile, PA::PersonalSpaceDistribution::kAttributeID), 2.0));
    const UniformDistribution costs(0.75, 1.25);
    for (const int id : {PA::HorizontalCostDistribution::kAttributeID, PA::VerticalCostDistribution::kAttributeID,
                         PA::QueueCostDistribution::kAttributeID, PA::ProcessingCostDistribution::kAttributeID}) {
        ASSERT_NE(Dist(profile, id), nullptr);
        EXPECT_TRUE(Dist(profile, id)->Equals(costs)) << profile.GetAttributeName(id);
    }
    EXPECT_EQ(Int(profile, PA::DirectionBias::kAttributeID), 4);
    EXPECT_FALSE(profile.GetAttributeData(PA::PersonalSpaceEnabled::kAttributeID).GetBool());
    EXPECT_TRUE(profile.GetAttributeData(PA::UseDefaultNetwork::kAttributeID).GetBool());
    EXPECT_EQ(profile.GetAttributeData(PA::ShuffleSpeedFactor::kAttributeID).GetDouble(), 0.1);
    EXPECT_EQ(profile.GetAttributeData(PA::MaxTurnRateInDegrees::kAttributeID).GetDouble(), 45.0);
    EXPECT_EQ(profile.GetAttributeData(PA::MaxAcceleration::kAttributeID).GetDouble(), 3.0);
    EXPECT_FALSE(profile.GetAttributeData(PA::Avatar::kAttributeID).GetGlobalID().IsValid());
    EXPECT_FALSE(profile.GetAttributeData(PA::Network::kAttributeID).GetGlobalID().IsValid());

    // Twenty of its own and the object colour; only the references carry flags.
    EXPECT_EQ(profile.GetAttributes().GetAttributeCount(), 21u);
    EXPECT_EQ(profile.GetAttribute(PA::Avatar::kAttributeID)->GetFlags(), 0x40u);
    EXPECT_EQ(profile.GetAttribute(PA::Network::kAttributeID)->GetFlags(), 0x80u);
    EXPECT_EQ(profile.GetAttribute(PA::ProfileType::kAttributeID)->GetFlags(), 0u);
    EXPECT_EQ(profile.GetAttribute(PA::SpeedDistribution::kAttributeID)->GetFlags(), 0u);
    // The defaults are the values a reset goes back to.
    EXPECT_TRUE(profile.GetAttribute(PA::SpeedDistribution::kAttributeID)
                    ->GetDefaultData()
                    .Equals(profile.GetAttributeData(PA::SpeedDistribution::kAttributeID)));

    // A clone is blank.
    const std::unique_ptr<SimObject> clone = profile.Clone();
    ASSERT_NE(dynamic_cast<Profile*>(clone.get()), nullptr);
    EXPECT_EQ(clone->GetName(), "");
    EXPECT_EQ(clone->GetID(), -1);
    EXPECT_FALSE(clone->GetGlobalID().IsValid());
    const Profile blank(px::GlobalID(), -1, "");
    EXPECT_TRUE(clone->IsEqual(&blank));

    // The generator is seeded from the name.
    ASSERT_NE(profile.GetRandomGenerator(), nullptr);
    FineRandomGenerator expected(profile.GetRandomSeed(0));
    EXPECT_EQ(profile.GetRandomGenerator()->NextDouble(), expected.NextDouble());
}

TEST(Profile, PresetTablesAndTheirMappings) {
    struct Row {
        int type;
        bool constantSpeed;
        double speed[4];
        bool constantRadius;
        double radius[4];
    };
    const Row rows[] = {
        {1, false, {0.65, 2.05, 1.35, 0.25}, true, {0.25}},
        {2, true, {1.19}, true, {0.25}},
        {3, false, {1.1, 1.9, 1.53, 0.13}, false, {0.12, 0.22, 0.17, 0.017}},
        {4, true, {0.58}, false, {0.35, 0.44, 0.39, 0.015}},
        {5, true, {0.8}, false, {0.12, 0.29, 0.22, 0.028}},
        {6, false, {1.1, 1.9, 1.53, 0.13}, false, {0.12, 0.29, 0.22, 0.028}},
        {7, false, {0.65, 2.05, 1.53, 0.23}, false, {0.24, 0.36, 0.3, 0.02}},
        {8, false, {0.9, 1.8, 1.32, 0.15}, false, {0.35, 0.44, 0.39, 0.015}},
        {9, false, {1.0, 1.9, 1.37, 0.15}, false, {0.35, 0.44, 0.39, 0.015}},
    };
    const auto check = [](const Row& row, int asked) {
        SCOPED_TRACE(asked);
        const std::shared_ptr<Distribution> speed = Profile::GetSpeedPresetDistribution(asked);
        const std::shared_ptr<Distribution> radius = Profile::GetRadiusPresetDistribution(asked);
        if (row.constantSpeed) {
            EXPECT_TRUE(IsConstant(speed.get(), row.speed[0]));
        } else {
            EXPECT_TRUE(IsNormal(speed.get(), row.speed[0], row.speed[1], row.speed[2], row.speed[3]));
        }
        if (row.constantRadius) {
            EXPECT_TRUE(IsConstant(radius.get(), row.radius[0]));
        } else {
            EXPECT_TRUE(IsNormal(radius.get(), row.radius[0], row.radius[1], row.radius[2], row.radius[3]));
        }
    };
    for (const Row& row : rows) {
        check(row, row.type);
        EXPECT_EQ(Profile::GetSpeedTypeForProfileType(row.type), row.type);
        EXPECT_EQ(Profile::GetRadiusTypeForProfileType(row.type), row.type);
    }
    // Every other value stands for the commuter row and maps to 1.
    for (const int other : {0, -1, 10, 1000}) {
        check(rows[0], other);
        EXPECT_EQ(Profile::GetSpeedTypeForProfileType(other), 1);
        EXPECT_EQ(Profile::GetRadiusTypeForProfileType(other), 1);
        EXPECT_EQ(Profile::GetMovementStandardForProfileType(other), 1);
    }
    EXPECT_EQ(Profile::GetMovementStandardForProfileType(3), 1);
    // A new distribution per call.
    EXPECT_NE(Profile::GetSpeedPresetDistribution(3), Profile::GetSpeedPresetDistribution(3));
}

TEST(Profile, ChoosingAPresetKeepsTypesAndDistributionsConsistent) {
    Profile profile(MakeId(1), 1, "P");
    // A speed preset of its own makes the profile custom; going back to the
    // commuter speed restores its distribution but not the profile preset.
    Write(profile, PA::SpeedType::kAttributeID, 2);
    EXPECT_TRUE(IsConstant(Dist(profile, PA::SpeedDistribution::kAttributeID), 1.19));
    EXPECT_EQ(Types(profile), (std::vector<int>{0, 2, 1, 1}));
    Write(profile, PA::SpeedType::kAttributeID, 1);
    EXPECT_TRUE(IsNormal(Dist(profile, PA::SpeedDistribution::kAttributeID), 0.65, 2.05, 1.35, 0.25));
    EXPECT_EQ(Types(profile), (std::vector<int>{0, 1, 1, 1}));

    // A profile preset sets both presets and their distributions.
    Write(profile, PA::ProfileType::kAttributeID, 7);
    EXPECT_EQ(Types(profile), (std::vector<int>{7, 7, 7, 1}));
    EXPECT_TRUE(IsNormal(Dist(profile, PA::SpeedDistribution::kAttributeID), 0.65, 2.05, 1.53, 0.23));
    EXPECT_TRUE(IsNormal(Dist(profile, PA::RadiusDistribution::kAttributeID), 0.24, 0.36, 0.3, 0.02));
    Write(profile, PA::ProfileType::kAttributeID, 1);
    EXPECT_EQ(Types(profile), (std::vector<int>{1, 1, 1, 1}));
    EXPECT_TRUE(IsConstant(Dist(profile, PA::RadiusDistribution::kAttributeID), 0.25));
    // Custom changes nothing else.
    Write(profile, PA::ProfileType::kAttributeID, 0);
    EXPECT_EQ(Types(profile), (std::vector<int>{0, 1, 1, 1}));
    EXPECT_TRUE(IsNormal(Dist(profile, PA::SpeedDistribution::kAttributeID), 0.65, 2.05, 1.35, 0.25));

    // A radius equal to the preset keeps it; another makes both custom.
    Write(profile, PA::ProfileType::kAttributeID, 2);
    profile.SetRadius(0.25);
    EXPECT_EQ(Types(profile), (std::vector<int>{2, 2, 2, 1}));
    profile.SetRadius(0.3);
    EXPECT_EQ(Types(profile), (std::vector<int>{0, 2, 0, 1}));
    EXPECT_TRUE(IsConstant(Dist(profile, PA::RadiusDistribution::kAttributeID), 0.3));

    // Another movement standard makes only the profile custom.
    Write(profile, PA::ProfileType::kAttributeID, 3);
    Write(profile, PA::MovementStandard::kAttributeID, 2);
    EXPECT_EQ(Types(profile), (std::vector<int>{0, 3, 3, 2}));
    EXPECT_TRUE(IsNormal(Dist(profile, PA::SpeedDistribution::kAttributeID), 1.1, 1.9, 1.53, 0.13));

    // A hand-edited speed under a preset turns the speed preset, then the
    // profile, to custom and keeps the edit.
    Write(profile, PA::ProfileType::kAttributeID, 3);
    EXPECT_EQ(Types(profile), (std::vector<int>{3, 3, 3, 1}));
    WriteDistribution(profile, PA::SpeedDistribution::kAttributeID, std::make_shared<ConstantDistribution>(1.0));
    EXPECT_EQ(Types(profile), (std::vector<int>{0, 0, 3, 1}));
    EXPECT_TRUE(IsConstant(Dist(profile, PA::SpeedDistribution::kAttributeID), 1.0));
    // A custom speed preset loads nothing.
    Write(profile, PA::SpeedType::kAttributeID, 0);
    EXPECT_TRUE(IsConstant(Dist(profile, PA::SpeedDistribution::kAttributeID), 1.0));

    // Height and avatar are plain writes.
    profile.SetHeight(1.6);
    EXPECT_TRUE(IsConstant(Dist(profile, PA::HeightDistribution::kAttributeID), 1.6));
    profile.SetAvatar(MakeId(9));
    EXPECT_EQ(profile.GetAttributeData(PA::Avatar::kAttributeID).GetGlobalID(), MakeId(9));
    profile.SetAvatar(px::GlobalID());
    EXPECT_FALSE(profile.GetAttributeData(PA::Avatar::kAttributeID).GetGlobalID().IsValid());
}

TEST(Profile, TheUpdateGuardSuspendsThePresetRules) {
    Profile profile(MakeId(1), 1, "P");
    profile.SetStateFlag(SimObject::FlagUpdateGuard, true);
    Write(profile, PA::ProfileType::kAttributeID, 5);
    Write(profile, PA::SpeedType::kAttributeID, 2);
    EXPECT_EQ(Types(profile), (std::vector<int>{5, 2, 1, 1}));
    EXPECT_TRUE(IsNormal(Dist(profile, PA::SpeedDistribution::kAttributeID), 0.65, 2.05, 1.35, 0.25));
    profile.SetStateFlag(SimObject::FlagUpdateGuard, false);
    Write(profile, PA::ProfileType::kAttributeID, 4);
    EXPECT_EQ(Types(profile), (std::vector<int>{4, 4, 4, 1}));
}

TEST(Profile, EnabledRules) {
    Profile profile(MakeId(1), 1, "P");
    const auto enabled = [&profile](int id) { return profile.IsAttributeEnabled(id); };
    // Under a profile preset every preset setting is fixed.
    for (const int id : {PA::SpeedType::kAttributeID, PA::RadiusType::kAttributeID,
                         PA::MovementStandard::kAttributeID, PA::SpeedDistribution::kAttributeID,
                         PA::RadiusDistribution::kAttributeID}) {
        EXPECT_FALSE(enabled(id)) << profile.GetAttributeName(id);
    }
    EXPECT_TRUE(enabled(PA::ProfileType::kAttributeID));
    EXPECT_TRUE(enabled(PA::HeightDistribution::kAttributeID));
    EXPECT_TRUE(enabled(PA::Avatar::kAttributeID));
    EXPECT_FALSE(enabled(PA::Network::kAttributeID));
    EXPECT_FALSE(enabled(PA::PersonalSpaceDistribution::kAttributeID));

    // Custom profile, speed preset 2: the types are open, the speed is not.
    Write(profile, PA::SpeedType::kAttributeID, 2);
    ASSERT_EQ(Int(profile, PA::ProfileType::kAttributeID), 0);
    EXPECT_TRUE(enabled(PA::SpeedType::kAttributeID));
    EXPECT_TRUE(enabled(PA::RadiusType::kAttributeID));
    EXPECT_TRUE(enabled(PA::MovementStandard::kAttributeID));
    EXPECT_FALSE(enabled(PA::SpeedDistribution::kAttributeID));
    EXPECT_FALSE(enabled(PA::RadiusDistribution::kAttributeID));
    Write(profile, PA::SpeedType::kAttributeID, 0);
    EXPECT_TRUE(enabled(PA::SpeedDistribution::kAttributeID));
    // A profile preset fixes the speed even while its speed preset is custom.
    profile.SetStateFlag(SimObject::FlagUpdateGuard, true);
    Write(profile, PA::ProfileType::kAttributeID, 3);
    profile.SetStateFlag(SimObject::FlagUpdateGuard, false);
    ASSERT_EQ(Int(profile, PA::SpeedType::kAttributeID), 0);
    EXPECT_FALSE(enabled(PA::SpeedDistribution::kAttributeID));

    profile.GetAttribute(PA::UseDefaultNetwork::kAttributeID)->SetValue(false);
    EXPECT_TRUE(enabled(PA::Network::kAttributeID));
    profile.GetAttribute(PA::PersonalSpaceEnabled::kAttributeID)->SetValue(true);
    EXPECT_TRUE(enabled(PA::PersonalSpaceDistribution::kAttributeID));
}

TEST(Profile, AvatarAndNetworkReferencesAreFiltered) {
    Store store;
    SimObject* avatar = modeltest::AddTo(*store, modeltest::MakeObject("Avatar", 0, 12));
    SimObject* floor = modeltest::AddTo(*store, modeltest::MakeObject("Floor", 0, 2));
    SimObject* network = modeltest::AddTo(*store, modeltest::MakeObject("Net", 20));
    auto* avatars = static_cast<TestGroup*>(store->AddObject(std::make_unique<TestGroup>("Avatars")));
    avatars->SetMembers({floor->GetGlobalID(), avatar->GetGlobalID()});
    auto* floors = static_cast<TestGroup*>(store->AddObject(std::make_unique<TestGroup>("Floors")));
    floors->SetMembers({floor->GetGlobalID()});
    auto* networks = static_cast<TestGroup*>(store->AddObject(std::make_unique<TestGroup>("Networks")));
    networks->SetMembers({network->GetGlobalID()});

    const Profile profile(MakeId(1), 1, "P");
    const auto filterOf = [&profile](int id) {
        const BaseAttributeTraits& traits = profile.GetAttribute(id)->GetTraits();
        EXPECT_TRUE(traits.HasObjectFilter(1));
        EXPECT_FALSE(traits.HasObjectFilter(0));
        EXPECT_EQ(traits.GetObjectFilter(2), nullptr);
        return traits.GetObjectFilter(1)->get();
    };
    const ObjectFilter* forAvatar = filterOf(PA::Avatar::kAttributeID);
    EXPECT_TRUE(forAvatar->Includes(avatar));
    EXPECT_TRUE(forAvatar->Includes(avatars));
    EXPECT_FALSE(forAvatar->Includes(floor));
    EXPECT_FALSE(forAvatar->Includes(floors));
    EXPECT_EQ(forAvatar->GetDisplayTextSource(), "");

    const ObjectFilter* forNetwork = filterOf(PA::Network::kAttributeID);
    EXPECT_TRUE(forNetwork->Includes(network));
    EXPECT_TRUE(forNetwork->Includes(networks));
    EXPECT_FALSE(forNetwork->Includes(avatar));
    EXPECT_FALSE(forNetwork->Includes(floors));
    EXPECT_EQ(forNetwork->GetDisplayTextSource(), "Networks");
    EXPECT_EQ(forNetwork->GetDisplayContext(), "ctxCollectionMemberSuffix");
    EXPECT_EQ(PA::Network::kObjectFilter.get(), forNetwork);
}

TEST(Profile, NetworksThatAreGoneOrDisabled) {
    Store store;
    auto* profile = static_cast<Profile*>(store->AddObject(std::make_unique<Profile>(MakeId(1), 5, "P")));
    auto* first = static_cast<Network*>(store->AddObject(std::make_unique<Network>(px::GlobalID(), -1, "N1")));
    auto* second = static_cast<Network*>(store->AddObject(std::make_unique<Network>(px::GlobalID(), -1, "N2")));
    auto* networks = static_cast<TestGroup*>(store->AddObject(std::make_unique<TestGroup>("Networks")));
    networks->SetMembers({first->GetGlobalID(), second->GetGlobalID()});
    SimObject* floor = modeltest::AddTo(*store, modeltest::MakeObject("Floor", 0, 2));
    const auto useDefault = [profile] {
        return profile->GetAttributeData(PA::UseDefaultNetwork::kAttributeID).GetBool();
    };
    const auto choose = [profile](const px::GlobalID& id) {
        profile->GetAttribute(PA::UseDefaultNetwork::kAttributeID)->SetValue(false);
        profile->GetAttribute(PA::Network::kAttributeID)->SetValue(id);
    };
    const auto disabledNetworkIssues = [profile] {
        IssueSet issues;
        profile->Validate(issues);
        std::vector<std::shared_ptr<Issue>> found;
        for (const auto& issue : issues.GetIssues()) {
            if (issue->GetCode() == 5003) found.push_back(issue);
        }
        return found;
    };
    const auto disable = [](SimObject* object, bool off) {
        object->GetAttribute(SimObjectAttr::Enabled::kAttributeID)->SetValue(!off);
    };

    // A group of two disabled networks: 5003, a warning naming the group.
    choose(networks->GetGlobalID());
    disable(first, true);
    disable(second, true);
    profile->PrepareForCompile();
    EXPECT_FALSE(useDefault());
    const auto found = disabledNetworkIssues();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found.front()->GetCategory(), 2);
    EXPECT_EQ(found.front()->GetData("ReferenceGlobalIDs").GetVectorGlobalIDRef(),
              (std::vector<px::GlobalID>{networks->GetGlobalID()}));
    // One enabled: none. A single network named directly acts alike.
    disable(second, false);
    EXPECT_TRUE(disabledNetworkIssues().empty());
    choose(first->GetGlobalID());
    EXPECT_EQ(disabledNetworkIssues().size(), 1u);
    // On the default network nothing is looked at.
    profile->GetAttribute(PA::UseDefaultNetwork::kAttributeID)->SetValue(true);
    EXPECT_TRUE(disabledNetworkIssues().empty());

    // An id naming nothing, a floor, a deleted network: back to the default
    // network, no issue.
    for (const px::GlobalID& gone : {MakeId(99), floor->GetGlobalID(), second->GetGlobalID()}) {
        choose(gone);
        if (gone == second->GetGlobalID()) store->RemoveObject(second);
        profile->PrepareForCompile();
        EXPECT_TRUE(useDefault());
        EXPECT_TRUE(disabledNetworkIssues().empty());
    }
}

TEST(Profile, TheStoreKeepsProfilesInTheirTableAndRefusesATakenId) {
    Store store;
    auto* first = static_cast<Profile*>(store->AddObject(std::make_unique<Profile>(MakeId(1), 5, "Adults")));
    EXPECT_EQ(store->GetObject<Profile>(5), first);
    std::vector<int> ids;
    store->GetObjectIDs(5, ids);
    EXPECT_EQ(ids, std::vector<int>{5});

    LogCapture log;
    SimObject* second = store->AddObject(std::make_unique<Profile>(MakeId(2), 5, "Children"));
    EXPECT_EQ(log.Text(),
              "[WARNING] Internal DB: Attempt to add new 5 using existing ID: new=(Children,5), existing=(Adults,5).\n");
    EXPECT_EQ(store->GetObject<Profile>(5), first);
    store->RemoveObject(second);
    EXPECT_EQ(store->GetObject<Profile>(5), first);
    store->RemoveObject(first);
    EXPECT_EQ(store->GetObject<Profile>(5), nullptr);
}

TEST(Profile, ASavedProfileReadsBackWithTheSameValues) {
    // Settings that cross each other's rules on the way in: a custom
    // profile with a preset speed, a hand-made radius and another standard.
    Profile source(MakeId(1), 3, "Mixed");
    Write(source, PA::SpeedType::kAttributeID, 4);
    source.SetRadius(0.31);
    Write(source, PA::MovementStandard::kAttributeID, 2);
    source.SetHeight(1.5);
    source.GetAttribute(PA::UseDefaultNetwork::kAttributeID)->SetValue(false);
    source.GetAttribute(PA::Network::kAttributeID)->SetValue(MakeId(7));
    ASSERT_EQ(Types(source), (std::vector<int>{0, 4, 0, 2}));

    const std::vector<std::vector<int>> presets = {{0, 4, 0, 2}, {8, 8, 8, 1}, {0, 0, 2, 1}};
    for (std::size_t i = 0; i < presets.size(); ++i) {
        SCOPED_TRACE(i);
        if (i == 1) Write(source, PA::ProfileType::kAttributeID, 8);
        if (i == 2) {
            Write(source, PA::RadiusType::kAttributeID, 2);
            WriteDistribution(source, PA::SpeedDistribution::kAttributeID,
                              std::make_shared<UniformDistribution>(1.0, 1.4));
        }
        ASSERT_EQ(Types(source), presets[i]);
        xml::Group group("Mixed");
        ASSERT_TRUE(source.WriteXml(&group));
        Profile read(px::GlobalID(), -1, "");
        ASSERT_TRUE(read.ReadXml(&group));
        EXPECT_TRUE(read.IsEqual(&source));
        EXPECT_EQ(Types(read), presets[i]);
    }
}

TEST(Profile, ANewProjectHoldsOnlyTheDefaultProfile) {
    projecttest::RegistryApplication application;
    Project project;
    projecttest::ProjectMsgRecorder messages(project);
    project.CreateNew();
    EXPECT_TRUE(project.IsOpen());
    EXPECT_FALSE(project.IsCompiled());
    EXPECT_EQ(application.lines, (std::vector<std::string>{"register 1"}));
    EXPECT_EQ(messages.lines, (std::vector<std::string>{"open"}));

    ObjectDB& db = *project.GetObjectDB();
    ASSERT_EQ(db.GetObjectCount(), 1u);
    auto* profile = db.GetObject<Profile>(Profile::GetDefaultProfileGlobalID());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->GetName(), "DefaultProfile");
    EXPECT_EQ(profile->GetGlobalID().ToString(), "a83e5662-81c5-4e8d-9823-a6e9fb979967");
    EXPECT_GE(profile->GetID(), 0);
    EXPECT_TRUE(profile->IsInitialised());
    EXPECT_EQ(project.GetProfile(profile->GetID()), profile);
    EXPECT_EQ(project.GetProfile(profile->GetID() + 1), nullptr);
    EXPECT_EQ(project.GetProfile(-1), nullptr);

    // A second call closes the first project and starts afresh; the
    // translated name loses its brackets.
    const px::GlobalID first = project.GetInstanceGlobalID();
    {
        const BracketTranslator translator;
        project.CreateNew();
    }
    EXPECT_NE(project.GetInstanceGlobalID(), first);
    EXPECT_EQ(messages.lines, (std::vector<std::string>{"open", "close", "open"}));
    EXPECT_EQ(application.lines, (std::vector<std::string>{"register 1", "unregister 1", "register 2"}));
    ASSERT_EQ(db.GetObjectCount(), 1u);
    profile = db.GetObject<Profile>(Profile::GetDefaultProfileGlobalID());
    ASSERT_NE(profile, nullptr);
    EXPECT_EQ(profile->GetName(), "DefaultProfile");
    const int id = profile->GetID();
    project.Close();
    EXPECT_EQ(project.GetProfile(id), nullptr);
}

}  // namespace
