#include "model/ObjectDB.h"
#include "model/Project.h"
#include "model/ProjectTableWalk.h"
#include "model/Zone.h"
#include "model/actors/NetworkActor.h"

void Project::RebuildNetwork() {
    // A table row may hold objects of other classes bound to it, so each
    // object is reached through its own views.
    projectwalk::ForEachInRow(*db_, ObjectTableRows::NetworkActor, [](SimObject* object) {
        SceneObject* scene = object->AsSceneObject();
        Actor* actor = scene != nullptr ? scene->AsActor() : nullptr;
        if (NetworkActor* network = actor != nullptr ? actor->AsNetworkActor() : nullptr) network->RebuildNetwork();
    });
    projectwalk::ForEachInRow(*db_, ObjectTableRows::Zone, [](SimObject* object) {
        if (auto* zone = dynamic_cast<Zone*>(object)) zone->RebuildNetwork();
    });
}
