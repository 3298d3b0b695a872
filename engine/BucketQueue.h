#pragma once

#include <cstddef>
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

    void Push(std::int64_t level, const Cell& cell) {
        const std::size_t count = buckets.size();
        const std::uint64_t ahead = static_cast<std::uint64_t>(level) - static_cast<std::uint64_t>(current);
        std::size_t index;
        if (ahead < count) {
            // The usual case, without a division.
            index = currentBucket_ + static_cast<std::size_t>(ahead);
            if (index >= count) index -= count;
        } else {
            index = BucketOf(level);
        }
        buckets[index].cells.push_back(cell);
        ++pending;
    }

    // Takes the next entry in level order; `current` is then its level.
    // False, and nothing changes, when no entry is pending.
    bool Take(Cell& cell) {
        if (pending == 0) return false;
        const std::size_t count = buckets.size();
        while (buckets[currentBucket_].readIndex == buckets[currentBucket_].cells.size()) {
            ++current;
            if (++currentBucket_ == count) currentBucket_ = 0;
        }
        Bucket& bucket = buckets[currentBucket_];
        cell = bucket.cells[bucket.readIndex++];
        if (bucket.readIndex == bucket.cells.size()) {
            bucket.cells.clear();  // keeps the storage for the next round
            bucket.readIndex = 0;
        }
        --pending;
        return true;
    }

    std::int64_t current;
    std::vector<Bucket> buckets;
    std::uint64_t pending = 0;

private:
    // The bucket of a level; unsigned, so a level below 0 still names a
    // bucket of the ring.
    std::size_t BucketOf(std::int64_t level) const {
        return static_cast<std::size_t>(static_cast<std::uint64_t>(level) % buckets.size());
    }

    std::size_t currentBucket_;  // current mod the bucket count
};
