#include "geometry/PickRay.h"
#include "geometry/RectangleGeometry.h"
#include "core/XmlTree.h"
#include "math/Axis3d.h"
#include "math/Frame.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"

#include "GeometryTestUtil.h"
#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace geometry {
namespace {

using namespace test;

// A 4 x 2 footprint on the floor, fitted with up = +Y.
RectangleGeometry MakeFloorRectangle(const Vec3d& up = {0, 1, 0}) {
    const MeshGeometry footprint({{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2}}, {{0, 2, 1}, {0, 3, 2}});
    return RectangleGeometry(footprint, up);
}

// Every corner of the mesh where the parameters put it.
void ExpectCornersMatch(const RectangleGeometry& r) {
    ASSERT_EQ(r.GetPointCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR((r.GetPoints()[static_cast<std::size_t>(r.GetVertexOrder()[static_cast<std::size_t>(i)])] -
                     r.GetCornerPosition(i))
                        .Length(),
                    0.0, 1e-9);
    }
}

std::vector<Vec3d> SortedPoints(std::vector<Vec3d> points) {
    for (Vec3d& p : points) p = Vec3d(std::round(p.x * 1e6) / 1e6, std::round(p.y * 1e6) / 1e6, std::round(p.z * 1e6) / 1e6);
    std::sort(points.begin(), points.end(),
              [](const Vec3d& a, const Vec3d& b) { return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z); });
    return points;
}

PickRay DownRay(const Vec3d& at) {
    const Frame3d eye(at + Vec3d(0, 10, 0), {1, 0, 0}, {0, 0, -1}, {0, 1, 0});
    return PickRay(Axis3d({0, -1, 0}, eye.origin), 0.05, 0.01, eye, 0.0);
}

std::string ValueOf(const xml::Group& group, const std::string& name) {
    const xml::Element* e = group.GetElement(name);
    return e ? e->GetValue() : "<missing>";
}

// ---------------------------------------------------------------- XML form

TEST(RectangleGeometry, DefaultRectangleRoundTrips) {
    const RectangleGeometry original;
    xml::Group group("Geometry0");
    ASSERT_TRUE(original.WriteXml(&group));
    EXPECT_EQ(ValueOf(group, "GeometryType"), "RectangleGeometry");
    EXPECT_EQ(ValueOf(group, "Plane"), "[0.000000,0.000000,0.000000,0.000000,0.000000,1.000000,1.000000,0.000000,"
                                       "0.000000]");
    EXPECT_EQ(ValueOf(group, "Width"), "0.000000");
    EXPECT_EQ(ValueOf(group, "Length"), "0.000000");
    EXPECT_EQ(ValueOf(group, "VertexOrder"), "[0,1,2,3]");
    EXPECT_EQ(group.GetElement("VertexOrder")->GetType(), xml::IntType);
    EXPECT_EQ(group.GetElement("Width")->GetType(), xml::RealType);

    RectangleGeometry read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(read.GetCentre(), Vec3d(0, 0, 0));
    EXPECT_EQ(read.GetWidthAxis(), Vec3d(1, 0, 0));
    EXPECT_EQ(read.GetLengthAxis(), Vec3d(0, 0, 1));
    EXPECT_EQ(read.GetWidth(), 0.0);
    EXPECT_EQ(read.GetLength(), 0.0);
    EXPECT_EQ(read.GetVertexOrder(), (RectangleGeometry::VertexOrder{0, 1, 2, 3}));
}

TEST(RectangleGeometry, FittedRectangleRoundTrips) {
    const RectangleGeometry original = MakeFloorRectangle();
    xml::Group group("Geometry0");
    ASSERT_TRUE(original.WriteXml(&group));
    RectangleGeometry read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_TRUE(read.IsEqual(&original, 1e-9));
    EXPECT_NEAR((read.GetCentre() - original.GetCentre()).Length(), 0.0, 1e-6);
    EXPECT_EQ(read.GetNormal(), original.GetNormal());
    ExpectCornersMatch(read);
}

TEST(RectangleGeometry, SizesFromEmptyOrMissingElements) {
    for (const bool textBox : {false, true}) {
        const std::unique_ptr<RectangleGeometry> shape(textBox ? new TextBoxGeometry() : new RectangleGeometry());
        xml::Group group("Geometry0");
        shape->WriteXml(&group);
        group.AddElement(std::make_unique<xml::Element>("Width", "  ", xml::RealType));
        group.AddElement(std::make_unique<xml::Element>("Length", "", xml::RealType));
        ASSERT_TRUE(shape->ReadXml(&group));
        EXPECT_EQ(shape->GetWidth(), textBox ? 4.0 : 1.0);
        EXPECT_EQ(shape->GetLength(), textBox ? 1.0 : 2.0);

        // Missing elements keep what the shape had.
        group.Remove("Width");
        group.Remove("Length");
        shape->SetLengthAndWidth(7, 3, false);
        ASSERT_TRUE(shape->ReadXml(&group));
        EXPECT_EQ(shape->GetWidth(), 3.0);
        EXPECT_EQ(shape->GetLength(), 7.0);
    }
}

TEST(RectangleGeometry, MalformedElementsFailTheRead) {
    const RectangleGeometry fitted = MakeFloorRectangle();
    struct Case {
        const char* name;
        const char* value;
        int type;
    };
    const Case cases[] = {
        {"Plane", "[0,0,0,0,0,1,1,0]", xml::RealType},
        {"Plane", "[0,0,0,0,0,1,1,0,0,5]", xml::RealType},
        {"VertexOrder", "[0,1,2]", xml::IntType},
        // Not a permutation of the four corners: would index points that
        // do not exist, or write one corner twice.
        {"VertexOrder", "[0,1,2,7]", xml::IntType},
        {"VertexOrder", "[0,1,1,3]", xml::IntType},
        {"VertexOrder", "[-1,0,1,2]", xml::IntType},
        {"VertexOrder", "[1e30,0,1,2]", xml::IntType},
        {"Vertices", "[0,0,0,1,0,0,1,0,1]", xml::RealType},
    };
    for (const Case& c : cases) {
        xml::Group group("Geometry0");
        fitted.WriteXml(&group);
        group.AddElement(std::make_unique<xml::Element>(c.name, c.value, c.type));
        if (std::string(c.name) == "Vertices") {
            group.AddElement(std::make_unique<xml::Element>("Faces", "[0,1,2]", xml::IntType));
        }
        RectangleGeometry read;
        EXPECT_FALSE(read.ReadXml(&group)) << c.name << " " << c.value;
        EXPECT_LE(read.GetPointCount(), 4);
    }
    // Truncated reals are corner numbers too.
    xml::Group group("Geometry0");
    fitted.WriteXml(&group);
    group.AddElement(std::make_unique<xml::Element>("VertexOrder", "[1.9,3.2,0.5,2]", xml::IntType));
    RectangleGeometry read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(read.GetVertexOrder(), (RectangleGeometry::VertexOrder{1, 3, 0, 2}));
    ExpectCornersMatch(read);
}

// ---------------------------------------------------------------- fitting

TEST(RectangleGeometry, FitTurnsTheNormalTowardsUp) {
    const RectangleGeometry up = MakeFloorRectangle({0, 1, 0});
    EXPECT_NEAR((up.GetNormal() - Vec3d(0, 1, 0)).Length(), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(up.GetLength(), 4.0);
    EXPECT_DOUBLE_EQ(up.GetWidth(), 2.0);
    EXPECT_NEAR((up.GetCentre() - Vec3d(2, 0, 1)).Length(), 0.0, 1e-12);
    ExpectCornersMatch(up);
    EXPECT_EQ(SortedPoints(up.GetPoints()), SortedPoints({{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {0, 0, 2}}));
    // The face looks the way the normal says.
    const Tri3d t = up.GetTriangleForFace(0);
    EXPECT_GT((t.b - t.a).Cross(t.c - t.a).Dot(Vec3d(0, 1, 0)), 0.0);

    const RectangleGeometry down = MakeFloorRectangle({0, -1, 0});
    EXPECT_NEAR((down.GetNormal() - Vec3d(0, -1, 0)).Length(), 0.0, 1e-12);
    EXPECT_EQ(SortedPoints(down.GetPoints()), SortedPoints(up.GetPoints()));
    ExpectCornersMatch(down);

    // From triangles, as text boxes are made.
    const TextBoxGeometry box(MakeFloorRectangle().GetTriangles(), 1e-6, {0, 1, 0});
    EXPECT_DOUBLE_EQ(box.GetLength(), 4.0);
    ExpectCornersMatch(box);
    // Nothing to fit: sizes stay 0.
    const RectangleGeometry nothing(MeshGeometry(), {0, 1, 0});
    EXPECT_EQ(nothing.GetWidth(), 0.0);
    EXPECT_EQ(nothing.GetLength(), 0.0);
}

// ------------------------------------------------------------- components

TEST(RectangleGeometry, FaceIsNeverAComponent) {
    const RectangleGeometry r = MakeFloorRectangle();
    EXPECT_TRUE(r.GetAllComponentIDs(-1, -1, kFace).empty());
    const std::vector<ComponentID> vertices = r.GetAllComponentIDs(-1, -1, kVertex | kFace);
    ASSERT_EQ(vertices.size(), 4u);
    for (const ComponentID& id : vertices) EXPECT_EQ(id.kind, kVertex);
    Vec3d hit;
    EXPECT_TRUE(r.GetComponentID(DownRay(r.GetCentre()), kFace, false, &hit, nullptr).IsNone());
    EXPECT_FALSE(r.HasFaces());

    // A window around a rectangle in the xy plane sees its corners only.
    const RectangleGeometry upright(MeshGeometry({{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}}, {{0, 1, 2}, {0, 2, 3}}),
                                    {0, 0, 1});
    const PickBeam window = MakeBeam(-1, 5, -1, 3, false);
    EXPECT_TRUE(upright.GetComponentIDs(window, kFace, false).empty());
    const std::vector<ComponentID> seen = upright.GetComponentIDs(window, kVertex | kFace, false);
    EXPECT_EQ(seen.size(), 4u);
    for (const ComponentID& id : seen) EXPECT_EQ(id.kind, kVertex);
    EXPECT_EQ(MeshGeometry(upright).GetComponentIDs(window, kVertex | kFace, false).size(), 6u);

    // Not equal to a plain mesh of the same points, equal to its copy.
    const MeshGeometry plain(r.GetPoints(), FaceTriples(r));
    EXPECT_FALSE(r.IsEqual(&plain, 1e-6));
    const std::unique_ptr<Geometry> copy(r.Clone());
    EXPECT_TRUE(r.IsEqual(copy.get(), 1e-6));
    EXPECT_NE(copy->AsRectangleGeometry(), nullptr);
    const std::unique_ptr<Geometry> flat(r.CloneAsPlainGeometry());
    EXPECT_EQ(flat->AsRectangleGeometry(), nullptr);
    EXPECT_EQ(flat->AsMeshGeometry()->GetFaceCount(), 2);
}

TEST(RectangleGeometry, PickSurfaceModesAndMovedRectangle) {
    RectangleGeometry r = MakeFloorRectangle();
    Vec3d hit;
    // The centre lies on the diagonal: the surface has it, the sides do not.
    EXPECT_TRUE(r.PickSurface(DownRay({2, 0, 1}), 0, &hit));
    EXPECT_FALSE(r.PickSurface(DownRay({2, 0, 1}), 1, &hit));
    EXPECT_TRUE(r.PickSurface(DownRay({2, 0, 0}), 1, &hit));
    // A move rewrites the corners and the picks follow them at once.
    EXPECT_TRUE(r.PickSurface(DownRay({1, 0, 1}), 0, &hit));
    r.Translate({10, 0, 0});
    EXPECT_FALSE(r.PickSurface(DownRay({1, 0, 1}), 0, &hit));
    EXPECT_TRUE(r.PickSurface(DownRay({11, 0, 1}), 0, &hit));
    r.SetLength(30);
    EXPECT_TRUE(r.PickSurface(DownRay({-2, 0, 1}), 0, &hit));
}

// ------------------------------------------------------------------ edits

TEST(RectangleGeometry, ScalesChangeSizesAboutTheCentre) {
    RectangleGeometry r = MakeFloorRectangle();
    const Vec3d centre = r.GetCentre();
    const std::vector<Vec3d> before = r.GetPoints();
    r.ScaleAbout({100, 5, 3}, 1.0);
    EXPECT_EQ(r.GetPoints(), before);
    r.ScaleAbout({100, 5, 3}, 2.0);
    EXPECT_DOUBLE_EQ(r.GetLength(), 8.0);
    EXPECT_DOUBLE_EQ(r.GetWidth(), 4.0);
    EXPECT_EQ(r.GetCentre(), centre);
    ExpectCornersMatch(r);

    // One edge scales its own side only.
    RectangleGeometry side = MakeFloorRectangle();
    const int lengthEdge = side.FindEdge(side.GetVertexOrder()[0], side.GetVertexOrder()[1]);
    side.ScaleComponentsAbout({Edge(lengthEdge)}, {}, 0.5);
    EXPECT_DOUBLE_EQ(side.GetLength(), 2.0);
    EXPECT_DOUBLE_EQ(side.GetWidth(), 2.0);
}

TEST(RectangleGeometry, DragsMoveCornersAndSides) {
    // Corner 0 dragged along the length axis past the far side.
    RectangleGeometry corner = MakeFloorRectangle();
    corner.TranslateComponents({Vertex(corner.GetVertexOrder()[0])}, corner.GetLengthAxis() * 5.0);
    EXPECT_DOUBLE_EQ(corner.GetLength(), 0.001);
    EXPECT_DOUBLE_EQ(corner.GetWidth(), 2.0);
    ExpectCornersMatch(corner);

    // A shorter drag shortens the length by the same amount.
    RectangleGeometry shorter = MakeFloorRectangle();
    shorter.TranslateComponents({Vertex(shorter.GetVertexOrder()[0])}, shorter.GetLengthAxis() * 1.0);
    EXPECT_NEAR(shorter.GetLength(), 3.0, 1e-12);
    ExpectCornersMatch(shorter);

    // A length side (positions 0-1) pulled outwards across the width.
    RectangleGeometry side = MakeFloorRectangle();
    const Vec3d centre = side.GetCentre();
    const int edge = side.FindEdge(std::min(side.GetVertexOrder()[0], side.GetVertexOrder()[1]),
                                   std::max(side.GetVertexOrder()[0], side.GetVertexOrder()[1]));
    side.TranslateComponents({Edge(edge)}, side.GetWidthAxis() * -1.0);
    EXPECT_NEAR(side.GetWidth(), 3.0, 1e-12);
    EXPECT_NEAR(side.GetLength(), 4.0, 1e-12);
    EXPECT_NEAR((side.GetCentre() - (centre - side.GetWidthAxis() * 0.5)).Length(), 0.0, 1e-12);
    ExpectCornersMatch(side);

    // A diagonal (indices summing to 3) and a face move the whole rectangle.
    for (const std::vector<ComponentID>& ids :
         {std::vector<ComponentID>{Vertex(0), Vertex(3)}, std::vector<ComponentID>{Edge(2)},
          std::vector<ComponentID>{Face(0)}, std::vector<ComponentID>{}}) {
        RectangleGeometry moved = MakeFloorRectangle();
        moved.TranslateComponents(ids, {1, 2, 3});
        EXPECT_NEAR((moved.GetCentre() - Vec3d(3, 2, 4)).Length(), 0.0, 1e-12);
        EXPECT_DOUBLE_EQ(moved.GetLength(), 4.0);
        EXPECT_DOUBLE_EQ(moved.GetWidth(), 2.0);
    }
    // A vertex that is no corner moves nothing.
    RectangleGeometry stray = MakeFloorRectangle();
    stray.TranslateComponents({Vertex(9)}, {1, 2, 3});
    EXPECT_EQ(stray.GetPoints(), MakeFloorRectangle().GetPoints());
}

TEST(RectangleGeometry, EdgeLengthsAndAlternateOrder) {
    RectangleGeometry r = MakeFloorRectangle();
    EXPECT_FALSE(r.SetEdgeLengths({Edge(2)}, 9.0));
    EXPECT_FALSE(r.SetEdgeLengths({Vertex(0), Face(1)}, 9.0));
    EXPECT_TRUE(r.SetEdgeLengths({Edge(4)}, 9.0));
    EXPECT_DOUBLE_EQ(r.GetLength(), 9.0);
    EXPECT_TRUE(r.SetEdgeLengths({Edge(1)}, 5.0));
    EXPECT_DOUBLE_EQ(r.GetWidth(), 5.0);
    ExpectCornersMatch(r);

    RectangleGeometry alt = MakeFloorRectangle();
    const std::vector<Vec3d> corners = SortedPoints(alt.GetPoints());
    alt.SetAlternateVertexOrder(true);
    EXPECT_EQ(alt.GetVertexOrder(), (RectangleGeometry::VertexOrder{1, 3, 0, 2}));
    EXPECT_DOUBLE_EQ(alt.GetLength(), 2.0);
    EXPECT_DOUBLE_EQ(alt.GetWidth(), 4.0);
    EXPECT_EQ(SortedPoints(alt.GetPoints()), corners);
    ExpectCornersMatch(alt);
    const std::vector<Vec3d> once = alt.GetPoints();
    alt.SetAlternateVertexOrder(true);
    EXPECT_EQ(alt.GetPoints(), once);
    EXPECT_DOUBLE_EQ(alt.GetLength(), 2.0);
    // Edge 0 is a width side in the alternate order.
    EXPECT_TRUE(alt.SetEdgeLengths({Edge(0)}, 6.0));
    EXPECT_DOUBLE_EQ(alt.GetWidth(), 6.0);
    alt.SetAlternateVertexOrder(false);
    EXPECT_EQ(alt.GetVertexOrder(), (RectangleGeometry::VertexOrder{0, 1, 2, 3}));
    EXPECT_DOUBLE_EQ(alt.GetLength(), 6.0);
    ExpectCornersMatch(alt);
}

TEST(RectangleGeometry, TransformsAndMirrors) {
    // A quarter turn about +Y maps the corners.
    RectangleGeometry turned = MakeFloorRectangle();
    Matrix4d rotation;
    rotation.MakeRotate(M_PI / 2, Vec3d(0, 1, 0));
    turned.TransformAbout({0, 0, 0}, rotation);
    EXPECT_NEAR((turned.GetCentre() - Vec3d(1, 0, -2)).Length(), 0.0, 1e-9);
    EXPECT_NEAR(turned.GetLength(), 4.0, 1e-9);
    EXPECT_NEAR((turned.GetNormal() - Vec3d(0, 1, 0)).Length(), 0.0, 1e-9);
    ExpectCornersMatch(turned);

    // A stretch along x about the centre: the side along x grows.
    RectangleGeometry stretched = MakeFloorRectangle();
    Matrix4d scale;
    scale.MakeScale(Vec3d(3, 1, 1));
    stretched.TransformAbout(stretched.GetCentre(), scale);
    EXPECT_NEAR(stretched.GetLength(), 12.0, 1e-9);
    EXPECT_NEAR(stretched.GetWidth(), 2.0, 1e-9);
    EXPECT_NEAR((stretched.GetCentre() - Vec3d(2, 0, 1)).Length(), 0.0, 1e-9);
    ExpectCornersMatch(stretched);

    RectangleGeometry mirrored = MakeFloorRectangle();
    mirrored.MirrorAcross(Plane3d({1, 0, 0}, {5, 0, 0}));
    EXPECT_NEAR((mirrored.GetCentre() - Vec3d(8, 0, 1)).Length(), 0.0, 1e-12);
    EXPECT_DOUBLE_EQ(mirrored.GetLength(), 4.0);
    ExpectCornersMatch(mirrored);

    // Out of reach edits answer as the rectangle's own.
    RectangleGeometry r = MakeFloorRectangle();
    EXPECT_FALSE(r.HasEditableTopology());
    EXPECT_TRUE(r.CanDeleteComponents({}));
    EXPECT_TRUE(r.SupportsFaceEditing());
    EXPECT_TRUE(r.DeletesWholeObject({Whole(), Edge(1)}));
    EXPECT_FALSE(r.DeletesWholeObject({Whole()}));
    EXPECT_FALSE(r.CanSplitComponents({Edge(0)}));
    EXPECT_FALSE(r.CanCut());
    EXPECT_EQ(r.SplitComponents({Edge(1)}), (std::vector<ComponentID>{Edge(1)}));
    EXPECT_TRUE(r.GrowComponents({Edge(1)}, {0, 1, 0}).empty());
    r.DeleteComponents({Vertex(0)});
    r.Cut(Plane3d({1, 0, 0}, {1, 0, 0}));
    EXPECT_FALSE(r.FlattenPosition({0, 1, 0}, 3));
    EXPECT_EQ(r.GetPoints(), MakeFloorRectangle().GetPoints());
}

// --------------------------------------------------------------- text box

TEST(TextBoxGeometry, FramesOfTheDefaultBox) {
    const TextBoxGeometry box;
    Vec3d anchor, writing, up;
    box.GetFrontTextFrame(&anchor, &writing, &up);
    EXPECT_EQ(anchor, Vec3d(0, -0.005, 0));
    EXPECT_EQ(writing, Vec3d(1, 0, 0));
    EXPECT_EQ(up, Vec3d(0, 0, 1));
    for (const bool mirrored : {false, true}) {
        box.GetBackTextFrame(mirrored, &anchor, &writing, &up);
        EXPECT_EQ(anchor, Vec3d(0, 0.005, 0));
        EXPECT_EQ(writing, mirrored ? Vec3d(-1, 0, 0) : Vec3d(1, 0, 0));
        EXPECT_EQ(up, Vec3d(0, 0, 1));
    }
    // A sized box: the anchor sits on the upper side at the writing start.
    TextBoxGeometry sized;
    sized.SetLengthAndWidth(1, 4, false);
    sized.GetFrontTextFrame(&anchor, nullptr, nullptr);
    EXPECT_EQ(anchor, Vec3d(-2, -0.005, 0.5));
    sized.GetBackTextFrame(true, &anchor, nullptr, nullptr);
    EXPECT_EQ(anchor, Vec3d(2, 0.005, 0.5));

    EXPECT_EQ(box.GetTypeName(), "TextBoxGeometry");
    EXPECT_EQ(box.AsRectangleGeometry(), &box);
    EXPECT_EQ(RectangleGeometry().AsTextBoxGeometry(), nullptr);
    const std::unique_ptr<Geometry> copy(box.Clone());
    EXPECT_NE(copy->AsTextBoxGeometry(), nullptr);
}

}  // namespace
}  // namespace geometry
