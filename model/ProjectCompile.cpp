// Validation of the open project and its compilation for a simulation.
#include "model/Project.h"

#include "attributes/IssueSet.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/ObjectTables.h"
#include "model/ObjectTypeFlags.h"
#include "model/ProjectTableWalk.h"
#include "model/Settings.h"
#include "model/SimulationObjectFilter.h"

#include <vector>

namespace {

using projectwalk::ForEachInRow;

std::string Tr(const char* text) { return Translator::Translate("ctxProjectIssue", text); }

void LogError(const std::string& text) { GlobalLog << vq::Log::ERROR << text << std::endl; }

// Each compile group compiles one table; the last one every persistent
// project object that none of them compiled. Elevators come before their
// banks, both before the other actors, zones and events.
constexpr int kCompileRows[] = {
    ObjectTableRows::ElevatorActor, ObjectTableRows::ElevatorBank, ObjectTableRows::Actor,
    ObjectTableRows::Zone,          ObjectTableRows::Event,
};

// Undoing a compilation visits these tables first, then every object.
constexpr int kDeleteCompileRows[] = {
    ObjectTableRows::Dispatch, ObjectTableRows::Event, ObjectTableRows::Zone,
    ObjectTableRows::Actor,    ObjectTableRows::Timetable,
};

constexpr int kAgentObjectType = 1;

}  // namespace

bool Project::ValidateObjects(const std::shared_ptr<ObjectFilter>& filter, IssueSet& issues) {
    bool result = true;
    ForEachInRow(*db_, ObjectTableRows::AllObjects, [&](SimObject* object) {
        if (object->IsDisabled()) return;
        if (filter && !filter->Includes(object)) return;
        issues.PushSubject(object);
        // Every selected object is validated, also after a failure.
        if (!object->Validate(issues)) result = false;
        issues.PopContext();
    });
    return result;
}

bool Project::Validate(const std::shared_ptr<ObjectFilter>& filter, IssueSet& issues) {
    if (!isOpen_) return false;
    issues.PushSubjectText("Settings");
    const bool settingsValid = settings_->Validate(db_, issues);
    issues.PopContext();
    const bool objectsValid = ValidateObjects(filter, issues);
    return settingsValid && objectsValid;
}

bool Project::ValidateForSimulation(IssueSet& issues) {
    return Validate(std::make_shared<SimulationObjectFilter>(), issues);
}

bool Project::CompileForSimulation() {
    if (isCompiled_) return true;
    const Settings* settings = settings_.get();

    ForEachInRow(*db_, ObjectTableRows::AllObjects, [](SimObject* object) { object->PrepareForCompile(); });

    // Deleting an object strips the references to it, so others may fail
    // now: the attempts go on until one deletes nothing.
    std::vector<SimObject*> failed;
    for (int attempt = 1;; ++attempt) {
        GlobalLog << vq::Log::VERBOSE
                  << FillPlaceholders(Translator::Translate("ctxProject", "Validating project: Attempt %1"),
                                      {ToString<int>(attempt)})
                  << std::endl;
        failed.clear();
        ForEachInRow(*db_, ObjectTableRows::AllObjects, [&](SimObject* object) {
            IssueSet issues;
            if (object->Validate(issues)) return;
            if (issues.GetCategoryCount(IssueEnums::CategoryError) +
                    issues.GetCategoryCount(IssueEnums::CategorySimulationError) ==
                0) {
                return;
            }
            LogError(FillPlaceholders(Tr("%1 '%2' failed to validate and will be deleted:"),
                                      {ToSentenceCase(object->GetTypeDisplayName()), object->GetName()}));
            for (const IssueSet::IssuePtr& issue : issues.GetIssues()) {
                LogError("    -> " + issue->Compile(db_).summary);
            }
            failed.push_back(object);
        });
        db_->DeleteObjects(failed);
        if (failed.empty()) break;
    }

    const auto compile = [&](SimObject* object) {
        if (object->CompileForSimulation(settings)) return;
        LogError(FillPlaceholders(Tr("Could not prepare %1 %2 for simulation... object deleted."),
                                  {object->GetTypeDisplayName(), object->GetName()}));
        failed.push_back(object);
    };
    for (const int row : kCompileRows) {
        failed.clear();
        ForEachInRow(*db_, row, compile);
        db_->DeleteObjects(failed);
    }
    failed.clear();
    ForEachInRow(*db_, ObjectTableRows::AllObjects, [&](SimObject* object) {
        if (GetObjectTypeFlags(object).HasTrait(7) && !object->IsCompiled()) compile(object);
    });
    db_->DeleteObjects(failed);

    isCompiled_ = true;
    return true;
}

bool Project::DeleteCompile() {
    if (!isCompiled_) return true;
    std::vector<int> agents;
    db_->GetObjectIDs(kAgentObjectType, agents);
    for (const int id : agents) {
        if (SimObject* agent = db_->GetObject<SimObject>(id)) db_->RemoveObject(agent);
    }
    ForEachInRow(*db_, ObjectTableRows::Event, [](SimObject* event) { event->Fini(); });
    for (const int row : kDeleteCompileRows) {
        ForEachInRow(*db_, row, [](SimObject* object) { object->DeleteCompile(); });
    }
    ForEachInRow(*db_, ObjectTableRows::AllObjects, [](SimObject* object) { object->DeleteCompile(); });
    isCompiled_ = false;
    return true;
}
