#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of scene objects (the objects that hold geometry). The
// change counters are bookkeeping and never saved.
namespace SceneObjectAttr {

PX_ATTRIBUTE(ColorFunctionChangeCount, IntAttributeData, NotSaved);
PX_ATTRIBUTE(GeometryChangeCount, IntAttributeData, NotSaved);
PX_ATTRIBUTE(HandleChangeCount, IntAttributeData, NotSaved);
PX_ATTRIBUTE(TextureDataChangeCount, IntAttributeData, NotSaved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(TransformGroup, GlobalIDAttributeData, Saved);

}  // namespace SceneObjectAttr
