#pragma once

#include "model/actors/Actor.h"

// A placed solid obstacle (actor type 8): walkable actors take barriers
// into their obstacle maps. New barriers share the default 1 x 1 x 1 block.
class BarrierActor : public Actor {
    PX_OBJECT_TABLE(BarrierActor, BarrierActor)

public:
    BarrierActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~BarrierActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetActorType() const override { return 8; }
};
