#include "engine/network/WaitSpaceWaypoint.h"

#include "engine/ImageGridAccess.h"
#include "engine/ObstacleMap.h"
#include "engine/agents/Agent.h"
#include "engine/network/Anchor.h"
#include "engine/servers/Marshal.h"
#include "model/ObjectDB.h"
#include "model/actors/WaitSpaceActor.h"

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
    // The mean density of the agents standing in the wait space is measured
    // here once the crowd can list the agents inside a box.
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
