#include "engine/BucketQueue.h"

#include <algorithm>

BucketQueue::BucketQueue(std::int64_t startLevel, int maximumStep)
    : current(startLevel), buckets(static_cast<std::size_t>(std::max(maximumStep, 0)) + 1), currentBucket_(0) {
    currentBucket_ = BucketOf(startLevel);
}
