#pragma once

// A leaf action whose application the tests script and watch.

#include "engine/agents/Agent.h"
#include "engine/agents/AgentIssue.h"
#include "engine/events/ActionLog.h"
#include "model/actions/BasicAction.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace actiontest {

class ProbeAction : public BasicAction {
public:
    struct Call {
        Agent* agent;
        std::shared_ptr<ActionLog> log;
    };

    explicit ProbeAction(int type = ActionSeekPortal, const std::string& name = "Probe") : type_(type) {
        SetName(name);
    }

    std::unique_ptr<AgentAction> Clone() const override { return std::make_unique<ProbeAction>(*this); }
    int GetOwnDependencyFlags() const override { return 2; }
    int GetActionType() const override { return type_; }

    IssuePtr Apply(Agent* agent, std::shared_ptr<Task>& task, const std::shared_ptr<ActionLog>& log) const override {
        calls->push_back({agent, log});
        if (onApply) onApply(agent);
        if (checkReady) {
            if (IssuePtr issue = CheckReadyToApply(agent, task, log)) return issue;
        }
        if (makeTask) task = makeTask();
        if (failure.empty()) return {};
        if (log) log->AddFailure(agent, failure);
        return AgentIssue::Create(agent, *this, failure);
    }

    // Shared with clones, so a copy's calls show here too.
    std::shared_ptr<std::vector<Call>> calls = std::make_shared<std::vector<Call>>();
    bool checkReady = false;
    // Not empty: the application fails with this reason.
    std::string failure;
    std::function<std::shared_ptr<Task>()> makeTask;
    std::function<void(Agent*)> onApply;

private:
    int type_;
};

inline std::shared_ptr<ProbeAction> MakeProbe(int type = AgentAction::ActionSeekPortal, bool compiled = true) {
    auto probe = std::make_shared<ProbeAction>(type);
    if (compiled) probe->CompileForSimulation(nullptr, nullptr);
    return probe;
}

}  // namespace actiontest
