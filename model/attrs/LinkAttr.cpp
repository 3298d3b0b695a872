#include "model/attrs/LinkAttr.h"

#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(LinkAttr, GeometryType, "AttrLinkGeometryType", "ctxCEObject", "Link Geometry Type",
                                 LinkActorEnums::MeshGeometry)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(LinkAttr, Length, "AttrLinkLength", "ctxCEObject", "Link Length", 2.0)
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(LinkAttr, Width, "AttrLinkWidth", "ctxCEObject", "Link Width", 1.0)
