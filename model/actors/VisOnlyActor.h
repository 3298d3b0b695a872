#pragma once

#include "model/actors/Actor.h"

// An actor that is only drawn (actor type 9); new ones share the default box.
class VisOnlyActor : public Actor {
    PX_OBJECT_TABLE(VisOnlyActor, VisOnlyActor)

public:
    VisOnlyActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~VisOnlyActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetActorType() const override { return 9; }
};
