#pragma once

#include "engine/simulation/Timer.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

// What one timed component has used: totals since the monitor's last start
// and sums since the last interval report. Serial components count calls,
// threaded ones the items their phases report.
struct ComponentStats {
    // Translated display name; empty for an entry made for an id outside 3
    // to 24, which no report line shows.
    std::string name;
    double totalTime = 0.0;
    std::uint64_t totalCalls = 0;
    std::uint64_t totalItems = 0;
    double intervalTime = 0.0;
    std::uint64_t intervalCalls = 0;
    std::uint64_t intervalItems = 0;
};

// The table of timed components with one stopwatch for all of them, so a
// timed phase must not time another component of the same table.
class ComponentTimes {
public:
    explicit ComponentTimes(Timer::Source source = &Timer::SteadySeconds) : stopwatch_(source) {}

    Timer& GetStopwatch() { return stopwatch_; }

    // The record of id, or a shared empty record; never adds an entry.
    const ComponentStats& Find(int id) const;
    // The record of id, made empty when there is none. A new entry leaves the
    // sorted ids as they are: it joins them at the next rebuild from a stale
    // list.
    ComponentStats& FindOrAdd(int id);
    // The ids in ascending order, rebuilt first when marked stale.
    const std::vector<int>& GetSortedIds();
    void MarkSortedIdsStale() { sortedIdsValid_ = false; }
    // Removes every entry and marks the sorted ids stale.
    void Clear();

    std::unordered_map<int, ComponentStats>& GetComponents() { return components_; }
    const std::unordered_map<int, ComponentStats>& GetComponents() const { return components_; }

private:
    Timer stopwatch_;
    std::unordered_map<int, ComponentStats> components_;
    std::vector<int> sortedIds_;
    bool sortedIdsValid_ = true;
};
