#pragma once

#include "attributes/Issue.h"

#include <memory>
#include <string>

class SimObject;

// Problems that stop a simulation from opening, starting or connecting to
// its results file, a cancelled initialisation, and debug data that cannot
// be written (codes 4001 to 4009). Every code has the title "Simulation";
// all texts translate in "ctxSimulationIssue". Issues about a run carry its
// name ("SimulationRunName") and GlobalID ("SimulationRunGlobalID").
class SimulationIssue : public Issue {
public:
    enum Code : int {
        NotInitialized = 4001,
        Canceled = 4002,
        SourceProjectNotOpen = 4003,
        OpenFailed = 4004,
        DebugFolderNotWritable = 4005,
        NoSimulationRun = 4006,
        RunInitFailed = 4007,
        NoWriteAccess = 4008,
        DatabaseInitFailed = 4009,
    };

    // Category 4, no named values.
    explicit SimulationIssue(int code);
    SimulationIssue(int code, int category);
    // Category 4 with the run's data when run is not null.
    SimulationIssue(int code, const SimObject* run);
    ~SimulationIssue() override;

    // The title for every code; a code outside the catalogue gets nothing
    // else. Neither the container nor any object is read.
    void Render(const ContainerHandle& container, CompiledIssue& out) const override;

    // Stores the run's name and GlobalID when run is not null.
    static void SetRunData(Issue& issue, const SimObject* run);

    using Ptr = std::shared_ptr<SimulationIssue>;

    // 4005 with "Path".
    static Ptr Create(const std::string& path);
    // 4004 with "Reason".
    static Ptr MakeOpenFailed(const std::string& reason);
    // 4007, 4008, 4009, each with the run's data when run is not null.
    static Ptr MakeRunInitFailed(const SimObject* run);
    static Ptr MakeNoWriteAccess(const SimObject* run);
    static Ptr MakeDatabaseInitFailed(const SimObject* run);
};
