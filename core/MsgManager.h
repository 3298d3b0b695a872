#pragma once

#include "core/Mutex.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

namespace vq {
class Log;
}

// Base of every message. Each concrete message returns a fixed type id; ids
// are unique among the messages of one kind of bus only.
struct Msg {
    virtual ~Msg() = default;
    virtual std::int32_t GetType() const { return 0; }
};

// A message carrying one value filled by the poster.
template <class T>
struct MsgOneArg : Msg {
    MsgOneArg() = default;
    explicit MsgOneArg(T v) : value(std::move(v)) {}
    T value{};
};

class MsgManager;

// A subscription handle: connected to at most one bus, for one message type.
class MsgDelegateBase {
public:
    MsgDelegateBase() = default;
    virtual ~MsgDelegateBase();
    MsgDelegateBase(const MsgDelegateBase&) = delete;
    MsgDelegateBase& operator=(const MsgDelegateBase&) = delete;

    // Moves the delegate to bus (disconnecting it first when connected).
    void Connect(MsgManager* bus);
    virtual void Disconnect();
    // The message type this delegate receives.
    virtual std::int32_t GetType() const = 0;

    MsgManager* GetBus() const { return bus_; }
    std::int32_t GetId() const { return id_; }
    bool IsConnected() const { return bus_ != nullptr && id_ >= 0; }
    bool IsEnabled() const { return enabled_.load(std::memory_order_relaxed); }
    void SetEnabled(bool enabled) { enabled_.store(enabled, std::memory_order_relaxed); }

protected:
    // Calls the handler, when there is one, with the message.
    virtual void Deliver(const Msg& msg) = 0;

private:
    friend class MsgManager;

    MsgManager* bus_ = nullptr;
    std::int32_t id_ = -1;
    std::atomic<bool> enabled_{true};
    // The type the delegate was registered under; removal uses it, so a
    // delegate is found again even when its type would now read differently.
    std::int32_t registeredType_ = 0;
};

// A delegate for message class TMsg; receives messages of the type id that a
// default-made TMsg reports. A delegate that needs an id depending on content
// overrides GetType.
template <class TMsg>
class MsgDelegate : public MsgDelegateBase {
public:
    using Handler = std::function<void(const TMsg&)>;

    MsgDelegate() = default;
    explicit MsgDelegate(Handler handler) : handler_(std::move(handler)) {}
    ~MsgDelegate() override {
        Disconnect();
        Handler().swap(handler_);
    }

    void SetCallback(Handler handler) { handler_.swap(handler); }
    void Connect(MsgManager* bus, Handler handler) {
        SetCallback(std::move(handler));
        MsgDelegateBase::Connect(bus);
    }
    using MsgDelegateBase::Connect;

    std::int32_t GetType() const override {
        // Made once, on first use (thread-safe), and kept for the process.
        static const TMsg* const prototype = new TMsg();
        return prototype->GetType();
    }

protected:
    void Deliver(const Msg& msg) override {
        if (handler_) handler_(static_cast<const TMsg&>(msg));
    }

private:
    Handler handler_;
};

// A message bus. Objects that announce changes derive from it. Delivery is
// synchronous on the posting thread. Delegates connected or disconnected
// while their type is being delivered take effect when the outermost
// delivery of that type ends.
class MsgManager {
public:
    using DelegateTable = std::unordered_map<std::int32_t, MsgDelegateBase*>;

    MsgManager();
    virtual ~MsgManager();
    MsgManager(const MsgManager&) = delete;
    MsgManager& operator=(const MsgManager&) = delete;

    virtual void Init() {}
    // Disconnects every delegate and forgets pending changes; ids restart at 0.
    virtual void Fini();

    // Calls every delegate of the message's type. An exception of a handler
    // passes to the poster and leaves the bus consistent.
    void SendMsg(const Msg& msg);

    // Used by MsgDelegateBase::Connect / Disconnect.
    std::int32_t AddDelegate(MsgDelegateBase* delegate);
    void RemoveDelegate(MsgDelegateBase* delegate);

    bool IsDelivering(std::int32_t type);
    // Applies the pending additions, then removals, of a type that is not
    // being delivered.
    void ApplyPending(std::int32_t type);
    // Inner tables of a type, or null. Valid until the bus changes.
    const DelegateTable* FindDelegates(std::int32_t type);
    const DelegateTable* FindPendingRemovals(std::int32_t type);

    // Lists pending additions, pending removals and delegates, one line each.
    void Dump(vq::Log& log, const std::string& prefix);

private:
    bool IsDeliveringLocked(std::int32_t type) const;
    void ApplyPendingLocked(std::int32_t type);

    pxpl::Mutex mutex_{true};
    std::unordered_map<std::int32_t, DelegateTable> delegates_;
    std::unordered_map<std::int32_t, std::int32_t> nextIds_;
    std::unordered_map<std::int32_t, DelegateTable> pendingAdds_;
    std::unordered_map<std::int32_t, DelegateTable> pendingRemovals_;
    std::unordered_map<std::int32_t, int> depths_;
    // Changes when Fini empties the tables, so a running delivery stops
    // walking a table that no longer exists.
    std::uint64_t generation_ = 0;
};
