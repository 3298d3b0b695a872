#include "engine/crowd/AgentAddRequest.h"

#include "engine/agents/Agent.h"

#include <utility>

AgentAddRequest::AgentAddRequest() = default;

AgentAddRequest::AgentAddRequest(std::unique_ptr<Agent> newAgent, const Vec3f& at, float headingAt,
                                 NetworkActor* onActor, bool withPosition, bool placed)
    : agent(std::move(newAgent)), position(at), heading(headingAt), actor(onActor), hasPosition(withPosition),
      place(placed) {}

AgentAddRequest::AgentAddRequest(AgentAddRequest&&) noexcept = default;
AgentAddRequest& AgentAddRequest::operator=(AgentAddRequest&&) noexcept = default;
AgentAddRequest::~AgentAddRequest() = default;
