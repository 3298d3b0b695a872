#include "model/attrs/ZoneAttr.h"

#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "model/ObjectFilter.h"

PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(
    ZoneAttr, BaseMembers, "AttrZoneBaseMembers", "ctxCollection", "Members",
    (std::make_shared<IsEither<IsEither<IsObjectOfTypeAndSubtype<0, 2>, IsCEActor>, IsObjectOfTypeAndSubtype<0, 24>>>()))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ZoneAttr, MembershipType, "AttrZoneMembershipType", "ctxZone", "Membership Type",
                                 ZoneEnums::ZoneMembershipFloorsAndAllConnections)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ZoneAttr, PerimeterType, "AttrZonePerimeterType", "ctxZone", "Perimeter Type",
                                 ZoneEnums::PerimeterNone)
PX_DEFINE_ATTRIBUTE(ZoneAttr, SecondaryMembers, "AttrZoneSecondaryMembers", "ctxCollection", "Members")
