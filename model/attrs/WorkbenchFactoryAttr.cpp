#include "model/attrs/WorkbenchFactoryAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(WorkbenchFactoryAttr, AssignAvatar, "AttrWorkbenchFactoryAssignAvatar",
                                 "ctxEventWorkbench", "Assign Avatar Type",
                                 px::WorkbenchFactoryEnums::AssignAvatarRandom)
PX_DEFINE_ATTRIBUTE(WorkbenchFactoryAttr, AssignGoalsAsGroup, "AttrWorkbenchFactoryAssignGoalsAsGroup",
                    "ctxEventWorkbench", "Goals As Group")
PX_DEFINE_ATTRIBUTE(WorkbenchFactoryAttr, EntranceAvatars, "AttrWorkbenchFactoryEntranceAvatars", "ctxEventWorkbench",
                    "Entrance Avatars")
PX_DEFINE_ATTRIBUTE(WorkbenchFactoryAttr, Entrances, "AttrWorkbenchFactoryEntrances", "ctxEventWorkbench", "Entrances")
PX_DEFINE_ATTRIBUTE(WorkbenchFactoryAttr, ExitAvatars, "AttrWorkbenchFactoryExitAvatars", "ctxEventWorkbench",
                    "Exit Avatars")
PX_DEFINE_ATTRIBUTE(WorkbenchFactoryAttr, Exits, "AttrWorkbenchFactoryExits", "ctxEvent", "Exits")
PX_DEFINE_ATTRIBUTE(WorkbenchFactoryAttr, KeyData, "AttrWorkbenchFactoryKeyData", "ctxEventWorkbench", "Key Data")
PX_DEFINE_ATTRIBUTE(WorkbenchFactoryAttr, RandomInStep, "AttrWorkbenchFactoryRandomInStep", "ctxEventWorkbench",
                    "Random in Step")
PX_DEFINE_ATTRIBUTE(WorkbenchFactoryAttr, StepDuration, "AttrWorkbenchFactoryStepDuration", "ctxEventWorkbench",
                    "Step Size")
