#include "resultdb/StateInterval.h"

#include <algorithm>
#include <limits>

#include "math/RTree.h"

namespace resultdb {

namespace {

// Whole frame numbers become inclusive at both ends.
constexpr double kTolerance = 1e-12;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

}  // namespace

// Boxes are stored widened by the tolerance, so the tree's exact overlap
// test is the tolerant one.
struct StateIntervalIndex::Tree {
    vq::RTree<std::size_t, double, 2> boxes;
};

StateIntervalIndex::StateIntervalIndex(std::vector<StateInterval> intervals)
    : intervals_(std::move(intervals)), tree_(std::make_unique<Tree>()) {
    for (std::size_t i = 0; i < intervals_.size(); ++i) {
        const StateInterval& interval = intervals_[i];
        const double min[2] = {static_cast<double>(interval.firstFrame) - kTolerance,
                               static_cast<double>(interval.agentId) - kTolerance};
        const double max[2] = {static_cast<double>(interval.lastFrame) + kTolerance,
                               static_cast<double>(interval.agentId) + kTolerance};
        tree_->boxes.Insert(min, max, i);
    }
}

StateIntervalIndex::~StateIntervalIndex() = default;

void StateIntervalIndex::Search(double minX, double maxX, double minY, double maxY,
                                const std::function<void(const StateInterval&)>& visit) const {
    const double min[2] = {minX, minY};
    const double max[2] = {maxX, maxY};
    tree_->boxes.Search(min, max, [&](std::size_t i) {
        visit(intervals_[i]);
        return true;
    });
}

StateIntervalSet::StateIntervalSet(std::vector<StateInterval> intervals) { SetIntervals(std::move(intervals)); }

void StateIntervalSet::SetIntervals(std::vector<StateInterval> intervals) {
    data_ = std::make_shared<const StateIntervalIndex>(std::move(intervals));
}

void StateIntervalSet::RestrictToAgents(const std::vector<std::int32_t>& agents) {
    std::vector<StateInterval> kept;
    if (data_) {
        for (const std::int32_t agent : agents) {
            const double y = agent;
            data_->Search(-kInfinity, kInfinity, y, y, [&](const StateInterval& i) { kept.push_back(i); });
        }
    }
    SetIntervals(std::move(kept));
}

SortedIntVector StateIntervalSet::GetAgentIDs() const {
    if (!data_) return {};
    return SortedIntVector::FromIntervals(data_->GetIntervals());
}

SortedIntVector StateIntervalSet::GetAgentsInFrameRange(std::int32_t first, std::int32_t last) const {
    if (!data_ || data_->GetIntervals().empty()) return {};
    // Every interval containing the range overlaps it; containment is checked
    // on what the overlap query finds.
    const double low = std::min(first, last);
    const double high = std::max(first, last);
    std::vector<int> agents;
    data_->Search(low, high, -kInfinity, kInfinity, [&](const StateInterval& i) {
        if (i.firstFrame - kTolerance <= first && i.lastFrame + kTolerance >= last) agents.push_back(i.agentId);
    });
    return SortedIntVector(std::move(agents));
}

StateInterval StateIntervalSet::FindInterval(std::int32_t frame, std::int32_t agent) const {
    if (!data_) return {};
    int matches = 0;
    StateInterval found;
    data_->Search(frame, frame, agent, agent, [&](const StateInterval& i) {
        ++matches;
        found = i;
    });
    return matches == 1 ? found : StateInterval();
}

double StateIntervalSet::GetValueAt(std::int32_t frame, std::int32_t agent) const {
    return FindInterval(frame, agent).value;
}

}  // namespace resultdb
