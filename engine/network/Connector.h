#pragma once

#include "engine/network/Anchor.h"

#include <utility>

class NetworkActor;

// An anchor joining two network actors at a goal line: the floor the line
// lies on (first) and the actor that owns the line (second). The creating
// actor holds it by a shared pointer; the actors only list it, so it is
// freed once. Either side going away clears the pairing.
class Connector : public Anchor {
public:
    explicit Connector(int id);
    // Unregisters from both actors first.
    ~Connector() override;
    Connector(const Connector&) = delete;
    Connector& operator=(const Connector&) = delete;

    Connector* AsConnector() override { return this; }
    const Connector* AsConnector() const override { return this; }

    int GetID() const { return id_; }
    // Both given: stores them (after clearing earlier ones) and registers
    // with the first, then the second. Either null: nothing changes.
    void SetActors(NetworkActor* first, NetworkActor* second);
    // Unregisters from each actor it has and forgets both.
    void ClearActors();
    std::pair<NetworkActor*, NetworkActor*> GetActors() const { return {first_, second_}; }
    NetworkActor* GetFirstActor() const { return first_; }
    NetworkActor* GetSecondActor() const { return second_; }

private:
    int id_;
    NetworkActor* first_ = nullptr;
    NetworkActor* second_ = nullptr;
};
