#include "engine/tasks/ExitTask.h"
#include "engine/tasks/GroupTask.h"
#include "engine/tasks/Task.h"

#include "core/Logger.h"
#include "engine/agents/Agent.h"
#include "tests/attributes/AttributeTestSupport.h"
#include "tests/engine/tasks/TaskTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using tasktest::ChildNames;
using tasktest::Probe;
using tasktest::ProbeTask;
using tasktest::RunFrame;
using tasktest::ScopeTask;
using Journal = std::vector<std::string>;

// A task with nothing of its own but its class and number.
class PlainTask : public Task {
public:
    std::unique_ptr<Task> Clone() const override { return std::make_unique<PlainTask>(*this); }
    int GetTaskType() const override { return TaskSdkControl; }
};

// The lines a task's PrintState writes, without a level prefix.
std::vector<std::string> StateLines(const Task& task, const std::string& indent) {
    attrtest::LogCapture log;
    GlobalLog.SetMessageLevel(vq::Log::INFO);
    task.PrintState(GlobalLog, indent);
    return log.Lines();
}

}  // namespace

// ------------------------------------------------------------ task base

TEST(Task, APlainTaskIsItsOwnActiveTaskAndNoScope) {
    const auto task = std::make_shared<PlainTask>();
    EXPECT_EQ(task->GetDescription(), "Unknown");
    EXPECT_EQ(task->GetActiveDescription(), "Unknown");
    EXPECT_TRUE(task->HasActiveTask());
    EXPECT_EQ(task->GetActiveTask(), task.get());
    EXPECT_FALSE(task->IsScope());
    EXPECT_EQ(task->GetInnermostScope(), nullptr);
    EXPECT_EQ(task->QueryValue(), -1.0f);
    EXPECT_EQ(task->AsGroupTask(), nullptr);
    EXPECT_EQ(task->AsConditionalTask(), nullptr);
    EXPECT_EQ(task->AsRepeatTask(), nullptr);
    EXPECT_EQ(task->AsWayfindTask(), nullptr);
    EXPECT_TRUE(StateLines(*task, "  ").empty());
}

TEST(Task, ACopyKeepsTheAgentButStartsWithClearFlags) {
    Agent agent(nullptr, -1);
    for (const bool cancel : {false, true}) {
        ProbeTask task("A", nullptr);
        task.SetAgent(&agent);
        if (cancel) {
            task.SetCancelled();
        } else {
            task.SetDone();
        }
        ASSERT_TRUE(task.IsFinished());
        EXPECT_EQ(task.IsCancelled(), cancel);
        EXPECT_EQ(task.IsDone(), !cancel);

        const std::unique_ptr<Task> copy = task.Clone();
        EXPECT_FALSE(copy->IsFinished()) << cancel;
        EXPECT_EQ(copy->GetAgent(), &agent);
        EXPECT_EQ(copy->GetDescription(), "A");

        task.Restart();
        EXPECT_FALSE(task.IsDone());
        EXPECT_FALSE(task.IsCancelled());
    }
}

TEST(Task, SuspendRunsTheStatusStepOnceMore) {
    Journal journal;
    ProbeTask task("A", &journal, 1);
    task.Suspend();
    EXPECT_EQ(journal, (Journal{"A.Suspend", "A.UpdateStatus"}));
    // A task that finished meanwhile is marked before it is pushed down.
    EXPECT_TRUE(task.IsDone());
}

TEST(Task, TheGroupCastNeedsAnOwningSharedPointer) {
    QueueGroupTask unowned;
    EXPECT_THROW(unowned.AsGroupTask(), std::bad_weak_ptr);
    const auto owned = std::make_shared<StackGroupTask>();
    EXPECT_EQ(owned->AsGroupTask().get(), owned.get());
    // A copy owned anew casts to itself, not to its source.
    const std::shared_ptr<Task> copy = owned->Clone();
    EXPECT_EQ(copy->AsGroupTask().get(), copy.get());
}

// ------------------------------------------------------------ groups

TEST(QueueGroupTask, RunsItsListInOrderAndIsDoneInTheFrameOfTheLastChild) {
    Journal journal;
    const auto group = std::make_shared<QueueGroupTask>();
    group->AddChildren({Probe("A", &journal, 1), Probe("B", &journal, 1), Probe("C", &journal, 1)});
    EXPECT_EQ(ChildNames(*group), (Journal{"A", "B", "C"}));

    const Journal expected[] = {
        {"A.Update", "A.PostUpdate", "A.UpdateStatus", "B.Reset"},
        {"B.Update", "B.PostUpdate", "B.UpdateStatus", "C.Reset"},
        {"C.Update", "C.PostUpdate", "C.UpdateStatus"},
    };
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(group->IsDone()) << frame;
        journal.clear();
        RunFrame(*group);
        EXPECT_EQ(journal, expected[frame]) << frame;
        EXPECT_EQ(group->GetChildCount(), 2 - frame);
    }
    EXPECT_TRUE(group->IsDone());
}

TEST(StackGroupTask, APushSuspendsTheRunnerWhichIsResetWhenThePushedTaskLeaves) {
    Journal journal;
    const auto group = std::make_shared<StackGroupTask>();
    group->AddChild(Probe("A", &journal));
    RunFrame(*group);

    journal.clear();
    group->AddChild(Probe("B", &journal, 2));
    EXPECT_EQ(journal, (Journal{"A.Suspend", "A.UpdateStatus"}));
    EXPECT_EQ(ChildNames(*group), (Journal{"B", "A"}));

    journal.clear();
    RunFrame(*group);
    RunFrame(*group);
    EXPECT_EQ(journal, (Journal{"B.Update", "B.PostUpdate", "B.UpdateStatus", "B.Update", "B.PostUpdate",
                                "B.UpdateStatus", "A.Reset"}));
    EXPECT_EQ(ChildNames(*group), (Journal{"A"}));
    EXPECT_FALSE(group->IsDone());

    journal.clear();
    RunFrame(*group);
    EXPECT_EQ(journal, (Journal{"A.Update", "A.PostUpdate", "A.UpdateStatus"}));
}

TEST(SequentialGroupTask, AChildDoneInUpdateLeavesInThatFramesStatusStepAfterPostUpdate) {
    Journal journal;
    const auto group = std::make_shared<QueueGroupTask>();
    const auto a = Probe("A", &journal);
    a->FinishInUpdate();
    group->AddChildren({a, Probe("B", &journal)});

    group->Update();
    EXPECT_EQ(group->GetChildCount(), 2);
    group->PostUpdate();
    EXPECT_EQ(group->GetChildCount(), 2);
    group->UpdateStatus();
    EXPECT_EQ(journal, (Journal{"A.Update", "A.PostUpdate", "A.UpdateStatus", "B.Reset"}));
    EXPECT_EQ(ChildNames(*group), (Journal{"B"}));
}

TEST(SequentialGroupTask, ACancelledChildLeavesLikeADoneOneAndOnlyOneLeavesPerFrame) {
    Journal journal;
    const auto group = std::make_shared<QueueGroupTask>();
    const auto a = Probe("A", &journal);
    const auto b = Probe("B", &journal);
    group->AddChildren({a, b, Probe("C", &journal)});
    a->SetCancelled();
    b->SetCancelled();

    group->UpdateStatus();
    EXPECT_EQ(ChildNames(*group), (Journal{"B", "C"}));
    EXPECT_EQ(journal, (Journal{"A.UpdateStatus", "B.Reset"}));
    group->UpdateStatus();
    EXPECT_EQ(ChildNames(*group), (Journal{"C"}));
    EXPECT_FALSE(group->IsDone());
}

TEST(GroupTask, AnEmptyGroupIsDoneAtItsFirstStatusStepAndHasNoActiveTask) {
    const std::shared_ptr<GroupTask> groups[] = {std::make_shared<QueueGroupTask>(),
                                                 std::make_shared<StackGroupTask>()};
    const char* names[] = {"QueueGroup", "StackGroup"};
    for (int i = 0; i < 2; ++i) {
        GroupTask& group = *groups[i];
        EXPECT_EQ(group.GetDescription(), names[i]);
        EXPECT_FALSE(group.HasActiveTask());
        EXPECT_EQ(group.GetActiveTask(), nullptr);
        EXPECT_EQ(std::as_const(group).GetActiveTask(), nullptr);
        EXPECT_EQ(group.GetActiveDescription(), names[i]);
        EXPECT_TRUE(group.IsEmpty());
        EXPECT_FALSE(group.IsDone());
        group.UpdateStatus();
        EXPECT_TRUE(group.IsDone()) << names[i];
    }

    // An empty group inside another leaves it in the same frame.
    const auto outer = std::make_shared<StackGroupTask>();
    outer->AddChild(std::make_shared<QueueGroupTask>());
    EXPECT_FALSE(outer->HasActiveTask());
    EXPECT_EQ(outer->GetActiveTask(), nullptr);
    outer->UpdateStatus();
    EXPECT_TRUE(outer->IsEmpty());
    EXPECT_TRUE(outer->IsDone());
}

TEST(GroupTask, TheActiveTaskIsTheInnermostOne) {
    const auto outer = std::make_shared<StackGroupTask>();
    const auto inner = std::make_shared<QueueGroupTask>();
    const auto a = Probe("A");
    inner->AddChildren({a, Probe("B")});
    outer->AddChildren({Probe("C"), inner});
    EXPECT_EQ(outer->GetActiveChild(), inner.get());
    EXPECT_EQ(outer->GetActiveTask(), a.get());
    EXPECT_EQ(outer->GetActiveDescription(), "A");
    EXPECT_TRUE(outer->HasActiveTask());
    EXPECT_FALSE(outer->IsScope());
    EXPECT_EQ(outer->GetInnermostScope(), nullptr);
}

TEST(GroupTask, ScopesAreFoundThroughTheChainOfActiveChildren) {
    const auto root = std::make_shared<StackGroupTask>();
    const auto outerScope = std::make_shared<ScopeTask>("Outer");
    const auto innerScope = std::make_shared<ScopeTask>("Inner");
    innerScope->AddChild(Probe("A"));
    outerScope->AddChild(innerScope);
    root->AddChild(outerScope);
    EXPECT_TRUE(root->IsScope());
    EXPECT_EQ(root->GetInnermostScope(), innerScope.get());
    EXPECT_EQ(std::as_const(*root).GetInnermostScope(), innerScope.get());

    // A scope behind the active child does not count.
    const auto other = std::make_shared<StackGroupTask>();
    other->AddChildren({std::make_shared<ScopeTask>("Behind"), Probe("B")});
    EXPECT_EQ(ChildNames(*other), (Journal{"B", "Behind"}));
    EXPECT_FALSE(other->IsScope());
    EXPECT_EQ(other->GetInnermostScope(), nullptr);
}

TEST(SequentialGroupTask, AddsAndBindsChildrenAndIgnoresEmptyPointers) {
    Agent agent(nullptr, -1);
    const auto queue = std::make_shared<QueueGroupTask>();
    const auto stack = std::make_shared<StackGroupTask>();
    queue->AddChildren({Probe("A"), Probe("B"), Probe("C")});
    stack->AddChildren({Probe("A"), Probe("B"), Probe("C")});
    EXPECT_EQ(ChildNames(*queue), (Journal{"A", "B", "C"}));
    EXPECT_EQ(ChildNames(*stack), (Journal{"C", "B", "A"}));

    // Binding the group binds every child; children added later are bound too.
    queue->SetAgent(&agent);
    queue->PushFront(Probe("Front"));
    queue->PushBack(Probe("Back"));
    queue->PushFront(nullptr);
    queue->PushBack(nullptr);
    std::vector<std::shared_ptr<Task>> children;
    queue->GetChildren(children);
    ASSERT_EQ(children.size(), 5u);
    for (const auto& child : children) EXPECT_EQ(child->GetAgent(), &agent) << child->GetDescription();
    EXPECT_EQ(ChildNames(*queue), (Journal{"Front", "A", "B", "C", "Back"}));

    // An unbound group leaves its children's agent alone.
    const auto bound = Probe("Bound");
    bound->SetAgent(&agent);
    stack->PushBack(bound);
    EXPECT_EQ(bound->GetAgent(), &agent);

    queue->PopBack();
    queue->PopFront();
    EXPECT_EQ(ChildNames(*queue), (Journal{"A", "B", "C"}));
    queue->SetChildren({Probe("X")});
    EXPECT_EQ(ChildNames(*queue), (Journal{"X"}));
}

TEST(SequentialGroupTask, ACopyHoldsItsOwnCopiesOfTheChildren) {
    Agent agent(nullptr, -1);
    const auto inner = std::make_shared<QueueGroupTask>();
    inner->AddChildren({Probe("A"), Probe("B")});
    const auto group = std::make_shared<QueueGroupTask>();
    group->AddChildren({inner, Probe("C")});
    group->SetAgent(&agent);
    group->GetActiveTask()->SetDone();
    group->SetDone();

    const std::shared_ptr<Task> copy = group->Clone();
    const std::shared_ptr<GroupTask> copied = copy->AsGroupTask();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copy->GetTaskType(), Task::TaskQueueGroup);
    EXPECT_FALSE(copy->IsDone());
    EXPECT_EQ(copy->GetAgent(), &agent);
    EXPECT_EQ(ChildNames(*copied), (Journal{"QueueGroup", "C"}));
    // Copies all the way down, none of them done.
    Task* copiedA = copy->GetActiveTask();
    ASSERT_NE(copiedA, nullptr);
    EXPECT_NE(copiedA, group->GetActiveTask());
    EXPECT_EQ(copiedA->GetDescription(), "A");
    EXPECT_FALSE(copiedA->IsDone());
    EXPECT_EQ(copiedA->GetAgent(), &agent);

    // Changing the copy leaves the source alone.
    copied->Clear();
    EXPECT_EQ(group->GetChildCount(), 2);
    EXPECT_EQ(inner->GetChildCount(), 2);
}

TEST(GroupTask, RestartDropsTheChildrenAndKeepsTheFlags) {
    const auto group = std::make_shared<StackGroupTask>();
    group->AddChild(Probe("A"));
    group->SetDone();
    group->Restart();
    EXPECT_TRUE(group->IsEmpty());
    EXPECT_TRUE(group->IsDone());
    // A done group that is still held runs new children.
    Journal journal;
    group->AddChild(Probe("B", &journal));
    RunFrame(*group);
    EXPECT_EQ(journal, (Journal{"B.Update", "B.PostUpdate", "B.UpdateStatus"}));
}

TEST(GroupTask, PrintStateListsTheChildrenAndTheInnermostActiveTask) {
    const auto root = std::make_shared<StackGroupTask>();
    const auto inner = std::make_shared<QueueGroupTask>();
    inner->AddChildren({Probe("A"), Probe("B")});
    root->AddChildren({Probe("C"), inner});
    EXPECT_EQ(StateLines(*root, "  "), (Journal{
                                           "  Child Count       : 2",
                                           "     SubTask 0      : QueueGroup",
                                           "     SubTask 1      : C",
                                           "  Active SubTask    : A",
                                           "    state of A",
                                       }));
    EXPECT_EQ(StateLines(QueueGroupTask(), ""), (Journal{
                                                    "Child Count       : 0",
                                                    "Active SubTask    : <none>",
                                                }));
}

// ------------------------------------------------------------ exit

TEST(ExitTask, AsksItsAgentToLeaveAndNeverFinishes) {
    const auto exit = std::make_shared<ExitTask>();
    EXPECT_EQ(exit->GetTaskType(), 2);
    EXPECT_EQ(exit->GetDescription(), "Exit");
    // Without an agent there is no one to ask.
    RunFrame(*exit);

    Agent agent(nullptr, -1);
    exit->SetAgent(&agent);
    exit->PostUpdate();
    exit->UpdateStatus();
    EXPECT_EQ(agent.GetExitState(), Agent::ExitNone);
    for (int frame = 0; frame < 2; ++frame) {
        RunFrame(*exit);
        EXPECT_EQ(agent.GetExitState(), Agent::ExitExited);
        EXPECT_FALSE(exit->IsFinished());
    }
    const std::unique_ptr<Task> copy = exit->Clone();
    EXPECT_NE(dynamic_cast<ExitTask*>(copy.get()), nullptr);
    EXPECT_EQ(copy->GetAgent(), &agent);
}
