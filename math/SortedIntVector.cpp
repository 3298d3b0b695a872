#include "math/SortedIntVector.h"

#include <algorithm>

SortedIntVector::SortedIntVector(std::vector<int> ids) : ids_(std::move(ids)) {
    std::sort(ids_.begin(), ids_.end());
    ids_.erase(std::unique(ids_.begin(), ids_.end()), ids_.end());
}

bool SortedIntVectorContains(const SortedIntVector& v, int id) {
    const auto it = std::lower_bound(v.begin(), v.end(), id);
    return it != v.end() && *it == id;
}

// One merge pass each. Operands that break the invariant still give a
// sorted result (the final constructor sees to that), just not the set
// operation's result.

namespace {

enum class Keep { Intersection, Union, Difference, Symmetric };

SortedIntVector Merge(const SortedIntVector& a, const SortedIntVector& b, Keep keep) {
    const bool keepOnlyA = keep != Keep::Intersection;
    const bool keepOnlyB = keep == Keep::Union || keep == Keep::Symmetric;
    const bool keepBoth = keep == Keep::Intersection || keep == Keep::Union;
    std::vector<int> out;
    out.reserve(keep == Keep::Intersection ? std::min(a.size(), b.size()) : a.size() + b.size());
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int x = a[i], y = b[j];
        if (x < y) {
            if (keepOnlyA) out.push_back(x);
            ++i;
        } else if (y < x) {
            if (keepOnlyB) out.push_back(y);
            ++j;
        } else {
            if (keepBoth) out.push_back(x);
            ++i;
            ++j;
        }
    }
    if (keepOnlyA) out.insert(out.end(), a.begin() + static_cast<std::ptrdiff_t>(i), a.end());
    if (keepOnlyB) out.insert(out.end(), b.begin() + static_cast<std::ptrdiff_t>(j), b.end());
    return SortedIntVector(std::move(out));
}

}  // namespace

SortedIntVector SortedIntVectorIntersection(const SortedIntVector& a, const SortedIntVector& b) {
    return Merge(a, b, Keep::Intersection);
}

SortedIntVector SortedIntVectorUnion(const SortedIntVector& a, const SortedIntVector& b) {
    return Merge(a, b, Keep::Union);
}

SortedIntVector SortedIntVectorDifference(const SortedIntVector& a, const SortedIntVector& b) {
    return Merge(a, b, Keep::Difference);
}

SortedIntVector SortedIntVectorSymmetricDifference(const SortedIntVector& a, const SortedIntVector& b) {
    return Merge(a, b, Keep::Symmetric);
}
