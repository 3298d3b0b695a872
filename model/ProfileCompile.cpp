// A profile's compiled record, the accessors that read it (or the
// attributes between runs), the per-agent draws and the description.
#include "model/Profile.h"

#include "attributes/DistributionAttributeData.h"
#include "attributes/EnumTables.h"
#include "engine/agents/Agent.h"
#include "engine/agents/AgentGeometry.h"
#include "engine/agents/Personality.h"
#include "core/EnumStringTable.h"
#include "core/Logger.h"
#include "core/PathUtils.h"
#include "core/StringUtils.h"
#include "math/Distribution.h"
#include "math/FineRandomGenerator.h"
#include "math/RoughRandomGenerator.h"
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

namespace {

// A distribution a broken project left empty draws nothing and gives 0.
float Draw(const std::shared_ptr<Distribution>& distribution, RandomGenerator& random) {
    return distribution ? static_cast<float>(distribution->Sample(random)) : 0.0f;
}

}  // namespace

float Profile::SampleRadius(Agent* agent) const {
    if (agent == nullptr) return 0.0f;
    const float radius = Draw(GetRadiusDistribution(), *agent->GetRandomGenerator());
    // The body takes its own reference; this one only keeps the shape alive
    // until then.
    const boost::intrusive_ptr<AgentGeometry> geometry(new AgentGeometry(agent, radius));
    agent->SetAgentGeometry(geometry.get());
    agent->SetRadius(radius);
    return radius;
}

void Profile::AssignPersonality(Agent& agent) const {
    RandomGenerator& random = *agent.GetRandomGenerator();
    const float horizontal = Draw(GetHorizontalCostDistribution(), random);
    const float vertical = Draw(GetVerticalCostDistribution(), random);
    const float queue = Draw(GetQueueCostDistribution(), random);
    const float processing = Draw(GetProcessingCostDistribution(), random);
    agent.SetPersonality(std::make_unique<Personality>(horizontal, vertical, queue, processing));
}

float Profile::SampleSpeed(Agent* agent) const {
    if (agent == nullptr) return 0.0f;
    const float speed = Draw(GetSpeedDistribution(), *agent->GetRandomGenerator());
    agent->SetDesiredSpeed(speed);
    return speed;
}

float Profile::SampleHeight(Agent* agent) const {
    if (agent == nullptr) return 0.0f;
    const float height = Draw(GetHeightDistribution(), *agent->GetRandomGenerator());
    agent->SetHeight(height);
    return height;
}

float Profile::SamplePersonalSpace(Agent* agent) const {
    if (agent == nullptr) return 0.0f;
    const float space =
        IsPersonalSpaceEnabled() ? Draw(GetPersonalSpaceDistribution(), *agent->GetRandomGenerator()) : 0.0f;
    // The agent stores a negative draw as 0.
    agent->SetPersonalSpace(space);
    return space;
}

AvatarActor* Profile::AssignAvatar(Agent* agent) const {
    if (agent == nullptr || !compiled_ || compiled_->avatars.empty()) return nullptr;
    const int index = agent->GetRandomGenerator()->ChooseWeightedIndex(compiled_->avatarWeights);
    if (index < 0 || static_cast<std::size_t>(index) >= compiled_->avatars.size()) return nullptr;
    AvatarActor* avatar = compiled_->avatars[static_cast<std::size_t>(index)];
    agent->SetProfileAvatar(avatar);
    return avatar;
}

Network* Profile::ChooseNetwork(Agent& agent) const {
    if (!compiled_) return nullptr;
    const std::vector<Network*>& networks = compiled_->networks;
    if (networks.size() == 1) return networks.front();
    const int index = agent.GetRandomGenerator()->ChooseWeightedIndex(compiled_->networkWeights);
    if (index < 0 || static_cast<std::size_t>(index) >= networks.size()) return nullptr;
    return networks[static_cast<std::size_t>(index)];
}

// ------------------------------------------------------------ description

namespace {

std::string DistributionText(const std::shared_ptr<Distribution>& distribution) {
    return distribution ? distribution->ToString() : std::string();
}

const char* BiasSide(float bias) {
    if (bias > 0.0f) return " (keep left)";
    if (bias < 0.0f) return " (keep right)";
    return " (no bias)";
}

}  // namespace

void Profile::WriteDescription(vq::Log& log, const std::string& prefix) const {
    const float bias = GetDirectionBias();
    const std::pair<const char*, std::string> lines[] = {
        {"Name                    : ", GetName()},
        {"ID                      : ", ToString<int>(GetID())},
        {"RadiusType              : ", GetProfileRadiusTypeTable().GetDisplayText(GetIntValue(PA::RadiusType::kAttributeID))},
        {"Radius Distribution     : ", DistributionText(GetRadiusDistribution())},
        {"DirectionBias           : ", ToString<float>(bias) + BiasSide(bias)},
        {"Height Distribution\t\t\t\t: ", DistributionText(GetHeightDistribution())},
        {"SpeedType\t\t\t\t\t\t: ", GetProfileSpeedTypeTable().GetDisplayText(GetIntValue(PA::SpeedType::kAttributeID))},
        {"Speed Distribution               : ", DistributionText(GetSpeedDistribution())},
        {"SpeedShuffleFactor               : ", ToString<float>(GetShuffleSpeedFactor())},
        {"TurnRateCapAtSpeedMaxInDegrees   : ", ToString<float>(static_cast<float>(GetMaxTurnRateInDegrees()))},
        {"AccelerationForwardMax           : ", ToString<float>(GetMaxAcceleration())},
        {"HDistanceCostWeight              : ", DistributionText(GetHorizontalCostDistribution())},
        {"VDistanceCostWeight              : ", DistributionText(GetVerticalCostDistribution())},
        {"QueueCostWeight                  : ", DistributionText(GetQueueCostDistribution())},
        {"ProcessingCostWeight             : ", DistributionText(GetProcessingCostDistribution())},
    };
    // One insertion per line: the logger locks each, and its lock is not
    // recursive, so it cannot be held across several.
    for (const auto& [label, value] : lines) log.WriteText(prefix + label + value + "\n");
    log.Lock();
    log.Flush();
    log.Unlock();
}

std::string Profile::GetDescriptionFileName() const { return MakeSafeFileName("Profile_" + GetName() + ".txt"); }

void Profile::DumpDescription(const std::string& folder) const {
    std::string path;
    try {
        path = JoinPathName(folder, GetDescriptionFileName().c_str());
    } catch (const std::exception&) {
        return;  // not UTF-8
    }
    const std::string parent = GetParentDirectory(path);
    if (!parent.empty() && !IsDirectory(parent)) {
        std::error_code error;
        std::filesystem::create_directory(TrimSpacesOr(parent, ""), error);
        if (error) return;
    }
    ThreadedLogger log;
    if (!log.OpenFileOnly(path)) return;
    WriteDescription(log, "");
}
