// The selection's queries that look into scene objects' bodies.

#include "geometry/DrawingGeometry.h"
#include "model/ObjectDB.h"
#include "model/Selection.h"
#include "model/scene/Body.h"
#include "model/scene/SceneObject.h"

namespace {

constexpr int kHandleKinds = 0x3c00;

// Drops the items whose object is not a scene object of the store, and
// handle items whose handle is not built or not movable.
void KeepTransformable(const ObjectDB* owner, std::vector<geometry::ComponentID>& ids, std::size_t from) {
    std::size_t kept = from;
    for (std::size_t i = from; i < ids.size(); ++i) {
        const geometry::ComponentID& id = ids[i];
        const SimObject* object = owner != nullptr ? owner->GetObject(id.objectId) : nullptr;
        const SceneObject* scene = object != nullptr ? object->AsSceneObject() : nullptr;
        if (scene == nullptr) continue;
        if ((id.kind & kHandleKinds) != 0) {
            const HandlePtr& handle = scene->GetHandle(id);
            if (!handle || !handle->movable) continue;
        }
        ids[kept++] = id;
    }
    ids.resize(kept);
}

}  // namespace

void Selection::GetTransformableComponents(int kinds, std::vector<ComponentID>& out) const {
    const std::size_t from = out.size();
    GetComponents(kinds, out);
    KeepTransformable(owner_, out, from);
}

void Selection::GetTransformableChildComponents(int objectId, int kinds, std::vector<ComponentID>& out) const {
    const std::size_t from = out.size();
    GetChildComponents(objectId, kinds, out);
    KeepTransformable(owner_, out, from);
}

void Selection::GetTransformableChildComponents(int objectId, int kinds, int geometryIndex,
                                                std::vector<ComponentID>& out) const {
    const std::size_t from = out.size();
    GetChildComponents(objectId, kinds, geometryIndex, out);
    KeepTransformable(owner_, out, from);
}

bool Selection::GetDrawing(int kinds, SceneObject** object, const geometry::DrawingGeometry** drawing) const {
    std::vector<int> ids;
    GetObjectIDs(kinds, ids);
    SceneObject* keptObject = nullptr;
    const geometry::DrawingGeometry* keptDrawing = nullptr;
    bool otherMet = false;
    for (const int id : ids) {
        SceneObject* scene = owner_ != nullptr ? owner_->GetObject<SceneObject>(id) : nullptr;
        const Body* body = scene != nullptr ? scene->GetBody() : nullptr;
        const geometry::Geometry* shape = body != nullptr ? body->GetGeometry() : nullptr;
        if (shape == nullptr) continue;
        if (const geometry::DrawingGeometry* found = shape->AsDrawingGeometry()) {
            if (otherMet || (keptObject != nullptr && keptObject->GetID() != id)) return false;
            keptObject = scene;
            keptDrawing = found;
        } else {
            if (keptObject != nullptr) return false;
            otherMet = true;
        }
    }
    if (object != nullptr) *object = keptObject;
    if (drawing != nullptr) *drawing = keptDrawing;
    return true;
}

SceneObject* Selection::GetDrawingObject(int kinds) const {
    SceneObject* object = nullptr;
    return GetDrawing(kinds, &object, nullptr) ? object : nullptr;
}

bool Selection::HasDrawing(int kinds) const { return GetDrawingObject(kinds) != nullptr; }
