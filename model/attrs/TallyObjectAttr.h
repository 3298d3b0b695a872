#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/TallyObjectEnums.h"

// The attribute classes of tallies: the value kind, its reset, formula, clock
// and limits. Several keys differ from the tags ("AttrTallyObjectMaxValue" for
// ValueMax); files carry them so.
namespace TallyObjectAttr {

PX_ATTRIBUTE_WITH_DEFAULT_UNSET(ClockDefaultDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ClockDirectionDown, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ClockMax, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ClockMin, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ClockStartValue, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(Formula, EnumAttributeData<TallyObjectEnums::Formula>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(FormulaAverageBySecond, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(FormulaBinSize, IntAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(LocalCounter);
PX_ATTRIBUTE_WITH_DEFAULT(ResetClockValue, IntAttributeData, Saved);
PX_ATTRIBUTE_DESCRIPTION(ResetCounter);
PX_ATTRIBUTE_WITH_DEFAULT(ResetInterval, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ResetType, EnumAttributeData<TallyObjectEnums::ResetType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ResetWhenGreaterThan, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(UseCustomStartValue, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ValueMax, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ValueMaxEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ValueMin, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ValueMinEnabled, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ValueType, EnumAttributeData<TallyObjectEnums::ValueType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(VariableDefaultDistribution, DistributionAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(VariableStartValue, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(VariableUseIntegers, BoolAttributeData, Saved);

}  // namespace TallyObjectAttr
