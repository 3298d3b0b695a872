#include "geometry/Viewpoint.h"

#include "geometry/GeometryXml.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "geometry/PointGeometry.h"
#include "core/XmlTree.h"
#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

namespace geometry {

namespace {

constexpr double kDefaultVerticalFov = 30.0;
constexpr double kDefaultMagnification = 1.0;
constexpr float kBoundingRadius = 0.47f;

const Vec3d& WorldUp() {
    static const Vec3d up(0.0, 1.0, 0.0);
    return up;
}

const Vec3d& DefaultRight() {
    static const Vec3d right(-1.0, 0.0, 0.0);
    return right;
}

const Vec3d& DefaultForward() {
    static const Vec3d forward(0.0, 0.0, 1.0);
    return forward;
}

// tan of the half angle of the default field of view.
double DefaultTanHalfFov() {
    static const double tangent = std::tan(kDefaultVerticalFov * std::numbers::pi / 180.0 / 2.0);
    return tangent;
}

// The camera glyph in eye coordinates (x right, y up, z back): a box around
// the eye and a lens widening forwards, open at its end. The lens corners
// keep the values of their sums (0.2 - 0.05, -0.3 - 0.15).
const std::array<Vec3d, 16>& LocalGlyphVertices() {
    static const std::array<Vec3d, 16> vertices = [] {
        const double lens = 0.2 - 0.05;
        const double front = -0.3 - 0.15;
        return std::array<Vec3d, 16>{
            Vec3d(-0.2, 0.2, 0.3),   Vec3d(-0.2, -0.2, 0.3),  Vec3d(0.2, -0.2, 0.3),   Vec3d(0.2, 0.2, 0.3),
            Vec3d(0.2, 0.2, -0.3),   Vec3d(0.2, -0.2, -0.3),  Vec3d(-0.2, -0.2, -0.3), Vec3d(-0.2, 0.2, -0.3),
            Vec3d(-0.1, 0.1, -0.3),  Vec3d(0.1, 0.1, -0.3),   Vec3d(lens, lens, front), Vec3d(-lens, lens, front),
            Vec3d(0.1, -0.1, -0.3),  Vec3d(-0.1, -0.1, -0.3), Vec3d(-lens, -lens, front), Vec3d(lens, -lens, front)};
    }();
    return vertices;
}

constexpr int kGlyphTriangles[20][3] = {{0, 1, 2},   {0, 2, 3},   {4, 5, 6},   {4, 6, 7},   {1, 5, 2},
                                        {1, 6, 5},   {0, 3, 4},   {0, 4, 7},   {7, 6, 1},   {7, 1, 0},
                                        {3, 2, 5},   {3, 5, 4},   {8, 9, 10},  {8, 10, 11}, {12, 13, 14},
                                        {12, 14, 15}, {9, 12, 15}, {9, 15, 10}, {13, 8, 11}, {13, 11, 14}};

bool IsWithin(double value, double tolerance) { return -tolerance <= value && value <= tolerance; }

// The matrix applied to (p, 1), divided by the result's w.
Vec3d TransformPoint(const Matrix4d& matrix, const Vec3d& p) {
    const double* m = matrix.m;
    const double x = p.x * m[0] + p.y * m[4] + p.z * m[8] + m[12];
    const double y = p.x * m[1] + p.y * m[5] + p.z * m[9] + m[13];
    const double z = p.x * m[2] + p.y * m[6] + p.z * m[10] + m[14];
    const double w = p.x * m[3] + p.y * m[7] + p.z * m[11] + m[15];
    return Vec3d(x / w, y / w, z / w);
}

Viewpoint::Homogeneous Transform(const Matrix4d& matrix, const Viewpoint::Homogeneous& v) {
    Viewpoint::Homogeneous out{};
    for (int j = 0; j < 4; ++j) {
        out[static_cast<std::size_t>(j)] =
            v[0] * matrix.m[j] + v[1] * matrix.m[4 + j] + v[2] * matrix.m[8 + j] + v[3] * matrix.m[12 + j];
    }
    return out;
}

// The affine inverse for a matrix without a projective row, else the general
// one; all NaN when the general inverse does not exist.
Matrix4d Inverse(const Matrix4d& matrix) {
    Matrix4d inverse;
    const double* m = matrix.m;
    if (m[3] == 0.0 && m[7] == 0.0 && m[11] == 0.0 && m[15] == 1.0) {
        Matrix4d::InvertAffine(inverse, matrix);
    } else if (!Matrix4d::Invert(inverse, matrix)) {
        std::fill(std::begin(inverse.m), std::end(inverse.m), std::numeric_limits<double>::quiet_NaN());
    }
    return inverse;
}

Matrix4d ZeroMatrix() { return Matrix4d(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0); }

Viewpoint::Homogeneous Normalized(const Viewpoint::Homogeneous& clip) {
    const double w = clip[3];
    if (w == 0.0) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan, nan, nan};
    }
    return {clip[0] / w, clip[1] / w, clip[2] / w, w};
}

bool IsInClipVolume(const Viewpoint::Homogeneous& c) {
    const double w = c[3];
    return -w <= c[0] && c[0] <= w && -w <= c[1] && c[1] <= w && -w <= c[2] && c[2] <= w;
}

double HalfDiagonal(const BoundingBoxImpl<Vec3d>& box) { return (box.max - box.min).Length() / 2.0; }

// Looking at the box from the unit direction, at the distance where half its
// diagonal fills the default field of view.
Viewpoint FramedBox(const BoundingBoxImpl<Vec3d>& box, const Vec3d& direction, int type) {
    const BoundingBoxImpl<Vec3d> framed =
        box.IsValid() ? box : BoundingBoxImpl<Vec3d>(Vec3d(-10.0, -2.0, -10.0), Vec3d(10.0, 2.0, 10.0));
    const Vec3d centre = (framed.min + framed.max) / 2.0;
    const double distance = HalfDiagonal(framed) / DefaultTanHalfFov();
    return Viewpoint(centre + direction * distance, centre, type);
}

}  // namespace

// ---------------------------------------------------------------- construction

Viewpoint::Viewpoint(int type)
    : viewpointType_(type),
      frame_(Vec3d(), DefaultRight(), WorldUp(), -DefaultForward()),
      distance_(1.0),
      verticalFov_(kDefaultVerticalFov),
      magnification_(kDefaultMagnification) {}

Viewpoint::Viewpoint(const Vec3d& eye, const Vec3d& centre, const Vec3d& up, int type)
    : viewpointType_(type), verticalFov_(kDefaultVerticalFov), magnification_(kDefaultMagnification) {
    SetEyeCenterUp(eye, centre, up);
}

Viewpoint::Viewpoint(const Vec3d& eye, const Vec3d& centre, int type)
    : viewpointType_(type), verticalFov_(kDefaultVerticalFov), magnification_(kDefaultMagnification) {
    SetEyeCenterUp(eye, centre, WorldUp());
}

Viewpoint::Viewpoint(int type, const Frame3d& frame, double distance)
    : viewpointType_(type),
      frame_(frame),
      distance_(distance),
      verticalFov_(kDefaultVerticalFov),
      magnification_(kDefaultMagnification) {}

Viewpoint::Viewpoint(const Viewpoint& other) : TransformableGeometry(other) { CopyFrom(other); }

Viewpoint::Viewpoint(Viewpoint&& other) noexcept : TransformableGeometry(other) {
    CopyFrom(other);
    other.glyphVertices_.clear();
    other.glyphTriangles_.clear();
    other.MarkDirty();
}

Viewpoint& Viewpoint::operator=(const Viewpoint& other) {
    if (this != &other) CopyFrom(other);
    return *this;
}

Viewpoint& Viewpoint::operator=(Viewpoint&& other) noexcept {
    if (this == &other) return *this;
    CopyFrom(other);
    other.glyphVertices_.clear();
    other.glyphTriangles_.clear();
    other.MarkDirty();
    return *this;
}

void Viewpoint::CopyFrom(const Viewpoint& other) {
    viewpointType_ = other.viewpointType_;
    frame_ = other.frame_;
    distance_ = other.distance_;
    verticalFov_ = other.verticalFov_;
    magnification_ = other.magnification_;
    const std::lock_guard<std::mutex> lock(other.glyphMutex_);
    glyphVerticesDirty_.store(other.glyphVerticesDirty_.load(std::memory_order_relaxed), std::memory_order_relaxed);
    glyphVertices_ = other.glyphVertices_;
    glyphTrianglesDirty_.store(other.glyphTrianglesDirty_.load(std::memory_order_relaxed), std::memory_order_relaxed);
    glyphTriangles_ = other.glyphTriangles_;
}

Viewpoint::~Viewpoint() = default;

const std::string& Viewpoint::S_GetTypeName() {
    static const std::string name = "Viewpoint";
    return name;
}

void Viewpoint::MarkDirty() {
    // Edits never overlap queries, so no lock is needed here.
    glyphVerticesDirty_.store(true, std::memory_order_relaxed);
    glyphTrianglesDirty_.store(true, std::memory_order_relaxed);
}

// ---------------------------------------------------------------- accessors

Axis3d Viewpoint::GetViewAxis() const { return Axis3d(GetViewDirection(), GetEyePoint()); }

Frame3d Viewpoint::GetEyeFrame() const { return frame_.TranslatedBy(frame_.zAxis * distance_); }

double Viewpoint::GetTanHalfVerticalFov() const { return std::tan(verticalFov_ * std::numbers::pi / 180.0 / 2.0); }

const std::vector<Vec3d>& Viewpoint::GetGlyphVertices() const {
    if (glyphVerticesDirty_.load(std::memory_order_acquire)) {
        const std::lock_guard<std::mutex> lock(glyphMutex_);
        if (glyphVerticesDirty_.load(std::memory_order_relaxed)) {
            glyphVertices_.clear();
            const Vec3d eye = GetEyePoint();
            for (const Vec3d& v : LocalGlyphVertices()) {
                glyphVertices_.push_back(eye + frame_.xAxis * v.x + frame_.yAxis * v.y + frame_.zAxis * v.z);
            }
            glyphVerticesDirty_.store(false, std::memory_order_release);
        }
    }
    return glyphVertices_;
}

const std::vector<Tri3d>& Viewpoint::GetGlyphTriangles() const {
    if (glyphTrianglesDirty_.load(std::memory_order_acquire)) {
        const std::vector<Vec3d>& v = GetGlyphVertices();
        const std::lock_guard<std::mutex> lock(glyphMutex_);
        if (glyphTrianglesDirty_.load(std::memory_order_relaxed)) {
            glyphTriangles_.clear();
            for (const auto& t : kGlyphTriangles) glyphTriangles_.emplace_back(v[t[0]], v[t[1]], v[t[2]]);
            glyphTrianglesDirty_.store(false, std::memory_order_release);
        }
    }
    return glyphTriangles_;
}

// ---------------------------------------------------------------- camera mathematics

Matrix4d Viewpoint::GetProjectionMatrix(double aspect, double nearDistance, double farDistance) const {
    const double t = GetTanHalfVerticalFov();
    Matrix4d m = ZeroMatrix();
    if (viewpointType_ == Perspective) {
        // The far plane lies at infinity.
        const double s = magnification_ / t;
        m.m[0] = s / aspect;
        m.m[5] = s;
        m.m[10] = -1.0;
        m.m[11] = -1.0;
        m.m[14] = -2.0 * nearDistance;
    } else if (viewpointType_ == Orthographic) {
        const double h = t * distance_ / magnification_;
        m.m[0] = 1.0 / (h * aspect);
        m.m[5] = 1.0 / h;
        m.m[10] = -2.0 / (farDistance - nearDistance);
        m.m[14] = -(nearDistance + farDistance) / (farDistance - nearDistance);
        m.m[15] = 1.0;
    } else {
        m.MakeIdentity();
    }
    return m;
}

Matrix4d Viewpoint::GetViewMatrix() const {
    const Frame3d eye = GetEyeFrame();
    const Matrix4d frame(eye.xAxis.x, eye.xAxis.y, eye.xAxis.z, 0.0, eye.yAxis.x, eye.yAxis.y, eye.yAxis.z, 0.0,
                         eye.zAxis.x, eye.zAxis.y, eye.zAxis.z, 0.0, eye.origin.x, eye.origin.y, eye.origin.z, 1.0);
    Matrix4d view;
    Matrix4d::InvertAffine(view, frame);
    return view;
}

Viewpoint::Homogeneous Viewpoint::EyeToClip(const Vec3d& p, double aspect, double nearDistance,
                                            double farDistance) const {
    return Transform(GetProjectionMatrix(aspect, nearDistance, farDistance), {p.x, p.y, p.z, 1.0});
}

Viewpoint::Homogeneous Viewpoint::EyeToNormalized(const Vec3d& p, double aspect, double nearDistance,
                                                  double farDistance) const {
    return Normalized(EyeToClip(p, aspect, nearDistance, farDistance));
}

Vec3d Viewpoint::WorldToEye(const Vec3d& p) const { return TransformPoint(GetViewMatrix(), p); }

Vec3d Viewpoint::EyeToWorld(const Vec3d& p) const { return TransformPoint(Inverse(GetViewMatrix()), p); }

Viewpoint::Homogeneous Viewpoint::WorldToNormalized(const Vec3d& p, double aspect, double nearDistance,
                                                    double farDistance) const {
    return EyeToNormalized(WorldToEye(p), aspect, nearDistance, farDistance);
}

Vec3d Viewpoint::NormalizedToEye(const Homogeneous& p, double aspect, double nearDistance, double farDistance) const {
    const double w = p[3];
    const Homogeneous eye =
        Transform(Inverse(GetProjectionMatrix(aspect, nearDistance, farDistance)), {p[0] * w, p[1] * w, p[2] * w, w});
    return Vec3d(eye[0] / eye[3], eye[1] / eye[3], eye[2] / eye[3]);
}

Vec3d Viewpoint::NormalizedToWorld(const Homogeneous& p, double aspect, double nearDistance,
                                   double farDistance) const {
    return EyeToWorld(NormalizedToEye(p, aspect, nearDistance, farDistance));
}

Vec2d Viewpoint::NormalizedToPixel(const Vec2d& p, double width, double height) {
    return Vec2d((p.x + 1.0) * width / 2.0, (1.0 - p.y) * height / 2.0);
}

Vec2d Viewpoint::EyeToNormalized2d(const Vec3d& p, double aspect, double nearDistance, double farDistance) const {
    const Homogeneous clip = EyeToClip(p, aspect, nearDistance, farDistance);
    if (clip[3] == 0.0) return Vec2d();
    return Vec2d(clip[0] / clip[3], clip[1] / clip[3]);
}

Vec2d Viewpoint::WorldToNormalized2d(const Vec3d& p, double aspect, double nearDistance, double farDistance) const {
    return EyeToNormalized2d(WorldToEye(p), aspect, nearDistance, farDistance);
}

bool Viewpoint::IsEyePointVisible(const Vec3d& p, double aspect, double nearDistance, double farDistance) const {
    return IsInClipVolume(EyeToClip(p, aspect, nearDistance, farDistance));
}

bool Viewpoint::IsWorldPointVisible(const Vec3d& p, double aspect, double nearDistance, double farDistance) const {
    return IsEyePointVisible(WorldToEye(p), aspect, nearDistance, farDistance);
}

// ---------------------------------------------------------------- camera moves

void Viewpoint::SetEyeCenterUp(const Vec3d& eye, const Vec3d& centre, const Vec3d& up) {
    const Vec3d d = eye - centre;
    const double length = d.Length();
    frame_.origin = centre;
    distance_ = length;
    MarkDirty();
    // An eye on the centre has no direction: the axes stay as they are.
    if (!(length > 0.0)) return;

    const Vec3d u = up.GetNormalized();
    const Vec3d v = d / length;
    Vec3d x;
    Vec3d y;
    if (!IsWithin((v - u).LengthSquared(), 1e-6) && !IsWithin((v + u).LengthSquared(), 1e-6)) {
        x = u.Cross(d).GetNormalized();
        y = v.Cross(x);
    } else if (IsWithin((v - WorldUp()).LengthSquared(), 1e-6)) {
        x = Vec3d(1.0, 0.0, 0.0);
        y = Vec3d(0.0, 0.0, -1.0);
    } else if (IsWithin((v + WorldUp()).LengthSquared(), 1e-6)) {
        x = Vec3d(1.0, 0.0, 0.0);
        y = Vec3d(0.0, 0.0, 1.0);
    } else {
        x = WorldUp().Cross(d).GetNormalized();
        y = v.Cross(x);
    }
    frame_ = Frame3d(centre, x, y, v);
}

void Viewpoint::SetFromEyeFrame(const Frame3d& eyeFrame) {
    frame_ = eyeFrame.TranslatedBy(eyeFrame.zAxis * -distance_);
    MarkDirty();
}

void Viewpoint::SetCenterPoint(const Vec3d& p) {
    frame_.origin = p;
    frame_.UpdateHandedness();
    MarkDirty();
}

void Viewpoint::Orbit(double yaw, double pitch) {
    const Vec3d centre = frame_.origin;
    frame_ = frame_.RotatedAbout(centre, WorldUp(), yaw);
    frame_ = frame_.RotatedAbout(centre, frame_.xAxis, -pitch);
    MarkDirty();
}

void Viewpoint::Pan(double right, double up) {
    frame_.origin += frame_.xAxis * right;
    frame_.origin += frame_.yAxis * up;
    MarkDirty();
}

void Viewpoint::Turn(double yaw, double pitch) {
    Frame3d eye = GetEyeFrame();
    eye = eye.RotatedAbout(eye.origin, WorldUp(), yaw);
    eye = eye.RotatedAbout(eye.origin, eye.xAxis, -pitch);
    SetFromEyeFrame(eye);
}

void Viewpoint::Tilt(double angle) {
    const Frame3d eye = GetEyeFrame();
    SetFromEyeFrame(eye.RotatedAbout(eye.origin, eye.xAxis, angle));
}

void Viewpoint::Swivel(double angle) {
    const Frame3d eye = GetEyeFrame();
    SetFromEyeFrame(eye.RotatedAbout(eye.origin, eye.yAxis, angle));
}

void Viewpoint::Roll(double angle) {
    frame_ = frame_.RotatedAbout(frame_.origin, frame_.zAxis, angle);
    MarkDirty();
}

double Viewpoint::GetYaw() const { return std::atan2(frame_.xAxis.z, -frame_.xAxis.x); }

void Viewpoint::SetYaw(double yaw) { Orbit(yaw - GetYaw(), 0.0); }

double Viewpoint::GetPitch() const {
    // Turning the back axis by -(yaw + pi) about world up brings its
    // horizontal part onto +z.
    const Vec3d back = Frame3d::S_RotateDirection(frame_.zAxis, WorldUp(), -(GetYaw() + std::numbers::pi));
    return std::atan2(back.y, back.z);
}

void Viewpoint::SetPitch(double pitch) { Orbit(0.0, pitch - GetPitch()); }

void Viewpoint::SetYawAndPitch(double yaw, double pitch) {
    const double yawChange = yaw - GetYaw();
    const double pitchChange = pitch - GetPitch();
    Orbit(yawChange, pitchChange);
}

void Viewpoint::Level() {
    const Vec3d eye = GetEyePoint();
    const Vec3d centre = GetCenterPoint();
    const double dx = centre.x - eye.x;
    const double dz = centre.z - eye.z;
    if (IsWithin(dx * dx + dz * dz, 1e-6)) {
        SetEyeCenterUp(eye, centre, WorldUp());
        return;
    }
    const Vec3d ahead = Vec3d(dx, 0.0, dz).GetNormalized();
    SetEyeCenterUp(eye, eye + ahead, WorldUp());
}

void Viewpoint::LevelUpDirection() { SetEyeCenterUp(GetEyePoint(), GetCenterPoint(), WorldUp()); }

void Viewpoint::Zoom(double factor) {
    if (factor == 0.0) return;
    if (viewpointType_ == Perspective) {
        const double distance = distance_ / factor;
        if (distance >= 1.0) {
            distance_ = distance;
            MarkDirty();
        }
    } else if (factor > 0.0) {
        magnification_ *= factor;
    }
}

void Viewpoint::Dolly(double factor) {
    const double distance = factor * distance_;
    if (distance >= 1.0) {
        distance_ = distance;
        MarkDirty();
    }
}

void Viewpoint::ScaleMagnification(double factor) {
    if (factor > 0.0) magnification_ *= factor;
}

void Viewpoint::InvalidateGlyph() { MarkDirty(); }

void Viewpoint::FitToExtents(const Vec3d& pivot, double rightExtent, double leftExtent, double upExtent,
                             double downExtent, double frontExtent, const BoundingBoxImpl<Vec3d>& bounds,
                             double nearDistance, double farDistance, double aspect) {
    if (!bounds.IsValid()) return;
    SetCenterPoint(pivot);
    const double t = GetTanHalfVerticalFov();
    if (viewpointType_ == Perspective) {
        const double tH = std::tan(std::atan(t * aspect));
        const double halfWidth = (rightExtent + leftExtent) / 2.0;
        const double halfHeight = (upExtent + downExtent) / 2.0;
        double d = std::fabs(std::max(halfWidth / tH, halfHeight / t));
        if (nearDistance > d - frontExtent) d = frontExtent + nearDistance;
        SetCenterPoint(pivot - frame_.xAxis * ((leftExtent - rightExtent) / 2.0) -
                       frame_.yAxis * ((downExtent - upExtent) / 2.0));
        magnification_ = 0.95;  // a 5 % margin
        distance_ = std::max(1.0, d);
    } else {
        const double v = std::max(std::fabs(upExtent), std::fabs(rightExtent) / aspect);
        const double r = std::max(0.3, HalfDiagonal(bounds));
        distance_ = std::min(farDistance - v, r / t);
        const double x = v / t != 0.0 ? v / t : std::fabs(frontExtent);
        magnification_ = 0.95 * std::fabs(distance_ / x);
    }
}

void Viewpoint::FitToSphere(const BoundingSphereImpl<Vec3d>& sphere, const BoundingBoxImpl<Vec3d>& sceneBounds,
                            double farDistance) {
    if (!(sphere.radius >= 0.0) || !sceneBounds.IsValid()) return;
    SetCenterPoint(sphere.centre);
    const double r = std::max(sphere.radius, 0.3);
    const double t = GetTanHalfVerticalFov();
    if (viewpointType_ == Perspective) {
        magnification_ = 1.0;
        distance_ = std::sqrt(t * t + 1.0) * r / t;
    } else {
        const double bound = std::max(0.3, HalfDiagonal(sceneBounds));
        distance_ = std::min(farDistance - r, bound / t);
        magnification_ = t * distance_ / r;
    }
}

void Viewpoint::FitBoxFromDirection(const BoundingBoxImpl<Vec3d>& box, const Vec3d& direction) {
    *this = FramedBox(box, direction, Orthographic);
}

void Viewpoint::FitBoxPerspective(const BoundingBoxImpl<Vec3d>& box) {
    *this = FramedBox(box, Vec3d(1.0, 1.0, 1.0).GetNormalized(), Perspective);
}

void Viewpoint::FitBoxFront(const BoundingBoxImpl<Vec3d>& box) { FitBoxFromDirection(box, Vec3d(0.0, 0.0, -1.0)); }

void Viewpoint::FitBoxBottom(const BoundingBoxImpl<Vec3d>& box) { FitBoxFromDirection(box, Vec3d(0.0, -1.0, 0.0)); }

void Viewpoint::FitBoxIsometric(const BoundingBoxImpl<Vec3d>& box) {
    FitBoxFromDirection(box, Vec3d(1.0, 1.0, 1.0).GetNormalized());
}

void Viewpoint::FitBoxBack(const BoundingBoxImpl<Vec3d>& box) { FitBoxFromDirection(box, Vec3d(0.0, 0.0, 1.0)); }

void Viewpoint::FitBoxRight(const BoundingBoxImpl<Vec3d>& box) { FitBoxFromDirection(box, Vec3d(1.0, 0.0, 0.0)); }

void Viewpoint::FitBoxLeft(const BoundingBoxImpl<Vec3d>& box) { FitBoxFromDirection(box, Vec3d(-1.0, 0.0, 0.0)); }

void Viewpoint::FitBoxTop(const BoundingBoxImpl<Vec3d>& box) { FitBoxFromDirection(box, Vec3d(0.0, 1.0, 0.0)); }

// ---------------------------------------------------------------- Geometry

Geometry* Viewpoint::Clone() const { return new Viewpoint(*this); }

std::string Viewpoint::GetTypeName() const { return S_GetTypeName(); }

bool Viewpoint::ReadXml(const xml::Group* group) {
    if (!Geometry::ReadXml(group)) return false;
    const Vec3d eye = GetElementVec3d(*group, "EyePoint", Vec3d(1.0, 0.0, 0.0));
    const Vec3d centre = GetElementVec3d(*group, "CenterPoint", Vec3d());
    const Vec3d up = GetElementVec3d(*group, "UpDirection", WorldUp());
    SetEyeCenterUp(eye, centre, up);
    // Older files without these read 0, not the constructor's values.
    viewpointType_ = group->GetInt("ViewpointType", 0);
    magnification_ = group->GetDouble("Magnification", 0.0);
    verticalFov_ = group->GetDouble("VerticalFov", 0.0);
    return true;
}

bool Viewpoint::WriteXml(xml::Group* group) const {
    if (!Geometry::WriteXml(group)) return false;
    group->AddElement(MakeVec3dElement("EyePoint", GetEyePoint()));
    group->AddElement(MakeVec3dElement("CenterPoint", frame_.origin));
    group->AddElement(MakeVec3dElement("UpDirection", frame_.yAxis));
    group->AddElement(std::make_unique<xml::Element>("ViewpointType", viewpointType_));
    group->AddElement(std::make_unique<xml::Element>("Magnification", magnification_));
    group->AddElement(std::make_unique<xml::Element>("VerticalFov", verticalFov_));
    return true;
}

Viewpoint* Viewpoint::AsViewpoint() { return this; }

const Viewpoint* Viewpoint::AsViewpoint() const { return this; }

Vec3d Viewpoint::GetVertexPosition(const ComponentID& id) const { return IsVertexZero(id) ? GetEyePoint() : Vec3d(); }

void Viewpoint::ForEachVertex(const std::function<void(const Vec3d&)>& fn) const { fn(GetEyePoint()); }

int Viewpoint::GetComponentCount(int kindMask) const { return (kindMask & ComponentVertex) ? 1 : 0; }

float Viewpoint::GetBoundingRadius() const { return kBoundingRadius; }

BoundingBoxImpl<Vec3d> Viewpoint::GetBoundingBox(const std::vector<ComponentID>& ids) const {
    return ListsVertexZero(ids) ? GetBoundingBox() : BoundingBoxImpl<Vec3d>();
}

BoundingBoxImpl<Vec3d> Viewpoint::GetBoundingBox() const {
    const double r = static_cast<double>(GetBoundingRadius());
    const Vec3d eye = GetEyePoint();
    return {eye - Vec3d(r, r, r), eye + Vec3d(r, r, r)};
}

BoundingSphereImpl<Vec3d> Viewpoint::GetBoundingSphere() const {
    return {GetEyePoint(), static_cast<double>(GetBoundingRadius())};
}

BoundingBoxImpl<Vec3d> Viewpoint::GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids, const Vec3d& xAxis,
                                                          const Vec3d& yAxis, const Vec3d& zAxis) const {
    BoundingBoxImpl<Vec3d> box;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject || IsVertexZero(id)) {
            const Vec3d p = id.kind == ComponentObject ? GetCentroid().first : GetEyePoint();
            box.ExpandToInclude(Vec3d(p.Dot(xAxis), p.Dot(yAxis), p.Dot(zAxis)));
        }
    }
    return box;
}

double Viewpoint::GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const {
    return ListsVertexZero(ids) ? GetFurthestDistanceFromPoint(point) : -std::numeric_limits<double>::infinity();
}

double Viewpoint::GetFurthestDistanceFromPoint(const Vec3d& point) const {
    return (point - GetEyePoint()).Length() + static_cast<double>(GetBoundingRadius());
}

double Viewpoint::GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                       const std::vector<ComponentID>& ids) const {
    return ListsVertexZero(ids) ? GetFurthestSignedDistanceInDirection(direction)
                                : -std::numeric_limits<double>::infinity();
}

double Viewpoint::GetFurthestSignedDistanceInDirection(const Vec3d& direction) const {
    return direction.Dot(GetEyePoint()) + static_cast<double>(GetBoundingRadius());
}

std::pair<Vec3d, double> Viewpoint::GetCentroid(const std::vector<ComponentID>& ids) const {
    return ListsVertexZero(ids) ? GetCentroid() : std::pair<Vec3d, double>(Vec3d(), 0.0);
}

std::pair<Vec3d, double> Viewpoint::GetCentroid() const { return {GetEyePoint(), 1.0}; }

namespace {

ComponentID GlyphComponent(int kindMask) {
    if (kindMask & GeometryEnums::ComponentObject) return ComponentID::S_WholeObject();
    if (kindMask & GeometryEnums::ComponentVertex) return ComponentID(-1, GeometryEnums::ComponentVertex, -1, 0);
    return ComponentID();
}

}  // namespace

ComponentID Viewpoint::GetComponentID(const PickRay& ray, int kindMask, bool, Vec3d* hitPoint,
                                      Vec3d* snapPoint) const {
    for (const Tri3d& triangle : GetGlyphTriangles()) {
        Vec3d point;
        if (!ray.TestTriangle(triangle, false, &point)) continue;
        if (hitPoint != nullptr) *hitPoint = point;
        if (snapPoint != nullptr) *snapPoint = GetEyePoint();
        return GlyphComponent(kindMask);
    }
    return {};
}

std::vector<ComponentHit> Viewpoint::GetComponentHits(const PickRay& ray, int kindMask, bool) const {
    if (!(kindMask & (ComponentObject | ComponentVertex))) return {};
    for (const Tri3d& triangle : GetGlyphTriangles()) {
        Vec3d point;
        if (!ray.TestTriangle(triangle, false, &point)) continue;
        ComponentHit hit;
        hit.id = GlyphComponent(kindMask);
        hit.hitPoint = point;
        hit.distance = (point - ray.origin).Dot(ray.direction);
        hit.snapPoint = GetEyePoint();
        return {hit};
    }
    return {};
}

std::vector<ComponentID> Viewpoint::GetComponentIDs(const PickBeam& beam, int kindMask, bool) const {
    if (!(kindMask & (ComponentObject | ComponentVertex))) return {};
    const std::vector<Tri3d>& triangles = GetGlyphTriangles();
    const auto inBeam = [&beam](const Tri3d& t) { return beam.ContainsTriangle(t, false); };
    const bool selected = beam.IsCrossing() ? std::any_of(triangles.begin(), triangles.end(), inBeam)
                                            : std::all_of(triangles.begin(), triangles.end(), inBeam);
    if (!selected) return {};
    return {GlyphComponent(kindMask)};
}

bool Viewpoint::HasSameStructure(const Geometry* other) const {
    if (other == this) return true;
    const Viewpoint* viewpoint = other != nullptr ? other->AsViewpoint() : nullptr;
    return viewpoint != nullptr && viewpoint->viewpointType_ == viewpointType_;
}

bool Viewpoint::IsEqual(const Geometry* other, double tolerance) const {
    if (other == this) return true;
    const Viewpoint* v = other != nullptr ? other->AsViewpoint() : nullptr;
    if (v == nullptr) return false;
    if (!IsWithin((GetEyePoint() - v->GetEyePoint()).LengthSquared(), tolerance) ||
        !IsWithin((frame_.zAxis - v->frame_.zAxis).LengthSquared(), tolerance) ||
        !IsWithin((frame_.yAxis - v->frame_.yAxis).LengthSquared(), tolerance)) {
        return false;
    }
    return viewpointType_ == v->viewpointType_ && IsWithin(magnification_ - v->magnification_, tolerance);
}

// ---------------------------------------------------------------- Transformable

void Viewpoint::MoveEyeTo(const Vec3d& eye) {
    SetFromEyeFrame(Frame3d(eye, frame_.xAxis, frame_.yAxis, frame_.zAxis));
}

void Viewpoint::Translate(const Vec3d& delta) {
    frame_.origin += delta;
    frame_.UpdateHandedness();
    MarkDirty();
}

void Viewpoint::TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) {
    if (ListsVertexZero(ids)) Translate(delta);
}

void Viewpoint::ScaleAbout(const Vec3d& centre, double factor) {
    MoveEyeTo(ScalePointAbout(GetEyePoint(), centre, factor));
}

void Viewpoint::ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre, double factor) {
    if (ListsVertexZero(ids)) ScaleAbout(centre, factor);
}

void Viewpoint::ScaleAlong(const Axis3d& axis, double factor) {
    MoveEyeTo(ScalePointAlong(GetEyePoint(), axis, factor));
}

void Viewpoint::ScaleComponentsAlong(const std::vector<ComponentID>& ids, const Axis3d& axis, double factor) {
    if (ListsVertexZero(ids)) ScaleAlong(axis, factor);
}

void Viewpoint::TransformAbout(const Vec3d& centre, const Matrix4d& matrix) {
    const Vec3d eye = GetEyePoint();
    const Vec3d movedEye = TransformPointAbout(eye, centre, matrix);
    const Vec3d movedUp = TransformPointAbout(eye + frame_.yAxis, centre, matrix) - movedEye;
    SetEyeCenterUp(movedEye, TransformPointAbout(GetCenterPoint(), centre, matrix), movedUp);
}

void Viewpoint::TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre,
                                         const Matrix4d& matrix) {
    if (ListsVertexZero(ids)) TransformAbout(centre, matrix);
}

void Viewpoint::MirrorAcross(const Plane3d& plane) {
    SetEyeCenterUp(plane.MirrorPoint(GetEyePoint()), plane.MirrorPoint(GetCenterPoint()),
                   plane.MirrorVector(frame_.yAxis));
}

void Viewpoint::MirrorComponentsAcross(const std::vector<ComponentID>& ids, const Plane3d& plane) {
    if (ListsVertexZero(ids)) MirrorAcross(plane);
}

bool Viewpoint::FlattenPosition(const Vec3d& normal, double offset) {
    Vec3d shift;
    if (!GetFlattenShift(GetEyePoint(), normal, offset, shift)) return false;
    Translate(shift);
    return true;
}

bool Viewpoint::FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal, double offset) {
    return ListsVertexZero(ids) && FlattenPosition(normal, offset);
}

bool Viewpoint::DeletesWholeObject(const std::vector<ComponentID>&) const { return false; }

void Viewpoint::DeleteComponents(const std::vector<ComponentID>&) {}

std::vector<ComponentID> Viewpoint::SplitComponents(const std::vector<ComponentID>&) { return {}; }

std::vector<ComponentID> Viewpoint::GrowComponents(const std::vector<ComponentID>&, const Vec3d&) { return {}; }

void Viewpoint::Cut(const Plane3d&) {}

void Viewpoint::CutComponents(const std::vector<ComponentID>&, std::vector<ComponentID>&, const Plane3d&) {}

bool Viewpoint::SetEdgeLengths(const std::vector<ComponentID>&, double) { return false; }

}  // namespace geometry
