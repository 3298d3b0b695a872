#include "geometry/BezierGeometry.h"
#include "geometry/PipeGeometry.h"

#include "core/Exception.h"
#include "core/XmlTree.h"
#include "math/Curve3d.h"
#include "math/Plane3d.h"
#include "math/Spline.h"

#include "CurveTestUtil.h"
#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace geometry {
namespace {

using test::ElementText;
using test::ElementType;
using test::MakeBeam;
using test::MakeCurveGroup;
using test::MakeRay;
using test::NearOrSame;
using test::VecNearF;

constexpr int V = GeometryEnums::ComponentVertex;
constexpr int C = GeometryEnums::ComponentCurve;
const ComponentID kWhole = ComponentID::S_WholeObject();

ComponentID Vertex(int i) { return {-1, V, -1, i}; }
ComponentID Segment(int i) { return {-1, C, -1, i}; }

// Segment 1 bulges symmetrically up to y = 0.25 between (-1, 0, 0) and (1, 0, 0).
const std::vector<Vec3d> kBulge = {{-1, -2, 0}, {-1, 0, 0}, {1, 0, 0}, {1, -2, 0}};
const std::vector<Vec3d> kArch = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};

std::vector<Vec3d> ControlPoints(const BezierGeometry& curve, int segment) {
    return curve.GetSegmentSpline(segment).controlPoints;
}

// The largest f(point) over a dense sampling of a segment.
double SampledMaximum(const BezierGeometry& curve, int segment, const std::function<double(const Vec3d&)>& f) {
    const SplineImpl<Vec3d> spline = curve.GetSegmentSpline(segment);
    double best = -std::numeric_limits<double>::infinity();
    for (int i = 0; i <= 20000; ++i) best = std::max(best, f(EvaluateBezierPoint(spline, i / 20000.0, Vec3d())));
    return best;
}

TEST(BezierGeometry, HandlesFollowTheTangentRule) {
    const BezierGeometry line({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    EXPECT_EQ(line.GetSegmentCount(), 2);
    const std::vector<Vec3d> first = ControlPoints(line, 0);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0], Vec3d(0, 0, 0));
    EXPECT_EQ(first[1], Vec3d(0, 0, 0));
    EXPECT_TRUE(VecNear(first[2], {2.0 / 3.0, 0, 0}, 1e-15));
    EXPECT_EQ(first[3], Vec3d(1, 0, 0));
    EXPECT_TRUE(VecNear(ControlPoints(line, 1)[1], {5.0 / 3.0, 0, 0}, 1e-15));
    EXPECT_EQ(ControlPoints(line, 1)[2], Vec3d(3, 0, 0));
    EXPECT_NEAR(line.GetLength(), 3.0, 1e-12);
    const SplineImpl<Vec3d> spline = line.GetSegmentSpline(0);
    EXPECT_EQ(spline.degree, 3);
    EXPECT_EQ(spline.weights, (std::vector<double>{1, 1, 1, 1}));
    EXPECT_EQ(spline.basis.knots, (std::vector<double>{0, 0, 0, 0, 1, 1, 1, 1}));
    EXPECT_TRUE(line.GetSegmentSpline(2).controlPoints.empty());

    struct Case {
        const char* name;
        std::vector<Vec3d> vertices;
        std::vector<double> smoothness;
    };
    const Case zeroHandles[] = {
        {"smoothness 0", kArch, {1, 0, 1}},
        {"coincident neighbour", {{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}, {1, 1, 1}},
        {"neighbours in one direction", {{1, 0, 0}, {0, 0, 0}, {2, 0, 0}}, {1, 1, 1}},
    };
    for (const Case& c : zeroHandles) {
        const BezierGeometry curve(c.vertices, c.smoothness);
        EXPECT_EQ(ControlPoints(curve, 0)[2], c.vertices[1]) << c.name;
        EXPECT_EQ(ControlPoints(curve, 1)[1], c.vertices[1]) << c.name;
    }
    const BezierGeometry sharp(kArch, {1, 0, 1});
    EXPECT_TRUE(sharp.IsVertexSharp(1));
    EXPECT_FALSE(sharp.IsVertexSharp(0));
    EXPECT_FALSE(sharp.IsVertexSharp(3));
    // A corner: the directions just before and after the vertex differ.
    const double atCorner = sharp.GetSegmentLength(0);
    const Vec3d before(sharp.GetDirectionAtDistance(atCorner - 0.01));
    const Vec3d after(sharp.GetDirectionAtDistance(atCorner + 0.01));
    EXPECT_LT(before.Dot(after), 0.1);

    for (const BezierGeometry& curve : {BezierGeometry(kArch), BezierGeometry({{1, 2, 3}}), BezierGeometry()}) {
        EXPECT_EQ(curve.GetStartDirection(), Vec3f());
        EXPECT_EQ(curve.GetEndDirection(), Vec3f());
    }
}

TEST(BezierGeometry, FlatteningFollowsTheChordAndAngleRule) {
    // Straight: every piece lies on the line and is at most 0.1 long.
    const BezierGeometry straight({{0, 0, 0}, {1, 0, 0}});
    const std::vector<Vec3d>& points = straight.GetSegmentPoints(0);
    const std::vector<double>& parameters = straight.GetSegmentParameters(0);
    ASSERT_EQ(points.size(), parameters.size());
    ASSERT_FALSE(points.empty());
    Vec3d previous(0, 0, 0);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_EQ(points[i].y, 0.0);
        EXPECT_GT(points[i].x, previous.x);
        EXPECT_LE((points[i] - previous).Length(), 0.1);
        if (i > 0) {
            EXPECT_GT(parameters[i], parameters[i - 1]);
        }
        previous = points[i];
    }
    EXPECT_EQ(parameters.back(), 1.0);
    EXPECT_EQ(points.back(), Vec3d(1, 0, 0));
    EXPECT_NEAR(straight.GetLength(), 1.0, 1e-12);
    EXPECT_EQ(BezierGeometry({{0, 0, 0}, {0.1, 0, 0}}).GetSegmentPoints(0).size(), 1u);
    EXPECT_EQ(BezierGeometry({{0, 0, 0}, {0.005, 0.005, 0}}).GetSegmentPoints(0).size(), 1u);

    // A long span halves down to the depth limit.
    BezierGeometry longSpan({{0, 0, 0}, {1000, 0, 0}});
    EXPECT_EQ(longSpan.GetSegmentPoints(0).size(), 256u);
    longSpan.SetMaxSubdivisionDepth(2);
    EXPECT_EQ(longSpan.GetSegmentPoints(0).size(), 4u);
    EXPECT_NEAR(longSpan.GetLength(), 1000.0, 1e-9);
    longSpan.SetMaxSubdivisionDepth(0);
    EXPECT_EQ(longSpan.GetSegmentPoints(0).size(), 1u);

    // No limit (or a huge one) flattens no deeper than the deepest level allowed.
    BezierGeometry huge({{0, 0, 0}, {1e6, 0, 0}});
    huge.SetMaxSubdivisionDepth(-1);
    const std::size_t deepest = huge.GetSegmentPoints(0).size();
    EXPECT_LE(deepest, std::size_t{1} << BezierGeometry::kMaxFlatteningDepth);
    EXPECT_GT(deepest, 4000u);
    EXPECT_EQ(huge.GetMaxSubdivisionDepth(), -1);
    huge.SetMaxSubdivisionDepth(100);
    EXPECT_EQ(huge.GetSegmentPoints(0).size(), deepest);

    // A curve: pieces stay short, and more pieces come with more bending.
    const BezierGeometry arch(kArch);
    for (int j = 0; j < 2; ++j) {
        Vec3d start = arch.GetVertices()[static_cast<std::size_t>(j)];
        for (const Vec3d& p : arch.GetSegmentPoints(j)) {
            EXPECT_LE((p - start).Length(), 0.1);
            start = p;
        }
    }
    EXPECT_TRUE(arch.GetSegmentPoints(2).empty());
    EXPECT_TRUE(arch.GetSegmentParameters(-1).empty());
}

TEST(BezierGeometry, ArcLengthQueries) {
    const BezierGeometry line({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    struct Case {
        double distance;
        Vec3d point;
    };
    const Case cases[] = {{-1, {0, 0, 0}}, {0, {0, 0, 0}}, {0.5, {0.5, 0, 0}}, {2, {2, 0, 0}},
                          {2.999, {2.999, 0, 0}}, {3, {3, 0, 0}}, {50, {3, 0, 0}}};
    for (const Case& c : cases) {
        EXPECT_TRUE(VecNearF(line.GetPointAtDistance(c.distance), c.point, 1e-6)) << c.distance;
        const Vec3f direction = line.GetDirectionAtDistance(c.distance);
        if (c.distance >= 0 && c.distance < 3) {
            EXPECT_TRUE(VecNearF(direction, {1, 0, 0})) << c.distance;
        }
    }
    EXPECT_EQ(line.GetDirectionAtDistance(-1), Vec3f());
    EXPECT_EQ(line.GetDirectionAtDistance(50), Vec3f());
    EXPECT_TRUE(VecNearF(line.GetPointAtParameter(0.5), {1.5, 0, 0}, 1e-6));
    EXPECT_TRUE(VecNearF(line.GetDirectionAtParameter(0.5), {1, 0, 0}));

    // A distance landing exactly on a segment's end is the next segment's start.
    int piece = -1;
    double offset = -1;
    EXPECT_EQ(line.LocateDistance(line.GetSegmentLength(0), &piece, &offset), 1);
    EXPECT_EQ(piece, 0);
    EXPECT_EQ(offset, 0.0);
    EXPECT_EQ(line.GetPointAtDistance(line.GetSegmentLength(0)), Vec3f(1, 0, 0));
    EXPECT_EQ(line.LocateDistance(-0.5, &piece, &offset), -1);
    EXPECT_EQ(line.LocateDistance(std::numeric_limits<double>::quiet_NaN(), nullptr, nullptr), -1);
    piece = 7;
    EXPECT_EQ(line.LocateDistance(3.5, &piece, &offset), 2);
    EXPECT_EQ(piece, 7);

    const BezierGeometry first({{0.1, 0.2, 0.3}, {1, 2, 3}});
    EXPECT_EQ(first.GetPointAtDistance(-1), Vec3f(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(BezierGeometry().GetPointAtDistance(1), Vec3f());
    EXPECT_EQ(BezierGeometry().GetLength(), 0.0);

    // An empty curve has no handles to take a direction from: every
    // direction query answers zero.
    const BezierGeometry empty;
    EXPECT_EQ(empty.GetStartDirection(), Vec3f());
    EXPECT_EQ(empty.GetEndDirection(), Vec3f());
    for (const double distance : {-1.0, 0.0, 1.0}) EXPECT_EQ(empty.GetDirectionAtDistance(distance), Vec3f()) << distance;
    EXPECT_EQ(empty.GetDirectionAtParameter(0.5), Vec3f());
    EXPECT_EQ(BezierGeometry({{4, 5, 6}}).GetPointAtDistance(1), Vec3f(4, 5, 6));
}

TEST(BezierGeometry, ClosestParameterInARange) {
    const BezierGeometry line({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    struct Case {
        Vec3f point;
        double t0, t1;
        double expected;
    };
    const Case cases[] = {
        {{2, 5, 0}, 0, 1, 2.0 / 3.0},     {{-4, 1, 0}, 0, 1, 0},        {{9, 0, 0}, 0, 1, 1},
        {{2, 5, 0}, 0, 0.25, 0.25},       {{0, 0, 0}, 0.5, 1, 0.5},     {{0.5, 1, 0}, 0.1, 0.9, 0.5 / 3.0},
        {{2, 5, 0}, 0.6, 0.4, 0},         {{2, 5, 0}, -1, 2, 2.0 / 3.0}, {{2, 5, 0}, 0.5, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(line.GetClosestParameterInRange(c.point, c.t0, c.t1), c.expected, 1e-6)
            << c.point << " in " << c.t0 << ".." << c.t1;
    }
    EXPECT_NEAR(line.GetClosestParameter({1, -1, 0}), 1.0 / 3.0, 1e-6);
    EXPECT_EQ(line.GetClosestParameterInRange({1, 1, 0}, std::numeric_limits<double>::quiet_NaN(), 1), 0.0);
    EXPECT_EQ(BezierGeometry().GetClosestParameter({1, 1, 1}), 0.0);
    EXPECT_EQ(BezierGeometry({{1, 1, 1}, {1, 1, 1}}).GetClosestParameter({5, 5, 5}), 0.0);

    // On a curve the answer is the arc-length fraction of the nearest point.
    const BezierGeometry arch(kArch);
    EXPECT_NEAR(arch.GetClosestParameter({1, 5, 0}), 0.5, 1e-3);
}

TEST(BezierGeometry, SmoothnessFollowsTheVertices) {
    BezierGeometry curve({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {0, 1, 0.5});
    EXPECT_EQ(curve.GetDefaultSmoothness(1), 0.5);
    EXPECT_EQ(curve.GetDefaultSmoothness(0), 0.0);
    EXPECT_EQ(curve.GetDefaultSmoothness(3), 0.5);
    EXPECT_EQ(BezierGeometry().GetDefaultSmoothness(0), 1.0);
    curve.InsertVertex(1, {0.5, 1, 0});
    EXPECT_EQ(curve.GetSmoothnessList(), (std::vector<double>{0, 0.5, 1, 0.5}));
    curve.AppendVertex({3, 0, 0});
    curve.PrependVertex({-1, 0, 0});
    EXPECT_EQ(curve.GetSmoothnessList(), (std::vector<double>{0, 0, 0.5, 1, 0.5, 0.5}));
    curve.InsertVertex(2, {9, 9, 9}, 0.125);
    EXPECT_EQ(curve.GetSmoothness(2), 0.125);
    curve.RemoveVertex(2);
    curve.InsertVertex(99, {9, 9, 9});
    curve.InsertVertex(-1, {9, 9, 9}, 0.3);
    EXPECT_EQ(curve.GetSmoothnessList(), (std::vector<double>{0, 0, 0.5, 1, 0.5, 0.5}));
    EXPECT_EQ(curve.GetSmoothness(6), 1.0);

    BezierGeometry empty;
    empty.InsertVertex(0, {1, 1, 1});
    EXPECT_EQ(empty.GetSmoothnessList(), std::vector<double>{1.0});

    // Lists of the wrong length are filled with 1.0 or cut.
    BezierGeometry shortList({{0, 0, 0}, {1, 0, 0}, {2, 1, 0}}, {0.5});
    EXPECT_EQ(shortList.GetSmoothnessList(), (std::vector<double>{0.5, 1, 1}));
    BezierGeometry longList({{0, 0, 0}, {1, 0, 0}}, {0.5, 0.25, 0.125});
    EXPECT_EQ(longList.GetSmoothnessList(), (std::vector<double>{0.5, 0.25}));
    longList.SetVertices({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}});
    EXPECT_EQ(longList.GetSmoothnessList(), (std::vector<double>{1, 1, 1}));

    BezierGeometry reversed({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 3, 0}}, {0.1, 0.2, 0.3, 0.4});
    reversed.Reverse();
    EXPECT_EQ(reversed.GetSmoothnessList(), (std::vector<double>{0.4, 0.3, 0.2, 0.1}));
    EXPECT_EQ(reversed.GetVertices().front(), Vec3d(3, 3, 0));
}

TEST(BezierGeometry, XmlRoundTripAndTolerantReads) {
    BezierGeometry curve(kArch, {1, 0.5, 0});
    curve.SetMaxSubdivisionDepth(5);
    xml::Group group("Geometry0");
    ASSERT_TRUE(curve.WriteXml(&group));
    EXPECT_EQ(ElementText(group, "GeometryType"), "BezierGeometry");
    EXPECT_EQ(ElementText(group, "RawPoints", "CurveData"),
              "[0.000000,0.000000,0.000000,1.000000,1.000000,0.000000,2.000000,0.000000,0.000000]");
    EXPECT_EQ(ElementText(group, "SmoothnessPerVertex"), "[1.000000,0.500000,0.000000]");
    EXPECT_EQ(ElementText(group, "MaxSubdivisionDepth"), "5");
    EXPECT_EQ(ElementType(group, "SmoothnessPerVertex"), xml::RealType);
    EXPECT_EQ(ElementType(group, "MaxSubdivisionDepth"), xml::IntType);
    BezierGeometry read;
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_TRUE(read.IsEqual(&curve, 0.0));
    EXPECT_NEAR(read.GetLength(), curve.GetLength(), 1e-12);

    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> elements;
        std::vector<double> smoothness;
        int depth;
    };
    const Case cases[] = {
        {"padded depth", {{"MaxSubdivisionDepth", " 12 "}}, {0.25, 0.25, 1}, 12},
        {"unreadable depth", {{"MaxSubdivisionDepth", "x"}}, {0.25, 0.25, 1}, 8},
        {"no depth", {}, {0.25, 0.25, 1}, 8},
        {"negative depth", {{"MaxSubdivisionDepth", "-1"}}, {0.25, 0.25, 1}, -1},
        {"depth beyond int", {{"MaxSubdivisionDepth", "99999999999"}}, {0.25, 0.25, 1}, 8},
        {"smoothness", {{"SmoothnessPerVertex", "[0.5,0,x]"}}, {0.5, 0, 1}, 8},
        {"short smoothness", {{"SmoothnessPerVertex", "(0.5)"}}, {0.5, 1, 1}, 8},
        {"long smoothness", {{"SmoothnessPerVertex", "[0.5,0.5,0.5,0.5]"}}, {0.5, 0.5, 0.5}, 8},
    };
    for (const Case& c : cases) {
        xml::Group g("Geometry0");
        MakeCurveGroup(g, "[0,0,0,1,1,0,2,0,0]", c.elements);
        BezierGeometry b({{5, 5, 5}, {6, 6, 6}}, {0.25, 0.25});
        ASSERT_TRUE(b.ReadXml(&g)) << c.name;
        EXPECT_EQ(b.GetSmoothnessList(), c.smoothness) << c.name;
        EXPECT_EQ(b.GetMaxSubdivisionDepth(), c.depth) << c.name;
        EXPECT_EQ(b.GetVertexCount(), 3) << c.name;
    }

    xml::Group noCurve("Geometry0");
    noCurve.AddElement(std::make_unique<xml::Element>("MaxSubdivisionDepth", "3", xml::IntType));
    BezierGeometry b(kArch);
    EXPECT_THROW(b.ReadXml(&noCurve), vq::Exception);
    EXPECT_FALSE(b.ReadXml(nullptr));
    EXPECT_FALSE(b.WriteXml(nullptr));
}

TEST(BezierGeometry, EqualityAlsoComparesSmoothnessAndDepth) {
    const BezierGeometry a(kArch);
    BezierGeometry sameVertices(kArch);
    EXPECT_TRUE(a.IsEqual(&sameVertices));
    const BezierGeometry smoother(kArch, {1, 0.5, 1});
    EXPECT_FALSE(a.IsEqual(&smoother));
    sameVertices.SetMaxSubdivisionDepth(9);
    EXPECT_FALSE(a.IsEqual(&sameVertices));
    const PipeGeometry pipe(kArch);
    EXPECT_FALSE(a.IsEqual(&pipe, 100));
    EXPECT_FALSE(a.HasSameStructure(&pipe));
    EXPECT_TRUE(a.HasSameStructure(&smoother));
    const BezierGeometry two({{0, 0, 0}, {1, 0, 0}});
    EXPECT_FALSE(a.HasSameStructure(&two));
    EXPECT_FALSE(a.IsEqual(nullptr, 1));

    const GeometryHandle clone(smoother.Clone());
    EXPECT_TRUE(clone->IsEqual(&smoother, 0.0));
    EXPECT_EQ(clone->GetTypeName(), BezierGeometry::S_GetTypeName());
    const CurveGeometry* curve = clone->AsCurveGeometry();
    EXPECT_EQ(curve->AsBezierGeometry()->GetSmoothness(1), 0.5);
    EXPECT_EQ(curve->AsPolylineGeometry()->AsLineStripGeometry(), nullptr);
    EXPECT_EQ(curve->AsPipeGeometry(), nullptr);
}

TEST(BezierGeometry, ComponentsAndNeighbours) {
    const BezierGeometry curve(kBulge);
    EXPECT_EQ(curve.GetComponentCount(V | C), 7);
    EXPECT_EQ(curve.GetComponentCount(C), 3);
    EXPECT_EQ(curve.GetComponentCount(4 | 16), 0);
    EXPECT_EQ(BezierGeometry().GetComponentCount(V | C), 0);
    EXPECT_TRUE(curve.HasCurveSegments());
    EXPECT_FALSE(BezierGeometry({{1, 1, 1}}).HasCurveSegments());
    EXPECT_EQ(curve.GetComponentVertexIndices({Segment(1), Vertex(0), Vertex(9), Segment(3), kWhole}),
              (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(curve.GetConnectedVertexIndices({Segment(2), Vertex(0)}), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(curve.GetConnectedCurveSegmentIndices({Segment(1)}), (std::vector<int>{0, 2}));
    EXPECT_EQ(curve.GetConnectedCurveSegmentIndices({Vertex(0), Vertex(3)}), (std::vector<int>{0, 2}));
    EXPECT_EQ(curve.GetConnectedCurveSegmentIndices({Vertex(1), Segment(3), Vertex(4)}), (std::vector<int>{0, 1}));
    const std::vector<ComponentID> affected = curve.GetAffectedComponentIDs({{2, V, 5, 1}});
    EXPECT_EQ(affected, (std::vector<ComponentID>{{2, V, 5, 1}, {2, C, 5, 0}, {2, C, 5, 1}, {2, C, 5, 2}}));
    EXPECT_EQ(curve.GetAffectedComponentIDs({Segment(0)}),
              (std::vector<ComponentID>{Vertex(0), Vertex(1), Segment(0), Segment(1), Segment(2)}));
    EXPECT_TRUE(curve.GetAffectedComponentIDs({}).empty());

    const Curve3d shape = curve.GetComponentShape(Segment(1));
    ASSERT_EQ(shape.GetKind(), Curve3d::kSpline);
    EXPECT_EQ(shape.GetSpline()->controlPoints, ControlPoints(curve, 1));
    EXPECT_EQ(curve.GetComponentShape(Segment(3)).GetKind(), Curve3d::kNone);
    EXPECT_EQ(curve.GetComponentShape(Vertex(1)).GetKind(), Curve3d::kNone);
    EXPECT_EQ(curve.GetCurveSegmentSpline(Segment(2)).controlPoints, ControlPoints(curve, 2));
    EXPECT_TRUE(curve.GetCurveSegmentSpline(Vertex(2)).controlPoints.empty());
    int segments = 0;
    curve.ForEachCurveSegment([&](const SplineImpl<Vec3d>& s) { EXPECT_EQ(s.controlPoints.size(), 4u); ++segments; });
    EXPECT_EQ(segments, 3);
}

TEST(BezierGeometry, FurthestDistances) {
    const BezierGeometry bulge(kBulge);
    // The root of a derivative with no square term: segment 1 peaks at its middle.
    EXPECT_NEAR(bulge.GetFurthestSignedDistanceOfSegment({0, 1, 0}, 1), 0.25, 1e-12);
    for (const Vec3d& direction : {Vec3d(0, 1, 0), Vec3d(0.3, 0.8, 0.1), Vec3d(-1, 0.2, 0)}) {
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(bulge.GetFurthestSignedDistanceOfSegment(direction, j),
                        SampledMaximum(bulge, j, [&](const Vec3d& p) { return p.Dot(direction); }), 1e-8)
                << direction << " segment " << j;
        }
    }
    const Vec3d q(0.3, -10, 0);
    for (int j = 0; j < 3; ++j) {
        EXPECT_NEAR(bulge.GetFurthestDistanceOfSegment(q, j),
                    SampledMaximum(bulge, j, [&](const Vec3d& p) { return (p - q).Length(); }), 1e-7)
            << "segment " << j;
    }
    EXPECT_NEAR(bulge.GetFurthestDistanceFromPoint(q), bulge.GetFurthestDistanceOfSegment(q, 1), 1e-12);
    EXPECT_NEAR(bulge.GetFurthestSignedDistanceInDirection({0, 1, 0}), 0.25, 1e-12);

    struct Case {
        const char* name;
        std::vector<ComponentID> ids;
        double distance;
        double upwards;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double none = -std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {"vertex", {Vertex(0)}, (kBulge[0] - q).Length(), -2},
        {"segment", {Segment(1)}, bulge.GetFurthestDistanceOfSegment(q, 1), 0.25},
        {"whole at once", {Vertex(0), kWhole}, bulge.GetFurthestDistanceFromPoint(q), 0.25},
        {"invalid indices count nothing", {Vertex(4), Segment(3), Segment(-1)}, none, none},
        {"another kind answers NaN", {Vertex(0), {-1, 4, -1, 0}}, nan, nan},
    };
    for (const Case& c : cases) {
        const double distance = bulge.GetFurthestDistanceFromPoint(q, c.ids);
        const double upwards = bulge.GetFurthestSignedDistanceInDirection({0, 1, 0}, c.ids);
        if (std::isnan(c.distance)) {
            EXPECT_TRUE(std::isnan(distance)) << c.name;
            EXPECT_TRUE(std::isnan(upwards)) << c.name;
        } else {
            EXPECT_TRUE(NearOrSame(distance, c.distance)) << c.name;
            EXPECT_TRUE(NearOrSame(upwards, c.upwards)) << c.name;
        }
    }
    EXPECT_TRUE(std::isnan(BezierGeometry().GetFurthestDistanceFromPoint(q)));
    EXPECT_EQ(BezierGeometry().GetFurthestSignedDistanceInDirection({1, 0, 0}), none);
    EXPECT_NEAR(BezierGeometry({{1, 2, 3}}).GetFurthestDistanceFromPoint({1, 2, 4}), 1.0, 1e-12);
    EXPECT_EQ(bulge.GetFurthestDistanceOfSegment(q, 3), none);
    // A NaN point makes every comparison false: the refinement still ends.
    ASSERT_GT(bulge.GetSegmentPoints(1).size(), 2u);
    EXPECT_TRUE(std::isnan(bulge.GetFurthestDistanceOfSegment({nan, 0, 0}, 1)));
    EXPECT_TRUE(std::isnan(bulge.GetFurthestSignedDistanceOfSegment({0, 1, 0}, 3)));
}

TEST(BezierGeometry, BoundsHoldTheControlPolygon) {
    const BezierGeometry arch(kArch);
    EXPECT_TRUE(VecNear(arch.GetBoundingBox().min, {0, 0, 0}));
    EXPECT_TRUE(VecNear(arch.GetBoundingBox().max, {2, 1, 0}));
    const BoundingSphereImpl<Vec3d> sphere = arch.GetBoundingSphere();
    EXPECT_FLOAT_EQ(arch.GetBoundingRadius(), static_cast<float>(sphere.radius));
    const BezierGeometry bulge(kBulge);
    for (int j = 0; j < 3; ++j) {
        for (const Vec3d& p : ControlPoints(bulge, j)) {
            EXPECT_LE((p - bulge.GetBoundingSphere().centre).Length(), bulge.GetBoundingSphere().radius + 1e-12);
            EXPECT_TRUE(bulge.GetBoundingBox().IsValid());
            EXPECT_GE(p.y, bulge.GetBoundingBox().min.y);
            EXPECT_LE(p.y, bulge.GetBoundingBox().max.y);
        }
    }
    EXPECT_GE(bulge.GetBoundingBox().max.y, 0.25);

    const BoundingBoxImpl<Vec3d> segment = bulge.GetBoundingBox({Segment(1)});
    EXPECT_TRUE(VecNear(segment.min, {-1, 0, 0}));
    EXPECT_NEAR(segment.max.y, 1.0 / 3.0, 1e-12);
    EXPECT_EQ(bulge.GetBoundingBox({Vertex(3)}).max, Vec3d(1, -2, 0));
    EXPECT_TRUE(bulge.GetBoundingBox({Vertex(4), Segment(3)}).IsEmpty());
    EXPECT_EQ(bulge.GetBoundingBox({Vertex(3), kWhole}).max, bulge.GetBoundingBox().max);
    // Along axes the whole curve counts its vertices only, not the handles.
    EXPECT_EQ(bulge.GetBoundingBoxAlongAxes({kWhole}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}).max.y, 0.0);
    EXPECT_NEAR(bulge.GetBoundingBoxAlongAxes({Segment(1)}, {0, 1, 0}, {1, 0, 0}, {0, 0, 1}).max.x, 1.0 / 3.0, 1e-12);
    EXPECT_TRUE(BezierGeometry().GetBoundingBox().IsEmpty());
    EXPECT_EQ(BezierGeometry().GetBoundingSphere().radius, -1.0);

    const auto centroid = bulge.GetCentroid();
    EXPECT_EQ(centroid.second, bulge.GetLength());
    EXPECT_NEAR(centroid.first.x, 0.0, 1e-12);
    const auto parts = bulge.GetCentroid({Segment(1), Vertex(0)});
    EXPECT_NEAR(parts.second, bulge.GetSegmentLength(1) + 1, 1e-12);
    EXPECT_TRUE(VecNear(parts.first, Vec3d(-1, -2, 0) / parts.second));
    EXPECT_EQ(bulge.GetCentroid({Segment(7)}).second, 0.0);
    EXPECT_EQ(bulge.GetCentroid({Vertex(0), kWhole}).second, bulge.GetLength());
    EXPECT_EQ(BezierGeometry({{1, 2, 3}}).GetCentroid().first, Vec3d(1, 2, 3));
}

TEST(BezierGeometry, EditsKeepTheCachesInStep) {
    // Translations and vertex edits give what a curve built afresh has.
    const std::pair<const char*, std::function<void(BezierGeometry&)>> edits[] = {
        {"translate", [](BezierGeometry& b) { b.Translate({1, -2, 3}); }},
        {"move a vertex", [](BezierGeometry& b) { b.TranslateVertex(1, {0, 0.5, 0}); }},
        {"component edit", [](BezierGeometry& b) { b.TranslateComponents({Segment(0)}, {0, 0, 1}); }},
        {"mirror", [](BezierGeometry& b) { b.MirrorAcross(Plane3d({1, 1, 0}, {0, 0, 0})); }},
    };
    for (const auto& [name, edit] : edits) {
        BezierGeometry edited(kBulge, {1, 0.5, 0.75, 1});
        edit(edited);
        const BezierGeometry fresh(edited.GetVertices(), edited.GetSmoothnessList());
        EXPECT_NEAR(edited.GetLength(), fresh.GetLength(), 1e-9) << name;
        EXPECT_TRUE(VecNear(edited.GetCentroid().first, fresh.GetCentroid().first, 1e-9)) << name;
        for (int j = 0; j < 3; ++j) {
            EXPECT_NEAR(edited.GetSegmentLength(j), fresh.GetSegmentLength(j), 1e-9) << name;
            ASSERT_EQ(edited.GetSegmentPoints(j).size(), fresh.GetSegmentPoints(j).size()) << name;
            EXPECT_TRUE(VecNear(edited.GetSegmentPoints(j).back(), fresh.GetSegmentPoints(j).back(), 1e-9)) << name;
        }
        EXPECT_TRUE(VecNearF(edited.GetPointAtDistance(1.7), Vec3d(fresh.GetPointAtDistance(1.7)), 1e-5)) << name;
        EXPECT_TRUE(VecNear(edited.GetBoundingBox().max, fresh.GetBoundingBox().max, 1e-9)) << name;
        EXPECT_TRUE(VecNear(edited.GetBoundingSphere().centre, fresh.GetBoundingSphere().centre, 1e-9)) << name;
    }

    // Scaling keeps the pieces and scales them (lengths by the size of the
    // factor, so a factor through the centre keeps them positive).
    for (const double factor : {2.5, -0.5}) {
        const BezierGeometry original(kBulge, {1, 0.5, 0.75, 1});
        BezierGeometry scaled = original;
        const Vec3d centre(1, 1, 0);
        scaled.ScaleAbout(centre, factor);
        EXPECT_NEAR(scaled.GetLength(), original.GetLength() * std::abs(factor), 1e-9) << factor;
        const Vec3d centroid = centre + (original.GetCentroid().first - centre) * factor;
        EXPECT_TRUE(VecNear(scaled.GetCentroid().first, centroid, 1e-9)) << factor;
        for (int j = 0; j < 3; ++j) {
            ASSERT_EQ(scaled.GetSegmentPoints(j).size(), original.GetSegmentPoints(j).size());
            EXPECT_TRUE(VecNear(scaled.GetSegmentPoints(j)[0],
                                centre + (original.GetSegmentPoints(j)[0] - centre) * factor, 1e-9));
            EXPECT_EQ(scaled.GetSegmentParameters(j), original.GetSegmentParameters(j));
        }
        const BezierGeometry fresh(scaled.GetVertices(), scaled.GetSmoothnessList());
        EXPECT_TRUE(VecNear(ControlPoints(scaled, 1)[1], ControlPoints(fresh, 1)[1], 1e-9)) << factor;
        EXPECT_TRUE(VecNear(scaled.GetBoundingBox().max, fresh.GetBoundingBox().max, 1e-9)) << factor;
        EXPECT_TRUE(VecNearF(scaled.GetPointAtDistance(0.5 * scaled.GetLength()),
                             Vec3d(fresh.GetPointAtDistance(0.5 * fresh.GetLength())), 1e-2));
    }
}

TEST(BezierGeometry, PickingSegmentsAndVertices) {
    const BezierGeometry arch(kArch);
    const Vec3d down(0, 0, -1);
    EXPECT_EQ(BezierGeometry::kPickRadius, 0.025);
    // A point of segment 0 and the in-plane normal there.
    const Vec3d onCurve(arch.GetPointAtDistance(arch.GetSegmentLength(0) / 2));
    const Vec3d tangent(arch.GetDirectionAtDistance(arch.GetSegmentLength(0) / 2));
    const Vec3d normal = Vec3d(-tangent.y, tangent.x, 0).GetNormalized();
    const Vec3d above(0, 0, 10);
    struct Case {
        const char* name;
        Vec3d origin;
        int mask;
        ComponentID expected;
    };
    const Case cases[] = {
        {"within the pick radius", onCurve + normal * 0.02 + above, C, Segment(0)},
        {"beyond the pick radius", onCurve + normal * 0.03 + above, C | V | 1, ComponentID()},
        {"whole object", onCurve + normal * 0.02 + above, 1 | C, kWhole},
        {"vertex alone", Vec3d(2, 0, 10), V, Vertex(2)},
        {"the capsule's hit lies in front of the vertex", Vec3d(2, 0, 10), V | C, Segment(1)},
        {"off the end", Vec3d(2.1, 0, 10), V | C, ComponentID()},
    };
    for (const Case& c : cases) {
        Vec3d hit, snap(-9, -9, -9);
        EXPECT_EQ(arch.GetComponentID(MakeRay(c.origin, down), c.mask, false, &hit, &snap), c.expected) << c.name;
        if (c.expected.kind == C) {
            EXPECT_EQ(snap, hit) << c.name;
        }
    }
    Vec3d hit, snap;
    const PickRay near = MakeRay(onCurve + normal * 0.02 + above, down);
    EXPECT_TRUE(arch.PickSegment(0, near, &hit, &snap));
    EXPECT_FALSE(arch.PickSegment(1, near, &hit, &snap));
    EXPECT_FALSE(arch.PickSegment(2, near, &hit, &snap));
    EXPECT_TRUE(arch.PickNearest(near, &hit, &snap));
    EXPECT_FALSE(arch.PickNearest(MakeRay({5, 5, 10}, down), &hit, &snap));

    const std::vector<ComponentHit> hits = arch.GetComponentHits(MakeRay({2, 0, 10}, down), 1 | V | C, true);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].id, kWhole);
    EXPECT_EQ(hits[1].id, Segment(1));
    EXPECT_EQ(hits[2].id, Vertex(2));
    EXPECT_NEAR(hits[2].distance, 10, 1e-12);
    EXPECT_EQ(hits[2].handleData, -1);
}

TEST(BezierGeometry, BeamsSelectSegmentsByTheirPieces) {
    const BezierGeometry line({{0, 0, 0}, {2, 0, 0}});
    struct Case {
        const char* name;
        PickBeam beam;
        std::vector<ComponentID> expected;
    };
    const Case cases[] = {
        {"crossing the middle", MakeBeam(0.5, 1, -1, 1, true), {kWhole, Segment(0)}},
        {"enclosing everything", MakeBeam(-1, 3, -1, 1, false), {kWhole, Segment(0), Vertex(0), Vertex(1)}},
        {"enclosing the middle", MakeBeam(0.5, 1, -1, 1, false), {}},
        {"crossing one end", MakeBeam(1.5, 3, -1, 1, true), {kWhole, Segment(0), Vertex(1)}},
        {"away", MakeBeam(5, 6, -1, 1, true), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(line.GetComponentIDs(c.beam, 1 | V | C, false), c.expected) << c.name;
    EXPECT_FALSE(line.IsSegmentInRegion(1, MakeBeam(-1, 3, -1, 1, true)));
    // Without segments the box test alone decides an enclosing beam.
    const BezierGeometry point({{0, 0, 0}});
    EXPECT_EQ(point.GetComponentIDs(MakeBeam(-1, 1, -1, 1, false), 1, false), std::vector<ComponentID>{kWhole});
}

TEST(BezierGeometry, DeletingSplittingAndGrowing) {
    BezierGeometry four({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, {0.1, 0.2, 0.3, 0.4});
    EXPECT_TRUE(four.CanDeleteComponents({kWhole, Segment(9)}));
    EXPECT_FALSE(four.CanDeleteComponents({kWhole}));
    EXPECT_FALSE(four.DeletesWholeObject({Vertex(1), Segment(2)}));
    EXPECT_TRUE(four.DeletesWholeObject({Segment(0), Segment(2)}));
    four.DeleteComponents({Vertex(1), Vertex(7)});
    EXPECT_EQ(four.GetVertices(), (std::vector<Vec3d>{{0, 0, 0}, {2, 0, 0}, {3, 1, 0}}));
    EXPECT_EQ(four.GetSmoothnessList(), (std::vector<double>{0.1, 0.3, 0.4}));
    four.DeleteComponents({Segment(1)});
    EXPECT_EQ(four.GetVertices(), std::vector<Vec3d>{Vec3d(0, 0, 0)});
    EXPECT_EQ(four.GetSmoothnessList(), std::vector<double>{0.1});

    std::vector<Vec3d> five;
    for (int i = 0; i < 5; ++i) five.emplace_back(i, i % 2, 0);
    BezierGeometry split(five);
    const SplineImpl<Vec3d> third = split.GetSegmentSpline(3);
    const std::vector<ComponentID> halves = split.SplitComponents({{4, C, 6, 3}, {4, C, 6, 1}, Vertex(0), Segment(4)});
    EXPECT_EQ(halves, (std::vector<ComponentID>{{4, C, 6, 1}, {4, C, 6, 2}, {4, C, 6, 4}, {4, C, 6, 5}}));
    ASSERT_EQ(split.GetVertexCount(), 7);
    EXPECT_TRUE(VecNear(split.GetVertices()[5], EvaluateBezierPoint(third, 0.5, Vec3d())));
    EXPECT_TRUE(split.SplitComponents({}).empty());
    EXPECT_TRUE(split.CanSplitComponents({}));
    EXPECT_FALSE(split.CanSplitComponents({Segment(0), Vertex(0)}));

    struct Case {
        const char* name;
        std::vector<Vec3d> vertices;
        std::vector<ComponentID> ids;
        std::vector<ComponentID> grown;
        std::vector<double> smoothness;
    };
    const Case cases[] = {
        {"one vertex grows at its end", {{0.1, 0, 0}}, {Vertex(0)}, {Vertex(1)}, {0.25, 0.25}},
        {"start", {{0, 0, 0}, {1, 0, 0}}, {{3, V, 2, 0}}, {{3, V, 2, 0}}, {0.25, 0.25, 0.75}},
        {"end", {{0, 0, 0}, {1, 0, 0}}, {Vertex(1)}, {Vertex(2)}, {0.25, 0.75, 0.75}},
        {"both", {{0, 0, 0}, {1, 0, 0}}, {Vertex(1), Vertex(0)}, {Vertex(0), Vertex(3)}, {0.25, 0.25, 0.75, 0.75}},
        {"inner vertex", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {Vertex(1), Segment(0)}, {}, {0.25, 0.75, 1}},
    };
    for (const Case& c : cases) {
        std::vector<double> start = {0.25, 0.75};
        start.resize(c.vertices.size(), 1.0);
        BezierGeometry curve(c.vertices, start);
        EXPECT_EQ(curve.CanGrowComponents(c.ids), !c.grown.empty()) << c.name;
        EXPECT_EQ(curve.GrowComponents(c.ids, {4, 4, 4}), c.grown) << c.name;
        EXPECT_EQ(curve.GetSmoothnessList(), c.smoothness) << c.name;
    }
    BezierGeometry single({{0.1, 0, 0}});
    single.GrowComponents({Vertex(0)}, {});
    EXPECT_EQ(single.GetVertices()[1], Vec3d(static_cast<double>(0.1f), 0, 0));
}

TEST(BezierGeometry, CuttingByAPlane) {
    const Plane3d atX1({1, 0, 0}, {1, 0, 0});
    BezierGeometry line({{0, 0, 0}, {2, 0, 0}}, {0.5, 0.5});
    EXPECT_TRUE(line.CanCut());
    line.Cut(atX1);
    ASSERT_EQ(line.GetVertexCount(), 3);
    EXPECT_TRUE(VecNear(line.GetVertices()[1], {1, 0, 0}, 1e-9));
    EXPECT_EQ(line.GetSmoothnessList(), (std::vector<double>{1, 1, 1}));
    const auto crossings = BezierGeometry({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}).GetSegmentPlaneCrossings(atX1);
    ASSERT_EQ(crossings.size(), 2u);
    EXPECT_EQ(crossings.begin()->first, 0);
    EXPECT_EQ(crossings.rbegin()->first, 2);

    BezierGeometry square({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {0.5, 0.5, 0.5, 0.5});
    std::vector<ComponentID> result = {kWhole};
    square.CutComponents({{1, C, 2, 2}, {1, C, 2, 1}}, result, atX1);
    EXPECT_EQ(result, (std::vector<ComponentID>{kWhole, {1, C, 2, 1}, {1, C, 2, 2}, {1, C, 2, 3}}));
    ASSERT_EQ(square.GetVertexCount(), 5);
    EXPECT_NEAR(square.GetVertices()[3].x, 1.0, 1e-9);
    EXPECT_EQ(square.GetSmoothnessList(), (std::vector<double>(5, 1.0)));

    // A vertex first, an empty list or a curve without segments: nothing.
    const std::vector<Vec3d> vertices = {{0, 0, 0}, {2, 0, 0}};
    for (const std::vector<ComponentID>& ids : {std::vector<ComponentID>{Vertex(0), Segment(0)},
                                                std::vector<ComponentID>{}}) {
        BezierGeometry curve(vertices, {0.5, 0.5});
        std::vector<ComponentID> out;
        curve.CutComponents(ids, out, atX1);
        EXPECT_TRUE(out.empty());
        EXPECT_EQ(curve.GetVertices(), vertices);
        EXPECT_EQ(curve.GetSmoothnessList(), (std::vector<double>{0.5, 0.5}));
    }
    BezierGeometry empty;
    std::vector<ComponentID> out;
    empty.CutComponents({Segment(0)}, out, atX1);
    empty.Cut(atX1);
    EXPECT_FALSE(empty.HasVertices());
    EXPECT_TRUE(square.CanCutComponents({Vertex(0), Segment(5)}));
    EXPECT_FALSE(square.CanCutComponents({Vertex(0)}));
    EXPECT_FALSE(square.CanSetEdgeLengths({Segment(0)}));
    EXPECT_FALSE(square.SetEdgeLengths({Segment(0)}, 2.0));
    EXPECT_EQ(square.GetVertexCount(), 5);
}

}  // namespace
}  // namespace geometry
