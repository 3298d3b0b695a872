#include "model/Profile.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "math/ContinuousDistributions.h"
#include "math/FineRandomGenerator.h"
#include "attributes/IssueSet.h"
#include "model/CompiledProfile.h"
#include "model/Network.h"
#include "model/ObjectDB.h"
#include "model/attrs/ProfileAttr.h"
#include "model/issues/SimObjectIssue.h"

namespace PA = ProfileAttr;

namespace {

// References to disabled networks are the profile's own to report.
constexpr std::uint32_t kDisabledReferencesAccepted = 0x80;

// A normal distribution as (minimum, maximum, mean, standard deviation); a
// constant one by its value alone.
struct PresetRow {
    double speed[4];
    double radius[4];
    bool constantSpeed;
    bool constantRadius;
};

// Rows 1 to 9; row 1 also stands for every value outside 2 to 9.
const PresetRow& GetPresetRow(int type) {
    static const PresetRow kRows[] = {
        {{0.65, 2.05, 1.35, 0.25}, {0.25, 0, 0, 0}, false, true},        // 1 Fruin commuter
        {{1.19, 0, 0, 0}, {0.25, 0, 0, 0}, true, true},                  // 2 PD 7974
        {{1.1, 1.9, 1.53, 0.13}, {0.12, 0.22, 0.17, 0.017}, false, false},  // 3 LUL Non-PRM
        {{0.58, 0, 0, 0}, {0.35, 0.44, 0.39, 0.015}, true, false},        // 4 LUL Wheelchair
        {{0.8, 0, 0, 0}, {0.12, 0.29, 0.22, 0.028}, true, false},         // 5 LUL Mobility impaired
        {{1.1, 1.9, 1.53, 0.13}, {0.12, 0.29, 0.22, 0.028}, false, false},  // 6 LUL Small luggage
        {{0.65, 2.05, 1.53, 0.23}, {0.24, 0.36, 0.3, 0.02}, false, false},  // 7 LUL Large luggage
        {{0.9, 1.8, 1.32, 0.15}, {0.35, 0.44, 0.39, 0.015}, false, false},  // 8 LUL Heavy luggage
        {{1.0, 1.9, 1.37, 0.15}, {0.35, 0.44, 0.39, 0.015}, false, false},  // 9 LUL Adult with child
    };
    const int index = type >= 2 && type <= 9 ? type - 1 : 0;
    return kRows[index];
}

std::shared_ptr<Distribution> MakePreset(const double (&values)[4], bool constant) {
    if (constant) return std::make_shared<ConstantDistribution>(values[0]);
    return std::make_shared<NormalDistribution>(values[0], values[1], values[2], values[3]);
}

}  // namespace

Profile::Profile(const px::GlobalID& globalId, int id, const std::string& name)
    : SimObject(globalId, id, name), random_(std::make_shared<FineRandomGenerator>(GetRandomSeed(0))) {
    const ConstantDistribution height(1.75);
    const ConstantDistribution personalSpace(2.0);
    const UniformDistribution costs(0.75, 1.25);
    AddAttribute(std::make_unique<PA::ProfileType>());
    AddAttribute(std::make_unique<PA::SpeedType>());
    AddAttribute(std::make_unique<PA::SpeedDistribution>(DistributionAttributeData(GetSpeedPresetDistribution(1).get())));
    AddAttribute(std::make_unique<PA::RadiusType>());
    AddAttribute(std::make_unique<PA::RadiusDistribution>(DistributionAttributeData(GetRadiusPresetDistribution(1).get())));
    AddAttribute(std::make_unique<PA::HeightDistribution>(DistributionAttributeData(&height)));
    AddAttribute(std::make_unique<PA::DirectionBias>());
    AddAttribute(std::make_unique<PA::MovementStandard>());
    // The carried action joins here once agent actions are values.
    AddAttributeWithFlags(std::make_unique<PA::Avatar>(), Attribute::EmptyAllowed);
    AddAttribute(std::make_unique<PA::PersonalSpaceEnabled>());
    AddAttribute(std::make_unique<PA::PersonalSpaceDistribution>(DistributionAttributeData(&personalSpace)));
    AddAttribute(std::make_unique<PA::ShuffleSpeedFactor>());
    AddAttribute(std::make_unique<PA::MaxTurnRateInDegrees>());
    AddAttribute(std::make_unique<PA::MaxAcceleration>());
    AddAttribute(std::make_unique<PA::UseDefaultNetwork>());
    AddAttributeWithFlags(std::make_unique<PA::Network>(), kDisabledReferencesAccepted);
    AddAttribute(std::make_unique<PA::HorizontalCostDistribution>(DistributionAttributeData(&costs)));
    AddAttribute(std::make_unique<PA::VerticalCostDistribution>(DistributionAttributeData(&costs)));
    AddAttribute(std::make_unique<PA::QueueCostDistribution>(DistributionAttributeData(&costs)));
    AddAttribute(std::make_unique<PA::ProcessingCostDistribution>(DistributionAttributeData(&costs)));
}

Profile::~Profile() = default;

std::unique_ptr<SimObject> Profile::Clone() const { return std::make_unique<Profile>(px::GlobalID(), -1, ""); }

int Profile::GetObjectType() const { return 5; }

const px::GlobalID& Profile::GetDefaultProfileGlobalID() {
    static const px::GlobalID id = px::GlobalID::S_FromString("a83e5662-81c5-4e8d-9823-a6e9fb979967");
    return id;
}

// ------------------------------------------------------------ presets

std::shared_ptr<Distribution> Profile::GetSpeedPresetDistribution(int speedType) {
    const PresetRow& row = GetPresetRow(speedType);
    return MakePreset(row.speed, row.constantSpeed);
}

std::shared_ptr<Distribution> Profile::GetRadiusPresetDistribution(int radiusType) {
    const PresetRow& row = GetPresetRow(radiusType);
    return MakePreset(row.radius, row.constantRadius);
}

int Profile::GetSpeedTypeForProfileType(int profileType) {
    return profileType >= 2 && profileType <= 9 ? profileType : 1;
}

int Profile::GetRadiusTypeForProfileType(int profileType) {
    return profileType >= 2 && profileType <= 9 ? profileType : 1;
}

int Profile::GetMovementStandardForProfileType(int) { return 1; }

// ------------------------------------------------------------ route network

std::vector<Network*> Profile::GetChosenNetworks() const {
    std::vector<Network*> networks;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return networks;
    db->GatherObjectsFromObjectOrGroup<Network>(GetAttributeData(PA::Network::kAttributeID).GetGlobalID(), networks);
    return networks;
}

void Profile::PrepareForCompile() {
    SimObject::PrepareForCompile();
    if (GetAttributeData(PA::UseDefaultNetwork::kAttributeID).GetBool()) return;
    if (!GetChosenNetworks().empty()) return;
    if (Attribute* attribute = GetAttribute(PA::UseDefaultNetwork::kAttributeID)) attribute->SetValue(true);
}

bool Profile::Validate(IssueSet& issues) {
    const bool result = SimObject::Validate(issues);
    if (GetAttributeData(PA::UseDefaultNetwork::kAttributeID).GetBool()) return result;
    const std::vector<Network*> networks = GetChosenNetworks();
    if (networks.empty()) return result;
    for (const Network* network : networks) {
        if (network->IsEnabled()) return result;
    }
    issues.PushSubject(this);
    issues.AddIssue(
        SimObjectIssue::MakeReferencesDisabledNetwork(GetAttributeData(PA::Network::kAttributeID).GetGlobalID()));
    issues.PopContext();
    return result;
}

// ------------------------------------------------------------ writes

void Profile::SetAvatar(const px::GlobalID& avatar) {
    if (Attribute* attribute = GetAttribute(PA::Avatar::kAttributeID)) attribute->SetValue(avatar);
}

void Profile::SetRadius(double radius) {
    WriteDistribution(PA::RadiusDistribution::kAttributeID, std::make_shared<ConstantDistribution>(radius));
}

void Profile::SetHeight(double height) {
    WriteDistribution(PA::HeightDistribution::kAttributeID, std::make_shared<ConstantDistribution>(height));
}

int Profile::GetIntValue(int attributeId) const { return GetAttributeData(attributeId).GetInt(); }

void Profile::WriteInt(int attributeId, int value) {
    if (Attribute* attribute = GetAttribute(attributeId)) attribute->SetValue(value);
}

void Profile::WriteDistribution(int attributeId, const std::shared_ptr<Distribution>& distribution) {
    if (Attribute* attribute = GetAttribute(attributeId)) attribute->SetDistribution(distribution);
}

// ------------------------------------------------------------ rules

bool Profile::IsAttributeEnabled(const Attribute& attribute) const {
    if (!SimObject::IsAttributeEnabled(attribute)) return false;
    const int id = attribute.GetID();
    const bool customProfile = GetIntValue(PA::ProfileType::kAttributeID) == 0;
    if (id == PA::SpeedType::kAttributeID || id == PA::RadiusType::kAttributeID ||
        id == PA::MovementStandard::kAttributeID) {
        return customProfile;
    }
    if (id == PA::SpeedDistribution::kAttributeID) {
        return customProfile && GetIntValue(PA::SpeedType::kAttributeID) == 0;
    }
    if (id == PA::RadiusDistribution::kAttributeID) {
        return customProfile && GetIntValue(PA::RadiusType::kAttributeID) == 0;
    }
    if (id == PA::Network::kAttributeID) return !GetAttributeData(PA::UseDefaultNetwork::kAttributeID).GetBool();
    if (id == PA::PersonalSpaceDistribution::kAttributeID) {
        return GetAttributeData(PA::PersonalSpaceEnabled::kAttributeID).GetBool();
    }
    return true;
}

void Profile::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    SimObject::HandleAttributeChange(attribute, oldValue);
    if (HasStateFlag(FlagUpdateGuard)) return;
    const int id = attribute.GetID();
    if (id == PA::ProfileType::kAttributeID) {
        const int type = attribute.GetData().GetInt();
        if (type == 0) return;
        WriteInt(PA::SpeedType::kAttributeID, GetSpeedTypeForProfileType(type));
        WriteInt(PA::RadiusType::kAttributeID, GetRadiusTypeForProfileType(type));
        WriteInt(PA::MovementStandard::kAttributeID, GetMovementStandardForProfileType(type));
    } else if (id == PA::SpeedType::kAttributeID) {
        OnPresetTypeChanged(attribute.GetData().GetInt(), PA::SpeedDistribution::kAttributeID,
                            &GetSpeedPresetDistribution, &GetSpeedTypeForProfileType);
    } else if (id == PA::SpeedDistribution::kAttributeID) {
        OnPresetDistributionChanged(attribute.GetData(), PA::SpeedType::kAttributeID, &GetSpeedPresetDistribution);
    } else if (id == PA::RadiusType::kAttributeID) {
        OnPresetTypeChanged(attribute.GetData().GetInt(), PA::RadiusDistribution::kAttributeID,
                            &GetRadiusPresetDistribution, &GetRadiusTypeForProfileType);
    } else if (id == PA::RadiusDistribution::kAttributeID) {
        OnPresetDistributionChanged(attribute.GetData(), PA::RadiusType::kAttributeID, &GetRadiusPresetDistribution);
    } else if (id == PA::MovementStandard::kAttributeID) {
        if (attribute.GetData().GetInt() != 1) WriteInt(PA::ProfileType::kAttributeID, 0);
    }
}

void Profile::OnPresetTypeChanged(int type, int distributionId, std::shared_ptr<Distribution> (*preset)(int),
                                  int (*typeForProfile)(int)) {
    if (type != 0) WriteDistribution(distributionId, preset(type));
    if (type == typeForProfile(GetIntValue(PA::ProfileType::kAttributeID))) return;
    WriteInt(PA::ProfileType::kAttributeID, 0);
}

void Profile::OnPresetDistributionChanged(const AttributeData& value, int typeId,
                                          std::shared_ptr<Distribution> (*preset)(int)) {
    const std::unique_ptr<Distribution>& distribution = DistributionAttributeData::S_GetDistribution(value);
    const std::shared_ptr<Distribution> expected = preset(GetIntValue(typeId));
    if (distribution && distribution->Equals(*expected)) return;
    WriteInt(typeId, 0);
    WriteInt(PA::ProfileType::kAttributeID, 0);
}
