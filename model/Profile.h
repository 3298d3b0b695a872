#pragma once

#include "model/ObjectTables.h"
#include "model/SimObject.h"

#include <memory>
#include <string>
#include <vector>

class Distribution;
class FineRandomGenerator;
class Network;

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

    std::shared_ptr<FineRandomGenerator> random_;
};
