#pragma once

#include <string>

class EnumStringTable;

// The kinds of timetable file. Display texts translate in "ctxTimetable";
// an unlisted kind answers "<unknown>" and "Undefined", an unlisted key -1.
struct TimetableEnums {
    enum FileType : int {
        FileReferenceEvent = 0,
        FileSchedule = 1,
        FileLocation = 2,
        FileGate = 3,
        FileCurve = 4,
        FileGateEvent = 5,
        FileEvacuationEvent = 6,
        FileActionEvent = 7,
    };

    // Built once on first use.
    static const EnumStringTable& S_GetFileTypeTable();
    // The display text of kind, translated.
    static std::string S_GetFileTypeDisplayName(int kind);
    // The same, lower-cased ("gate event").
    static std::string S_GetFileTypeLowerDisplayName(int kind);
};
