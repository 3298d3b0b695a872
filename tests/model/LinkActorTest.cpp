// Links: the default plate, the mesh and rectangle kinds with their sizes,
// the conversion between them that keeps the goal lines, and body edits.

#include "CETestSupport.h"
#include "ModelTestSupport.h"

#include "attributes/kinds/EnumAttributeData.h"
#include "core/MsgManager.h"
#include "geometry/MeshGeometry.h"
#include "geometry/RectangleGeometry.h"
#include "math/UpVector.h"
#include "model/ObjectDBMsgs.h"
#include "model/attrs/LinkAttr.h"
#include "model/enums/LinkActorEnums.h"

#include <gtest/gtest.h>

using cetest::AddLink;
using cetest::ExpectLine;
using cetest::ExpectNear;
using cetest::IndicesOf;
using cetest::SetIndices;
using cetest::SetTransposed;
using modeltest::Store;
using walkabletest::MakePlate;

namespace {

const int kWidth = LinkAttr::Width::kAttributeID;
const int kLength = LinkAttr::Length::kAttributeID;

void SetKind(LinkActor& link, int kind) {
    link.GetAttribute(LinkAttr::GeometryType::kAttributeID)
        ->SetData(EnumAttributeData<LinkActorEnums::GeometryType>(kind));
}

double ValueOf(const LinkActor& link, int id) { return link.GetAttributeData(id).GetDouble(); }

const geometry::RectangleGeometry* RectangleOf(const LinkActor& link) {
    return link.GetBody()->GetGeometry()->AsRectangleGeometry();
}

void ExpectPoints(const std::vector<Vec3d>& expected, const std::vector<Vec3d>& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectNear(expected[i], actual[i]);
    }
}

}  // namespace

TEST(LinkActor, NewLinksShareThePlateWithGoalLinesOnItsShortEdges) {
    LinkActor first(px::GlobalID(), -1, "L1");
    LinkActor second(px::GlobalID(), -1, "L2");
    EXPECT_EQ(first.GetActorType(), 4);
    EXPECT_EQ(first.GetTypeKey(), "LinkActor");
    EXPECT_EQ(first.GetBody()->GetGeometry(), LinkActor::GetDefaultGeometry().get());
    EXPECT_EQ(second.GetBody()->GetGeometry(), first.GetBody()->GetGeometry());
    const auto box = first.GetBody()->GetGeometry()->GetBoundingBox();
    EXPECT_EQ(box.min, Vec3d(-0.5, 0.02, -1));
    EXPECT_EQ(box.max, Vec3d(0.5, 0.02, 1));
    EXPECT_EQ(first.GetAttributeData(LinkAttr::GeometryType::kAttributeID).GetInt(), 0);
    EXPECT_EQ(ValueOf(first, kWidth), 1.0);
    EXPECT_EQ(ValueOf(first, kLength), 2.0);
    EXPECT_EQ(first.GetAttributeData(CEActorAttr::Direction::kAttributeID).GetInt(), 2);
    EXPECT_FALSE(first.IsGoalLineTransposed());
    EXPECT_FALSE(first.IsRectangleShaped());
    EXPECT_EQ(first.GetBody()->GetAttribute(CEActorAttr::GoalLineTransposed::kAttributeID)->GetFlags(), 0x30u);
    EXPECT_EQ(first.GetBody()->GetAttribute(CEActorAttr::GoalVertexIndices::kAttributeID)->GetFlags(), 0u);
    ASSERT_NE(first.GetWalkableSurface(), nullptr);
    ExpectPoints({Vec3d(0.5, 0.02, -1), Vec3d(-0.5, 0.02, -1), Vec3d(-0.5, 0.02, 1), Vec3d(0.5, 0.02, 1)},
                 first.GetGoalPoints());

    const std::unique_ptr<SimObject> clone = first.Clone();
    auto* link = static_cast<LinkActor*>(clone.get());
    EXPECT_EQ(link->GetName(), "");
    EXPECT_EQ(link->GetID(), -1);
    EXPECT_FALSE(link->GetGlobalID().IsValid());
    EXPECT_EQ(link->GetBody()->GetGeometry(), LinkActor::GetDefaultGeometry().get());
}

TEST(LinkActor, ARectangleKeepsTheGoalLinesAndFollowsWidthAndLength) {
    LinkActor link(px::GlobalID(), -1, "L");
    const LineSeg3d ball = link.GetAlphaGoalLine();
    const LineSeg3d box = link.GetOmegaGoalLine();
    const std::vector<Vec3d> corners = link.GetGoalPoints();

    SetKind(link, LinkActorEnums::RectangleGeometry);
    ASSERT_NE(RectangleOf(link), nullptr);
    EXPECT_TRUE(link.IsRectangleShaped());
    EXPECT_DOUBLE_EQ(RectangleOf(link)->GetWidth(), 1.0);
    EXPECT_DOUBLE_EQ(RectangleOf(link)->GetLength(), 2.0);
    EXPECT_EQ(ValueOf(link, kWidth), 1.0);
    EXPECT_EQ(ValueOf(link, kLength), 2.0);
    EXPECT_FALSE(link.IsGoalLineTransposed());
    EXPECT_FALSE(link.HasStateFlag(SimObject::FlagUpdateGuard)) << "the guard is given back";
    ExpectPoints(corners, link.GetGoalPoints());
    ExpectLine(ball, link.GetAlphaGoalLine());
    ExpectLine(box, link.GetOmegaGoalLine());

    // Width widens the goal lines, Length moves them apart.
    link.SetWidth(3.0);
    EXPECT_DOUBLE_EQ(RectangleOf(link)->GetWidth(), 3.0);
    EXPECT_DOUBLE_EQ(RectangleOf(link)->GetLength(), 2.0);
    EXPECT_NEAR(link.GetGoalLineWidth(0), 3.0f, 1e-5);
    EXPECT_NEAR(link.GetGoalLineWidth(1), 3.0f, 1e-5);
    link.SetLength(5.0);
    EXPECT_DOUBLE_EQ(RectangleOf(link)->GetLength(), 5.0);
    const LineSeg3d a = link.GetAlphaGoalLine(), b = link.GetOmegaGoalLine();
    EXPECT_NEAR(std::abs((a.start - b.end).Dot(Vec3d(0, 0, 1))), 4.6, 1e-9);
    ExpectNear(Vec3d(1.3, 0.03, -2.3), a.start);
    ExpectNear(Vec3d(1.3, 0.03, 2.3), link.GetGoalPointPositions()[3]);

    // Sizes the rectangle refuses stay in the attribute only.
    for (const double bad : {0.0, -1.0}) {
        link.SetWidth(bad);
        EXPECT_EQ(ValueOf(link, kWidth), bad);
        EXPECT_DOUBLE_EQ(RectangleOf(link)->GetWidth(), 3.0);
        EXPECT_FALSE(link.IsAttributeEnabled(kWidth) && bad == 0.0);
    }
    link.SetWidth(3.0);
    EXPECT_TRUE(link.IsAttributeEnabled(kWidth));

    // The clone of a rectangle is a plain mesh.
    const geometry::GeometryHandle copy(link.CloneGeometry());
    ASSERT_NE(copy->AsMeshGeometry(), nullptr);
    EXPECT_EQ(copy->AsRectangleGeometry(), nullptr);
    EXPECT_FALSE(copy->AsMeshGeometry()->IsParametric());

    // Back to a mesh: the rectangle's triangles, the sizes kept.
    SetKind(link, LinkActorEnums::MeshGeometry);
    EXPECT_FALSE(link.IsRectangleShaped());
    EXPECT_FALSE(link.GetBody()->GetGeometry()->AsMeshGeometry()->IsParametric());
    EXPECT_EQ(ValueOf(link, kWidth), 3.0);
    EXPECT_EQ(ValueOf(link, kLength), 5.0);
    const auto bounds = link.GetBody()->GetGeometry()->GetBoundingBox();
    EXPECT_NEAR(bounds.max.x - bounds.min.x, 3.0, 1e-9);
    // On a mesh the sizes are only stored.
    const geometry::Geometry* mesh = link.GetBody()->GetGeometry();
    link.SetWidth(7.0);
    EXPECT_EQ(link.GetBody()->GetGeometry(), mesh);
    EXPECT_EQ(ValueOf(link, kWidth), 7.0);
}

TEST(LinkActor, SettingARectangleCopiesItsSizesButNotTheKind) {
    LinkActor link(px::GlobalID(), -1, "L");
    const boost::intrusive_ptr<geometry::RectangleGeometry> rectangle(
        new geometry::RectangleGeometry(*MakePlate(0, 0, 4, 1.5), GetUpVector()));
    link.SetGeometry(rectangle.get(), true);
    EXPECT_TRUE(link.IsRectangleShaped());
    EXPECT_EQ(ValueOf(link, kWidth), 1.5);
    EXPECT_EQ(ValueOf(link, kLength), 4.0);
    EXPECT_EQ(link.GetAttributeData(LinkAttr::GeometryType::kAttributeID).GetInt(), 0);
    // Asking for the kind it already has changes nothing.
    SetKind(link, LinkActorEnums::RectangleGeometry);
    EXPECT_EQ(link.GetBody()->GetGeometry(), rectangle.get());
}

TEST(LinkActor, GoalLinesOnTheLongSidesTurnTheRectangleSoItsWidthRunsAlongThem) {
    LinkActor link(px::GlobalID(), -1, "L");
    SetTransposed(link, true);
    const std::vector<Vec3d> corners = link.GetGoalPoints();
    ExpectPoints({Vec3d(-0.5, 0.02, -1), Vec3d(-0.5, 0.02, 1), Vec3d(0.5, 0.02, 1), Vec3d(0.5, 0.02, -1)}, corners);
    const LineSeg3d ball = link.GetAlphaGoalLine();

    SetKind(link, LinkActorEnums::RectangleGeometry);
    EXPECT_FALSE(link.IsGoalLineTransposed());
    EXPECT_TRUE(RectangleOf(link)->HasAlternateVertexOrder());
    EXPECT_DOUBLE_EQ(RectangleOf(link)->GetWidth(), 2.0);
    EXPECT_DOUBLE_EQ(RectangleOf(link)->GetLength(), 1.0);
    EXPECT_EQ(ValueOf(link, kWidth), 2.0);
    ExpectPoints(corners, link.GetGoalPoints());
    ExpectLine(ball, link.GetAlphaGoalLine());
}

TEST(LinkActor, TwoGoalPointsOnOneVertexLeaveItToTheFirst) {
    LinkActor link(px::GlobalID(), -1, "L");
    link.SetGeometry(MakePlate(-1, -1, 1, 1, 0.02).get(), true);
    const auto vertex = [&link](const Vec3d& p) { return link.FindNearestVertexIndex(p); };
    SetTransposed(link, false);
    SetIndices(link, {vertex(Vec3d(1, 0.02, -1)), vertex(Vec3d(1, 0.02, -1)), vertex(Vec3d(-1, 0.02, 1)),
                      vertex(Vec3d(1, 0.02, 1))});
    SetKind(link, LinkActorEnums::RectangleGeometry);
    ASSERT_TRUE(link.IsRectangleShaped());
    ExpectPoints({Vec3d(1, 0.02, -1), Vec3d(-1, 0.02, -1), Vec3d(-1, 0.02, 1), Vec3d(1, 0.02, 1)},
                 link.GetGoalPoints());
}

TEST(LinkActor, ConversionNeedsFourGoalVerticesOfTheMesh) {
    LinkActor link(px::GlobalID(), -1, "L");
    const geometry::Geometry* before = link.GetBody()->GetGeometry();
    SetIndices(link, {0, 1, 2});
    SetKind(link, LinkActorEnums::RectangleGeometry);
    EXPECT_EQ(link.GetBody()->GetGeometry(), before);
    EXPECT_TRUE(link.GetGoalPoints().empty());
    EXPECT_EQ(IndicesOf(link), (std::vector<int>{0, 1, 2}));
    EXPECT_FALSE(link.HasStateFlag(SimObject::FlagUpdateGuard));

    // A shape without area has no rectangle either.
    const Vec3d a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(3, 0, 0);
    const boost::intrusive_ptr<geometry::MeshGeometry> line(
        new geometry::MeshGeometry({a, b, c, d}, {{0, 1, 2}, {1, 2, 3}}));
    LinkActor flat(px::GlobalID(), -1, "F");
    flat.SetGeometry(line.get(), false);
    SetIndices(flat, {0, 1, 2, 3});
    SetKind(flat, LinkActorEnums::RectangleGeometry);
    EXPECT_EQ(flat.GetBody()->GetGeometry(), line.get());
}

TEST(LinkActor, BodyEditsAreAnnouncedAndKeepTheSizesInStep) {
    Store store;
    LinkActor* link = AddLink(*store, "L");
    SetKind(*link, LinkActorEnums::RectangleGeometry);
    std::vector<std::shared_ptr<Body>> previous;
    MsgDelegate<ObjectGeometryChangeMsg> listener;
    listener.Connect(store.db.get(), [&previous](const ObjectGeometryChangeMsg& m) { previous.push_back(m.previousBody); });

    const std::vector<int> indices = IndicesOf(*link);
    link->SwapEnds();
    ASSERT_FALSE(previous.empty());
    EXPECT_EQ(previous.front()->GetAttributeData(CEActorAttr::GoalVertexIndices::kAttributeID).GetVectorInt(), indices);

    // An edit of the rectangle itself reaches Width and Length (the
    // rectangle scales its sizes, not its height).
    link->ScaleAbout(Vec3d(), 2.0);
    EXPECT_DOUBLE_EQ(ValueOf(*link, kWidth), 2.0);
    EXPECT_DOUBLE_EQ(ValueOf(*link, kLength), 4.0);
    ExpectNear(Vec3d(-0.8, 0.03, 1.8), link->GetGoalPointPositions()[0], 1e-6);
}
