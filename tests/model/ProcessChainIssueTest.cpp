#include "ModelTestSupport.h"
#include "model/issues/ProcessChainIssue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using modeltest::AddTo;
using modeltest::EchoTranslator;
using modeltest::MakeId;
using modeltest::Store;
using modeltest::TestObject;

constexpr const char* kEnds = "Please ensure that both ends of the server are positioned above the same floor and "
                              "more than 0.2m away from the floor edge.";

TEST(ProcessChainIssue, ServerAndDispatchProblemsTakeTheSubjectAsTitle) {
    Store store;
    TestObject* server = AddTo(*store, std::make_unique<TestObject>("Check-in", 0, 20, -1, MakeId(1)));
    struct Case {
        ProcessChainIssue::Ptr issue;
        int code;
        int category;
        const char* summary;
        std::string description;
    };
    const Case cases[] = {
        {ProcessChainIssue::MakeEntranceNotOverFloor(), 10001, 3, "Server entrance not over a floor",
         std::string("The server entrance is not over a floor.  ") + kEnds},
        {ProcessChainIssue::MakeExitNotOverFloor(), 10002, 3, "Server exit not over a floor",
         std::string("The server exit is not over a floor.  ") + kEnds},
        {ProcessChainIssue::MakeEndsOverDifferentFloors(), 10003, 3,
         "Server entrance and exit not over the same floor.", kEnds},
        {ProcessChainIssue::MakeServersOverDifferentFloors(), 10004, 3,
         "Not all connected servers are over the same floor.",
         "Please ensure that all servers are positioned above the same floor."},
        {ProcessChainIssue::MakeDispatchWithoutServers(), 10006, 2,
         "Dispatch is not connected to any servers. It will not have any effect on simulation.", ""},
        {ProcessChainIssue::MakeDispatchWithOnlySources(), 10007, 2,
         "Dispatch only has source servers. It will not have any effect on simulation.", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.issue->GetCode(), c.code);
        c.issue->SetSubjectGlobalID(server->GetGlobalID());
        const CompiledIssue out = c.issue->Compile(store.db);
        EXPECT_EQ(out.category, c.category);
        EXPECT_EQ(out.title, "Check-in");
        EXPECT_EQ(out.subject, server->GetGlobalID());
        EXPECT_EQ(out.summary, c.summary);
        EXPECT_EQ(out.description, c.description);
    }
    const CompiledIssue other = ProcessChainIssue(10009).Compile(store.db);
    EXPECT_EQ(other.title + other.summary + other.description, "");
    EXPECT_EQ(ProcessChainIssue(10006).GetCategory(), IssueEnums::CategoryError);
}

TEST(ProcessChainIssue, ServerListsAreNamedInOrderAndReferenced) {
    Store store;
    AddTo(*store, std::make_unique<TestObject>("Source%2", 0, 20, -1, MakeId(1)));
    AddTo(*store, std::make_unique<TestObject>("Sink", 0, 20, -1, MakeId(2)));
    const std::vector<px::GlobalID> servers = {MakeId(1), MakeId(3), MakeId(2)};

    const ProcessChainIssue::Ptr floorless = ProcessChainIssue::MakeFloorlessServers(servers);
    floorless->SetSubjectText("Dispatch 1");
    CompiledIssue out = floorless->Compile(store.db);
    EXPECT_EQ(out.category, 3);
    EXPECT_EQ(out.title, "Dispatch 1");
    EXPECT_EQ(out.summary, "Not all connected servers are positioned over a valid floor.");
    // A name holding "%2" is shown as it is; an unknown server as "<unknown>".
    EXPECT_EQ(out.description,
              "The following servers are not correctly positioned over a valid floor: Source%2,<unknown>,Sink");
    EXPECT_EQ(out.references, servers);

    const ProcessChainIssue::Ptr loop = ProcessChainIssue::MakeClosedLoop({MakeId(2), MakeId(1)});
    loop->SetSubjectText("Dispatch 1");
    out = loop->Compile(store.db);
    EXPECT_EQ(out.category, 3);
    EXPECT_EQ(out.title, "Process Chain");
    EXPECT_EQ(out.summary, "Servers connected in closed loop.");
    EXPECT_EQ(out.description, "The process chain does not have a start entry point and is connected only to "
                               "itself.  Servers: Sink,Source%2");
    EXPECT_EQ(loop->GetData("InaccessibleServers").GetVectorGlobalID(), (std::vector<px::GlobalID>{MakeId(2), MakeId(1)}));
    EXPECT_EQ(ProcessChainIssue::MakeClosedLoop({})->Compile(store.db).description,
              "The process chain does not have a start entry point and is connected only to itself.  Servers: ");
}

TEST(ProcessChainIssue, OnlyTheClosedLoopTitleStaysUntranslated) {
    EchoTranslator translator;
    const CompiledIssue loop = ProcessChainIssue::MakeClosedLoop({})->Compile(nullptr);
    EXPECT_EQ(loop.title, "Process Chain");
    EXPECT_EQ(loop.summary, "ctxServerIssue|Servers connected in closed loop.");
    const CompiledIssue exit = ProcessChainIssue::MakeExitNotOverFloor()->Compile(nullptr);
    EXPECT_EQ(exit.summary, "ctxServerIssue|Server exit not over a floor");
}

}  // namespace
