#include "engine/agents/History.h"

#include <limits>

History::History() { counts_.max_load_factor(1.0f); }

History::~History() = default;

void History::Add(int objectId) {
    if (objectId < 0) return;
    int& count = counts_[objectId];
    // Held at the top rather than wrapping to a negative count.
    if (count < std::numeric_limits<int>::max()) ++count;
}

int History::GetCount(int objectId) const {
    const auto found = counts_.find(objectId);
    return found == counts_.end() ? 0 : found->second;
}

void History::Clear() { counts_.clear(); }
