#include "engine/agents/AgentIssue.h"

#include "attributes/AttributeData.h"
#include "core/EnumStringTable.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/Utf8String.h"
#include "engine/agents/Agent.h"
#include "engine/events/ActionSource.h"
#include "engine/network/Waypoint.h"
#include "engine/simulation/Clock.h"
#include "model/actions/AgentAction.h"
#include "model/Network.h"
#include "model/actors/WalkableActor.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

std::string Tr(const char* text) { return Translator::Translate("ctxAgentIssue", text); }

// The to-actor of the agent's next waypoint; null without either.
const NetworkActor* NextActor(const Agent* agent) {
    const Waypoint* next = agent != nullptr ? agent->GetTargetWaypoint() : nullptr;
    return next != nullptr ? next->GetToActor() : nullptr;
}

const char* ReasonText(int code) {
    switch (code) {
    case AgentIssue::NoRouteToGoal: return "No route to goal";
    case AgentIssue::NoElevatorDestination: return "No destination for elevator";
    case AgentIssue::MissingServerToken: return "Missing token for access to servers";
    case AgentIssue::NoRouteAcrossFloor: return "No route across floor";
    case AgentIssue::CorruptState: return "Internal error";
    default: return "";
    }
}

// Toward zero; NaN 0, held at the int range's ends.
int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

std::string AgentIdText(const Issue& issue) {
    return issue.HasData("AgentID") ? std::to_string(issue.GetData("AgentID").GetInt()) : std::string();
}

}  // namespace

AgentIssue::AgentIssue(int code, const Agent* agent) : AgentIssue(code, agent, CategoryAgent) {}

AgentIssue::AgentIssue(int code, const Agent* agent, int category) : Issue(code, category) { SetAgentData(agent); }

AgentIssue::~AgentIssue() = default;

std::string AgentIssue::SecondsToTimeTextInt(int seconds) {
    // Split in 64 bits: the magnitude of the lowest int has no int.
    const long long total = seconds;
    const long long magnitude = std::llabs(total);
    const auto twoDigits = [](long long value) {
        std::string text = std::to_string(value);
        return value < 10 ? "0" + text : text;
    };
    std::string text = total < 0 ? "-" : "";
    text += twoDigits(magnitude / 3600) + ":" + twoDigits(magnitude / 60 % 60) + ":" + twoDigits(magnitude % 60);
    return text;
}

void AgentIssue::Render(const ContainerHandle& container, CompiledIssue& out) const {
    const int code = GetCode();
    if (code < NoRouteToGoal || code > ActionError) return;

    const int seconds = GetData("CurrentTime").GetInt();
    out.title = SecondsToTimeTextInt(seconds);
    out.time = SecondsToTimeTextInt(seconds / 60 * 60);
    const std::string agentId = AgentIdText(*this);
    const std::string floorName = GetObjectName(container, "CurrentFloor");
    out.summary = FillPlaceholders(Tr("Agent %1 deleted on %2: %3"),
                                   {agentId, floorName, code == ActionError ? std::string() : Tr(ReasonText(code))});

    switch (code) {
    case NoRouteToGoal: {
        const std::string network = HasData("Network") ? GetObjectName(container, "Network")
                                                       : GetWorldNetworkDisplayName();
        out.description = FillPlaceholders(
            Tr("Agent unable to reach goal from %1 in network '%2' while executing task '%3'"),
            {floorName, network, GetData("TaskName").GetString()});
        break;
    }
    case NoElevatorDestination:
        out.description = FillPlaceholders(
            Tr("Agent removed after trying to use %1 without specifying a target stop/floor."),
            {GetObjectName(container, "Elevator")});
        break;
    case MissingServerToken: {
        out.description = Tr(
            "Agent removed because it did not have the correct token to access any of the available servers");
        const std::string servers = GetObjectNames(container, "Servers");
        if (!servers.empty()) out.description += ": " + servers;
        break;
    }
    case NoRouteAcrossFloor:
        out.description = FillPlaceholders(
            Tr("Agent unable to cross %1 between %2 and %3"),
            {floorName, GetObjectName(container, "LastFloor"), GetObjectName(container, "NextFloor")});
        break;
    case CorruptState:
        out.description = Tr(
            "Agent removed due to corrupt velocity/position/orientation/heading: please try "
            "running with a different random seed");
        break;
    case ActionError: {
        const std::string sourceName = GetObjectName(container, "ActionSourceGlobalID");
        out.summary = FillPlaceholders(Tr("Error applying %1 action to agent %2 from %3"),
                                       {Utf8String::ToLower(GetData("ActionType").GetString()), agentId, sourceName});
        out.description = FillPlaceholders(
            Tr("Unable to apply %1 (%2): %3"),
            {sourceName, GetData("ActionSourceType").GetString(), GetData("ActionDescription").GetString()});
        break;
    }
    default: break;
    }
}

void AgentIssue::SetAgentData(const Agent* agent) {
    ClearData();
    if (agent == nullptr) return;
    int seconds = 0;
    if (agent->GetCrowd()) {
        const Clock& clock = agent->GetClock();
        seconds = TruncateToInt(static_cast<double>(clock.GetCurrentFrame()) * clock.GetFrameLength());
    }
    SetIntData("CurrentTime", seconds);
    SetIntData("AgentID", agent->GetID());
    if (const WalkableActor* floor = agent->GetCurrentFloor()) SetGlobalIDData("CurrentFloor", floor->GetGlobalID());
}

AgentIssue::Ptr AgentIssue::MakeNoRouteToGoal(const Agent* agent, const std::string& taskName,
                                              const std::vector<px::GlobalID>& goalIDs) {
    auto issue = std::make_shared<AgentIssue>(NoRouteToGoal, agent);
    if (!taskName.empty()) issue->SetStringData("TaskName", taskName);
    if (!goalIDs.empty()) issue->SetGlobalIDListData("GoalGlobalIDs", goalIDs);
    if (agent != nullptr) {
        if (const Network* network = agent->GetAssignedNetwork()) {
            issue->SetGlobalIDData("Network", network->GetGlobalID());
        }
    }
    return issue;
}

AgentIssue::Ptr AgentIssue::MakeNoElevatorDestination(const Agent* agent) {
    auto issue = std::make_shared<AgentIssue>(NoElevatorDestination, agent);
    // The elevator is where the agent's next waypoint leads.
    if (const NetworkActor* elevator = NextActor(agent)) issue->SetGlobalIDData("Elevator", elevator->GetGlobalID());
    return issue;
}

AgentIssue::Ptr AgentIssue::MakeMissingServerToken(const Agent* agent) {
    // "Servers", the active dispatch's server actors, joins with the dispatch
    // drivers.
    return std::make_shared<AgentIssue>(MissingServerToken, agent);
}

AgentIssue::Ptr AgentIssue::MakeNoRouteAcrossFloor(const Agent* agent) {
    auto issue = std::make_shared<AgentIssue>(NoRouteAcrossFloor, agent);
    const Waypoint* last = agent != nullptr ? agent->GetLastWaypoint() : nullptr;
    if (const NetworkActor* from = last != nullptr ? last->GetFromActor() : nullptr) {
        issue->SetGlobalIDData("LastFloor", from->GetGlobalID());
    }
    if (const NetworkActor* next = NextActor(agent)) issue->SetGlobalIDData("NextFloor", next->GetGlobalID());
    return issue;
}

AgentIssue::Ptr AgentIssue::MakeCorruptState(const Agent* agent) {
    return std::make_shared<AgentIssue>(CorruptState, agent);
}

AgentIssue::Ptr AgentIssue::Create(const Agent* agent, const AgentAction& action, const std::string& reason) {
    auto issue = std::make_shared<AgentIssue>(ActionError, agent, CategoryError);
    issue->SetStringData("ActionType", px::ActionEnums::S_GetTypeDisplayName(action.GetActionType()));
    issue->SetStringData("ActionDescription", reason);
    return issue;
}

AgentIssue::Ptr AgentIssue::Create(const Agent* agent, const AgentAction& action, const char* reason) {
    return Create(agent, action, std::string(reason != nullptr ? reason : ""));
}

void AgentIssue::SetActionSourceGlobalID(Issue& issue, const px::GlobalID& id) {
    issue.SetGlobalIDData("ActionSourceGlobalID", id);
}

void AgentIssue::SetActionSourceType(Issue& issue, int sourceType) {
    issue.SetStringData("ActionSourceType", GetActionSourceTable().GetDisplayName(sourceType));
}
