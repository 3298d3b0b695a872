#include "engine/BucketQueue.h"

#include <algorithm>

namespace {

std::size_t BucketOf(std::int64_t level, std::size_t count) {
    // Unsigned, so a level below 0 still names a bucket of the ring.
    return static_cast<std::size_t>(static_cast<std::uint64_t>(level) % count);
}

}  // namespace

BucketQueue::BucketQueue(std::int64_t startLevel, int maximumStep)
    : current(startLevel),
      buckets(static_cast<std::size_t>(std::max(maximumStep, 0)) + 1),
      currentBucket_(BucketOf(startLevel, buckets.size())) {}

void BucketQueue::Push(std::int64_t level, const Cell& cell) {
    const std::size_t count = buckets.size();
    const std::uint64_t ahead = static_cast<std::uint64_t>(level) - static_cast<std::uint64_t>(current);
    std::size_t index;
    if (ahead < count) {
        // The usual case, without a division.
        index = currentBucket_ + static_cast<std::size_t>(ahead);
        if (index >= count) index -= count;
    } else {
        index = BucketOf(level, count);
    }
    buckets[index].cells.push_back(cell);
    ++pending;
}

bool BucketQueue::Take(Cell& cell) {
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
