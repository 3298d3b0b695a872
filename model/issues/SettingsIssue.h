#pragma once

#include "attributes/Issue.h"

#include <memory>
#include <string>

// Problems of the project's two folder settings (codes 1001 to 1004): the
// working folder, where run data goes, and the debug folder, where
// diagnostic data goes, each missing or naming no existing folder. The title
// is always "Settings" (translated in "ctxProjectSettings"); summaries and
// descriptions translate in "ctxProjectSettingsIssue". The makers give
// category 2 and store "PathDescription" (which setting) and, for a folder
// that is not there, "PathName" (the setting's text).
class SettingsIssue : public Issue {
public:
    enum Code : int {
        NoWorkingFolder = 1001,
        InvalidWorkingFolder = 1002,
        NoDebugFolder = 1003,
        InvalidDebugFolder = 1004,
    };

    // Category 3, no named values.
    explicit SettingsIssue(int code);
    ~SettingsIssue() override;

    // Other codes leave the texts alone; neither the container nor the
    // subject is read.
    void Render(const ContainerHandle& container, CompiledIssue& out) const override;

    using Ptr = std::shared_ptr<SettingsIssue>;

    static Ptr MakeNoWorkingFolder();
    static Ptr MakeInvalidWorkingFolder(const std::string& folder);
    static Ptr MakeNoDebugFolder();
    static Ptr MakeInvalidDebugFolder(const std::string& folder);
};
