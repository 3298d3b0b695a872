#include "engine/agents/Agent.h"

#include "core/Logger.h"
#include "core/WindowsThreadPool.h"
#include "core/WorkUnit.h"
#include "engine/tasks/ExitTask.h"
#include "engine/tasks/GroupTask.h"
#include "tests/attributes/AttributeTestSupport.h"
#include "tests/engine/tasks/TaskTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using tasktest::Probe;
using tasktest::ProbeTask;
using tasktest::ScopeTask;
using Journal = std::vector<std::string>;

// The task phase and the status phase of one frame, threads off.
void RunTaskFrame(Agent& agent) {
    if (std::unique_ptr<pxpl::WorkUnit> unit = agent.CreateTaskWorkUnit()) {
        unit->DoWork();
        unit->DoFinish();
    }
    agent.EvaluateTaskProgress();
}

std::string CurrentName(const Agent& agent) {
    const Task* task = agent.GetCurrentTask();
    return task != nullptr ? task->GetDescription() : "<null>";
}

// The agent's dump from its task line to the empty line after it.
Journal TaskLines(const Agent& agent) {
    attrtest::LogCapture log;
    GlobalLog.SetMessageLevel(vq::Log::INFO);
    agent.DumpToLog(GlobalLog);
    const Journal lines = log.Lines();
    auto first = std::find_if(lines.begin(), lines.end(),
                              [](const std::string& line) { return line.rfind("Task                : ", 0) == 0; });
    auto last = std::find(first, lines.end(), "");
    return Journal(first, last);
}

// Counts its Updates (pool threads) and notes its agent's id in the shared
// list in PostUpdate (main thread, list order).
class OrderTask : public Task {
public:
    explicit OrderTask(std::vector<int>* order) : order_(order) {}
    std::unique_ptr<Task> Clone() const override { return std::make_unique<OrderTask>(*this); }
    int GetTaskType() const override { return TaskWait; }
    void Update() override { ++updates; }
    void PostUpdate() override { order_->push_back(GetAgent()->GetID()); }
    int updates = 0;

private:
    std::vector<int>* order_;
};

}  // namespace

TEST(AgentTasks, WithoutTasksThereIsNoTaskUnitAndNoCurrentTask) {
    Agent agent(nullptr, -1);
    EXPECT_FALSE(agent.HasTasks());
    EXPECT_EQ(agent.GetCurrentTask(), nullptr);
    EXPECT_EQ(std::as_const(agent).GetCurrentTask(), nullptr);
    EXPECT_EQ(agent.CreateTaskWorkUnit(), nullptr);
    agent.CancelActiveTask();
    agent.EvaluateTaskProgress();
    agent.AddTaskAsActive(nullptr);
    agent.AddTaskAsLast(nullptr);
    EXPECT_FALSE(agent.HasTasks());
    EXPECT_EQ(TaskLines(agent), (Journal{"Task                : <null>"}));
}

TEST(AgentTasks, AddedAsActiveRunsFirstAndAddedAsLastNeverInterrupts) {
    Journal journal;
    Agent agent(nullptr, -1);
    const auto a = Probe("A", &journal, 1);
    agent.AddTaskAsLast(a);
    agent.AddTaskAsLast(Probe("B", &journal, 1));
    EXPECT_EQ(a->GetAgent(), &agent);
    EXPECT_EQ(CurrentName(agent), "A");

    agent.AddTaskAsLast(Probe("C", &journal, 1));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(CurrentName(agent), "A");

    const auto d = Probe("D", &journal, 1);
    agent.AddTaskAsActive(d);
    EXPECT_EQ(d->GetAgent(), &agent);
    EXPECT_EQ(journal, (Journal{"A.Suspend", "A.UpdateStatus"}));
    // A finished while it was pushed down: it leaves when it is front again.
    EXPECT_TRUE(a->IsDone());
    EXPECT_EQ(CurrentName(agent), "D");

    Journal ran;
    while (agent.HasTasks()) {
        ran.push_back(CurrentName(agent));
        RunTaskFrame(agent);
    }
    EXPECT_EQ(ran, (Journal{"D", "A", "B", "C"}));
}

TEST(AgentTasks, AddedAsActiveInsideARunningScopeJoinsTheInnermostScope) {
    Agent agent(nullptr, -1);
    const auto outer = std::make_shared<ScopeTask>("Outer");
    const auto inner = std::make_shared<ScopeTask>("Inner");
    inner->AddChild(Probe("A"));
    outer->AddChild(inner);
    agent.AddTaskAsLast(outer);
    agent.AddTaskAsLast(Probe("Later"));

    const auto b = Probe("B");
    agent.AddTaskAsActive(b);
    EXPECT_EQ(tasktest::ChildNames(*inner), (Journal{"B", "A"}));
    EXPECT_EQ(b->GetAgent(), &agent);
    EXPECT_EQ(agent.GetCurrentTask(), b.get());

    // Once no scope runs, the task goes in front of the stack again.
    inner->Clear();
    outer->Clear();
    RunTaskFrame(agent);
    EXPECT_EQ(CurrentName(agent), "Later");
    agent.AddTaskAsActive(Probe("C"));
    EXPECT_EQ(CurrentName(agent), "C");
}

TEST(AgentTasks, ClearTasksDropsEveryTaskAndTheStackTakesNewOnes) {
    Agent agent(nullptr, -1);
    agent.AddTaskAsLast(Probe("A"));
    agent.AddTaskAsLast(Probe("B"));
    agent.ClearTasks();
    EXPECT_FALSE(agent.HasTasks());
    EXPECT_EQ(agent.CreateTaskWorkUnit(), nullptr);
    EXPECT_EQ(agent.GetTargetWaypoint(), nullptr);

    Journal journal;
    agent.AddTaskAsLast(Probe("C", &journal));
    RunTaskFrame(agent);
    EXPECT_EQ(journal, (Journal{"C.Update", "C.PostUpdate", "C.UpdateStatus"}));
}

TEST(AgentTasks, CancellingEndsTheInnermostTaskAtTheNextStatusStep) {
    Agent agent(nullptr, -1);
    const auto group = std::make_shared<QueueGroupTask>();
    const auto a = Probe("A");
    group->AddChildren({a, Probe("B")});
    agent.AddTaskAsLast(group);
    agent.CancelActiveTask();
    EXPECT_TRUE(a->IsCancelled());
    EXPECT_FALSE(group->IsCancelled());
    EXPECT_EQ(CurrentName(agent), "A");
    agent.EvaluateTaskProgress();
    EXPECT_EQ(CurrentName(agent), "B");
}

TEST(AgentTasks, AnEmptyGroupOnTheStackHasNoCurrentTaskAndLeavesAtTheStatusStep) {
    Agent agent(nullptr, -1);
    agent.AddTaskAsLast(std::make_shared<QueueGroupTask>());
    EXPECT_TRUE(agent.HasTasks());
    EXPECT_EQ(agent.GetCurrentTask(), nullptr);
    agent.CancelActiveTask();
    EXPECT_EQ(TaskLines(agent), (Journal{
                                    "Task                : <null>",
                                    "  Child Count       : 1",
                                    "     SubTask 0      : QueueGroup",
                                    "  Active SubTask    : <none>",
                                }));
    RunTaskFrame(agent);
    EXPECT_FALSE(agent.HasTasks());
}

TEST(AgentTasks, TheDumpShowsTheCurrentTaskAndTheStack) {
    Agent agent(nullptr, -1);
    const auto group = std::make_shared<QueueGroupTask>();
    group->AddChildren({Probe("A"), Probe("B")});
    agent.AddTaskAsLast(group);
    agent.AddTaskAsLast(std::make_shared<ExitTask>());
    EXPECT_EQ(TaskLines(agent), (Journal{
                                    "Task                : A",
                                    "  Child Count       : 2",
                                    "     SubTask 0      : QueueGroup",
                                    "     SubTask 1      : Exit",
                                    "  Active SubTask    : A",
                                    "    state of A",
                                }));
}

TEST(AgentTasks, AnAgentWhoseOnlyTaskIsExitLeavesInItsFirstFrame) {
    Agent agent(nullptr, -1);
    agent.AddTaskAsLast(std::make_shared<ExitTask>());
    EXPECT_EQ(agent.GetExitState(), Agent::ExitNone);
    RunTaskFrame(agent);
    EXPECT_EQ(agent.GetExitState(), Agent::ExitExited);
    EXPECT_TRUE(agent.HasTasks());
}

TEST(AgentTasks, ThePoolRunsEveryUpdateOnceAndTheFinishesInAgentOrder) {
    for (const int threads : {1, 4}) {
        pxpl::WindowsThreadPool pool;
        pool.Init(threads);
        std::vector<std::unique_ptr<Agent>> agents;
        std::vector<std::shared_ptr<OrderTask>> tasks;
        std::vector<int> order;
        std::vector<int> expected;
        for (int id = 0; id < 64; ++id) {
            agents.push_back(std::make_unique<Agent>(nullptr, id));
            // Every fifth agent has no task and builds no unit.
            if (id % 5 == 0) continue;
            tasks.push_back(std::make_shared<OrderTask>(&order));
            agents.back()->AddTaskAsLast(tasks.back());
            expected.push_back(id);
        }
        for (int frame = 0; frame < 3; ++frame) {
            pxpl::WorkUnitVector units;
            for (const auto& agent : agents) {
                if (std::unique_ptr<pxpl::WorkUnit> unit = agent->CreateTaskWorkUnit()) units.push_back(unit.release());
            }
            EXPECT_EQ(units.size(), expected.size());
            order.clear();
            pool.ProcessWUs(units);
            EXPECT_EQ(order, expected) << threads << " threads, frame " << frame;
            for (const auto& agent : agents) agent->EvaluateTaskProgress();
        }
        for (const auto& task : tasks) EXPECT_EQ(task->updates, 3);
    }
}
