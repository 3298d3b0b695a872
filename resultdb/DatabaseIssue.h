#pragma once

#include <memory>
#include <string>

#include "attributes/Issue.h"

// A problem with a results database file: missing, cannot be created or
// opened, in use, of an unreadable version, or referring to avatars the
// project lacks. Texts are translated in "ctxDatabase".
class DatabaseIssue : public Issue {
public:
    enum Code : int {
        NoFileSpecified = 8001,
        CannotCreateFile = 8002,
        FileDoesNotExist = 8003,
        InUse = 8004,
        ConnectError = 8005,
        Warning = 8006,
        MissingAvatar = 8007,
    };

    // An error (category 3) without data.
    explicit DatabaseIssue(int code);
    ~DatabaseIssue() override;

    // Title: the subject, or "Database" without one. Codes outside 8001 to
    // 8007 render nothing.
    void Render(const ContainerHandle& container, CompiledIssue& out) const override;

    static std::shared_ptr<DatabaseIssue> MakeNoFileSpecified();
    static std::shared_ptr<DatabaseIssue> MakeCannotCreateFile(const std::string& path);
    static std::shared_ptr<DatabaseIssue> MakeFileDoesNotExist(const std::string& path);
    static std::shared_ptr<DatabaseIssue> MakeInUse(const std::string& path);
    static std::shared_ptr<DatabaseIssue> MakeConnectError(const std::string& path, const std::string& error);
    // A warning whose summary is the error text itself, untranslated.
    static std::shared_ptr<DatabaseIssue> MakeWarning(const std::string& path, const std::string& error);
    // A warning.
    static std::shared_ptr<DatabaseIssue> MakeMissingAvatar(const std::string& path, const std::string& avatar);
};
