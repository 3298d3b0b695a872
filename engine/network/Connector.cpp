#include "engine/network/Connector.h"

#include "model/actors/NetworkActor.h"

Connector::Connector(int id) : id_(id) {}

Connector::~Connector() { ClearActors(); }

void Connector::SetActors(NetworkActor* first, NetworkActor* second) {
    if (first == nullptr || second == nullptr) return;
    // Registered twice would leave a stale listing behind.
    ClearActors();
    first_ = first;
    second_ = second;
    first_->AddConnector(this);
    if (second_ != first_) second_->AddConnector(this);
}

void Connector::ClearActors() {
    NetworkActor* first = first_;
    NetworkActor* second = second_;
    // RemoveConnector reads both ends, so they are forgotten only afterwards.
    if (first != nullptr) first->RemoveConnector(id_);
    if (second != nullptr && second != first) second->RemoveConnector(id_);
    first_ = nullptr;
    second_ = nullptr;
}
