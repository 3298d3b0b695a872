#pragma once

// Where a project comes from and goes to: a file, a text in memory, a zipped
// or locked byte vector, a results database. The open project hands a source
// its object store, its settings and an issue set; the source fills or
// writes them. Sources are made for one open or save.

class IssueSet;
class ObjectDB;
class Settings;

class ProjectData {
public:
    virtual ~ProjectData();

    // Opens the project: empties the store, puts every setting that does not
    // keep its value on reset back to its default, then lets the source read
    // the settings and the objects. Problems that do not stop the load go
    // into issues; a failure is raised as vq::Exception and leaves the store
    // and settings as far as they were filled.
    void LoadProject(ObjectDB* objects, Settings* settings, IssueSet& issues);
    // Save, for the project's save operations.
    bool CallSave(ObjectDB* objects, Settings* settings);

    // Writes the project held by the store and the settings; failures are
    // raised as vq::Exception.
    virtual bool Save(ObjectDB* objects, Settings* settings) = 0;

protected:
    ProjectData() = default;
    ProjectData(const ProjectData&) = default;
    ProjectData& operator=(const ProjectData&) = default;

    // Reads the project into the store and the settings.
    virtual void WriteDataToProject(ObjectDB* objects, Settings* settings, IssueSet& issues) = 0;
};
