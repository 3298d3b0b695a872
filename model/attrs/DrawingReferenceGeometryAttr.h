#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of drawing reference geometry.
namespace DrawingReferenceGeometryAttr {

PX_ATTRIBUTE_WITH_DEFAULT(RegionsEnabled, BoolAttributeData, NotSaved);

}  // namespace DrawingReferenceGeometryAttr
