#pragma once

#include <string>

// What start-up code sees of the attribute constants, read in a file of its
// own so that the caller's file names no attribute class.
struct StartupAttributeSnapshot {
    int id = -1;             // ServerAttr::Floor's index
    std::string key;         // ServerAttr::Floor's key
    std::string context;     // ServerAttr::Floor's context
    std::string title;       // ServerAttr::CapacityCount's title
    std::string value;       // a new SimulationRunAttr::BaseColor's value
};

StartupAttributeSnapshot TakeStartupAttributeSnapshot();
