#pragma once

#include "core/GlobalID.h"
#include "core/MsgManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

// The open project: it owns the project's settings and holds its object
// store and its thread pool. It opens a project from a data source or as a
// copy of another open project, initialises the objects, saves through a
// source, validates and compiles for a simulation, and closes. Opening
// announces ProjectOpenEndMsg and registers the project with the running
// application under a fresh instance id; closing unregisters it, empties the
// store and announces ProjectCloseEndMsg. Without an application nothing is
// registered. Everything runs on the thread that owns the project.

class IssueSet;
class ObjectDB;
class ObjectFilter;
class Profile;
class ProjectData;
class RandomGenerator;
class Selection;
class Settings;
class SimObject;
class WorkManager;
struct ObjectPreRemoveMsg;

struct ProjectEnums {
    // Bits of the copy flags of OpenFromProject.
    enum CopyFlags : unsigned {
        // Take each scene object's colour function and texture data too.
        CopyColorAndTextures = 0x1,
        // Leave out the second write of the attributes marked for it.
        SkipRepeatedWrites = 0x2,
    };
    enum MsgType : std::int32_t {
        ProjectOpenEndMsgType = 1,
        ProjectCloseEndMsgType = 2,
    };
};

class Project;

// On the project's bus; value is the project.
struct ProjectOpenEndMsg : MsgOneArg<Project*> {
    using MsgOneArg::MsgOneArg;
    std::int32_t GetType() const override { return ProjectEnums::ProjectOpenEndMsgType; }
};

struct ProjectCloseEndMsg : MsgOneArg<Project*> {
    using MsgOneArg::MsgOneArg;
    std::int32_t GetType() const override { return ProjectEnums::ProjectCloseEndMsgType; }
};

class Project : public MsgManager, public ProjectEnums {
public:
    // Which objects a copy keeps; an empty function keeps all.
    using ObjectPredicate = std::function<bool(const SimObject*)>;

    // Closed, with an empty store and default settings; no thread pool yet.
    Project();
    // Closes an open project (and empties a store a failed open left).
    ~Project() override;
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    // A new, empty, closed project of the same class.
    virtual std::unique_ptr<Project> CreateInstance() const;

    // --- opening, closing and saving

    // The project holds what the source holds and is open. Load problems go
    // into issues; a failure of the source is raised as vq::Exception with
    // its message and leaves the project closed, unannounced and
    // unregistered.
    void OpenFromData(ProjectData& source, IssueSet& issues);
    // The project holds copies of the source's settings and objects, with
    // the same ids and GlobalIDs, initialised; then the objects the filter
    // refuses are deleted in one batch. A source that is not open, or this
    // project itself, is refused with vq::Exception before anything changes.
    void OpenFromProject(const Project& source, const ObjectPredicate& filter, unsigned copyFlags);
    // Nothing when closed. Otherwise unregisters, undoes a compilation,
    // finalises the actors, empties the store and announces. Settings,
    // thread pool, instance id and seed override stay until the next open.
    void Close();
    // An empty project holding only the default profile ("DefaultProfile",
    // translated, brackets removed; the fixed default GlobalID), initialised,
    // open and announced. A failure of the reset is raised as vq::Exception.
    void CreateNew();
    // The source's save with the store and the settings.
    bool SaveToData(ProjectData& source);

    // Init on the objects of the per-type tables in their fixed groups,
    // deleting those whose Init fails after each group. Part of every open.
    void InitObjects();
    // Each network actor's rebuild step, then each zone's, in table order.
    // Part of every open, after InitObjects.
    void RebuildNetwork();

    // --- validation and compilation for a simulation

    // Every enabled object the filter passes (a missing filter passes all),
    // each under its own subject; true when all passed. Changes nothing.
    bool ValidateObjects(const std::shared_ptr<ObjectFilter>& filter, IssueSet& issues);
    // The settings (under the subject "Settings"), then the objects. False,
    // without issues, for a closed project.
    bool Validate(const std::shared_ptr<ObjectFilter>& filter, IssueSet& issues);
    // Validate with the simulation object filter.
    bool ValidateForSimulation(IssueSet& issues);
    // Whether every server is reached from an entry point of the process
    // chains (a server no dispatch with sources feeds), following sink
    // dispatches to their sinks; otherwise one 10008 naming the rest.
    // Enabled flags and floors play no part. True for a closed project.
    bool CheckProcessChains(IssueSet& issues);
    // Repairs, validates in attempts (deleting objects that fail with an
    // error until an attempt deletes none) and compiles in fixed groups
    // (deleting what fails). The outcome is logged; always true. Nothing
    // when already compiled.
    bool CompileForSimulation();
    // Removes the agents and undoes every compilation; always true. Nothing
    // when not compiled.
    bool DeleteCompile();

    // --- state and the held objects

    bool IsOpen() const { return isOpen_; }
    bool IsCompiled() const { return isCompiled_; }
    // -1: none. Otherwise every open writes it into the settings' seed.
    int GetSeedOverride() const { return seedOverride_; }
    void SetSeedOverride(int seed) { seedOverride_ = seed; }
    // Null before the first open; a new one at every open.
    const px::GlobalID& GetInstanceGlobalID() const { return instanceId_; }

    Settings* GetSettings() const { return settings_.get(); }
    ObjectDB* GetObjectDB() const { return db_.get(); }
    const std::shared_ptr<ObjectDB>& GetObjectDBHandle() const { return db_; }
    // Null before the first open.
    WorkManager* GetWorkManager() const { return workManager_.get(); }
    const std::shared_ptr<WorkManager>& GetWorkManagerHandle() const { return workManager_; }
    Selection& GetSelection() const;
    // The profile with that id, or null.
    Profile* GetProfile(int id) const;

    // The settings' working folder while open; empty while closed.
    std::string GetWorkingPath() const;
    // Open, and the settings hold a file name (a working folder).
    bool HasFileName() const;
    bool HasWorkingPath() const;

    // The generator the settings hold (empty until one is made).
    std::shared_ptr<RandomGenerator> GetRandomGenerator() const;
    // A new generator from the settings' seed.
    void ResetRandomGenerator();

    // Whether the calling thread is (is not) the one that opened the project
    // last; both false without a thread pool.
    bool IsMainThread() const;
    bool IsNotMainThread() const;

private:
    // The first step of every open: closes (or empties the store a failed
    // open left), then a new thread pool, new settings, the seed override
    // and a new instance id.
    void Reset();
    void ApplySeedOverride();
    void CopyObject(const SimObject& source, unsigned copyFlags);
    void OnObjectPreRemove(const ObjectPreRemoveMsg& msg);
    // The end of every successful open: announced, then registered.
    void FinishOpen();

    bool isOpen_ = false;
    bool isCompiled_ = false;
    int seedOverride_ = -1;
    px::GlobalID instanceId_;
    std::unique_ptr<Settings> settings_;
    std::shared_ptr<ObjectDB> db_;
    std::shared_ptr<WorkManager> workManager_;
    MsgDelegate<ObjectPreRemoveMsg> preRemove_;
};
