#include "model/issues/SettingsIssue.h"

#include "attributes/AttributeData.h"
#include "core/StringUtils.h"
#include "core/Translator.h"

namespace {

std::string TrSettings(const char* text) { return Translator::Translate("ctxProjectSettings", text); }

std::string TrIssue(const char* text) { return Translator::Translate("ctxProjectSettingsIssue", text); }

SettingsIssue::Ptr Make(int code, const char* which, const std::string& folder) {
    auto issue = std::make_shared<SettingsIssue>(code);
    issue->Reset(code, IssueEnums::CategoryWarning);
    issue->SetPath(TrSettings(which), folder);
    return issue;
}

}  // namespace

SettingsIssue::SettingsIssue(int code) : Issue(code, CategoryError) {}

SettingsIssue::~SettingsIssue() = default;

void SettingsIssue::Render(const ContainerHandle&, CompiledIssue& out) const {
    const auto withFolder = [this](const char* text) {
        return FillPlaceholders(TrIssue(text), {GetData("PathName").GetString()});
    };
    switch (GetCode()) {
    case NoWorkingFolder:
        out.title = TrSettings("Settings");
        out.summary = TrIssue("No working folder specified");
        out.description = TrIssue("Please specify a location for data generated from simulation runs");
        break;
    case InvalidWorkingFolder:
        out.title = TrSettings("Settings");
        out.summary = TrIssue("Invalid working folder");
        out.description = withFolder("The specified working path could not be found: %1");
        break;
    case NoDebugFolder:
        out.title = TrSettings("Settings");
        out.summary = TrIssue("No debug output path specified");
        out.description = TrIssue("Please specify a location for diagnostic data (default is 'debug')");
        break;
    case InvalidDebugFolder:
        out.title = TrSettings("Settings");
        out.summary = TrIssue("Invalid debug folder");
        out.description = withFolder("The specified debug path could not be found: %1");
        break;
    default: break;
    }
}

SettingsIssue::Ptr SettingsIssue::MakeNoWorkingFolder() { return Make(NoWorkingFolder, "working path", ""); }

SettingsIssue::Ptr SettingsIssue::MakeInvalidWorkingFolder(const std::string& folder) {
    return Make(InvalidWorkingFolder, "working path", folder);
}

SettingsIssue::Ptr SettingsIssue::MakeNoDebugFolder() { return Make(NoDebugFolder, "debug path", ""); }

SettingsIssue::Ptr SettingsIssue::MakeInvalidDebugFolder(const std::string& folder) {
    return Make(InvalidDebugFolder, "debug path", folder);
}
