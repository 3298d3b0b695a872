#include "engine/issues/SimulationIssue.h"

#include "attributes/AttributeData.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "model/SimObject.h"

namespace {

std::string Tr(const char* text) { return Translator::Translate("ctxSimulationIssue", text); }

}  // namespace

SimulationIssue::SimulationIssue(int code) : Issue(code, CategorySimulationError) {}

SimulationIssue::SimulationIssue(int code, int category) : Issue(code, category) {}

SimulationIssue::SimulationIssue(int code, const SimObject* run) : Issue(code, CategorySimulationError) {
    SetRunData(*this, run);
}

SimulationIssue::~SimulationIssue() = default;

void SimulationIssue::SetRunData(Issue& issue, const SimObject* run) {
    if (run == nullptr) return;
    issue.SetStringData("SimulationRunName", run->GetName());
    issue.SetGlobalIDData("SimulationRunGlobalID", run->GetGlobalID());
}

void SimulationIssue::Render(const ContainerHandle&, CompiledIssue& out) const {
    const auto filled = [this](const char* text, const char* name) {
        return FillPlaceholders(Tr(text), {GetData(name).GetString()});
    };
    out.title = Tr("Simulation");
    switch (GetCode()) {
    case NotInitialized: out.summary = Tr("Unable to open: simulation could not initialize"); break;
    case Canceled: out.summary = Tr("Simulation canceled"); break;
    case SourceProjectNotOpen: out.summary = Tr("Unable to open: source project not open"); break;
    case OpenFailed: out.summary = filled("Unable to open: %1", "Reason"); break;
    case DebugFolderNotWritable:
        out.summary = Tr("Could not write data to debug folder.");
        out.description = filled("Could not write debug information to the path %1", "Path");
        break;
    case NoSimulationRun: out.summary = Tr("Unable to start: no simulation run specified"); break;
    case RunInitFailed:
        out.summary = filled("Unable to open: could not initialize simulation run '%1'", "SimulationRunName");
        break;
    case NoWriteAccess:
        out.summary = Tr("Unable to connect: could not gain write access to database");
        out.description = filled("Could not obtain write access to database for run '%1'... verify that the "
                                 "database is not already in use",
                                 "SimulationRunName");
        break;
    case DatabaseInitFailed:
        out.summary = Tr("Unable to connect: could not initialize database");
        out.description = filled("Could not configure database for run '%1'", "SimulationRunName");
        break;
    default: break;
    }
}

SimulationIssue::Ptr SimulationIssue::Create(const std::string& path) {
    auto issue = std::make_shared<SimulationIssue>(DebugFolderNotWritable);
    issue->SetStringData("Path", path);
    return issue;
}

SimulationIssue::Ptr SimulationIssue::MakeOpenFailed(const std::string& reason) {
    auto issue = std::make_shared<SimulationIssue>(OpenFailed);
    issue->SetStringData("Reason", reason);
    return issue;
}

SimulationIssue::Ptr SimulationIssue::MakeRunInitFailed(const SimObject* run) {
    return std::make_shared<SimulationIssue>(RunInitFailed, run);
}

SimulationIssue::Ptr SimulationIssue::MakeNoWriteAccess(const SimObject* run) {
    return std::make_shared<SimulationIssue>(NoWriteAccess, run);
}

SimulationIssue::Ptr SimulationIssue::MakeDatabaseInitFailed(const SimObject* run) {
    return std::make_shared<SimulationIssue>(DatabaseInitFailed, run);
}
