// A profile's compiled record, the accessors that read it (or the
// attributes between runs), the per-agent draws and the description.
#include "model/Profile.h"

#include "attributes/DistributionAttributeData.h"
#include "attributes/EnumTables.h"
#include "core/Logger.h"
#include "core/PathUtils.h"
#include "core/StringUtils.h"
#include "math/Distribution.h"
#include "math/FineRandomGenerator.h"
#include "model/CompiledProfile.h"
#include "model/Network.h"
#include "model/ObjectDB.h"
#include "model/Settings.h"
#include "model/actors/AvatarActor.h"
#include "model/attrs/ProfileAttr.h"
#include "model/attrs/SettingsAttr.h"
#include "model/enums/ProfileEnums.h"

#include <filesystem>
#include <numbers>
#include <sstream>
#include <system_error>

namespace PA = ProfileAttr;

namespace {

float DegreesToRadians(double degrees) { return static_cast<float>(degrees * std::numbers::pi / 180.0); }

}  // namespace

// ------------------------------------------------------------ a run

bool Profile::Init(const Settings* settings) {
    if (IsInitialised()) return true;
    if (!SimObject::Init(settings)) return false;
    int projectSeed = 0;
    if (settings != nullptr) {
        projectSeed = settings->GetAttributeData(SettingsAttr::RandomSeed::kAttributeID).GetInt();
    }
    random_ = std::make_shared<FineRandomGenerator>(GetRandomSeed(projectSeed));
    return true;
}

bool Profile::CompileForSimulation(const Settings* settings) {
    if (IsCompiled()) return true;
    if (!SimObject::CompileForSimulation(settings)) return false;

    auto record = std::make_unique<CompiledProfile>();
    record->directionBias = px::DirectionBias::ToFactor(
        static_cast<px::DirectionBias::Type>(GetAttributeData(PA::DirectionBias::kAttributeID).GetInt()));
    record->movementStandard = GetAttributeData(PA::MovementStandard::kAttributeID).GetInt();
    record->shuffleSpeedFactor = static_cast<float>(GetAttributeData(PA::ShuffleSpeedFactor::kAttributeID).GetDouble());
    record->maxTurnRate = DegreesToRadians(GetMaxTurnRateInDegrees());
    record->maxAcceleration = static_cast<float>(GetAttributeData(PA::MaxAcceleration::kAttributeID).GetDouble());

    record->horizontalCostDistribution = CloneDistribution(PA::HorizontalCostDistribution::kAttributeID);
    record->verticalCostDistribution = CloneDistribution(PA::VerticalCostDistribution::kAttributeID);
    record->queueCostDistribution = CloneDistribution(PA::QueueCostDistribution::kAttributeID);
    record->processingCostDistribution = CloneDistribution(PA::ProcessingCostDistribution::kAttributeID);
    record->heightDistribution = CloneDistribution(PA::HeightDistribution::kAttributeID);
    if (GetAttributeData(PA::PersonalSpaceEnabled::kAttributeID).GetBool()) {
        record->personalSpaceDistribution = CloneDistribution(PA::PersonalSpaceDistribution::kAttributeID);
    }
    const int radiusType = GetIntValue(PA::RadiusType::kAttributeID);
    record->radiusDistribution = radiusType != 0 ? GetRadiusPresetDistribution(radiusType)
                                                 : CloneDistribution(PA::RadiusDistribution::kAttributeID);
    const int speedType = GetIntValue(PA::SpeedType::kAttributeID);
    record->speedDistribution = speedType != 0 ? GetSpeedPresetDistribution(speedType)
                                               : CloneDistribution(PA::SpeedDistribution::kAttributeID);

    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    const px::GlobalID avatar = GetAttributeData(PA::Avatar::kAttributeID).GetGlobalID();
    if (db && avatar.IsValid()) {
        db->GatherWeightedObjectsFromObjectOrGroup<AvatarActor>(avatar, record->avatars, record->avatarWeights);
    }
    // The carried action compiles here once agent actions are values.
    if (db && !GetAttributeData(PA::UseDefaultNetwork::kAttributeID).GetBool()) {
        db->GatherWeightedObjectsFromObjectOrGroup<Network>(GetAttributeData(PA::Network::kAttributeID).GetGlobalID(),
                                                            record->networks, record->networkWeights);
        double sum = 0.0;
        for (const double weight : record->networkWeights) sum += weight;
        if (sum > 0.0 && sum != 1.0) {
            for (double& weight : record->networkWeights) weight /= sum;
        }
    }
    compiled_ = std::move(record);
    return true;
}

bool Profile::DeleteCompile() {
    if (!IsCompiled()) return true;
    if (!SimObject::DeleteCompile()) return false;
    compiled_.reset();
    return true;
}

// ------------------------------------------------------------ accessors

std::shared_ptr<Distribution> Profile::CloneDistribution(int attributeId) const {
    const std::unique_ptr<Distribution>& distribution =
        DistributionAttributeData::S_GetDistribution(GetAttributeData(attributeId));
    if (!distribution) return nullptr;
    return std::shared_ptr<Distribution>(distribution->Clone());
}

std::shared_ptr<Distribution> Profile::GetRadiusDistribution() const {
    return compiled_ ? compiled_->radiusDistribution : CloneDistribution(PA::RadiusDistribution::kAttributeID);
}

std::shared_ptr<Distribution> Profile::GetHeightDistribution() const {
    return compiled_ ? compiled_->heightDistribution : CloneDistribution(PA::HeightDistribution::kAttributeID);
}

std::shared_ptr<Distribution> Profile::GetSpeedDistribution() const {
    return compiled_ ? compiled_->speedDistribution : CloneDistribution(PA::SpeedDistribution::kAttributeID);
}

std::shared_ptr<Distribution> Profile::GetPersonalSpaceDistribution() const {
    return compiled_ ? compiled_->personalSpaceDistribution
                     : CloneDistribution(PA::PersonalSpaceDistribution::kAttributeID);
}

std::shared_ptr<Distribution> Profile::GetHorizontalCostDistribution() const {
    return compiled_ ? compiled_->horizontalCostDistribution
                     : CloneDistribution(PA::HorizontalCostDistribution::kAttributeID);
}

std::shared_ptr<Distribution> Profile::GetVerticalCostDistribution() const {
    return compiled_ ? compiled_->verticalCostDistribution
                     : CloneDistribution(PA::VerticalCostDistribution::kAttributeID);
}

std::shared_ptr<Distribution> Profile::GetQueueCostDistribution() const {
    return compiled_ ? compiled_->queueCostDistribution : CloneDistribution(PA::QueueCostDistribution::kAttributeID);
}

std::shared_ptr<Distribution> Profile::GetProcessingCostDistribution() const {
    return compiled_ ? compiled_->processingCostDistribution
                     : CloneDistribution(PA::ProcessingCostDistribution::kAttributeID);
}

float Profile::GetDirectionBias() const {
    if (compiled_) return compiled_->directionBias;
    return px::DirectionBias::ToFactor(
        static_cast<px::DirectionBias::Type>(GetAttributeData(PA::DirectionBias::kAttributeID).GetInt()));
}

int Profile::GetMovementStandard() const {
    return compiled_ ? compiled_->movementStandard : GetAttributeData(PA::MovementStandard::kAttributeID).GetInt();
}

float Profile::GetShuffleSpeedFactor() const {
    if (compiled_) return compiled_->shuffleSpeedFactor;
    return static_cast<float>(GetAttributeData(PA::ShuffleSpeedFactor::kAttributeID).GetDouble());
}

float Profile::GetMaxTurnRate() const {
    return compiled_ ? compiled_->maxTurnRate : DegreesToRadians(GetMaxTurnRateInDegrees());
}

double Profile::GetMaxTurnRateInDegrees() const {
    return GetAttributeData(PA::MaxTurnRateInDegrees::kAttributeID).GetDouble();
}

float Profile::GetMaxAcceleration() const {
    if (compiled_) return compiled_->maxAcceleration;
    return static_cast<float>(GetAttributeData(PA::MaxAcceleration::kAttributeID).GetDouble());
}

bool Profile::IsPersonalSpaceEnabled() const {
    if (compiled_) return compiled_->personalSpaceDistribution != nullptr;
    return GetAttributeData(PA::PersonalSpaceEnabled::kAttributeID).GetBool();
}

bool Profile::HasAvatar() const {
    if (compiled_) return !compiled_->avatars.empty();
    return GetAttributeData(PA::Avatar::kAttributeID).GetGlobalID().IsValid();
}

bool Profile::HasNetwork() const {
    if (compiled_) return !compiled_->networks.empty();
    return !GetAttributeData(PA::UseDefaultNetwork::kAttributeID).GetBool();
}

// ------------------------------------------------------------ per-agent draws

float Profile::SampleRadius(Agent*) const { return 0.0f; }  // TODO(i42)

void Profile::AssignPersonality(Agent&) const {}  // TODO(i42)

float Profile::SampleSpeed(Agent*) const { return 0.0f; }  // TODO(i42)

float Profile::SampleHeight(Agent*) const { return 0.0f; }  // TODO(i42)

float Profile::SamplePersonalSpace(Agent*) const { return 0.0f; }  // TODO(i42)

AvatarActor* Profile::AssignAvatar(Agent*) const { return nullptr; }  // TODO(i42)

Network* Profile::ChooseNetwork(Agent&) const { return nullptr; }  // TODO(i42)

// ------------------------------------------------------------ description

void Profile::WriteDescription(vq::Log&, const std::string&) const {}  // TODO(i42)

std::string Profile::GetDescriptionFileName() const { return MakeSafeFileName("Profile_" + GetName() + ".txt"); }

void Profile::DumpDescription(const std::string&) const {}  // TODO(i42)
