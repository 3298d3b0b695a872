#include "core/MsgManager.h"

#include "core/Logger.h"

#include <mutex>
#include <ostream>
#include <vector>

MsgDelegateBase::~MsgDelegateBase() { MsgDelegateBase::Disconnect(); }

void MsgDelegateBase::Connect(MsgManager* bus) {
    if (IsConnected()) Disconnect();
    if (bus == nullptr) return;
    const std::int32_t id = bus->AddDelegate(this);
    if (id >= 0) {
        bus_ = bus;
        id_ = id;
    }
}

void MsgDelegateBase::Disconnect() {
    if (id_ >= 0 && bus_ != nullptr) bus_->RemoveDelegate(this);
    bus_ = nullptr;
    id_ = -1;
}

MsgManager::MsgManager() = default;

MsgManager::~MsgManager() { MsgManager::Fini(); }

bool MsgManager::IsDeliveringLocked(std::int32_t type) const {
    const auto it = depths_.find(type);
    return it != depths_.end() && it->second > 0;
}

bool MsgManager::IsDelivering(std::int32_t type) {
    std::lock_guard<pxpl::Mutex> lock(mutex_);
    return IsDeliveringLocked(type);
}

std::int32_t MsgManager::AddDelegate(MsgDelegateBase* delegate) {
    if (delegate == nullptr) return -1;
    const std::int32_t type = delegate->GetType();
    std::lock_guard<pxpl::Mutex> lock(mutex_);
    auto& target = IsDeliveringLocked(type) ? pendingAdds_ : delegates_;
    std::int32_t& next = nextIds_[type];
    const std::int32_t id = next++;
    target[type][id] = delegate;
    delegate->registeredType_ = type;
    return id;
}

void MsgManager::RemoveDelegate(MsgDelegateBase* delegate) {
    if (delegate == nullptr) return;
    std::lock_guard<pxpl::Mutex> lock(mutex_);
    const std::int32_t type = delegate->registeredType_;
    if (IsDeliveringLocked(type)) {
        pendingRemovals_[type][delegate->id_] = delegate;
        return;
    }
    const auto it = delegates_.find(type);
    if (it != delegates_.end()) it->second.erase(delegate->id_);
}

void MsgManager::SendMsg(const Msg& msg) {
    const std::int32_t type = msg.GetType();
    std::lock_guard<pxpl::Mutex> lock(mutex_);
    if (!IsDeliveringLocked(type)) {
        depths_.try_emplace(type, 0);
        ApplyPendingLocked(type);
    }
    const auto found = delegates_.find(type);
    if (found == delegates_.end()) return;
    DelegateTable& table = found->second;

    // Ends this delivery also when a handler throws: the depth goes back
    // down and the outermost delivery applies the pending changes.
    struct DeliveryScope {
        MsgManager& bus;
        std::int32_t type;
        explicit DeliveryScope(MsgManager& b, std::int32_t t) : bus(b), type(t) { ++bus.depths_[type]; }
        ~DeliveryScope() {
            if (--bus.depths_[type] < 1) bus.ApplyPendingLocked(type);
        }
    } scope(*this, type);

    const std::uint64_t generation = generation_;
    for (auto& [id, delegate] : table) {
        if (delegate == nullptr) continue;
        // Removed so far in this delivery (the delegate may already be gone).
        const auto removed = pendingRemovals_.find(type);
        if (removed != pendingRemovals_.end() && removed->second.count(id) != 0) continue;
        if (delegate->IsEnabled()) delegate->Deliver(msg);
        if (generation != generation_) break;  // Fini emptied the tables
    }
}

void MsgManager::ApplyPending(std::int32_t type) {
    std::lock_guard<pxpl::Mutex> lock(mutex_);
    ApplyPendingLocked(type);
}

void MsgManager::ApplyPendingLocked(std::int32_t type) {
    // A table being walked must not change; the delivery applies on its end.
    if (IsDeliveringLocked(type)) return;
    const auto adds = pendingAdds_.find(type);
    if (adds != pendingAdds_.end() && !adds->second.empty()) {
        DelegateTable& table = delegates_[type];
        for (const auto& [id, delegate] : adds->second) table.emplace(id, delegate);
        adds->second.clear();
    }
    const auto removals = pendingRemovals_.find(type);
    const auto table = delegates_.find(type);
    if (removals != pendingRemovals_.end() && table != delegates_.end()) {
        for (const auto& [id, delegate] : removals->second) table->second.erase(id);
        removals->second.clear();
    }
}

const MsgManager::DelegateTable* MsgManager::FindDelegates(std::int32_t type) {
    std::lock_guard<pxpl::Mutex> lock(mutex_);
    const auto it = delegates_.find(type);
    return it == delegates_.end() ? nullptr : &it->second;
}

const MsgManager::DelegateTable* MsgManager::FindPendingRemovals(std::int32_t type) {
    std::lock_guard<pxpl::Mutex> lock(mutex_);
    const auto it = pendingRemovals_.find(type);
    return it == pendingRemovals_.end() ? nullptr : &it->second;
}

void MsgManager::Fini() {
    std::lock_guard<pxpl::Mutex> lock(mutex_);
    nextIds_.clear();

    // Every registered delegate, pending additions included, except those
    // already removed (which may no longer exist).
    std::vector<MsgDelegateBase*> collected;
    const auto collect = [&](std::int32_t type, const DelegateTable& table) {
        const auto removals = pendingRemovals_.find(type);
        for (const auto& [id, delegate] : table) {
            if (removals != pendingRemovals_.end() && removals->second.count(id) != 0) continue;
            if (delegate != nullptr) collected.push_back(delegate);
        }
    };
    for (const auto& [type, table] : delegates_) collect(type, table);
    for (const auto& [type, table] : pendingAdds_) collect(type, table);

    delegates_.clear();
    ++generation_;
    for (MsgDelegateBase* delegate : collected) {
        if (delegate->id_ >= 0) delegate->Disconnect();
    }
    pendingAdds_.clear();
    pendingRemovals_.clear();
}

void MsgManager::Dump(vq::Log& log, const std::string& prefix) {
    std::lock_guard<pxpl::Mutex> lock(mutex_);
    const auto listTables = [&](const char* heading, const std::unordered_map<std::int32_t, DelegateTable>& tables) {
        log << prefix << heading << std::endl;
        for (const auto& [type, table] : tables) {
            log << prefix << "  MsgType: " << type << std::endl;
            for (const auto& [id, delegate] : table) log << prefix << "    Delegate " << id << std::endl;
        }
    };
    listTables("Pending Add: ", pendingAdds_);
    listTables("Pending Remove: ", pendingRemovals_);
    listTables("Delegates: ", delegates_);
}
