#include "geometry/LineStripGeometry.h"
#include "geometry/PipeGeometry.h"

#include "math/Curve3d.h"
#include "math/Plane3d.h"

#include "CurveTestUtil.h"
#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace geometry {
namespace {

using test::MakeBeam;
using test::MakeRay;
using test::RecordingStrip;
using test::VecNearF;

constexpr int V = GeometryEnums::ComponentVertex;
constexpr int E = GeometryEnums::ComponentEdge;
const ComponentID kWhole = ComponentID::S_WholeObject();

ComponentID Vertex(int i) { return {-1, V, -1, i}; }
ComponentID Edge(int i) { return {-1, E, -1, i}; }

const std::vector<Vec3d> kEll = {{0, 0, 0}, {3, 0, 0}, {3, 4, 0}};

std::vector<Vec3d> Row(int count) {
    std::vector<Vec3d> points;
    for (int i = 0; i < count; ++i) points.emplace_back(i, 0, 0);
    return points;
}

// A strip built afresh from the same vertices, for comparing caches.
void ExpectCachesOfAFreshStrip(const RecordingStrip& strip, const std::string& name) {
    RecordingStrip fresh;
    fresh.SetVertices(strip.GetVertices());
    ASSERT_EQ(strip.GetEdgeLengths().size(), fresh.GetEdgeLengths().size()) << name;
    for (std::size_t i = 0; i < fresh.GetEdgeLengths().size(); ++i) {
        EXPECT_NEAR(strip.GetEdgeLengths()[i], fresh.GetEdgeLengths()[i], 1e-12) << name << " edge " << i;
    }
    EXPECT_NEAR(strip.GetLength(), fresh.GetLength(), 1e-12) << name;
}

TEST(LineStripGeometry, PointsAndDirectionsByArcLength) {
    RecordingStrip strip;
    strip.SetVertices(kEll);
    EXPECT_EQ(strip.GetEdgeLengths(), (std::vector<double>{3, 4}));
    EXPECT_EQ(strip.GetLength(), 7.0);
    struct Case {
        double distance;
        Vec3d point;
        Vec3d direction;
    };
    const Case cases[] = {
        {5, {3, 2, 0}, {0, 1, 0}},
        {0.0000005, {0, 0, 0}, {1, 0, 0}},
        {6.9999995, {3, 4, 0}, {0, 1, 0}},
        {100, {3, 4, 0}, {0, 1, 0}},
        {-2, {0, 0, 0}, {1, 0, 0}},
        {0, {0, 0, 0}, {1, 0, 0}},
        {1.5, {1.5, 0, 0}, {1, 0, 0}},
        {3, {3, 0, 0}, {1, 0, 0}},
        {3.5, {3, 0.5, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(VecNearF(strip.GetPointAtDistance(c.distance), c.point)) << c.distance;
        EXPECT_TRUE(VecNearF(strip.GetDirectionAtDistance(c.distance), c.direction)) << c.distance;
    }
    EXPECT_TRUE(VecNearF(strip.GetPointAtParameter(1), {3, 4, 0}));
    EXPECT_TRUE(VecNearF(strip.GetPointAtParameter(0.5), {3, 0.5, 0}));
    EXPECT_TRUE(VecNearF(strip.GetDirectionAtParameter(0.25), {1, 0, 0}));
    EXPECT_TRUE(VecNearF(strip.GetStartDirection(), {1, 0, 0}));
    EXPECT_TRUE(VecNearF(strip.GetEndDirection(), {0, 1, 0}));

    // Doubles pass through floats on the way out.
    RecordingStrip fine;
    fine.SetVertices({{0.1, 0, 0}, {0.1, 0, 1}});
    EXPECT_EQ(fine.GetPointAtDistance(0.5), Vec3f(0.1f, 0.0f, 0.5f));

    RecordingStrip one;
    one.SetVertices({{1, 2, 3}});
    RecordingStrip none;
    for (const double d : {-1.0, 0.0, 2.0}) {
        EXPECT_TRUE(VecNearF(one.GetPointAtDistance(d), {1, 2, 3})) << d;
        EXPECT_EQ(one.GetDirectionAtDistance(d), Vec3f()) << d;
        EXPECT_EQ(none.GetPointAtDistance(d), Vec3f()) << d;
        EXPECT_EQ(none.GetDirectionAtDistance(d), Vec3f()) << d;
    }
    EXPECT_EQ(none.GetStartDirection(), Vec3f());
}

TEST(LineStripGeometry, ClosestParameterInARange) {
    RecordingStrip strip;
    strip.SetVertices(kEll);
    struct Case {
        Vec3f point;
        double t0, t1;
        double expected;
    };
    const Case cases[] = {
        {{3, -1, 0}, 0, 1, 3.0 / 7.0},
        {{3, 4, 0}, 0, 0.5, 0.5},
        {{3, 4, 0}, 0.6, 0.4, 0},
        {{0, 0, 0}, 2.0 / 7.0, 1, 2.0 / 7.0},
        {{1, 5, 0}, 0, 1, 1},
        {{-5, 0, 0}, 0, 1, 0},
        {{1, 1, 0}, 0, 1, 1.0 / 7.0},
        {{10, 2, 0}, 0, 1, 5.0 / 7.0},
        {{10, 2, 0}, 0, 4.0 / 7.0, 4.0 / 7.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(strip.GetClosestParameterInRange(c.point, c.t0, c.t1), c.expected, 1e-9)
            << c.point << " in " << c.t0 << ".." << c.t1;
    }
    EXPECT_NEAR(strip.GetClosestParameter({3, -1, 0}), 3.0 / 7.0, 1e-9);

    // A zero-length edge in the middle is passed over.
    RecordingStrip withZero;
    withZero.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_NEAR(withZero.GetClosestParameter({2, 0.5, 0}), 0.75, 1e-9);

    RecordingStrip coincident;
    coincident.SetVertices({{1, 1, 1}, {1, 1, 1}, {1, 1, 1}});
    EXPECT_EQ(coincident.GetLength(), 0.0);
    EXPECT_EQ(coincident.GetClosestParameter({5, 5, 5}), 0.0);
    const auto centroid = coincident.GetCentroid();
    EXPECT_EQ(centroid.first, Vec3d());
    EXPECT_EQ(centroid.second, 0.0);
    EXPECT_EQ(RecordingStrip().GetClosestParameter({1, 1, 1}), 0.0);
}

TEST(LineStripGeometry, IncrementalEditsKeepTheLengthCaches) {
    RecordingStrip strip;
    strip.AppendVertex({0, 0, 0});
    EXPECT_EQ(strip.GetVertexCount(), 1);
    EXPECT_TRUE(strip.GetEdgeLengths().empty());
    EXPECT_EQ(strip.GetLength(), 0.0);
    strip.AppendVertex({3, 0, 0});
    EXPECT_EQ(strip.GetEdgeLengths(), std::vector<double>{3});
    EXPECT_EQ(strip.GetLength(), 3.0);

    const std::pair<const char*, std::function<void(RecordingStrip&)>> edits[] = {
        {"append", [](RecordingStrip& s) { s.AppendVertex({3, 4, 0}); }},
        {"prepend", [](RecordingStrip& s) { s.PrependVertex({-1, -1, 0}); }},
        {"insert inside", [](RecordingStrip& s) { s.InsertVertex(2, {1, 2, 3}); }},
        {"insert at the end", [](RecordingStrip& s) { s.InsertVertex(s.GetVertexCount(), {7, 7, 7}); }},
        {"move an inner vertex", [](RecordingStrip& s) { s.TranslateVertex(2, {0.5, -0.25, 2}); }},
        {"move the first", [](RecordingStrip& s) { s.TranslateVertex(0, {1, 1, 1}); }},
        {"move the last", [](RecordingStrip& s) { s.TranslateVertex(s.GetVertexCount() - 1, {0, 0, -3}); }},
        {"remove an inner vertex", [](RecordingStrip& s) { s.RemoveVertex(1); }},
        {"remove the last", [](RecordingStrip& s) { s.RemoveVertex(s.GetVertexCount() - 1); }},
        {"remove the first", [](RecordingStrip& s) { s.RemoveVertex(0); }},
        {"translate", [](RecordingStrip& s) { s.Translate({5, 5, 5}); }},
        {"scale", [](RecordingStrip& s) { s.ScaleAbout({1, 0, 0}, 2.5); }},
        {"scale through the centre", [](RecordingStrip& s) { s.ScaleAbout({1, 0, 0}, -2); }},
        {"remove down to two", [](RecordingStrip& s) { s.RemoveVertex(0); }},
        {"remove down to one", [](RecordingStrip& s) { s.RemoveVertex(1); }},
        {"remove the only vertex", [](RecordingStrip& s) { s.RemoveVertex(0); }},
        {"append again", [](RecordingStrip& s) { s.AppendVertex({1, 0, 0}); }},
    };
    for (const auto& [name, edit] : edits) {
        edit(strip);
        ExpectCachesOfAFreshStrip(strip, name);
    }
    EXPECT_EQ(strip.GetVertexCount(), 1);
}

TEST(LineStripGeometry, ComponentsAndTheirNeighbours) {
    RecordingStrip four;
    four.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {2, 1, 0}});
    EXPECT_EQ(four.GetComponentCount(V | E), 7);
    EXPECT_EQ(four.GetComponentCount(V), 4);
    EXPECT_EQ(four.GetComponentCount(1 | 8 | 16), 0);
    EXPECT_EQ(RecordingStrip().GetComponentCount(E), 0);
    EXPECT_EQ(four.GetAllComponentIDs(3, 1, V | E).size(), 7u);
    EXPECT_TRUE(four.HasEdges());
    RecordingStrip one;
    one.SetVertices({{1, 1, 1}});
    EXPECT_FALSE(one.HasEdges());
    EXPECT_EQ(one.GetComponentCount(E), 0);

    EXPECT_EQ(four.GetConnectedVertexIndices({Edge(1), Vertex(3), Vertex(0), Edge(3), Vertex(4)}),
              (std::vector<int>{1, 2}));
    EXPECT_EQ(four.GetConnectedEdgeIndices({Edge(1)}), (std::vector<int>{0, 2}));
    EXPECT_EQ(four.GetConnectedEdgeIndices({Vertex(0), Vertex(3)}), (std::vector<int>{0, 2}));
    EXPECT_EQ(four.GetConnectedEdgeIndices({Vertex(2), Edge(5), Vertex(-1)}), (std::vector<int>{1, 2}));

    // A vertex brings in the edges touching it; an edge its ends and its
    // neighbours. New entries take the first entry's object and geometry.
    const std::vector<ComponentID> affected = four.GetAffectedComponentIDs({{4, V, 2, 3}, {4, E, 2, 1}});
    const std::vector<ComponentID> expected = {{4, V, 2, 1}, {4, V, 2, 2}, {4, V, 2, 3},
                                               {4, E, 2, 0}, {4, E, 2, 1}, {4, E, 2, 2}};
    EXPECT_EQ(affected, expected);
    EXPECT_TRUE(four.GetAffectedComponentIDs({}).empty());

    const LineSeg3d edge = four.GetEdgeSegment(Edge(2));
    EXPECT_EQ(edge.start, Vec3d(1, 1, 0));
    EXPECT_EQ(edge.end, Vec3d(2, 1, 0));
    EXPECT_EQ(four.GetEdgeSegment(Edge(3)).end, Vec3d());
    EXPECT_EQ(four.GetEdgeSegment(Vertex(1)).end, Vec3d());
    const Curve3d shape = four.GetComponentShape(Edge(0));
    ASSERT_EQ(shape.GetKind(), Curve3d::kLine);
    EXPECT_EQ(shape.GetLine()->end, Vec3d(1, 0, 0));
    EXPECT_EQ(four.GetComponentShape(Edge(3)).GetKind(), Curve3d::kNone);
    EXPECT_EQ(four.GetSegment(-1).end, Vec3d());
    EXPECT_EQ(four.GetSegmentDirection(1), Vec3d(0, 1, 0));
    EXPECT_EQ(four.GetSegmentDirection(3), Vec3d());
    int edges = 0;
    four.ForEachEdge([&](const LineSeg3d&) { ++edges; });
    EXPECT_EQ(edges, 3);
}

TEST(LineStripGeometry, Centroids) {
    RecordingStrip strip;
    strip.SetVertices(kEll);
    const auto whole = strip.GetCentroid();
    EXPECT_TRUE(VecNear(whole.first, (Vec3d(1.5, 0, 0) * 3 + Vec3d(3, 2, 0) * 4) / 7));
    EXPECT_EQ(whole.second, 7.0);
    struct Case {
        const char* name;
        std::vector<ComponentID> ids;
        Vec3d centre;
        double weight;
    };
    const Case cases[] = {
        {"vertices", {Vertex(0), Vertex(2)}, {1.5, 2, 0}, 2},
        {"edge and vertex", {Edge(1), Vertex(0)}, {12.0 / 5, 8.0 / 5, 0}, 5},
        {"whole answers at once", {Vertex(0), kWhole}, whole.first, 7},
        {"nothing valid", {Vertex(3), Edge(2), {-1, 16, -1, 0}}, {}, 0},
        {"empty", {}, {}, 0},
    };
    for (const Case& c : cases) {
        const auto centroid = strip.GetCentroid(c.ids);
        EXPECT_TRUE(VecNear(centroid.first, c.centre)) << c.name;
        EXPECT_NEAR(centroid.second, c.weight, kTol) << c.name;
    }
}

TEST(LineStripGeometry, BoundsArePaddedOnlyByFullRebuilds) {
    PipeGeometry pipe({{0, 0, 0}, {2, 0, 0}}, 0.05, 0.1);
    EXPECT_TRUE(VecNear(pipe.GetBoundingBox().min, {-0.1, -0.1, -0.1}));
    EXPECT_TRUE(VecNear(pipe.GetBoundingBox().max, {2.1, 0.1, 0.1}));
    EXPECT_NEAR(pipe.GetBoundingSphere().radius, 1.1, kTol);
    EXPECT_FLOAT_EQ(pipe.GetBoundingRadius(), 1.1f);
    pipe.AppendVertex({5, 0, 0});
    EXPECT_EQ(pipe.GetBoundingBox().max.x, 5.0);
    EXPECT_NEAR(pipe.GetBoundingBox().min.x, -0.1, kTol);
    pipe.SetVertices(pipe.GetVertices());
    EXPECT_NEAR(pipe.GetBoundingBox().max.x, 5.1, kTol);
    pipe.Translate({1, 1, 1});
    EXPECT_NEAR(pipe.GetBoundingBox().max.x, 6.1, kTol);
    EXPECT_NEAR(pipe.GetBoundingBox().min.y, 0.9, kTol);
    EXPECT_TRUE(RecordingStrip().GetBoundingBox().IsEmpty());
    EXPECT_TRUE(RecordingStrip().GetBoundingSphere().IsEmpty());

    RecordingStrip strip;
    strip.vertexRadius = 0.5;
    strip.edgeRadius = 0.25;
    strip.SetVertices(kEll);
    struct Case {
        const char* name;
        std::vector<ComponentID> ids;
        Vec3d min, max;
    };
    const Case cases[] = {
        {"vertex widened by the vertex radius", {Vertex(1)}, {2.5, -0.5, -0.5}, {3.5, 0.5, 0.5}},
        {"edge widened by the edge radius", {Edge(1)}, {2.75, -0.25, -0.25}, {3.25, 4.25, 0.25}},
        {"whole answers the cached box", {Vertex(1), kWhole}, {-0.5, -0.5, -0.5}, {3.5, 4.5, 0.5}},
    };
    for (const Case& c : cases) {
        const BoundingBoxImpl<Vec3d> box = strip.GetBoundingBox(c.ids);
        EXPECT_TRUE(VecNear(box.min, c.min)) << c.name;
        EXPECT_TRUE(VecNear(box.max, c.max)) << c.name;
    }
    EXPECT_TRUE(strip.GetBoundingBox({Vertex(3), Edge(2), {-1, 8, -1, 0}}).IsEmpty());
    strip.vertexRadius = -1;
    EXPECT_TRUE(strip.GetBoundingBox({Vertex(0)}).IsEmpty());

    const BoundingBoxImpl<Vec3d> along =
        strip.GetBoundingBoxAlongAxes({Edge(0), Vertex(2)}, {0, 1, 0}, {1, 0, 0}, {0, 0, -1});
    EXPECT_TRUE(VecNear(along.min, {0, 0, 0}));
    EXPECT_TRUE(VecNear(along.max, {4, 3, 0}));
    EXPECT_TRUE(VecNear(strip.GetBoundingBoxAlongAxes({kWhole}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}).max, {3, 4, 0}));
    EXPECT_TRUE(strip.GetBoundingBoxAlongAxes({Edge(2)}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}).IsEmpty());
}

TEST(LineStripGeometry, PickingOrdersKindsAndBreaksTiesForTheEdge) {
    // A ramp rising towards the eye above it: vertex 0 is nearer the eye
    // than any other point of edge 0.
    RecordingStrip ramp;
    ramp.SetVertices({{0, 1, 0}, {1, 0, 0}, {2, 0, 0}});
    struct Case {
        const char* name;
        double x;  // where the vertical ray passes
        int mask;
        ComponentID expected;
    };
    const Case cases[] = {
        {"exact tie keeps the edge", 0.0, V | E, Edge(0)},
        {"within 0.001 the nearer vertex wins", 0.0005, V | E, Vertex(0)},
        {"beyond 0.001 the edge stays", 0.002, V | E, Edge(0)},
        {"vertices only", 0.002, V, Vertex(0)},
        {"edges only", 1.5, E, Edge(1)},
        {"whole object", 1.5, 1, kWhole},
        {"whole object first, then a better edge", 0.0005, 1 | E, kWhole},
        {"miss", 5.0, 1 | V | E, ComponentID()},
    };
    for (const Case& c : cases) {
        const PickRay ray = MakeRay({c.x, 10, 0}, {0, -1, 0}, 0.01);
        Vec3d hit(-7, -7, -7), snap(-7, -7, -7);
        EXPECT_EQ(ramp.GetComponentID(ray, c.mask, false, &hit, &snap), c.expected) << c.name;
        if (!c.expected.IsNone()) {
            EXPECT_LT(std::abs(hit.x - c.x), 0.01) << c.name;
        }
        EXPECT_EQ(ramp.GetComponentID(ray, c.mask, true, nullptr, nullptr), c.expected) << c.name;
    }

    const PickRay ray = MakeRay({1, 10, 0}, {0, -1, 0}, 0.01);
    const std::vector<ComponentHit> hits = ramp.GetComponentHits(ray, 1 | V | E, false);
    ASSERT_EQ(hits.size(), 4u);
    EXPECT_EQ(hits[0].id, kWhole);
    EXPECT_EQ(hits[1].id, Edge(0));
    EXPECT_EQ(hits[2].id, Edge(1));
    EXPECT_EQ(hits[3].id, Vertex(1));
    EXPECT_NEAR(hits[3].distance, 10.0, kTol);
    EXPECT_EQ(hits[3].snapPoint, Vec3d(1, 0, 0));
    EXPECT_EQ(hits[3].handleIndex, -1);
    EXPECT_EQ(hits[3].handleFlags, 0);
    EXPECT_EQ(hits[3].handleData, -1);
    EXPECT_TRUE(ramp.GetComponentHits(MakeRay({9, 10, 0}, {0, -1, 0}, 0.01), 1 | V | E, false).empty());
}

TEST(LineStripGeometry, BeamsSelectByCrossingOrEnclosing) {
    RecordingStrip strip;
    strip.SetVertices(kEll);
    struct Case {
        const char* name;
        PickBeam beam;
        std::vector<ComponentID> expected;
    };
    const Case cases[] = {
        {"enclosing all", MakeBeam(-1, 4, -1, 5, false), {kWhole, Edge(0), Edge(1), Vertex(0), Vertex(1), Vertex(2)}},
        {"crossing the corner", MakeBeam(2, 4, -1, 1, true), {kWhole, Edge(0), Edge(1), Vertex(1)}},
        {"enclosing the corner", MakeBeam(2, 4, -1, 1, false), {Vertex(1)}},
        {"crossing an edge between its ends", MakeBeam(1, 2, -1, 1, true), {kWhole, Edge(0)}},
        {"away", MakeBeam(10, 11, 10, 11, true), {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(strip.GetComponentIDs(c.beam, 1 | V | E, false), c.expected) << c.name;
    }
    EXPECT_FALSE(RecordingStrip().IsStripInRegion(MakeBeam(-1, 4, -1, 5, false)));
}

TEST(LineStripGeometry, DeletingComponents) {
    struct Case {
        const char* name;
        int count;
        std::vector<ComponentID> ids;
        std::vector<Vec3d> expected;
        bool wholeObject;
    };
    const Case cases[] = {
        {"inner edge collapses", 6, {Edge(2)}, {{0, 0, 0}, {1, 0, 0}, {2.5, 0, 0}, {4, 0, 0}, {5, 0, 0}}, false},
        {"edge listed twice collapses once", 6, {Edge(2), Edge(2)},
         {{0, 0, 0}, {1, 0, 0}, {2.5, 0, 0}, {4, 0, 0}, {5, 0, 0}}, false},
        {"first edge", 6, {Edge(0)}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}, false},
        {"last edge", 6, {Edge(4)}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, false},
        {"two neighbouring edges", 5, {Edge(1), Edge(2)}, {{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 0}}, false},
        {"middle edge of four", 4, {Edge(1)}, {{0, 0, 0}, {1.5, 0, 0}, {3, 0, 0}}, false},
        {"last edge of three", 3, {Edge(1)}, {{0, 0, 0}, {1, 0, 0}}, false},
        {"vertices", 6, {Vertex(4), Vertex(1)}, {{0, 0, 0}, {2, 0, 0}, {3, 0, 0}, {5, 0, 0}}, false},
        {"nothing valid", 3, {Edge(2), Vertex(3), Vertex(-1), kWhole}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, false},
        {"the edge of two", 2, {Edge(0)}, {}, true},
        {"two of three vertices", 3, {Vertex(0), Vertex(1)}, {{2, 0, 0}}, true},
    };
    for (const Case& c : cases) {
        RecordingStrip strip;
        strip.SetVertices(Row(c.count));
        EXPECT_EQ(strip.DeletesWholeObject(c.ids), c.wholeObject) << c.name;
        strip.DeleteComponents(c.ids);
        EXPECT_EQ(strip.GetVertices(), c.expected) << c.name;
        ExpectCachesOfAFreshStrip(strip, c.name);
    }
    RecordingStrip three;
    three.SetVertices(Row(3));
    EXPECT_FALSE(three.DeletesWholeObject({Vertex(1)}));
    EXPECT_FALSE(RecordingStrip().DeletesWholeObject({Vertex(0)}));
    EXPECT_TRUE(three.CanDeleteComponents({kWhole, Edge(9)}));
    EXPECT_FALSE(three.CanDeleteComponents({kWhole}));
    EXPECT_TRUE(three.HasEditableTopology());
}

TEST(LineStripGeometry, SplittingAndGrowing) {
    RecordingStrip strip;
    strip.SetVertices(Row(6));
    const std::vector<ComponentID> halves = strip.SplitComponents({{5, E, 7, 2}, {5, E, 7, 0}, Edge(9)});
    EXPECT_EQ(halves, (std::vector<ComponentID>{{5, E, 7, 0}, {5, E, 7, 1}, {5, E, 7, 3}, {5, E, 7, 4}}));
    EXPECT_EQ(strip.GetVertices(), (std::vector<Vec3d>{{0, 0, 0}, {0.5, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2.5, 0, 0},
                                                       {3, 0, 0}, {4, 0, 0}, {5, 0, 0}}));
    ExpectCachesOfAFreshStrip(strip, "split");
    EXPECT_TRUE(strip.SplitComponents({}).empty());
    EXPECT_TRUE(strip.CanSplitComponents({}));
    EXPECT_TRUE(strip.CanSplitComponents({Edge(0), Edge(1)}));
    EXPECT_FALSE(strip.CanSplitComponents({Edge(0), Vertex(1)}));

    struct Case {
        const char* name;
        std::vector<Vec3d> vertices;
        std::vector<ComponentID> ids;
        std::vector<ComponentID> grown;
        std::vector<Vec3d> expected;
    };
    const Case cases[] = {
        {"start", {{0.1, 0, 0}, {1, 0, 0}}, {{3, V, 1, 0}}, {{3, V, 1, 0}},
         {{static_cast<double>(0.1f), 0, 0}, {0.1, 0, 0}, {1, 0, 0}}},
        {"end", {{0, 0, 0}, {1, 0.1, 0}}, {Vertex(1)}, {Vertex(2)},
         {{0, 0, 0}, {1, 0.1, 0}, {1, static_cast<double>(0.1f), 0}}},
        {"both ends", {{0, 0, 0}, {1, 0, 0}}, {Edge(0), Vertex(1), Vertex(0)}, {Vertex(0), Vertex(3)},
         {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 0, 0}}},
        {"a single vertex grows both ways", {{2, 2, 2}}, {Vertex(0)}, {Vertex(0), Vertex(2)},
         {{2, 2, 2}, {2, 2, 2}, {2, 2, 2}}},
        {"inner vertex", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {Vertex(1)}, {}, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}},
        {"empty strip", {}, {Vertex(0)}, {}, {}},
    };
    for (const Case& c : cases) {
        RecordingStrip s;
        s.SetVertices(c.vertices);
        EXPECT_EQ(s.CanGrowComponents(c.ids), !c.grown.empty()) << c.name;
        EXPECT_EQ(s.GrowComponents(c.ids, {5, 5, 5}), c.grown) << c.name;
        EXPECT_EQ(s.GetVertices(), c.expected) << c.name;
    }
}

TEST(LineStripGeometry, CuttingByAPlane) {
    const Plane3d atX1({1, 0, 0}, {1, 0, 0});
    RecordingStrip two;
    two.SetVertices({{0, 0, 0}, {2, 0, 0}});
    two.Cut(atX1);
    EXPECT_EQ(two.GetVertices(), (std::vector<Vec3d>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    EXPECT_TRUE(two.CanCut());

    const std::vector<Vec3d> square = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    RecordingStrip whole;
    whole.SetVertices(square);
    whole.Cut(atX1);
    EXPECT_EQ(whole.GetVertices(),
              (std::vector<Vec3d>{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 2, 0}, {0, 2, 0}}));

    RecordingStrip listed;
    listed.SetVertices(square);
    std::vector<ComponentID> result = {Vertex(9)};
    listed.CutComponents({{2, E, 3, 2}, {2, E, 3, 1}}, result, atX1);
    EXPECT_EQ(result, (std::vector<ComponentID>{Vertex(9), {2, E, 3, 1}, {2, E, 3, 2}, {2, E, 3, 3}}));
    EXPECT_EQ(listed.GetVertices(), (std::vector<Vec3d>{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {1, 2, 0}, {0, 2, 0}}));
    ExpectCachesOfAFreshStrip(listed, "cut components");

    // A vertex first, an empty list or a strip without edges: nothing.
    for (const std::vector<ComponentID>& ids : {std::vector<ComponentID>{Vertex(0), Edge(0)},
                                                std::vector<ComponentID>{}}) {
        RecordingStrip s;
        s.SetVertices(square);
        std::vector<ComponentID> out;
        s.CutComponents(ids, out, atX1);
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(s.GetVertices(), square);
    }
    RecordingStrip empty;
    std::vector<ComponentID> out;
    empty.CutComponents({Edge(0)}, out, atX1);
    empty.Cut(atX1);
    EXPECT_FALSE(empty.HasVertices());
    EXPECT_TRUE(listed.CanCutComponents({Vertex(0), Edge(7)}));
    EXPECT_FALSE(listed.CanCutComponents({Vertex(0)}));
}

TEST(LineStripGeometry, SettingEdgeLengths) {
    RecordingStrip strip;
    strip.SetVertices({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    EXPECT_TRUE(strip.CanSetEdgeLengths({Edge(0)}));
    EXPECT_TRUE(strip.SetEdgeLengths({Edge(0), Edge(5), Vertex(1)}, 2.0));
    EXPECT_NEAR(strip.GetEdgeLengths()[0], 2.0, 1e-9);
    EXPECT_EQ(strip.GetVertices()[2], Vec3d(1, 1, 0));
    ExpectCachesOfAFreshStrip(strip, "set edge lengths");

    const std::vector<Vec3d> before = strip.GetVertices();
    strip.hooks.clear();
    EXPECT_FALSE(strip.SetEdgeLengths({Edge(0)}, 2.0));
    EXPECT_FALSE(strip.SetEdgeLengths({Edge(2), Vertex(0)}, 5.0));
    EXPECT_FALSE(strip.SetEdgeLengths({}, 5.0));
    EXPECT_EQ(strip.GetVertices(), before);
    EXPECT_TRUE(strip.hooks.empty());
}

}  // namespace
}  // namespace geometry
