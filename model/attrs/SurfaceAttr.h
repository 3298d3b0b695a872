#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/EnumTables.h"

// The attribute class of the walkable surfaces (floors, links, stairs,
// escalators, ramps).
namespace SurfaceAttr {

PX_ATTRIBUTE_WITH_DEFAULT(MapResolution, EnumAttributeData<px::SurfaceMapResolution>, Saved);

}  // namespace SurfaceAttr
