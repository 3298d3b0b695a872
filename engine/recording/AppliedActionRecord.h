#pragma once

#include <cstdint>
#include <memory>
#include <string>

class ActionCommand;

// One entry of an agent's journal of applied actions: who issued the action,
// of which kind that source is, the command's creation notes and the frame.
// The recorder turns each into an "ActionLogs" row.
class AppliedActionRecord {
public:
    // Ids and frame -1, no notes.
    AppliedActionRecord() = default;
    // Ids -1, no notes.
    explicit AppliedActionRecord(std::int32_t atFrame) : frame(atFrame) {}
    // The command's source id, source kind and description at atFrame; a
    // null command leaves ids -1 and no notes.
    AppliedActionRecord(const std::shared_ptr<const ActionCommand>& command, std::int32_t atFrame);
    AppliedActionRecord(const AppliedActionRecord&) = default;
    AppliedActionRecord& operator=(const AppliedActionRecord&) = default;
    virtual ~AppliedActionRecord();

    // Source id, source kind and notes from command; the frame stays.
    AppliedActionRecord& Assign(const ActionCommand& command);
    // The same, and the frame.
    AppliedActionRecord& Assign(const ActionCommand& command, std::int32_t atFrame);

    // Object id of the source; -1 without one.
    std::int32_t sourceId = -1;
    // The ActionSource number of the source.
    std::int32_t sourceType = -1;
    std::string creationNotes;
    std::int32_t frame = -1;
};
