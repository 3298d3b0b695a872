// The closed solids standing on the floor: block and column. Every triangle
// faces out of the solid.

#include "geometry/GeometryParameters.h"

#include "core/Translator.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"

#include <numeric>
#include <vector>

namespace {

constexpr const char* kTitleContext = "ctxCreateObject";
constexpr double kMergeTolerance = 1e-6;
constexpr double kBlockLift = 0.02;
constexpr const char* kGreaterThanZero = "\"%1\" must be greater than 0.";

}  // namespace

// ---- block -------------------------------------------------------------------

BlockGeometryParameters::BlockGeometryParameters() : BlockGeometryParameters(0.0, 0.0, 0.0) {}

BlockGeometryParameters::BlockGeometryParameters(double first, double second, double height)
    : BaseGeometryParameters(second, first, height) {
    aTitle = "A";
    bTitle = "B";
    cTitle = "C";
}

BlockGeometryParameters::~BlockGeometryParameters() = default;

std::shared_ptr<BaseGeometryParameters> BlockGeometryParameters::Clone() const {
    // The constructor swaps its first two arguments into b and a; hand them
    // back swapped so the clone keeps a and b where they are.
    return std::make_shared<BlockGeometryParameters>(b, a, c);
}

GeometryParametersType BlockGeometryParameters::GetType() const { return GeometryParametersType::Block; }

bool BlockGeometryParameters::Validate(std::string& message) const {
    BaseGeometryParameters::Validate(message);
    if (b <= 0) AppendMessage(IssueText(kGreaterThanZero, bTitle), message);
    if (c <= 0) AppendMessage(IssueText(kGreaterThanZero, cTitle), message);
    if (a <= 0) AppendMessage(IssueText(kGreaterThanZero, aTitle), message);
    return message.empty();
}

MeshGeometryHandle BlockGeometryParameters::CreateMeshGeometry() const {
    const double l = a / 2;
    const double w = b / 2;
    const double y0 = kBlockLift;
    const double y1 = c + kBlockLift;
    const Vec3d p1(-w, y0, -l), p2(w, y0, -l), p3(-w, y0, l), p4(w, y0, l);
    const Vec3d p5(-w, y1, -l), p6(w, y1, -l), p7(-w, y1, l), p8(w, y1, l);
    const std::vector<Tri3d> triangles = {
        {p1, p2, p3}, {p3, p2, p4},  // bottom
        {p1, p5, p2}, {p5, p6, p2},  // z = -L/2
        {p5, p1, p3}, {p7, p5, p3},  // x = -W/2
        {p8, p2, p6}, {p4, p2, p8},  // x = W/2
        {p3, p4, p8}, {p3, p8, p7},  // z = L/2
        {p5, p8, p6}, {p5, p7, p8},  // top
    };
    return MeshGeometryHandle(new geometry::MeshGeometry(triangles, kMergeTolerance));
}

// ---- column ----------------------------------------------------------------

ColumnGeometryParameters::ColumnGeometryParameters() : ColumnGeometryParameters(0.0, 0.0, 0.0, 0) {}

ColumnGeometryParameters::ColumnGeometryParameters(double height, double radius, double innerRadiusValue,
                                                   std::int32_t segmentCount)
    : BaseGeometryParameters(0.0, 0.0, height) {
    outerRadius = radius;
    innerRadius = innerRadiusValue;
    segments = segmentCount;
    cTitle = Translator::Translate(kTitleContext, "Height");
    outerRadiusTitle = Translator::Translate(kTitleContext, "Radius");
    innerRadiusTitle = Translator::Translate(kTitleContext, "Inner radius");
    segmentsTitle = Translator::Translate(kTitleContext, "Segments");
}

ColumnGeometryParameters::~ColumnGeometryParameters() = default;

std::shared_ptr<BaseGeometryParameters> ColumnGeometryParameters::Clone() const {
    return std::make_shared<ColumnGeometryParameters>(c, outerRadius, innerRadius, segments);
}

GeometryParametersType ColumnGeometryParameters::GetType() const { return GeometryParametersType::Column; }

bool ColumnGeometryParameters::Validate(std::string& message) const {
    BaseGeometryParameters::Validate(message);
    if (c <= 0) AppendMessage(IssueText(kGreaterThanZero, cTitle), message);
    if (outerRadius <= innerRadius) AppendMessage(IssueText("Inner radius must be less than outer radius."), message);
    if (outerRadius <= 0) AppendMessage(IssueText("Outer radius must be greater than 0."), message);
    if (innerRadius < 0) AppendMessage(IssueText("Inner radius must be greater than or equal to 0."), message);
    if (segments < 3) AppendMessage(IssueText("There must be at least 3 segments."), message);
    return message.empty();
}

MeshGeometryHandle ColumnGeometryParameters::CreateMeshGeometry() const {
    MeshGeometryHandle flat = OShapeGeometryParameters(outerRadius, innerRadius, segments).CreateMeshGeometry();
    std::vector<int> faces(static_cast<std::size_t>(flat->GetFaceCount()));
    std::iota(faces.begin(), faces.end(), 0);
    const std::vector<geometry::MeshHandle> solids = flat->ExtrudeFaces(faces, Vec3d(0.0, c, 0.0));
    if (solids.empty()) return flat;
    return MeshGeometryHandle(new geometry::MeshGeometry(solids.front()->GetTriangles(), kMergeTolerance));
}
