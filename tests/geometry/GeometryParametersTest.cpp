#include "geometry/GeometryParameters.h"

#include "geometry/MeshGeometry.h"
#include "geometry/PipeGeometry.h"
#include "math/Tri3d.h"

#include "MeshTestUtil.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

using geometry::MeshGeometry;

using Maker = std::function<std::unique_ptr<BaseGeometryParameters>()>;

template <class T, class... Args>
Maker Make(Args... args) {
    return [=] { return std::make_unique<T>(args...); };
}

struct ValidationCase {
    const char* name;
    Maker make;
    std::string expected;  // empty: passes
};

TEST(GeometryParameters, ValidateJoinsTheTextsOfEveryBrokenRuleInRuleOrder) {
    const std::vector<ValidationCase> cases = {
        {"short line", Make<LineGeometryParameters>(0.5), "\"Length\" must be greater than or equal to 1."},
        {"line of 1", Make<LineGeometryParameters>(1.0), ""},
        {"snake 3 6 3", Make<SnakeGeometryParameters>(3.0, 6.0, 3), ""},
        {"snake 2 6 5", Make<SnakeGeometryParameters>(2.0, 6.0, 5),
         "Not enough space for that many turns: \"n\" cannot be more than double \"Length\"."},
        {"snake 2 6 4", Make<SnakeGeometryParameters>(2.0, 6.0, 4), ""},
        {"snake -1 turns", Make<SnakeGeometryParameters>(3.0, 6.0, -1),
         "\"n\" must be greater than or equal to 0. "
         "Not enough space for that many turns: \"n\" cannot be more than double \"Length\"."},
        {"snake 0 turns", Make<SnakeGeometryParameters>(3.0, 6.0, 0), ""},
        {"snake too small", Make<SnakeGeometryParameters>(0.5, 0.5, 2),
         "\"Length\" must be greater than or equal to 1. \"Width\" must be greater than or equal to 1. "
         "Not enough space for that many turns: \"n\" cannot be more than double \"Length\"."},
        {"rectangle of zeros", Make<RectangleGeometryParameters>(0.0, 0.0),
         "\"Length\" must be greater than 0. \"Width\" must be greater than 0."},
        {"rectangle 10 4", Make<RectangleGeometryParameters>(10.0, 4.0), ""},
        {"L without C", Make<LShapeGeometryParameters>(0.0, 0.0, 0.0),
         "\"A\" must be greater than 0. \"B\" must be greater than 0. \"C\" must be greater than 0."},
        {"L with C 0 only", Make<LShapeGeometryParameters>(1.0, 1.0, 0.0), "\"C\" must be greater than 0."},
        {"L 10 10 10", Make<LShapeGeometryParameters>(10.0, 10.0, 10.0),
         "\"C\" must be less than \"B\". \"C\" must be less than \"A\"."},
        {"L 10 6 2", Make<LShapeGeometryParameters>(10.0, 6.0, 2.0), ""},
        {"O inner equals outer", Make<OShapeGeometryParameters>(10.0, 10.0, 8),
         "Inner radius must be less than outer radius."},
        {"O of 2 segments", Make<OShapeGeometryParameters>(10.0, 0.0, 2), "There must be at least 3 segments."},
        {"O of zeros", Make<OShapeGeometryParameters>(0.0, 0.0, 0),
         "Inner radius must be less than outer radius. Outer radius must be greater than 0. "
         "There must be at least 3 segments."},
        {"O negative inner", Make<OShapeGeometryParameters>(10.0, -1.0, 8),
         "Inner radius must be greater than or equal to 0."},
        {"T with C equal to B", Make<TShapeGeometryParameters>(10.0, 10.0, 10.0, 4.0),
         "\"C\" must be between 0 and the length of \"B\"."},
        {"T of zeros", Make<TShapeGeometryParameters>(0.0, 0.0, 0.0, 0.0),
         "\"C\" must be between 0 and the length of \"B\". \"D\" must be between 0 and the length of \"A\". "
         "\"B\" must be greater than 0. \"A\" must be greater than 0."},
        {"T 10 10 4 4", Make<TShapeGeometryParameters>(10.0, 10.0, 4.0, 4.0), ""},
        {"block of zeros", Make<BlockGeometryParameters>(0.0, 0.0, 0.0),
         "\"B\" must be greater than 0. \"C\" must be greater than 0. \"A\" must be greater than 0."},
        {"block 2 4 3", Make<BlockGeometryParameters>(2.0, 4.0, 3.0), ""},
        {"column of height 0", Make<ColumnGeometryParameters>(0.0, 0.5, 0.0, 16), "\"Height\" must be greater than 0."},
        {"column of 0 segments", Make<ColumnGeometryParameters>(5.0, 0.5, 0.0, 0), "There must be at least 3 segments."},
        {"column all wrong", Make<ColumnGeometryParameters>(0.0, 0.0, -1.0, 0),
         "\"Height\" must be greater than 0. Outer radius must be greater than 0. "
         "Inner radius must be greater than or equal to 0. There must be at least 3 segments."},
        {"column tube", Make<ColumnGeometryParameters>(5.0, 0.5, 0.2, 16), ""},
        {"run slope 95 width 0", Make<StraightRunGeometryParameters>(4.5, 0.0, 2.6, 95.0),
         "\"\xce\xb8\" must be in the range [-90,90]. \"Width\" must be greater than 0."},
        {"run slope 90", Make<StraightRunGeometryParameters>(4.5, 1.5, 2.6, 90.0), ""},
        {"run slope -90", Make<StraightRunGeometryParameters>(4.5, 1.5, 2.6, -90.0), ""},
        {"run slope -90.5", Make<StraightRunGeometryParameters>(4.5, 1.5, 2.6, -90.5),
         "\"\xce\xb8\" must be in the range [-90,90]."},
        {"run of zeros", Make<StraightRunGeometryParameters>(0.0, 0.0, 0.0, 0.0),
         "\"Width\" must be greater than 0. \"Run\" must be greater than 0. \"Rise\" must be greater than 0."},
        {"spiral radii equal", Make<SpiralGeometryParameters>(3.0, 3.0, 3.0, 360.0),
         "Inner radius must be less than outer radius."},
        {"spiral angle 0", Make<SpiralGeometryParameters>(3.0, 0.5, 3.0, 0.0), "Angle must be greater than 0."},
        {"spiral of zeros", Make<SpiralGeometryParameters>(0.0, 0.0, 0.0, 0.0),
         "\"Height\" must be greater than 0. Inner radius must be greater than 0. "
         "Inner radius must be less than outer radius. Outer radius must be greater than 0. "
         "Angle must be greater than 0."},
        {"spiral 3 0.5 3 360", Make<SpiralGeometryParameters>(3.0, 0.5, 3.0, 360.0), ""},
    };
    for (const ValidationCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<BaseGeometryParameters> parameters = c.make();
        std::string message = "text of an earlier check";
        const bool valid = parameters->Validate(message);
        EXPECT_EQ(c.expected, message);
        EXPECT_EQ(c.expected.empty(), valid);
    }
}

TEST(GeometryParameters, KindsAnswerTheirCodesAndClonesKeepTheNumbers) {
    struct Case {
        Maker make;
        GeometryParametersType type;
        int code;
    };
    const std::vector<Case> cases = {
        {Make<RectangleGeometryParameters>(10.0, 4.0), GeometryParametersType::Rectangle, 1},
        {Make<LShapeGeometryParameters>(10.0, 6.0, 2.0), GeometryParametersType::LShape, 2},
        {Make<OShapeGeometryParameters>(10.0, 4.0, 8), GeometryParametersType::OShape, 3},
        {Make<TShapeGeometryParameters>(10.0, 10.0, 4.0, 4.0), GeometryParametersType::TShape, 4},
        {Make<StraightRunGeometryParameters>(4.5, 1.5, 2.6, 30.0), GeometryParametersType::StraightRun, 5},
        {Make<SpiralGeometryParameters>(3.0, 0.5, 3.0, 360.0), GeometryParametersType::Spiral, 6},
        {Make<BlockGeometryParameters>(2.0, 4.0, 3.0), GeometryParametersType::Block, 7},
        {Make<ColumnGeometryParameters>(5.0, 0.5, 0.2, 16), GeometryParametersType::Column, 8},
        {Make<LineGeometryParameters>(2.0), GeometryParametersType::Line, 9},
        {Make<SnakeGeometryParameters>(3.0, 6.0, 3), GeometryParametersType::Snake, 10},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<BaseGeometryParameters> original = c.make();
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.type, original->GetType());
        EXPECT_EQ(c.code, static_cast<int>(original->GetType()));
        const std::shared_ptr<BaseGeometryParameters> clone = original->Clone();
        ASSERT_TRUE(clone);
        EXPECT_EQ(c.type, clone->GetType());
        EXPECT_EQ(std::vector<double>({original->a, original->b, original->c, original->d, original->e,
                                       original->theta, original->innerRadius, original->outerRadius,
                                       original->angle}),
                  std::vector<double>({clone->a, clone->b, clone->c, clone->d, clone->e, clone->theta,
                                       clone->innerRadius, clone->outerRadius, clone->angle}));
        EXPECT_EQ(original->segments, clone->segments);
        EXPECT_EQ(original->turns, clone->turns);
    }

    // The block stores its first argument in b and its second in a, and its
    // clone keeps them there.
    const BlockGeometryParameters block(2.0, 4.0, 3.0);
    EXPECT_EQ(4.0, block.a);
    EXPECT_EQ(2.0, block.b);
    const auto blockClone = block.Clone();
    EXPECT_EQ(4.0, blockClone->a);
    EXPECT_EQ(2.0, blockClone->b);

    // A kind that keeps the base's clone has nothing to copy.
    class Bare : public BaseGeometryParameters {
    public:
        Bare() : BaseGeometryParameters(1, 2, 3) {}
        GeometryParametersType GetType() const override { return GeometryParametersType::Line; }
    };
    EXPECT_EQ(nullptr, Bare().Clone());
    std::string message = "old";
    EXPECT_TRUE(Bare().Validate(message));
    EXPECT_EQ("", message);
}

TEST(GeometryParameters, TitlesAreTranslatedWhereTheKindSaysAndQuotedAsTheyStand) {
    const attrtest::EchoTranslator translator;
    const std::string ctxObject = "ctxCreateObject|";
    const std::string ctxDefault = "ctxDefault|";

    const LineGeometryParameters line(1.0);
    EXPECT_EQ(ctxObject + "Length", line.aTitle);
    const RectangleGeometryParameters rectangle(1.0, 1.0);
    EXPECT_EQ(ctxObject + "Length", rectangle.aTitle);
    EXPECT_EQ(ctxObject + "Width", rectangle.bTitle);
    const OShapeGeometryParameters o(1.0, 0.0, 3);
    EXPECT_EQ(ctxObject + "Radius", o.GetOuterRadiusTitle());
    EXPECT_EQ(ctxObject + "Inner radius", o.GetInnerRadiusTitle());
    EXPECT_EQ(ctxObject + "Segments", o.GetSegmentsTitle());
    const ColumnGeometryParameters column(1.0, 1.0, 0.0, 3);
    EXPECT_EQ(ctxObject + "Height", column.cTitle);
    EXPECT_EQ(ctxObject + "Radius", column.GetOuterRadiusTitle());
    EXPECT_EQ(ctxObject + "Inner radius", column.GetInnerRadiusTitle());
    EXPECT_EQ(ctxObject + "Segments", column.GetSegmentsTitle());
    const SpiralGeometryParameters spiral(1.0, 0.5, 1.0, 90.0);
    EXPECT_EQ(ctxObject + "Height", spiral.cTitle);
    EXPECT_EQ(ctxObject + "Outer radius", spiral.GetOuterRadiusTitle());
    EXPECT_EQ(ctxObject + "Inner radius", spiral.GetInnerRadiusTitle());

    // Titles of the base, and those kinds set without translation.
    const SnakeGeometryParameters snake(3.0, 6.0, 3);
    EXPECT_EQ(std::vector<std::string>({"Length", "Width", "C", "D", "E", "n", "n", "\xce\xb8"}),
              std::vector<std::string>({snake.aTitle, snake.bTitle, snake.cTitle, snake.dTitle, snake.eTitle,
                                        snake.GetTurnsTitle(), snake.GetSegmentsTitle(), snake.GetThetaTitle()}));
    EXPECT_EQ(ctxDefault + "Outer radius", snake.GetOuterRadiusTitle());
    EXPECT_EQ(ctxDefault + "Inner radius", snake.GetInnerRadiusTitle());
    const StraightRunGeometryParameters run(1.0, 1.0, 1.0, 0.0);
    EXPECT_EQ(std::vector<std::string>({"Run", "Width", "Rise", "\xce\xb8"}),
              std::vector<std::string>({run.aTitle, run.bTitle, run.cTitle, run.GetThetaTitle()}));
    const BlockGeometryParameters block(1.0, 1.0, 1.0);
    EXPECT_EQ(std::vector<std::string>({"A", "B", "C"}),
              std::vector<std::string>({block.aTitle, block.bTitle, block.cTitle}));
    const LShapeGeometryParameters l(1.0, 1.0, 1.0);
    EXPECT_EQ(std::vector<std::string>({"A", "B", "C"}), std::vector<std::string>({l.aTitle, l.bTitle, l.eTitle}));
    const TShapeGeometryParameters t(1.0, 1.0, 1.0, 1.0);
    EXPECT_EQ(std::vector<std::string>({"A", "B", "C", "D"}),
              std::vector<std::string>({t.aTitle, t.bTitle, t.eTitle, t.dTitle}));

    // Texts go through "ctxCreateObjectIssue"; titles go in as they stand.
    std::string message;
    EXPECT_FALSE(LineGeometryParameters(0.0).Validate(message));
    EXPECT_EQ("ctxCreateObjectIssue|\"ctxCreateObject|Length\" must be greater than or equal to 1.", message);
    EXPECT_FALSE(SpiralGeometryParameters(1.0, 0.5, 1.0, 0.0).Validate(message));
    EXPECT_EQ("ctxCreateObjectIssue|Angle must be greater than 0.", message);
}

TEST(GeometryParameters, ChangedTitlesAreQuotedButClonesTakeTheConstructorsAgain) {
    SnakeGeometryParameters snake(2.0, 6.0, 5);
    snake.SetTurnsTitle("Turns");
    snake.SetATitle("Span");
    std::string message;
    snake.Validate(message);
    EXPECT_EQ("Not enough space for that many turns: \"Turns\" cannot be more than double \"Span\".", message);
    snake.Clone()->Validate(message);
    EXPECT_EQ("Not enough space for that many turns: \"n\" cannot be more than double \"Length\".", message);

    // A title holding a placeholder is quoted, never filled again.
    LShapeGeometryParameters l(10.0, 10.0, 10.0);
    l.SetETitle("%2 wide");
    l.Validate(message);
    EXPECT_EQ("\"%2 wide\" must be less than \"B\". \"%2 wide\" must be less than \"A\".", message);

    std::string joined;
    BaseGeometryParameters::AppendMessage("", joined);
    EXPECT_EQ("", joined);
    BaseGeometryParameters::AppendMessage("one", joined);
    BaseGeometryParameters::AppendMessage("", joined);
    BaseGeometryParameters::AppendMessage("two", joined);
    EXPECT_EQ("one two", joined);
}

// ---- curves ------------------------------------------------------------------

TEST(GeometryParameters, LinesAndSnakesArePipesThroughThePartsPoints) {
    const PipeGeometryHandle line = LineGeometryParameters(2.0).CreateCurveGeometry();
    ASSERT_TRUE(line);
    EXPECT_EQ(std::vector<Vec3d>({{0, 0.02, -1}, {0, 0.02, 1}}), line->GetVertices());
    EXPECT_EQ(0.05, line->GetEdgeRadius());
    EXPECT_EQ(0.1, line->GetVertexRadius());
    EXPECT_EQ(1, line->GetReferenceCount());

    const PipeGeometryHandle snake = SnakeGeometryParameters(3.0, 6.0, 3).CreateCurveGeometry();
    EXPECT_EQ(std::vector<Vec3d>({{0, 0.02, -3},
                                  {0, 0.02, 3},
                                  {1, 0.02, 3},
                                  {1, 0.02, -3},
                                  {2, 0.02, -3},
                                  {2, 0.02, 3},
                                  {3, 0.02, 3},
                                  {3, 0.02, -3}}),
              snake->GetVertices());
    EXPECT_EQ(std::vector<Vec3d>({{0, 0.02, -3}, {0, 0.02, 3}}),
              SnakeGeometryParameters(3.0, 6.0, 0).CreateCurveGeometry()->GetVertices());
}

// ---- meshes ------------------------------------------------------------------

BoundingBoxImpl<Vec3d> Box(const MeshGeometry& mesh) { return mesh.GetBoundingBox(); }

// Every face normal within 1e-9 of the direction.
bool AllFacing(const MeshGeometry& mesh, const Vec3d& direction) {
    for (const Vec3d& n : mesh.GetFaceNormals()) {
        if (!VecNear(n, direction, 1e-9)) return false;
    }
    return true;
}

// Every edge joins exactly two faces running opposite ways.
bool IsClosed(const MeshGeometry& mesh) {
    for (const geometry::MeshEdge& e : mesh.GetEdges()) {
        if (e.oppositeVertex0 == -1 || e.oppositeVertex1 == -1) return false;
        if (geometry::MeshEdge::S_RunsForward(e.faceOrder0) == geometry::MeshEdge::S_RunsForward(e.faceOrder1)) {
            return false;
        }
    }
    return true;
}

TEST(GeometryParameters, FlatShapesLieOnTheFloorFacingUp) {
    const MeshGeometryHandle rectangle = RectangleGeometryParameters(10.0, 4.0).CreateMeshGeometry();
    EXPECT_EQ(4u, rectangle->GetPoints().size());
    EXPECT_EQ(2, rectangle->GetFaceCount());
    EXPECT_TRUE(VecNear(Box(*rectangle).min, {-2, 0, -5}));
    EXPECT_TRUE(VecNear(Box(*rectangle).max, {2, 0, 5}));
    EXPECT_TRUE(AllFacing(*rectangle, {0, 1, 0}));

    const MeshGeometryHandle l = LShapeGeometryParameters(10.0, 6.0, 2.0).CreateMeshGeometry();
    EXPECT_EQ(4, l->GetFaceCount());
    EXPECT_TRUE(VecNear(Box(*l).min, {-1, 0, -1}));
    EXPECT_TRUE(VecNear(Box(*l).max, {5, 0, 9}));
    EXPECT_NEAR(10 * 2 + 4 * 2, l->GetTotalFaceArea(), 1e-9);
    EXPECT_TRUE(AllFacing(*l, {0, 1, 0}));

    const MeshGeometryHandle disc = OShapeGeometryParameters(10.0, 0.0, 8).CreateMeshGeometry();
    EXPECT_EQ(8, disc->GetFaceCount());
    EXPECT_EQ(9u, disc->GetPoints().size());
    EXPECT_TRUE(AllFacing(*disc, {0, 1, 0}));
    const MeshGeometryHandle ring = OShapeGeometryParameters(10.0, 4.0, 8).CreateMeshGeometry();
    EXPECT_EQ(16, ring->GetFaceCount());
    EXPECT_EQ(16u, ring->GetPoints().size());
    EXPECT_TRUE(AllFacing(*ring, {0, 1, 0}));
    EXPECT_NEAR(8 * 0.5 * std::sin(std::numbers::pi / 4) * (100 - 16), ring->GetTotalFaceArea(), 1e-9);
    EXPECT_EQ(0, OShapeGeometryParameters(10.0, 0.0, 0).CreateMeshGeometry()->GetFaceCount());

    const MeshGeometryHandle t = TShapeGeometryParameters(10.0, 10.0, 4.0, 4.0).CreateMeshGeometry();
    EXPECT_EQ(6, t->GetFaceCount());
    EXPECT_TRUE(VecNear(Box(*t).min, {-5, 0, -6}));
    EXPECT_TRUE(VecNear(Box(*t).max, {5, 0, 4}));
    EXPECT_NEAR(10 * 4 + 4 * 6, t->GetTotalFaceArea(), 1e-9);  // the bar and the stem
    EXPECT_TRUE(AllFacing(*t, {0, 1, 0}));
    for (const Vec3d& corner : std::vector<Vec3d>{{-5, 0, 0}, {5, 0, 4}, {-2, 0, -6}, {2, 0, 0}}) {
        bool found = false;
        for (const Vec3d& p : t->GetPoints()) found = found || VecNear(p, corner);
        EXPECT_TRUE(found) << corner;
    }
}

TEST(GeometryParameters, SolidsAreClosedAndFaceOutward) {
    const MeshGeometryHandle block = BlockGeometryParameters(2.0, 4.0, 3.0).CreateMeshGeometry();
    EXPECT_EQ(12, block->GetFaceCount());
    EXPECT_EQ(8u, block->GetPoints().size());
    EXPECT_TRUE(VecNear(Box(*block).min, {-1, 0.02, -2}));
    EXPECT_TRUE(VecNear(Box(*block).max, {1, 3.02, 2}));
    EXPECT_TRUE(IsClosed(*block));
    const Vec3d centre(0, 1.52, 0);
    for (const Tri3d& f : block->GetTriangles()) {
        EXPECT_GT(((f.a + f.b + f.c) / 3.0 - centre).Dot((f.b - f.a).Cross(f.c - f.a)), 0.0);
    }

    const MeshGeometryHandle column = ColumnGeometryParameters(5.0, 0.5, 0.0, 16).CreateMeshGeometry();
    EXPECT_TRUE(IsClosed(*column));
    EXPECT_NEAR(0, Box(*column).min.y, 1e-12);
    EXPECT_NEAR(5, Box(*column).max.y, 1e-12);
    int down = 0, up = 0, sides = 0;
    const std::vector<Vec3d>& normals = column->GetFaceNormals();
    const std::vector<Tri3d> faces = column->GetTriangles();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        const double y = (faces[i].a.y + faces[i].b.y + faces[i].c.y) / 3;
        if (VecNear(normals[i], {0, -1, 0}) && std::abs(y) < 1e-9) ++down;
        else if (VecNear(normals[i], {0, 1, 0}) && std::abs(y - 5) < 1e-9) ++up;
        else if (std::abs(normals[i].y) < 1e-9) ++sides;
    }
    EXPECT_EQ(std::vector<int>({16, 16, 32}), std::vector<int>({down, up, sides}));
    EXPECT_EQ(64, column->GetFaceCount());

    // A tube has walls on both boundaries: 32 + 32 caps, 32 + 32 walls.
    const MeshGeometryHandle tube = ColumnGeometryParameters(5.0, 0.5, 0.2, 16).CreateMeshGeometry();
    EXPECT_TRUE(IsClosed(*tube));
    EXPECT_EQ(128, tube->GetFaceCount());
    int inner = 0;
    for (const Vec3d& p : tube->GetPoints()) inner += std::abs(std::hypot(p.x, p.z) - 0.2) < 1e-9 ? 1 : 0;
    EXPECT_EQ(32, inner);

    // Without segments there is nothing to extrude: the empty flat mesh.
    const MeshGeometryHandle none = ColumnGeometryParameters(5.0, 0.5, 0.0, 0).CreateMeshGeometry();
    ASSERT_TRUE(none);
    EXPECT_EQ(0, none->GetFaceCount());
}

TEST(GeometryParameters, StraightRunsRiseWithTheirSlopeAlone) {
    const MeshGeometryHandle run = StraightRunGeometryParameters(4.5, 1.5, 2.6, 30.0).CreateMeshGeometry();
    EXPECT_EQ(8u, run->GetPoints().size());
    EXPECT_EQ(6, run->GetFaceCount());
    const double top = 4.5 * std::tan(std::numbers::pi / 6) + 0.02;
    EXPECT_NEAR(2.618076, top, 1e-6);
    EXPECT_TRUE(VecNear(Box(*run).min, {-0.75, 0.02, -2.75}));
    EXPECT_TRUE(VecNear(Box(*run).max, {0.75, top, 2.75}));
    for (const Vec3d& n : run->GetFaceNormals()) EXPECT_GT(n.y, 0.0);
    int low = 0, high = 0;
    for (const Vec3d& p : run->GetPoints()) {
        low += p.y == 0.02 ? 1 : 0;
        high += std::abs(p.y - top) < 1e-12 ? 1 : 0;
    }
    EXPECT_EQ(4, low);
    EXPECT_EQ(4, high);

    const MeshGeometryHandle otherRise = StraightRunGeometryParameters(4.5, 1.5, 9.0, 30.0).CreateMeshGeometry();
    EXPECT_TRUE(run->IsEqual(otherRise.get(), 0.0));
    EXPECT_NEAR(std::numbers::pi / 6, StraightRunGeometryParameters(1, 1, 1, 30).GetThetaRadians(), 1e-15);
}

TEST(GeometryParameters, SpiralsSplitIntoSegmentsOfAtMost270Degrees) {
    const SpiralGeometryParameters spiral(3.0, 0.5, 3.0, 360.0);
    EXPECT_EQ(2, spiral.GetSegmentCount());
    EXPECT_NEAR(std::numbers::pi, spiral.GetSegmentAngle(), 1e-12);
    EXPECT_EQ(1.5, spiral.GetSegmentRise());

    struct SegmentExpectation {
        int index;
        double startExtension;
        double endExtension;
    };
    for (const SegmentExpectation& s : {SegmentExpectation{0, 0.5, 0.2}, SegmentExpectation{1, 0.2, 0.5}}) {
        SCOPED_TRACE(s.index);
        const SpiralSegmentGeometryParameters segment = spiral.GetSegmentParameters(s.index);
        EXPECT_EQ(12, segment.stepCount);
        EXPECT_NEAR(std::numbers::pi / 12, segment.stepAngle, 1e-12);
        EXPECT_NEAR(0.125, segment.stepRise, 1e-12);
        EXPECT_NEAR(std::numbers::pi * s.index, segment.startAngle, 1e-12);
        EXPECT_NEAR(std::numbers::pi * (s.index + 1), segment.endAngle, 1e-12);
        EXPECT_EQ(1.5 * s.index, segment.startHeight);
        EXPECT_EQ(1.5 * (s.index + 1), segment.endHeight);
        EXPECT_EQ(s.startExtension, segment.startExtension);
        EXPECT_EQ(s.endExtension, segment.endExtension);
        const MeshGeometryHandle mesh = spiral.CreateSegmentMeshGeometry(s.index);
        ASSERT_TRUE(mesh);
        EXPECT_EQ(30u, mesh->GetPoints().size());
        EXPECT_EQ(28, mesh->GetFaceCount());
        for (const Vec3d& n : mesh->GetFaceNormals()) EXPECT_GT(n.y, 0.0);
    }
    // The ribbon starts 0.5 before the inner edge at angle 0 and ends 0.5
    // after the outer edge at the top.
    const MeshGeometryHandle first = spiral.CreateSegmentMeshGeometry(0);
    EXPECT_TRUE(VecNear(first->GetPoints()[0], {-0.5, 0, 0.5}));
    EXPECT_TRUE(VecNear(first->GetPoints()[2], {0, 0, 0.5}));
    EXPECT_TRUE(VecNear(spiral.CreateSegmentMeshGeometry(1)->GetPoints()[29], {0.5, 3, 3}, 1e-9));

    // A negative sweep runs the other way round.
    const SpiralGeometryParameters reverse(3.0, 0.5, 3.0, -360.0);
    EXPECT_EQ(2, reverse.GetSegmentCount());
    const MeshGeometryHandle back = reverse.CreateSegmentMeshGeometry(0);
    EXPECT_TRUE(VecNear(back->GetPoints()[0], {0.5, 0, 0.5}));

    EXPECT_EQ(1, SpiralGeometryParameters(3.0, 0.5, 3.0, 270.0).GetSegmentCount());
    EXPECT_EQ(2, SpiralGeometryParameters(3.0, 0.5, 3.0, 270.0001).GetSegmentCount());

    EXPECT_FALSE(spiral.CreateSegmentMeshGeometry(-1));
    EXPECT_FALSE(spiral.CreateSegmentMeshGeometry(2));
    EXPECT_TRUE(SpiralGeometryParameters(3.0, 0.5, 3.0, 360.0).CreateSegmentMeshGeometry(0));

    const SpiralSegmentGeometryParameters beyond = spiral.GetSegmentParameters(2);
    EXPECT_EQ(0, beyond.stepCount);
    EXPECT_EQ(std::vector<double>(8, 0.0),
              std::vector<double>({beyond.stepAngle, beyond.stepRise, beyond.startAngle, beyond.endAngle,
                                   beyond.startHeight, beyond.endHeight, beyond.startExtension,
                                   beyond.endExtension}));
}

TEST(GeometryParameters, SpiralCachesTravelWithCopiesButNotWithClones) {
    SpiralGeometryParameters spiral(3.0, 0.5, 3.0, 360.0);
    EXPECT_EQ(0, spiral.segmentCount);
    EXPECT_EQ(0.0, spiral.segmentAngle);
    spiral.GetSegmentRise();
    spiral.GetSegmentAngle();
    EXPECT_EQ(2, spiral.segmentCount);
    EXPECT_EQ(1.5, spiral.segmentRise);

    const SpiralGeometryParameters copy(spiral);
    EXPECT_EQ(2, copy.segmentCount);
    EXPECT_EQ(spiral.segmentAngle, copy.segmentAngle);
    EXPECT_EQ(1.5, copy.segmentRise);

    const auto clone = std::static_pointer_cast<SpiralGeometryParameters>(spiral.Clone());
    EXPECT_EQ(0, clone->segmentCount);
    EXPECT_EQ(0.0, clone->segmentAngle);
    EXPECT_EQ(0.0, clone->segmentRise);
    EXPECT_EQ(2, clone->GetSegmentCount());
    EXPECT_EQ(spiral.segmentAngle, clone->GetSegmentAngle());

    // Segment parameters fill the caches of their own copy only.
    const SpiralGeometryParameters fresh(3.0, 0.5, 3.0, 360.0);
    fresh.GetSegmentParameters(0);
    EXPECT_EQ(0, fresh.segmentCount);
}

TEST(GeometryParameters, SweepsThatAreNotFiniteOrTooLongHaveNoSegments) {
    const double inf = std::numeric_limits<double>::infinity();
    for (const double angle : {std::numeric_limits<double>::quiet_NaN(), inf, -inf, 1e300, 1e12}) {
        SCOPED_TRACE(angle);
        const SpiralGeometryParameters spiral(3.0, 0.5, 3.0, angle);
        EXPECT_EQ(0, spiral.GetSegmentCount());
        EXPECT_FALSE(spiral.CreateSegmentMeshGeometry(0));
        EXPECT_EQ(0, spiral.GetSegmentParameters(0).stepCount);
        EXPECT_EQ(0.0, spiral.GetSegmentParameters(0).endExtension);
    }
    // The largest sweep an int can count still has its segments.
    const SpiralGeometryParameters longest(3.0, 0.5, 3.0, 1e11);
    EXPECT_GT(longest.GetSegmentCount(), 0);
    EXPECT_TRUE(longest.CreateSegmentMeshGeometry(longest.GetSegmentCount() - 1));
}

TEST(GeometryParameters, RotatePointAboutVerticalTurnsTheHorizontalOffset) {
    EXPECT_TRUE(VecNear(RotatePointAboutVertical(1.0, 2.0, 3.0, 0.0), {3, 2, 1}));
    EXPECT_TRUE(VecNear(RotatePointAboutVertical(1.0, 2.0, 0.0, std::numbers::pi / 2), {-1, 2, 0}));
    EXPECT_TRUE(VecNear(RotatePointAboutVertical(0.0, -1.0, 1.0, std::numbers::pi / 2), {0, -1, 1}));
}

}  // namespace
