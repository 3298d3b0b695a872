#pragma once

#include "attributes/Issue.h"

#include <memory>
#include <string>

class BaseObject;

// Problems found while the route network is validated and built (codes 3001
// to 3007): goal lines off their floor or object, ball and box goal lines on
// one floor, approach maps that cannot be built and floors that routes
// cannot cross. Everything lives in named values:
//   "GoalGlobalIDs", "GoalName"            the goal routes were traced to (3001)
//   "CurrentFloor", "LastFloor", "NextFloor"
//                                          the floor crossed and the actors on
//                                          either side (3001); the map's floor
//                                          and target (3006, 3007)
//   "GoalLineType", "GoalLineName"         the goal line (3002, 3003, 3005);
//                                          the type as the caller translated it
// Ids are stored only for objects given. Texts translate in
// "ctxRouteNetworkIssue".
class NetworkIssue : public Issue {
public:
    enum Code : int {
        NoRoute = 3001,
        GoalLineNotOnFloor = 3002,
        GoalLinePointsOffFloor = 3003,
        GoalLinesSameFloor = 3004,
        GoalLineOffObject = 3005,
        ApproachMapFailed = 3006,
        ApproachMapsIncomplete = 3007,
    };

    // Category 3, no values.
    explicit NetworkIssue(int code);
    ~NetworkIssue() override;

    // 3001 is titled by the floor it could not cross, the others by their
    // subject. A code outside the catalogue writes nothing.
    void Render(const ContainerHandle& container, CompiledIssue& out) const override;

    using Ptr = std::shared_ptr<NetworkIssue>;

    // 3002, 3003, 3005: "GoalLineType", and "GoalLineName" when not empty.
    static Ptr Create(const std::string& goalLineType, const std::string& goalLineName = {});
    static Ptr MakeGoalLinePointsOffFloor(const std::string& goalLineType, const std::string& goalLineName = {});
    static Ptr MakeGoalLineOffObject(const std::string& goalLineType, const std::string& goalLineName = {});
    // 3004, no values.
    static Ptr MakeGoalLinesSameFloor();
    // 3006 (error) and 3007 (warning): "CurrentFloor" the floor; "NextFloor"
    // and the subject the target. Either may be null.
    static Ptr MakeApproachMapFailed(const BaseObject* floor, const BaseObject* target);
    static Ptr MakeApproachMapsIncomplete(const BaseObject* floor, const BaseObject* target);

    // The goal line as summaries name it ("North ball goal line", without a
    // name "Ball goal line") and as descriptions do ("North ball goal line",
    // "ball goal line"): a name keeps its case, the type is lower-cased.
    std::string GetGoalLineSentenceText() const;
    std::string GetGoalLineLowerText() const;
};
