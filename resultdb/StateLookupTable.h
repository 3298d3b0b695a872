#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "resultdb/StateInterval.h"

namespace resultdb {

// What value an agent has at a frame, painted from state intervals: a later
// interval overwrites the frames it shares with earlier ones, so every
// (agent, frame) has at most one value. Filled by one user; a filled table
// may then be read by several threads.
class StateLookupTable {
public:
    StateLookupTable() = default;
    virtual ~StateLookupTable() = default;

    // Ignored when the agent id or a frame is negative or last < first.
    void AddInterval(const StateInterval& interval);
    // Clear, then AddInterval of each in order.
    void SetIntervals(const std::vector<StateInterval>& intervals);
    void Clear() { agents_.clear(); }

    // True with the value when the agent has one at the frame; false with -1.0.
    bool Lookup(std::int32_t agent, std::int32_t frame, double& value) const;
    bool Contains(std::int32_t agent, std::int32_t frame) const;

private:
    enum : std::uint8_t { kStart = 1, kEnd = 2 };
    struct Breakpoint {
        double value = 0.0;
        std::uint8_t flags = 0;
    };
    using BreakpointMap = std::map<std::int32_t, Breakpoint>;

    // The breakpoint deciding the frame, or null when the agent has no value there.
    const Breakpoint* Find(std::int32_t agent, std::int32_t frame) const;

    std::unordered_map<std::int32_t, BreakpointMap> agents_;
};

}  // namespace resultdb
