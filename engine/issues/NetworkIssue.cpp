#include "engine/issues/NetworkIssue.h"

#include "attributes/AttributeData.h"
#include "core/BaseObject.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/Utf8String.h"

namespace {

std::string Tr(const char* text) { return Translator::Translate("ctxRouteNetworkIssue", text); }

NetworkIssue::Ptr MakeGoalLineIssue(int code, const std::string& type, const std::string& name) {
    auto issue = std::make_shared<NetworkIssue>(code);
    issue->SetStringData("GoalLineType", type);
    if (!name.empty()) issue->SetStringData("GoalLineName", name);
    return issue;
}

NetworkIssue::Ptr MakeApproachMapIssue(int code, int category, const BaseObject* floor, const BaseObject* target) {
    auto issue = std::make_shared<NetworkIssue>(code);
    // Before any value: a reset clears them.
    issue->Reset(code, category);
    if (floor != nullptr) issue->SetGlobalIDData("CurrentFloor", floor->GetGlobalID());
    if (target != nullptr) {
        issue->SetGlobalIDData("NextFloor", target->GetGlobalID());
        issue->SetSubjectGlobalID(target->GetGlobalID());
    }
    return issue;
}

}  // namespace

NetworkIssue::NetworkIssue(int code) : Issue(code, CategoryError) {}

NetworkIssue::~NetworkIssue() = default;

std::string NetworkIssue::GetGoalLineSentenceText() const {
    const std::string type = GetData("GoalLineType").GetString();
    const std::string name = GetData("GoalLineName").GetString();
    if (name.empty()) return ToSentenceCase(type);
    return name + " " + Utf8String::ToLower(type);
}

std::string NetworkIssue::GetGoalLineLowerText() const {
    const std::string type = Utf8String::ToLower(GetData("GoalLineType").GetString());
    const std::string name = GetData("GoalLineName").GetString();
    return name.empty() ? type : name + " " + type;
}

void NetworkIssue::Render(const ContainerHandle& container, CompiledIssue& out) const {
    const auto floorName = [&] { return GetObjectName(container, "CurrentFloor"); };
    switch (GetCode()) {
    case NoRoute: {
        const std::string goalName = GetData("GoalName").GetString();
        out.title = floorName();
        out.summary = FillPlaceholders(Tr("Unable to trace route to %1"), {goalName});
        out.description =
            FillPlaceholders(Tr(" No route found across %1 between %2 and %3 while building routes to %4"),
                             {out.title, GetObjectName(container, "LastFloor"),
                              GetObjectName(container, "NextFloor"), goalName});
        break;
    }
    case GoalLineNotOnFloor:
        GetSubject(container, out);
        out.summary = FillPlaceholders(Tr("%1 not connected to a floor"), {GetGoalLineSentenceText()});
        out.description = FillPlaceholders(
            Tr("The %1 is not connected to a floor.  Please ensure that both ends of the goal line are positioned "
               "above the same floor and more than 0.2m away from the floor edge."),
            {GetGoalLineLowerText()});
        break;
    case GoalLinePointsOffFloor:
        GetSubject(container, out);
        out.summary = FillPlaceholders(Tr("%1 not connected to a floor"), {GetGoalLineSentenceText()});
        out.description = FillPlaceholders(
            Tr("The %1 is not connected to a floor.  Please ensure that all points of the goal line are positioned "
               "above the same floor and more than 0.2m away from the floor edge."),
            {GetGoalLineLowerText()});
        break;
    case GoalLinesSameFloor:
        GetSubject(container, out);
        out.summary = Tr("Goal lines are on the same floor");
        out.description =
            Tr("The ball and box goal lines are on the same floor. Ensure that each goal line is on a different floor.");
        break;
    case GoalLineOffObject:
        GetSubject(container, out);
        out.summary = FillPlaceholders(Tr("%1 not connected to its object"), {GetGoalLineSentenceText()});
        out.description = FillPlaceholders(
            Tr("The %1 is not connected to its object.  Please ensure that all points of the goal line are "
               "positioned above the object."),
            {GetGoalLineLowerText()});
        break;
    case ApproachMapFailed:
        GetSubject(container, out);
        out.summary = FillPlaceholders(Tr("Unable to build approach map for %1 on %2"), {out.title, floorName()});
        out.description = Tr("Map construction can fail when a) the target object is too close to an obstacle or b) "
                             "the floor is too large.");
        break;
    case ApproachMapsIncomplete:
        GetSubject(container, out);
        out.summary =
            FillPlaceholders(Tr("Unable to build one or more approach maps for %1 on %2"), {out.title, floorName()});
        out.description = FillPlaceholders(Tr("Ensure that there are no obstacles covering %1 and that all points "
                                              "along the line are far enough away from the edges of the floor."),
                                           {out.title});
        break;
    default: break;
    }
}

NetworkIssue::Ptr NetworkIssue::Create(const std::string& goalLineType, const std::string& goalLineName) {
    return MakeGoalLineIssue(GoalLineNotOnFloor, goalLineType, goalLineName);
}

NetworkIssue::Ptr NetworkIssue::MakeGoalLinePointsOffFloor(const std::string& goalLineType,
                                                           const std::string& goalLineName) {
    return MakeGoalLineIssue(GoalLinePointsOffFloor, goalLineType, goalLineName);
}

NetworkIssue::Ptr NetworkIssue::MakeGoalLineOffObject(const std::string& goalLineType,
                                                      const std::string& goalLineName) {
    return MakeGoalLineIssue(GoalLineOffObject, goalLineType, goalLineName);
}

NetworkIssue::Ptr NetworkIssue::MakeGoalLinesSameFloor() { return std::make_shared<NetworkIssue>(GoalLinesSameFloor); }

NetworkIssue::Ptr NetworkIssue::MakeApproachMapFailed(const BaseObject* floor, const BaseObject* target) {
    return MakeApproachMapIssue(ApproachMapFailed, CategoryError, floor, target);
}

NetworkIssue::Ptr NetworkIssue::MakeApproachMapsIncomplete(const BaseObject* floor, const BaseObject* target) {
    return MakeApproachMapIssue(ApproachMapsIncomplete, CategoryWarning, floor, target);
}
