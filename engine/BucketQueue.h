#pragma once

#include <cstdint>
#include <vector>

// Integer priority queue for Dial's shortest-path order: a ring of buckets in
// which level L lives in bucket L mod the bucket count. Every queued level
// must lie within the maximum step above `current`, so two distinct queued
// levels never share a bucket; entries of one level come out in push order.
class BucketQueue {
public:
    struct Cell {
        std::int32_t column = 0;
        std::int32_t row = 0;
    };
    struct Bucket {
        std::uint64_t readIndex = 0;  // entries already taken
        std::vector<Cell> cells;
    };

    // maximumStep + 1 empty buckets (at least one), current = startLevel.
    BucketQueue(std::int64_t startLevel, int maximumStep);

    void Push(std::int64_t level, const Cell& cell);
    // Takes the next entry in level order; `current` is then its level.
    // False, and nothing changes, when no entry is pending.
    bool Take(Cell& cell);

    std::int64_t current;
    std::vector<Bucket> buckets;
    std::uint64_t pending = 0;

private:
    std::size_t currentBucket_;  // current mod the bucket count
};
