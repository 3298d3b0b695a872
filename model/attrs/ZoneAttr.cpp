#include "model/attrs/ZoneAttr.h"

#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_DESCRIPTION(ZoneAttr, BaseMembers, "AttrZoneBaseMembers", "ctxCollection", "Members")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ZoneAttr, MembershipType, "AttrZoneMembershipType", "ctxZone", "Membership Type",
                                 ZoneEnums::ZoneMembershipFloorsAndAllConnections)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ZoneAttr, PerimeterType, "AttrZonePerimeterType", "ctxZone", "Perimeter Type",
                                 ZoneEnums::PerimeterNone)
PX_DEFINE_ATTRIBUTE(ZoneAttr, SecondaryMembers, "AttrZoneSecondaryMembers", "ctxCollection", "Members")
