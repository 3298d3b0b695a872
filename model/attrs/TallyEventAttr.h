#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/TallyEventEnums.h"

// The attribute classes of tally events: which tallies change, how and by
// what value.
namespace TallyEventAttr {

PX_ATTRIBUTE_WITH_DEFAULT(AddMode, EnumAttributeData<TallyEventEnums::AddMode>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ChangeMode, EnumAttributeData<TallyEventEnums::ChangeMode>, Saved);
PX_ATTRIBUTE(LoopEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(LoopPeriod, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(RepeatPeriod, IntAttributeData, Saved);
PX_ATTRIBUTE(RepeatSkipFirstAdd, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(TallyObjects, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ValueConstant, DoubleAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(ValueCounter);
PX_ATTRIBUTE_WITH_DEFAULT(ValueMode, EnumAttributeData<TallyEventEnums::ValueMode>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(ValueRandomDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ValueRandomUseIntegers, BoolAttributeData, Saved);

}  // namespace TallyEventAttr
