#include "engine/servers/Processor.h"

#include "core/Logger.h"
#include "core/TextValues.h"
#include "engine/agents/Agent.h"
#include "engine/servers/CapacitySource.h"
#include "engine/simulation/Clock.h"
#include "model/Settings.h"

#include <algorithm>
#include <utility>

namespace {

// The own limit combined with the source's: the source's value without an
// own limit, the own value without a source, else the smaller, never below 0.
std::int32_t Combine(bool hasOwn, std::int32_t own, const CapacitySource* source, std::int32_t sourceValue) {
    if (!hasOwn) return source ? sourceValue : -1;
    if (!source) return own;
    const std::int32_t smaller = std::min(own, sourceValue);
    return smaller < 1 ? 0 : smaller;
}

}  // namespace

Processor::Processor() = default;

Processor::~Processor() = default;

bool Processor::Init(const Settings& settings) {
    randomGenerator_ = settings.GetRandomGenerator();
    return true;
}

void Processor::Reset() {}

void Processor::Update(const Clock& clock) { BeginFrame(clock); }

float Processor::GetProcessingCost(const Agent*) const { return 0.0f; }

bool Processor::IsFlowLimited() const { return HasMaxCapacity(); }

float Processor::GetMaxFlowRate() const { return -1.0f; }

bool Processor::HasMaxCapacity() const { return false; }

std::int32_t Processor::GetMaxCapacity() const { return -1; }

std::int32_t Processor::GetAvailableCapacity() const { return -1; }

std::int32_t Processor::GetProcessingCount() const { return 0; }

void Processor::PrintState(vq::Log& log, const std::string& prefix) const {
    const bool limited = HasCapacityLimit();
    log << prefix << "Total Agents Completed          : " << totalCompleted_ << std::endl;
    log << prefix << "Has Max Capacity            : " << BoolText(limited) << std::endl;
    if (limited) {
        log << prefix << "  Total Capacity            : " << GetEffectiveMaxCapacity() << std::endl;
        log << prefix << "  Available Capacity        : " << GetEffectiveAvailableCapacity() << std::endl;
    }
    log << prefix << "Agents Being Processed      : " << GetProcessingCount() << std::endl;
    log << prefix << "Agents Completed This Frame : " << completedThisFrame_ << std::endl;
}

void Processor::OnAgentStarted(Agent* agent) {
    if (!agent) return;
    agent->SetLocked(true);
    agent->SetActivityState(Agent::ActivityProcessing);
}

void Processor::OnAgentReleased(Agent* agent) {
    if (!agent) return;
    agent->SetLocked(false);
    ++totalCompleted_;
    agent->SetActivityState(Agent::ActivityFree);
}

float Processor::GetMeanProcessingTime() const { return 0.0f; }

void Processor::SetRandomGenerator(std::shared_ptr<RandomGenerator> generator) {
    randomGenerator_ = std::move(generator);
}

void Processor::SetCapacitySource(std::shared_ptr<CapacitySource> source) { capacitySource_ = std::move(source); }

void Processor::SetProcessedCallback(std::function<void(Agent*)> callback) {
    processedCallback_ = std::move(callback);
}

bool Processor::HasCapacityLimit() const {
    return HasMaxCapacity() || (capacitySource_ && capacitySource_->IsLimited());
}

std::int32_t Processor::GetEffectiveMaxCapacity() const {
    const bool hasOwn = HasMaxCapacity();
    const CapacitySource* source = capacitySource_.get();
    return Combine(hasOwn, hasOwn ? GetMaxCapacity() : -1, source, source ? source->GetTotalCapacity() : -1);
}

std::int32_t Processor::GetEffectiveAvailableCapacity() const {
    const bool hasOwn = HasMaxCapacity();
    const CapacitySource* source = capacitySource_.get();
    return Combine(hasOwn, hasOwn ? GetAvailableCapacity() : -1, source,
                   source ? source->GetAvailableCapacity() : -1);
}

bool Processor::BeginFrame(const Clock& clock) {
    const int frame = clock.GetCurrentFrame();
    if (frame <= lastUpdateFrame_) return false;
    completedThisFrame_ = 0;
    lastUpdateFrame_ = frame;
    return true;
}

void Processor::RunProcessedCallback(Agent* agent) const {
    if (processedCallback_) processedCallback_(agent);
}

FreeProcessor::FreeProcessor() = default;

FreeProcessor::~FreeProcessor() = default;

void FreeProcessor::Update(const Clock& clock) {
    if (!BeginFrame(clock)) return;
    // Listed first: the callback may add or remove agents of this processor.
    std::vector<Agent*> started;
    if (processedCallback_) {
        started.reserve(entering_.size());
        for (const auto& [id, agent] : entering_) {
            agent->SetActivityState(Agent::ActivityProcessed);
            started.push_back(agent);
        }
    }
    completedThisFrame_ += static_cast<std::int32_t>(entering_.size());
    processed_.insert(entering_.begin(), entering_.end());
    entering_.clear();
    for (Agent* agent : started) RunProcessedCallback(agent);
}

bool FreeProcessor::HasAgent(const Agent* agent) const {
    if (!agent) return false;
    const int id = agent->GetID();
    return entering_.count(id) != 0 || processed_.count(id) != 0;
}

bool FreeProcessor::AddAgent(Agent* agent) {
    if (!agent) return false;
    entering_[agent->GetID()] = agent;
    OnAgentStarted(agent);
    return true;
}

bool FreeProcessor::RemoveAgent(Agent* agent) {
    if (!agent) return false;
    const int id = agent->GetID();
    auto found = entering_.find(id);
    if (found != entering_.end()) {
        entering_.erase(found);
    } else {
        found = processed_.find(id);
        if (found == processed_.end()) return false;
        processed_.erase(found);
    }
    OnAgentReleased(agent);
    return true;
}

void FreeProcessor::GetProcessingAgents(std::vector<Agent*>& out) const {
    for (const auto& [id, agent] : entering_) out.push_back(agent);
}

std::int32_t FreeProcessor::GetAgentCount() const {
    return static_cast<std::int32_t>(processed_.size() + entering_.size());
}

std::int32_t FreeProcessor::GetProcessedCount() const { return static_cast<std::int32_t>(processed_.size()); }

std::int32_t FreeProcessor::GetProcessedAgents(std::int32_t maximum, std::vector<Agent*>& out) const {
    std::int32_t appended = 0;
    for (auto it = processed_.begin(); it != processed_.end() && appended < maximum; ++it, ++appended) {
        out.push_back(it->second);
    }
    return appended;
}

std::int32_t FreeProcessor::GetAllProcessedAgents(std::vector<Agent*>& out) const {
    for (const auto& [id, agent] : processed_) out.push_back(agent);
    return static_cast<std::int32_t>(processed_.size());
}

std::int32_t FreeProcessor::ReleaseProcessedAgents(std::vector<Agent*>& out) {
    // Taken out first so the release notices see a consistent processor.
    std::map<std::int32_t, Agent*> leaving;
    leaving.swap(processed_);
    for (const auto& [id, agent] : leaving) {
        OnAgentReleased(agent);
        out.push_back(agent);
    }
    return static_cast<std::int32_t>(leaving.size());
}

float FreeProcessor::GetDefaultContactTime() const { return 0.0f; }
