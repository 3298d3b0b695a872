#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/EnumTables.h"
#include "model/enums/BillboardActorEnums.h"

// The attribute classes of billboards. The object class gives TextValue its
// starting text.
namespace BillboardActorAttr {

PX_ATTRIBUTE_WITH_DEFAULT(ClockPlaybackShift, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ClockSimStartTime, IntAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(ClockTally, GlobalIDAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ClockType, EnumAttributeData<BillboardActorEnums::ClockType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(Length, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(ShowTallyDecimal, BoolAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(Tallies, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(TallyUpdateInterval, EnumAttributeData<BillboardActorEnums::TallyUpdateInterval>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(TextBackgroundColor, ColorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(TextBackgroundColorType, EnumAttributeData<BillboardActorEnums::BackgroundColorType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(TextBackSideDisplayType, EnumAttributeData<BillboardActorEnums::BackSideDisplayType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(TextColor, ColorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(TextHeight, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(TextHorizontalAlign, EnumAttributeData<TextPropertyEnums::HorizontalAlign>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(TextMargin, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(TextSizeMode, EnumAttributeData<TextPropertyEnums::SizeMode>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT_UNSET(TextValue, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(TextVerticalAlign, EnumAttributeData<TextPropertyEnums::VerticalAlign>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(Width, DoubleAttributeData, Saved);

}  // namespace BillboardActorAttr
