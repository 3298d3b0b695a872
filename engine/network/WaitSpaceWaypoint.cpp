#include "engine/network/WaitSpaceWaypoint.h"

#include "engine/ImageGridAccess.h"
#include "engine/ObstacleMap.h"
#include "core/LevelOfService.h"
#include "engine/agents/Agent.h"
#include "engine/crowd/Crowd.h"
#include "engine/network/Anchor.h"
#include "engine/servers/Marshal.h"
#include "model/ObjectDB.h"
#include "model/actors/WaitSpaceActor.h"
#include "model/scene/Body.h"

#include <algorithm>

#include <string>
#include <utility>

WaitSpaceWaypoint::WaitSpaceWaypoint() = default;

WaitSpaceWaypoint::~WaitSpaceWaypoint() {
    SetAnchor(nullptr);
    SetFromActor(nullptr);
    SetToActor(nullptr);
    Waypoint::Fini();
}

std::unique_ptr<SimObject> WaitSpaceWaypoint::Clone() const { return std::make_unique<WaitSpaceWaypoint>(); }

int WaitSpaceWaypoint::GetWaypointType() const { return TypeWaitSpace; }

void WaitSpaceWaypoint::Update(const Clock& clock, const Crowd* crowd) {
    Waypoint::Update(clock, crowd);
    meanDensity_ = MeasureMeanDensity(crowd);
}

double WaitSpaceWaypoint::MeasureMeanDensity(const Crowd* crowd) {
    const NetworkActor* floor = GetFromActor();
    if (crowd == nullptr || waitSpace_ == nullptr || floor == nullptr) return 0.0;
    const Body* spaceBody = waitSpace_->GetBody();
    if (spaceBody == nullptr) return 0.0;
    // Mesh bounds are computed once under their own lock, so waypoints of
    // one floor may read its box side by side.
    const BoundingBoxImpl<Vec3f> space = spaceBody->GetBoundingBoxf();
    BoundingBoxImpl<Vec3f> below = space;
    if (const Body* floorBody = floor->GetBody()) below = floorBody->GetBoundingBoxf();
    constexpr float kMargin = 0.25f;
    const BoundingBoxImpl<Vec3f> query(
        Vec3f(space.min.x - kMargin, std::min(space.min.y, below.min.y) - kMargin, space.min.z - kMargin),
        Vec3f(space.max.x + kMargin, std::max(space.max.y, below.max.y) + kMargin, space.max.z + kMargin));

    candidates_.clear();
    crowd->GetAgentsInBox(query, candidates_);
    const ObstacleMap* map = waitSpace_->GetSurfaceData();
    const ImageGridAccess* raster = map != nullptr ? map->GetRaster() : nullptr;
    double sum = 0.0;
    int count = 0;
    for (const Agent* agent : candidates_) {
        const WalkableActor* on = agent->GetCurrentFloor();
        if (on == nullptr || on->GetID() != floor->GetID()) continue;
        if (map != nullptr && (raster == nullptr || !raster->HasValue(agent->GetPosition()))) continue;
        sum += agent->GetLevelOfService().density;
        ++count;
    }
    return count > 1 ? sum / count : sum;
}

void WaitSpaceWaypoint::Connect(NetworkActor* floor, WaitSpaceActor* waitSpace, std::shared_ptr<Anchor> anchor) {
    waitSpace_ = waitSpace;
    SetFromActor(floor);
    SetToActor(waitSpace);
    SetAnchor(std::move(anchor));
    if (waitSpace == nullptr) return;
    SetMarshal(std::unique_ptr<Marshal>(waitSpace->CreateMarshal(this)));
    SetName((floor != nullptr ? floor->GetName() : std::string()) + "->" + waitSpace->GetName());
}

bool WaitSpaceWaypoint::IsAgentOnWaitSpace(const Agent* agent) const {
    const ObstacleMap* map = waitSpace_ != nullptr ? waitSpace_->GetSurfaceData() : nullptr;
    if (map == nullptr) return true;
    if (agent == nullptr) return false;
    const ImageGridAccess* raster = map->GetRaster();
    return raster != nullptr && raster->HasValue(agent->GetPosition());
}

void WaitSpaceWaypoint::ForEachAgentOnWaitSpace(std::function<void(const Agent*)> function) const {
    Marshal* marshal = GetMarshal();
    if (marshal == nullptr || !function) return;
    marshal->ForEachAgent([&](Agent* agent) {
        if (IsAgentOnWaitSpace(agent)) function(agent);
    });
}

WaitSpaceWaypoint* WaitSpaceWaypoint::S_FindFor(const WaitSpaceActor* waitSpace) {
    if (waitSpace == nullptr || !waitSpace->GetObjectDB()) return nullptr;
    for (WaitSpaceWaypoint* waypoint : waitSpace->GetObjectDB()->GetTable<WaitSpaceWaypoint>()) {
        if (waypoint->GetWaitSpace() == waitSpace) return waypoint;
    }
    return nullptr;
}
