#include "projectfile/ProjectData.h"

#include "model/ObjectDB.h"
#include "model/Settings.h"

ProjectData::~ProjectData() = default;

void ProjectData::LoadProject(ObjectDB* objects, Settings* settings, IssueSet& issues) {
    if (objects != nullptr) objects->Clear();
    if (settings != nullptr) settings->ResetAttributes();
    WriteDataToProject(objects, settings, issues);
}

bool ProjectData::CallSave(ObjectDB* objects, Settings* settings) { return Save(objects, settings); }
