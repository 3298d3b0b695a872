#include "model/TimetableEnums.h"

#include "core/EnumStringTable.h"
#include "core/Utf8String.h"

namespace {

EnumStringTable MakeFileTypeTable() {
    EnumStringTable table;
    table.AddWithDisplayName(TimetableEnums::FileReferenceEvent, "FileReferenceEvent", "Reference Event");
    table.AddWithDisplayName(TimetableEnums::FileSchedule, "FileSchedule", "Schedule");
    table.AddWithDisplayName(TimetableEnums::FileLocation, "FileLocation", "Location");
    table.AddWithDisplayName(TimetableEnums::FileGate, "FileGate", "Gate");
    table.AddWithDisplayName(TimetableEnums::FileCurve, "FileCurve", "Curve");
    table.AddWithDisplayName(TimetableEnums::FileGateEvent, "FileGateEvent", "Gate Event");
    table.AddWithDisplayName(TimetableEnums::FileEvacuationEvent, "FileEvacuationEvent", "Evacuation Event");
    table.AddWithDisplayName(TimetableEnums::FileActionEvent, "FileActionEvent", "Action Event");
    table.SetContext("ctxTimetable");
    return table;
}

}  // namespace

const EnumStringTable& TimetableEnums::S_GetFileTypeTable() {
    static const EnumStringTable table = MakeFileTypeTable();
    return table;
}

std::string TimetableEnums::S_GetFileTypeDisplayName(int kind) { return S_GetFileTypeTable().GetDisplayName(kind); }

std::string TimetableEnums::S_GetFileTypeLowerDisplayName(int kind) {
    return Utf8String::ToLower(S_GetFileTypeDisplayName(kind));
}
