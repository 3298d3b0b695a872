#include "model/Project.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "core/ApplicationLink.h"
#include "core/Exception.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/ThreadHandle.h"
#include "core/Translator.h"
#include "core/WorkManager.h"
#include "model/ObjectDB.h"
#include "model/ObjectDBMsgs.h"
#include "model/ObjectTables.h"
#include "model/ObjectTypeFlags.h"
#include "model/Profile.h"
#include "model/ProjectTableWalk.h"
#include "model/Settings.h"
#include "model/attrs/SettingsAttr.h"
#include "model/scene/Body.h"
#include "model/scene/SceneObject.h"
#include "projectfile/ProjectData.h"

#include <algorithm>
#include <string>
#include <initializer_list>
#include <vector>

namespace {

using projectwalk::FindInRow;
using projectwalk::TableIDs;

// Attributes of this flag are written a second time when an object is
// copied between projects, once the copy belongs to its store.
constexpr std::uint32_t kRewrittenOnCopy = 0x200;

std::string Tr(const char* text) { return Translator::Translate("ctxProjectIssue", text); }

void LogError(const std::string& text) { GlobalLog << vq::Log::ERROR << text << std::endl; }

bool IsProjectObjectKind(const SimObject* object) { return GetObjectTypeFlags(object).HasTrait(7); }

// Init runs on every object of these tables, one group after the other; the
// last group is every persistent project object not initialised yet.
const std::initializer_list<std::initializer_list<int>> kInitGroups = {
    {ObjectTableRows::BarrierActor, ObjectTableRows::FloorActor, ObjectTableRows::WaitSpaceActor},
    {ObjectTableRows::ElevatorActor, ObjectTableRows::StairActor, ObjectTableRows::EscalatorActor,
     ObjectTableRows::RampActor, ObjectTableRows::LinkActor, ObjectTableRows::PathActor, ObjectTableRows::ServerActor,
     ObjectTableRows::PortalActor},
    {ObjectTableRows::AvatarActor, ObjectTableRows::VisOnlyActor, ObjectTableRows::CordonActor,
     ObjectTableRows::VolumeActor},
    {ObjectTableRows::Zone},
    {ObjectTableRows::SimulationRun},
    {ObjectTableRows::Timetable},
};

// Closing finalises the actors in this order before the store is emptied.
constexpr int kCloseFiniRows[] = {
    ObjectTableRows::WaitSpaceActor, ObjectTableRows::ElevatorActor, ObjectTableRows::StairActor,
    ObjectTableRows::EscalatorActor, ObjectTableRows::RampActor,     ObjectTableRows::LinkActor,
    ObjectTableRows::PathActor,      ObjectTableRows::ServerActor,   ObjectTableRows::PortalActor,
    ObjectTableRows::FloorActor,     ObjectTableRows::BarrierActor,  ObjectTableRows::AvatarActor,
    ObjectTableRows::VisOnlyActor,   ObjectTableRows::CordonActor,   ObjectTableRows::VolumeActor,
};


// A copy of a scene object takes the source's colour function (counted when
// it differs) and its list of texture layers (always counted).
void CopySceneDisplayData(const SimObject& source, SimObject& copy) {
    const SceneObject* from = source.AsSceneObject();
    SceneObject* to = copy.AsSceneObject();
    if (from == nullptr || to == nullptr || from->GetBody() == nullptr || to->GetBody() == nullptr) return;
    to->SetColorFunction(from->GetBody()->GetColorFunctionPointer(), from->GetBody()->GetStateWord());
    to->CopyTextureLayerList(from->GetTextureLayers());
}

}  // namespace

Project::Project() {
    db_ = std::make_shared<ObjectDB>();
    db_->Init();
    preRemove_.Connect(db_.get(), [this](const ObjectPreRemoveMsg& msg) { OnObjectPreRemove(msg); });
    settings_ = std::make_unique<Settings>();
    MsgManager::Init();
}

Project::~Project() {
    if (isOpen_) {
        Close();
    } else if (db_->GetObjectCount() > 0) {
        // What a failed open left: the objects hold handles on the store, so
        // it would never be freed.
        db_->Clear();
    }
    MsgManager::Fini();
    settings_.reset();
    preRemove_.Disconnect();
    db_.reset();
    workManager_.reset();
}

std::unique_ptr<Project> Project::CreateInstance() const { return std::make_unique<Project>(); }

// ------------------------------------------------------------ opening

void Project::Reset() {
    if (isOpen_) {
        Close();
    } else if (db_->GetObjectCount() > 0) {
        db_->Clear();
    }
    workManager_ = std::make_shared<WorkManager>();
    settings_ = std::make_unique<Settings>();
    ApplySeedOverride();
    workManager_->Init(0, true);
    instanceId_ = px::GlobalID::Generate();
}

void Project::ApplySeedOverride() {
    if (seedOverride_ < 0) return;
    if (Attribute* seed = settings_->GetAttribute(SettingsAttr::RandomSeed::kAttributeID)) seed->SetValue(seedOverride_);
}

void Project::FinishOpen() {
    SendMsg(ProjectOpenEndMsg(this));
    ApplicationLink::RegisterProject(instanceId_, this);
}

void Project::OpenFromData(ProjectData& source, IssueSet& issues) {
    try {
        Reset();
        source.LoadProject(db_.get(), settings_.get(), issues);
        // After loading, so it wins over the file.
        ApplySeedOverride();
        InitObjects();
        RebuildNetwork();
        isOpen_ = true;
    } catch (const vq::Exception& e) {
        throw vq::Exception(e.GetMessageText());
    }
    FinishOpen();
}

void Project::CreateNew() {
    try {
        Reset();
        auto profile = std::make_unique<Profile>(px::GlobalID(), -1, std::string());
        std::string name = Translator::Translate("ctxDefault", "DefaultProfile");
        std::erase_if(name, [](char c) { return c == '[' || c == ']'; });
        profile->SetObjectName(name);
        profile->SetObjectGlobalID(Profile::GetDefaultProfileGlobalID());
        // The store gives it the next id and keeps its GlobalID.
        if (SimObject* added = db_->AddObject(std::move(profile))) added->Init(settings_.get());
        isOpen_ = true;
    } catch (const vq::Exception& e) {
        throw vq::Exception(e.GetMessageText());
    }
    FinishOpen();
}

void Project::OpenFromProject(const Project& source, const ObjectPredicate& filter, unsigned copyFlags) {
    // A project cannot be its own source: its reset would empty the source.
    if (!source.IsOpen() || &source == this) throw vq::Exception(Tr("Source project is not open"));
    try {
        Reset();
        const int sourceThreads = source.workManager_ ? source.workManager_->GetThreadCount() : 0;
        const int ownThreads = workManager_->GetThreadCount();
        if (sourceThreads != ownThreads && (sourceThreads > 0 || ownThreads > 0)) {
            workManager_ = std::make_shared<WorkManager>();
            workManager_->Init(sourceThreads, false);
        }
        settings_->CopyFrom(source.settings_.get());
        ApplySeedOverride();
        for (const int id : TableIDs(*source.db_, ObjectTableRows::AllObjects)) {
            if (const SimObject* object = source.db_->GetObject<SimObject>(id)) CopyObject(*object, copyFlags);
        }
        // Objects are initialised first and filtered afterwards.
        InitObjects();
        if (filter) {
            std::vector<SimObject*> refused;
            for (const int id : TableIDs(*db_, ObjectTableRows::AllObjects)) {
                SimObject* object = db_->GetObject<SimObject>(id);
                if (object != nullptr && !filter(object)) refused.push_back(object);
            }
            db_->DeleteObjects(refused);
        }
        RebuildNetwork();
        isOpen_ = true;
    } catch (const vq::Exception& e) {
        throw vq::Exception(e.GetMessageText());
    }
    FinishOpen();
}

void Project::CopyObject(const SimObject& source, unsigned copyFlags) {
    std::unique_ptr<SimObject> copy = source.Clone();
    if (!copy) {
        LogError(FillPlaceholders(Tr("Unable to create %1 %2"), {source.GetTypeDisplayName(), source.GetName()}));
        return;
    }
    if (!copy->CopyFrom(&source)) {
        LogError(FillPlaceholders(Tr("Failed to copy %1 %2"), {source.GetTypeDisplayName(), source.GetName()}));
        return;
    }
    SimObject* added = db_->AddObject(std::move(copy));
    if (added == nullptr) return;
    if ((copyFlags & CopyColorAndTextures) != 0) CopySceneDisplayData(source, *added);
    if ((copyFlags & SkipRepeatedWrites) != 0) return;
    // Written again now that the copy belongs to the store, so the write's
    // checks and change handling run there.
    std::vector<const Attribute*> rewritten;
    source.GetAttributes().ForEachAttribute([&rewritten](const Attribute& attribute) {
        if (attribute.HasFlag(kRewrittenOnCopy)) rewritten.push_back(&attribute);
    });
    std::sort(rewritten.begin(), rewritten.end(),
              [](const Attribute* a, const Attribute* b) { return a->GetID() < b->GetID(); });
    for (const Attribute* attribute : rewritten) {
        if (Attribute* own = added->GetAttribute(attribute->GetID())) own->SetData(attribute->GetData());
    }
}

void Project::InitObjects() {
    const Settings* settings = settings_.get();
    const auto initialise = [this, settings](SimObject* object, std::vector<SimObject*>& failed) {
        if (object->Init(settings)) return;
        LogError(FillPlaceholders(Tr("Could not initialize %1 %2... object deleted."),
                                  {object->GetTypeDisplayName(), object->GetName()}));
        failed.push_back(object);
    };
    for (const std::initializer_list<int>& group : kInitGroups) {
        std::vector<SimObject*> failed;
        for (const int row : group) {
            for (const int id : TableIDs(*db_, row)) {
                if (SimObject* object = FindInRow(*db_, row, id)) initialise(object, failed);
            }
        }
        db_->DeleteObjects(failed);
    }
    std::vector<SimObject*> failed;
    for (const int id : TableIDs(*db_, ObjectTableRows::AllObjects)) {
        SimObject* object = db_->GetObject<SimObject>(id);
        if (object != nullptr && IsProjectObjectKind(object) && !object->IsInitialised()) initialise(object, failed);
    }
    db_->DeleteObjects(failed);
}

// ------------------------------------------------------------ closing and saving

void Project::Close() {
    if (!isOpen_) return;
    ApplicationLink::UnregisterProject(instanceId_);
    DeleteCompile();
    for (const int row : kCloseFiniRows) {
        for (const int id : TableIDs(*db_, row)) {
            SimObject* object = FindInRow(*db_, row, id);
            if (object != nullptr && object->IsInitialised()) object->Fini();
        }
    }
    db_->Clear();
    isOpen_ = false;
    SendMsg(ProjectCloseEndMsg(this));
}

bool Project::SaveToData(ProjectData& source) { return source.CallSave(db_.get(), settings_.get()); }

void Project::OnObjectPreRemove(const ObjectPreRemoveMsg& msg) {
    Attribute* bookmark = settings_ ? settings_->GetAttribute(SettingsAttr::DefaultBookmark::kAttributeID) : nullptr;
    if (bookmark == nullptr) return;
    const px::GlobalID current = bookmark->GetData().GetGlobalID();
    if (!current.IsValid()) return;
    for (const SimObject* object : msg.objects) {
        if (object != nullptr && object->GetGlobalID() == current) {
            bookmark->SetValue(px::GlobalID());
            return;
        }
    }
}

// ------------------------------------------------------------ access

Selection& Project::GetSelection() const { return db_->GetSelection(); }

Profile* Project::GetProfile(int id) const { return db_->GetObject<Profile>(id); }

std::string Project::GetWorkingPath() const {
    if (!isOpen_) return {};
    return settings_->GetAttributeData(SettingsAttr::WorkingPath::kAttributeID).GetString();
}

bool Project::HasFileName() const {
    return isOpen_ && !settings_->GetAttributeData(SettingsAttr::FileName::kAttributeID).GetString().empty();
}

bool Project::HasWorkingPath() const { return isOpen_ && !GetWorkingPath().empty(); }

std::shared_ptr<RandomGenerator> Project::GetRandomGenerator() const { return settings_->GetRandomGenerator(); }

void Project::ResetRandomGenerator() { settings_->CreateRandomGenerator(); }

bool Project::IsMainThread() const { return workManager_ && workManager_->GetOwnerThread().IsCurrentThread(); }

bool Project::IsNotMainThread() const { return workManager_ && !workManager_->GetOwnerThread().IsCurrentThread(); }
