#pragma once

#include "engine/elevators/ElevatorStop.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>

// The stops one sweep of a car is to serve, each with the direction in
// which the car leaves it, in the order the car meets them. Requests are
// keyed by (height, order index) of their stop, at most one per key; keys
// order by height (a height that is not a number after every number), then
// by order index. An ascending queue ("F") sweeps in key order, a
// descending one ("B") in reverse; "first" and "last" below are the lowest
// and highest key whatever the sweep.
class ElevatorStopRequestQueue {
public:
    using RequestFunction = std::function<void(const ElevatorStopRequest&)>;

    explicit ElevatorStopRequestQueue(bool ascending = true);

    bool IsAscending() const { return ascending_; }
    void SetAscending(bool ascending) { ascending_ = ascending; }
    std::size_t GetSize() const { return requests_.size(); }
    bool IsEmpty() const { return requests_.empty(); }

    // Stores a copy under its key; a request already there stays and takes
    // the new direction only when its own is None. Then, with more than one
    // request queued, directions follow the sweep: in an ascending queue a
    // request inserted with None that is not the last turns Up, and (unless
    // it is the first) the request just below it turns Up when it has None;
    // a descending queue does the same downward with Down.
    void Insert(const ElevatorStopRequest& request);
    // Removes the request under the stop's key, if any.
    void Erase(const ElevatorStop& stop);
    bool Contains(const ElevatorStop& stop) const;
    // Whether a request under the stop's key leaves in direction (or None).
    bool ContainsService(const ElevatorStop& stop, int direction) const;
    // Sets the direction of the request under the stop's key, if any.
    void SetDirection(const ElevatorStop& stop, int direction);
    // The first request in sweep order; the shared empty request (stop
    // index -1) for an empty queue.
    const ElevatorStopRequest& Front() const;
    // Every request in sweep order.
    void ForEach(const RequestFunction& function) const;
    // Every request whose key comes strictly before request's key in sweep
    // order, in sweep order.
    void ForEachBefore(const ElevatorStopRequest& request, const RequestFunction& function) const;
    void Clear();
    // The other queue's requests and sweep.
    void AssignFrom(const ElevatorStopRequestQueue& other);
    // "F" or "B", ":[", the requests' labels in sweep order joined by ", ",
    // "]": "F:[]", "B:[F3:D, F1:N]".
    std::string GetDescription() const;

private:
    struct Key {
        double height;
        int orderIndex;
    };
    struct KeyLess {
        bool operator()(const Key& a, const Key& b) const;
    };
    using Map = std::map<Key, ElevatorStopRequest, KeyLess>;

    static Key KeyOf(const ElevatorStop& stop) { return {stop.height, stop.orderIndex}; }

    Map requests_;
    bool ascending_;
};
