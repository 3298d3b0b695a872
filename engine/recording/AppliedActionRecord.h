#pragma once

#include <cstdint>
#include <string>

// One entry of an agent's journal of applied actions: who issued the action,
// of which kind that source is, the command's creation notes and the frame.
// The recorder turns each into an "ActionLogs" row.
class AppliedActionRecord {
public:
    // Ids and frame -1, no notes.
    AppliedActionRecord() = default;
    // Ids -1, no notes.
    explicit AppliedActionRecord(std::int32_t atFrame) : frame(atFrame) {}
    AppliedActionRecord(const AppliedActionRecord&) = default;
    AppliedActionRecord& operator=(const AppliedActionRecord&) = default;
    virtual ~AppliedActionRecord();

    // Object id of the source; -1 without one.
    std::int32_t sourceId = -1;
    // The ActionSource number of the source.
    std::int32_t sourceType = -1;
    std::string creationNotes;
    std::int32_t frame = -1;
};
