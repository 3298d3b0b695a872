#include "engine/network/Connector.h"

#include "engine/ObstacleMap.h"
#include "model/actors/WalkableActor.h"

#include <algorithm>

namespace {

// How far from its points a connector's map reaches, and the clearance
// every map keeps from blocked cells.
constexpr float kMapReach = 5.0f;
constexpr double kMapBuffer = 0.2;

const ObstacleMap* SurfaceMapOf(const NetworkActor* actor) {
    const WalkableActor* walkable = actor != nullptr ? actor->AsWalkableActor() : nullptr;
    return walkable != nullptr ? walkable->GetSurfaceData() : nullptr;
}

}  // namespace

Connector::Connector(int id) : id_(id) {}

Connector::~Connector() {
    obstacleMap_.reset();
    ClearActors();
}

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

void Connector::SetObstacleMap(std::unique_ptr<ObstacleMap> map) { obstacleMap_ = std::move(map); }

void Connector::BuildObstacleMap() {
    obstacleMap_.reset();
    // Portals and elevators join without a map of their own.
    if (second_ == nullptr || second_->AsCEActor() == nullptr) return;
    const ObstacleMap* floorMap = SurfaceMapOf(first_);
    if (floorMap == nullptr) return;
    const ObstacleMap* elementMap = SurfaceMapOf(second_);
    // The floor at the element's other end: the last walkable neighbour
    // other than this end's floor.
    const ObstacleMap* farMap = nullptr;
    for (const auto& [id, entry] : second_->GetNeighbours()) {
        const NetworkActor* neighbour = entry.second;
        if (neighbour == nullptr || neighbour == first_ || neighbour->AsWalkableActor() == nullptr) continue;
        farMap = SurfaceMapOf(neighbour);
    }
    float cellSize = floorMap->GetRaster()->GetCellSize();
    for (const ObstacleMap* map : {elementMap, farMap}) {
        if (map != nullptr) cellSize = std::min(cellSize, map->GetRaster()->GetCellSize());
    }
    auto map = std::make_unique<ObstacleMap>();
    map->BuildAlongPoints(GetPoints(), kMapReach, floorMap, elementMap, farMap, cellSize, kMapBuffer);
    obstacleMap_ = std::move(map);
}

void Connector::PadObstacleMap() {
    if (obstacleMap_ && obstacleMap_->GetState() == SurfaceMap::Built) obstacleMap_->Finish();
}
