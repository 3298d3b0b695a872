#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vq {
class Log;
}

class Agent;
class CapacitySource;
class Clock;
class RandomGenerator;
class Settings;

// The service stage of a waypoint: the waypoint hands in the agents its
// marshal lets through, the processor times their service and hands them
// back once it is over. It also answers the waypoint's capacity questions,
// combining its own limit with an outside capacity source.
// Driven only from the simulation thread; holds plain pointers to agents
// the crowd owns.
class Processor {
public:
    Processor();
    Processor(const Processor&) = delete;
    Processor& operator=(const Processor&) = delete;
    virtual ~Processor();

    // Adopts the settings' shared generator; true.
    virtual bool Init(const Settings& settings);
    // Nothing.
    virtual void Reset();
    // Restarts the per-frame count on the first call of a frame only.
    virtual void Update(const Clock& clock);
    // 0: added to an agent's route cost when positive.
    virtual float GetProcessingCost(const Agent* agent) const;
    // HasMaxCapacity.
    virtual bool IsFlowLimited() const;
    // Agents per second, -1 without a limit.
    virtual float GetMaxFlowRate() const;
    virtual bool HasMaxCapacity() const;
    // -1: unlimited.
    virtual std::int32_t GetMaxCapacity() const;
    // -1: unlimited.
    virtual std::int32_t GetAvailableCapacity() const;
    // 0 here; printed as the agents being processed.
    virtual std::int32_t GetProcessingCount() const;
    virtual bool HasAgent(const Agent* agent) const = 0;
    // True when accepted.
    virtual bool AddAgent(Agent* agent) = 0;
    virtual bool RemoveAgent(Agent* agent) = 0;
    // Appends the agents still in service.
    virtual void GetProcessingAgents(std::vector<Agent*>& out) const = 0;
    virtual std::int32_t GetAgentCount() const = 0;
    virtual std::int32_t GetProcessedCount() const = 0;
    // Appends at most maximum processed agents; answers how many.
    virtual std::int32_t GetProcessedAgents(std::int32_t maximum, std::vector<Agent*>& out) const = 0;
    virtual std::int32_t GetAllProcessedAgents(std::vector<Agent*>& out) const = 0;
    // Lets every processed agent go, appending it; answers how many.
    virtual std::int32_t ReleaseProcessedAgents(std::vector<Agent*>& out) = 0;
    // Seconds.
    virtual float GetDefaultContactTime() const = 0;
    virtual void PrintState(vq::Log& log, const std::string& prefix) const;
    // Locks the agent and marks it as being processed.
    virtual void OnAgentStarted(Agent* agent);
    // Unlocks the agent, counts it as completed and frees it.
    virtual void OnAgentReleased(Agent* agent);
    // Seconds an agent spends in service on average; 0 without service time.
    virtual float GetMeanProcessingTime() const;

    void SetRandomGenerator(std::shared_ptr<RandomGenerator> generator);
    const std::shared_ptr<RandomGenerator>& GetRandomGenerator() const { return randomGenerator_; }
    void SetCapacitySource(std::shared_ptr<CapacitySource> source);
    const std::shared_ptr<CapacitySource>& GetCapacitySource() const { return capacitySource_; }
    void SetProcessedCallback(std::function<void(Agent*)> callback);
    bool HasProcessedCallback() const { return static_cast<bool>(processedCallback_); }

    // Own maximum, or a source that is limited.
    bool HasCapacityLimit() const;
    // The source's total without an own maximum (-1 without a source); the
    // own maximum without a source; else the smaller, never below 0.
    std::int32_t GetEffectiveMaxCapacity() const;
    // The same rule over the available capacities.
    std::int32_t GetEffectiveAvailableCapacity() const;

    std::int32_t GetCompletedThisFrame() const { return completedThisFrame_; }
    void ResetCompletedThisFrame() { completedThisFrame_ = 0; }
    // Agents released since construction.
    std::int32_t GetTotalCompleted() const { return totalCompleted_; }
    std::int32_t GetLastUpdateFrame() const { return lastUpdateFrame_; }

protected:
    // True on the first call for the clock's frame, which it then claims.
    bool BeginFrame(const Clock& clock);
    void RunProcessedCallback(Agent* agent) const;

    std::int32_t completedThisFrame_ = 0;
    std::int32_t totalCompleted_ = 0;
    std::int32_t lastUpdateFrame_ = -1;
    std::shared_ptr<RandomGenerator> randomGenerator_;
    std::function<void(Agent*)> processedCallback_;
    std::shared_ptr<CapacitySource> capacitySource_;
};

// A processor without limits: service is instant, so an agent added before
// the frame's update is processed and may leave in that frame. Agents are
// kept by id so they are listed and released in a fixed order.
class FreeProcessor : public Processor {
public:
    FreeProcessor();
    ~FreeProcessor() override;

    void Update(const Clock& clock) override;
    bool HasAgent(const Agent* agent) const override;
    // Any agent but null; one of the same id is replaced.
    bool AddAgent(Agent* agent) override;
    bool RemoveAgent(Agent* agent) override;
    void GetProcessingAgents(std::vector<Agent*>& out) const override;
    std::int32_t GetAgentCount() const override;
    std::int32_t GetProcessedCount() const override;
    std::int32_t GetProcessedAgents(std::int32_t maximum, std::vector<Agent*>& out) const override;
    std::int32_t GetAllProcessedAgents(std::vector<Agent*>& out) const override;
    std::int32_t ReleaseProcessedAgents(std::vector<Agent*>& out) override;
    float GetDefaultContactTime() const override;

private:
    std::map<std::int32_t, Agent*> entering_;
    std::map<std::int32_t, Agent*> processed_;
};
