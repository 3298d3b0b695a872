#include "model/NetworkFilters.h"

#include "attributes/AttributeData.h"
#include "model/Dispatch.h"
#include "model/GroupObject.h"
#include "model/ObjectDB.h"
#include "model/actors/Actor.h"
#include "model/actors/NetworkActor.h"
#include "model/actors/WalkableActor.h"
#include "model/attrs/ServerAttr.h"
#include "model/scene/SceneObject.h"

#include <type_traits>

namespace {

const Actor* ActorOf(const SimObject* object) {
    const SceneObject* scene = object != nullptr ? object->AsSceneObject() : nullptr;
    return scene != nullptr ? scene->AsActor() : nullptr;
}

// The T view of an object, as a network actor; null without one.
template <class T>
const NetworkActor* KindView(const SimObject* object) {
    const Actor* actor = ActorOf(object);
    if (actor == nullptr) return nullptr;
    if constexpr (std::is_same_v<T, WalkableActor>) {
        return actor->AsWalkableActor();
    } else {
        return actor->AsNetworkActor();
    }
}

}  // namespace

// ------------------------------------------------------------ identity

IsObjectWithID::IsObjectWithID(const std::vector<int>& ids) : ids_(ids.begin(), ids.end()) {}

bool IsObjectWithID::Includes(const SimObject* object) const {
    return object != nullptr && ids_.count(object->GetID()) != 0;
}

IsObjectWithoutID::IsObjectWithoutID(const std::vector<int>& ids) : ids_(ids.begin(), ids.end()) {}

bool IsObjectWithoutID::Includes(const SimObject* object) const {
    return object != nullptr && ids_.count(object->GetID()) == 0;
}

// ------------------------------------------------------------ network by type

void IsMemberOfNetworkByTypeOrID::SetObjectIDs(const std::vector<int>& ids) {
    listed_ = ids.empty() ? nullptr : std::make_shared<IsObjectWithID>(ids);
}

bool IsMemberOfNetworkByTypeOrID::Includes(const SimObject* object) const {
    if (!IsNetworkActor::S_IncludeObject(object) || object->GetObjectType() != 0) return false;
    bool flag = true;
    switch (object->GetObjectSubType()) {
    case 6: flag = stairs_; break;
    case 5: flag = ramps_; break;
    case 7: flag = escalators_; break;
    case 24: flag = elevators_; break;
    case 19: flag = paths_; break;
    default: break;
    }
    return flag || (listed_ && listed_->Includes(object));
}

// ------------------------------------------------------------ process start

bool IsProcessStart::Includes(const SimObject* object) const {
    if (object == nullptr) return false;
    if (object->GetObjectType() == 10) {
        const SceneObject* scene = object->AsSceneObject();
        const Dispatch* dispatch = scene != nullptr ? scene->AsDispatch() : nullptr;
        return dispatch != nullptr && dispatch->GetSources().empty() && !dispatch->GetSinks().empty();
    }
    if (object->GetObjectType() == 0 && object->GetObjectSubType() == 20) {
        return !object->GetAttributeData(ServerAttr::SourceDispatch::kAttributeID).GetGlobalIDRef().IsValid();
    }
    return false;
}

// ------------------------------------------------------------ channels

template <int Dir>
bool DirectionChecker<Dir>::S_CheckConnection(const px::GlobalID& reference, const NetworkActor* actor) {
    if (actor == nullptr) return false;
    bool found = false;
    const auto visit = [&found, &reference](const px::GlobalID& id) {
        if (id == reference) found = true;
    };
    if constexpr (Dir == 0) {
        actor->ForEachNetworkConnectedInGlobalID(visit);
    } else {
        actor->ForEachNetworkConnectedOutGlobalID(visit);
    }
    return found;
}

const std::string& BaseChannelFilter::GetDisplayTextSource() const {
    static const std::string text = "Walkables";
    return text;
}

const std::string& BaseChannelFilter::GetDisplayContext() const {
    static const std::string context = "ctxCollectionMemberSuffix";
    return context;
}

template <class T, int Dir>
bool IsObjectWithChannel<T, Dir>::S_IncludeObject(const px::GlobalID& reference, const SimObject* object) {
    const NetworkActor* actor = KindView<T>(object);
    return actor != nullptr && DirectionChecker<Dir>::S_CheckConnection(reference, actor);
}

template <class T, int Dir>
bool IsObjectWithChannel<T, Dir>::Includes(const SimObject* object) const {
    return S_IncludeObject(GetReference(), object);
}

template <class T, int Dir>
bool IsObjectWithChannelOrGroup<T, Dir>::Includes(const SimObject* object) const {
    if (object == nullptr || !object->GetObjectDB()) return false;
    const NetworkActor* actor = KindView<T>(object);
    if (actor == nullptr) return false;
    std::vector<SimObject*> candidates;
    object->GetObjectDB()->template GatherObjectsFromObjectOrGroup<T, SimObject>(GetReference(), candidates);
    for (const SimObject* candidate : candidates) {
        if (DirectionChecker<Dir>::S_CheckConnection(candidate->GetGlobalID(), actor)) return true;
    }
    return false;
}

template <class T, int Dir>
bool IsObjectOrGroupWithChannelOrGroup<T, Dir>::Includes(const SimObject* object) const {
    if (object == nullptr || !object->GetObjectDB()) return false;
    const ObjectDB& db = *object->GetObjectDB();
    std::vector<const SimObject*> tested;
    if (const GroupObject* group = object->AsGroupObject()) {
        group->ForEachMember([&db, &tested](const SimObject* member) {
            if (member != nullptr && db.template GetObject<T>(member->GetID()) != nullptr) tested.push_back(member);
        });
    } else if (db.template GetObject<T>(object->GetID()) != nullptr) {
        tested.push_back(object);
    }
    const IsObjectWithChannelOrGroup<T, Dir> channel(GetReference());
    for (const SimObject* candidate : tested) {
        if (channel.Includes(candidate)) return true;
    }
    return false;
}

template struct DirectionChecker<0>;
template struct DirectionChecker<1>;
template class IsObjectWithChannel<NetworkActor, 0>;
template class IsObjectWithChannel<NetworkActor, 1>;
template class IsObjectWithChannel<WalkableActor, 0>;
template class IsObjectWithChannel<WalkableActor, 1>;
template class IsObjectWithChannelOrGroup<NetworkActor, 0>;
template class IsObjectWithChannelOrGroup<NetworkActor, 1>;
template class IsObjectWithChannelOrGroup<WalkableActor, 0>;
template class IsObjectWithChannelOrGroup<WalkableActor, 1>;
template class IsObjectOrGroupWithChannelOrGroup<NetworkActor, 0>;
template class IsObjectOrGroupWithChannelOrGroup<NetworkActor, 1>;
template class IsObjectOrGroupWithChannelOrGroup<WalkableActor, 0>;
template class IsObjectOrGroupWithChannelOrGroup<WalkableActor, 1>;
