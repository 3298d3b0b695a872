#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/WorkbenchFactoryEnums.h"

// The attribute classes of workbench factories: entrances, exits, avatars and
// the steps of the key data.
namespace WorkbenchFactoryAttr {

PX_ATTRIBUTE_WITH_DEFAULT(AssignAvatar, EnumAttributeData<px::WorkbenchFactoryEnums::AvatarAssignment>, Saved);
PX_ATTRIBUTE(AssignGoalsAsGroup, BoolAttributeData, Saved);
PX_ATTRIBUTE(EntranceAvatars, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE(Entrances, WeightedGlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE(ExitAvatars, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE(Exits, WeightedGlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE(KeyData, DoubleVectorAttributeData, Saved);
PX_ATTRIBUTE(RandomInStep, BoolAttributeData, Saved);
PX_ATTRIBUTE(StepDuration, DoubleAttributeData, Saved);

}  // namespace WorkbenchFactoryAttr
