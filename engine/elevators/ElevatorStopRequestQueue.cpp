#include "engine/elevators/ElevatorStopRequestQueue.h"

#include "engine/elevators/ElevatorCarEnums.h"
#include "math/NanOrder.h"

#include <iterator>

bool ElevatorStopRequestQueue::KeyLess::operator()(const Key& a, const Key& b) const {
    // NaN heights sort after every number and equal to each other, so a
    // malformed height cannot break the map's ordering.
    if (LessNanLast(a.height, b.height)) return true;
    if (LessNanLast(b.height, a.height)) return false;
    return a.orderIndex < b.orderIndex;
}

ElevatorStopRequestQueue::ElevatorStopRequestQueue(bool ascending) : ascending_(ascending) {}

void ElevatorStopRequestQueue::Insert(const ElevatorStopRequest& request) {
    const auto [stored, added] = requests_.try_emplace(KeyOf(request), request);
    ElevatorStopRequest& s = stored->second;
    if (!added && s.direction == ElevatorCarEnums::DirectionNone) s.direction = request.direction;
    if (requests_.size() <= 1) return;

    const int first = requests_.begin()->second.orderIndex;
    const int last = std::prev(requests_.end())->second.orderIndex;
    const bool none = request.direction == ElevatorCarEnums::DirectionNone;
    if (ascending_) {
        if (none && request.orderIndex != last) s.direction = ElevatorCarEnums::DirectionUp;
        if (request.orderIndex != first && stored != requests_.begin()) {
            ElevatorStopRequest& below = std::prev(stored)->second;
            if (below.direction == ElevatorCarEnums::DirectionNone) below.direction = ElevatorCarEnums::DirectionUp;
        }
    } else {
        if (none && request.orderIndex != first) s.direction = ElevatorCarEnums::DirectionDown;
        const auto next = std::next(stored);
        if (request.orderIndex != last && next != requests_.end()) {
            ElevatorStopRequest& above = next->second;
            if (above.direction == ElevatorCarEnums::DirectionNone) above.direction = ElevatorCarEnums::DirectionDown;
        }
    }
}

void ElevatorStopRequestQueue::Erase(const ElevatorStop& stop) { requests_.erase(KeyOf(stop)); }

bool ElevatorStopRequestQueue::Contains(const ElevatorStop& stop) const {
    return requests_.find(KeyOf(stop)) != requests_.end();
}

bool ElevatorStopRequestQueue::ContainsService(const ElevatorStop& stop, int direction) const {
    const auto found = requests_.find(KeyOf(stop));
    if (found == requests_.end()) return false;
    const int stored = found->second.direction;
    return stored == ElevatorCarEnums::DirectionNone || stored == direction;
}

void ElevatorStopRequestQueue::SetDirection(const ElevatorStop& stop, int direction) {
    const auto found = requests_.find(KeyOf(stop));
    if (found != requests_.end()) found->second.direction = direction;
}

const ElevatorStopRequest& ElevatorStopRequestQueue::Front() const {
    if (requests_.empty()) return ElevatorStopRequest::S_GetEmpty();
    return ascending_ ? requests_.begin()->second : std::prev(requests_.end())->second;
}

void ElevatorStopRequestQueue::ForEach(const RequestFunction& function) const {
    if (ascending_) {
        for (const auto& [key, request] : requests_) function(request);
    } else {
        for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) function(it->second);
    }
}

void ElevatorStopRequestQueue::ForEachBefore(const ElevatorStopRequest& request,
                                             const RequestFunction& function) const {
    const Key key = KeyOf(request);
    if (ascending_) {
        const auto end = requests_.lower_bound(key);
        for (auto it = requests_.begin(); it != end; ++it) function(it->second);
    } else {
        const auto end = std::make_reverse_iterator(requests_.upper_bound(key));
        for (auto it = requests_.rbegin(); it != end; ++it) function(it->second);
    }
}

void ElevatorStopRequestQueue::Clear() { requests_.clear(); }

void ElevatorStopRequestQueue::AssignFrom(const ElevatorStopRequestQueue& other) {
    if (this == &other) return;
    requests_ = other.requests_;
    ascending_ = other.ascending_;
}

std::string ElevatorStopRequestQueue::GetDescription() const {
    std::string text = ascending_ ? "F" : "B";
    text += ":[";
    ForEach([&text](const ElevatorStopRequest& request) {
        if (text.size() > 3) text += ", ";
        text += request.GetLabel();
    });
    text += ']';
    return text;
}
