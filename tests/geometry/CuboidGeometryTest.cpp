#include "geometry/CuboidGeometry.h"

#include "core/XmlTree.h"
#include "math/Axis3d.h"
#include "math/Curve3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"
#include "math/Quad3d.h"
#include "math/Segment3d.h"

#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace geometry {
namespace {

using test::MakeBeam;
using test::MakeRay;

const std::array<Vec3d, 8> kUnit = {Vec3d(0, 0, 0), Vec3d(0, 0, 1), Vec3d(1, 0, 0), Vec3d(1, 0, 1),
                                    Vec3d(0, 1, 0), Vec3d(0, 1, 1), Vec3d(1, 1, 0), Vec3d(1, 1, 1)};

constexpr int V = GeometryEnums::ComponentVertex;
constexpr int E = GeometryEnums::ComponentEdge;
constexpr int F = GeometryEnums::ComponentBoxFace;
const ComponentID kWhole = ComponentID::S_WholeObject();

std::string VerticesText(const CuboidGeometry& box) {
    xml::Group group("Geometry0");
    EXPECT_TRUE(box.WriteXml(&group));
    const xml::Element* element = group.GetElement("Vertices");
    return element ? element->GetValue() : "";
}

// Every face's normal points away from the box's centre.
bool FacesWindOutward(const CuboidGeometry& box) {
    const Vec3d centre = box.GetCentroid().first;
    for (int face = 0; face < 6; ++face) {
        const Quad3d quad = box.GetFaceQuad(face);
        if (!(quad.GetNormal().Dot(quad.GetCenter() - centre) > 0)) return false;
    }
    return true;
}

TEST(CuboidGeometry, ConstructionAndCornerOrder) {
    const CuboidGeometry unit;
    EXPECT_EQ(unit.GetCorners(), kUnit);
    const CuboidGeometry fromBox(BoundingBoxImpl<Vec3d>({-1, -2, -3}, {4, 5, 6}));
    for (int i = 0; i < 8; ++i) {
        const Vec3d expected((i & 2) ? 4 : -1, (i & 4) ? 5 : -2, (i & 1) ? 6 : -3);
        EXPECT_EQ(fromBox.GetCorner(i), expected) << i;
    }
    EXPECT_EQ(fromBox.GetCorner(8), Vec3d());
    EXPECT_EQ(fromBox.GetCorner(-1), Vec3d());

    CuboidGeometry set;
    std::array<Vec3d, 8> moved = kUnit;
    for (Vec3d& c : moved) c += Vec3d(2, 0, 0);
    set.SetCorners(moved);
    EXPECT_EQ(CuboidGeometry(moved).GetCorners(), set.GetCorners());

    const boost::intrusive_ptr<CuboidGeometry> held(new CuboidGeometry(set));
    const CuboidGeometry copy(*held);
    EXPECT_EQ(copy.GetReferenceCount(), 0);
    EXPECT_EQ(copy.GetCorners(), moved);
    GeometryHandle clone(held->Clone());
    EXPECT_TRUE(clone->IsEqual(held.get(), 0.0));
    EXPECT_EQ(clone->GetTypeName(), "CuboidGeometry");
    EXPECT_EQ(clone->AsCuboidGeometry(), clone.get());
    EXPECT_NE(clone->AsTransformableGeometry(), nullptr);
    EXPECT_EQ(clone->AsMeshGeometry(), nullptr);
}

TEST(CuboidGeometry, XmlRoundTrip) {
    const CuboidGeometry unit;
    xml::Group group("Geometry0");
    ASSERT_TRUE(unit.WriteXml(&group));
    EXPECT_EQ(group.GetElement("GeometryType")->GetValue(), "CuboidGeometry");
    EXPECT_EQ(group.GetElement("GeometryType")->GetType(), 3);
    EXPECT_EQ(group.GetElement("Vertices")->GetType(), 2);
    EXPECT_EQ(VerticesText(unit),
              "[0.000000,0.000000,0.000000,0.000000,0.000000,1.000000,1.000000,0.000000,0.000000,"
              "1.000000,0.000000,1.000000,0.000000,1.000000,0.000000,0.000000,1.000000,1.000000,"
              "1.000000,1.000000,0.000000,1.000000,1.000000,1.000000]");
    EXPECT_FALSE(unit.WriteXml(nullptr));

    CuboidGeometry read(BoundingBoxImpl<Vec3d>({5, 5, 5}, {6, 6, 6}));
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(read.GetCorners(), kUnit);

    // Other corners, with a negative zero that the list keeps.
    std::array<Vec3d, 8> corners = kUnit;
    corners[0] = Vec3d(-0.0, -1.25, 1e6);
    corners[7] = Vec3d(3.5, -0.000001, 2);
    const CuboidGeometry odd(corners);
    const std::string text = VerticesText(odd);
    EXPECT_EQ(text.substr(0, 36), "[-0.000000,-1.250000,1000000.000000,");
    xml::Group oddGroup("Geometry0");
    odd.WriteXml(&oddGroup);
    CuboidGeometry back;
    ASSERT_TRUE(back.ReadXml(&oddGroup));
    EXPECT_EQ(back.GetCorners(), corners);
    EXPECT_TRUE(std::signbit(back.GetCorner(0).x));
}

TEST(CuboidGeometry, XmlReadOfBadVertices) {
    const std::string numbers24 = "1,1,1,1,1,2,2,1,1,2,1,2,1,2,1,1,2,2,2,2,1,2,2,2";
    const struct {
        const char* name;
        const char* text;  // nullptr: no element
        bool result;
        bool unitBox;
    } cases[] = {
        {"24 numbers", "[1,1,1,1,1,2,2,1,1,2,1,2,1,2,1,1,2,2,2,2,1,2,2,2]", true, false},
        {"24 without brackets", "1,1,1,1,1,2,2,1,1,2,1,2,1,2,1,1,2,2,2,2,1,2,2,2", true, false},
        {"23 numbers", "[1,1,1,1,1,2,2,1,1,2,1,2,1,2,1,1,2,2,2,2,1,2,2]", true, true},
        {"25 numbers", "[1,1,1,1,1,2,2,1,1,2,1,2,1,2,1,1,2,2,2,2,1,2,2,2,2]", true, true},
        {"empty", "", true, true},
        {"garbage", "not a box", true, true},
        {"no element", nullptr, false, true},
    };
    for (const auto& c : cases) {
        xml::Group group("Geometry0");
        if (c.text) group.AddElement(std::make_unique<xml::Element>("Vertices", c.text, xml::RealType));
        CuboidGeometry box(BoundingBoxImpl<Vec3d>({5, 5, 5}, {6, 6, 6}));
        EXPECT_EQ(box.ReadXml(&group), c.result) << c.name;
        if (c.unitBox) {
            EXPECT_EQ(box.GetCorners(), kUnit) << c.name;
        } else {
            EXPECT_EQ(box.GetCorners(), CuboidGeometry(BoundingBoxImpl<Vec3d>({1, 1, 1}, {2, 2, 2})).GetCorners())
                << c.name;
        }
    }
    CuboidGeometry box;
    EXPECT_FALSE(box.ReadXml(nullptr));
    // Unreadable items count as 0, so a malformed list of 24 still gives a box.
    xml::Group group("Geometry0");
    group.AddElement(std::make_unique<xml::Element>("Vertices", "[x" + numbers24.substr(1) + "]", xml::RealType));
    ASSERT_TRUE(box.ReadXml(&group));
    EXPECT_EQ(box.GetCorner(0), Vec3d(0, 1, 1));
}

TEST(CuboidGeometry, ContainsPoint) {
    CuboidGeometry box;
    const struct {
        const char* name;
        Vec3d point;
        bool inside;
    } cases[] = {
        {"centre", {0.5, 0.5, 0.5}, true},
        {"on the top face", {0.5, 1, 0.5}, true},
        {"on an edge", {1, 1, 0.5}, true},
        {"1e-9 below", {0.5, -1e-9, 0.5}, false},
        {"1e-9 above", {0.5, 1 + 1e-9, 0.5}, false},
        {"1e-9 beyond max x", {1 + 1e-9, 0.5, 0.5}, false},
        {"1e-9 before min x", {-1e-9, 0.5, 0.5}, false},
        {"1e-9 beyond max z", {0.5, 0.5, 1 + 1e-9}, false},
        {"1e-9 before min z", {0.5, 0.5, -1e-9}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(box.ContainsPoint(c.point), c.inside) << c.name;
    for (const Vec3d& corner : kUnit) EXPECT_TRUE(box.ContainsPoint(corner)) << corner;

    // A sheared box still tests its own faces.
    box.TranslateComponents({{-1, F, -1, 1}}, {0.5, 0, 0});  // top moved by +0.5 in x
    EXPECT_TRUE(box.ContainsPoint({1.4, 0.9, 0.5}));
    EXPECT_FALSE(box.ContainsPoint({0.1, 0.9, 0.5}));
}

TEST(CuboidGeometry, ComponentQueries) {
    const CuboidGeometry box(BoundingBoxImpl<Vec3d>({0, 0, 0}, {2, 3, 4}));
    EXPECT_EQ(box.GetVertexPosition({-1, V, -1, 7}), Vec3d(2, 3, 4));
    EXPECT_EQ(box.GetVertexPosition({-1, V, -1, 8}), Vec3d());
    EXPECT_EQ(box.GetVertexPosition({-1, E, -1, 7}), Vec3d());

    const struct {
        int edge;
        int from, to;
    } edges[] = {{0, 0, 1}, {1, 1, 3}, {2, 3, 2}, {3, 2, 0}, {4, 4, 5},  {5, 5, 7},
                 {6, 7, 6}, {7, 6, 4}, {8, 0, 4}, {9, 1, 5}, {10, 3, 7}, {11, 2, 6}};
    for (const auto& e : edges) {
        const LineSeg3d segment = box.GetEdgeSegment({-1, E, -1, e.edge});
        EXPECT_EQ(segment.start, box.GetCorner(e.from)) << e.edge;
        EXPECT_EQ(segment.end, box.GetCorner(e.to)) << e.edge;
        const Curve3d shape = box.GetComponentShape({-1, E, -1, e.edge});
        ASSERT_EQ(shape.GetKind(), Curve3d::kLine);
        EXPECT_EQ(shape.GetLine()->start, segment.start);
        EXPECT_EQ(shape.GetLine()->end, segment.end);
    }
    for (const ComponentID& id : {ComponentID(-1, E, -1, 12), ComponentID(-1, E, -1, -1), ComponentID(-1, V, -1, 0)}) {
        const LineSeg3d zero = box.GetEdgeSegment(id);
        EXPECT_EQ(zero.start, Vec3d());
        EXPECT_EQ(zero.end, Vec3d());
        const Curve3d shape = box.GetComponentShape(id);
        ASSERT_EQ(shape.GetKind(), Curve3d::kLine);
        EXPECT_EQ(shape.GetLine()->start, Vec3d());
        EXPECT_EQ(shape.GetLine()->end, Vec3d());
    }

    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {1, 3, 7, 5}, {0, 4, 6, 2}, {3, 2, 6, 7}, {1, 5, 4, 0}};
    for (int face = 0; face < 6; ++face) {
        const std::array<Vec3d, 4> corners = box.GetBoxFaceCorners({-1, F, -1, face});
        for (int k = 0; k < 4; ++k) EXPECT_EQ(corners[k], box.GetCorner(faces[face][k])) << face;
    }
    EXPECT_TRUE(FacesWindOutward(box));
    for (const Vec3d& c : box.GetBoxFaceCorners({-1, F, -1, 6})) EXPECT_EQ(c, Vec3d());
    for (const Vec3d& c : box.GetBoxFaceCorners({-1, E, -1, 0})) EXPECT_EQ(c, Vec3d());
    EXPECT_EQ(box.GetFaceQuads().size(), 6u);

    // Kinds are there for picking but never counted.
    EXPECT_TRUE(box.HasVertices());
    EXPECT_TRUE(box.HasEdges());
    EXPECT_TRUE(box.HasBoxFaces());
    EXPECT_FALSE(box.HasFaces());
    EXPECT_FALSE(box.HasCurveSegments());
    for (const int mask : {0, 1, 2, 4, 256, -1}) EXPECT_EQ(box.GetComponentCount(mask), 0) << mask;
    EXPECT_TRUE(box.GetAllComponentIDs(3, 0, -1).empty());
    EXPECT_TRUE(box.GetConnectedVertexIndices({kWhole}).empty());
    EXPECT_TRUE(box.GetAffectedComponentIDs({kWhole}).empty());
}

TEST(CuboidGeometry, BoundsAndDistances) {
    const CuboidGeometry box(BoundingBoxImpl<Vec3d>({0, 0, 0}, {2, 2, 2}));
    const BoundingBoxImpl<Vec3d> whole = box.GetBoundingBox();
    EXPECT_EQ(whole.min, Vec3d(0, 0, 0));
    EXPECT_EQ(whole.max, Vec3d(2, 2, 2));
    const BoundingBoxImpl<Vec3d> edge = box.GetBoundingBox({{-1, E, -1, 5}, {-1, V, -1, 0}});
    EXPECT_EQ(edge.min, Vec3d(0, 0, 0));
    EXPECT_EQ(edge.max, Vec3d(2, 2, 2));
    const BoundingBoxImpl<Vec3d> top = box.GetBoundingBox({{-1, F, -1, 1}, {-1, 16, -1, 0}, {-1, F, -1, 9}});
    EXPECT_EQ(top.min, Vec3d(0, 2, 0));
    EXPECT_EQ(top.max, Vec3d(2, 2, 2));
    EXPECT_FALSE(box.GetBoundingBox({}).IsValid());
    EXPECT_FALSE(box.GetBoundingBox({{-1, 16, -1, 0}}).IsValid());

    const BoundingSphereImpl<Vec3d> sphere = box.GetBoundingSphere();
    EXPECT_TRUE(VecNear(sphere.centre, {1, 1, 1}));
    EXPECT_NEAR(sphere.radius, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(box.GetBoundingRadius(), std::sqrt(3.0), 1e-6);

    const BoundingBoxImpl<Vec3d> along = box.GetBoundingBoxAlongAxes({{-1, V, -1, 7}, {-1, V, -1, 0}},
                                                                     {1, 1, 0}, {0, 0, -1}, {0, 1, 0});
    EXPECT_EQ(along.min, Vec3d(0, -2, 0));
    EXPECT_EQ(along.max, Vec3d(4, 0, 2));

    const double minusInf = -std::numeric_limits<double>::infinity();
    EXPECT_EQ(box.GetFurthestDistanceFromPoint({0, 0, 0}), std::sqrt(12.0));
    EXPECT_EQ(box.GetFurthestDistanceFromPoint({0, 0, 0}, {{-1, V, -1, 2}}), 2.0);
    EXPECT_EQ(box.GetFurthestDistanceFromPoint({0, 0, 0}, {}), minusInf);
    EXPECT_EQ(box.GetFurthestDistanceFromPoint({0, 0, 0}, {{-1, V, -1, 8}}), minusInf);
    EXPECT_EQ(box.GetFurthestSignedDistanceInDirection({0, -1, 0}), 0.0);
    EXPECT_EQ(box.GetFurthestSignedDistanceInDirection({1, 1, 1}, {{-1, E, -1, 0}}), 2.0);
    EXPECT_EQ(box.GetFurthestSignedDistanceInDirection({1, 1, 1}, {}), minusInf);
}

TEST(CuboidGeometry, Centroids) {
    const CuboidGeometry unit;
    const auto [centre, area] = unit.GetCentroid();
    EXPECT_TRUE(VecNear(centre, {0.5, 0.5, 0.5}));
    EXPECT_NEAR(area, 6.0, 1e-12);

    const struct {
        const char* name;
        std::vector<ComponentID> ids;
        Vec3d point;
        double weight;
    } cases[] = {
        {"corners 0 and 7", {{-1, V, -1, 0}, {-1, V, -1, 7}}, {0.5, 0.5, 0.5}, 2},
        {"edge 0", {{-1, E, -1, 0}}, {0, 0, 0.5}, 1},
        {"top face", {{-1, F, -1, 1}}, {0.5, 1, 0.5}, 1},
        {"whole and corner 0", {kWhole, {-1, V, -1, 0}}, {3.0 / 7, 3.0 / 7, 3.0 / 7}, 7},
        {"nothing", {}, {0, 0, 0}, 0},
        {"out of range and foreign kinds", {{-1, V, -1, 8}, {-1, E, -1, 12}, {-1, F, -1, -1}, {-1, 16, -1, 0}},
         {0, 0, 0}, 0},
    };
    for (const auto& c : cases) {
        const auto [point, weight] = unit.GetCentroid(c.ids);
        EXPECT_TRUE(VecNear(point, c.point, 1e-12)) << c.name;
        EXPECT_NEAR(weight, c.weight, 1e-12) << c.name;
    }

    // Flattened to zero height: only top and bottom have area.
    CuboidGeometry flat(BoundingBoxImpl<Vec3d>({0, 2, 0}, {2, 5, 3}));
    flat.ScaleAlong(Axis3d({0, 1, 0}, {0, 2, 0}), 0);
    const auto [flatCentre, flatArea] = flat.GetCentroid();
    EXPECT_NEAR(flatArea, 12.0, 1e-12);
    EXPECT_TRUE(VecNear(flatCentre, {1, 2, 1.5}, 1e-12));

    // All corners in one point: no area at all.
    CuboidGeometry point(BoundingBoxImpl<Vec3d>({1, 1, 1}, {1, 1, 1}));
    EXPECT_EQ(point.GetCentroid(), std::make_pair(Vec3d(), 0.0));
}

TEST(CuboidGeometry, EditsMoveEachListedCornerOnce) {
    const Vec3d delta(1, 2, 3);
    CuboidGeometry box;
    box.TranslateComponents({{-1, E, -1, 0}, {-1, E, -1, 1}, {-1, 16, -1, 0}, {-1, V, -1, 9}}, delta);
    for (int i = 0; i < 8; ++i) {
        const bool moved = i == 0 || i == 1 || i == 3;
        EXPECT_EQ(box.GetCorner(i), kUnit[i] + (moved ? delta : Vec3d())) << i;
    }

    CuboidGeometry whole;
    whole.TranslateComponents({kWhole, {-1, F, -1, 0}, kWhole}, delta);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(whole.GetCorner(i), kUnit[i] + delta) << i;
    whole.Translate(-delta);
    EXPECT_EQ(whole.GetCorners(), kUnit);

    CuboidGeometry scaled;
    scaled.ScaleAbout({1, 1, 1}, 2);
    EXPECT_EQ(scaled.GetCorner(0), Vec3d(-1, -1, -1));
    EXPECT_EQ(scaled.GetCorner(7), Vec3d(1, 1, 1));
    scaled.ScaleComponentsAbout({{-1, V, -1, 7}}, {0, 0, 0}, 0.5);
    EXPECT_EQ(scaled.GetCorner(7), Vec3d(0.5, 0.5, 0.5));

    CuboidGeometry along;
    along.ScaleAlong(Axis3d({1, 0, 0}, {5, 5, 5}), 1);
    EXPECT_EQ(along.GetCorners(), kUnit);
    along.ScaleComponentsAlong({{-1, F, -1, 4}}, Axis3d({1, 0, 0}, {0, 0, 0}), 3);  // max x face
    EXPECT_EQ(along.GetCorner(7), Vec3d(3, 1, 1));
    EXPECT_EQ(along.GetCorner(5), Vec3d(0, 1, 1));

    CuboidGeometry turned;
    turned.TransformAbout({0.5, 0.5, 0.5}, Matrix4d());
    EXPECT_EQ(turned.GetCorners(), kUnit);
    Matrix4d halving;
    halving.m[15] = 2;
    turned.TransformAbout({0.5, 0.5, 0.5}, halving);
    EXPECT_EQ(turned.GetCorner(0), Vec3d(0.25, 0.25, 0.25));
    EXPECT_EQ(turned.GetCorner(7), Vec3d(0.75, 0.75, 0.75));
    turned.TransformComponentsAbout({{-1, V, -1, 0}}, {0, 0, 0}, halving);
    EXPECT_EQ(turned.GetCorner(0), Vec3d(0.125, 0.125, 0.125));
    EXPECT_EQ(turned.GetCorner(7), Vec3d(0.75, 0.75, 0.75));
}

TEST(CuboidGeometry, MirrorKeepsTheFacesOutward) {
    CuboidGeometry box;
    const Plane3d plane({1, 0, 0}, {0.5, 0, 0});
    box.MirrorAcross(plane);
    std::array<Vec3d, 8> sorted = box.GetCorners();
    std::array<Vec3d, 8> expected = kUnit;
    const auto less = [](const Vec3d& a, const Vec3d& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    };
    std::sort(sorted.begin(), sorted.end(), less);
    std::sort(expected.begin(), expected.end(), less);
    EXPECT_EQ(sorted, expected);
    EXPECT_NE(box.GetCorners(), kUnit);
    EXPECT_TRUE(FacesWindOutward(box));
    EXPECT_TRUE(box.ContainsPoint({0.5, 0.5, 0.5}));
    EXPECT_FALSE(box.ContainsPoint({1.5, 0.5, 0.5}));
    EXPECT_TRUE(VecNear(box.GetCentroid().first, {0.5, 0.5, 0.5}));

    // Mirroring some corners only moves them and keeps the order.
    CuboidGeometry part;
    part.MirrorComponentsAcross({{-1, V, -1, 2}}, Plane3d({1, 0, 0}, {2, 0, 0}));
    EXPECT_EQ(part.GetCorner(2), Vec3d(3, 0, 0));
    EXPECT_EQ(part.GetCorner(1), kUnit[1]);

    // Mirrored twice, the box is back in its own corner order.
    CuboidGeometry twice;
    twice.MirrorAcross(Plane3d({0, 1, 1}, {0, 3, 0}));
    EXPECT_TRUE(FacesWindOutward(twice));
    twice.MirrorAcross(Plane3d({0, 1, 1}, {0, 3, 0}));
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(VecNear(twice.GetCorner(i), kUnit[i], 1e-12)) << i;
}

TEST(CuboidGeometry, Flatten) {
    CuboidGeometry box;
    EXPECT_FALSE(box.FlattenComponentsPosition({{-1, F, -1, 1}}, {0, 1, 0}, 1));
    EXPECT_EQ(box.GetCorners(), kUnit);
    EXPECT_TRUE(box.FlattenComponentsPosition({{-1, F, -1, 1}}, {0, 1, 0}, 0.5));
    for (int i = 0; i < 8; ++i) EXPECT_EQ(box.GetCorner(i).y, i >= 4 ? 0.5 : 0.0) << i;
    EXPECT_FALSE(box.FlattenComponentsPosition({}, {0, 1, 0}, 3));
    EXPECT_FALSE(box.FlattenComponentsPosition({{-1, V, -1, 0}}, {0, 1, 0}, 1e-7));  // moves only beyond 1e-6

    CuboidGeometry whole;
    EXPECT_TRUE(whole.FlattenPosition({0, 2, 0}, 3));  // centroid from y 0.5 to y 3
    EXPECT_TRUE(VecNear(whole.GetCentroid().first, {0.5, 3, 0.5}, 1e-12));
    EXPECT_TRUE(VecNear(whole.GetCorner(0), {0, 2.5, 0}, 1e-12));
    EXPECT_FALSE(whole.FlattenPosition({0, 1, 0}, 3 + 5e-7));
    EXPECT_TRUE(VecNear(whole.GetCorner(0), {0, 2.5, 0}, 1e-12));
    EXPECT_FALSE(whole.FlattenPosition({0, 0, 0}, 3));
}

TEST(CuboidGeometry, HasNoStructuralEdits) {
    CuboidGeometry box;
    const std::vector<ComponentID> ids = {kWhole, {-1, E, -1, 0}, {-1, V, -1, 1}};
    std::vector<ComponentID> result = {kWhole};
    EXPECT_FALSE(box.DeletesWholeObject(ids));
    EXPECT_FALSE(box.CanDeleteComponents(ids));
    EXPECT_FALSE(box.CanSplitComponents(ids));
    EXPECT_FALSE(box.CanGrowComponents(ids));
    EXPECT_FALSE(box.CanCut());
    EXPECT_FALSE(box.CanCutComponents(ids));
    EXPECT_FALSE(box.HasEditableTopology());
    EXPECT_FALSE(box.SupportsFaceEditing());
    EXPECT_TRUE(box.CanSetEdgeLengths(ids));
    EXPECT_FALSE(box.SetEdgeLengths(ids, 5));
    EXPECT_TRUE(box.SplitComponents(ids).empty());
    EXPECT_TRUE(box.GrowComponents(ids, {1, 0, 0}).empty());
    box.DeleteComponents(ids);
    box.Cut(Plane3d({1, 0, 0}, {0.5, 0, 0}));
    box.CutComponents(ids, result, Plane3d({1, 0, 0}, {0.5, 0, 0}));
    EXPECT_EQ(result, std::vector<ComponentID>{kWhole});
    EXPECT_EQ(box.GetCorners(), kUnit);
    struct : vq::UniformRandomInterface {
        double NextUniform() override { return 0.5; }
    } random;
    EXPECT_EQ(box.GetRandomPoint(random), Vec3f());
}

TEST(CuboidGeometry, EqualityWithinTolerance) {
    const CuboidGeometry box;
    CuboidGeometry near = box;
    near.TranslateComponents({{-1, V, -1, 5}}, {0.0009, 0, 0});
    CuboidGeometry far = box;
    far.TranslateComponents({{-1, V, -1, 5}}, {0, -0.0011, 0});
    const test::TestShape other;
    EXPECT_TRUE(box.IsEqual(&box, -1.0));
    EXPECT_TRUE(box.IsEqual(&near));
    EXPECT_TRUE(box.IsEqual(&near, 1e-6));
    EXPECT_FALSE(box.IsEqual(&far, 1e-6));
    EXPECT_TRUE(box.IsEqual(&far, 1.3e-6));
    EXPECT_FALSE(box.IsEqual(nullptr, 1));
    EXPECT_FALSE(box.IsEqual(&other, 1));
    EXPECT_TRUE(box.HasSameStructure(&far));
    EXPECT_FALSE(box.HasSameStructure(&other));
    EXPECT_FALSE(box.HasSameStructure(nullptr));
}

TEST(CuboidGeometry, RayPicksShareOneTracker) {
    const CuboidGeometry box;
    // Straight down through the middle: faces only (the surface test has no tolerance).
    const PickRay middle = MakeRay({0.5, 0.5, 5}, {0, 0, -1}, 0.1);
    const int all = 1 | 256 | 4 | 2;
    Vec3d hit(7, 7, 7), snap(7, 7, 7);
    EXPECT_EQ(box.GetComponentID(middle, 1, false, &hit, &snap), kWhole);
    EXPECT_TRUE(VecNear(hit, {0.5, 0.5, 1}));
    EXPECT_EQ(snap, hit);
    // Faces tie with the object hit and do not replace it.
    EXPECT_EQ(box.GetComponentID(middle, all, false, nullptr, nullptr), kWhole);
    EXPECT_EQ(box.GetComponentID(middle, 256, false, &hit, nullptr), ComponentID(-1, F, -1, 2));
    EXPECT_TRUE(box.GetComponentID(middle, 4 | 2, false, &hit, &snap).IsNone());
    EXPECT_TRUE(box.GetComponentID(middle, all, true, nullptr, nullptr).IsNone());
    EXPECT_TRUE(box.IsHitByRay(middle, false));
    EXPECT_FALSE(box.IsHitByRay(middle, true));

    // Beside the corner column (x = 1.05, y = 1): edges 6 and 10 and corners
    // 6 and 7 are within tolerance; corner 7 and the edges' hits at it are nearest.
    const PickRay corner = MakeRay({1.05, 1, 5}, {0, 0, -1}, 0.1);
    EXPECT_EQ(box.GetComponentID(corner, all, false, &hit, &snap), ComponentID(-1, E, -1, 6));
    EXPECT_TRUE(VecNear(hit, {1, 1, 1}));
    EXPECT_EQ(box.GetComponentID(corner, 2, false, &hit, nullptr), ComponentID(-1, V, -1, 7));
    EXPECT_EQ(box.GetComponentID(corner, 256 | 1, false, &hit, nullptr), ComponentID());
    EXPECT_TRUE(box.IsHitByRay(corner, true));

    const std::vector<ComponentHit> corners = box.GetComponentHits(corner, 2, false);
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners[0].id, ComponentID(-1, V, -1, 6));
    EXPECT_EQ(corners[1].id, ComponentID(-1, V, -1, 7));
    EXPECT_EQ(corners[1].hitPoint, Vec3d(1, 1, 1));
    EXPECT_EQ(corners[1].snapPoint, Vec3d(1, 1, 1));
    EXPECT_DOUBLE_EQ(corners[0].distance, 5.0);
    EXPECT_DOUBLE_EQ(corners[1].distance, 4.0);
    EXPECT_EQ(corners[1].handleIndex, -1);
    EXPECT_EQ(corners[1].handleFlags, 0);
    EXPECT_EQ(corners[1].handleData, -1);

    std::vector<ComponentID> order;
    for (const ComponentHit& h : box.GetComponentHits(corner, all, false)) order.push_back(h.id);
    EXPECT_EQ(order, (std::vector<ComponentID>{{-1, E, -1, 6}, {-1, E, -1, 10}, {-1, E, -1, 11},
                                                {-1, V, -1, 6}, {-1, V, -1, 7}}));
    order.clear();
    for (const ComponentHit& h : box.GetComponentHits(middle, all, false)) order.push_back(h.id);
    EXPECT_EQ(order, (std::vector<ComponentID>{kWhole, kWhole, {-1, F, -1, 2}, {-1, F, -1, 3}}));
}

TEST(CuboidGeometry, BeamPicksListTheObjectOnce) {
    const CuboidGeometry box;
    const int all = 1 | 256 | 4 | 2;
    for (const bool crossing : {true, false}) {
        const std::vector<ComponentID> ids = box.GetComponentIDs(MakeBeam(-1, 2, -1, 2, crossing), all, false);
        ASSERT_EQ(ids.size(), 1u + 6 + 12 + 8) << crossing;
        EXPECT_EQ(ids[0], kWhole);
        EXPECT_EQ(ids[1], ComponentID(-1, F, -1, 0));
        EXPECT_EQ(ids[7], ComponentID(-1, E, -1, 0));
        EXPECT_EQ(ids[19], ComponentID(-1, V, -1, 0));
        EXPECT_EQ(std::count(ids.begin(), ids.end(), kWhole), 1);
    }

    // Around the corner column x, y in [0.9, 1.1]: a crossing beam touches
    // the whole box, the four faces, five edges and two corners there.
    const PickBeam touching = MakeBeam(0.9, 1.1, 0.9, 1.1, true);
    EXPECT_TRUE(box.LiesInBeam(touching, false));
    EXPECT_EQ(box.GetComponentIDs(touching, 1, false), std::vector<ComponentID>{kWhole});
    EXPECT_EQ(box.GetComponentIDs(touching, 2, false),
              (std::vector<ComponentID>{{-1, V, -1, 6}, {-1, V, -1, 7}}));
    EXPECT_EQ(box.GetComponentIDs(touching, 4, false),
              (std::vector<ComponentID>{{-1, E, -1, 5}, {-1, E, -1, 6}, {-1, E, -1, 7}, {-1, E, -1, 10},
                                        {-1, E, -1, 11}}));
    EXPECT_EQ(box.GetComponentIDs(touching, 256, false),
              (std::vector<ComponentID>{{-1, F, -1, 1}, {-1, F, -1, 2}, {-1, F, -1, 3}, {-1, F, -1, 4}}));
    // Enclosing: only what lies wholly in the column, corners 6 and 7 and the edge between them.
    const PickBeam enclosingCorner = MakeBeam(0.9, 1.1, 0.9, 1.1, false);
    EXPECT_FALSE(box.LiesInBeam(enclosingCorner, false));
    EXPECT_EQ(box.GetComponentIDs(enclosingCorner, 1 | 256 | 4, false),
              std::vector<ComponentID>{ComponentID(-1, E, -1, 6)});
    EXPECT_EQ(box.GetComponentIDs(enclosingCorner, 2, false),
              (std::vector<ComponentID>{{-1, V, -1, 6}, {-1, V, -1, 7}}));
    EXPECT_TRUE(box.GetComponentIDs(MakeBeam(3, 4, 3, 4, true), all, false).empty());
}

}  // namespace
}  // namespace geometry
