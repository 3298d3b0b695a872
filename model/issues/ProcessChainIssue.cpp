#include "model/issues/ProcessChainIssue.h"

#include "core/StringUtils.h"
#include "core/Translator.h"

namespace {

std::string Tr(const char* text) { return Translator::Translate("ctxServerIssue", text); }

ProcessChainIssue::Ptr Make(int code, int category = IssueEnums::CategoryError) {
    auto issue = std::make_shared<ProcessChainIssue>(code);
    issue->Reset(code, category);
    return issue;
}

}  // namespace

ProcessChainIssue::ProcessChainIssue(int code) : Issue(code, CategoryError) {}

ProcessChainIssue::~ProcessChainIssue() = default;

void ProcessChainIssue::Render(const ContainerHandle& container, CompiledIssue& out) const {
    switch (GetCode()) {
    case EntranceNotOverFloor:
        GetSubject(container, out);
        out.summary = Tr("Server entrance not over a floor");
        out.description = Tr("The server entrance is not over a floor.  Please ensure that both ends of the server "
                             "are positioned above the same floor and more than 0.2m away from the floor edge.");
        break;
    case ExitNotOverFloor:
        GetSubject(container, out);
        out.summary = Tr("Server exit not over a floor");
        out.description = Tr("The server exit is not over a floor.  Please ensure that both ends of the server are "
                             "positioned above the same floor and more than 0.2m away from the floor edge.");
        break;
    case EndsOverDifferentFloors:
        GetSubject(container, out);
        out.summary = Tr("Server entrance and exit not over the same floor.");
        out.description = Tr("Please ensure that both ends of the server are positioned above the same floor and "
                             "more than 0.2m away from the floor edge.");
        break;
    case ServersOverDifferentFloors:
        GetSubject(container, out);
        out.summary = Tr("Not all connected servers are over the same floor.");
        out.description = Tr("Please ensure that all servers are positioned above the same floor.");
        break;
    case FloorlessServers:
        GetSubject(container, out);
        out.summary = Tr("Not all connected servers are positioned over a valid floor.");
        out.description = FillPlaceholders(Tr("The following servers are not correctly positioned over a valid "
                                              "floor: %1"),
                                           {GetObjectNames(container, "FloorlessServers")});
        break;
    case DispatchWithoutServers:
        GetSubject(container, out);
        out.summary = Tr("Dispatch is not connected to any servers. It will not have any effect on simulation.");
        break;
    case DispatchWithOnlySources:
        GetSubject(container, out);
        out.summary = Tr("Dispatch only has source servers. It will not have any effect on simulation.");
        break;
    case ClosedLoop:
        out.title = "Process Chain";
        out.summary = Tr("Servers connected in closed loop.");
        out.description = FillPlaceholders(Tr("The process chain does not have a start entry point and is connected "
                                              "only to itself.  Servers: %1"),
                                           {GetObjectNames(container, "InaccessibleServers")});
        break;
    default: break;
    }
}

ProcessChainIssue::Ptr ProcessChainIssue::MakeEntranceNotOverFloor() { return Make(EntranceNotOverFloor); }
ProcessChainIssue::Ptr ProcessChainIssue::MakeExitNotOverFloor() { return Make(ExitNotOverFloor); }
ProcessChainIssue::Ptr ProcessChainIssue::MakeEndsOverDifferentFloors() { return Make(EndsOverDifferentFloors); }
ProcessChainIssue::Ptr ProcessChainIssue::MakeServersOverDifferentFloors() {
    return Make(ServersOverDifferentFloors);
}

ProcessChainIssue::Ptr ProcessChainIssue::MakeFloorlessServers(const std::vector<px::GlobalID>& servers) {
    auto issue = Make(FloorlessServers);
    issue->SetGlobalIDListData("FloorlessServers", servers);
    return issue;
}

ProcessChainIssue::Ptr ProcessChainIssue::MakeDispatchWithoutServers() {
    return Make(DispatchWithoutServers, CategoryWarning);
}

ProcessChainIssue::Ptr ProcessChainIssue::MakeDispatchWithOnlySources() {
    return Make(DispatchWithOnlySources, CategoryWarning);
}

ProcessChainIssue::Ptr ProcessChainIssue::MakeClosedLoop(const std::vector<px::GlobalID>& servers) {
    auto issue = Make(ClosedLoop);
    issue->SetGlobalIDListData("InaccessibleServers", servers);
    return issue;
}
