#include "resultdb/StateLookupTable.h"

#include <iterator>

namespace resultdb {

void StateLookupTable::AddInterval(const StateInterval& interval) {
    const std::int32_t first = interval.firstFrame;
    const std::int32_t last = interval.lastFrame;
    if (interval.agentId < 0 || last < first || first < 0 || last < 0) return;
    BreakpointMap& points = agents_[interval.agentId];

    // The new interval starts at first, replacing whatever was there.
    const auto start = points.insert_or_assign(first, Breakpoint{interval.value, kStart}).first;

    // An interval running into first now ends the frame before.
    if (start != points.begin()) {
        const Breakpoint before = std::prev(start)->second;
        if ((before.flags & kStart) != 0 && (before.flags & kEnd) == 0) {
            Breakpoint& end = points[first - 1];
            end.flags |= kEnd;
            end.value = before.value;
        }
    }

    if (last > first) points.erase(points.upper_bound(first), points.lower_bound(last));

    Breakpoint& end = points[last];
    if (first != last) end.flags &= static_cast<std::uint8_t>(~kStart);
    end.flags |= kEnd;
    end.value = interval.value;

    // An interval cut by the new one resumes the frame after.
    const auto after = points.upper_bound(last);
    if (after != points.end() && (after->second.flags & kEnd) != 0 && (after->second.flags & kStart) == 0) {
        const double value = after->second.value;
        Breakpoint& resumed = points[last + 1];  // after exists, so last + 1 does not overflow
        resumed.flags |= kStart;
        resumed.value = value;
    }
}

void StateLookupTable::SetIntervals(const std::vector<StateInterval>& intervals) {
    Clear();
    for (const StateInterval& interval : intervals) AddInterval(interval);
}

const StateLookupTable::Breakpoint* StateLookupTable::Find(std::int32_t agent, std::int32_t frame) const {
    const auto found = agents_.find(agent);
    if (found == agents_.end() || found->second.empty()) return nullptr;
    const BreakpointMap& points = found->second;
    auto it = points.upper_bound(frame);
    if (it == points.begin()) return nullptr;
    --it;
    if (it->first == frame) return &it->second;
    if ((it->second.flags & kEnd) != 0) return nullptr;
    return &it->second;
}

bool StateLookupTable::Lookup(std::int32_t agent, std::int32_t frame, double& value) const {
    value = -1.0;
    const Breakpoint* point = Find(agent, frame);
    if (point == nullptr) return false;
    value = point->value;
    return true;
}

bool StateLookupTable::Contains(std::int32_t agent, std::int32_t frame) const {
    return Find(agent, frame) != nullptr;
}

}  // namespace resultdb
