#include "model/attrs/SceneObjectAttr.h"

#include "attributes/SingleValueAttributeData.h"

PX_DEFINE_ATTRIBUTE(SceneObjectAttr, ColorFunctionChangeCount, "AttrSceneObjectColorFunctionChangeCount", "ctxDefault",
                    "")
PX_DEFINE_ATTRIBUTE(SceneObjectAttr, GeometryChangeCount, "AttrSceneObjectGeometryChangeCount", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(SceneObjectAttr, HandleChangeCount, "AttrSceneObjectHandleChangeCount", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE(SceneObjectAttr, TextureDataChangeCount, "AttrSceneObjectTextureDataChangeCount", "ctxDefault", "")
PX_DEFINE_ATTRIBUTE_DESCRIPTION(SceneObjectAttr, TransformGroup, "AttrSceneObjectTransformGroup", "ctxDefault",
                                "Transform")
