#include "model/attrs/SceneObjectAttr.h"

#include "attributes/SingleValueAttributeData.h"
#include "model/ObjectFilter.h"

PX_DEFINE_ATTRIBUTE(SceneObjectAttr, ColorFunctionChangeCount, "AttrSceneObjectColorFunctionChangeCount", "ctxDefault",
                    "")
PX_DEFINE_ATTRIBUTE(SceneObjectAttr, GeometryChangeCount, "AttrSceneObjectGeometryChangeCount", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(SceneObjectAttr, HandleChangeCount, "AttrSceneObjectHandleChangeCount", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(SceneObjectAttr, TextureDataChangeCount, "AttrSceneObjectTextureDataChangeCount", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE_WITH_OBJECT_FILTER(SceneObjectAttr, TransformGroup, "AttrSceneObjectTransformGroup", "ctxDefault",
                                       "Transform", (std::make_shared<IsObjectOfTypeAndSubtype<14, 5>>()))
