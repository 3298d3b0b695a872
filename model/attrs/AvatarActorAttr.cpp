#include "model/attrs/AvatarActorAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "core/GlobalID.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(AvatarActorAttr, IdleCycleTime, "AttrAvatarIdleCycleTime", "ctxAvatar",
                                 "Idle Cycle Time", 6.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(AvatarActorAttr, IsCustom, "AttrAvatarIsCustom", "ctxAvatar", "Is Static", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(AvatarActorAttr, NeckHeight, "AttrAvatarNeckHeight", "ctxAvatar", "Neck Height",
                                 1.4682)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(AvatarActorAttr, PresetID, "AttrAvatarPresetID", "ctxAvatar", "Source ID",
                                 px::GlobalID())
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(AvatarActorAttr, PresetName, "AttrAvatarPresetName", "ctxAvatar", "Source Name", "")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(AvatarActorAttr, WalkingCycleDistance, "AttrAvatarWalkingCycleDistance", "ctxAvatar",
                                 "Walking Cycle Distance", 1.706116)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(AvatarActorAttr, WalkingCycleTime, "AttrAvatarWalkingCycleTime", "ctxAvatar",
                                 "Walking Cycle Time", 1.1666667)
