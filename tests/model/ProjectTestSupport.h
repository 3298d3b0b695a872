#pragma once

// Doubles for the tests of the open project: objects bound to table rows
// that record their lifecycle in a shared journal and fail on request, a
// project data source driven by a function, and an application that keeps
// the registry of open projects.

#include "ModelTestSupport.h"
#include "attributes/Issue.h"
#include "attributes/IssueSet.h"
#include "core/ApplicationLink.h"
#include "core/Exception.h"
#include "model/ObjectTables.h"
#include "model/Project.h"
#include "model/Settings.h"
#include "projectfile/ProjectData.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace projecttest {

// An issue of a given category with a fixed summary.
class NoteIssue : public Issue {
public:
    NoteIssue(int category, std::string summary) : Issue(1, category), summary_(std::move(summary)) {}
    void Render(const ContainerHandle&, CompiledIssue& out) const override { out.summary = summary_; }

private:
    std::string summary_;
};

// "<hook> <name>" lines, in the order the hooks ran.
using Journal = std::vector<std::string>;

// What a life object does besides recording.
struct Behaviour {
    bool failInit = false;
    bool failCompile = false;
    // Validation adds one issue of this category (0: none) and fails.
    int issueCategory = 0;
    // Validation fails with an error while the object names no target.
    bool needsTarget = false;
    bool cloneFails = false;
    bool copyFails = false;
};

// A test object of any type in the tables of one row.
template <int Row>
class LifeObject : public modeltest::TableObject<Row> {
public:
    using Base = modeltest::TableObject<Row>;

    LifeObject(const std::string& name, int type, int subtype, Journal* journal, Behaviour behaviour = {})
        : Base(name, type, subtype), journal_(journal), behaviour_(behaviour) {}

    // The copy behaves like its source.
    std::unique_ptr<SimObject> Clone() const override {
        if (behaviour_.cloneFails) return nullptr;
        return std::make_unique<LifeObject>("", this->GetObjectType(), this->GetObjectSubType(), journal_,
                                            behaviour_);
    }
    bool CopyFrom(const SimObject* other) override { return !behaviour_.copyFails && SimObject::CopyFrom(other); }

    bool Init(const Settings* settings) override {
        Note("init");
        initSettings = settings;
        const bool inStore = SimObject::Init(settings);
        return inStore && !behaviour_.failInit;
    }
    void Fini() override {
        Note("fini");
        SimObject::Fini();
    }
    void PrepareForCompile() override { Note("prepare"); }
    bool Validate(IssueSet& issues) override {
        Note("validate");
        bool result = SimObject::Validate(issues);
        if (behaviour_.issueCategory != 0) {
            issues.AddIssue(std::make_shared<NoteIssue>(behaviour_.issueCategory, "problem of " + this->GetName()));
            result = false;
        }
        if (behaviour_.needsTarget && !this->GetTarget().IsValid()) {
            issues.AddIssue(std::make_shared<NoteIssue>(IssueEnums::CategoryError, "no target"));
            result = false;
        }
        return result;
    }
    bool CompileForSimulation(const Settings* settings) override {
        if (this->IsCompiled()) return true;
        Note("compile");
        return SimObject::CompileForSimulation(settings) && !behaviour_.failCompile;
    }
    bool DeleteCompile() override {
        Note(this->IsCompiled() ? "uncompile" : "uncompile-idle");
        return SimObject::DeleteCompile();
    }

    Behaviour& behaviour() { return behaviour_; }
    const Settings* initSettings = nullptr;

private:
    void Note(const std::string& hook) {
        if (journal_ != nullptr) journal_->push_back(hook + " " + this->GetName());
    }

    Journal* journal_;
    Behaviour behaviour_;
};

template <int Row>
LifeObject<Row>* AddLife(ObjectDB& db, const std::string& name, int type, int subtype, Journal* journal,
                         Behaviour behaviour = {}) {
    return static_cast<LifeObject<Row>*>(
        db.AddObject(std::make_unique<LifeObject<Row>>(name, type, subtype, journal, behaviour)));
}

// Loads through a function given by the test; saving is counted.
class FunctionSource : public ProjectData {
public:
    using Loader = std::function<void(ObjectDB&, Settings&, IssueSet&)>;

    explicit FunctionSource(Loader loader) : loader_(std::move(loader)) {}
    bool Save(ObjectDB* objects, Settings* settings) override {
        savedObjects = objects;
        savedSettings = settings;
        return saveResult;
    }

    ObjectDB* savedObjects = nullptr;
    Settings* savedSettings = nullptr;
    bool saveResult = true;

protected:
    void WriteDataToProject(ObjectDB* objects, Settings* settings, IssueSet& issues) override {
        loader_(*objects, *settings, issues);
    }

private:
    Loader loader_;
};

// The running application, with its registry of open projects; "register
// <n>" and "unregister <n>" lines name the n-th instance id seen.
class RegistryApplication : public ApplicationDriver {
public:
    RegistryApplication() { ApplicationLink::Install(this); }
    ~RegistryApplication() override { ApplicationLink::Install(nullptr); }
    std::string GetProductName() const override { return "Registry"; }
    bool HasProductCapability(int) const override { return true; }
    void RegisterProject(const px::GlobalID& id, Project* project) override {
        projects[id] = project;
        lines.push_back("register " + Number(id));
    }
    void UnregisterProject(const px::GlobalID& id) override {
        projects.erase(id);
        lines.push_back("unregister " + Number(id));
    }
    Project* FindProject(const px::GlobalID& id) override {
        const auto found = projects.find(id);
        return found != projects.end() ? found->second : nullptr;
    }

    std::map<px::GlobalID, Project*> projects;
    std::vector<std::string> lines;

private:
    std::string Number(const px::GlobalID& id) {
        for (std::size_t i = 0; i < seen_.size(); ++i) {
            if (seen_[i] == id) return std::to_string(i + 1);
        }
        seen_.push_back(id);
        return std::to_string(seen_.size());
    }
    std::vector<px::GlobalID> seen_;
};

// Records the project's two announcements as "open" and "close".
class ProjectMsgRecorder {
public:
    explicit ProjectMsgRecorder(Project& project) {
        open_.Connect(&project, [this, &project](const ProjectOpenEndMsg& m) {
            lines.push_back(m.value == &project ? "open" : "open of another project");
        });
        close_.Connect(&project, [this, &project](const ProjectCloseEndMsg& m) {
            lines.push_back(m.value == &project ? "close" : "close of another project");
        });
    }
    std::vector<std::string> lines;

private:
    MsgDelegate<ProjectOpenEndMsg> open_;
    MsgDelegate<ProjectCloseEndMsg> close_;
};

}  // namespace projecttest
