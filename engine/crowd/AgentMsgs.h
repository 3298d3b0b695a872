#pragma once

#include "core/MsgManager.h"
#include "model/ObjectDBMsgs.h"

class Agent;
class WalkableActor;

// Sent on the store's bus by the crowd: an agent has joined the run (placed,
// initialised and binned)...
struct AgentAddMsg : MsgOneArg<Agent*> {
    using MsgOneArg::MsgOneArg;
    std::int32_t GetType() const override { return ObjectDBMsgEnums::AgentAddMsgType; }
};

// ...or is leaving it: sent before the agent leaves the bins and the store,
// with the floor it stood on (null without one).
struct AgentRemoveMsg : MsgOneArg<Agent*> {
    AgentRemoveMsg() = default;
    AgentRemoveMsg(Agent* agent, WalkableActor* lastFloor) : MsgOneArg(agent), floor(lastFloor) {}
    std::int32_t GetType() const override { return ObjectDBMsgEnums::AgentRemoveMsgType; }
    WalkableActor* floor = nullptr;
};
