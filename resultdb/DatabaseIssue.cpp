#include "resultdb/DatabaseIssue.h"

#include "attributes/AttributeData.h"
#include "core/StringUtils.h"
#include "core/Translator.h"

namespace {

constexpr const char* kContext = "ctxDatabase";
constexpr const char* kPath = "DatabasePath";
constexpr const char* kError = "ErrorMsg";
constexpr const char* kAvatar = "AvatarName";

std::string Tr(const char* text) { return Translator::Translate(kContext, text); }

std::shared_ptr<DatabaseIssue> Make(int code, const std::string& path, int category = IssueEnums::CategoryError) {
    auto issue = std::make_shared<DatabaseIssue>(code);
    if (category != IssueEnums::CategoryError) issue->Reset(code, category);  // before the data: Reset clears it
    issue->SetStringData(kPath, path);
    return issue;
}

}  // namespace

DatabaseIssue::DatabaseIssue(int code) : Issue(code, CategoryError) {}

DatabaseIssue::~DatabaseIssue() = default;

void DatabaseIssue::Render(const ContainerHandle& container, CompiledIssue& out) const {
    if (GetCode() < NoFileSpecified || GetCode() > MissingAvatar) return;
    GetSubject(container, out);
    if (out.title.empty()) out.title = Tr("Database");
    const auto filled = [this](const char* text, const char* name) {
        return FormatArg(Tr(text), GetData(name).GetString());
    };
    switch (GetCode()) {
    case NoFileSpecified: out.summary = Tr("Could not connect to database: No file specified."); break;
    case CannotCreateFile:
        out.summary = Tr("Could not create database file: Bad path or file name.");
        out.description = filled("Database file: %1", kPath);
        break;
    case FileDoesNotExist:
        out.summary = filled("Could not connect to database: File does not exist '%1'.", kPath);
        break;
    case InUse:
        out.summary = Tr("Could not connect to database: Database already in use.");
        out.description =
            filled("The database %1 is already being used by a simulation or to generate movies or images.", kPath);
        break;
    case ConnectError:
        out.summary = filled("Could not connect to database: %1", kError);
        out.description = filled("Database file: %1", kPath);
        break;
    case Warning:
        out.summary = GetData(kError).GetString();
        out.description = filled("Database file: %1", kPath);
        break;
    case MissingAvatar:
        out.summary = filled("Could not find avatar: %1", kAvatar);
        out.description =
            filled("Database playback may depend on avatar '%1' which does not exist in this project.", kAvatar);
        break;
    default: break;
    }
}

std::shared_ptr<DatabaseIssue> DatabaseIssue::MakeNoFileSpecified() {
    return std::make_shared<DatabaseIssue>(NoFileSpecified);
}

std::shared_ptr<DatabaseIssue> DatabaseIssue::MakeCannotCreateFile(const std::string& path) {
    return Make(CannotCreateFile, path);
}

std::shared_ptr<DatabaseIssue> DatabaseIssue::MakeFileDoesNotExist(const std::string& path) {
    return Make(FileDoesNotExist, path);
}

std::shared_ptr<DatabaseIssue> DatabaseIssue::MakeInUse(const std::string& path) { return Make(InUse, path); }

std::shared_ptr<DatabaseIssue> DatabaseIssue::MakeConnectError(const std::string& path, const std::string& error) {
    auto issue = Make(ConnectError, path);
    issue->SetStringData(kError, error);
    return issue;
}

std::shared_ptr<DatabaseIssue> DatabaseIssue::MakeWarning(const std::string& path, const std::string& error) {
    auto issue = Make(Warning, path, CategoryWarning);
    issue->SetStringData(kError, error);
    return issue;
}

std::shared_ptr<DatabaseIssue> DatabaseIssue::MakeMissingAvatar(const std::string& path, const std::string& avatar) {
    auto issue = Make(MissingAvatar, path, CategoryWarning);
    issue->SetStringData(kAvatar, avatar);
    return issue;
}
