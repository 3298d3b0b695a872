#pragma once

// Scope of what gates and server controllers report about themselves.
struct OpenableEnums {
    // The state of one gate, as queried and as recorded per frame.
    enum GateState : int {
        GateStateClosed = 0,        // closed to every agent
        GateStatePartial = 1,       // open to some agents
        GateStateOpenToAll = 2,     // open to every agent, or no gate at all
        GateStateUncontrolled = 3,  // no controller there, or not compiled
    };
};
