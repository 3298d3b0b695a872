// The walking surfaces of vertical circulation: the straight run with its
// two landings and the spiral, meshed one segment at a time.

#include "geometry/GeometryParameters.h"

#include "core/Translator.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

constexpr const char* kTitleContext = "ctxCreateObject";
constexpr double kMergeTolerance = 1e-6;
constexpr double kSurfaceLift = 0.02;
constexpr double kLandingLength = 0.5;
constexpr double kMaxSegmentAngle = 4.71238898038469;    // 3/2 pi: 270 degrees
constexpr double kMaxStepAngle = 0.2617993877991494;     // pi/12: 15 degrees
constexpr double kEndExtension = 0.5;
constexpr double kJointExtension = 0.2;
constexpr const char* kGreaterThanZero = "\"%1\" must be greater than 0.";

double DegreesToRadians(double degrees) { return degrees * std::numbers::pi / 180; }

// ceil(quotient) as a count, or 0 when that is not a finite number an int
// can hold: a bad sweep then has no pieces instead of an undefined count.
std::int32_t CeilCount(double quotient) {
    const double count = std::ceil(quotient);
    if (!(count >= 0.0) || count > static_cast<double>(std::numeric_limits<std::int32_t>::max())) return 0;
    return static_cast<std::int32_t>(count);
}

// Point on the spiral at radius r, angle theta and height h.
Vec3d SpiralPoint(double r, double theta, double h) { return {r * std::sin(theta), h, r * std::cos(theta)}; }
// Level tangent of the spiral at angle theta.
Vec3d SpiralTangent(double theta) { return {std::cos(theta), 0.0, -std::sin(theta)}; }

}  // namespace

Vec3d RotatePointAboutVertical(double along, double height, double across, double theta) {
    const double cosTheta = std::cos(theta);
    const double sinTheta = std::sin(theta);
    return {across * cosTheta - along * sinTheta, height, along * cosTheta + across * sinTheta};
}

// ---- straight run ----------------------------------------------------------

StraightRunGeometryParameters::StraightRunGeometryParameters() : StraightRunGeometryParameters(0.0, 0.0, 0.0, 0.0) {}

StraightRunGeometryParameters::StraightRunGeometryParameters(double run, double width, double rise,
                                                             double slopeDegrees)
    : BaseGeometryParameters(run, width, rise) {
    theta = slopeDegrees;
    SetCTitle("Rise");
    SetATitle("Run");
    SetBTitle("Width");
    SetThetaTitle("\xce\xb8");  // U+03B8
}

StraightRunGeometryParameters::~StraightRunGeometryParameters() = default;

std::shared_ptr<BaseGeometryParameters> StraightRunGeometryParameters::Clone() const {
    return std::make_shared<StraightRunGeometryParameters>(a, b, c, theta);
}

GeometryParametersType StraightRunGeometryParameters::GetType() const { return GeometryParametersType::StraightRun; }

double StraightRunGeometryParameters::GetThetaRadians() const { return DegreesToRadians(theta); }

bool StraightRunGeometryParameters::Validate(std::string& message) const {
    BaseGeometryParameters::Validate(message);
    if (theta < -90 || theta > 90) {
        AppendMessage(IssueText("\"%1\" must be in the range [-90,90].", GetThetaTitle()), message);
    }
    if (b <= 0) AppendMessage(IssueText(kGreaterThanZero, bTitle), message);
    if (a <= 0) AppendMessage(IssueText(kGreaterThanZero, aTitle), message);
    if (c <= 0) AppendMessage(IssueText(kGreaterThanZero, cTitle), message);
    return message.empty();
}

MeshGeometryHandle StraightRunGeometryParameters::CreateMeshGeometry() const {
    const double w = b / 2;
    const double top = a * std::tan(DegreesToRadians(theta)) + kSurfaceLift;
    const double low = -a / 2;
    const double high = a / 2;
    const Vec3d pa(w, kSurfaceLift, low - kLandingLength);
    const Vec3d pb(w, kSurfaceLift, low);
    const Vec3d pc(-w, kSurfaceLift, low - kLandingLength);
    const Vec3d pd(-w, kSurfaceLift, low);
    const Vec3d pe(w, top, high);
    const Vec3d pf(w, top, high + kLandingLength);
    const Vec3d pg(-w, top, high);
    const Vec3d ph(-w, top, high + kLandingLength);
    const std::vector<Tri3d> triangles = {{pa, pc, pd}, {pa, pd, pb}, {pb, pd, pg},
                                          {pb, pg, pe}, {pe, pg, ph}, {pe, ph, pf}};
    return MeshGeometryHandle(new geometry::MeshGeometry(triangles, kMergeTolerance));
}

// ---- spiral ----------------------------------------------------------------

SpiralGeometryParameters::SpiralGeometryParameters() : SpiralGeometryParameters(0.0, 0.0, 0.0, 0.0) {}

SpiralGeometryParameters::SpiralGeometryParameters(double height, double innerRadiusValue, double outerRadiusValue,
                                                   double angleDegrees)
    : BaseGeometryParameters(0.0, 0.0, height) {
    innerRadius = innerRadiusValue;
    outerRadius = outerRadiusValue;
    angle = angleDegrees;
    SetCTitle(Translator::Translate(kTitleContext, "Height"));
    SetOuterRadiusTitle(Translator::Translate(kTitleContext, "Outer radius"));
    SetInnerRadiusTitle(Translator::Translate(kTitleContext, "Inner radius"));
}

SpiralGeometryParameters::~SpiralGeometryParameters() = default;

std::shared_ptr<BaseGeometryParameters> SpiralGeometryParameters::Clone() const {
    return std::make_shared<SpiralGeometryParameters>(c, innerRadius, outerRadius, angle);
}

GeometryParametersType SpiralGeometryParameters::GetType() const { return GeometryParametersType::Spiral; }

bool SpiralGeometryParameters::Validate(std::string& message) const {
    BaseGeometryParameters::Validate(message);
    if (c <= 0) AppendMessage(IssueText(kGreaterThanZero, cTitle), message);
    if (innerRadius <= 0) AppendMessage(IssueText("Inner radius must be greater than 0."), message);
    if (innerRadius >= outerRadius) AppendMessage(IssueText("Inner radius must be less than outer radius."), message);
    if (outerRadius <= 0) AppendMessage(IssueText("Outer radius must be greater than 0."), message);
    if (angle <= 0) AppendMessage(IssueText("Angle must be greater than 0."), message);
    return message.empty();
}

std::int32_t SpiralGeometryParameters::GetSegmentCount() const {
    if (segmentCount == 0) segmentCount = CeilCount(std::abs(DegreesToRadians(angle)) / kMaxSegmentAngle);
    return segmentCount;
}

double SpiralGeometryParameters::GetSegmentAngle() const {
    if (segmentAngle == 0) segmentAngle = DegreesToRadians(angle) / GetSegmentCount();
    return segmentAngle;
}

double SpiralGeometryParameters::GetSegmentRise() const {
    if (segmentRise == 0) segmentRise = c / GetSegmentCount();
    return segmentRise;
}

SpiralSegmentGeometryParameters SpiralGeometryParameters::GetSegmentParameters(std::int32_t index) const {
    return SpiralSegmentGeometryParameters(index, *this);
}

SpiralSegmentGeometryParameters::SpiralSegmentGeometryParameters(std::int32_t index, SpiralGeometryParameters spiral) {
    const std::int32_t count = spiral.GetSegmentCount();
    if (index >= count) return;
    const double i = index;
    startAngle = spiral.GetSegmentAngle() * i;
    endAngle = spiral.GetSegmentAngle() * (i + 1);
    startHeight = spiral.GetSegmentRise() * i;
    endHeight = spiral.GetSegmentRise() * (i + 1);
    startExtension = index == 0 ? kEndExtension : kJointExtension;
    endExtension = i + 1 == count ? kEndExtension : kJointExtension;
    stepCount = CeilCount(std::abs(endAngle - startAngle) / kMaxStepAngle);
    if (stepCount == 0) {
        // No whole number of steps (a sweep that is not finite): no piece.
        *this = SpiralSegmentGeometryParameters();
        return;
    }
    stepAngle = (endAngle - startAngle) / stepCount;
    stepRise = (endHeight - startHeight) / stepCount;
}

SpiralSegmentGeometryParameters::~SpiralSegmentGeometryParameters() = default;

MeshGeometryHandle SpiralGeometryParameters::CreateSegmentMeshGeometry(std::int32_t index) const {
    if (index < 0 || index >= GetSegmentCount()) return nullptr;
    const SpiralSegmentGeometryParameters segment = GetSegmentParameters(index);
    if (segment.stepCount == 0) return nullptr;
    const double s = segment.startAngle;
    const double e = segment.endAngle;
    const double hs = segment.startHeight;
    const double he = segment.endHeight;
    const double ri = innerRadius;
    const double ro = outerRadius;
    const double sigma = s <= e ? 1.0 : -1.0;
    const std::int32_t n = segment.stepCount;

    std::vector<Vec3d> points;
    points.reserve(2 * static_cast<std::size_t>(n) + 6);
    const Vec3d before = SpiralTangent(s) * (sigma * segment.startExtension);
    points.push_back(SpiralPoint(ri, s, hs) - before);
    points.push_back(SpiralPoint(ro, s, hs) - before);
    for (std::int32_t k = 0; k < n; ++k) {
        const double theta = s + k * segment.stepAngle;
        const double h = hs + k * segment.stepRise;
        points.push_back(SpiralPoint(ri, theta, h));
        points.push_back(SpiralPoint(ro, theta, h));
    }
    points.push_back(SpiralPoint(ri, e, he));
    points.push_back(SpiralPoint(ro, e, he));
    const Vec3d after = SpiralTangent(e) * (sigma * segment.endExtension);
    points.push_back(SpiralPoint(ri, e, he) + after);
    points.push_back(SpiralPoint(ro, e, he) + after);

    std::vector<geometry::MeshIndexTriple> triangles;
    triangles.reserve(2 * static_cast<std::size_t>(n) + 4);
    for (std::int32_t k = 0; k <= n + 1; ++k) {
        triangles.push_back({2 * k, 2 * k + 1, 2 * k + 2});
        triangles.push_back({2 * k + 2, 2 * k + 1, 2 * k + 3});
    }
    return MeshGeometryHandle(new geometry::MeshGeometry(points, triangles));
}
