#pragma once

#include "engine/network/Anchor.h"

#include <memory>
#include <utility>

class NetworkActor;
class ObstacleMap;

// An anchor joining two network actors at a goal line: the floor the line
// lies on (first) and the actor that owns the line (second). The creating
// actor holds it by a shared pointer; the actors only list it, so it is
// freed once. Either side going away clears the pairing. A connector of a
// circulation element carries an obstacle map of its own that spans the
// floor at this end, the element and the floor at its other end, so agents
// can be moved across the join.
class Connector : public Anchor {
public:
    explicit Connector(int id);
    // Deletes the map and unregisters from both actors.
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

    // Replaces the map with one built along the connector's points (reach
    // 5 m, buffer 0.2, the smallest cell of the maps used) from the floor's
    // map (required), the element's own map and the map of the last other
    // walkable neighbour of the element, by ascending id. Only a circulation
    // element's connector gets one; a failed build is kept as it is.
    virtual void BuildObstacleMap();
    // Finishes a built map (applies its buffer); nothing otherwise.
    void PadObstacleMap();
    // Takes the map, deleting the one it replaces.
    void SetObstacleMap(std::unique_ptr<ObstacleMap> map);
    const ObstacleMap* GetObstacleMap() const { return obstacleMap_.get(); }
    ObstacleMap* GetObstacleMap() { return obstacleMap_.get(); }

private:
    int id_;
    NetworkActor* first_ = nullptr;
    NetworkActor* second_ = nullptr;
    std::unique_ptr<ObstacleMap> obstacleMap_;
};
