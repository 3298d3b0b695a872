#include "geometry/MeshGeometry.h"

#include "core/XmlDocument.h"
#include "core/XmlTree.h"

#include "MeshTestUtil.h"

#include <gtest/gtest.h>

#include <memory>

namespace geometry {
namespace {

using test::FaceTriples;

std::string Text(const xml::Group& group, const std::string& name) {
    const xml::Element* e = group.GetElement(name);
    return e ? e->GetValue() : "<missing>";
}

int Type(const xml::Group& group, const std::string& name) {
    const xml::Element* e = group.GetElement(name);
    return e ? e->GetType() : -99;
}

void Put(xml::Group& group, const std::string& name, const std::string& text, int type = xml::RealType) {
    group.AddElement(std::make_unique<xml::Element>(name, text, type));
}

TEST(MeshXml, WritesPointsAndFaces) {
    const MeshGeometry mesh({{0, 1.5, -2.25}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}, {{0, 1, 2}, {0, 2, 3}});
    xml::Group group("Geometry0");
    ASSERT_TRUE(mesh.WriteXml(&group));
    EXPECT_EQ(Text(group, "GeometryType"), "MeshGeometry");
    EXPECT_EQ(Type(group, "GeometryType"), xml::TextType);
    EXPECT_EQ(Text(group, "Vertices"),
              "[0.000000,1.500000,-2.250000,1.000000,0.000000,0.000000,0.000000,1.000000,0.000000,1.000000,1.000000,"
              "0.000000]");
    EXPECT_EQ(Type(group, "Vertices"), 2);
    EXPECT_EQ(Text(group, "Faces"), "[0,1,2,0,2,3]");
    EXPECT_EQ(Type(group, "Faces"), 1);
    EXPECT_FALSE(mesh.WriteXml(nullptr));

    // An empty mesh writes two empty lists and reads back as one.
    xml::Group empty("Geometry1");
    ASSERT_TRUE(MeshGeometry().WriteXml(&empty));
    EXPECT_EQ(Text(empty, "Vertices"), "[]");
    EXPECT_EQ(Text(empty, "Faces"), "[]");
    test::RawMesh read({{1, 2, 3}}, {});
    ASSERT_TRUE(read.ReadXml(&empty));
    EXPECT_EQ(read.GetPointCount(), 0);
    EXPECT_TRUE(read.GetEdges().empty());

    // Writing again replaces both elements.
    ASSERT_TRUE(test::MakeSquare().WriteXml(&empty));
    EXPECT_EQ(Text(empty, "Faces"), "[0,1,2,0,2,3]");
    EXPECT_EQ(empty.GetChildCount(), 3u);
}

TEST(MeshXml, ReadsPointsAsFloats) {
    const struct {
        const char* vertices;
        std::vector<Vec3d> points;
    } cases[] = {
        {"[0.1,0,0]", {{0.10000000149011612, 0, 0}}},
        {"[1234.567892,0,0]", {{1234.56787109375, 0, 0}}},
        {"[1,2,3,4,5,6,7]", {{1, 2, 3}, {4, 5, 6}}},
        {"[ 1 , 2 ,3 ]", {{1, 2, 3}}},
        {"[1,,3]", {{1, 0, 3}}},
        {"1,2,3", {{1, 2, 3}}},
        {"(1,x,3e40)", {{1, 0, 0}}},  // unreadable and out of the float range read as 0
        {"[]", {}},
    };
    for (const auto& c : cases) {
        xml::Group group("g");
        Put(group, "Vertices", c.vertices);
        Put(group, "Faces", "[]", xml::IntType);
        MeshGeometry mesh;
        ASSERT_TRUE(mesh.ReadXml(&group)) << c.vertices;
        EXPECT_EQ(mesh.GetPoints(), c.points) << c.vertices;
    }

    // What is written to six decimals reads back through a float.
    const MeshGeometry written({{1234.5678915, 0.1, 0}}, {});
    xml::Group group("g");
    written.WriteXml(&group);
    EXPECT_EQ(Text(group, "Vertices"), "[1234.567892,0.100000,0.000000]");
    MeshGeometry read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(read.GetPoints().front(), Vec3d(1234.56787109375, 0.10000000149011612, 0));
}

TEST(MeshXml, ReadsOnlyFacesInsideThePoints) {
    const std::string fourPoints = "[0,0,0,1,0,0,1,1,0,0,1,0]";
    const struct {
        const char* faces;
        std::vector<MeshIndexTriple> expected;
    } cases[] = {
        {"[0,1,2,0,2,3]", {{0, 1, 2}, {0, 2, 3}}},
        {"[0,2,3,0,1,2]", {{0, 1, 2}, {0, 2, 3}}},  // sorted by the edge rebuild
        {"[2,0,1]", {{0, 1, 2}}},                    // turned to start at its smallest index
        {"[0,1,2,3,0]", {{0, 1, 2}}},                // a trailing part of a face is ignored
        {"[0,1,2,1,2,0,0,2,1]", {{0, 1, 2}, {0, 2, 1}}},
        // Faces naming a missing point or one point twice are dropped.
        {"[0,1,4,-1,0,1,1,1,2,0,2,3]", {{0, 2, 3}}},
        {"[0,1,x]", {}},  // x reads as 0: a repeated index
    };
    for (const auto& c : cases) {
        xml::Group group("g");
        Put(group, "Vertices", fourPoints);
        Put(group, "Faces", c.faces, xml::IntType);
        MeshGeometry mesh;
        ASSERT_TRUE(mesh.ReadXml(&group)) << c.faces;
        EXPECT_EQ(FaceTriples(mesh), c.expected) << c.faces;
        EXPECT_EQ(mesh.GetPointCount(), 4) << c.faces;
        for (const MeshFace& f : mesh.GetFaces()) {
            for (const int e : f.edges) EXPECT_TRUE(e >= 0 && e < mesh.GetEdgeCount()) << c.faces;
        }
    }
}

TEST(MeshXml, OlderTrianglesForm) {
    const std::string triangles = "[[0,0,0,1,0,0,1,1,0],[0,0,0,1,1,0,0,1,0],[0,0,0,1,0,0,1,1],[0,0,0,1,0,0,1,1,0,5]]";
    const auto makeGroup = [&](bool vertices, bool faces) {
        auto group = std::make_unique<xml::Group>("g");
        if (vertices) Put(*group, "Vertices", "[9,9,9]");
        if (faces) Put(*group, "Faces", "[]", xml::IntType);
        Put(*group, "Triangles", triangles);
        return group;
    };
    for (const auto& [vertices, faces] : {std::pair{true, false}, std::pair{false, true}, std::pair{false, false}}) {
        const std::unique_ptr<xml::Group> group = makeGroup(vertices, faces);
        MeshGeometry mesh;
        ASSERT_TRUE(mesh.ReadXml(group.get()));
        // Items of eight or ten numbers become the origin triangle, which
        // adds no face; the shared corners weld.
        EXPECT_EQ(mesh.GetPointCount(), 4);
        ASSERT_EQ(mesh.GetFaceCount(), 2);
        EXPECT_DOUBLE_EQ(test::TotalArea(mesh.GetTriangles()), 1.0);
        for (const Tri3d& t : mesh.GetTriangles()) EXPECT_GT((t.b - t.a).Cross(t.c - t.a).z, 0.0);
    }

    // "Faces" present as a group is not the current form.
    xml::Group group("g");
    Put(group, "Vertices", "[9,9,9]");
    group.AddGroup("Faces");
    Put(group, "Triangles", "[[0,0,0,1,0,0,0,1,0]]");
    MeshGeometry mesh;
    ASSERT_TRUE(mesh.ReadXml(&group));
    EXPECT_EQ(mesh.GetFaceCount(), 1);
    EXPECT_EQ(mesh.GetPointCount(), 3);
}

TEST(MeshXml, NothingToReadLeavesTheMeshAlone) {
    MeshGeometry mesh = test::MakeSquare();
    EXPECT_FALSE(mesh.ReadXml(nullptr));
    xml::Group onlyVertices("g");
    Put(onlyVertices, "Vertices", "[1,2,3]");
    EXPECT_FALSE(mesh.ReadXml(&onlyVertices));
    xml::Group triangleGroup("g");
    Put(triangleGroup, "Faces", "[0,1,2]", xml::IntType);
    triangleGroup.AddGroup("Triangles");
    EXPECT_FALSE(mesh.ReadXml(&triangleGroup));
    EXPECT_EQ(FaceTriples(mesh), FaceTriples(test::MakeSquare()));
    EXPECT_EQ(mesh.GetPoints(), test::MakeSquare().GetPoints());
}

TEST(MeshXml, RoundTripThroughADocument) {
    const MeshGeometry mesh({{0.5, -0.25, 3}, {-0.0, 2, 1}, {4, 4, 4}, {1, 1, 1}}, {{0, 1, 2}, {3, 1, 0}, {2, 3, 0}});
    xml::Document doc("Mesh");
    xml::Group* root = doc.CreateRoot("DataRoot");
    ASSERT_TRUE(mesh.WriteXml(root->AddGroup("Geometry0")));
    std::string text;
    ASSERT_TRUE(doc.SaveBuffer(text, false));
    xml::Document loaded;
    ASSERT_TRUE(loaded.LoadBuffer(text, false));
    const xml::Group* group = loaded.GetRoot()->GetGroup("Geometry0");
    ASSERT_NE(group, nullptr);
    MeshGeometry read;
    ASSERT_TRUE(read.ReadXml(group));
    EXPECT_TRUE(read.IsEqual(&mesh));
    EXPECT_EQ(test::EdgeRecords(read), test::EdgeRecords(mesh));
}

}  // namespace
}  // namespace geometry
