#include "model/actions/BasicAction.h"

BasicAction::~BasicAction() = default;

bool BasicAction::HasCircularReference(const std::shared_ptr<ObjectDB>&, std::vector<int>&) const { return false; }

bool BasicAction::DoesNothing() const { return false; }

std::shared_ptr<BasicAction> BasicAction::AsBasicAction() {
    return std::static_pointer_cast<BasicAction>(shared_from_this());
}

void BasicAction::ForEachChildAction(const Visitor&) const {}
