#pragma once

#include "model/ObjectTables.h"
#include "model/SimObject.h"

#include <memory>
#include <string>
#include <vector>

class Agent;
class AvatarActor;
class Distribution;
class FineRandomGenerator;
class Network;
struct CompiledProfile;

namespace vq {
class Log;
}

// One kind of pedestrian (object type 5): speed, size, height, turning and
// acceleration, side keeping, route-cost weights, avatar and route network.
// Presets from published planning data fill the speed and radius
// distributions; the profile keeps the profile preset, the speed and radius
// presets, their distributions and the movement standard consistent on
// every change (see HandleAttributeChange). Every project has a default
// profile with a fixed GlobalID.
class Profile : public SimObject {
    PX_OBJECT_TABLE(Profile, Profile)

public:
    // The generator is seeded from the name (or id) as given here.
    Profile(const px::GlobalID& globalId, int id, const std::string& name);
    ~Profile() override;

    // A blank profile: default attributes, null GlobalID, id -1, no name.
    std::unique_ptr<SimObject> Clone() const override;
    int GetObjectType() const override;

    // Speed and radius presets and the movement standard only under the
    // custom profile preset, their distributions only under the custom
    // speed or radius preset too; Network only off the default network;
    // the personal space only while it is on.
    using SimObject::IsAttributeEnabled;
    bool IsAttributeEnabled(const Attribute& attribute) const override;
    // Off the default network, a Network that names no network (nor a
    // group holding one) switches back to the default network.
    void PrepareForCompile() override;
    // The base validation, whose answer it keeps; off the default network,
    // 5003 (a warning) when every chosen network is disabled.
    bool Validate(IssueSet& issues) override;
    // The networks Network names: itself, or a group's networks; none
    // outside a store.
    std::vector<Network*> GetChosenNetworks() const;
    // The base handling, then (unless the update guard is set) the preset
    // rules. Every write goes through the write path, which refuses equal
    // values, so a cascade ends by itself.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;

    // "a83e5662-81c5-4e8d-9823-a6e9fb979967", parsed once.
    static const px::GlobalID& GetDefaultProfileGlobalID();

    // Writes through the write path; a null id clears the avatar.
    void SetAvatar(const px::GlobalID& avatar);
    // A constant distribution of the value.
    void SetRadius(double radius);
    void SetHeight(double height);

    // The source from which agents made with this profile draw their seeds.
    const std::shared_ptr<FineRandomGenerator>& GetRandomGenerator() const { return random_; }

    // --- a run

    // Once per start: after the base start, the generator is seeded again
    // from the name (or id) and the settings' random seed, so each start
    // hands agents the same seeds. False, with the old generator kept, when
    // the base start fails.
    bool Init(const Settings* settings) override;
    // Freezes the attributes into the compiled record, which the accessors
    // and the per-agent draws read until DeleteCompile.
    bool CompileForSimulation(const Settings* settings) override;
    // Frees the record once the base has undone its compilation.
    bool DeleteCompile() override;
    // Null while not compiled.
    const CompiledProfile* GetCompiledProfile() const { return compiled_.get(); }

    // Compiled: the record's values; otherwise the attributes' (distributions
    // as fresh copies, the stored ones even under a preset).
    std::shared_ptr<Distribution> GetRadiusDistribution() const;
    std::shared_ptr<Distribution> GetHeightDistribution() const;
    std::shared_ptr<Distribution> GetSpeedDistribution() const;
    // Compiled without personal space: empty.
    std::shared_ptr<Distribution> GetPersonalSpaceDistribution() const;
    std::shared_ptr<Distribution> GetHorizontalCostDistribution() const;
    std::shared_ptr<Distribution> GetVerticalCostDistribution() const;
    std::shared_ptr<Distribution> GetQueueCostDistribution() const;
    std::shared_ptr<Distribution> GetProcessingCostDistribution() const;
    // Positive keeps left, negative right.
    float GetDirectionBias() const;
    int GetMovementStandard() const;
    float GetShuffleSpeedFactor() const;
    // Radians.
    float GetMaxTurnRate() const;
    // Always the attribute, in degrees.
    double GetMaxTurnRateInDegrees() const;
    float GetMaxAcceleration() const;
    bool IsPersonalSpaceEnabled() const;
    // Compiled: whether any avatar or network resolved; otherwise whether
    // one is chosen.
    bool HasAvatar() const;
    bool HasNetwork() const;

    // --- per-agent draws, each from the agent's own generator, in the order
    // the agent applies its profile. A null agent draws nothing and gives 0
    // or null.

    // A new agent geometry of the drawn radius, which the agent takes.
    float SampleRadius(Agent* agent) const;
    // One draw from each cost distribution: horizontal, vertical, queue,
    // processing.
    void AssignPersonality(Agent& agent) const;
    // Both the desired speed and the speed on the floor.
    float SampleSpeed(Agent* agent) const;
    // Stored at single precision.
    float SampleHeight(Agent* agent) const;
    // 0 without personal space, no draw; a negative draw is stored as 0 but
    // returned as drawn.
    float SamplePersonalSpace(Agent* agent) const;
    // Compiled with avatars: one weighted pick (none for a single avatar)
    // becomes the agent's base avatar. Otherwise nothing, null.
    AvatarActor* AssignAvatar(Agent* agent) const;
    // Compiled only: the single network without a draw, else a weighted
    // pick; null when not compiled or the pick falls outside the list.
    Network* ChooseNetwork(Agent& agent) const;

    // --- description

    // Fifteen aligned lines, each prefix, label, value.
    void WriteDescription(vq::Log& log, const std::string& prefix) const;
    // The lines into folder/Profile_<name>.txt (separators in the name
    // become '_'), making the folder (one level) when missing. Any failure
    // writes nothing and says nothing.
    void DumpDescription(const std::string& folder) const;
    // "Profile_<name>.txt" with the name made safe as part of a file name.
    std::string GetDescriptionFileName() const;

    // A new distribution per call; a value outside 2 to 9 gives the
    // commuter row (also 0, the custom preset).
    static std::shared_ptr<Distribution> GetSpeedPresetDistribution(int speedType);
    static std::shared_ptr<Distribution> GetRadiusPresetDistribution(int radiusType);
    // Values 2 to 9 map to themselves, every other to 1.
    static int GetSpeedTypeForProfileType(int profileType);
    static int GetRadiusTypeForProfileType(int profileType);
    // 1 for every profile preset.
    static int GetMovementStandardForProfileType(int profileType);

private:
    int GetIntValue(int attributeId) const;
    void WriteInt(int attributeId, int value);
    void WriteDistribution(int attributeId, const std::shared_ptr<Distribution>& distribution);
    // The shared rule of the speed and radius presets and distributions.
    void OnPresetTypeChanged(int type, int distributionId, std::shared_ptr<Distribution> (*preset)(int),
                             int (*typeForProfile)(int));
    void OnPresetDistributionChanged(const AttributeData& value, int typeId,
                                     std::shared_ptr<Distribution> (*preset)(int));

    std::shared_ptr<Distribution> CloneDistribution(int attributeId) const;

    std::shared_ptr<FineRandomGenerator> random_;
    std::unique_ptr<CompiledProfile> compiled_;
};
