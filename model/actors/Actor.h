#pragma once

#include "model/ObjectTables.h"
#include "model/scene/SceneObject.h"

#include <memory>
#include <string>

class CEActor;
class FineRandomGenerator;
class NetworkActor;
class Settings;
class WalkableActor;

namespace px {
struct ActorEnums {
    virtual ~ActorEnums() = default;
};
}  // namespace px

// The base of every placed object that takes part in a simulation. Its
// subtype is its actor type; callers reach the abstract families through
// the As... views instead of run-time type tests. Each actor draws agent
// placements from its own generator, seeded at Init from the project's seed
// and its name, so equal names and seeds give equal runs.
class Actor : public SceneObject, public px::ActorEnums {
    PX_OBJECT_TABLE(Actor, Actor)

public:
    Actor(const px::GlobalID& globalId, int id, const std::string& name);
    ~Actor() override;

    int GetObjectType() const override { return 0; }
    int GetObjectSubType() const override { return GetActorType(); }
    std::string GetTypeKey() const override;
    std::string GetTypeDisplayName() const override;

    // A new generator, then the scene object's start; false without a store
    // or without a body (the actor is initialised all the same).
    bool Init(const Settings* settings) override;
    void Fini() override;
    // The base copy, then the other actor's body; false for a non-actor
    // after the base copy.
    bool CopyFrom(const SimObject* other) override;

    Actor* AsActor() override { return this; }
    const Actor* AsActor() const override { return this; }

    virtual int GetActorType() const = 0;
    virtual NetworkActor* AsNetworkActor() { return nullptr; }
    virtual const NetworkActor* AsNetworkActor() const { return nullptr; }
    virtual WalkableActor* AsWalkableActor() { return nullptr; }
    virtual const WalkableActor* AsWalkableActor() const { return nullptr; }
    virtual CEActor* AsCEActor() { return nullptr; }
    virtual const CEActor* AsCEActor() const { return nullptr; }

    // Shared so a caller's copy stays valid while it draws.
    const std::shared_ptr<FineRandomGenerator>& GetRandomGenerator() const { return random_; }

private:
    std::shared_ptr<FineRandomGenerator> random_;
};
