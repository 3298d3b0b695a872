#include "engine/agents/Agent.h"
#include "model/Selection.h"

namespace {

Agent* AgentOf(SimObject* object) {
    SceneObject* scene = object != nullptr ? object->AsSceneObject() : nullptr;
    return scene != nullptr ? scene->AsAgent() : nullptr;
}

}  // namespace

void Selection::ForEachAgent(const std::function<void(Agent*)>& function) const {
    ForEachObject([&function](SimObject* object) {
        if (Agent* agent = AgentOf(object)) function(agent);
    });
}

Agent* Selection::FindAgentIf(const std::function<bool(Agent*)>& predicate) const {
    return AgentOf(FindObjectIf([&predicate](SimObject* object) {
        Agent* agent = AgentOf(object);
        return agent != nullptr && predicate(agent);
    }));
}

Agent* Selection::GetFirstAgent() const {
    return FindAgentIf([](Agent*) { return true; });
}
