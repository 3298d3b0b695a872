#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/ZoneEnums.h"

// The attribute classes of zones: the chosen members, the members that the
// membership rule adds (worked out, never saved), and the crossing rule.
namespace ZoneAttr {

PX_ATTRIBUTE_WITH_OBJECT_FILTER(BaseMembers, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(MembershipType, EnumAttributeData<ZoneEnums::ZoneMembershipType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(PerimeterType, EnumAttributeData<ZoneEnums::PerimeterType>, Saved);
PX_ATTRIBUTE(SecondaryMembers, GlobalIDVectorAttributeData, NotSaved);

}  // namespace ZoneAttr
