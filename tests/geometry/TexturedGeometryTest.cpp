#include "geometry/TexturedGeometry.h"
#include "core/XmlTree.h"
#include "math/Plane3d.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <memory>

namespace geometry {
namespace {

using namespace test;

const px::GlobalID kMaterial = px::GlobalID::S_FromString("0123abcd-4567-89ef-0123-456789abcdef");

using Coordinates = TexturedGeometry::CoordinateList;

// Coordinates equal to each point's (x, y): any point, old or new, must
// end up with its own position's pair.
Coordinates PlanCoordinates(const std::vector<Vec3d>& points) {
    Coordinates out;
    for (const Vec3d& p : points) out.emplace_back(p.x, p.y);
    return out;
}

TexturedGeometry MakeTexturedSquare() {
    const std::vector<Vec3d> p = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    return TexturedGeometry(p, {{0, 1, 2}, {0, 2, 3}}, kMaterial, PlanCoordinates(p), PlanCoordinates(p));
}

// n x n cells of the unit square times size in the z = 0 plane.
TexturedGeometry MakeTexturedGrid(int n, double size) {
    std::vector<Vec3d> p;
    for (int j = 0; j <= n; ++j) {
        for (int i = 0; i <= n; ++i) p.emplace_back(size * i / n, size * j / n, 0);
    }
    std::vector<MeshIndexTriple> t;
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            const int a = j * (n + 1) + i;
            t.push_back({a, a + 1, a + n + 2});
            t.push_back({a, a + n + 2, a + n + 1});
        }
    }
    return TexturedGeometry(p, t, kMaterial, PlanCoordinates(p), PlanCoordinates(p));
}

void ExpectPlanCoordinates(const TexturedGeometry& g, double tolerance = 1e-9) {
    ASSERT_EQ(g.GetAmbientTextureCoordinates().size(), g.GetPoints().size());
    ASSERT_EQ(g.GetDiffuseTextureCoordinates().size(), g.GetPoints().size());
    for (std::size_t i = 0; i < g.GetPoints().size(); ++i) {
        const Vec3d& p = g.GetPoints()[i];
        EXPECT_NEAR(g.GetAmbientTextureCoordinates()[i].x, p.x, tolerance) << i;
        EXPECT_NEAR(g.GetAmbientTextureCoordinates()[i].y, p.y, tolerance) << i;
        EXPECT_NEAR(g.GetDiffuseTextureCoordinates()[i].x, p.x, tolerance) << i;
    }
}

double TotalArea(const MeshGeometry& mesh) {
    double sum = 0.0;
    for (const Tri3d& t : mesh.GetTriangles()) sum += 0.5 * (t.b - t.a).Cross(t.c - t.a).Length();
    return sum;
}

std::string ValueOf(const xml::Group& group, const std::string& name) {
    const xml::Element* e = group.GetElement(name);
    return e ? e->GetValue() : "<missing>";
}

// --------------------------------------------------------------- XML form

TEST(TexturedGeometry, WritesMaterialAndCoordinates) {
    TexturedGeometry g = MakeTexturedSquare();
    g.SetAmbientTextureCoordinates({{0, 1}, {0.5, 0.25}});
    g.SetDiffuseTextureCoordinates({{0.1234567, -0.0}});
    xml::Group group("Geometry0");
    ASSERT_TRUE(g.WriteXml(&group));
    EXPECT_EQ(ValueOf(group, "GeometryType"), "TexturedGeometry");
    EXPECT_EQ(ValueOf(group, "MaterialGlobalID"), "0123abcd-4567-89ef-0123-456789abcdef");
    EXPECT_EQ(group.GetElement("MaterialGlobalID")->GetType(), xml::TextType);
    EXPECT_EQ(ValueOf(group, "AmbientTextureCoordinates"), "[0.000000,1.000000,0.500000,0.250000]");
    EXPECT_EQ(group.GetElement("AmbientTextureCoordinates")->GetType(), xml::RealType);
    EXPECT_EQ(ValueOf(group, "DiffuseTextureCoordinates").substr(0, 9), "[0.123457");

    TexturedGeometry read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(read.GetMaterialGlobalID(), kMaterial);
    EXPECT_EQ(read.GetAmbientTextureCoordinates(), (Coordinates{{0, 1}, {0.5, 0.25}}));
    EXPECT_EQ(read.GetPointCount(), 4);

    TexturedGeometry bare(MakeSquare());
    bare.SetMaterialGlobalID(kMaterial);
    xml::Group empty("Geometry0");
    ASSERT_TRUE(bare.WriteXml(&empty));
    EXPECT_EQ(ValueOf(empty, "AmbientTextureCoordinates"), "[]");
    EXPECT_EQ(ValueOf(empty, "DiffuseTextureCoordinates"), "[]");
    ASSERT_TRUE(read.ReadXml(&empty));
    EXPECT_TRUE(read.GetAmbientTextureCoordinates().empty());
    EXPECT_TRUE(read.GetDiffuseTextureCoordinates().empty());
}

TEST(TexturedGeometry, MaterialTextForms) {
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"0123ABCD-4567-89EF-0123-456789ABCDEF", true},
        {"{0123abcd-4567-89ef-0123-456789abcdef}", true},
        {"0123abcd456789ef0123456789abcdef", true},
        {"  0123abcd-4567-89ef-0123-456789abcdef ", true},
        {"0123abcd-456789ef-0123-456789abcdef", false},
        {"0123abcd-4567-89ef-0123-456789abcdefx", false},
        {"0123abcd456789ef0123456789abcde", false},
        {"00000000-0000-0000-0000-000000000000", false},
        {"", false},
    };
    for (const auto& c : cases) {
        xml::Group group("Geometry0");
        MakeTexturedSquare().WriteXml(&group);
        group.AddElement(std::make_unique<xml::Element>("MaterialGlobalID", c.text, xml::TextType));
        TexturedGeometry read;
        read.SetAmbientTextureCoordinates({{7, 7}});
        EXPECT_EQ(read.ReadXml(&group), c.valid) << c.text;
        EXPECT_EQ(read.GetMaterialGlobalID(), c.valid ? kMaterial : px::GlobalID()) << c.text;
        // The mesh part is read either way; the lists only on success.
        EXPECT_EQ(read.GetPointCount(), 4);
        EXPECT_EQ(read.GetAmbientTextureCoordinates().size(), c.valid ? 4u : 1u);
    }
    // A missing material passes the XML layer's error on.
    xml::Group group("Geometry0");
    MakeTexturedSquare().WriteXml(&group);
    group.Remove("MaterialGlobalID");
    TexturedGeometry read;
    EXPECT_ANY_THROW(read.ReadXml(&group));
    EXPECT_EQ(read.GetPointCount(), 4);
}

TEST(TexturedGeometry, CoordinateListsReadInPairs) {
    const struct {
        const char* text;
        Coordinates expected;
    } cases[] = {
        {"[1,,2,3]", {{1, 0}, {2, 3}}},
        {"[1,2,3,4,5]", {{1, 2}, {3, 4}}},
        {"[]", {}},
        {"[x,2]", {{0, 2}}},
    };
    for (const auto& c : cases) {
        xml::Group group("Geometry0");
        MakeTexturedSquare().WriteXml(&group);
        group.AddElement(std::make_unique<xml::Element>("AmbientTextureCoordinates", c.text, xml::RealType));
        group.Remove("DiffuseTextureCoordinates");
        TexturedGeometry read;
        ASSERT_TRUE(read.ReadXml(&group)) << c.text;
        EXPECT_EQ(read.GetAmbientTextureCoordinates(), c.expected) << c.text;
        EXPECT_TRUE(read.GetDiffuseTextureCoordinates().empty());
    }
    xml::Group group("Geometry0");
    group.AddElement(std::make_unique<xml::Element>("GeometryType", "TexturedGeometry", xml::TextType));
    EXPECT_EQ(TexturedGeometry::S_CreateFromXml(&group), nullptr);
    MakeTexturedSquare().WriteXml(&group);
    const std::unique_ptr<TexturedGeometry> made(TexturedGeometry::S_CreateFromXml(&group));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetMaterialGlobalID(), kMaterial);
    EXPECT_EQ(TexturedGeometry::S_CreateFromXml(nullptr), nullptr);
}

TEST(TexturedGeometry, ClonesAndPlainCopies) {
    // Two triangles with three points each: the plain copy welds them.
    const std::vector<Vec3d> p = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const TexturedGeometry six(p, {{0, 1, 2}, {3, 4, 5}}, kMaterial, PlanCoordinates(p), {});
    const std::unique_ptr<Geometry> plain(six.CloneAsPlainGeometry());
    EXPECT_EQ(plain->AsTexturedGeometry(), nullptr);
    EXPECT_EQ(plain->AsMeshGeometry()->GetPointCount(), 4);
    EXPECT_EQ(plain->AsMeshGeometry()->GetFaceCount(), 2);

    const std::unique_ptr<Geometry> clone(six.Clone());
    TexturedGeometry* copy = clone->AsTexturedGeometry();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetMaterialGlobalID(), kMaterial);
    EXPECT_EQ(copy->GetAmbientTextureCoordinates(), six.GetAmbientTextureCoordinates());
    copy->SetAmbientTextureCoordinates({});
    EXPECT_EQ(six.GetAmbientTextureCoordinates().size(), 6u);
    EXPECT_EQ(six.GetTypeName(), "TexturedGeometry");
}

// ------------------------------------------------------ direction groups

TEST(TexturedTriangles, GroupsKeepDirectionsApart) {
    // A cube given with shared corners: a group per axis, four points per side.
    const MeshGeometry cube({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {0, 0, 1}, {1, 0, 1}, {1, 1, 1}, {0, 1, 1}},
                            {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                             {2, 3, 7}, {2, 7, 6}, {1, 2, 6}, {1, 6, 5}, {0, 4, 7}, {0, 7, 3}});
    std::vector<int> groupOf;
    const std::vector<Vec3d> directions = TexturedGeometry::S_GroupByNormalDirection(cube.GetTriangles(), groupOf, 1e-6);
    EXPECT_EQ(directions.size(), 3u);
    ASSERT_EQ(groupOf.size(), 12u);
    TexturedGeometry built;
    built.SetFromTriangles(cube.GetTriangles(), 1e-6);
    EXPECT_EQ(built.GetPointCount(), 24);
    EXPECT_EQ(built.GetFaceCount(), 12);

    // Two coplanar triangles of opposite winding share a group and corners.
    const std::vector<Tri3d> pair = {Tri3d({0, 0, 0}, {1, 0, 0}, {1, 1, 0}), Tri3d({0, 0, 0}, {0, 1, 0}, {1, 1, 0})};
    EXPECT_EQ(TexturedGeometry::S_GroupByNormalDirection(pair, groupOf, 1e-6).size(), 1u);
    EXPECT_EQ(groupOf, (std::vector<int>{0, 0}));
    built.SetFromTriangles(pair, 1e-6);
    EXPECT_EQ(built.GetPointCount(), 4);
    EXPECT_EQ(built.GetFaceCount(), 2);

    // Two floors facing the same way: one group, corners kept apart.
    const std::vector<Tri3d> floors = {Tri3d({0, 0, 0}, {1, 0, 0}, {1, 1, 0}), Tri3d({0, 0, 1}, {1, 0, 1}, {1, 1, 1})};
    EXPECT_EQ(TexturedGeometry::S_GroupByNormalDirection(floors, groupOf, 1e-6).size(), 1u);
    built.SetFromTriangles(floors, 1e-6);
    EXPECT_EQ(built.GetPointCount(), 6);
}

TEST(TexturedTriangles, LastMergedCornerDecidesThePointsData) {
    for (const bool newCornerLast : {true, false}) {
        TexturedTriangle first(Tri3d({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
        TexturedTriangle second(Tri3d({0, 0, 0}, {0, 1, 0}, {-1, 0, 0}));
        first.sources = {5, 6, 7};
        second.sources = {-1, 7, 8};
        second.coordinates[0] = {Vec2d(0.25, 0.5), Vec2d(0.75, 1)};
        std::vector<TexturedTriangle> records = {first, second};
        if (!newCornerLast) std::swap(records[0], records[1]);
        TexturedGeometry g;
        std::vector<std::int32_t> sources;
        std::vector<std::array<Vec2d, 2>> coordinates;
        TexturedGeometry::S_BuildFromTexturedTriangles(g, sources, coordinates, records, 1e-6);
        ASSERT_EQ(g.GetPointCount(), 4);
        ASSERT_EQ(sources.size(), 4u);
        ASSERT_EQ(coordinates.size(), 4u);
        for (std::size_t i = 0; i < 4; ++i) {
            if (g.GetPoints()[i] != Vec3d(0, 0, 0)) continue;
            EXPECT_EQ(sources[i], newCornerLast ? -1 : 5);
            EXPECT_EQ(coordinates[i][0], newCornerLast ? Vec2d(0.25, 0.5) : Vec2d());
            EXPECT_EQ(coordinates[i][1], newCornerLast ? Vec2d(0.75, 1) : Vec2d());
        }
        // Faces keep their winding and start at their smallest index.
        for (const MeshFace& f : g.GetFaces()) EXPECT_LT(f.vertices[0], std::min(f.vertices[1], f.vertices[2]));
        for (const Tri3d& t : g.GetTriangles()) EXPECT_GT((t.b - t.a).Cross(t.c - t.a).z, 0.0);
    }
}

// ------------------------------------------------------------------ edits

TEST(TexturedGeometry, CollapseKeepsSurvivorsCoordinates) {
    const TexturedGeometry grid = MakeTexturedGrid(3, 3.0);
    const MeshHandle collapsed = grid.Collapsed(0.001, 0.0, -1.0);
    const TexturedGeometry* result = collapsed->AsTexturedGeometry();
    ASSERT_NE(result, nullptr);
    EXPECT_LT(result->GetPointCount(), grid.GetPointCount());
    EXPECT_EQ(result->GetMaterialGlobalID(), kMaterial);
    ExpectPlanCoordinates(*result);

    std::vector<std::int32_t> map;
    const MeshHandle mapped = grid.Collapsed(map, 0.001, 0.0, -1.0);
    ASSERT_NE(mapped->AsTexturedGeometry(), nullptr);
    EXPECT_EQ(mapped->AsTexturedGeometry()->GetMaterialGlobalID(), px::GlobalID());
    EXPECT_TRUE(mapped->AsTexturedGeometry()->GetAmbientTextureCoordinates().empty());
    EXPECT_EQ(map.size(), static_cast<std::size_t>(grid.GetPointCount()));
}

TEST(TexturedGeometry, CutInterpolatesAtTheCut) {
    TexturedGeometry square = MakeTexturedSquare();
    square.Cut(Plane3d({1, 0, 0}, {0.5, 0, 0}));
    EXPECT_NEAR(TotalArea(square), 1.0, 1e-12);
    ExpectPlanCoordinates(square);
    bool bottom = false, top = false;
    for (std::size_t i = 0; i < square.GetPoints().size(); ++i) {
        if (square.GetPoints()[i] == Vec3d(0.5, 0, 0)) bottom = square.GetAmbientTextureCoordinates()[i] == Vec2d(0.5, 0);
        if (square.GetPoints()[i] == Vec3d(0.5, 1, 0)) top = square.GetAmbientTextureCoordinates()[i] == Vec2d(0.5, 1);
    }
    EXPECT_TRUE(bottom);
    EXPECT_TRUE(top);
    EXPECT_EQ(square.GetMaterialGlobalID(), kMaterial);

    // A plane through one corner with the rest behind it keeps the face whole.
    const std::vector<Vec3d> p = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    TexturedGeometry triangle(p, {{0, 1, 2}}, kMaterial, PlanCoordinates(p), PlanCoordinates(p));
    triangle.Cut(Plane3d(Vec3d(-1, -1, 0).GetNormalized(), {0, 0, 0}));
    EXPECT_EQ(triangle.GetFaceCount(), 1);
    EXPECT_NEAR(TotalArea(triangle), 0.5, 1e-12);
    ExpectPlanCoordinates(triangle);

    // A plane that misses keeps every face; empty lists stay empty.
    TexturedGeometry bare(MakeSquare());
    bare.Cut(Plane3d({1, 0, 0}, {0.5, 0, 0}));
    EXPECT_TRUE(bare.GetAmbientTextureCoordinates().empty());
    EXPECT_NEAR(TotalArea(bare), 1.0, 1e-12);
}

TEST(TexturedGeometry, ComponentEditsCarryCoordinates) {
    TexturedGeometry deleted = MakeTexturedSquare();
    deleted.DeleteComponents({Face(0)});
    EXPECT_EQ(deleted.GetFaceCount(), 1);
    ExpectPlanCoordinates(deleted);

    // Corners keep their values; the centroid gets the area-weighted mix.
    const std::vector<Vec3d> p = {{0, 0, 0}, {3, 0, 0}, {0, 3, 0}};
    const Coordinates odd = {{1, 0}, {0, 5}, {2, 2}};
    TexturedGeometry split(p, {{0, 1, 2}}, kMaterial, odd, {});
    split.SplitComponents({Face(0)});
    ASSERT_EQ(split.GetPointCount(), 4);
    EXPECT_EQ(std::vector<Coordinates::value_type>(split.GetAmbientTextureCoordinates().begin(),
                                                   split.GetAmbientTextureCoordinates().begin() + 3),
              odd);
    EXPECT_NEAR(split.GetAmbientTextureCoordinates()[3].x, 1.0, 1e-12);
    EXPECT_NEAR(split.GetAmbientTextureCoordinates()[3].y, 7.0 / 3.0, 1e-12);
    EXPECT_TRUE(split.GetDiffuseTextureCoordinates().empty());

    TexturedGeometry edges = MakeTexturedGrid(2, 2.0);
    edges.SplitComponents(edges.GetAllComponentIDs(-1, -1, kEdge));
    ExpectPlanCoordinates(edges);

    TexturedGeometry cut = MakeTexturedGrid(2, 2.0);
    std::vector<ComponentID> pieces;
    cut.CutComponents(cut.GetAllFaceComponentIDs(), pieces, Plane3d({0, 1, 0}, {0, 0.7, 0}));
    EXPECT_GT(cut.GetFaceCount(), 8);
    ExpectPlanCoordinates(cut);

    TexturedGeometry bare(MakeSquare());
    bare.DeleteComponents({Face(0)});
    bare.SplitComponents({Face(0)});
    EXPECT_TRUE(bare.GetAmbientTextureCoordinates().empty());
    EXPECT_TRUE(bare.GetDiffuseTextureCoordinates().empty());
}

TEST(TexturedGeometry, ShortListsReadMissingEntriesAsZero) {
    const std::vector<Vec3d> p = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    const Coordinates two = {{5, 5}, {6, 6}};
    TexturedGeometry cut(p, {{0, 1, 2}, {0, 2, 3}}, kMaterial, two, two);
    cut.Cut(Plane3d({1, 0, 0}, {0.5, 0, 0}));
    EXPECT_EQ(cut.GetAmbientTextureCoordinates().size(), cut.GetPoints().size());
    for (std::size_t i = 0; i < cut.GetPoints().size(); ++i) {
        if (cut.GetPoints()[i] == Vec3d(0, 1, 0)) {
            EXPECT_EQ(cut.GetAmbientTextureCoordinates()[i], Vec2d());
        }
        if (cut.GetPoints()[i] == Vec3d(1, 0, 0)) {
            EXPECT_EQ(cut.GetAmbientTextureCoordinates()[i], Vec2d(6, 6));
        }
    }
    TexturedGeometry split(p, {{0, 1, 2}, {0, 2, 3}}, kMaterial, two, {});
    split.SplitComponents({Face(1)});
    EXPECT_EQ(split.GetAmbientTextureCoordinates().size(), split.GetPoints().size());
    const MeshHandle collapsed = TexturedGeometry(p, {{0, 1, 2}, {0, 2, 3}}, kMaterial, two, {}).Collapsed(0.001, 0, -1);
    EXPECT_EQ(collapsed->AsTexturedGeometry()->GetAmbientTextureCoordinates().size(),
              static_cast<std::size_t>(collapsed->GetPointCount()));
}

TEST(TexturedGeometry, ContainingFaceSearchWidens) {
    const std::vector<Vec3d> old = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {5, 5, 5}, {5, 5, 5}, {6, 5, 5}};
    std::vector<MeshFace> faces(2);
    faces[0].vertices[0] = 3, faces[0].vertices[1] = 4, faces[0].vertices[2] = 5;  // no area
    faces[1].vertices[0] = 0, faces[1].vertices[1] = 1, faces[1].vertices[2] = 2;
    const Tri3d inside({0.1, 0.1, 0}, {0.5, 0.1, 0}, {0.1, 0.5, 0});
    EXPECT_EQ(TexturedGeometry::S_FindContainingFace(inside, faces, old, 0.001), (std::array<int, 3>{0, 1, 2}));
    const Tri3d slightlyOut({0.1, 0.1, 0.01}, {0.5, 0.1, 0}, {0.1, 0.5, 0});
    EXPECT_EQ(TexturedGeometry::S_FindContainingFace(slightlyOut, faces, old, 0.001), (std::array<int, 3>{0, 1, 2}));
    const Tri3d far({3, 3, 3}, {4, 3, 3}, {3, 4, 3});
    EXPECT_EQ(TexturedGeometry::S_FindContainingFace(far, faces, old, 0.001), (std::array<int, 3>{-1, -1, -1}));

}

// -------------------------------------------------------- retriangulation

TEST(TexturedRetriangulation, CancelAtOnceGivesAnEqualCopy) {
    const TexturedGeometry grid = MakeTexturedGrid(3, 3.0);
    const MeshHandle copy = grid.Retriangulated([] { return true; });
    const TexturedGeometry* result = copy->AsTexturedGeometry();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetPoints(), grid.GetPoints());
    EXPECT_EQ(FaceTriples(*result), FaceTriples(grid));
    EXPECT_EQ(result->GetMaterialGlobalID(), kMaterial);
    EXPECT_EQ(result->GetAmbientTextureCoordinates(), grid.GetAmbientTextureCoordinates());
}

TEST(TexturedRetriangulation, FlatRectangleBecomesTwoTriangles) {
    const TexturedGeometry grid = MakeTexturedGrid(4, 2.0);
    const MeshHandle made = grid.Retriangulated({});
    const TexturedGeometry* result = made->AsTexturedGeometry();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->GetFaceCount(), 2);
    EXPECT_EQ(result->GetPointCount(), 4);
    EXPECT_NEAR(TotalArea(*result), 4.0, 1e-6);
    EXPECT_EQ(result->GetMaterialGlobalID(), kMaterial);
    ExpectPlanCoordinates(*result, 1e-6);
}

TEST(TexturedRetriangulation, NearPlanesMergeFarOnesStay) {
    for (const double gap : {0.0005, 0.002}) {
        const std::vector<Vec3d> p = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0},
                                      {1, 0, gap}, {2, 0, gap}, {2, 1, gap}, {1, 1, gap}};
        const TexturedGeometry g(p, {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}, {4, 6, 7}}, kMaterial, PlanCoordinates(p), {});
        const MeshHandle made = g.Retriangulated({});
        double low = 1e9, high = -1e9;
        for (const Vec3d& q : made->GetPoints()) {
            low = std::min(low, q.z);
            high = std::max(high, q.z);
        }
        if (gap < 0.001) {
            EXPECT_NEAR(high - low, 0.0, 1e-9);
        } else {
            EXPECT_NEAR(high - low, gap, 1e-9);
        }
        EXPECT_NEAR(TotalArea(*made), 2.0, 1e-6);
    }
}

TEST(TexturedRetriangulation, IslandInARingStays) {
    // A 3 x 3 ring around a 1 x 1 hole, and a 0.5 x 0.5 island in the hole.
    std::vector<Vec3d> p;
    std::vector<MeshIndexTriple> t;
    const auto quad = [&](double x0, double y0, double x1, double y1) {
        const int a = static_cast<int>(p.size());
        p.insert(p.end(), {{x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}});
        t.push_back({a, a + 1, a + 2});
        t.push_back({a, a + 2, a + 3});
    };
    quad(0, 0, 3, 1);
    quad(0, 2, 3, 3);
    quad(0, 1, 1, 2);
    quad(2, 1, 3, 2);
    quad(1.25, 1.25, 1.75, 1.75);
    const TexturedGeometry g(p, t, kMaterial, PlanCoordinates(p), PlanCoordinates(p));
    const MeshHandle made = g.Retriangulated({});
    EXPECT_NEAR(TotalArea(*made), 8.0 + 0.25, 1e-6);
    ExpectPlanCoordinates(*made->AsTexturedGeometry(), 1e-6);
}

TEST(TexturedRetriangulation, CrossingPointTakesTheNearestInputPoint) {
    // Two overlapping squares: the union's corners at (2, 1.4) and (1.2, 2)
    // are new; each takes the coordinates of the input point nearest to it.
    const std::vector<Vec3d> p = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0},
                                  {1.2, 1.4, 0}, {3, 1.4, 0}, {3, 3, 0}, {1.2, 3, 0}};
    Coordinates labels;
    for (std::size_t i = 0; i < p.size(); ++i) labels.emplace_back(static_cast<double>(i), 0);
    const TexturedGeometry g(p, {{0, 1, 2}, {0, 2, 3}, {4, 5, 6}, {4, 6, 7}}, kMaterial, labels, labels);
    const MeshHandle made = g.Retriangulated({});
    const TexturedGeometry* result = made->AsTexturedGeometry();
    ASSERT_NE(result, nullptr);
    EXPECT_NEAR(TotalArea(*result), 4.0 + 1.8 * 1.6 - 0.8 * 0.6, 1e-6);
    bool seen = false;
    for (std::size_t i = 0; i < result->GetPoints().size(); ++i) {
        const Vec3d& q = result->GetPoints()[i];
        if ((q - Vec3d(2, 1.4, 0)).Length() < 1e-6) {
            seen = true;
            EXPECT_EQ(result->GetAmbientTextureCoordinates()[i], Vec2d(2, 0));  // input point (2, 2)
        }
        if ((q - Vec3d(0, 0, 0)).Length() < 1e-6) {
            EXPECT_EQ(result->GetAmbientTextureCoordinates()[i], Vec2d(0, 0));
        }
        if ((q - Vec3d(3, 3, 0)).Length() < 1e-6) {
            EXPECT_EQ(result->GetAmbientTextureCoordinates()[i], Vec2d(6, 0));
        }
    }
    EXPECT_TRUE(seen);
}

}  // namespace
}  // namespace geometry
