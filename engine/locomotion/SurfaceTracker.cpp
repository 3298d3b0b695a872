#include "engine/locomotion/SurfaceTracker.h"

#include "engine/agents/Agent.h"
#include "engine/simulation/Clock.h"
#include "geometry/MeshGeometry.h"
#include "model/actors/WalkableActor.h"
#include "model/scene/Body.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kElevatorActorType = 24;
// A floor box flatter than this is a flat floor: its middle height is the
// surface, no ray needed.
constexpr float kFlatFloorHeight = 0.15f;
// The ray's slope allowance: the floor's slope plus 5 degrees, or plus 2.5
// where 5 would make it vertical.
constexpr double kSlopeAllowance = 0.08726646259971647;
constexpr double kHalfSlopeAllowance = 0.04363323129985824;
constexpr double kVertical = 1.5707963267948966;
constexpr double kShortestHalfRay = 2.5;

}  // namespace

void SurfaceTracker::Track(Agent* agent) const {
    if (agent == nullptr) return;
    const WalkableActor* floor = agent->GetCurrentFloor();
    if (floor == nullptr) return;

    Vec3f position = agent->GetPosition();
    float dy = 0.0f;
    if (floor->GetActorType() == kElevatorActorType) {
        Vec3f surface;
        if (!floor->ProjectOntoSurface(position, surface)) return;
        dy = surface.y - position.y;
    } else {
        // Off the walkable cells the floor below may be missing: probe just
        // beyond the nearest free point instead.
        Vec3f probe = position;
        Vec3f freePoint;
        if (agent->GetObstacleDistance(position) <= 0.0f && agent->HasObstacleMap() &&
            agent->FindClearPoint(freePoint)) {
            const float dx = freePoint.x - probe.x;
            const float dz = freePoint.z - probe.z;
            const float distance = std::sqrt(dx * dx + dz * dz);
            if (distance > 0.0f) {
                const float step = (distance + agent->GetRadius()) / distance;
                probe.x += dx * step;
                probe.z += dz * step;
            }
        }

        const Body* body = floor->GetBody();
        if (body == nullptr) return;
        float surfaceHeight;
        const Body::Boxf box = body->GetBoundingBoxf();
        if (box.IsValid() && box.max.y - box.min.y < kFlatFloorHeight) {
            surfaceHeight = (box.min.y + box.max.y) / 2.0f;
        } else {
            const geometry::MeshGeometry* mesh = floor->GetSurfaceMesh();
            if (mesh == nullptr) return;
            const double reach = static_cast<double>(agent->GetVelocity().Length()) *
                                     agent->GetClock().GetFrameLength() +
                                 2.0 * static_cast<double>(agent->GetRadius());
            const auto slope = static_cast<double>(floor->GetRiseAngle());
            const double angle =
                slope + kSlopeAllowance == kVertical ? slope + kHalfSlopeAllowance : slope + kSlopeAllowance;
            const auto half = static_cast<float>(std::max(kShortestHalfRay, std::tan(angle) * reach + 1.0));
            Vec3f hit;
            if (!mesh->GetFirstSegmentIntersectionF(Vec3f(probe.x, probe.y + half, probe.z),
                                                    Vec3f(probe.x, probe.y - half, probe.z), &hit)) {
                return;
            }
            surfaceHeight = hit.y;
        }
        dy = surfaceHeight - probe.y;
    }
    if (dy == 0.0f) return;
    position.y += dy;
    agent->SetPosition(position);
}

void SurfaceTracker::PrepareFloors(const std::vector<Agent*>& agents) {
    std::vector<const WalkableActor*> floors;
    for (const Agent* agent : agents) {
        const WalkableActor* floor = agent != nullptr ? agent->GetCurrentFloor() : nullptr;
        if (floor != nullptr) floors.push_back(floor);
    }
    std::sort(floors.begin(), floors.end(),
              [](const WalkableActor* a, const WalkableActor* b) { return a->GetID() < b->GetID(); });
    floors.erase(std::unique(floors.begin(), floors.end()), floors.end());
    for (const WalkableActor* floor : floors) floor->UpdateHandles();
}
