#include "engine/recording/AppliedActionRecord.h"

#include "engine/events/ActionCommand.h"

AppliedActionRecord::AppliedActionRecord(const std::shared_ptr<const ActionCommand>& command, std::int32_t atFrame)
    : frame(atFrame) {
    if (command) Assign(*command);
}

AppliedActionRecord::~AppliedActionRecord() = default;

AppliedActionRecord& AppliedActionRecord::Assign(const ActionCommand& command) {
    sourceId = command.GetSourceObjectID();
    sourceType = command.GetActionSource();
    creationNotes = command.GetDescription();
    return *this;
}

AppliedActionRecord& AppliedActionRecord::Assign(const ActionCommand& command, std::int32_t atFrame) {
    frame = atFrame;
    return Assign(command);
}
