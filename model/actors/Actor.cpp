#include "model/actors/Actor.h"

#include "attributes/AttributeData.h"
#include "core/EnumStringTable.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "math/FineRandomGenerator.h"
#include "model/ActorTypeTable.h"
#include "model/ObjectFilter.h"
#include "model/Settings.h"
#include "model/actors/WalkableActor.h"
#include "model/attrs/SettingsAttr.h"

namespace {

void LogObjectLine(const char* text, const Actor& actor) {
    GlobalLog << vq::Log::DEBUG
              << FillPlaceholders(Translator::Translate("ctxDefault", text), {actor.GetName(), std::to_string(actor.GetID())})
              << std::endl;
}

}  // namespace

Actor::Actor(const px::GlobalID& globalId, int id, const std::string& name) : SceneObject(globalId, id, name) {}

Actor::~Actor() { random_.reset(); }

std::string Actor::GetTypeKey() const { return GetActorTypeTable().GetKey(GetActorType()); }

std::string Actor::GetTypeDisplayName() const { return GetActorTypeDisplayName(GetActorType()); }

bool Actor::Init(const Settings* settings) {
    if (IsInitialised()) return true;
    int projectSeed = 0;
    if (settings != nullptr) {
        projectSeed = settings->GetAttributeData(SettingsAttr::RandomSeed::kAttributeID).GetInt();
    }
    // Before the base start, so the sequence restarts with every start.
    random_ = std::make_shared<FineRandomGenerator>(GetRandomSeed(projectSeed));
    if (!SceneObject::Init(settings)) return false;
    LogObjectLine("Initializing object (%1:%2)", *this);
    return GetBody() != nullptr;
}

void Actor::Fini() {
    if (!IsInitialised()) return;
    LogObjectLine("Finalizing object (%1:%2)", *this);
    SceneObject::Fini();
}

bool Actor::CopyFrom(const SimObject* other) {
    if (!SceneObject::CopyFrom(other)) return false;
    const SceneObject* scene = other != nullptr ? other->AsSceneObject() : nullptr;
    const Actor* actor = scene != nullptr ? scene->AsActor() : nullptr;
    if (actor == nullptr) return false;
    // The scene object's copy has already installed a copy of the other
    // actor's body (or none); installing it again would only count twice.
    return true;
}

namespace {

const Actor* ActorView(const SimObject* object) {
    const SceneObject* scene = object != nullptr ? object->AsSceneObject() : nullptr;
    return scene != nullptr ? scene->AsActor() : nullptr;
}

}  // namespace

bool IsCEActor::S_IncludeObject(const SimObject* object) {
    const Actor* actor = ActorView(object);
    return actor != nullptr && actor->AsCEActor() != nullptr;
}

bool IsNetworkActor::S_IncludeObject(const SimObject* object) {
    const Actor* actor = ActorView(object);
    return actor != nullptr && actor->AsNetworkActor() != nullptr;
}

bool IsWalkableActor::S_IncludeObject(const SimObject* object) {
    const Actor* actor = ActorView(object);
    return actor != nullptr && actor->AsWalkableActor() != nullptr;
}

bool IsWalkableSurface::S_IncludeObject(const SimObject* object) {
    const Actor* actor = ActorView(object);
    const WalkableActor* walkable = actor != nullptr ? actor->AsWalkableActor() : nullptr;
    return walkable != nullptr && walkable->GetWalkableSurface() != nullptr;
}
