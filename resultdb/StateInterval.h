#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "math/SortedIntVector.h"

namespace resultdb {

// One run of frames, both ends inclusive, during which a subject (an agent,
// or a project object for object state tables) held one value. Nothing
// checks that the frames are ordered or not negative.
struct StateInterval {
    StateInterval() = default;
    StateInterval(std::int32_t agent, std::int32_t first, std::int32_t last, double stateValue)
        : agentId(agent), firstFrame(first), lastFrame(last), value(stateValue) {}

    // The empty interval: subject and frames -1, value 0.
    void Clear() { *this = StateInterval(); }
    void SetAgentID(std::int32_t agent) { agentId = agent; }
    void SetFirstFrame(std::int32_t frame) { firstFrame = frame; }
    void SetLastFrame(std::int32_t frame) { lastFrame = frame; }
    void SetValue(double stateValue) { value = stateValue; }

    bool operator==(const StateInterval&) const = default;

    std::int32_t agentId = -1;  // the name SortedIntVector::FromIntervals reads
    std::int32_t firstFrame = -1;
    std::int32_t lastFrame = -1;
    double value = 0.0;
};

// The built, immutable index of a StateIntervalSet: the intervals in the
// order given and a box tree over them, X = [first, last], Y = [agent, agent].
class StateIntervalIndex {
public:
    explicit StateIntervalIndex(std::vector<StateInterval> intervals);
    ~StateIntervalIndex();
    StateIntervalIndex(const StateIntervalIndex&) = delete;
    StateIntervalIndex& operator=(const StateIntervalIndex&) = delete;

    const std::vector<StateInterval>& GetIntervals() const { return intervals_; }

    // Calls visit with every interval whose box overlaps [minX, maxX] x
    // [minY, maxY] with the tolerance 1e-12 on every bound; infinite bounds
    // are allowed. Only subtrees whose bounds pass are visited.
    void Search(double minX, double maxX, double minY, double maxY,
                const std::function<void(const StateInterval&)>& visit) const;

private:
    struct Tree;
    std::vector<StateInterval> intervals_;
    std::unique_ptr<Tree> tree_;
};

// A shared, immutable spatial index over state intervals. Copies share one
// index; every change builds a new one and leaves other holders untouched.
// A built index may be read by any number of threads; one set object is not
// changed while another thread uses it.
class StateIntervalSet {
public:
    // Without data: every query answers empty.
    StateIntervalSet() = default;
    explicit StateIntervalSet(std::vector<StateInterval> intervals);

    void SetIntervals(std::vector<StateInterval> intervals);
    // Keeps the intervals of the listed agents, grouped by agent in the order
    // of the list (an id listed twice copies its intervals twice). A set
    // without data gets empty data.
    void RestrictToAgents(const SortedIntVector& agents) { RestrictToAgents(agents.Ids()); }
    void RestrictToAgents(const std::vector<std::int32_t>& agents);

    SortedIntVector GetAgentIDs() const;
    // The agents with one interval spanning every frame of [first, last].
    SortedIntVector GetAgentsInFrameRange(std::int32_t first, std::int32_t last) const;
    SortedIntVector GetAgentsAtFrame(std::int32_t frame) const { return GetAgentsInFrameRange(frame, frame); }
    // The one interval of the agent covering the frame; the empty interval
    // when none or several do.
    StateInterval FindInterval(std::int32_t frame, std::int32_t agent) const;
    // FindInterval's value, 0.0 when it finds none.
    double GetValueAt(std::int32_t frame, std::int32_t agent) const;

    // The shared index, null without data, for callers with their own box queries.
    const std::shared_ptr<const StateIntervalIndex>& GetData() const { return data_; }
    void ShareData(const StateIntervalSet& other) { data_ = other.data_; }
    void Reset() { data_.reset(); }

private:
    std::shared_ptr<const StateIntervalIndex> data_;
};

}  // namespace resultdb
