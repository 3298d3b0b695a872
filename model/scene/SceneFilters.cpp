#include "geometry/Geometry.h"
#include "model/ObjectFilter.h"
#include "model/scene/Body.h"
#include "model/scene/SceneObject.h"

bool IsSceneObject::S_IncludeObject(const SimObject* object) {
    return object != nullptr && object->AsSceneObject() != nullptr;
}

bool IsTransformable::S_IncludeObject(const SimObject* object) {
    const SceneObject* scene = object != nullptr ? object->AsSceneObject() : nullptr;
    const Body* body = scene != nullptr ? scene->GetBody() : nullptr;
    if (body == nullptr || !body->HasGeometry()) return false;
    const geometry::Geometry* first = body->GetGeometry();
    return first != nullptr && first->AsTransformableGeometry() != nullptr;
}
