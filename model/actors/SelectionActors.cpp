#include "model/Selection.h"
#include "model/actors/Actor.h"

namespace {

Actor* ActorOf(SimObject* object) {
    SceneObject* scene = object != nullptr ? object->AsSceneObject() : nullptr;
    return scene != nullptr ? scene->AsActor() : nullptr;
}

}  // namespace

void Selection::ForEachActor(const std::function<void(Actor*)>& function) const {
    ForEachObject([&function](SimObject* object) {
        if (Actor* actor = ActorOf(object)) function(actor);
    });
}

Actor* Selection::FindActorIf(const std::function<bool(Actor*)>& predicate) const {
    return ActorOf(FindObjectIf([&predicate](SimObject* object) {
        Actor* actor = ActorOf(object);
        return actor != nullptr && predicate(actor);
    }));
}

Actor* Selection::GetFirstActor() const {
    return FindActorIf([](Actor*) { return true; });
}
