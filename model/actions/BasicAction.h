#pragma once

#include "model/actions/AgentAction.h"

// The base of every action that holds no list or branch of other actions:
// waits, seeks, token, colour, avatar, network, tally, clearing and exit
// actions, the actions on target objects and the single-child wrappers.
class BasicAction : public AgentAction {
public:
    BasicAction() = default;
    BasicAction(const BasicAction& other) = default;
    ~BasicAction() override;

    // False: a leaf refers to no other action.
    bool HasCircularReference(const std::shared_ptr<ObjectDB>& db, std::vector<int>& path) const override;
    bool DoesNothing() const override;
    // This action through its shared self-reference; throws
    // std::bad_weak_ptr when no shared pointer owns it.
    std::shared_ptr<BasicAction> AsBasicAction() override;
    // Visits nothing.
    void ForEachChildAction(const Visitor& visitor) const override;
};
