#include "model/attrs/TallyEventAttr.h"
#include "attributes/VectorAttributeData.h"
#include "model/ObjectFilter.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyEventAttr, AddMode, "AttrTallyEventAddMode", "ctxEventTally", "Add Mode",
                                 TallyEventEnums::AddOnce)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyEventAttr, ChangeMode, "AttrTallyEventChangeMode", "ctxEventTally", "Change Mode",
                                 TallyEventEnums::AddToExisting)
PX_DEFINE_ATTRIBUTE(TallyEventAttr, LoopEnabled, "AttrTallyEventLoopEnabled", "ctxEventTally", "Loop")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyEventAttr, LoopPeriod, "AttrTallyEventLoopPeriod", "ctxEventTally", "Loop Period",
                                 60)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyEventAttr, RepeatPeriod, "AttrTallyEventRepeatPeriod", "ctxEventTally",
                                 "Repeat Period", 1)
PX_DEFINE_ATTRIBUTE(TallyEventAttr, RepeatSkipFirstAdd, "AttrTallyEventRepeatSkipFirstAdd", "ctxEventTally",
                    "Skip First Add")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(TallyEventAttr, TallyObjects, "AttrTallyEventTallyObjects", "ctxEventTally",
                                "Target Tallies",
                                       (std::make_shared<ObjectFilterWithDisplayText<IsObjectOrGroupMatching<IsObjectOfType<4>>>>("Tallys")))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyEventAttr, ValueConstant, "AttrTallyEventValueConstant", "ctxEventTally",
                                 "Value Constant", 1.0)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(TallyEventAttr, ValueCounter, "AttrTallyEventValueCounter", "ctxEventTally",
                                "Value Counter")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyEventAttr, ValueMode, "AttrTallyEventValueMode", "ctxEventTally", "Value Mode",
                                 TallyEventEnums::Constant)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(TallyEventAttr, ValueRandomDistribution, "AttrTallyEventValueRandomDistribution",
                                       "ctxEventTally", "Value Distribution")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyEventAttr, ValueRandomUseIntegers, "AttrTallyEventValueRandomUseIntegers",
                                 "ctxEventTally", "Integer Distribution", true)
