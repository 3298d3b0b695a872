#include "model/issues/TimetableIssue.h"

#include "attributes/AttributeData.h"
#include "core/BaseObject.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/Utf8String.h"

namespace {

std::string Tr(const char* text) { return Translator::Translate("ctxTimetableIssue", text); }

TimetableIssue::Ptr WithReference(int code, const BaseObject* event, int fileType, int lineNumber,
                                  const std::string& referenceType, const std::string& referenceName,
                                  const std::string& description) {
    auto issue = TimetableIssue::MakeLineIssue(code, event, fileType, lineNumber, description);
    issue->SetStringData("ReferenceName", referenceName);
    issue->SetStringData("ReferenceType", referenceType);
    return issue;
}

}  // namespace

TimetableIssue::TimetableIssue(int code) : Issue(code, CategoryError) {}

TimetableIssue::TimetableIssue(int code, const BaseObject* event) : TimetableIssue(code) { SetSubject(event); }

TimetableIssue::~TimetableIssue() = default;

void TimetableIssue::SetSubject(const BaseObject* event) {
    ClearData();
    if (event != nullptr) SetSubjectGlobalID(event->GetGlobalID());
}

std::string TimetableIssue::GetFileTypeText() const { return Utf8String::ToLower(GetData("FileType").GetString()); }

std::string TimetableIssue::GetLineNumberText() const { return GetData("LineNumber").GetString(); }

void TimetableIssue::DescribeLine(const ContainerHandle& container, const std::string& message,
                                  CompiledIssue& out) const {
    GetSubject(container, out);
    const int line = GetData("LineNumber").GetInt();
    if (line < 1) {
        out.summary = FillPlaceholders(Tr("Timetable %1 header %2"), {GetFileTypeText(), message});
    } else {
        out.summary = FillPlaceholders(Tr("Timetable %1 line %2 %3"), {GetFileTypeText(), ToString<int>(line), message});
    }
}

void TimetableIssue::Render(const ContainerHandle& container, CompiledIssue& out) const {
    const auto text = [this](const char* name) { return GetData(name).GetString(); };
    const auto line = [&](const std::string& message) {
        DescribeLine(container, message, out);
        out.description = text("Description");
    };

    switch (GetCode()) {
    case FileNotFound:
        GetSubject(container, out);
        out.summary = FillPlaceholders(Tr("Timetable %1 file not found"), {GetFileTypeText()});
        out.description = FillPlaceholders(Tr("Unable to find %1 file: %2"), {GetFileTypeText(), text("FileName")});
        break;
    case FileNotOpened:
        GetSubject(container, out);
        out.summary = FillPlaceholders(Tr("Timetable %1 could not be opened"), {GetFileTypeText()});
        out.description = FillPlaceholders(Tr("Unable to open %1 file: %2"), {GetFileTypeText(), text("FileName")});
        break;
    case ParseError: line(Tr("could not be parsed")); break;
    case DuplicateName:
        line(FillPlaceholders(Tr("uses the name '%1' which is already in use by a %2"),
                              {text("DuplicateName"), text("DuplicateType")}));
        break;
    case UnknownReference:
        line(FillPlaceholders(Tr("references unknown %1 '%2'"), {text("ReferenceType"), text("ReferenceName")}));
        break;
    case DisabledReference:
        line(FillPlaceholders(Tr("references disabled %1 '%2'"), {text("ReferenceType"), text("ReferenceName")}));
        break;
    case UngatedReference: line(FillPlaceholders(Tr("references ungated '%1'"), {text("ReferenceName")})); break;
    case EmptyCollectionReference:
        line(FillPlaceholders(Tr("references collection '%1' with no usable members"), {text("ReferenceName")}));
        break;
    case MissingValue:
        line(FillPlaceholders(Tr("does not specify a value for %1"), {text("ValueType")}));
        break;
    default: break;
    }
}

// ------------------------------------------------------------ makers

TimetableIssue::Ptr TimetableIssue::MakeFileIssue(int code, const BaseObject* event, int fileType,
                                                  const std::string& fileName) {
    auto issue = std::make_shared<TimetableIssue>(code, event);
    issue->SetStringData("FileType", S_GetFileTypeDisplayName(fileType));
    if (!fileName.empty()) issue->SetStringData("FileName", fileName);
    return issue;
}

TimetableIssue::Ptr TimetableIssue::MakeFileNotFound(const BaseObject* event, int fileType,
                                                     const std::string& fileName) {
    return MakeFileIssue(FileNotFound, event, fileType, fileName);
}

TimetableIssue::Ptr TimetableIssue::MakeFileNotOpened(const BaseObject* event, int fileType,
                                                      const std::string& fileName) {
    return MakeFileIssue(FileNotOpened, event, fileType, fileName);
}

TimetableIssue::Ptr TimetableIssue::MakeLineIssue(int code, const BaseObject* event, int fileType, int lineNumber,
                                                  const std::string& description) {
    auto issue = std::make_shared<TimetableIssue>(code, event);
    issue->SetStringData("FileType", S_GetFileTypeDisplayName(fileType));
    issue->SetIntData("LineNumber", lineNumber);
    if (!description.empty()) issue->SetStringData("Description", description);
    return issue;
}

TimetableIssue::Ptr TimetableIssue::MakeParseError(const BaseObject* event, int fileType,
                                                   const std::string& description) {
    return MakeLineIssue(ParseError, event, fileType, -1, description);
}

TimetableIssue::Ptr TimetableIssue::MakeParseError(const BaseObject* event, int fileType, int lineNumber,
                                                   const std::string& description) {
    return MakeLineIssue(ParseError, event, fileType, lineNumber, description);
}

TimetableIssue::Ptr TimetableIssue::MakeDuplicateName(const BaseObject* event, int fileType, int lineNumber,
                                                      const std::string& duplicateType,
                                                      const std::string& duplicateName) {
    auto issue = MakeLineIssue(DuplicateName, event, fileType, lineNumber, std::string());
    issue->SetStringData("DuplicateName", duplicateName);
    issue->SetStringData("DuplicateType", duplicateType);
    return issue;
}

TimetableIssue::Ptr TimetableIssue::MakeUnknownReference(const BaseObject* event, int fileType,
                                                         const std::string& referenceType,
                                                         const std::string& referenceName,
                                                         const std::string& description) {
    return WithReference(UnknownReference, event, fileType, -1, referenceType, referenceName, description);
}

TimetableIssue::Ptr TimetableIssue::MakeUnknownReference(const BaseObject* event, int fileType, int lineNumber,
                                                         const std::string& referenceType,
                                                         const std::string& referenceName,
                                                         const std::string& description) {
    return WithReference(UnknownReference, event, fileType, lineNumber, referenceType, referenceName, description);
}

TimetableIssue::Ptr TimetableIssue::MakeDisabledReference(const BaseObject* event, int fileType,
                                                          const std::string& referenceType,
                                                          const std::string& referenceName,
                                                          const std::string& description) {
    return WithReference(DisabledReference, event, fileType, -1, referenceType, referenceName, description);
}

TimetableIssue::Ptr TimetableIssue::MakeDisabledReference(const BaseObject* event, int fileType, int lineNumber,
                                                          const std::string& referenceType,
                                                          const std::string& referenceName,
                                                          const std::string& description) {
    return WithReference(DisabledReference, event, fileType, lineNumber, referenceType, referenceName, description);
}

TimetableIssue::Ptr TimetableIssue::MakeUngatedReference(const BaseObject* event, int fileType,
                                                         const std::string& referenceType,
                                                         const std::string& referenceName,
                                                         const std::string& description) {
    return WithReference(UngatedReference, event, fileType, -1, referenceType, referenceName, description);
}

TimetableIssue::Ptr TimetableIssue::MakeUngatedReference(const BaseObject* event, int fileType, int lineNumber,
                                                         const std::string& referenceType,
                                                         const std::string& referenceName,
                                                         const std::string& description) {
    return WithReference(UngatedReference, event, fileType, lineNumber, referenceType, referenceName, description);
}

TimetableIssue::Ptr TimetableIssue::MakeEmptyCollectionReference(const BaseObject* event, int fileType,
                                                                 const std::string& referenceType,
                                                                 const std::string& referenceName,
                                                                 const std::string& description) {
    return WithReference(EmptyCollectionReference, event, fileType, -1, referenceType, referenceName, description);
}

TimetableIssue::Ptr TimetableIssue::MakeEmptyCollectionReference(const BaseObject* event, int fileType,
                                                                 int lineNumber, const std::string& referenceType,
                                                                 const std::string& referenceName,
                                                                 const std::string& description) {
    return WithReference(EmptyCollectionReference, event, fileType, lineNumber, referenceType, referenceName,
                         description);
}

TimetableIssue::Ptr TimetableIssue::MakeMissingValue(const BaseObject* event, int fileType, int lineNumber,
                                                     const std::string& valueType, const std::string& description) {
    auto issue = MakeLineIssue(MissingValue, event, fileType, lineNumber, description);
    issue->SetStringData("ValueType", valueType);
    return issue;
}
