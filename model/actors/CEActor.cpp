#include "model/actors/CEActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/EnumTables.h"
#include "attributes/IssueSet.h"
#include "attributes/SetAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "engine/issues/NetworkIssue.h"
#include "engine/network/Channel.h"
#include "math/ContinuousDistributions.h"
#include "model/GroupObject.h"
#include "model/ObjectDB.h"
#include "model/attrs/CEActorAttr.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/enums/ControllerEnums.h"

#include <algorithm>
#include <sstream>

namespace {

namespace CA = CEActorAttr;

constexpr std::uint32_t kEmptyAllowed = 0x40;
// Empty allowed, and 0x100 beside it: the membership references.
constexpr std::uint32_t kMembership = 0x140;
// Left out of validation, and 0x10 beside it: the draw switches.
constexpr std::uint32_t kDrawSwitch = 0x30;
// Beside the internal set: the approach-map switches.
constexpr std::uint32_t kMapSwitchExtra = 0x200;

constexpr float kSecondsPerMinute = 60.0f;

// The two-way group of the store that id names, or null.
TwoWayGroupObject* FindTwoWayGroup(const ObjectDB& db, const px::GlobalID& id) {
    if (!id.IsValid()) return nullptr;
    return dynamic_cast<TwoWayGroupObject*>(db.GetObject<GroupObject>(id));
}

bool HasDelay(const SimObject& object, int attributeId) {
    const Attribute* attribute = object.GetAttribute(attributeId);
    if (attribute == nullptr) return false;
    const std::unique_ptr<Distribution>& distribution = attribute->GetData().GetDistribution();
    return distribution != nullptr && !distribution->IsZero();
}

}  // namespace

CEActor::CEActor(const px::GlobalID& globalId, int id, const std::string& name) : WalkableActor(globalId, id, name) {
    const ConstantDistribution noDelay(0.0);
    AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(true)));
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), kEmptyAllowed);
    AddAttributeWithFlags(std::make_unique<NetworkActorAttr::ZonesAsPrimaryMember>(), kMembership);
    AddInternalAttribute(std::make_unique<NetworkActorAttr::ZonesAsSecondaryMember>());
    AddAttribute(std::make_unique<NetworkActorAttr::QueueCostFactor>());
    AddAttributeWithFlags(std::make_unique<CA::Perimeters>(), kMembership);
    AddAttributeWithFlags(std::make_unique<CA::Bank>(), kMembership);
    AddAttribute(std::make_unique<CA::DelayInDistribution>(DistributionAttributeData(&noDelay)));
    AddAttribute(std::make_unique<CA::DelayOutDistribution>(DistributionAttributeData(&noDelay)));
    AddAttribute(std::make_unique<CA::MarshalEnabled>());
    AddInternalAttribute(std::make_unique<CA::FloorAlpha>());
    AddInternalAttribute(std::make_unique<CA::FloorOmega>());
    AddInternalAttribute(std::make_unique<CA::GoalPointFloorAlphaA>());
    AddInternalAttribute(std::make_unique<CA::GoalPointFloorAlphaB>());
    AddInternalAttribute(std::make_unique<CA::GoalPointFloorOmegaA>());
    AddInternalAttribute(std::make_unique<CA::GoalPointFloorOmegaB>());
    AddAttribute(std::make_unique<CA::GateEnabled>());
    AddAttribute(std::make_unique<CA::GateDefaultState>());
    AddAttribute(std::make_unique<CA::GateCost>());
    AddAttribute(std::make_unique<CA::GateIgnoreOthersWhenWaiting>());
    AddAttribute(std::make_unique<CA::ControlFlowEnabled>());
    AddAttribute(std::make_unique<CA::ControlFlowType>());
    AddAttribute(std::make_unique<CA::ControlFlowRate>());
    AddAttribute(std::make_unique<CA::ControlFlowRatePerMeter>());
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawGoalLine>(), kDrawSwitch);
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawGate>(), kDrawSwitch);
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawCEDirection>(), kDrawSwitch);
    AddAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawPriorityFlow>(), kDrawSwitch);
    AddInternalAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawBallApproachMap>(), kMapSwitchExtra);
    AddInternalAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawBoxApproachMap>(), kMapSwitchExtra);
}

void CEActor::AddPriorityAttributes() {
    AddAttribute(std::make_unique<CA::PriorityEnabled>());
    AddAttribute(std::make_unique<CA::PriorityPrimaryYieldToSecondary>());
    AddAttribute(std::make_unique<CA::PrioritySecondaryClearArea>());
    AddAttribute(std::make_unique<CA::PriorityCommitWhenWaiting>());
    AddAttribute(std::make_unique<CA::PriorityDirection>());
    AddAttribute(std::make_unique<CA::PriorityDistance>());
    AddAttribute(std::make_unique<CA::PriorityCost>());
    AddAttribute(std::make_unique<CA::PrioritySecondsUntilOpen>());
    AddAttribute(std::make_unique<CA::OpposingFlowCostFactor>());
}

void CEActor::AddDirectionAttribute(int direction) {
    AddAttribute(std::make_unique<CA::Direction>(EnumAttributeData<px::CEDirection>(direction)));
}

CEActor::~CEActor() {
    boxGate_.reset();
    ballGate_.reset();
}

// ------------------------------------------------------------ network membership

void CEActor::ForEachNetworkConnectedGlobalID(GlobalIDFunction function) const {
    const px::GlobalID alpha = GetAttributeData(CA::FloorAlpha::kAttributeID).GetGlobalID();
    const px::GlobalID omega = GetAttributeData(CA::FloorOmega::kAttributeID).GetGlobalID();
    if (alpha == omega) return;
    if (alpha.IsValid()) function(alpha);
    if (omega.IsValid()) function(omega);
}

void CEActor::ForEachNetworkConnectedInGlobalID(GlobalIDFunction function) const {
    const px::GlobalID alpha = GetAttributeData(CA::FloorAlpha::kAttributeID).GetGlobalID();
    const px::GlobalID omega = GetAttributeData(CA::FloorOmega::kAttributeID).GetGlobalID();
    if (alpha == omega) return;
    if (alpha.IsValid() && AllowsAlphaToOmega()) function(alpha);
    if (omega.IsValid() && AllowsOmegaToAlpha()) function(omega);
}

void CEActor::ForEachNetworkConnectedOutGlobalID(GlobalIDFunction function) const {
    const px::GlobalID alpha = GetAttributeData(CA::FloorAlpha::kAttributeID).GetGlobalID();
    const px::GlobalID omega = GetAttributeData(CA::FloorOmega::kAttributeID).GetGlobalID();
    if (alpha == omega) return;
    if (omega.IsValid() && AllowsAlphaToOmega()) function(omega);
    if (alpha.IsValid() && AllowsOmegaToAlpha()) function(alpha);
}

// ------------------------------------------------------------ direction, flow and delays

bool CEActor::AllowsAlphaToOmega() const {
    return GetAttributeData(CA::Direction::kAttributeID).GetInt() != px::DirectionOmegaToAlpha;
}

bool CEActor::AllowsOmegaToAlpha() const {
    return GetAttributeData(CA::Direction::kAttributeID).GetInt() != px::DirectionAlphaToOmega;
}

bool CEActor::HasPriority() const {
    return GetAttributeData(CA::Direction::kAttributeID).GetInt() == px::DirectionBidirectional &&
           GetAttributeData(CA::PriorityEnabled::kAttributeID).GetBool();
}

bool CEActor::HasDelayIn() const { return HasDelay(*this, CA::DelayInDistribution::kAttributeID); }

bool CEActor::HasDelayOut() const { return HasDelay(*this, CA::DelayOutDistribution::kAttributeID); }

float CEActor::GetMaxFlowRate(int end) const {
    if (!GetAttributeData(CA::ControlFlowEnabled::kAttributeID).GetBool()) return -1.0f;
    switch (GetAttributeData(CA::ControlFlowType::kAttributeID).GetInt()) {
    case px::FlowRateAbsolute:
        return static_cast<float>(GetAttributeData(CA::ControlFlowRate::kAttributeID).GetDouble()) /
               kSecondsPerMinute;
    case px::FlowRatePerMeter:
        return GetGoalLineWidth(end) *
               static_cast<float>(GetAttributeData(CA::ControlFlowRatePerMeter::kAttributeID).GetDouble()) /
               kSecondsPerMinute;
    default: return -1.0f;
    }
}

// ------------------------------------------------------------ gates

std::shared_ptr<Controller> CEActor::GetGate(int end) const {
    if (!IsCompiled()) return {};
    return end == 1 ? boxGate_ : ballGate_;
}

const std::shared_ptr<Controller>& CEActor::GetGateRef(int end) const {
    static const std::shared_ptr<Controller> none;
    if (!IsCompiled()) return none;
    return end == 1 ? boxGate_ : ballGate_;
}

bool CEActor::IsGated() const {
    if (IsCompiled()) return ballGate_ != nullptr || boxGate_ != nullptr;
    return GetAttributeData(CA::GateEnabled::kAttributeID).GetBool();
}

int CEActor::GetGateState(int end) const {
    if (!IsGated()) return GateStateOpenToAll;
    if (!IsCompiled() || GetGateRef(end) == nullptr) return GateStateUncontrolled;
    // The controller's own answer (open, closed, open to some) comes with
    // the compiled gate controllers.
    return GateStateUncontrolled;
}

int CEActor::GetDefaultGateState() const {
    return GetAttributeData(CA::GateDefaultState::kAttributeID).GetInt() == ControllerEnums::CommandOpen
               ? GateStateOpenToAll
               : GateStateClosed;
}

int CEActor::GetBallEntryIndex() const { return IsCompiled() ? ballEntryIndex_ : -1; }

int CEActor::GetBoxEntryIndex() const { return IsCompiled() ? boxEntryIndex_ : -1; }

// ------------------------------------------------------------ banks and perimeters

int CEActor::GetBankID() const {
    const px::GlobalID bank = GetAttributeData(CA::Bank::kAttributeID).GetGlobalID();
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!bank.IsValid() || !db) return -1;
    const SimObject* group = db->GetObject(bank);
    return group != nullptr && group->IsEnabled() ? group->GetID() : -1;
}

void CEActor::GetCompiledPerimeterIDs(std::vector<int>& out) const {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return;
    for (const px::GlobalID& id : S_GetSortedSetIDs(GetAttributeData(CA::Perimeters::kAttributeID))) {
        const SimObject* group = db->GetObject(id);
        if (group != nullptr && group->IsEnabled()) out.push_back(group->GetID());
    }
}

void CEActor::SetPerimeters(const std::vector<px::GlobalID>& ids) {
    Attribute* attribute = GetAttribute(CA::Perimeters::kAttributeID);
    if (attribute == nullptr) return;
    GlobalIDSetAttributeData set;
    for (const px::GlobalID& id : ids) set.AddToSet(AttributeDataKey(GlobalIDAttributeData{id}));
    attribute->SetData(set);
}

bool CEActor::SetPriorityDirection(int direction) {
    if (Attribute* enabled = GetAttribute(CA::PriorityEnabled::kAttributeID)) enabled->SetValue(true);
    Attribute* attribute = GetAttribute(CA::PriorityDirection::kAttributeID);
    return attribute != nullptr && attribute->SetData(EnumAttributeData<px::CEDirection>(direction));
}

void CEActor::SetBank(const px::GlobalID& id) {
    Attribute* attribute = GetAttribute(CA::Bank::kAttributeID);
    if (attribute == nullptr) return;
    const bool guarded = HasStateFlag(FlagUpdateGuard);
    SetStateFlag(FlagUpdateGuard, true);
    attribute->SetValue(id);
    SetStateFlag(FlagUpdateGuard, guarded);
}

void CEActor::ClearBankIf(const px::GlobalID& id) {
    if (GetAttributeData(CA::Bank::kAttributeID).GetGlobalID() == id) SetBank(px::GlobalID());
}

void CEActor::AddPerimeter(const px::GlobalID& id) {
    AddGlobalIDToSetAttribute(CA::Perimeters::kAttributeID, id);
}

void CEActor::RemovePerimeter(const px::GlobalID& id) {
    RemoveGlobalIDFromSetAttribute(CA::Perimeters::kAttributeID, id);
}

bool CEActor::Init(const Settings* settings) {
    if (IsInitialised()) return true;
    if (!WalkableActor::Init(settings)) return false;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return true;
    const auto join = [this, &db](const px::GlobalID& id) {
        TwoWayGroupObject* group = FindTwoWayGroup(*db, id);
        if (group == nullptr || group->HasBaseMemberGlobalID(GetGlobalID()) || !group->CanHaveMember(this)) return;
        group->AddMember(GetGlobalID());
    };
    join(GetAttributeData(CA::Bank::kAttributeID).GetGlobalID());
    for (const px::GlobalID& id : S_GetSortedSetIDs(GetAttributeData(CA::Perimeters::kAttributeID))) join(id);
    return true;
}

void CEActor::MoveBetweenGroups(const std::vector<px::GlobalID>& from, const std::vector<px::GlobalID>& to) {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return;
    for (const px::GlobalID& id : from) {
        if (TwoWayGroupObject* group = FindTwoWayGroup(*db, id)) group->RemoveMember(GetGlobalID());
    }
    for (const px::GlobalID& id : to) {
        if (TwoWayGroupObject* group = FindTwoWayGroup(*db, id)) group->AddMember(GetGlobalID());
    }
}

// ------------------------------------------------------------ attributes

bool CEActor::IsAttributeEnabled(const Attribute& attribute) const {
    if (!WalkableActor::IsAttributeEnabled(attribute)) return false;
    const int id = attribute.GetID();
    const auto flag = [this](int switchId) { return GetAttributeData(switchId).GetBool(); };
    if (id == CA::GateDefaultState::kAttributeID || id == CA::GateCost::kAttributeID ||
        id == CA::GateIgnoreOthersWhenWaiting::kAttributeID) {
        return flag(CA::GateEnabled::kAttributeID);
    }
    if (id == CA::ControlFlowType::kAttributeID || id == CA::ControlFlowRate::kAttributeID ||
        id == CA::ControlFlowRatePerMeter::kAttributeID) {
        return flag(CA::ControlFlowEnabled::kAttributeID);
    }
    if (id == CA::PriorityPrimaryYieldToSecondary::kAttributeID || id == CA::PrioritySecondaryClearArea::kAttributeID ||
        id == CA::PriorityCommitWhenWaiting::kAttributeID || id == CA::PriorityDirection::kAttributeID ||
        id == CA::PriorityDistance::kAttributeID || id == CA::PriorityCost::kAttributeID ||
        id == CA::PrioritySecondsUntilOpen::kAttributeID) {
        return flag(CA::PriorityEnabled::kAttributeID);
    }
    return true;
}

void CEActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    WalkableActor::HandleAttributeChange(attribute, oldValue);
    if (HasStateFlag(FlagUpdateGuard)) return;
    const int id = attribute.GetID();
    if (id == CA::Direction::kAttributeID) {
        DirtyNetworkAndNeighbors();
    } else if (id == CA::FloorAlpha::kAttributeID || id == CA::FloorOmega::kAttributeID) {
        IncrementDirtyCount();
    } else if (id == CA::GateEnabled::kAttributeID) {
        ResetAttribute(DrawFlagAttr::DrawGate::kAttributeID);
    } else if (id == CA::PriorityEnabled::kAttributeID) {
        ResetAttribute(DrawFlagAttr::DrawPriorityFlow::kAttributeID);
    } else if (id == SceneObjectAttr::GeometryChangeCount::kAttributeID) {
        UpdateGoalPoints();
    } else if (id == CA::Bank::kAttributeID) {
        MoveBetweenGroups({oldValue.GetGlobalID()}, {attribute.GetData().GetGlobalID()});
    } else if (id == CA::Perimeters::kAttributeID) {
        MoveBetweenGroups(S_GetSortedSetIDs(oldValue), S_GetSortedSetIDs(attribute.GetData()));
    }
}

// ------------------------------------------------------------ validation and dump

bool CEActor::Validate(IssueSet& issues) {
    bool result = WalkableActor::Validate(issues);
    const px::GlobalID alpha = GetAttributeData(CA::FloorAlpha::kAttributeID).GetGlobalID();
    const px::GlobalID omega = GetAttributeData(CA::FloorOmega::kAttributeID).GetGlobalID();
    const auto add = [this, &issues](const NetworkIssue::Ptr& issue) {
        issues.PushSubject(this);
        issues.AddIssue(issue);
        issues.PopContext();
    };
    if (!alpha.IsValid()) {
        add(NetworkIssue::Create(Translator::Translate("ctxCEObject", "Ball goal line")));
        result = false;
    }
    if (!omega.IsValid()) {
        add(NetworkIssue::Create(Translator::Translate("ctxCEObject", "Box goal line")));
        result = false;
    }
    if (alpha.IsValid() && alpha == omega) {
        add(NetworkIssue::MakeGoalLinesSameFloor());
        result = false;
    }
    return result;
}

void CEActor::DumpToLog(vq::Log& log) const {
    WalkableActor::DumpToLog(log);
    const EnumStringTable& directions = GetCEDirectionEnumTable();
    std::ostringstream text;
    text << "Direction    : " << directions.GetDisplayText(GetAttributeData(CA::Direction::kAttributeID).GetInt())
         << '\n';
    text << "Perimeter    : ";
    if (GetAttributeData(CA::Perimeters::kAttributeID).GetSetSize() == 0) {
        text << "None";
    } else {
        std::vector<int> ids;
        GetCompiledPerimeterIDs(ids);
        text << '[';
        for (std::size_t i = 0; i < ids.size(); ++i) text << (i == 0 ? "" : ",") << ids[i];
        text << ']';
    }
    text << '\n';
    text << "Bank         : ";
    if (!GetAttributeData(CA::Bank::kAttributeID).GetGlobalID().IsValid()) {
        text << "None";
    } else {
        text << GetBankID();
    }
    text << '\n';
    text << "Is Gated     : " << (IsGated() ? "true" : "false") << '\n';
    if (HasPriority()) {
        text << "Priority Enabled\t             : yes\n";
        text << "Priority Direction            : "
             << directions.GetDisplayText(GetAttributeData(CA::PriorityDirection::kAttributeID).GetInt()) << '\n';
        text << "Priority Distance (m)         : "
             << ToString(static_cast<float>(GetAttributeData(CA::PriorityDistance::kAttributeID).GetDouble()))
             << '\n';
        text << "Priority Cost When Closed (s) : "
             << ToString(static_cast<float>(GetAttributeData(CA::PriorityCost::kAttributeID).GetDouble())) << '\n';
    } else {
        text << "Priority Enabled              : no\n";
    }
    text << '\n';
    log << text.str();
}

void CEActor::Dump(const std::string& folder, int number) const {
    WalkableActor::Dump(folder, number);
    const std::string prefix = "DBG_" + ToString<int>(number) + "_";
    for (const Channel* channel : GetInChannels()) channel->DumpImages(folder, prefix);
    for (const Channel* channel : GetOutChannels()) channel->DumpImages(folder, prefix);
}
