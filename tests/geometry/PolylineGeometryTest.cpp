#include "geometry/PipeGeometry.h"
#include "geometry/PolylineGeometry.h"
#include "geometry/RibbonGeometry.h"

#include "core/Exception.h"
#include "core/XmlTree.h"
#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"

#include "CurveTestUtil.h"
#include "tests/math/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace geometry {
namespace {

using test::ElementText;
using test::ElementType;
using test::MakeCurveGroup;
using test::RecordingStrip;
using test::VecNearF;

constexpr int V = GeometryEnums::ComponentVertex;
constexpr int E = GeometryEnums::ComponentEdge;
const ComponentID kWhole = ComponentID::S_WholeObject();

ComponentID Vertex(int i) { return {-1, V, -1, i}; }
ComponentID Edge(int i) { return {-1, E, -1, i}; }

TEST(PolylineGeometry, WritesRawPointsWithSixDecimals) {
    struct Case {
        std::vector<Vec3d> vertices;
        const char* text;
    };
    const Case cases[] = {
        {{{0, 0, 0}, {1.5, 2, 0}}, "[0.000000,0.000000,0.000000,1.500000,2.000000,0.000000]"},
        {{}, "[]"},
        {{{1.0 / 3.0, -0.0, -2.5}}, "[0.333333,-0.000000,-2.500000]"},
    };
    for (const Case& c : cases) {
        const PipeGeometry pipe(c.vertices);
        xml::Group group("Geometry0");
        ASSERT_TRUE(pipe.WriteXml(&group));
        EXPECT_EQ(ElementText(group, "GeometryType"), "PipeGeometry");
        EXPECT_EQ(ElementText(group, "RawPoints", "CurveData"), c.text);
        EXPECT_EQ(ElementType(group, "RawPoints", "CurveData"), xml::RealType);
    }
    EXPECT_FALSE(PipeGeometry().WriteXml(nullptr));
}

TEST(PolylineGeometry, ReadsRawPointsThreeNumbersAtATime) {
    struct Case {
        const char* name;
        const char* raw;  // null: no "RawPoints" element
        std::vector<Vec3d> vertices;
    };
    const Case cases[] = {
        {"two vertices", "[0,0,0,1.5,2,0]", {{0, 0, 0}, {1.5, 2, 0}}},
        {"seven numbers", "[1,2,3,4,5,6,7]", {{1, 2, 3}, {4, 5, 6}}},
        {"two numbers", "[1,2]", {}},
        {"no brackets", "1,2,3", {{1, 2, 3}}},
        {"other brackets", "(1,2,3)", {{1, 2, 3}}},
        {"empty list", "[]", {}},
        {"no RawPoints", nullptr, {}},
        {"unreadable numbers read 0", "[x,2,,4,5,6]", {{0, 2, 0}, {4, 5, 6}}},
        {"rounded coordinates", "[0.333333,0,0]", {{0.333333, 0, 0}}},
    };
    for (const Case& c : cases) {
        xml::Group group("Geometry0");
        MakeCurveGroup(group, c.raw, {{"EdgeRadius", "0.05"}, {"VertexRadius", "0.1"}});
        PipeGeometry pipe({{9, 9, 9}});
        ASSERT_TRUE(pipe.ReadXml(&group)) << c.name;
        EXPECT_EQ(pipe.GetVertices(), c.vertices) << c.name;
    }
}

TEST(PolylineGeometry, ReadingWithoutCurveDataThrows) {
    xml::Group noCurve("Geometry0");
    xml::Group curveAsElement("Geometry0");
    curveAsElement.AddElement(std::make_unique<xml::Element>("CurveData", "[1,2,3]", xml::RealType));
    for (const xml::Group* group : {&noCurve, &curveAsElement}) {
        PipeGeometry pipe({{1, 2, 3}, {4, 5, 6}});
        try {
            pipe.ReadXml(group);
            ADD_FAILURE() << "no exception";
        } catch (const vq::Exception& e) {
            EXPECT_STREQ(e.what(), "Unable to read curve data.");
        }
        // The length is reset before the exception; the vertices stay.
        EXPECT_EQ(pipe.GetLength(), 0.0);
        EXPECT_EQ(pipe.GetVertexCount(), 2);
    }
    // "RawPoints" that is a group counts as missing.
    xml::Group rawAsGroup("Geometry0");
    rawAsGroup.AddGroup("CurveData")->AddGroup("RawPoints");
    rawAsGroup.AddElement(std::make_unique<xml::Element>("EdgeRadius", "1", xml::RealType));
    rawAsGroup.AddElement(std::make_unique<xml::Element>("VertexRadius", "1", xml::RealType));
    PipeGeometry pipe({{1, 2, 3}});
    EXPECT_TRUE(pipe.ReadXml(&rawAsGroup));
    EXPECT_FALSE(pipe.HasVertices());
    EXPECT_FALSE(pipe.ReadXml(nullptr));
}

TEST(PolylineGeometry, HooksRunInTheirCombinations) {
    const std::vector<std::string> rebuild = {"UpdateCurveData", "UpdateBounds"};
    struct Case {
        const char* name;
        std::function<void(RecordingStrip&)> edit;
        std::vector<std::string> hooks;
    };
    const Plane3d plane({1, 0, 0}, {5, 0, 0});
    const Case cases[] = {
        {"SetVertices", [](RecordingStrip& s) { s.SetVertices({{0, 0, 0}}); }, rebuild},
        {"SetVertex", [](RecordingStrip& s) { s.SetVertex(1, {7, 7, 7}); }, rebuild},
        {"Reverse", [](RecordingStrip& s) { s.Reverse(); }, rebuild},
        {"TranslateComponents", [](RecordingStrip& s) { s.TranslateComponents({Vertex(0)}, {1, 0, 0}); }, rebuild},
        {"TranslateComponents, empty list", [](RecordingStrip& s) { s.TranslateComponents({}, {1, 0, 0}); },
         rebuild},
        {"ScaleComponentsAbout", [](RecordingStrip& s) { s.ScaleComponentsAbout({Edge(0)}, {}, 2); }, rebuild},
        {"ScaleAlong", [](RecordingStrip& s) { s.ScaleAlong(Axis3d({1, 0, 0}, {}), 2); }, rebuild},
        {"ScaleComponentsAlong", [](RecordingStrip& s) { s.ScaleComponentsAlong({}, Axis3d({1, 0, 0}, {}), 2); },
         rebuild},
        {"TransformAbout", [](RecordingStrip& s) { s.TransformAbout({}, Matrix4d()); }, rebuild},
        {"TransformComponentsAbout", [](RecordingStrip& s) { s.TransformComponentsAbout({kWhole}, {}, Matrix4d()); },
         rebuild},
        {"MirrorAcross", [&](RecordingStrip& s) { s.MirrorAcross(plane); }, rebuild},
        {"MirrorComponentsAcross", [&](RecordingStrip& s) { s.MirrorComponentsAcross({Vertex(2)}, plane); }, rebuild},
        {"MirrorComponentsAcross, empty list", [&](RecordingStrip& s) { s.MirrorComponentsAcross({}, plane); }, {}},
        {"FlattenComponentsPosition, vertex in the plane",
         [](RecordingStrip& s) { EXPECT_FALSE(s.FlattenComponentsPosition({Vertex(0)}, {0, 1, 0}, 0)); }, rebuild},
        {"FlattenComponentsPosition, empty list",
         [](RecordingStrip& s) { EXPECT_FALSE(s.FlattenComponentsPosition({}, {0, 1, 0}, 0)); }, {}},
        {"InsertVertex", [](RecordingStrip& s) { s.InsertVertex(1, {0.5, 0, 0}); },
         {"OnVertexInserted(1)", "ExpandBounds"}},
        {"AppendVertex", [](RecordingStrip& s) { s.AppendVertex({9, 0, 0}); }, {"OnVertexInserted(3)", "ExpandBounds"}},
        {"PrependVertex", [](RecordingStrip& s) { s.PrependVertex({-9, 0, 0}); },
         {"OnVertexInserted(0)", "ExpandBounds"}},
        {"TranslateVertex", [](RecordingStrip& s) { s.TranslateVertex(2, {0, 1, 0}); },
         {"OnVertexMoved(2)", "UpdateBounds"}},
        {"RemoveVertex", [](RecordingStrip& s) { s.RemoveVertex(1); }, {"OnVertexRemoved(1)", "UpdateBounds"}},
        {"Translate", [](RecordingStrip& s) { s.Translate({1, 2, 3}); }, {"OnTranslated", "TranslateBounds"}},
        {"ScaleAbout", [](RecordingStrip& s) { s.ScaleAbout({}, 2); }, {"OnScaledAbout", "UpdateBounds"}},
        {"FlattenPosition", [](RecordingStrip& s) { EXPECT_TRUE(s.FlattenPosition({0, 1, 0}, 4)); },
         {"OnTranslated", "TranslateBounds"}},
        // Indices out of range change nothing and run nothing.
        {"SetVertex(3)", [](RecordingStrip& s) { s.SetVertex(3, {1, 1, 1}); }, {}},
        {"SetVertex(-1)", [](RecordingStrip& s) { s.SetVertex(-1, {1, 1, 1}); }, {}},
        {"InsertVertex(4)", [](RecordingStrip& s) { s.InsertVertex(4, {1, 1, 1}); }, {}},
        {"InsertVertex(-1)", [](RecordingStrip& s) { s.InsertVertex(-1, {1, 1, 1}); }, {}},
        {"RemoveVertex(3)", [](RecordingStrip& s) { s.RemoveVertex(3); }, {}},
        {"RemoveVertex(-2147483648)", [](RecordingStrip& s) { s.RemoveVertex(-2147483647 - 1); }, {}},
        {"TranslateVertex(3)", [](RecordingStrip& s) { s.TranslateVertex(3, {1, 0, 0}); }, {}},
    };
    for (const Case& c : cases) {
        RecordingStrip strip;
        strip.Reset({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
        c.edit(strip);
        EXPECT_EQ(strip.hooks, c.hooks) << c.name;
    }

    RecordingStrip read;
    xml::Group group("Geometry0");
    MakeCurveGroup(group, "[1,2,3]");
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(read.hooks, rebuild);
}

TEST(PolylineGeometry, OutOfRangeVertexIndicesLeaveTheCurveAlone) {
    RecordingStrip strip;
    const std::vector<Vec3d> points = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    strip.Reset(points);
    for (const int bad : {-1, 3, 1000}) {
        strip.SetVertex(bad, {5, 5, 5});
        strip.RemoveVertex(bad);
        strip.TranslateVertex(bad, {5, 5, 5});
    }
    strip.InsertVertex(4, {5, 5, 5});
    strip.InsertVertex(-1, {5, 5, 5});
    EXPECT_EQ(strip.GetVertices(), points);
    EXPECT_NEAR(strip.GetLength(), 2.0, kTol);
    strip.InsertVertex(3, {2, 1, 0});  // the count appends
    EXPECT_EQ(strip.GetVertices().back(), Vec3d(2, 1, 0));
}

TEST(PolylineGeometry, EditsMoveTheSelectedVerticesInOrder) {
    const std::vector<Vec3d> start = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}};
    Matrix4d swapXY;  // (x, y, z) -> (y, x, z) and a shift of 1 in z
    swapXY.m[0] = 0, swapXY.m[1] = 1, swapXY.m[4] = 1, swapXY.m[5] = 0, swapXY.m[14] = 1;
    struct Case {
        const char* name;
        std::function<void(PolylineGeometry&)> edit;
        std::vector<Vec3d> expected;
    };
    const Case cases[] = {
        {"Translate", [](PolylineGeometry& c) { c.Translate({1, 2, 3}); },
         {{1, 2, 3}, {2, 2, 3}, {2, 3, 3}, {3, 3, 3}}},
        {"TranslateComponents of an edge and a vertex listed twice",
         [](PolylineGeometry& c) { c.TranslateComponents({Edge(0), Vertex(1), Vertex(1)}, {0, 0, 1}); },
         {{0, 0, 1}, {1, 0, 1}, {1, 1, 0}, {2, 1, 0}}},
        {"TranslateComponents skips what names nothing",
         [](PolylineGeometry& c) { c.TranslateComponents({Edge(3), Vertex(4), Edge(-1), kWhole}, {0, 0, 1}); },
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}}},
        {"ScaleAbout", [](PolylineGeometry& c) { c.ScaleAbout({1, 0, 0}, 2); },
         {{-1, 0, 0}, {1, 0, 0}, {1, 2, 0}, {3, 2, 0}}},
        {"ScaleComponentsAbout", [](PolylineGeometry& c) { c.ScaleComponentsAbout({Vertex(3)}, {0, 0, 0}, 0.5); },
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {1, 0.5, 0}}},
        {"ScaleAlong", [](PolylineGeometry& c) { c.ScaleAlong(Axis3d({0, 1, 0}, {0, 1, 0}), 3); },
         {{0, -2, 0}, {1, -2, 0}, {1, 1, 0}, {2, 1, 0}}},
        {"ScaleComponentsAlong",
         [](PolylineGeometry& c) { c.ScaleComponentsAlong({Edge(2)}, Axis3d({1, 0, 0}, {0, 0, 0}), 2); },
         {{0, 0, 0}, {1, 0, 0}, {2, 1, 0}, {4, 1, 0}}},
        {"TransformAbout", [&](PolylineGeometry& c) { c.TransformAbout({1, 0, 0}, swapXY); },
         {{1, -1, 1}, {1, 0, 1}, {2, 0, 1}, {2, 1, 1}}},
        {"TransformComponentsAbout", [&](PolylineGeometry& c) { c.TransformComponentsAbout({Vertex(2)}, {}, swapXY); },
         {{0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {2, 1, 0}}},
        {"MirrorAcross", [](PolylineGeometry& c) { c.MirrorAcross(Plane3d({1, 0, 0}, {1, 0, 0})); },
         {{2, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}},
        {"MirrorComponentsAcross",
         [](PolylineGeometry& c) { c.MirrorComponentsAcross({Vertex(0)}, Plane3d({0, 1, 0}, {0, 1, 0})); },
         {{0, 2, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}}},
        {"Reverse", [](PolylineGeometry& c) { c.Reverse(); }, {{2, 1, 0}, {1, 1, 0}, {1, 0, 0}, {0, 0, 0}}},
        {"FlattenComponentsPosition of an edge",
         [](PolylineGeometry& c) { EXPECT_TRUE(c.FlattenComponentsPosition({Edge(1)}, {0, -4, 0}, 2)); },
         {{0, 0, 0}, {1, -2, 0}, {1, -2, 0}, {2, 1, 0}}},
    };
    for (const Case& c : cases) {
        PipeGeometry pipe(start);
        c.edit(pipe);
        ASSERT_EQ(pipe.GetVertexCount(), static_cast<int>(c.expected.size())) << c.name;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_TRUE(VecNear(pipe.GetVertices()[i], c.expected[i])) << c.name << " vertex " << i;
        }
        // The caches follow: the length is the sum of the edges.
        double sum = 0;
        for (int i = 0; i + 1 < pipe.GetVertexCount(); ++i) {
            sum += (pipe.GetVertices()[i + 1] - pipe.GetVertices()[i]).Length();
        }
        EXPECT_NEAR(pipe.GetLength(), sum, kTol) << c.name;
    }
}

TEST(PolylineGeometry, FlattenPositionMovesTheCentroidOntoThePlane) {
    PipeGeometry pipe({{0, 3, 0}, {2, 3, 0}});
    EXPECT_TRUE(pipe.FlattenPosition({0, 2, 0}, 1));
    EXPECT_TRUE(VecNear(pipe.GetVertices()[0], {0, 1, 0}));
    EXPECT_TRUE(VecNear(pipe.GetVertices()[1], {2, 1, 0}));
    EXPECT_FALSE(pipe.FlattenPosition({0, 5, 0}, 1 + 5e-7));
    EXPECT_FALSE(pipe.FlattenPosition({0, 0, 0}, 7));
    EXPECT_TRUE(VecNear(pipe.GetVertices()[0], {0, 1, 0}));
}

TEST(PolylineGeometry, EqualityComparesSquaredDistances) {
    const PipeGeometry a({{0, 0, 0}, {1, 0, 0}});
    const PipeGeometry b({{0, 0, 0}, {1, 0.01, 0}}, 1.0, 2.0);
    EXPECT_TRUE(a.IsEqual(&b, 0.0002));
    EXPECT_FALSE(a.IsEqual(&b, 0.00005));
    EXPECT_TRUE(a.IsEqual(&a, 0.0));
    EXPECT_FALSE(a.IsEqual(nullptr, 1.0));
    const PipeGeometry three({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_FALSE(a.IsEqual(&three, 100.0));
    const RibbonGeometry ribbon({{0, 0, 0}, {1, 0, 0}}, 1.0);
    EXPECT_FALSE(a.IsEqual(&ribbon, 100.0));
    const PipeGeometry emptyA, emptyB;
    EXPECT_TRUE(emptyA.IsEqual(&emptyB));
}

TEST(PolylineGeometry, SimplifiedVerticesMergeNearlyCollinearRuns) {
    struct Case {
        const char* name;
        std::vector<Vec3d> vertices;
        std::vector<Vec3d> expected;
    };
    const Case cases[] = {
        {"bump of 0.01 merges", {{0, 0, 0}, {1, 0, 0}, {2, 0.01, 0}, {3, 0, 0}}, {{0, 0, 0}, {3, 0, 0}}},
        {"bump of 0.5 stays", {{0, 0, 0}, {1, 0, 0}, {2, 0.5, 0}, {3, 0, 0}},
         {{0, 0, 0}, {1, 0, 0}, {2, 0.5, 0}, {3, 0, 0}}},
        {"offset 0.03 merges", {{0, 0, 0}, {1, 0, 0}, {2, 0.03, 0}}, {{0, 0, 0}, {2, 0.03, 0}}},
        {"offset 0.033 stays", {{0, 0, 0}, {1, 0, 0}, {2, 0.033, 0}}, {{0, 0, 0}, {1, 0, 0}, {2, 0.033, 0}}},
        {"two vertices", {{0, 0, 0}, {1, 1, 1}}, {{0, 0, 0}, {1, 1, 1}}},
        {"coincident start", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}},
        {"corner", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}}, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}},
    };
    for (const Case& c : cases) EXPECT_EQ(PipeGeometry(c.vertices).GetSimplifiedVertices(), c.expected) << c.name;
}

TEST(PolylineGeometry, EndPointsRandomPointsAndEditedIndices) {
    const PipeGeometry pipe({{0.1, 0.2, 0.3}, {4, 0.2, 0.3}});
    EXPECT_EQ(pipe.GetStartPoint(), Vec3f(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(pipe.GetEndPoint(), Vec3f(4.0f, 0.2f, 0.3f));
    EXPECT_EQ(PipeGeometry().GetStartPoint(), Vec3f());
    EXPECT_EQ(PipeGeometry().GetEndPoint(), Vec3f());
    EXPECT_EQ(pipe.GetVertexPosition(Vertex(1)), Vec3d(4, 0.2, 0.3));
    EXPECT_EQ(pipe.GetVertexPosition(Vertex(2)), Vec3d());
    EXPECT_EQ(pipe.GetVertexPosition(Edge(0)), Vec3d());

    ScriptedRandom random({0.25, 0.0});
    EXPECT_TRUE(VecNearF(pipe.GetRandomPoint(random), {0.1 + 0.25 * 3.9, 0.2, 0.3}, 1e-6));
    EXPECT_TRUE(VecNearF(pipe.GetRandomPoint(random), {0.1, 0.2, 0.3}, 1e-6));

    std::vector<Vec3d> seen;
    pipe.ForEachVertex([&](const Vec3d& v) { seen.push_back(v); });
    EXPECT_EQ(seen, pipe.GetVertices());
    EXPECT_THROW(pipe.ForEachVertex({}), std::bad_function_call);

    const PipeGeometry four({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(four.GetEditedVertexIndices({Edge(2), Vertex(0), {-1, 8, -1, 0}, kWhole, Edge(3), Vertex(-1)}),
              (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(four.GetEditedVertexIndices({}), std::vector<int>());
    EXPECT_EQ(four.AsPolylineGeometry(), &four);
    EXPECT_EQ(four.AsCurveGeometry()->AsPolylineGeometry()->AsLineStripGeometry(), &four);
}

}  // namespace
}  // namespace geometry
