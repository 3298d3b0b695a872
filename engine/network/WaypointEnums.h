#pragma once

namespace px {

// The enumerations of the route network's waypoints; holds no data.
struct WaypointEnums {
    // The kind of a waypoint, also its object subtype. (Prefixed: the
    // waypoint classes derive from this holder, and plain names would hide
    // the classes of the same name inside them.)
    enum WaypointType : int {
        TypeChannel = 0,
        TypePortal = 1,
        TypeServer = 2,
        TypeWaitSpace = 3,
        TypeElevatorBoarding = 4,
    };
};

}  // namespace px
