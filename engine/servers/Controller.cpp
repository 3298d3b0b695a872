#include "engine/servers/Controller.h"

#include "core/Logger.h"

Controller::Controller() = default;

Controller::Controller(std::int32_t defaultState) : defaultState_(defaultState) {}

// The wait style is not copied yet: the clone of the other's wait style comes
// with the wait styles.
Controller::Controller(const Controller& other)
    : ControllerEnums(other),
      defaultState_(other.defaultState_),
      costWhenClosed_(other.costWhenClosed_),
      commitWhenWaiting_(other.commitWhenWaiting_),
      frameAtLastChange_(other.frameAtLastChange_) {}

Controller::~Controller() = default;

void Controller::Reset() {}

void Controller::Update(const Clock&) {}

bool Controller::IsOpenToAll() const { return defaultState_ == CommandOpen; }

bool Controller::IsClosedToAll() const { return defaultState_ == CommandClose; }

bool Controller::IsOpenFor(const Agent*) const { return IsOpenToAll(); }

void Controller::PrintState(vq::Log& log, const std::string& prefix) const {
    // The first two labels hold a tab then four blanks; readers of old dumps
    // rely on that exact form.
    log << prefix << "Default state\t    : " << (defaultState_ != CommandOpen ? "Closed" : "Open") << std::endl;
    log << prefix << "Is Open To All\t    : " << (IsOpenToAll() ? "true" : "false") << std::endl;
    log << prefix << "Cost when closed     : " << costWhenClosed_ << " seconds" << std::endl;
    log << prefix << "Commit When Waiting  : " << (commitWhenWaiting_ ? "true" : "false") << std::endl;
    log << prefix << "Frame at last change : " << frameAtLastChange_ << std::endl;
}

RequestController::RequestController(std::int32_t defaultState) : Controller(defaultState) {}

RequestController::~RequestController() = default;

std::unique_ptr<Controller> RequestController::Clone() const { return std::make_unique<RequestController>(*this); }

void RequestController::Update(const Clock&) {}

bool RequestController::IsOpenToAll() const { return CurrentState() == CommandOpen; }

bool RequestController::IsClosedToAll() const { return CurrentState() == CommandClose; }

void RequestController::PrintState(vq::Log& log, const std::string& prefix) const {
    Controller::PrintState(log, prefix);
}

std::int32_t RequestController::AddOpenRequest() { return AddRequest(CommandOpen); }

std::int32_t RequestController::AddCloseRequest() { return AddRequest(CommandClose); }

void RequestController::RemoveRequest(std::int32_t id) { requests_.erase(id); }

std::int32_t RequestController::AddRequest(std::int32_t command) {
    const std::int32_t id = nextRequestId_++;
    requests_[id] = command;
    return id;
}

std::int32_t RequestController::CurrentState() const {
    return requests_.empty() ? defaultState_ : requests_.rbegin()->second;
}
