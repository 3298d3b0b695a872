#include "engine/network/Waypoint.h"

#include "attributes/AttributeData.h"
#include "core/Logger.h"
#include "core/TextValues.h"
#include "engine/agents/Agent.h"
#include "engine/network/Anchor.h"
#include "engine/network/Connector.h"
#include "engine/network/WaitSpaceWaypoint.h"
#include "engine/servers/CapacitySource.h"
#include "engine/servers/Controller.h"
#include "engine/servers/Marshal.h"
#include "engine/servers/Processor.h"
#include "engine/servers/Target.h"
#include "engine/simulation/Clock.h"
#include "math/FineRandomGenerator.h"
#include "model/Settings.h"
#include "model/actors/NetworkActor.h"
#include "model/actors/WalkableActor.h"
#include "model/attrs/SettingsAttr.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// Init without settings reads the defaults of a fresh set.
const Settings& DefaultSettings() {
    static const Settings defaults;
    return defaults;
}

}  // namespace

Waypoint::Waypoint() : SimObject(px::GlobalID(), -1, std::string()), processor_(std::make_unique<FreeProcessor>()) {
    processor_->SetRandomGenerator(random_);
}

Waypoint::~Waypoint() {
    if (marshal_) marshal_->Release();
    processor_->Reset();
    random_.reset();
    pendingAgents_.clear();
    SimObject::Fini();
    if (partner_ != nullptr && partner_->partner_ == this) partner_->partner_ = nullptr;
    partner_ = nullptr;
    marshal_.reset();
    processor_.reset();
    anchor_.reset();
    accessController_.reset();
    holdController_.reset();
}

// ------------------------------------------------------------ SimObject

int Waypoint::GetObjectType() const { return kObjectType; }

int Waypoint::GetObjectSubType() const { return GetWaypointType(); }

std::uint32_t Waypoint::S_ComputeStartFrame(int frameRate, int startSeconds) {
    // The marshal's frame; the unsigned counter holds it only from 0 up.
    const int frame = Marshal::S_ComputeStartFrame(frameRate, startSeconds);
    return frame < 0 ? 0u : static_cast<std::uint32_t>(frame);
}

bool Waypoint::Init(const Settings* settings) {
    if (IsInitialised()) return true;
    if (!SimObject::Init(settings)) {
        SetStateFlag(FlagInitialised, false);
        return false;
    }
    const Settings& options = settings != nullptr ? *settings : DefaultSettings();
    const int seedOffset = options.GetAttributeData(SettingsAttr::RandomSeed::kAttributeID).GetInt();
    random_ = std::make_shared<FineRandomGenerator>(GetRandomSeed(seedOffset));

    // One sample a second. A frame rate below 1 leaves no interval to
    // sample by: sampling stops and the release rate reads 0.
    const int frameRate = options.GetAttributeData(SettingsAttr::FrameRate::kAttributeID).GetInt();
    sampleInterval_ = std::max(frameRate, 0);
    frameRate_ = static_cast<std::uint32_t>(sampleInterval_);
    startFrame_ = S_ComputeStartFrame(frameRate, options.GetStartTimeInSeconds());

    if (marshal_) {
        marshal_->SetRandomGenerator(random_);
        marshal_->Init(options);
    }
    processor_->Init(options);
    processor_->SetRandomGenerator(random_);
    return true;
}

void Waypoint::Fini() {
    if (marshal_) marshal_->Release();
    processor_->Reset();
    random_.reset();
    pendingAgents_.clear();
    SimObject::Fini();
}

bool Waypoint::CopyFrom(const SimObject*) { return false; }

bool Waypoint::CompileForSimulation(const Settings* settings) {
    if (IsCompiled()) return true;
    if (!SimObject::CompileForSimulation(settings)) return false;
    waitSpaces_.clear();
    waitSpaceWeights_.clear();
    // The gate controller's wait style lists the wait spaces serving the
    // from actor once wait styles exist; until then the lists stay empty.
    return true;
}

// ------------------------------------------------------------ own virtuals

Channel* Waypoint::AsChannel() { return nullptr; }

const Channel* Waypoint::AsChannel() const { return nullptr; }

float Waypoint::GetAccessPenalty(Agent* agent) { return marshal_ ? marshal_->GetControllerCost(agent) : 0.0f; }

float Waypoint::GetProcessingCost() const { return processor_->GetProcessingCost(nullptr); }

void Waypoint::Update(const Clock& clock, const Crowd*) {
    TransferPendingAgents();
    if (marshal_) marshal_->RefreshQueue(clock);
    releasedThisFrame_ = 0;
    processor_->ResetCompletedThisFrame();
    waitSpaceQueueCount_ = 0;
}

void Waypoint::UpdateControllers(const Clock& clock) {
    TransferPendingAgents();
    if (accessController_) accessController_->Update(clock);
    if (marshal_) marshal_->UpdateControllers(clock);
    if (holdController_) holdController_->Update(clock);
}

void Waypoint::MoveAgents(const Clock&, pxpl::WorkUnitVector& units) {
    TransferPendingAgents();
    if (!marshal_) return;
    marshal_->SetProcessorHasRoom(!processor_->HasCapacityLimit() || processor_->GetEffectiveAvailableCapacity() > 0);
    marshal_->RefreshAgents();
    marshal_->CollectWorkUnits(units);
}

void Waypoint::ProcessAgents(const Clock& clock) {
    if (!marshal_) return;
    if (sampleInterval_ >= 1 && clock.GetCurrentFrame() % sampleInterval_ == 0) {
        releaseSamples_.push_back(releasedInSample_);
        if (static_cast<int>(releaseSamples_.size()) > sampleWindow_) releaseSamples_.erase(releaseSamples_.begin());
        releasedInSample_ = 0;
    }
    if (marshal_->GetAgentCount() > 0) {
        std::vector<Agent*> ready;
        marshal_->CollectReadyAgents(ready);
        std::size_t admitted = ready.size();
        if (processor_->HasCapacityLimit()) {
            const int available = std::max(processor_->GetEffectiveAvailableCapacity(), 0);
            admitted = std::min(admitted, static_cast<std::size_t>(available));
        }
        for (std::size_t i = 0; i < admitted; ++i) {
            OnProcessingStart(ready[i]);
            processor_->AddAgent(ready[i]);
        }
    }
    processor_->Update(clock);
    if (GetReleaseWhenDone() && IsHoldOpen() && processor_->GetProcessedCount() > 0) ReleaseFinishedAgents();
}

ObstacleMap* Waypoint::GetObstacleMap(int agentId) {
    return marshal_ ? marshal_->GetFloorSurfaceData(agentId) : nullptr;
}

bool Waypoint::HasController() const {
    return marshal_ && (marshal_->HasGateController() || marshal_->HasPriorityController());
}

bool Waypoint::HasGateController() const { return marshal_ && marshal_->HasGateController(); }

void Waypoint::SetProcessor(std::unique_ptr<Processor> processor) {
    if (!processor) return;
    if (processor.get() == processor_.get()) {
        // Already ours: the handle must not delete it a second time.
        static_cast<void>(processor.release());
        return;
    }
    processor_->Reset();
    processor_ = std::move(processor);
    processor_->SetRandomGenerator(random_);
}

float Waypoint::GetFlowRate(int) const {
    return processor_->IsFlowLimited() ? processor_->GetMaxFlowRate() : -1.0f;
}

float Waypoint::GetFlowRatePerMetre(int grade) const {
    const float rate = GetFlowRate(grade);
    // A point anchor has no width to share the flow over.
    if (anchor_ && anchor_->GetEffectiveWidth() > 0.0f) return rate / anchor_->GetEffectiveWidth();
    return rate;
}

void Waypoint::DumpState(vq::Log& log, const std::string& indent) const {
    const std::string inner = indent + "    ";
    log << indent << "ID                    : " << GetID() << std::endl;
    log << indent << "Base/From Actor       : " << (fromActor_ != nullptr ? fromActor_->GetName() : std::string())
        << std::endl;
    log << indent << "Target/To Actor       : " << (toActor_ != nullptr ? toActor_->GetName() : std::string())
        << std::endl;
    log << indent << "Is Grouped/Banked     : " << BoolText(IsGroupedOrBanked()) << std::endl;
    log << indent << "Partner               : ";
    if (partner_ != nullptr) {
        log << partner_->GetID();
    } else {
        log << "<none>";
    }
    log << std::endl;
    log << indent << "Hold Agents When Done : " << BoolText(!GetReleaseWhenDone()) << std::endl;
    log << std::endl;
    log << indent << "Anchor                : " << std::endl;
    if (anchor_) anchor_->Dump(log, inner);
    log << std::endl;
    log << indent << "Marshal               : " << std::endl;
    if (marshal_) marshal_->PrintState(log, inner);
    log << std::endl;
    log << indent << "Processor             : " << std::endl;
    processor_->PrintState(log, inner);
}

void Waypoint::DumpImages(const std::string& folder, const std::string& name) const {
    if (marshal_) marshal_->DumpImages(folder, name);
}

void Waypoint::ReleaseAgent(Agent* agent) {
    if (agent == nullptr) return;
    processor_->RemoveAgent(agent);
    MoveOn(agent);
    CountRelease(1);
    agent->SetActivityState(Agent::ActivityFree);
}

void Waypoint::ReleaseFinishedAgents() {
    std::vector<Agent*> released;
    const int count = processor_->ReleaseProcessedAgents(released);
    if (marshal_) {
        for (Agent* agent : released) {
            MoveOn(agent);
            agent->SetActivityState(Agent::ActivityFree);
        }
    }
    CountRelease(count);
}

void Waypoint::OnProcessingStart(Agent*) {}

// ------------------------------------------------------------ wiring

void Waypoint::SetAnchor(std::shared_ptr<Anchor> anchor) {
    anchor_ = std::move(anchor);
    if (marshal_) marshal_->SetAnchor(anchor_);
}

void Waypoint::SetFromActor(NetworkActor* actor) {
    fromActor_ = actor;
    if (marshal_) marshal_->SetFloor(actor != nullptr ? actor->AsWalkableActor() : nullptr);
}

void Waypoint::SetToActor(NetworkActor* actor) {
    toActor_ = actor;
    if (marshal_) marshal_->SetToActor(actor);
}

void Waypoint::SetMarshal(std::unique_ptr<Marshal> marshal) {
    if (marshal.get() == marshal_.get()) {
        static_cast<void>(marshal.release());
        return;
    }
    if (marshal_) marshal_->Release();
    marshal_ = std::move(marshal);
    if (!marshal_) return;
    marshal_->SetAnchor(anchor_);
    marshal_->SetFloor(fromActor_ != nullptr ? fromActor_->AsWalkableActor() : nullptr);
    marshal_->SetToActor(toActor_);
    marshal_->SetRandomGenerator(random_);
}

void Waypoint::SetCapacitySource(std::shared_ptr<CapacitySource> source) {
    processor_->SetCapacitySource(std::move(source));
}

void Waypoint::SetGateController(std::shared_ptr<Controller> controller) {
    if (marshal_) marshal_->SetGateController(std::move(controller));
    // Once compiled, the new controller's wait style would list the wait
    // spaces again; that comes with the wait styles.
}

void Waypoint::SetPriorityController(std::shared_ptr<Controller> controller) {
    if (marshal_) marshal_->SetPriorityController(std::move(controller));
}

void Waypoint::SetMarshalPriorityFlag(bool on) {
    if (marshal_) marshal_->SetClearAreaForPriority(on);
}

void Waypoint::SetAllowAgentsToProcessEarly(bool allow) {
    if (marshal_) marshal_->SetAllowEarlyProcessing(allow);
}

void Waypoint::SetMarshalEnabled(bool enabled) {
    if (marshal_) marshal_->SetSteeringEnabled(enabled);
}

void Waypoint::SetMarshalMoveState(int moveState) {
    if (marshal_) marshal_->SetMoveState(moveState);
}

void Waypoint::SetPartner(Waypoint* a, Waypoint* b) {
    // Compared as objects, not by id: waypoints outside a store share id -1.
    while (a != nullptr) {
        Waypoint* former = a->partner_;
        if (b != nullptr && former == b) return;
        a->partner_ = nullptr;
        if (former != nullptr && former->partner_ == a) SetPartner(former, nullptr);
        if (b == nullptr) return;
        a->partner_ = b;
        std::swap(a, b);
    }
}

void Waypoint::SetReleaseWhenDone(bool release) {
    options_ = release ? static_cast<std::uint8_t>(options_ | kReleaseWhenDone)
                       : static_cast<std::uint8_t>(options_ & ~kReleaseWhenDone);
}

void Waypoint::SetAccessController(std::shared_ptr<Controller> controller) {
    accessController_ = std::move(controller);
}

void Waypoint::SetHoldController(std::shared_ptr<Controller> controller) { holdController_ = std::move(controller); }

// ------------------------------------------------------------ agents

void Waypoint::AddAgent(Agent* agent) {
    if (agent == nullptr) return;
    if (marshal_ && marshal_->HasAgent(agent)) UnregisterFromMarshal(agent);
    agent->SetActivityState(Agent::ActivityFree);
    pendingAgents_[agent->GetID()] = agent;
}

void Waypoint::RemoveAgent(Agent* agent) {
    if (agent == nullptr) return;
    const auto pending = pendingAgents_.find(agent->GetID());
    if (pending != pendingAgents_.end() && pending->second == agent) {
        pendingAgents_.erase(pending);
    } else if (marshal_ && marshal_->HasAgent(agent)) {
        UnregisterFromMarshal(agent);
    } else {
        return;
    }
    agent->SetActivityState(Agent::ActivityFree);
}

bool Waypoint::HasAgent(const Agent* agent) const {
    if (agent == nullptr) return false;
    const auto pending = pendingAgents_.find(agent->GetID());
    if (pending != pendingAgents_.end() && pending->second == agent) return true;
    return (marshal_ && marshal_->HasAgent(agent)) || processor_->HasAgent(agent);
}

void Waypoint::ForgetAgent(Agent* agent) {
    if (agent == nullptr) return;
    RemoveAgent(agent);
    if (processor_->HasAgent(agent)) processor_->RemoveAgent(agent);
}

void Waypoint::UnregisterFromMarshal(Agent* agent) {
    if (processor_->HasAgent(agent)) processor_->RemoveAgent(agent);
    marshal_->ReleaseAgent(agent);
}

void Waypoint::TransferPendingAgents() {
    if (pendingAgents_.empty() || !marshal_) return;
    for (const auto& [id, agent] : pendingAgents_) marshal_->AdmitAgent(agent);
    pendingAgents_.clear();
}

void Waypoint::MoveOn(Agent* agent) {
    agent->SetLastWaypoint(this);
    agent->SetTargetWaypoint(nullptr, -1);
    // The agent's active dispatch is cleared here once dispatch drivers exist.
}

void Waypoint::CountRelease(int count) {
    releasedInSample_ += count;
    releasedThisFrame_ += count;
}

int Waypoint::GetToActorID() const { return GetObjectIDOrNone(toActor_); }

// ------------------------------------------------------------ queries

int Waypoint::GetQueueCount() const { return marshal_ ? marshal_->GetQueueCount() : 0; }

int Waypoint::GetQueueAndApproachCount() const {
    const int pending = static_cast<int>(pendingAgents_.size());
    return marshal_ ? pending + marshal_->GetAgentCount() : pending;
}

int Waypoint::GetApproachCount() const {
    return marshal_ ? std::max(marshal_->GetAgentCount() - marshal_->GetQueueCount(), 0) : 0;
}

int Waypoint::GetAgentsAhead(Agent* agent) const {
    if (!marshal_) return 0;
    const float position = std::floor(marshal_->GetQueuePosition(agent));
    if (!std::isfinite(position) || position <= 0.0f) return 0;
    if (position >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(position);
}

int Waypoint::GetRemainingCapacity() const {
    if (!HasLimitedCapacity()) return -1;
    const long long remaining = static_cast<long long>(marshal_->GetMaxQueueCapacity()) +
                                processor_->GetEffectiveMaxCapacity() - static_cast<long long>(pendingAgents_.size()) -
                                marshal_->GetAgentCount();
    return static_cast<int>(std::clamp(remaining, 0LL, static_cast<long long>(std::numeric_limits<int>::max())));
}

bool Waypoint::HasLimitedCapacity() const {
    return marshal_ && processor_->HasCapacityLimit() && marshal_->GetMaxQueueCapacity() >= 0;
}

int Waypoint::GetProcessedCount() const { return processor_->GetProcessedCount(); }

float Waypoint::GetMeanProcessTime() const { return processor_->GetMeanProcessingTime(); }

float Waypoint::GetReleaseRate() const {
    if (releaseSamples_.empty() || frameRate_ == 0 || sampleInterval_ < 1) return 0.0f;
    float sum = 0.0f;
    for (const int sample : releaseSamples_) sum += static_cast<float>(sample);
    const float secondsPerSample = static_cast<float>(sampleInterval_) / static_cast<float>(frameRate_);
    return sum / (secondsPerSample * static_cast<float>(releaseSamples_.size()));
}

float Waypoint::GetDistanceTo(Agent* agent) const {
    if (marshal_) return marshal_->GetDistanceToHead(agent);
    if (anchor_ && agent != nullptr) return anchor_->GetHorizontalDistanceTo(agent->GetPosition());
    return -1.0f;
}

float Waypoint::GetDistanceTo(const Waypoint& other) const {
    if (marshal_) return marshal_->GetDistanceFromWaypoint(other);
    if (anchor_ && other.anchor_) return anchor_->GetHorizontalDistanceTo(other.anchor_->GetCentroid());
    return -1.0f;
}

float Waypoint::GetAnchorWidth() const { return anchor_ ? anchor_->GetEffectiveWidth() : 1.0f; }

float Waypoint::GetAnchorElevation() const { return anchor_ ? anchor_->GetAveragePointHeight() : 1.0f; }

bool Waypoint::IsGateOpenFor(Agent* agent) const { return !marshal_ || marshal_->IsGateOpenFor(agent); }

bool Waypoint::IsBlockedForAgent(Agent* agent) const { return marshal_ && !marshal_->CheckControllers(agent); }

bool Waypoint::CanAcceptAgent(Agent* agent) const { return !marshal_ || marshal_->AcceptsAgent(agent); }

bool Waypoint::IsOccupied() const {
    return processor_->GetAgentCount() > 0 || (marshal_ && marshal_->GetAgentCount() > 0);
}

bool Waypoint::IsHoldOpen() const { return !holdController_ || holdController_->IsOpenToAll(); }

int Waypoint::CollectHeldAgents(std::vector<Agent*>& out) const {
    if (GetReleaseWhenDone() || !IsHoldOpen()) return 0;
    return processor_->GetAllProcessedAgents(out);
}

Connector* Waypoint::GetConnector() const { return anchor_ ? anchor_->AsConnector() : nullptr; }

int Waypoint::ReportIssues(IssueSet& issues) const { return marshal_ ? marshal_->CollectIssues(issues) : 0; }

void Waypoint::CountWaitSpaceQueues() {
    std::uint32_t sum = 0;
    for (const WaitSpaceActor* waitSpace : waitSpaces_) {
        const WaitSpaceWaypoint* waypoint = WaitSpaceWaypoint::S_FindFor(waitSpace);
        if (waypoint != nullptr) sum += static_cast<std::uint32_t>(std::max(waypoint->GetQueueCount(), 0));
    }
    waitSpaceQueueCount_ = sum;
}
