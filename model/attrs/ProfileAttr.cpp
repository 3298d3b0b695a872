#include "model/attrs/ProfileAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "model/ObjectFilter.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(ProfileAttr, Action, "AttrProfileAction", "ctxDefault", "Action")
// An avatar actor, or a group with one among its members.
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(ProfileAttr, Avatar, "AttrProfileAvatar", "ctxProfile", "Avatar",
                                       (std::make_shared<IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 12>>>()))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ProfileAttr, DirectionBias, "AttrProfileDirectionBias", "ctxProfile", "Direction Bias",
                                 px::DirectionBias::DirectionBiasRightStrong)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(ProfileAttr, HeightDistribution, "AttrProfileHeightDistribution", "ctxProfile",
                                       "Height")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(ProfileAttr, HorizontalCostDistribution, "AttrProfileHorizontalCostDistribution",
                                       "ctxProfile", "Horizontal Cost")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ProfileAttr, MaxAcceleration, "AttrProfileMaxAcceleration", "ctxProfile",
                                 "Max Acceleration", 3.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ProfileAttr, MaxTurnRateInDegrees, "AttrProfileMaxTurnRateInDegrees", "ctxProfile",
                                 "Max Turn Rate", 45.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ProfileAttr, MovementStandard, "AttrProfileMovementStandard", "ctxProfile",
                                 "Movement Standard", px::MovementStandardFruin)
// A network, or a group with one among its members.
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(
    ProfileAttr, Network, "AttrProfileNetwork", "ctxProfile", "Network",
    (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfType<20>>>>("Networks")))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(ProfileAttr, PersonalSpaceDistribution, "AttrProfilePersonalSpaceDistribution",
                                       "ctxProfile", "Personal Space")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ProfileAttr, PersonalSpaceEnabled, "AttrProfilePersonalSpaceEnabled", "ctxProfile",
                                 "Personal Space Enabled", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(ProfileAttr, ProcessingCostDistribution, "AttrProfileProcessingCostDistribution",
                                       "ctxProfile", "Processing Cost")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ProfileAttr, ProfileType, "AttrProfileProfileType", "ctxProfile", "Profile Type",
                                 ProfileEnums::ProfileTypeFruinCommuter)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(ProfileAttr, QueueCostDistribution, "AttrProfileQueueCostDistribution",
                                       "ctxProfile", "Queue Cost")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(ProfileAttr, RadiusDistribution, "AttrProfileRadiusDistribution", "ctxProfile",
                                       "Radius")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ProfileAttr, RadiusType, "AttrProfileRadiusType", "ctxProfile", "Radius Type",
                                 ProfileEnums::RadiusTypeFruinCommuter)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ProfileAttr, ShuffleSpeedFactor, "AttrProfileShuffleSpeedFactor", "ctxProfile",
                                 "Shuffle Factor", 0.1)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(ProfileAttr, SpeedDistribution, "AttrProfileSpeedDistribution", "ctxProfile",
                                       "Speed")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ProfileAttr, SpeedType, "AttrProfileSpeedType", "ctxProfile", "Speed Type",
                                 ProfileEnums::SpeedTypeFruinCommuter)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ProfileAttr, UseDefaultNetwork, "AttrProfileUseDefaultNetwork", "ctxProfile",
                                 "Network Type", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(ProfileAttr, VerticalCostDistribution, "AttrProfileVerticalCostDistribution",
                                       "ctxProfile", "Vertical Cost")
