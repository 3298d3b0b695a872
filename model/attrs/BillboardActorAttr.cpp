#include "model/attrs/BillboardActorAttr.h"
#include "attributes/VectorAttributeData.h"
#include "model/ObjectFilter.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/ColorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "math/Color.h"
#include "model/ObjectColors.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, ClockPlaybackShift, "AttrBillboardActorClockPlaybackShift",
                                 "ctxBillboard", "Clock Playback Shift", 0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, ClockSimStartTime, "AttrBillboardActorClockSimStartTime",
                                 "ctxBillboard", "Clock Custom Simulation Start Time", 0)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(BillboardActorAttr, ClockTally, "AttrBillboardActorClockTally", "ctxBillboard",
                                "Clock Tally",
                                       (std::make_shared<IsObjectOfType<4>>()))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, ClockType, "AttrBillboardActorClockType", "ctxBillboard",
                                 "Clock Type", BillboardActorEnums::ClockTypePlayback)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, Length, "AttrBillboardActorLength", "ctxBillboard", "Length", 1.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, ShowTallyDecimal, "AttrBillboardActorShowTallyDecimal",
                                 "ctxBillboard", "Show Tally Value Decimals", true)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(BillboardActorAttr, Tallies, "AttrBillboardActorTallies", "ctxBillboard", "Tallies",
                                       (std::make_shared<IsObjectOfType<4>>()))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, TallyUpdateInterval, "AttrBillboardActorTextUpdateInterval",
                                 "ctxBillboard", "Tally Update Interval", BillboardActorEnums::UpdateIntervalPerSecond)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, TextBackgroundColor, "AttrBillboardActorTextBackgroundColor",
                                 "ctxBillboard", "Background Colour", GetDefaultColorForType(0, 26))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, TextBackgroundColorType,
                                 "AttrBillboardActorTextBackgroundColourType", "ctxBillboard", "Background Colour Type",
                                 BillboardActorEnums::BackgroundColourDefault)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, TextBackSideDisplayType,
                                 "AttrBillboardActorTextBackSideDisplayType", "ctxBillboard", "Display on Back",
                                 BillboardActorEnums::BackSideDisplayCopy)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, TextColor, "AttrBillboardActorTextColor", "ctxBillboard",
                                 "Text Colour", ::Color(0.0f, 0.0f, 0.0f, 1.0f))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, TextHeight, "AttrBillboardActorTextHeight", "ctxBillboard",
                                 "Text Height [m]", 0.9)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, TextHorizontalAlign, "AttrBillboardActorTextHorizontalAlign",
                                 "ctxBillboard", "Text Horizontal Align", TextPropertyEnums::HorizontalAlignCentre)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, TextMargin, "AttrBillboardActorTextMargin", "ctxBillboard",
                                 "Text Margin [m]", 0.1)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, TextSizeMode, "AttrBillboardActorTextSizeMode", "ctxBillboard",
                                 "Text Size Mode", TextPropertyEnums::SizeModeAuto)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(BillboardActorAttr, TextValue, "AttrBillboardActorTextValue", "ctxBillboard",
                                       "Text Value")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, TextVerticalAlign, "AttrBillboardActorTextVerticalAlign",
                                 "ctxBillboard", "Text Vertical Align", TextPropertyEnums::VerticalAlignMiddle)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(BillboardActorAttr, Width, "AttrBillboardActorWidth", "ctxBillboard", "Width", 4.0)
