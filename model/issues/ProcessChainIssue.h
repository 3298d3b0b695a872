#pragma once

#include "attributes/Issue.h"
#include "core/GlobalID.h"

#include <memory>
#include <vector>

// Problems of process chains, the servers joined through dispatches (codes
// 10001 to 10008): server ends that are not over a floor, connected servers
// over different floors, dispatches that have no effect, and servers that
// only a closed loop reaches. Texts translate in "ctxServerIssue"; the title
// is the subject, except for 10008, whose title is "Process Chain" in every
// language. The makers of 10006 and 10007 give category 2, the others keep 3.
class ProcessChainIssue : public Issue {
public:
    enum Code : int {
        EntranceNotOverFloor = 10001,
        ExitNotOverFloor = 10002,
        EndsOverDifferentFloors = 10003,
        ServersOverDifferentFloors = 10004,
        FloorlessServers = 10005,
        DispatchWithoutServers = 10006,
        DispatchWithOnlySources = 10007,
        ClosedLoop = 10008,
    };

    // Category 3, no named values.
    explicit ProcessChainIssue(int code);
    ~ProcessChainIssue() override;

    // Other codes leave the texts alone. Servers are named through the
    // container ("<unknown>" for one it does not know), joined with ",".
    void Render(const ContainerHandle& container, CompiledIssue& out) const override;

    using Ptr = std::shared_ptr<ProcessChainIssue>;

    static Ptr MakeEntranceNotOverFloor();
    static Ptr MakeExitNotOverFloor();
    static Ptr MakeEndsOverDifferentFloors();
    static Ptr MakeServersOverDifferentFloors();
    // "FloorlessServers": sources first, as the dispatch lists them.
    static Ptr MakeFloorlessServers(const std::vector<px::GlobalID>& servers);
    static Ptr MakeDispatchWithoutServers();
    static Ptr MakeDispatchWithOnlySources();
    // "InaccessibleServers".
    static Ptr MakeClosedLoop(const std::vector<px::GlobalID>& servers);
};
