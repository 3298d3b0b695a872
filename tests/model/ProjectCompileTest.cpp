#include "ProjectTestSupport.h"
#include "model/ObjectDB.h"
#include "model/attrs/SettingsAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/SimulationObjectFilter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::EchoTranslator;
using modeltest::LogCapture;
using projecttest::AddLife;
using projecttest::Behaviour;
using projecttest::FunctionSource;
using projecttest::Journal;
using Rows = ObjectTableRows;

constexpr int kActor = 0;
constexpr int kAgent = 1;
constexpr int kEvent = 2;
constexpr int kProfile = 5;
constexpr int kAction = 6;
constexpr int kCamera = 8;
constexpr int kBookmark = 9;
constexpr int kGroup = 14;

void Open(Project& project, FunctionSource::Loader loader) {
    FunctionSource source(std::move(loader));
    IssueSet issues;
    project.OpenFromData(source, issues);
}

SimObject* Disable(SimObject* object) {
    object->AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(false)));
    return object;
}

// "<code> <subject>" for each issue; the subject is the object's name or
// the subject text.
std::vector<std::string> Describe(const IssueSet& issues, const ObjectDB& db) {
    std::vector<std::string> lines;
    for (const auto& issue : issues.GetIssues()) {
        const px::GlobalID subject = issue->GetData("SubjectGlobalID").GetGlobalID();
        const SimObject* object = subject.IsValid() ? db.GetObject<SimObject>(db.GetObjectID(subject)) : nullptr;
        lines.push_back(std::to_string(issue->GetCode()) + " " +
                        (object != nullptr ? object->GetName() : issue->GetData("SubjectText").GetString()));
    }
    return lines;
}

std::vector<std::string> Lines(const std::string& text, const std::string& prefix) {
    std::vector<std::string> kept;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.rfind(prefix, 0) == 0) kept.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return kept;
}

Journal Only(const Journal& journal, const std::string& hook) {
    Journal kept;
    for (const std::string& line : journal) {
        if (line.rfind(hook + " ", 0) == 0) kept.push_back(line);
    }
    return kept;
}

std::vector<std::string> Names(const ObjectDB& db) {
    std::vector<int> ids;
    db.GetObjectIDs<SimObject>(ids);
    std::vector<std::string> names;
    for (const int id : ids) names.push_back(db.GetObject<SimObject>(id)->GetName());
    return names;
}

TEST(ProjectValidation, SettingsAndEnabledObjectsEachUnderTheirSubject) {
    Project project;
    IssueSet closed;
    EXPECT_FALSE(project.Validate(nullptr, closed));
    EXPECT_TRUE(closed.GetIssues().empty());

    Open(project, [](ObjectDB& db, Settings&, IssueSet&) {
        AddLife<Rows::Profile>(db, "Walker", kProfile, 0, nullptr, Behaviour{.issueCategory = 3});
        Disable(AddLife<Rows::Profile>(db, "Idle", kProfile, 0, nullptr, Behaviour{.issueCategory = 3}));
        AddLife<Rows::Bookmark>(db, "View", kBookmark, 0, nullptr, Behaviour{.issueCategory = 2});
        AddLife<Rows::CameraObject>(db, "Camera", kCamera, 0, nullptr, Behaviour{.issueCategory = 3});
        AddLife<Rows::Profile>(db, "Fine", kProfile, 0, nullptr);
    });
    const ObjectDB& db = *project.GetObjectDB();

    IssueSet all;
    EXPECT_FALSE(project.Validate(nullptr, all));
    // The working folder is empty: the settings fail under "Settings".
    EXPECT_EQ(Describe(all, db), (std::vector<std::string>{"1001 Settings", "1 Walker", "1 View", "1 Camera"}));

    // A filter picks objects; the settings are not the filter's.
    IssueSet bookmarks;
    EXPECT_FALSE(project.ValidateObjects(std::make_shared<IsObjectOfType<kBookmark>>(), bookmarks));
    EXPECT_EQ(Describe(bookmarks, db), (std::vector<std::string>{"1 View"}));
    IssueSet none;
    EXPECT_TRUE(project.ValidateObjects(std::make_shared<IsAlwaysFalse>(), none));
    EXPECT_TRUE(none.GetIssues().empty());

    // The simulation leaves cameras out.
    IssueSet simulation;
    EXPECT_FALSE(project.ValidateForSimulation(simulation));
    EXPECT_EQ(Describe(simulation, db), (std::vector<std::string>{"1001 Settings", "1 Walker", "1 View"}));

    // Validation changes nothing.
    EXPECT_EQ(Names(db), (std::vector<std::string>{"Walker", "Idle", "View", "Camera", "Fine"}));
    EXPECT_FALSE(project.IsCompiled());
}

TEST(ProjectValidation, SimulationFilterTakesEnabledProjectObjectsOnly) {
    modeltest::Store store;
    struct Case {
        const char* what;
        int type;
        int subtype;
        bool disabled;
        bool included;
    };
    const Case cases[] = {
        {"profile", kProfile, 0, false, true},
        {"disabled profile", kProfile, 0, true, false},
        {"floor actor", kActor, 2, false, true},
        {"disabled action object", kAction, 0, true, true},
        {"gate event", kEvent, 1, false, true},
        {"simulation run", 13, 0, false, false},
        {"agent", kAgent, 0, false, false},
        {"camera", kCamera, 0, false, false},
        {"graph query", 15, 1, false, false},
        {"goal", 11, 0, false, false},
    };
    const SimulationObjectFilter filter;
    for (const Case& c : cases) {
        SimObject* object = AddLife<Rows::Profile>(*store, c.what, c.type, c.subtype, nullptr);
        if (c.disabled) Disable(object);
        EXPECT_EQ(filter.Includes(object), c.included) << c.what;
    }
    EXPECT_FALSE(filter.Includes(nullptr));
}

TEST(ProjectCompile, AttemptsDeleteObjectsWithErrorsUntilNoneFail) {
    LogCapture log;
    Project project;
    Open(project, [](ObjectDB& db, Settings&, IssueSet&) {
        AddLife<Rows::Profile>(db, "Keeper", kProfile, 0, nullptr);
        auto* broken = AddLife<Rows::ReferenceGeometry>(db, "Broken", 18, 0, nullptr, Behaviour{.issueCategory = 3});
        auto* dependent = AddLife<Rows::Profile>(db, "Dependent", kProfile, 0, nullptr, Behaviour{.needsTarget = true});
        auto* chained = AddLife<Rows::Profile>(db, "Chained", kProfile, 0, nullptr, Behaviour{.needsTarget = true});
        AddLife<Rows::Profile>(db, "Warned", kProfile, 0, nullptr, Behaviour{.issueCategory = 2});
        AddLife<Rows::Profile>(db, "Informed", kProfile, 0, nullptr, Behaviour{.issueCategory = 1});
        AddLife<Rows::Profile>(db, "Crashed", kProfile, 0, nullptr, Behaviour{.issueCategory = 4});
        dependent->SetTarget(broken->GetGlobalID());
        chained->SetTarget(dependent->GetGlobalID());
    });
    GlobalLog.Lock();
    GlobalLog.SetConsoleStream(0, vq::Log::VERBOSE);
    GlobalLog.Unlock();

    EXPECT_TRUE(project.CompileForSimulation());
    EXPECT_TRUE(project.IsCompiled());
    // Broken and Crashed go first; losing its target fails Dependent next,
    // then Chained; the fourth attempt deletes nothing.
    EXPECT_EQ(Lines(log.Text(), "[VERBOSE] Validating"),
              (std::vector<std::string>{"[VERBOSE] Validating project: Attempt 1", "[VERBOSE] Validating project: Attempt 2",
                                        "[VERBOSE] Validating project: Attempt 3", "[VERBOSE] Validating project: Attempt 4"}));
    EXPECT_EQ(Lines(log.Text(), "[ERROR]"),
              (std::vector<std::string>{"[ERROR] Reference geometry 'Broken' failed to validate and will be deleted:",
                                        "[ERROR]     -> problem of Broken",
                                        "[ERROR] Profile 'Crashed' failed to validate and will be deleted:",
                                        "[ERROR]     -> problem of Crashed",
                                        "[ERROR] Profile 'Dependent' failed to validate and will be deleted:",
                                        "[ERROR]     -> no target",
                                        "[ERROR] Profile 'Chained' failed to validate and will be deleted:",
                                        "[ERROR]     -> no target"}));
    const ObjectDB& db = *project.GetObjectDB();
    // Warnings and information alone keep an object, and it is compiled.
    EXPECT_EQ(Names(db), (std::vector<std::string>{"Keeper", "Warned", "Informed"}));
    for (const std::string name : {"Keeper", "Warned", "Informed"}) {
        EXPECT_TRUE(db.GetObject<SimObject>(db.GetObjectID(name))->IsCompiled()) << name;
    }
}

TEST(ProjectCompile, GroupsCompileInOrderAndFailuresAreDeleted) {
    Journal journal;
    LogCapture log;
    Project project;
    std::string floorType;
    Open(project, [&](ObjectDB& db, Settings&, IssueSet&) {
        AddLife<Rows::Profile>(db, "profile", kProfile, 0, &journal);
        AddLife<Rows::GateEvent>(db, "gate", kEvent, 1, &journal);
        AddLife<Rows::Zone>(db, "zone", kGroup, 0, &journal);
        floorType = AddLife<Rows::FloorActor>(db, "floor", kActor, 2, &journal, Behaviour{.failCompile = true})
                        ->GetTypeDisplayName();
        AddLife<Rows::ElevatorBank>(db, "bank", kGroup, 3, &journal);
        AddLife<Rows::ElevatorActor>(db, "elevator", kActor, 24, &journal);
        AddLife<Rows::Goal>(db, "goal", 11, 0, &journal);
    });
    journal.clear();
    EXPECT_TRUE(project.CompileForSimulation());
    EXPECT_EQ(Only(journal, "prepare"), (Journal{"prepare profile", "prepare gate", "prepare zone", "prepare floor",
                                                 "prepare bank", "prepare elevator", "prepare goal"}));
    // Elevators, their banks, the actors, zones, events, then the rest; the
    // floor that failed is gone before the zones are compiled.
    Journal compiled;
    for (const std::string& line : journal) {
        if (line.rfind("compile ", 0) == 0 || line == "fini floor") compiled.push_back(line);
    }
    EXPECT_EQ(compiled, (Journal{"compile elevator", "compile bank", "compile floor", "fini floor", "compile zone",
                                 "compile gate", "compile profile"}));
    EXPECT_NE(log.Text().find("[ERROR] Could not prepare " + floorType + " floor for simulation... object deleted."),
              std::string::npos)
        << log.Text();
    // The goal is no project object: never compiled, and kept.
    EXPECT_EQ(Names(*project.GetObjectDB()),
              (std::vector<std::string>{"profile", "gate", "zone", "bank", "elevator", "goal"}));

    // A second compile does nothing.
    journal.clear();
    EXPECT_TRUE(project.CompileForSimulation());
    EXPECT_TRUE(journal.empty());
}

TEST(ProjectCompile, DeleteCompileRemovesAgentsAndUndoesEveryCompile) {
    Journal journal;
    Project project;
    Open(project, [&](ObjectDB& db, Settings&, IssueSet&) {
        AddLife<Rows::Profile>(db, "profile", kProfile, 0, &journal);
        AddLife<Rows::GateEvent>(db, "gate", kEvent, 1, &journal);
        AddLife<Rows::Zone>(db, "zone", kGroup, 0, &journal);
        AddLife<Rows::FloorActor>(db, "floor", kActor, 2, &journal);
    });
    // Nothing to undo yet.
    EXPECT_TRUE(project.DeleteCompile());
    EXPECT_FALSE(project.IsCompiled());

    project.CompileForSimulation();
    ObjectDB& db = *project.GetObjectDB();
    // Agents join the store while the simulation runs.
    for (const char* name : {"agent 1", "agent 2"}) AddLife<Rows::Agent>(db, name, kAgent, 0, &journal);
    std::vector<int> agents;
    ASSERT_EQ(db.GetObjectIDs(kAgent, agents), 2);

    journal.clear();
    EXPECT_TRUE(project.DeleteCompile());
    EXPECT_FALSE(project.IsCompiled());
    agents.clear();
    EXPECT_EQ(db.GetObjectIDs(kAgent, agents), 0);
    // The events are finalised (which undoes them), then the dispatches,
    // events, zones and actors, then everything else.
    EXPECT_EQ(Only(journal, "uncompile"), (Journal{"uncompile gate", "uncompile zone", "uncompile floor",
                                                   "uncompile profile"}));
    EXPECT_EQ(Only(journal, "fini"), (Journal{"fini gate"}));
    for (const std::string name : {"profile", "gate", "zone", "floor"}) {
        EXPECT_FALSE(db.GetObject<SimObject>(db.GetObjectID(name))->IsCompiled()) << name;
    }

    // Compiling again works; closing undoes it on the way.
    project.CompileForSimulation();
    EXPECT_TRUE(project.IsCompiled());
    project.Close();
    EXPECT_FALSE(project.IsCompiled());
}

TEST(ProjectCompile, TextsTranslateInTheirContexts) {
    EchoTranslator translator(false);
    LogCapture log;
    Project project;
    Open(project, [](ObjectDB& db, Settings&, IssueSet&) {
        AddLife<Rows::Profile>(db, "bad", kProfile, 0, nullptr, Behaviour{.issueCategory = 3});
        AddLife<Rows::FloorActor>(db, "floor", kActor, 2, nullptr, Behaviour{.failCompile = true});
    });
    project.CompileForSimulation();
    EXPECT_TRUE(translator.Asked("ctxProject", "Validating project: Attempt %1"));
    EXPECT_TRUE(translator.Asked("ctxProjectIssue", "%1 '%2' failed to validate and will be deleted:"));
    EXPECT_TRUE(translator.Asked("ctxProjectIssue", "Could not prepare %1 %2 for simulation... object deleted."));
}

}  // namespace
