#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/EnumTables.h"
#include "model/enums/ProfileEnums.h"

// The attribute classes of agent profiles: presets, movement, costs, action and
// network. The distributions get their values from the profile.
namespace ProfileAttr {

PX_ATTRIBUTE_DESCRIPTION(Action);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(Avatar, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(DirectionBias, EnumAttributeData<px::DirectionBias::Type>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(HeightDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(HorizontalCostDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(MaxAcceleration, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(MaxTurnRateInDegrees, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(MovementStandard, EnumAttributeData<px::MovementStandard>, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(Network, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(PersonalSpaceDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PersonalSpaceEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(ProcessingCostDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ProfileType, EnumAttributeData<ProfileEnums::ProfileType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(QueueCostDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(RadiusDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(RadiusType, EnumAttributeData<ProfileEnums::RadiusType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ShuffleSpeedFactor, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(SpeedDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(SpeedType, EnumAttributeData<ProfileEnums::SpeedType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(UseDefaultNetwork, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(VerticalCostDistribution, DistributionAttributeData, Saved);

}  // namespace ProfileAttr
