// The available space around a point on an obstacle map.
#include "engine/ObstacleMap.h"
#include "engine/locomotion/AvailableSpace.h"
#include "engine/network/Connector.h"
#include "math/Vec3d.h"
#include "model/actors/WalkableActor.h"

namespace {

// Connectors farther than this from the point are not asked.
constexpr float kConnectorReach = 2.5f;

}  // namespace

float ObstacleMap::GetObstacleDistance(const Vec3f& point) const {
    if (!raster_->HasValue(point)) return 0.0f;
    return static_cast<float>(raster_->GetValue(point) * raster_->GetCellSize());
}

AvailableSpace& ObstacleMap::GetAvailableSpace(AvailableSpace& out, const Vec3f& point, float radius) const {
    if (GetObstacleDistance(point) >= radius) {
        out.Set(radius, false);
        return out;
    }
    AvailableSpace::Radii radii;
    radii.fill(radius);
    blockedOutline_.ClipAvailableSpace(Vec3d(point.x, point.y, point.z), radius, radii);
    out = AvailableSpace(radii, false);
    return out;
}

AvailableSpace& FindAvailableSpace(AvailableSpace& out, const WalkableActor* actor, const Vec3f& point, float radius) {
    const ObstacleMap* floorMap = actor != nullptr ? actor->GetSurfaceData() : nullptr;
    if (floorMap == nullptr || floorMap->GetObstacleDistance(point) >= radius) {
        out.Set(radius, false);
        return out;
    }
    const Connector* best = nullptr;
    float bestDistance = -1.0f;
    for (const Connector* connector : actor->GetConnectors()) {
        const ObstacleMap* map = connector != nullptr ? connector->GetObstacleMap() : nullptr;
        if (map == nullptr) continue;
        const float e = connector->GetHorizontalDistanceTo(point);
        if (e >= 0.0f && e < kConnectorReach && (bestDistance < 0.0f || bestDistance > e) &&
            map->GetRaster()->HasValue(point)) {
            best = connector;
            bestDistance = e;
        }
    }
    AvailableSpace result;
    if (best != nullptr) {
        const ObstacleMap* map = best->GetObstacleMap();
        if (map->GetObstacleDistance(point) >= radius) {
            result.Set(radius, false);
        } else {
            map->GetAvailableSpace(result, point, radius);
        }
    } else {
        floorMap->GetAvailableSpace(result, point, radius);
    }
    out = AvailableSpace(result.GetRadii(), best != nullptr);
    return out;
}
