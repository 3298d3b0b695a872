#pragma once

#include "model/enums/ControllerEnums.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace vq {
class Log;
}

class Agent;
class Clock;
class WaitStyle;

// Decides whether agents may pass a point of the route network: a server's
// entrance or exit, a gate, a priority rule, an elevator door. Holders share
// it and update it once per frame on the simulation thread.
class Controller : public ControllerEnums {
public:
    // Closed by default.
    Controller();
    explicit Controller(std::int32_t defaultState);
    Controller(const Controller& other);
    Controller& operator=(const Controller&) = delete;
    virtual ~Controller();

    virtual std::unique_ptr<Controller> Clone() const = 0;
    // Does nothing in every controller.
    virtual void Reset();
    virtual void Update(const Clock& clock);
    virtual bool IsOpenToAll() const;
    virtual bool IsClosedToAll() const;
    virtual bool IsOpenFor(const Agent* agent) const;
    // Five lines: default state, open to all, cost, commit flag, frame.
    virtual void PrintState(vq::Log& log, const std::string& prefix) const;

    std::int32_t GetDefaultState() const { return defaultState_; }
    void SetDefaultState(std::int32_t state) { defaultState_ = state; }
    // Seconds a marshal adds to routes for an agent this controller refuses.
    float GetCostWhenClosed() const { return costWhenClosed_; }
    void SetCostWhenClosed(float seconds) { costWhenClosed_ = seconds; }
    // Refused agents stay committed to the waypoint.
    bool GetCommitWhenWaiting() const { return commitWhenWaiting_; }
    void SetCommitWhenWaiting(bool commit) { commitWhenWaiting_ = commit; }
    const std::shared_ptr<WaitStyle>& GetWaitStyle() const { return waitStyle_; }
    void SetWaitStyle(std::shared_ptr<WaitStyle> style) { waitStyle_ = std::move(style); }
    std::int32_t GetFrameAtLastChange() const { return frameAtLastChange_; }
    void SetFrameAtLastChange(std::int32_t frame) { frameAtLastChange_ = frame; }

protected:
    std::int32_t defaultState_ = CommandClose;
    float costWhenClosed_ = 0.0f;
    bool commitWhenWaiting_ = false;
    // Empty for now: the default focus wait style comes with the wait styles.
    std::shared_ptr<WaitStyle> waitStyle_;
    std::int32_t frameAtLastChange_ = 0;
};

// The default state, overridden by the most recent open or close request.
// Ids are handed out in increasing order and never reused, so the highest
// id is the most recent request.
class RequestController : public Controller {
public:
    RequestController() = default;
    explicit RequestController(std::int32_t defaultState);
    RequestController(const RequestController& other) = default;
    ~RequestController() override;

    std::unique_ptr<Controller> Clone() const override;
    void Update(const Clock& clock) override;
    bool IsOpenToAll() const override;
    bool IsClosedToAll() const override;
    void PrintState(vq::Log& log, const std::string& prefix) const override;

    // Each stores its command under the next id and returns that id.
    std::int32_t AddOpenRequest();
    std::int32_t AddCloseRequest();
    // An id that is not pending is ignored.
    void RemoveRequest(std::int32_t id);

    const std::map<std::int32_t, std::int32_t>& GetRequests() const { return requests_; }
    std::int32_t GetNextRequestId() const { return nextRequestId_; }

private:
    std::int32_t AddRequest(std::int32_t command);
    // The command in force: the latest request's, else the default state.
    std::int32_t CurrentState() const;

    std::map<std::int32_t, std::int32_t> requests_;
    std::int32_t nextRequestId_ = 0;
};
