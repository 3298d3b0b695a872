#pragma once

#include "model/actors/WalkableActor.h"

// The horizontal walkable surface of the route network (actor type 2). It
// keeps two never-saved lists of the network objects that lead onto it
// (ConnectedIn) and off it (ConnectedOut); the connecting actors keep them in
// step, and every change of either marks the network around the floor for
// rebuilding. A floor can be a primary zone member, never a secondary one.
// New floors share the default 10 m x 10 m rectangle.
class FloorActor : public WalkableActor {
    PX_OBJECT_TABLE(FloorActor, FloorActor)

public:
    FloorActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~FloorActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    // A change of either connection list raises DirtyCount.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;
    int GetActorType() const override { return 2; }

    // In, then Out, each object once (at its place in In when in both).
    void ForEachNetworkConnectedGlobalID(GlobalIDFunction function) const override;
    void ForEachNetworkConnectedInGlobalID(GlobalIDFunction function) const override;
    void ForEachNetworkConnectedOutGlobalID(GlobalIDFunction function) const override;
    bool CanBePrimaryZoneMember() const override { return true; }
    bool CanBeSecondaryZoneMember() const override { return false; }

    // Nothing when the list already says so; otherwise one write through the
    // attribute, which marks the floor dirty.
    void AddConnectedIn(const px::GlobalID& id);
    void AddConnectedOut(const px::GlobalID& id);
    virtual void RemoveConnectedIn(const px::GlobalID& id);
    virtual void RemoveConnectedOut(const px::GlobalID& id);

    bool IsConnectedIn(const px::GlobalID& id) const;
    bool IsConnectedOut(const px::GlobalID& id) const;
};
