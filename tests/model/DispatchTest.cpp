#include "ModelTestSupport.h"
#include "WalkableTestSupport.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "geometry/CylinderGeometry.h"
#include "geometry/PipeGeometry.h"
#include "model/Dispatch.h"
#include "model/ObjectColors.h"
#include "model/actors/ServerActor.h"
#include "model/attrs/DispatchAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/ServerAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/issues/ProcessChainIssue.h"
#include "model/issues/ReferenceAttributeIssue.h"
#include "model/scene/Body.h"

#include <gtest/gtest.h>

#include <algorithm>

using modeltest::MakeId;
using modeltest::Store;

namespace {

namespace SA = ServerAttr;
namespace DA = DispatchAttr;

ServerActor* AddServer(ObjectDB& db, const std::string& name) {
    return static_cast<ServerActor*>(db.AddObject(std::make_unique<ServerActor>(px::GlobalID(), -1, name)));
}

Dispatch* AddDispatch(ObjectDB& db, const std::string& name) {
    return static_cast<Dispatch*>(db.AddObject(std::make_unique<Dispatch>(px::GlobalID(), -1, name)));
}

void SetFloors(ServerActor& server, const px::GlobalID& entrance, const px::GlobalID& exit) {
    server.GetAttribute(SA::EntranceFloor::kAttributeID)->SetData(GlobalIDAttributeData(entrance));
    server.GetAttribute(SA::ExitFloor::kAttributeID)->SetData(GlobalIDAttributeData(exit));
}

std::vector<int> Codes(const IssueSet& issues) {
    std::vector<int> codes;
    for (const auto& issue : issues.GetIssues()) codes.push_back(issue->GetCode());
    return codes;
}

const px::GlobalID& SourceOf(const ServerActor& server) {
    return server.GetAttributeData(SA::SourceDispatch::kAttributeID).GetGlobalIDRef();
}

const px::GlobalID& SinkOf(const ServerActor& server) {
    return server.GetAttributeData(SA::SinkDispatch::kAttributeID).GetGlobalIDRef();
}

int HandleCountOf(const SimObject& object) {
    return object.GetAttributeData(SceneObjectAttr::HandleChangeCount::kAttributeID).GetInt();
}

}  // namespace

TEST(Dispatch, NewDispatchIsACylinderOfTypeTen) {
    Dispatch dispatch(px::GlobalID(), -1, "D");
    EXPECT_EQ(dispatch.GetObjectType(), 10);
    EXPECT_EQ(dispatch.GetObjectSubType(), 0);
    EXPECT_EQ(dispatch.AsDispatch(), &dispatch);
    const auto* cylinder = dispatch.GetBody()->GetGeometryAtIndex(0)->AsCylinderGeometry();
    ASSERT_NE(cylinder, nullptr);
    EXPECT_EQ(cylinder->GetPosition(), Vec3d(0, 0.02, 0));
    EXPECT_DOUBLE_EQ(cylinder->GetRadius(), 0.1);
    EXPECT_DOUBLE_EQ(cylinder->GetHeight(), 0.075);
    EXPECT_EQ(dispatch.GetAttribute(DA::Sources::kAttributeID)->GetFlags(), 0x40u);
    EXPECT_EQ(dispatch.GetAttribute(DA::Sinks::kAttributeID)->GetFlags(), 0x40u);
    EXPECT_EQ(dispatch.GetAttributeData(DA::AssignTypePrimary::kAttributeID).GetInt(), 1);
    EXPECT_EQ(dispatch.GetAttributeData(DA::AssignTypeSecondary::kAttributeID).GetInt(), 2);
    EXPECT_TRUE(dispatch.IsEnabled());
    EXPECT_TRUE(dispatch.IsVisible());
    EXPECT_NE(dynamic_cast<Dispatch*>(dispatch.Clone().get()), nullptr);

    const auto& sinks = *dispatch.GetAttribute(DA::Sinks::kAttributeID);
    EXPECT_EQ(sinks.GetIssueText5(), "Only disabled servers are chosen");
    EXPECT_NE(sinks.GetMissingValueText().find("No chosen sink servers."), std::string::npos);
    EXPECT_EQ(dispatch.GetAttribute(DA::Sources::kAttributeID)->GetIssueText5(), "");

    // Only servers may be listed.
    Store store;
    ServerActor* server = AddServer(*store, "S");
    FloorActor* floor = walkabletest::AddFloor(*store, "F", walkabletest::MakePlate(0, 0, 1, 1));
    const auto& filter = *sinks.GetTraits().GetObjectFilter(1);
    EXPECT_TRUE(filter->Includes(server));
    EXPECT_FALSE(filter->Includes(floor));
    EXPECT_FALSE(filter->Includes(&dispatch));
}

TEST(Dispatch, ValidationReportsFloorsAndMissingSinks) {
    Store store;
    Dispatch* dispatch = AddDispatch(*store, "D");
    IssueSet issues;
    EXPECT_FALSE(dispatch->Validate(issues));
    ASSERT_EQ(Codes(issues), std::vector<int>{ProcessChainIssue::DispatchWithoutServers});
    EXPECT_EQ(issues.GetIssues()[0]->GetCategory(), 2);
    EXPECT_EQ(issues.GetIssues()[0]->GetData("SubjectGlobalID").GetGlobalID(), dispatch->GetGlobalID());

    ServerActor* a = AddServer(*store, "A");
    ServerActor* b = AddServer(*store, "B");
    ServerActor* c = AddServer(*store, "C");
    SetFloors(*a, MakeId(1), MakeId(1));
    SetFloors(*b, MakeId(1), MakeId(1));
    SetFloors(*c, MakeId(2), MakeId(2));
    dispatch->SetSources({a->GetGlobalID()});
    issues = IssueSet();
    EXPECT_FALSE(dispatch->Validate(issues));
    EXPECT_EQ(Codes(issues), std::vector<int>{ProcessChainIssue::DispatchWithOnlySources});
    EXPECT_EQ(issues.GetIssues()[0]->GetCategory(), 2);

    dispatch->SetSinks({b->GetGlobalID()});
    issues = IssueSet();
    EXPECT_TRUE(dispatch->Validate(issues));
    EXPECT_TRUE(issues.GetIssues().empty());

    // Two sink floors.
    dispatch->SetSinks({b->GetGlobalID(), c->GetGlobalID()});
    issues = IssueSet();
    EXPECT_FALSE(dispatch->Validate(issues));
    EXPECT_EQ(Codes(issues), std::vector<int>{ProcessChainIssue::ServersOverDifferentFloors});
    // A disabled server takes no part.
    c->SetEnabled(false);
    issues = IssueSet();
    EXPECT_TRUE(dispatch->Validate(issues));
    c->SetEnabled(true);

    // Floorless: the source's exit and the sink's entrance count, sources
    // first.
    SetFloors(*a, MakeId(1), px::GlobalID());
    SetFloors(*c, px::GlobalID(), MakeId(1));
    issues = IssueSet();
    EXPECT_FALSE(dispatch->Validate(issues));
    ASSERT_EQ(Codes(issues), std::vector<int>{ProcessChainIssue::FloorlessServers});
    EXPECT_EQ(issues.GetIssues()[0]->GetData("FloorlessServers").GetVectorGlobalID(),
              (std::vector<px::GlobalID>{a->GetGlobalID(), c->GetGlobalID()}));
}

TEST(Dispatch, AttributeChecksOfTheSinks) {
    Store store;
    Dispatch* dispatch = AddDispatch(*store, "D");
    IssueSet issues;
    dispatch->SimObject::Validate(issues);
    EXPECT_TRUE(issues.GetIssues().empty()) << "empty lists are allowed";

    // The empty-allowed flag keeps the attribute check quiet about disabled
    // sinks; the dispatch itself reports a list of only disabled sinks, with
    // the sinks' own texts, and stays quiet while one sink is enabled.
    ServerActor* server = AddServer(*store, "S");
    ServerActor* other = AddServer(*store, "T");
    dispatch->SetSinks({server->GetGlobalID(), other->GetGlobalID()});
    server->SetEnabled(false);
    issues = IssueSet();
    dispatch->SimObject::Validate(issues);
    EXPECT_TRUE(issues.GetIssues().empty());
    issues = IssueSet();
    dispatch->Validate(issues);
    const std::vector<int> codes = Codes(issues);
    EXPECT_EQ(std::count(codes.begin(), codes.end(), 6014), 0) << "one sink is still enabled";

    other->SetEnabled(false);
    issues = IssueSet();
    EXPECT_FALSE(dispatch->Validate(issues));
    ASSERT_EQ(Codes(issues), std::vector<int>{6014});
    const auto& issue = issues.GetIssues()[0];
    EXPECT_EQ(issue->GetCode(), 6014);
    EXPECT_EQ(issue->GetData("SubjectGlobalID").GetGlobalID(), dispatch->GetGlobalID());
    EXPECT_EQ(issue->GetData("AttributeTitle").GetString(), "Only disabled servers are chosen");
    EXPECT_EQ(issue->GetData("AttributeDescription").GetString().rfind("All chosen sink servers are disabled.", 0), 0u);
}

TEST(Dispatch, ListsAndServerLinksFollowEachOther) {
    Store store;
    Dispatch* a = AddDispatch(*store, "A");
    Dispatch* b = AddDispatch(*store, "B");
    ServerActor* s = AddServer(*store, "S");
    ServerActor* t = AddServer(*store, "T");

    a->SetSources({s->GetGlobalID()});
    EXPECT_EQ(SinkOf(*s), a->GetGlobalID());
    a->SetSources({});
    EXPECT_FALSE(SinkOf(*s).IsValid());

    // A server's SourceDispatch A -> B moves it between the Sinks, once.
    s->GetAttribute(SA::SourceDispatch::kAttributeID)->SetData(GlobalIDAttributeData(a->GetGlobalID()));
    EXPECT_EQ(a->GetSinks(), std::vector<px::GlobalID>{s->GetGlobalID()});
    s->GetAttribute(SA::SourceDispatch::kAttributeID)->SetData(GlobalIDAttributeData(b->GetGlobalID()));
    EXPECT_TRUE(a->GetSinks().empty());
    EXPECT_EQ(b->GetSinks(), std::vector<px::GlobalID>{s->GetGlobalID()});

    // Listing it in A's Sinks takes it from B's.
    a->AddSink(s->GetGlobalID());
    EXPECT_EQ(SourceOf(*s), a->GetGlobalID());
    EXPECT_TRUE(b->GetSinks().empty());
    a->AddSink(s->GetGlobalID());
    EXPECT_EQ(a->GetSinks().size(), 1u);

    // SinkDispatch feeds the Sources.
    t->GetAttribute(SA::SinkDispatch::kAttributeID)->SetData(GlobalIDAttributeData(a->GetGlobalID()));
    EXPECT_TRUE(a->HasSource(t->GetGlobalID()));
    a->RemoveSource(t->GetGlobalID());
    EXPECT_FALSE(SinkOf(*t).IsValid());
    EXPECT_FALSE(a->HasSource(t->GetGlobalID()));
    EXPECT_EQ(a->GetServerCount(), 1);
    EXPECT_FALSE(a->HasStateFlag(SimObject::FlagUpdateGuard));

    // A name that is no dispatch is skipped.
    t->GetAttribute(SA::SinkDispatch::kAttributeID)->SetData(GlobalIDAttributeData(MakeId(99)));
    EXPECT_EQ(a->GetServerCount(), 1);
}

TEST(Dispatch, ServersStartedInAStoreJoinTheirDispatches) {
    Store store;
    Dispatch* dispatch = AddDispatch(*store, "D");
    auto loose = std::make_unique<ServerActor>(px::GlobalID(), -1, "S");
    loose->GetAttribute(SA::SourceDispatch::kAttributeID)->SetData(GlobalIDAttributeData(dispatch->GetGlobalID()));
    loose->GetAttribute(SA::SinkDispatch::kAttributeID)->SetData(GlobalIDAttributeData(dispatch->GetGlobalID()));
    EXPECT_EQ(dispatch->GetServerCount(), 0) << "outside a store nothing is linked";
    SimObject* server = store->AddObject(std::move(loose));
    server->Init(nullptr);
    EXPECT_TRUE(dispatch->HasSink(server->GetGlobalID()));
    EXPECT_TRUE(dispatch->HasSource(server->GetGlobalID()));
    EXPECT_EQ(dispatch->GetServerCount(), 2);
}

TEST(Dispatch, UsableDispatchNeedsEnabledAndSinks) {
    Store store;
    Dispatch* dispatch = AddDispatch(*store, "D");
    ServerActor* server = AddServer(*store, "S");
    ServerActor* other = AddServer(*store, "T");
    EXPECT_FALSE(server->HasUsableDispatch(dispatch->GetGlobalID()));
    dispatch->AddSource(other->GetGlobalID());
    EXPECT_FALSE(server->HasUsableDispatch(dispatch->GetGlobalID()));
    dispatch->AddSink(other->GetGlobalID());
    EXPECT_TRUE(server->HasUsableDispatch(dispatch->GetGlobalID()));
    dispatch->SetEnabled(false);
    EXPECT_FALSE(server->HasUsableDispatch(dispatch->GetGlobalID()));
}

TEST(Dispatch, ChangesRedrawOnBothSides) {
    Store store;
    Dispatch* dispatch = AddDispatch(*store, "D");
    ServerActor* server = AddServer(*store, "S");
    dispatch->Init(nullptr);
    server->Init(nullptr);
    server->SetSourceDispatch(dispatch->GetGlobalID());
    ASSERT_TRUE(dispatch->HasSink(server->GetGlobalID()));
    int serverHandles = HandleCountOf(*server);
    dispatch->SetEnabled(false);
    EXPECT_GT(HandleCountOf(*server), serverHandles) << "the server hears its dispatch";
    serverHandles = HandleCountOf(*server);
    const int dispatchHandles = HandleCountOf(*dispatch);
    server->Translate(Vec3d(1, 0, 0));
    EXPECT_GT(HandleCountOf(*dispatch), dispatchHandles) << "the dispatch hears its server move";
}

TEST(Dispatch, HandleRolesAndCount) {
    Store store;
    Dispatch* dispatch = AddDispatch(*store, "D");
    std::vector<px::GlobalID> sources, sinks;
    for (int i = 0; i < 2; ++i) sources.push_back(AddServer(*store, "Src" + std::to_string(i))->GetGlobalID());
    for (int i = 0; i < 3; ++i) sinks.push_back(AddServer(*store, "Snk" + std::to_string(i))->GetGlobalID());
    dispatch->SetSources(sources);
    dispatch->SetSinks(sinks);
    EXPECT_EQ(dispatch->GetHandleKinds(), 2048);
    EXPECT_EQ(dispatch->GetHandleCount(2048), 6);
    EXPECT_EQ(dispatch->GetHandleCount(1024), 0);
    const std::vector<int> roles{2, 2, 3, 3, 3, 4, 0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(dispatch->GetHandleType(geometry::ComponentID(dispatch->GetID(), 2048, -1, i)), roles[i]) << i;
    }
    EXPECT_EQ(dispatch->GetHandleType(geometry::ComponentID(dispatch->GetID(), 2048, -1, -1)), 0);
    EXPECT_EQ(dispatch->GetHandleType(geometry::ComponentID(dispatch->GetID(), 1024, -1, 0)), 0);

    // The centre stands for the cylinder.
    const auto own = dispatch->GetOwnHandleComponents({geometry::ComponentID(dispatch->GetID(), 2048, -1, 5)});
    ASSERT_FALSE(own.empty());
    EXPECT_EQ(own.back(), geometry::ComponentID(dispatch->GetID(), 2, 0, 0));

    // Links and the centre are drawn; an index beyond them is not.
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(dispatch->CreateOverlayItems(geometry::ComponentID(dispatch->GetID(), 2048, -1, i))) << i;
    }
    const HandlePtr centre = dispatch->CreateOverlayItems(geometry::ComponentID(dispatch->GetID(), 2048, -1, 5));
    ASSERT_EQ(centre->items.size(), 2u);
    EXPECT_FALSE(centre->items[0].drawFlag) << "sources and sinks are enabled";
    EXPECT_EQ(centre->items[0].color, Color(0, 1, 0, 1));
    EXPECT_FALSE(dispatch->CreateOverlayItems(geometry::ComponentID(dispatch->GetID(), 2048, -1, 6)));
    Dispatch loose(px::GlobalID(), -1, "L");
    EXPECT_FALSE(loose.CreateOverlayItems(geometry::ComponentID(-1, 2048, -1, 0))) << "outside a store";
}

TEST(Dispatch, LinksRunFromTheServerToTheCentre) {
    Store store;
    Dispatch* dispatch = AddDispatch(*store, "D");
    ServerActor* server = AddServer(*store, "S");
    dispatch->AddSource(server->GetGlobalID());
    // In line with the exit: two points. Off to the side: an arc first.
    for (const Vec3d& centre : {Vec3d(0, 0.02, 3), Vec3d(2, 0.02, 3)}) {
        const geometry::GeometryHandle cylinder(new geometry::CylinderGeometry(centre, 0.1, 0.075));
        dispatch->SetGeometry(cylinder.get(), false);
        const HandlePtr link = dispatch->CreateOverlayItems(geometry::ComponentID(dispatch->GetID(), 2048, -1, 0));
        ASSERT_TRUE(link);
        const auto* pipe = dynamic_cast<const geometry::PipeGeometry*>(link->items[0].geometry.get());
        ASSERT_NE(pipe, nullptr);
        const auto& points = pipe->GetVertices();
        EXPECT_EQ(points.front(), server->GetExitPoint());
        EXPECT_EQ(points.back(), centre);
        if (centre.x == 0) {
            EXPECT_EQ(points.size(), 2u);
        } else {
            EXPECT_GT(points.size(), 2u);
        }
    }
    // Colours: a floorless server grey, one over a floor the default colour,
    // a disabled dispatch light grey.
    const geometry::ComponentID link(dispatch->GetID(), 2048, -1, 0);
    const Color own = dispatch->GetAttribute(SimObjectAttr::ObjectColor::kAttributeID)->GetDefaultData().GetColor();
    EXPECT_EQ(dispatch->CreateOverlayItems(link)->items[0].color, GetGreyColor());
    SetFloors(*server, MakeId(1), MakeId(1));
    EXPECT_EQ(dispatch->CreateOverlayItems(link)->items[0].color, own);
    dispatch->SetEnabled(false);
    EXPECT_EQ(dispatch->CreateOverlayItems(link)->items[0].color, GetLightGreyColor());
    const HandlePtr centre = dispatch->CreateOverlayItems(geometry::ComponentID(dispatch->GetID(), 2048, -1, 1));
    EXPECT_TRUE(centre->items[0].drawFlag) << "no sink";
    EXPECT_EQ(centre->items[0].color, GetLightGreyColor());
    EXPECT_EQ(centre->items[1].secondColor, GetLightGreyColor());
}

TEST(Dispatch, DefaultPosition) {
    Store store;
    Dispatch* dispatch = AddDispatch(*store, "D");
    EXPECT_EQ(dispatch->ComputeDefaultPosition(), Vec3d(0, 0, 0));
    ServerActor* source = AddServer(*store, "S");
    dispatch->SetSources({source->GetGlobalID()});
    EXPECT_EQ(dispatch->ComputeDefaultPosition(), source->GetExitPoint() + source->GetExitDirection());
    // An unresolved sink counts in no divisor while nothing of its side is found.
    dispatch->SetSinks({MakeId(77)});
    EXPECT_EQ(dispatch->ComputeDefaultPosition(), source->GetExitPoint() + source->GetExitDirection());
    ServerActor* sink = AddServer(*store, "T");
    sink->Translate(Vec3d(4, 0, 0));
    dispatch->SetSinks({sink->GetGlobalID()});
    const Vec3d expected =
        ((source->GetExitPoint() + source->GetExitDirection()) + (sink->GetEntrancePoint() - sink->GetEntranceDirection())) *
        0.5;
    EXPECT_EQ(dispatch->ComputeDefaultPosition(), expected);
    dispatch->ResetToDefaultGeometry();
    EXPECT_EQ(dispatch->GetBody()->GetGeometryAtIndex(0)->AsCylinderGeometry()->GetPosition(), expected);
}
