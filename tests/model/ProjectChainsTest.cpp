#include "ProjectTestSupport.h"

#include "attributes/IssueSet.h"
#include "attributes/SingleValueAttributeData.h"
#include "model/Dispatch.h"
#include "model/ObjectDB.h"
#include "model/actors/ServerActor.h"
#include "model/attrs/ServerAttr.h"
#include "model/issues/ProcessChainIssue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using projecttest::FunctionSource;
namespace SA = ServerAttr;

void Open(Project& project, FunctionSource::Loader loader) {
    FunctionSource source(std::move(loader));
    IssueSet issues;
    project.OpenFromData(source, issues);
}

void Link(SimObject& server, int attributeId, const SimObject& dispatch) {
    server.GetAttribute(attributeId)->SetData(GlobalIDAttributeData(dispatch.GetGlobalID()));
}

}  // namespace

TEST(ProcessChains, WithoutServersEveryChainIsReached) {
    Project project;
    Open(project, [](ObjectDB& db, Settings&, IssueSet&) {
        db.AddObject(std::make_unique<Dispatch>(px::GlobalID(), -1, "D"));
    });
    IssueSet issues;
    EXPECT_TRUE(project.CheckProcessChains(issues));
    EXPECT_TRUE(issues.GetIssues().empty());
}

TEST(ProcessChains, AClosedLoopIsOneIssueNamingItsServers) {
    Project project;
    Open(project, [](ObjectDB& db, Settings&, IssueSet&) {
        auto* d1 = db.AddObject(std::make_unique<Dispatch>(px::GlobalID(), -1, "D1"));
        auto* d2 = db.AddObject(std::make_unique<Dispatch>(px::GlobalID(), -1, "D2"));
        auto* d3 = db.AddObject(std::make_unique<Dispatch>(px::GlobalID(), -1, "D3"));
        auto* a = db.AddObject(std::make_unique<ServerActor>(px::GlobalID(), -1, "A"));
        auto* b = db.AddObject(std::make_unique<ServerActor>(px::GlobalID(), -1, "B"));
        // A feeds B through D1, B feeds A through D2: no entry point.
        Link(*a, SA::SinkDispatch::kAttributeID, *d1);
        Link(*b, SA::SourceDispatch::kAttributeID, *d1);
        Link(*b, SA::SinkDispatch::kAttributeID, *d2);
        Link(*a, SA::SourceDispatch::kAttributeID, *d2);
        // C starts a chain to a disabled E, which still counts as reached.
        auto* c = db.AddObject(std::make_unique<ServerActor>(px::GlobalID(), -1, "C"));
        auto* e = db.AddObject(std::make_unique<ServerActor>(px::GlobalID(), -1, "E"));
        Link(*c, SA::SinkDispatch::kAttributeID, *d3);
        Link(*e, SA::SourceDispatch::kAttributeID, *d3);
        e->SetEnabled(false);
    });
    const ObjectDB& db = *project.GetObjectDB();
    const auto idOf = [&db](const std::string& name) { return db.GetObject<SimObject>(db.GetObjectID(name))->GetGlobalID(); };
    IssueSet issues;
    EXPECT_FALSE(project.CheckProcessChains(issues));
    ASSERT_EQ(issues.GetIssues().size(), 1u);
    EXPECT_EQ(issues.GetIssues()[0]->GetCode(), ProcessChainIssue::ClosedLoop);
    std::vector<px::GlobalID> listed = issues.GetIssues()[0]->GetData("InaccessibleServers").GetVectorGlobalID();
    std::sort(listed.begin(), listed.end());
    std::vector<px::GlobalID> expected{idOf("A"), idOf("B")};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);

    // Breaking the loop makes A an entry point again.
    db.GetObject<Dispatch>(db.GetObjectID(idOf("D2")))->SetSources({});
    IssueSet again;
    EXPECT_TRUE(project.CheckProcessChains(again));
}
