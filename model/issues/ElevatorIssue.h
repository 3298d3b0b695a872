#pragma once

#include "attributes/Issue.h"
#include "core/GlobalID.h"
#include "engine/elevators/ElevatorCarEnums.h"

#include <memory>
#include <vector>

// Problems of elevators (codes 15001 to 15006): too few active stops, stops
// that only let agents out or only in, a rest floor the elevator does not
// serve, a floor on both sides, and a bank's bypass route that uses the
// bank's own stops or elevators (raised by the bank). Texts translate in
// "ctxElevatorIssue"; every maker gives category 3. Named values:
//   "FloorCount"            distinct active stop floors (15001)
//   "Floor"                 the floor the issue is about (15004, 15005)
//   "BypassRouteGlobalIDs"  the objects of the bypass route (15006)
class ElevatorIssue : public Issue, public ElevatorCarEnums {
public:
    enum Code : int {
        ActiveStopCount = 15001,
        NoInboundStops = 15002,
        NoOutboundStops = 15003,
        UnknownRestStop = 15004,
        DuplicateStop = 15005,
        BypassRouteConflict = 15006,
    };

    explicit ElevatorIssue(int code);
    ~ElevatorIssue() override;

    // The subject as title, then the summary and description of the code;
    // other codes leave both empty. Objects are named through the container,
    // "<unknown>" for one it does not know.
    void Render(const ContainerHandle& container, CompiledIssue& out) const override;

    using Ptr = std::shared_ptr<ElevatorIssue>;

    static Ptr MakeActiveStopCount(int count);
    static Ptr MakeNoInboundStops();
    static Ptr MakeNoOutboundStops();
    static Ptr MakeUnknownRestStop(const px::GlobalID& floor);
    static Ptr MakeDuplicateStop(const px::GlobalID& floor);
    static Ptr MakeBypassRouteConflict(const std::vector<px::GlobalID>& objects);
};
