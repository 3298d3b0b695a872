#pragma once

#include <vector>

// One use of an object by another: which object (user) refers to it, through
// which of its attributes, and at which positions of that attribute's value
// (list indices, 0 or 1 in a pair; single values and sets have none).
struct ObjectUseRecord {
    int user = -1;
    int attribute = -1;
    // In registration order, duplicates kept.
    std::vector<int> indices;

    ObjectUseRecord() = default;
    // Keeps index only when it is not negative.
    ObjectUseRecord(int userId, int attributeId, int index) : user(userId), attribute(attributeId) {
        if (index >= 0) indices.push_back(index);
    }
    ObjectUseRecord(int userId, int attributeId, std::vector<int> positions)
        : user(userId), attribute(attributeId), indices(std::move(positions)) {}
};

// The name the object store's registry of uses gives the same record.
using ObjectUse = ObjectUseRecord;
