#pragma once

#include <cstdint>
#include <memory>
#include <string>

class AgentAction;
class ObjectDB;
class Settings;

// One agent action waiting to be applied to one agent, with where it came
// from: the issuing object's id and the kind of producer (an ActionSource
// number). The record flag asks the agent to keep an applied-action record
// (and the action log, when logging is on) of the application. Commands are
// shared: several queues and producers may hold one.
class ActionCommand {
public:
    // No action; ids -1, record flag set.
    ActionCommand();
    // No description, record flag set.
    ActionCommand(std::shared_ptr<AgentAction> action, std::int32_t sourceObjectId, std::int32_t actionSource);
    // Clones the action (the clone owned by its own shared pointer); copies
    // ids, description and record flag.
    ActionCommand(const ActionCommand& other);
    ActionCommand& operator=(const ActionCommand&) = delete;
    virtual ~ActionCommand();

    // Compiles the action; false when that fails.
    bool CompileForSimulation(const std::shared_ptr<ObjectDB>& db, const Settings* settings);
    bool UncompileForSimulation();

    const std::shared_ptr<AgentAction>& GetAction() const { return action_; }
    std::int32_t GetSourceObjectID() const { return sourceObjectId_; }
    std::int32_t GetActionSource() const { return actionSource_; }
    const std::string& GetDescription() const { return description_; }
    void SetDescription(const std::string& description) { description_ = description; }
    bool GetRecordFlag() const { return record_; }
    void SetRecordFlag(bool record) { record_ = record; }

private:
    std::shared_ptr<AgentAction> action_;
    std::int32_t sourceObjectId_ = -1;
    std::int32_t actionSource_ = -1;
    std::string description_;
    bool record_ = true;
};
