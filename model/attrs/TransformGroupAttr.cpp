#include "model/attrs/TransformGroupAttr.h"

#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/Vec3AttributeData.h"
#include "math/Vec3d.h"
#include "model/ObjectFilter.h"

PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TransformGroupAttr, BoundingBoxCentroid, "AttrTransformGroupBoundingBoxCentroid",
                                 "ctxCollectionTransform", "Bounding Box Centroid", Vec3d(0, 0, 0))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TransformGroupAttr, BoundingBoxSize, "AttrTransformGroupBoundingBoxSize",
                                 "ctxCollectionTransform", "Bounding Box Size", Vec3d(0, 0, 0))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TransformGroupAttr, Rotation, "AttrTransformGroupRotation", "ctxCollectionTransform",
                                 "Rotation", Vec3d(0, 0, 0))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TransformGroupAttr, Scale, "AttrTransformGroupScale", "ctxCollectionTransform",
                                 "Scale", 1.0)
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(TransformGroupAttr, TransformMembers, "AttrTransformGroupMembers",
                                       "ctxCollection", "Members", (std::make_shared<IsTransformable>()))
PX_DEFINE_ATTRIBUTE_WITH_DEFAULT(TransformGroupAttr, Translation, "AttrTransformGroupTranslation",
                                 "ctxCollectionTransform", "Translation", Vec3d(0, 0, 0))
