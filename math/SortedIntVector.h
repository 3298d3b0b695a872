#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

// A set of ids (agent ids, mostly) kept as one ascending list without repeats.
class SortedIntVector {
public:
    SortedIntVector() = default;
    // Sorts and drops repeats, whatever order the ids come in.
    explicit SortedIntVector(std::vector<int> ids);

    // The agents of a list of state intervals (any record with an agentId).
    template <typename Interval>
        requires requires(const Interval& i) {
            { i.agentId } -> std::convertible_to<int>;
        }
    static SortedIntVector FromIntervals(const std::vector<Interval>& intervals) {
        std::vector<int> ids;
        ids.reserve(intervals.size());
        for (const auto& i : intervals) ids.push_back(i.agentId);
        return SortedIntVector(std::move(ids));
    }

    void Clear() { ids_.clear(); }
    std::size_t size() const { return ids_.size(); }
    bool empty() const { return ids_.empty(); }
    int operator[](std::size_t i) const { return ids_[i]; }
    std::vector<int>::const_iterator begin() const { return ids_.begin(); }
    std::vector<int>::const_iterator end() const { return ids_.end(); }
    const std::vector<int>& Ids() const { return ids_; }

    friend bool operator==(const SortedIntVector&, const SortedIntVector&) = default;

private:
    std::vector<int> ids_;
};

bool SortedIntVectorContains(const SortedIntVector& v, int id);
SortedIntVector SortedIntVectorIntersection(const SortedIntVector& a, const SortedIntVector& b);
SortedIntVector SortedIntVectorUnion(const SortedIntVector& a, const SortedIntVector& b);
SortedIntVector SortedIntVectorDifference(const SortedIntVector& a, const SortedIntVector& b);
SortedIntVector SortedIntVectorSymmetricDifference(const SortedIntVector& a, const SortedIntVector& b);
