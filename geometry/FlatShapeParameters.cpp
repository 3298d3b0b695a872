// The flat outlines on the floor plane: rectangle, L, O and T shapes. Every
// triangle faces up (+y).

#include "geometry/GeometryParameters.h"

#include "core/Translator.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr const char* kTitleContext = "ctxCreateObject";
constexpr double kMergeTolerance = 1e-6;
constexpr const char* kGreaterThanZero = "\"%1\" must be greater than 0.";

MeshGeometryHandle MakeMesh(const std::vector<Tri3d>& triangles) {
    return MeshGeometryHandle(new geometry::MeshGeometry(triangles, kMergeTolerance));
}

}  // namespace

// ---- rectangle ---------------------------------------------------------------

RectangleGeometryParameters::RectangleGeometryParameters() : RectangleGeometryParameters(0.0, 0.0) {}

RectangleGeometryParameters::RectangleGeometryParameters(double length, double width)
    : BaseGeometryParameters(length, width, 0.0) {
    aTitle = Translator::Translate(kTitleContext, "Length");
    bTitle = Translator::Translate(kTitleContext, "Width");
}

RectangleGeometryParameters::~RectangleGeometryParameters() = default;

std::shared_ptr<BaseGeometryParameters> RectangleGeometryParameters::Clone() const {
    return std::make_shared<RectangleGeometryParameters>(a, b);
}

GeometryParametersType RectangleGeometryParameters::GetType() const { return GeometryParametersType::Rectangle; }

bool RectangleGeometryParameters::Validate(std::string& message) const {
    BaseGeometryParameters::Validate(message);
    if (a <= 0) AppendMessage(IssueText(kGreaterThanZero, aTitle), message);
    if (b <= 0) AppendMessage(IssueText(kGreaterThanZero, bTitle), message);
    return message.empty();
}

MeshGeometryHandle RectangleGeometryParameters::CreateMeshGeometry() const {
    const Vec3d q1(-b / 2, 0.0, -a / 2);
    const Vec3d q2(-b / 2, 0.0, a / 2);
    const Vec3d q3(b / 2, 0.0, a / 2);
    const Vec3d q4(b / 2, 0.0, -a / 2);
    return MakeMesh({{q1, q2, q3}, {q1, q3, q4}});
}

// ---- L shape ---------------------------------------------------------------

LShapeGeometryParameters::LShapeGeometryParameters() : LShapeGeometryParameters(0.0, 0.0, 0.0) {}

LShapeGeometryParameters::LShapeGeometryParameters(double lengthA, double lengthB, double widthC)
    : BaseGeometryParameters(lengthA, lengthB, 0.0) {
    e = widthC;
    aTitle = "A";
    bTitle = "B";
    eTitle = "C";
}

LShapeGeometryParameters::~LShapeGeometryParameters() = default;

std::shared_ptr<BaseGeometryParameters> LShapeGeometryParameters::Clone() const {
    return std::make_shared<LShapeGeometryParameters>(a, b, e);
}

GeometryParametersType LShapeGeometryParameters::GetType() const { return GeometryParametersType::LShape; }

bool LShapeGeometryParameters::Validate(std::string& message) const {
    BaseGeometryParameters::Validate(message);
    if (a <= 0) AppendMessage(IssueText(kGreaterThanZero, aTitle), message);
    if (b <= 0) AppendMessage(IssueText(kGreaterThanZero, bTitle), message);
    if (e <= 0) {
        // Without an arm width the comparisons below mean nothing.
        AppendMessage(IssueText(kGreaterThanZero, eTitle), message);
        return false;
    }
    const char* lessThan = "\"%1\" must be less than \"%2\".";
    if (e >= b) AppendMessage(IssueText(lessThan, eTitle, bTitle), message);
    if (e >= a) AppendMessage(IssueText(lessThan, eTitle, aTitle), message);
    return message.empty();
}

MeshGeometryHandle LShapeGeometryParameters::CreateMeshGeometry() const {
    const double half = e / 2;
    const Vec3d r0(half, 0.0, half);
    const Vec3d r1(half, 0.0, a - half);
    const Vec3d r2(-half, 0.0, a - half);
    const Vec3d r3(-half, 0.0, -half);
    const Vec3d r4(b - half, 0.0, -half);
    const Vec3d r5(b - half, 0.0, half);
    return MakeMesh({{r3, r2, r0}, {r0, r2, r1}, {r3, r0, r4}, {r0, r5, r4}});
}

// ---- O shape ---------------------------------------------------------------

OShapeGeometryParameters::OShapeGeometryParameters() : OShapeGeometryParameters(0.0, 0.0, 0) {}

OShapeGeometryParameters::OShapeGeometryParameters(double radius, double innerRadiusValue, std::int32_t segmentCount)
    : BaseGeometryParameters(0.0, 0.0, 0.0) {
    outerRadius = radius;
    innerRadius = innerRadiusValue;
    segments = segmentCount;
    outerRadiusTitle = Translator::Translate(kTitleContext, "Radius");
    innerRadiusTitle = Translator::Translate(kTitleContext, "Inner radius");
    segmentsTitle = Translator::Translate(kTitleContext, "Segments");
}

OShapeGeometryParameters::~OShapeGeometryParameters() = default;

std::shared_ptr<BaseGeometryParameters> OShapeGeometryParameters::Clone() const {
    return std::make_shared<OShapeGeometryParameters>(outerRadius, innerRadius, segments);
}

GeometryParametersType OShapeGeometryParameters::GetType() const { return GeometryParametersType::OShape; }

bool OShapeGeometryParameters::Validate(std::string& message) const {
    BaseGeometryParameters::Validate(message);
    if (innerRadius >= outerRadius) AppendMessage(IssueText("Inner radius must be less than outer radius."), message);
    if (outerRadius <= 0) AppendMessage(IssueText("Outer radius must be greater than 0."), message);
    if (innerRadius < 0) AppendMessage(IssueText("Inner radius must be greater than or equal to 0."), message);
    if (segments < 3) AppendMessage(IssueText("There must be at least 3 segments."), message);
    return message.empty();
}

MeshGeometryHandle OShapeGeometryParameters::CreateMeshGeometry() const {
    const double outer = outerRadius;
    const double inner = innerRadius;
    const std::int32_t n = segments;
    std::vector<Tri3d> triangles;
    if (n > 0) {
        const double step = 2 * std::numbers::pi / n;
        triangles.reserve(inner != 0 ? 2 * static_cast<std::size_t>(n) : static_cast<std::size_t>(n));
        for (std::int32_t i = 0; i < n; ++i) {
            const double angle = i * step;
            const double next = angle + step;
            const Vec3d o(outer * std::cos(angle), 0.0, outer * std::sin(angle));
            const Vec3d oNext(outer * std::cos(next), 0.0, outer * std::sin(next));
            if (inner != 0) {
                const Vec3d in(inner * std::cos(angle), 0.0, inner * std::sin(angle));
                const Vec3d inNext(inner * std::cos(next), 0.0, inner * std::sin(next));
                triangles.emplace_back(in, oNext, o);
                triangles.emplace_back(in, inNext, oNext);
            } else {
                triangles.emplace_back(Vec3d(), oNext, o);
            }
        }
    }
    return MakeMesh(triangles);
}

// ---- T shape ---------------------------------------------------------------

TShapeGeometryParameters::TShapeGeometryParameters() : TShapeGeometryParameters(0.0, 0.0, 0.0, 0.0) {}

TShapeGeometryParameters::TShapeGeometryParameters(double lengthA, double widthB, double stemC, double depthD)
    : BaseGeometryParameters(lengthA, widthB, 0.0) {
    e = stemC;
    d = depthD;
    aTitle = "A";
    bTitle = "B";
    eTitle = "C";
    dTitle = "D";
}

TShapeGeometryParameters::~TShapeGeometryParameters() = default;

std::shared_ptr<BaseGeometryParameters> TShapeGeometryParameters::Clone() const {
    return std::make_shared<TShapeGeometryParameters>(a, b, e, d);
}

GeometryParametersType TShapeGeometryParameters::GetType() const { return GeometryParametersType::TShape; }

bool TShapeGeometryParameters::Validate(std::string& message) const {
    BaseGeometryParameters::Validate(message);
    const char* between = "\"%1\" must be between 0 and the length of \"%2\".";
    if (e <= 0 || e >= b) AppendMessage(IssueText(between, eTitle, bTitle), message);
    if (d <= 0 || d >= a) AppendMessage(IssueText(between, dTitle, aTitle), message);
    if (b <= 0) AppendMessage(IssueText(kGreaterThanZero, bTitle), message);
    if (a <= 0) AppendMessage(IssueText(kGreaterThanZero, aTitle), message);
    return message.empty();
}

MeshGeometryHandle TShapeGeometryParameters::CreateMeshGeometry() const {
    const double stem = e / 2;
    const double bar = e / 2 + (b - e) / 2;
    const double back = -(a - d);
    const Vec3d p1(-stem, 0.0, 0.0);
    const Vec3d p2(-bar, 0.0, 0.0);
    const Vec3d p3(-bar, 0.0, d);
    const Vec3d p4(bar, 0.0, d);
    const Vec3d p5(bar, 0.0, 0.0);
    const Vec3d p6(stem, 0.0, 0.0);
    const Vec3d p7(stem, 0.0, back);
    const Vec3d p8(-stem, 0.0, back);
    return MakeMesh({{p2, p3, p1}, {p6, p1, p3}, {p3, p4, p6}, {p5, p6, p4}, {p1, p6, p7}, {p8, p1, p7}});
}
