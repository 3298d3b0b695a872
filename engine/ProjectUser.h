#pragma once

#include <memory>

class ObjectDB;
class Project;
class Selection;
class Settings;
class WorkManager;

// Base of the engine objects that work for one open project during a run
// (the crowd, the route network's manager): short access to the project's
// store, selection, settings and shared thread pool. The project is not
// owned; callers construct users with one, and no accessor checks for null.
class ProjectUser {
public:
    ProjectUser() = default;
    explicit ProjectUser(Project* project) : project_(project) {}
    virtual ~ProjectUser();

    Project* GetProject() const { return project_; }

    // The project's own handles, shared with it.
    const std::shared_ptr<ObjectDB>& GetObjectDB() const;
    Selection& GetSelection();
    const Selection& GetSelection() const;
    Settings& GetSettings();
    const Settings& GetSettings() const;
    const std::shared_ptr<WorkManager>& GetWorkManager() const;

private:
    Project* project_ = nullptr;
};
