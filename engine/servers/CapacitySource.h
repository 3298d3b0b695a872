#pragma once

#include <cstdint>

// An outside limit on how many agents a processor may hold, such as the
// load an elevator car still takes. Shared between its owner and the
// processors it limits.
class CapacitySource {
public:
    virtual ~CapacitySource() = default;

    virtual bool IsLimited() const = 0;
    virtual std::int32_t GetTotalCapacity() const = 0;
    virtual std::int32_t GetAvailableCapacity() const = 0;
};
