#pragma once

#include "attributes/Issue.h"
#include "model/TimetableEnums.h"

#include <memory>
#include <string>

class BaseObject;

// Problems a timetable event finds in its files (codes 9002 to 9010, all
// category 3): a file missing or unreadable, a table or line that cannot be
// parsed, a name defined twice, references to objects that do not exist or
// cannot be used, and missing values. Texts translate in
// "ctxTimetableIssue". A file kind is a TimetableEnums::FileType; a line
// number below 1 stands for the header or the table as a whole.
class TimetableIssue : public Issue, public TimetableEnums {
public:
    enum Code : int {
        FileNotFound = 9002,
        FileNotOpened = 9003,
        ParseError = 9004,
        DuplicateName = 9005,
        UnknownReference = 9006,
        DisabledReference = 9007,
        UngatedReference = 9008,
        EmptyCollectionReference = 9009,
        MissingValue = 9010,
    };

    // Category 3, no named values.
    explicit TimetableIssue(int code);
    // Also the event as subject, when given.
    TimetableIssue(int code, const BaseObject* event);
    ~TimetableIssue() override;

    // Empties the named values and stores the event's GlobalID as subject,
    // when given.
    void SetSubject(const BaseObject* event);

    // Other codes leave the texts alone.
    void Render(const ContainerHandle& container, CompiledIssue& out) const override;
    // The file kind, lower-cased ("gate event").
    std::string GetFileTypeText() const;
    std::string GetLineNumberText() const;
    // Title: the subject; summary: "Timetable <kind> line <n> <message>", or
    // "Timetable <kind> header <message>" for a line number below 1.
    void DescribeLine(const ContainerHandle& container, const std::string& message, CompiledIssue& out) const;

    using Ptr = std::shared_ptr<TimetableIssue>;

    // The file name is stored only when not empty.
    static Ptr MakeFileIssue(int code, const BaseObject* event, int fileType, const std::string& fileName);
    static Ptr MakeFileNotFound(const BaseObject* event, int fileType, const std::string& fileName);
    static Ptr MakeFileNotOpened(const BaseObject* event, int fileType, const std::string& fileName);
    // The description is stored only when not empty.
    static Ptr MakeLineIssue(int code, const BaseObject* event, int fileType, int lineNumber,
                             const std::string& description);
    static Ptr MakeParseError(const BaseObject* event, int fileType, const std::string& description);
    static Ptr MakeParseError(const BaseObject* event, int fileType, int lineNumber, const std::string& description);
    // duplicateType: what defines the name already.
    static Ptr MakeDuplicateName(const BaseObject* event, int fileType, int lineNumber,
                                 const std::string& duplicateType, const std::string& duplicateName);
    // referenceType is shown as given (Portal, Gate, Zone...).
    static Ptr MakeUnknownReference(const BaseObject* event, int fileType, const std::string& referenceType,
                                    const std::string& referenceName, const std::string& description);
    static Ptr MakeUnknownReference(const BaseObject* event, int fileType, int lineNumber,
                                    const std::string& referenceType, const std::string& referenceName,
                                    const std::string& description);
    static Ptr MakeDisabledReference(const BaseObject* event, int fileType, const std::string& referenceType,
                                     const std::string& referenceName, const std::string& description);
    static Ptr MakeDisabledReference(const BaseObject* event, int fileType, int lineNumber,
                                     const std::string& referenceType, const std::string& referenceName,
                                     const std::string& description);
    static Ptr MakeUngatedReference(const BaseObject* event, int fileType, const std::string& referenceType,
                                    const std::string& referenceName, const std::string& description);
    static Ptr MakeUngatedReference(const BaseObject* event, int fileType, int lineNumber,
                                    const std::string& referenceType, const std::string& referenceName,
                                    const std::string& description);
    static Ptr MakeEmptyCollectionReference(const BaseObject* event, int fileType, const std::string& referenceType,
                                            const std::string& referenceName, const std::string& description);
    static Ptr MakeEmptyCollectionReference(const BaseObject* event, int fileType, int lineNumber,
                                            const std::string& referenceType, const std::string& referenceName,
                                            const std::string& description);
    // valueType: the name of the missing value, shown as given.
    static Ptr MakeMissingValue(const BaseObject* event, int fileType, int lineNumber, const std::string& valueType,
                                const std::string& description);
};
