#include "engine/simulation/ComponentTimes.h"

#include <algorithm>

const ComponentStats& ComponentTimes::Find(int id) const {
    static const ComponentStats empty;
    const auto it = components_.find(id);
    return it == components_.end() ? empty : it->second;
}

ComponentStats& ComponentTimes::FindOrAdd(int id) { return components_[id]; }

const std::vector<int>& ComponentTimes::GetSortedIds() {
    if (!sortedIdsValid_) {
        sortedIds_.clear();
        sortedIds_.reserve(components_.size());
        for (const auto& entry : components_) sortedIds_.push_back(entry.first);
        std::sort(sortedIds_.begin(), sortedIds_.end());
        sortedIdsValid_ = true;
    }
    return sortedIds_;
}

void ComponentTimes::Clear() {
    components_.clear();
    sortedIdsValid_ = false;
}
