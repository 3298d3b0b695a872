#pragma once

#include "attributes/AttributeImpl.h"

// The attribute classes of transform groups: members and the transform applied
// to them. The bounding box is worked out from the members and never saved.
namespace TransformGroupAttr {

PX_ATTRIBUTE_WITH_DEFAULT(BoundingBoxCentroid, Vec3AttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(BoundingBoxSize, Vec3AttributeData, NotSaved);
PX_ATTRIBUTE_WITH_DEFAULT(Rotation, Vec3AttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(Scale, DoubleAttributeData, Saved);
PX_ATTRIBUTE_WITH_OBJECT_FILTER(TransformMembers, GlobalIDVectorAttributeData, Saved);
PX_ATTRIBUTE_WITH_DEFAULT(Translation, Vec3AttributeData, Saved);

}  // namespace TransformGroupAttr
