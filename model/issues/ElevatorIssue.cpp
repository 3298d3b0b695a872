#include "model/issues/ElevatorIssue.h"

#include "attributes/AttributeData.h"
#include "core/StringUtils.h"
#include "core/Translator.h"

namespace {

std::string Tr(const char* text) { return Translator::Translate("ctxElevatorIssue", text); }

ElevatorIssue::Ptr Make(int code) { return std::make_shared<ElevatorIssue>(code); }

}  // namespace

ElevatorIssue::ElevatorIssue(int code) : Issue(code, CategoryError) {}

ElevatorIssue::~ElevatorIssue() = default;

void ElevatorIssue::Render(const ContainerHandle& container, CompiledIssue& out) const {
    GetSubject(container, out);
    switch (GetCode()) {
    case ActiveStopCount:
        out.summary = GetData("FloorCount").GetInt() == 1 ? Tr("Elevator has only 1 active stop")
                                                          : Tr("Elevator does not have any active stops");
        break;
    case NoInboundStops: out.summary = Tr("Elevator has no inbound stops"); break;
    case NoOutboundStops: out.summary = Tr("Elevator has no outbound stops"); break;
    case UnknownRestStop: {
        const std::string floor = GetObjectName(container, "Floor");
        out.summary = FillPlaceholders(Tr("Unknown rest stop %1"), {floor});
        out.description = FillPlaceholders(
            Tr("The rest stop %1 is not one of the connected ball or box floors serviced by the elevator."), {floor});
        break;
    }
    case DuplicateStop: {
        const std::string floor = GetObjectName(container, "Floor");
        out.summary = FillPlaceholders(Tr("Duplicate stop %1"), {floor});
        out.description = FillPlaceholders(
            Tr("The floor %1 is listed as both a ball and box stop. A floor can only be used for one stop."), {floor});
        break;
    }
    case BypassRouteConflict:
        out.summary = Tr("'Bypass Route' references stops or elevators used by the bank");
        out.description =
            FillPlaceholders(Tr("Invalid objects: %1"), {GetObjectNames(container, "BypassRouteGlobalIDs")});
        break;
    default: break;
    }
}

ElevatorIssue::Ptr ElevatorIssue::MakeActiveStopCount(int count) {
    auto issue = Make(ActiveStopCount);
    issue->SetIntData("FloorCount", count);
    return issue;
}

ElevatorIssue::Ptr ElevatorIssue::MakeNoInboundStops() { return Make(NoInboundStops); }

ElevatorIssue::Ptr ElevatorIssue::MakeNoOutboundStops() { return Make(NoOutboundStops); }

ElevatorIssue::Ptr ElevatorIssue::MakeUnknownRestStop(const px::GlobalID& floor) {
    auto issue = Make(UnknownRestStop);
    issue->SetGlobalIDData("Floor", floor);
    return issue;
}

ElevatorIssue::Ptr ElevatorIssue::MakeDuplicateStop(const px::GlobalID& floor) {
    auto issue = Make(DuplicateStop);
    issue->SetGlobalIDData("Floor", floor);
    return issue;
}

ElevatorIssue::Ptr ElevatorIssue::MakeBypassRouteConflict(const std::vector<px::GlobalID>& objects) {
    auto issue = Make(BypassRouteConflict);
    issue->SetGlobalIDListData("BypassRouteGlobalIDs", objects);
    return issue;
}
