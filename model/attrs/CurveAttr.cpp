#include "model/attrs/CurveAttr.h"

#include "attributes/DistributionAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CurveAttr, PersonalSpaceType, "AttrCurvePersonalSpaceType", "ctxCurveSpacing",
                                 "Personal Space Type", CurveEnums::PersonalSpaceFromFollower)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT_UNSET(CurveAttr, Spacing, "AttrCurveSpacing", "ctxServer", "Spacing")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(CurveAttr, SpacingType, "AttrCurveSpacingType", "ctxCurveSpacing", "Spacing Type",
                                 CurveEnums::SpacingCurveSpace)
