#pragma once

#include "attributes/AttributeImpl.h"
#include "model/enums/IfcElementEnums.h"

// The attribute classes of reference geometry; the four IFC ones belong to IFC
// reference geometry only.
namespace ReferenceGeometryAttr {

PX_ATTRIBUTE_WITH_DEFAULT(IfcGlobalID, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(IfcName, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(IfcType, EnumAttributeData<ifc::IfcElementEnums::IfcType>, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(IfcTypeDisplayName, StringAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(Locked, BoolAttributeData, Saved);

}  // namespace ReferenceGeometryAttr
