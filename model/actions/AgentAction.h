#pragma once

#include "model/CircularlyReferenceable.h"
#include "model/actions/ActionEnums.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class ActionLog;
class Agent;
class AgentIssue;
class BasicAction;
class DoUntilAction;
class GroupAction;
class IfThenAction;
class IfThenElseAction;
class IssueSet;
class ObjectDB;
class ReferenceAction;
class RepeatAction;
class Settings;
class Task;

namespace px {
class GlobalID;
}

namespace xml {
class Group;
}

// One node of the behaviour tree an agent is given: do nothing, a list, a
// test with branches, a wait, a seek, a token change, an exit and so on.
// Trees are read from and written to project files under their
// "ActionType" key, validated, cloned and compiled before a run, and then
// applied to any number of agents. An action lives in a shared pointer
// bound to its own shared self-reference; applying and walking a compiled
// tree change nothing in it, so one tree serves every agent at once.
class AgentAction : public px::ActionEnums,
                    public CircularlyReferenceable,
                    public std::enable_shared_from_this<AgentAction> {
public:
    using Ptr = std::shared_ptr<AgentAction>;
    using IssuePtr = std::shared_ptr<AgentIssue>;
    using Visitor = std::function<void(const AgentAction*)>;

    AgentAction() = default;
    // Copies the name and the compiled flag, never the shared self-reference:
    // a copy belongs to no shared pointer until it is placed in one.
    AgentAction(const AgentAction& other);
    AgentAction& operator=(const AgentAction&) = delete;
    ~AgentAction() override;

    // A deep copy owned by the caller; a compiled action's copy is compiled.
    virtual std::unique_ptr<AgentAction> Clone() const = 0;
    // True; with no issue set only the result counts.
    virtual bool Validate(const std::shared_ptr<ObjectDB>& db, IssueSet* issues) const;
    // The same action type; names are never compared.
    virtual bool IsEqual(const AgentAction& other) const;
    // The own flags; actions holding others OR in their children's.
    virtual int GetDependencyFlags(const std::shared_ptr<ObjectDB>& db) const;
    // A constant per class: 0, 2 or 4.
    virtual int GetOwnDependencyFlags() const = 0;
    // Applying the action can have no effect.
    virtual bool DoesNothing() const = 0;
    // Sets the compiled flag; true.
    virtual bool CompileForSimulation(const std::shared_ptr<ObjectDB>& db, const Settings* settings);
    // Clears the compiled flag; true.
    virtual bool UncompileForSimulation();
    virtual void SetName(const std::string& name);

    // The typed casts: this action through its shared self-reference when it
    // is of that kind (throws std::bad_weak_ptr when no shared pointer owns
    // it), else empty.
    virtual std::shared_ptr<BasicAction> AsBasicAction();
    virtual std::shared_ptr<ReferenceAction> AsReferenceAction();
    virtual std::shared_ptr<GroupAction> AsGroupAction();
    virtual std::shared_ptr<DoUntilAction> AsDoUntilAction();
    virtual std::shared_ptr<RepeatAction> AsRepeatAction();
    virtual std::shared_ptr<IfThenAction> AsIfThenAction();
    virtual std::shared_ptr<IfThenElseAction> AsIfThenElseAction();

    // The action's number in the type table.
    virtual int GetActionType() const = 0;

    // The base reads nothing ("ActionType" is the factory's): false only
    // without a group.
    virtual bool ReadXml(const xml::Group* group);
    // The base appends "ActionType" (text) first; classes append after it.
    virtual bool WriteXml(xml::Group* group) const;

    // Applies the action to agent. Empty when applied, else the issue saying
    // why not; an action that makes an engine task stores it in task for the
    // caller to hand over; with a log the action writes its lines into it.
    virtual IssuePtr Apply(Agent* agent, std::shared_ptr<Task>& task,
                           const std::shared_ptr<ActionLog>& log) const = 0;

    // Appends the ids of the project objects the action refers to.
    virtual void GetReferencedIDs(std::vector<px::GlobalID>& ids) const;
    // Drops every reference to id; whether anything changed.
    virtual bool RemoveReferencedID(const px::GlobalID& id);
    // Every action below this one, depth first, each before its children;
    // this one is not visited.
    virtual void ForEachChildAction(const Visitor& visitor) const = 0;

    // The one entry through which a run applies an action: an uncompiled
    // action given an agent is refused; otherwise Apply runs and a created
    // task goes to the agent's front, even when an issue comes back too.
    IssuePtr ApplyToAgent(Agent* agent, const std::shared_ptr<ActionLog>& log) const;
    // The common first step of Apply for actions that need an agent: empty
    // when ready, else the issue (and the log's failure line).
    IssuePtr CheckReadyToApply(Agent* agent, std::shared_ptr<Task>& task,
                               const std::shared_ptr<ActionLog>& log) const;
    // Validate without a store and without issues.
    bool IsValid() const;
    // The visitor on action, then on every action below it.
    static void ForEachActionRecursive(const AgentAction* action, const Visitor& visitor);

    // The value named by the group's "ActionType" element (blanks around it
    // ignored, case counting), or -1; silent either way.
    static int S_ReadActionType(const xml::Group* group);

    const std::string& GetName() const { return name_; }
    bool IsCompiled() const { return compiled_; }

private:
    std::string name_;
    bool compiled_ = false;
};
