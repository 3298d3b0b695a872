#include "model/attrs/ReferenceGeometryAttr.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ReferenceGeometryAttr, IfcGlobalID, "AttrReferenceGeometryIfcGlobalID", "ctxIfc",
                                 "Ifc GlobalID", "")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ReferenceGeometryAttr, IfcName, "AttrReferenceGeometryIfcName", "ctxIfc", "Ifc Name",
                                 "")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ReferenceGeometryAttr, IfcType, "AttrReferenceGeometryIfcType", "ctxIfc", "Ifc Type",
                                 ifc::IfcElementEnums::IfcElement)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ReferenceGeometryAttr, IfcTypeDisplayName, "AttrReferenceGeometryIfcTypeDisplayName",
                                 "ctxIfc", "Ifc Type Name", "")
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(ReferenceGeometryAttr, Locked, "AttrReferenceGeometryLocked", "ctxReferenceGeometry",
                                 "Locked", false)
