#include "ProjectTestSupport.h"
#include "core/WorkManager.h"
#include "math/FineRandomGenerator.h"
#include "model/ObjectDB.h"
#include "model/attrs/SettingsAttr.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using modeltest::EchoTranslator;
using modeltest::LogCapture;
using modeltest::MsgRecorder;
using modeltest::TableObject;
using projecttest::AddLife;
using projecttest::Behaviour;
using projecttest::FunctionSource;
using projecttest::Journal;
using projecttest::LifeObject;
using projecttest::ProjectMsgRecorder;
using projecttest::RegistryApplication;
using Rows = ObjectTableRows;

constexpr int kActor = 0;
constexpr int kProfile = 5;
constexpr int kBookmark = 9;
constexpr int kGoal = 11;

int Seed(const Settings& settings) { return settings.GetAttributeData(SettingsAttr::RandomSeed::kAttributeID).GetInt(); }

void SetSeed(Settings& settings, int seed) {
    settings.GetAttribute(SettingsAttr::RandomSeed::kAttributeID)->SetValue(seed);
}

void SetText(Settings& settings, int attributeId, const std::string& text) {
    settings.GetAttribute(attributeId)->SetValue(text);
}

// A source whose project holds profiles of the given names.
FunctionSource ProfilesSource(std::vector<std::string> names, Journal* journal = nullptr) {
    return FunctionSource([names, journal](ObjectDB& db, Settings&, IssueSet&) {
        for (const std::string& name : names) AddLife<Rows::Profile>(db, name, kProfile, 0, journal);
    });
}

void Open(Project& project, FunctionSource source) {
    IssueSet issues;
    project.OpenFromData(source, issues);
}

std::vector<std::string> Names(const ObjectDB& db) {
    std::vector<int> ids;
    db.GetObjectIDs<SimObject>(ids);
    std::vector<std::string> names;
    for (const int id : ids) names.push_back(db.GetObject<SimObject>(id)->GetName());
    return names;
}

std::vector<std::string> WithoutChanges(const std::vector<std::string>& lines) {
    std::vector<std::string> kept;
    for (const std::string& line : lines) {
        if (line.rfind("change ", 0) != 0) kept.push_back(line);
    }
    return kept;
}

TEST(Project, OpeningTwiceClosesFirstAndRegistersEachInstance) {
    RegistryApplication application;
    Project project;
    ProjectMsgRecorder messages(project);
    EXPECT_FALSE(project.IsOpen());
    EXPECT_FALSE(project.GetInstanceGlobalID().IsValid());
    EXPECT_EQ(project.GetWorkManager(), nullptr);

    Open(project, ProfilesSource({"A", "B"}));
    EXPECT_TRUE(project.IsOpen());
    EXPECT_FALSE(project.IsCompiled());
    const px::GlobalID first = project.GetInstanceGlobalID();
    EXPECT_TRUE(first.IsValid());
    EXPECT_EQ(ApplicationLink::FindProject(first), &project);
    EXPECT_EQ(Names(*project.GetObjectDB()), (std::vector<std::string>{"A", "B"}));
    const Settings* firstSettings = project.GetSettings();

    Open(project, ProfilesSource({"C"}));
    const px::GlobalID second = project.GetInstanceGlobalID();
    EXPECT_NE(first, second);
    EXPECT_EQ(messages.lines, (std::vector<std::string>{"open", "close", "open"}));
    EXPECT_EQ(application.lines, (std::vector<std::string>{"register 1", "unregister 1", "register 2"}));
    EXPECT_EQ(ApplicationLink::FindProject(first), nullptr);
    EXPECT_EQ(ApplicationLink::FindProject(second), &project);
    EXPECT_EQ(Names(*project.GetObjectDB()), (std::vector<std::string>{"C"}));
    // Each reset makes new settings.
    EXPECT_NE(project.GetSettings(), firstSettings);

    project.Close();
    EXPECT_FALSE(project.IsOpen());
    EXPECT_EQ(project.GetObjectDB()->GetObjectCount(), 0u);
    EXPECT_EQ(messages.lines.back(), "close");
    EXPECT_EQ(application.lines.back(), "unregister 2");
    // Closing again does nothing; the instance id stays until the next open.
    project.Close();
    EXPECT_EQ(messages.lines.size(), 4u);
    EXPECT_EQ(project.GetInstanceGlobalID(), second);

    // Destroying an open project closes and unregisters it.
    {
        Project other;
        Open(other, ProfilesSource({"D"}));
        EXPECT_EQ(application.projects.size(), 1u);
    }
    EXPECT_TRUE(application.projects.empty());
    EXPECT_EQ(application.lines.back(), "unregister 3");
}

TEST(Project, WithoutAnApplicationNothingIsRegistered) {
    ASSERT_FALSE(ApplicationLink::IsPresent());
    Project project;
    ProjectMsgRecorder messages(project);
    Open(project, ProfilesSource({"A"}));
    EXPECT_TRUE(project.IsOpen());
    EXPECT_EQ(ApplicationLink::FindProject(project.GetInstanceGlobalID()), nullptr);
    project.Close();
    EXPECT_EQ(messages.lines, (std::vector<std::string>{"open", "close"}));
}

TEST(Project, SeedOverrideWinsOverTheFile) {
    struct Case {
        int overrideSeed;
        int expected;
    };
    for (const Case c : {Case{-1, 3}, Case{7, 7}, Case{0, 0}}) {
        Project project;
        project.SetSeedOverride(c.overrideSeed);
        int seedWhileLoading = -2;
        Open(project, FunctionSource([&](ObjectDB&, Settings& settings, IssueSet&) {
                 seedWhileLoading = Seed(settings);
                 SetSeed(settings, 3);
             }));
        // The load starts from reset settings, and the override comes after it.
        EXPECT_EQ(seedWhileLoading, 1234) << c.overrideSeed;
        EXPECT_EQ(Seed(*project.GetSettings()), c.expected) << c.overrideSeed;
        EXPECT_EQ(project.GetSeedOverride(), c.overrideSeed);
    }
}

TEST(Project, AFailingSourceLeavesTheProjectClosedAndUnannounced) {
    RegistryApplication application;
    EchoTranslator translator(false);
    Project project;
    ProjectMsgRecorder messages(project);
    // The source fails after it added an object.
    FunctionSource failing([](ObjectDB& db, Settings&, IssueSet&) {
        AddLife<Rows::Profile>(db, "Half", kProfile, 0, nullptr);
        throw vq::Exception("Unable to open project file: broken.px");
    });
    IssueSet issues;
    try {
        project.OpenFromData(failing, issues);
        FAIL() << "no exception";
    } catch (const vq::Exception& e) {
        EXPECT_STREQ(e.what(), "Unable to open project file: broken.px");
    }
    EXPECT_FALSE(project.IsOpen());
    EXPECT_TRUE(messages.lines.empty());
    EXPECT_TRUE(application.lines.empty());
    EXPECT_EQ(Names(*project.GetObjectDB()), (std::vector<std::string>{"Half"}));

    // An open project that fails to reopen was closed on the way.
    Open(project, ProfilesSource({"A"}));
    EXPECT_THROW(project.OpenFromData(failing, issues), vq::Exception);
    EXPECT_FALSE(project.IsOpen());
    EXPECT_EQ(messages.lines, (std::vector<std::string>{"open", "close"}));
    EXPECT_EQ(application.lines, (std::vector<std::string>{"register 1", "unregister 1"}));

    // A copy into it starts from an empty store, so no id clashes with what
    // the failed open left (and the destructor frees that too).
    Project source;
    Open(source, ProfilesSource({"Half", "B"}));
    LogCapture log;
    project.OpenFromProject(source, nullptr, 0);
    EXPECT_EQ(Names(*project.GetObjectDB()), (std::vector<std::string>{"Half", "B"}));
    EXPECT_EQ(log.Text().find("Internal DB"), std::string::npos) << log.Text();
}

TEST(Project, InitialisesTableGroupsInOrderAndDeletesFailures) {
    Journal journal;
    LogCapture log;
    Project project;
    std::string floorName;
    int floorId = -1;
    int goalId = -1;
    Open(project, FunctionSource([&](ObjectDB& db, Settings&, IssueSet&) {
             // Added in an order unlike the groups', so the order comes from them.
             AddLife<Rows::Profile>(db, "profile", kProfile, 0, &journal);
             goalId = AddLife<Rows::Goal>(db, "goal", kGoal, 0, &journal)->GetID();
             AddLife<Rows::Zone>(db, "zone", 14, 0, &journal);
             AddLife<Rows::Timetable>(db, "timetable", 2, 6, &journal);
             AddLife<Rows::SimulationRun>(db, "run", 13, 0, &journal);
             AddLife<Rows::VolumeActor>(db, "volume", kActor, 23, &journal);
             AddLife<Rows::ElevatorActor>(db, "elevator", kActor, 24, &journal);
             AddLife<Rows::WaitSpaceActor>(db, "waitspace", kActor, 25, &journal);
             auto* floor = AddLife<Rows::FloorActor>(db, "floor", kActor, 2, &journal, Behaviour{.failInit = true});
             AddLife<Rows::BarrierActor>(db, "barrier", kActor, 8, &journal);
             floorName = floor->GetTypeDisplayName() + " floor";
             floorId = floor->GetID();
         }));
    // The floor that failed in group 1 was deleted before group 2 began.
    EXPECT_EQ(journal, (Journal{"init barrier", "init floor", "init waitspace", "fini floor", "init elevator",
                                "init volume", "init zone", "init run", "init timetable", "init profile"}));
    EXPECT_EQ(project.GetObjectDB()->GetObject(floorId), nullptr);
    EXPECT_NE(log.Text().find("[ERROR] Could not initialize " + floorName + "... object deleted."), std::string::npos)
        << log.Text();
    // Objects of no listed table and without the project-object trait stay
    // uninitialised; the others got the project's settings.
    const ObjectDB& db = *project.GetObjectDB();
    EXPECT_FALSE(db.GetObject<SimObject>(goalId)->IsInitialised());
    auto* profile = static_cast<LifeObject<Rows::Profile>*>(db.GetObject<SimObject>(std::string("profile")));
    EXPECT_EQ(profile->initSettings, project.GetSettings());
}

TEST(Project, CloseFinalisesTheActorsThenEmptiesTheStore) {
    Journal journal;
    Project project;
    Open(project, FunctionSource([&](ObjectDB& db, Settings&, IssueSet&) {
             AddLife<Rows::Profile>(db, "profile", kProfile, 0, &journal);
             AddLife<Rows::BarrierActor>(db, "barrier", kActor, 8, &journal);
             AddLife<Rows::FloorActor>(db, "floor", kActor, 2, &journal);
             AddLife<Rows::WaitSpaceActor>(db, "waitspace", kActor, 25, &journal);
         }));
    MsgRecorder store(*project.GetObjectDB());
    journal.clear();
    project.Close();
    EXPECT_EQ(journal, (Journal{"fini waitspace", "fini floor", "fini barrier", "fini profile"}));
    EXPECT_EQ(WithoutChanges(store.lines), (std::vector<std::string>{"preremove profile", "remove profile", "preremove barrier",
                                                     "remove barrier", "preremove floor", "remove floor",
                                                     "preremove waitspace", "remove waitspace", "clear"}));
}

TEST(Project, RemovingTheDefaultBookmarkClearsTheSetting) {
    Project project;
    Open(project, FunctionSource([](ObjectDB& db, Settings&, IssueSet&) {
             AddLife<Rows::Bookmark>(db, "view", kBookmark, 0, nullptr);
             AddLife<Rows::Bookmark>(db, "other view", kBookmark, 0, nullptr);
             AddLife<Rows::Profile>(db, "profile", kProfile, 0, nullptr);
         }));
    ObjectDB& db = *project.GetObjectDB();
    Attribute* setting = project.GetSettings()->GetAttribute(SettingsAttr::DefaultBookmark::kAttributeID);
    const px::GlobalID view = db.GetObject(std::string("view"))->GetGlobalID();
    setting->SetValue(view);

    db.RemoveObject(db.GetObject(std::string("profile")));
    db.DeleteObjects({db.GetObject(std::string("other view"))});
    EXPECT_EQ(setting->GetData().GetGlobalID(), view);
    db.DeleteObjects({db.GetObject(std::string("view"))});
    EXPECT_FALSE(setting->GetData().GetGlobalID().IsValid());
}

TEST(Project, FolderAccessorsAnswerOnlyWhileOpen) {
    Project project;
    SetText(*project.GetSettings(), SettingsAttr::WorkingPath::kAttributeID, "/data/run");
    SetText(*project.GetSettings(), SettingsAttr::FileName::kAttributeID, "/data/run/a.px");
    EXPECT_EQ(project.GetWorkingPath(), "");
    EXPECT_FALSE(project.HasFileName());
    EXPECT_FALSE(project.HasWorkingPath());

    Open(project, FunctionSource([](ObjectDB&, Settings& settings, IssueSet&) {
             SetText(settings, SettingsAttr::WorkingPath::kAttributeID, "/data/other");
         }));
    EXPECT_EQ(project.GetWorkingPath(), "/data/other");
    EXPECT_TRUE(project.HasWorkingPath());
    EXPECT_FALSE(project.HasFileName());
    SetText(*project.GetSettings(), SettingsAttr::FileName::kAttributeID, "/data/other/b.px");
    EXPECT_TRUE(project.HasFileName());

    project.Close();
    EXPECT_EQ(project.GetWorkingPath(), "");
    EXPECT_FALSE(project.HasFileName());
}

TEST(Project, CopiesKeepIdentityAndAreFilteredAfterInit) {
    RegistryApplication application;
    Journal journal;
    Project source;
    source.SetSeedOverride(11);
    Open(source, FunctionSource([&](ObjectDB& db, Settings& settings, IssueSet&) {
             SetText(settings, SettingsAttr::WorkingPath::kAttributeID, "/data/run");
             auto* a = AddLife<Rows::Profile>(db, "A", kProfile, 0, &journal);
             auto* b = AddLife<Rows::Profile>(db, "B", kProfile, 0, &journal);
             AddLife<Rows::Profile>(db, "C", kProfile, 0, &journal);
             a->SetSize(9);
             b->SetTarget(a->GetGlobalID());
         }));
    source.GetObjectDB()->DeleteObject(source.GetObjectDB()->GetObjectID(std::string("C")));

    Project copy;
    copy.SetSeedOverride(21);
    ProjectMsgRecorder messages(copy);
    MsgRecorder store(*copy.GetObjectDB());
    journal.clear();
    copy.OpenFromProject(source, [](const SimObject* object) { return object->GetName() != "B"; }, 0);

    EXPECT_TRUE(copy.IsOpen());
    EXPECT_EQ(messages.lines, (std::vector<std::string>{"open"}));
    EXPECT_EQ(ApplicationLink::FindProject(copy.GetInstanceGlobalID()), &copy);
    EXPECT_NE(copy.GetInstanceGlobalID(), source.GetInstanceGlobalID());
    // Every copy was initialised before the filter removed B in one batch.
    EXPECT_EQ(journal, (Journal{"init A", "init B", "fini B"}));
    EXPECT_EQ(WithoutChanges(store.lines), (std::vector<std::string>{"add A", "add B", "preremove B", "remove B"}));

    const SimObject* original = source.GetObjectDB()->GetObject(std::string("A"));
    const auto* copied = static_cast<const modeltest::TestObject*>(copy.GetObjectDB()->GetObject(std::string("A")));
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, original);
    EXPECT_EQ(copied->GetID(), original->GetID());
    EXPECT_EQ(copied->GetGlobalID(), original->GetGlobalID());
    EXPECT_EQ(copied->GetAttributeData(modeltest::SizeAttr::kAttributeID).GetInt(), 9);
    EXPECT_EQ(copy.GetObjectDB()->GetObjectCount(), 1u);
    // Settings are copied, then the copy's own override is written.
    EXPECT_EQ(copy.GetWorkingPath(), "/data/run");
    EXPECT_EQ(Seed(*copy.GetSettings()), 21);
    EXPECT_NE(copy.GetSettings(), source.GetSettings());
    // The source is only read.
    EXPECT_EQ(Names(*source.GetObjectDB()), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Seed(*source.GetSettings()), 11);
}

TEST(Project, ACopyNeedsAnOpenSourceOtherThanItself) {
    EchoTranslator translator;
    Project closed;
    Project target;
    Open(target, ProfilesSource({"Kept"}));
    ProjectMsgRecorder messages(target);
    const px::GlobalID instance = target.GetInstanceGlobalID();
    for (const Project* source : {&closed, &target}) {
        try {
            target.OpenFromProject(*source, nullptr, 0);
            FAIL() << "no exception";
        } catch (const vq::Exception& e) {
            EXPECT_STREQ(e.what(), "ctxProjectIssue|Source project is not open");
        }
        EXPECT_TRUE(target.IsOpen());
        EXPECT_EQ(target.GetInstanceGlobalID(), instance);
        EXPECT_EQ(Names(*target.GetObjectDB()), (std::vector<std::string>{"Kept"}));
    }
    EXPECT_TRUE(messages.lines.empty());
}

// Counts the writes that reach it through the write path.
struct CountedAttr : AttrWithDefault<AttributeImpl<CountedAttr, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    CountedAttr() : AttrWithDefault(IntAttributeData(0)) {}
    bool SetData(const AttributeData& value) override {
        ++writes;
        return AttrWithDefault::SetData(value);
    }
    static inline int writes = 0;
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrTestCounted";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Counted";
};

TEST(Project, CopyingRewritesMarkedAttributesAndSkipsObjectsItCannotCopy) {
    LogCapture log;
    Project source;
    Open(source, FunctionSource([](ObjectDB& db, Settings&, IssueSet&) {
             for (const char* name : {"Marked", "Plain"}) {
                 auto* object = AddLife<Rows::Profile>(db, name, kProfile, 0, nullptr);
                 object->AddAttributeWithFlags(std::make_unique<CountedAttr>(), std::string(name) == "Marked" ? 0x200 : 0);
             }
             AddLife<Rows::Profile>(db, "Uncloneable %2", kProfile, 0, nullptr, Behaviour{.cloneFails = true});
             AddLife<Rows::Bookmark>(db, "Uncopyable", kBookmark, 0, nullptr, Behaviour{.copyFails = true});
         }));
    // The copies' classes add no CountedAttr of their own; the copy brings it.
    struct Case {
        unsigned flags;
        int writes;
    };
    for (const Case c : {Case{0, 1}, Case{Project::SkipRepeatedWrites, 0}}) {
        CountedAttr::writes = 0;
        Project copy;
        copy.OpenFromProject(source, nullptr, c.flags);
        EXPECT_EQ(CountedAttr::writes, c.writes) << c.flags;
        EXPECT_EQ(Names(*copy.GetObjectDB()), (std::vector<std::string>{"Marked", "Plain"}));
    }
    // A name holding "%2" is not filled again.
    EXPECT_NE(log.Text().find("[ERROR] Unable to create Profile Uncloneable %2\n"), std::string::npos) << log.Text();
    EXPECT_NE(log.Text().find("[ERROR] Failed to copy Bookmark Uncopyable"), std::string::npos) << log.Text();
}

TEST(Project, ThreadPoolsAndTheMainThread) {
    LogCapture log;
    Project project;
    EXPECT_FALSE(project.IsMainThread());
    EXPECT_FALSE(project.IsNotMainThread());
    Open(project, ProfilesSource({"A"}));
    // The pool of every open is set up quietly, without a fixed count.
    ASSERT_NE(project.GetWorkManager(), nullptr);
    EXPECT_EQ(project.GetWorkManager()->GetThreadCount(), 0);
    EXPECT_EQ(log.Text().find("Threading"), std::string::npos) << log.Text();
    EXPECT_TRUE(project.IsMainThread());
    EXPECT_FALSE(project.IsNotMainThread());
    bool mainElsewhere = true;
    bool notMainElsewhere = false;
    std::thread([&] {
        mainElsewhere = project.IsMainThread();
        notMainElsewhere = project.IsNotMainThread();
    }).join();
    EXPECT_FALSE(mainElsewhere);
    EXPECT_TRUE(notMainElsewhere);

    // A copy takes its source's fixed count, with the set-up line.
    project.GetWorkManager()->Init(2, true);
    Project copy;
    copy.OpenFromProject(project, nullptr, 0);
    EXPECT_EQ(copy.GetWorkManager()->GetThreadCount(), 2);
    EXPECT_NE(log.Text().find("Threading initialized with a maximum of 2 thread"), std::string::npos) << log.Text();
}

TEST(Project, RandomGeneratorComesFromTheSettingsSeed) {
    Project project;
    project.SetSeedOverride(77);
    Open(project, ProfilesSource({}));
    EXPECT_EQ(project.GetRandomGenerator(), nullptr);
    project.ResetRandomGenerator();
    const std::shared_ptr<RandomGenerator> first = project.GetRandomGenerator();
    ASSERT_NE(first, nullptr);
    FineRandomGenerator expected(77);
    EXPECT_EQ(first->NextDouble(), expected.NextDouble());
    project.ResetRandomGenerator();
    EXPECT_NE(project.GetRandomGenerator(), first);
}

TEST(Project, SourcesLoadIntoAClearedStoreAndSaveTheProject) {
    Project project;
    Open(project, ProfilesSource({"Old"}));
    SetSeed(*project.GetSettings(), 99);
    std::vector<std::string> seenNames;
    int seenSeed = 0;
    FunctionSource source([&](ObjectDB& db, Settings& settings, IssueSet& issues) {
        seenNames = Names(db);
        seenSeed = Seed(settings);
        issues.AddIssue(std::make_shared<projecttest::NoteIssue>(IssueEnums::CategoryWarning, "loaded"));
    });
    IssueSet issues;
    source.LoadProject(project.GetObjectDB(), project.GetSettings(), issues);
    EXPECT_TRUE(seenNames.empty());
    EXPECT_EQ(seenSeed, 1234);
    EXPECT_EQ(issues.GetIssues().size(), 1u);

    EXPECT_TRUE(project.SaveToData(source));
    EXPECT_EQ(source.savedObjects, project.GetObjectDB());
    EXPECT_EQ(source.savedSettings, project.GetSettings());
    source.saveResult = false;
    EXPECT_FALSE(project.SaveToData(source));

    const std::unique_ptr<Project> instance = project.CreateInstance();
    ASSERT_NE(instance, nullptr);
    EXPECT_FALSE(instance->IsOpen());
    EXPECT_NE(instance->GetObjectDB(), project.GetObjectDB());
}

}  // namespace
