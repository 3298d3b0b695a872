// The elevator's checks before a simulation.
#include "attributes/AttributeData.h"
#include "attributes/IssueSet.h"
#include "core/Translator.h"
#include "engine/issues/NetworkIssue.h"
#include "model/ObjectDB.h"
#include "model/actors/ElevatorActor.h"
#include "model/actors/FloorActor.h"
#include "model/attrs/ElevatorActorAttr.h"
#include "model/issues/ElevatorIssue.h"

#include <limits>
#include <set>

namespace {

namespace EA = ElevatorActorAttr;

}  // namespace

bool ElevatorActor::Validate(IssueSet& issues) {
    bool ok = WalkableActor::Validate(issues);
    const auto add = [this, &issues](const std::shared_ptr<Issue>& issue) {
        issues.PushSubject(this);
        issues.AddIssue(issue);
        issues.PopContext();
    };
    // The chance check of the gate test comes with the agent tests.

    // A floor can serve one side only.
    std::set<int> ballFloors;
    for (const FloorActor* floor : GetPrimaryFloors()) {
        if (floor->IsEnabled()) ballFloors.insert(floor->GetID());
    }
    for (const FloorActor* floor : GetSecondaryFloors()) {
        if (floor->IsEnabled() && ballFloors.count(floor->GetID()) != 0) {
            add(ElevatorIssue::MakeDuplicateStop(floor->GetGlobalID()));
            ok = false;
        }
    }

    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    const std::vector<ElevatorStopRecord> stops = GetStops();
    std::set<int> activeFloors;
    int boarding = 0;
    int alighting = 0;
    for (const ElevatorStopRecord& stop : stops) {
        const SimObject* floor = db ? db->GetObject(stop.stopFloorId) : nullptr;
        if (floor != nullptr && floor->IsDisabled()) continue;
        if (stop.connectionType != ConnectionNone) {
            if (floor != nullptr) activeFloors.insert(floor->GetID());
            if (stop.connectedFloorId < 0) {
                const std::string name =
                    floor != nullptr ? floor->GetName() : Translator::Translate("ctxDefault", "<unknown>");
                auto issue = NetworkIssue::Create(Translator::Translate("ctxElevatorIssue", "Elevator stop"), name);
                if (floor != nullptr) issue->SetGlobalIDData("Floor", floor->GetGlobalID());
                add(issue);
                ok = false;
            }
        }
        if (stop.connectionType == ConnectionBoard || stop.connectionType == ConnectionBoth) ++boarding;
        if (stop.connectionType == ConnectionAlight || stop.connectionType == ConnectionBoth) ++alighting;
    }
    if (!stops.empty()) {
        if (alighting > 1 && boarding <= 0) {
            add(ElevatorIssue::MakeNoInboundStops());
            return false;
        }
        if (boarding > 1 && alighting <= 0) {
            add(ElevatorIssue::MakeNoOutboundStops());
            return false;
        }
    }
    if (activeFloors.size() < 2) {
        add(ElevatorIssue::MakeActiveStopCount(static_cast<int>(activeFloors.size())));
        return false;
    }

    const px::GlobalID& rest = GetAttributeData(EA::InitialFloor::kAttributeID).GetGlobalIDRef();
    const SimObject* restFloor = rest.IsValid() && db ? db->GetObject(rest) : nullptr;
    if (restFloor != nullptr && restFloor->IsEnabled() && activeFloors.count(restFloor->GetID()) == 0) {
        add(ElevatorIssue::MakeUnknownRestStop(restFloor->GetGlobalID()));
        ok = false;
    }

    const double most = std::numeric_limits<double>::max();
    bool ranges = true;
    const auto range = [this, &issues, &ranges, most](int attributeId, double minimum) {
        if (!CheckAttributeRange(GetAttribute(attributeId), minimum, most, issues)) ranges = false;
    };
    range(EA::DoorWidth::kAttributeID, 1e-5);
    range(EA::DoorClosingDuration::kAttributeID, 0.0);
    range(EA::DoorOpenAfterUseDuration::kAttributeID, 0.0);
    range(EA::DoorOpeningDuration::kAttributeID, 0.0);
    range(EA::DoorOpenUnusedDuration::kAttributeID, 0.0);
    range(EA::MaxSpeed::kAttributeID, 1e-5);
    range(EA::MaxAcceleration::kAttributeID, 1e-5);
    range(EA::MaxJerk::kAttributeID, 1e-5);
    if (!GetAttributeData(EA::CycleDurationAutoEnabled::kAttributeID).GetBool()) {
        range(EA::CycleDurationValue::kAttributeID, 0.01);
    }
    return ok && ranges;
}
