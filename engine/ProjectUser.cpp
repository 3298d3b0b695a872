#include "engine/ProjectUser.h"

#include "model/Project.h"

ProjectUser::~ProjectUser() = default;

const std::shared_ptr<ObjectDB>& ProjectUser::GetObjectDB() const { return project_->GetObjectDBHandle(); }

Selection& ProjectUser::GetSelection() { return project_->GetSelection(); }

const Selection& ProjectUser::GetSelection() const { return project_->GetSelection(); }

Settings& ProjectUser::GetSettings() { return *project_->GetSettings(); }

const Settings& ProjectUser::GetSettings() const { return *project_->GetSettings(); }

const std::shared_ptr<WorkManager>& ProjectUser::GetWorkManager() const { return project_->GetWorkManagerHandle(); }
