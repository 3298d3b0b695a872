#include "model/attrs/TallyObjectAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(TallyObjectAttr, ClockDefaultDistribution,
                                       "AttrTallyObjectClockDefaultDistribution", "ctxTally",
                                       "Clock Default Distribution")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, ClockDirectionDown, "AttrTallyObjectClockDirectionDown", "ctxTally",
                                 "Clock Direction", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, ClockMax, "AttrTallyObjectClockMaxValue", "ctxTally",
                                 "Clock Max Value", 120)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, ClockMin, "AttrTallyObjectClockMinValue", "ctxTally",
                                 "Clock Min Value", 0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, ClockStartValue, "AttrTallyObjectClockStartValue", "ctxTally",
                                 "Clock Start Value", 0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, Formula, "AttrTallyObjectFormulaType", "ctxTally", "Tally Formula",
                                 TallyObjectEnums::TallyFormulaMax)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, FormulaAverageBySecond, "AttrTallyObjectFormulaAverageBySecond",
                                 "ctxTally", "Tally Ave by Second", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, FormulaBinSize, "AttrTallyObjectFormulaBinSize", "ctxTally",
                                 "Bin Size", 60)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(TallyObjectAttr, LocalCounter, "AttrTallyObjectLocalCounter", "ctxDefault", "Tally")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, ResetClockValue, "AttrTallyObjectResetClockValue", "ctxTally",
                                 "Clock Reset Value", 60)
PX_DEFINE_ATTRIBUTE_DESCRIPTION(TallyObjectAttr, ResetCounter, "AttrTallyObjectResetCounter", "ctxTally",
                                "Tally Reset Value")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, ResetInterval, "AttrTallyObjectResetInterval", "ctxTally",
                                 "Tally Reset Interval", 60)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, ResetType, "AttrTallyObjectResetType", "ctxTally", "Tally Reset Type",
                                 TallyObjectEnums::TallyResetDisabled)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, ResetWhenGreaterThan, "AttrTallyObjectResetWhenGreaterThan",
                                 "ctxTally", "Tally Reset Comparison", true)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, UseCustomStartValue, "AttrTallyObjectUseCustomStartValue", "ctxTally",
                                 "Use Custom Start", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, ValueMax, "AttrTallyObjectMaxValue", "ctxTally", "Max Value", 100.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, ValueMaxEnabled, "AttrTallyObjectMaxEnabled", "ctxTally",
                                 "Max Value Enabled", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, ValueMin, "AttrTallyObjectMinValue", "ctxTally", "Min Value", 0.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, ValueMinEnabled, "AttrTallyObjectMinEnabled", "ctxTally",
                                 "Min Value Enabled", false)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, ValueType, "AttrTallyObjectValueType", "ctxTally", "Tally Value Type",
                                 TallyObjectEnums::TallyValueVariable)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(TallyObjectAttr, VariableDefaultDistribution,
                                       "AttrTallyObjectVariableDefaultDistribution", "ctxTally",
                                       "Tally Default Distribution")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, VariableStartValue, "AttrTallyObjectVariableStartValue", "ctxTally",
                                 "Tally Start Value", 0.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TallyObjectAttr, VariableUseIntegers, "AttrTallyObjectVariableUseIntegers", "ctxTally",
                                 "Tally Use Integers", true)
