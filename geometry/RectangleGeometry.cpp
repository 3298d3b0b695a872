#include "geometry/RectangleGeometry.h"

#include "geometry/GeometryXml.h"
#include "geometry/MeshVectors.h"
#include "core/StringUtils.h"
#include "core/XmlTree.h"
#include "math/Axis3d.h"
#include "math/Matrix3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"
#include "math/Quat.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace geometry {

namespace {

constexpr double kMinimumSize = 0.001;

Vec3d NormalisedIfNeeded(const Vec3d& v) { return v.LengthSquared() != 1.0 ? v.GetNormalized() : v; }

double AtLeastMinimum(double size) { return size > kMinimumSize ? size : kMinimumSize; }

bool IsPermutation(const RectangleGeometry::VertexOrder& order) {
    bool seen[4] = {false, false, false, false};
    for (const std::int32_t v : order) {
        if (v < 0 || v > 3 || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

}  // namespace

// ------------------------------------------------------------ construction

RectangleGeometry::RectangleGeometry() = default;

RectangleGeometry::RectangleGeometry(const RectangleGeometry& other) = default;

RectangleGeometry::RectangleGeometry(const std::vector<Tri3d>& triangles, double tolerance, const Vec3d& up)
    : ParametricGeometry(triangles, tolerance), widthAxis_(), lengthAxis_(), normal_() {
    FitToPoints(up);
}

RectangleGeometry::RectangleGeometry(const MeshGeometry& mesh, const Vec3d& up)
    : ParametricGeometry(mesh), widthAxis_(), lengthAxis_(), normal_() {
    FitToPoints(up);
}

RectangleGeometry::~RectangleGeometry() = default;

const std::string& RectangleGeometry::GetStaticTypeName() {
    static const std::string name = "RectangleGeometry";
    return name;
}

Vec3d RectangleGeometry::GetCornerPosition(int position) const {
    const double sA = (position == 0 || position == 1) ? -0.5 : 0.5;
    const double sB = (position == 0 || position == 2) ? -0.5 : 0.5;
    return centre_ + lengthAxis_ * (sB * length_) + widthAxis_ * (sA * width_);
}

void RectangleGeometry::RegenerateCorners() {
    if (points_.size() == 4 && IsPermutation(order_)) {
        for (int i = 0; i < 4; ++i) points_[static_cast<std::size_t>(order_[static_cast<std::size_t>(i)])] = GetCornerPosition(i);
    }
    InvalidateCaches();
}

void RectangleGeometry::SetRectangleTopology() {
    points_.assign(4, Vec3d());
    const VertexOrder& o = order_;
    SetCanonicalFaces({{o[0], o[2], o[3]}, {o[0], o[3], o[1]}});
}

void RectangleGeometry::FitToPoints(const Vec3d& up) {
    // The corner roles come from the fitted rectangle itself (its corner and
    // two sides), not from how re-welding happens to number the points, so
    // the parameters always describe the four corners.
    Vec3d corner, side1, side2;
    if (!S_FitBoundingRectangle(points_, up, 0.0, 0.0, &corner, &side1, &side2)) return;
    const bool firstLonger = side1.Length() >= side2.Length();
    const Vec3d lengthSide = firstLonger ? side1 : side2;
    const Vec3d widthSide = firstLonger ? side2 : side1;
    length_ = lengthSide.Length();
    width_ = widthSide.Length();
    lengthAxis_ = lengthSide.GetNormalized();
    widthAxis_ = widthSide.GetNormalized();
    normal_ = widthAxis_.Cross(lengthAxis_);
    Vec3d first = corner;
    if (up.Dot(normal_) < 0.0) {
        // Position 1 becomes position 0: the length axis turns round.
        first = corner + lengthSide;
        lengthAxis_ = -lengthAxis_;
        normal_ = widthAxis_.Cross(lengthAxis_);
    }
    centre_ = first + widthAxis_ * (width_ / 2.0) + lengthAxis_ * (length_ / 2.0);
    if (!IsPermutation(order_)) order_ = {0, 1, 2, 3};
    SetRectangleTopology();
    RegenerateCorners();
}

double RectangleGeometry::GetDefaultWidth() const { return 1.0; }

double RectangleGeometry::GetDefaultLength() const { return 2.0; }

// ---------------------------------------------------------------- Geometry

Geometry* RectangleGeometry::Clone() const { return new RectangleGeometry(*this); }

Geometry* RectangleGeometry::CloneAsPlainGeometry() const { return new MeshGeometry(GetTriangles(), 1e-6); }

std::string RectangleGeometry::GetTypeName() const { return GetStaticTypeName(); }

bool RectangleGeometry::ReadXml(const xml::Group* group) {
    if (!MeshGeometry::ReadXml(group)) return false;
    if (const xml::Element* plane = group->GetElement("Plane")) {
        std::vector<float> numbers;
        ParseFloatList(plane->GetValue(), ',', 0.0f, numbers);
        if (numbers.size() != 9) return false;
        const auto vec = [&numbers](std::size_t i) {
            return Vec3d(static_cast<double>(numbers[i]), static_cast<double>(numbers[i + 1]),
                         static_cast<double>(numbers[i + 2]));
        };
        centre_ = vec(0);
        lengthAxis_ = vec(3);
        widthAxis_ = vec(6);
        normal_ = widthAxis_.Cross(lengthAxis_);
    }
    if (const xml::Element* width = group->GetElement("Width")) {
        width_ = ParseDoubleOr(width->GetValue(), GetDefaultWidth());
    }
    if (const xml::Element* length = group->GetElement("Length")) {
        length_ = ParseDoubleOr(length->GetValue(), GetDefaultLength());
    }
    if (const xml::Element* orderElement = group->GetElement("VertexOrder")) {
        std::vector<float> numbers;
        ParseFloatList(orderElement->GetValue(), ',', 0.0f, numbers);
        if (numbers.size() != 4) return false;
        VertexOrder order;
        for (std::size_t i = 0; i < 4; ++i) {
            const float v = numbers[i];
            // Truncated as stored; anything that is not a corner index fails.
            order[i] = std::isfinite(v) && std::abs(v) < 8.0f ? static_cast<std::int32_t>(v) : -1;
        }
        if (!IsPermutation(order)) return false;
        order_ = order;
    }
    // The corners are rewritten at the order's indices: a file's mesh part
    // must hold them (an empty one is the default rectangle's own form).
    if (!points_.empty() && points_.size() != 4) return false;
    RegenerateCorners();
    return true;
}

bool RectangleGeometry::WriteXml(xml::Group* group) const {
    if (!MeshGeometry::WriteXml(group)) return false;
    group->AddElement(MakeDoubleListElement("Plane", {centre_.x, centre_.y, centre_.z, lengthAxis_.x, lengthAxis_.y,
                                                      lengthAxis_.z, widthAxis_.x, widthAxis_.y, widthAxis_.z}));
    group->AddElement(std::make_unique<xml::Element>("Width", FormatDouble(width_, 6), xml::RealType));
    group->AddElement(std::make_unique<xml::Element>("Length", FormatDouble(length_, 6), xml::RealType));
    group->AddElement(MakeIntListElement("VertexOrder", {order_[0], order_[1], order_[2], order_[3]}));
    return true;
}

ParametricGeometry* RectangleGeometry::AsParametricGeometry() { return this; }
const ParametricGeometry* RectangleGeometry::AsParametricGeometry() const { return this; }
RectangleGeometry* RectangleGeometry::AsRectangleGeometry() { return this; }
const RectangleGeometry* RectangleGeometry::AsRectangleGeometry() const { return this; }

bool RectangleGeometry::HasFaces() const { return false; }

// The face is never offered: a mask of faces alone answers nothing, and a
// mask that also names other kinds answers those.
std::vector<ComponentID> RectangleGeometry::GetAllComponentIDs(int objectId, int geometryIndex, int kindMask) const {
    if (kindMask == ComponentFace) return {};
    return MeshGeometry::GetAllComponentIDs(objectId, geometryIndex, kindMask & ~ComponentFace);
}

ComponentID RectangleGeometry::GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                                              Vec3d* snapPoint) const {
    if (kindMask == ComponentFace) return ComponentID();
    return MeshGeometry::GetComponentID(ray, kindMask & ~ComponentFace, edgesOnly, hitPoint, snapPoint);
}

std::vector<ComponentID> RectangleGeometry::GetComponentIDs(const PickBeam& beam, int kindMask,
                                                            bool edgesOnly) const {
    if (kindMask == ComponentFace) return {};
    return MeshGeometry::GetComponentIDs(beam, kindMask & ~ComponentFace, edgesOnly);
}

bool RectangleGeometry::IsEqual(const Geometry* other, double tolerance) const {
    const RectangleGeometry* rectangle = other ? other->AsRectangleGeometry() : nullptr;
    if (rectangle == nullptr || rectangle->width_ != width_ || rectangle->length_ != length_) return false;
    return MeshGeometry::IsEqual(other, tolerance);
}

bool RectangleGeometry::PickSurface(const PickRay& ray, int mode, Vec3d* hitPoint) const {
    return MeshGeometry::PickSurface(ray, mode == 0 ? SurfacePickFaces : SurfacePickOpenEdges, hitPoint);
}

// ----------------------------------------------------------- Transformable

void RectangleGeometry::Translate(const Vec3d& delta) {
    centre_ += delta;
    RegenerateCorners();
}

int RectangleGeometry::PositionOf(std::int32_t k) const {
    for (int i = 0; i < 4; ++i) {
        if (order_[static_cast<std::size_t>(i)] == k) return i;
    }
    return -1;
}

void RectangleGeometry::TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) {
    widthAxis_ = NormalisedIfNeeded(widthAxis_);
    lengthAxis_ = NormalisedIfNeeded(lengthAxis_);
    const auto moveWhole = [&] {
        centre_ += delta;
        RegenerateCorners();
    };
    if (ids.size() == 1) {
        const ComponentID& id = ids.front();
        if (id.kind == ComponentVertex) {
            DragSide(true, id.index, DragMode::Corner, delta);
        } else if (id.kind == ComponentEdge) {
            const std::vector<int> ends = GetConnectedVertexIndices({id});
            if (ends.size() == 2) DragEdge(ends[0], ends[1], delta);
        } else if (id.kind == ComponentFace) {
            moveWhole();
        }
    } else if (ids.size() == 2 && ids.front().kind == ComponentVertex) {
        DragEdge(ids[0].index, ids[1].index, delta);
    } else {
        moveWhole();
    }
    InvalidateCaches();
}

void RectangleGeometry::DragEdge(std::int32_t a, std::int32_t b, const Vec3d& delta) {
    const std::int64_t s = static_cast<std::int64_t>(a) + b;
    if (s == 3) {
        centre_ += delta;
        RegenerateCorners();
        return;
    }
    const bool alternate = HasAlternateVertexOrder();
    const bool lengthSide = alternate ? (s == 2 || s == 4) : (s == 1 || s == 5);
    DragSide(lengthSide, a, DragMode::Side, delta);
}

void RectangleGeometry::DragSide(bool lengthSide, std::int32_t k, DragMode mode, const Vec3d& delta) {
    const int p = PositionOf(k);
    if (p < 0) return;
    const double sA = (p == 0 || p == 1) ? 1.0 : -1.0;
    const double sB = (p == 0 || p == 2) ? 1.0 : -1.0;
    // X: the axis the dragged side slides along; Y: the axis recomputed.
    Vec3d& X = lengthSide ? lengthAxis_ : widthAxis_;
    Vec3d& Y = lengthSide ? widthAxis_ : lengthAxis_;
    const double sX = lengthSide ? sB : sA;
    const double sY = lengthSide ? sA : sB;
    double& movingSize = lengthSide ? length_ : width_;
    double& turningSize = lengthSide ? width_ : length_;
    double t, n;
    if (lengthSide) {
        const Vec2d parts = Vec3d::S_GetPlanarCoordinates(normal_, lengthAxis_, delta);
        n = parts.x;
        t = parts.y;
    } else {
        normal_ = widthAxis_.Cross(lengthAxis_);
        const Vec2d parts = Vec3d::S_GetPlanarCoordinates(widthAxis_, normal_, delta);
        t = parts.x;
        n = parts.y;
    }
    const int q = lengthSide ? (p ^ 2) : (p ^ 1);  // neighbour across the turning size
    const int d = 3 - p;                            // diagonal corner
    const Vec3d P = GetCornerPosition(p);
    const Vec3d Q = GetCornerPosition(q);
    const Vec3d D = GetCornerPosition(d);

    double M = (mode == DragMode::Corner) ? length_ - sB * t : movingSize;
    Vec3d E = Q + X * t;
    Vec3d F = P + delta;
    const Vec3d Dp = (mode == DragMode::Corner) ? D : D + X * t;
    Vec3d w = (E - F) * sY;
    double R = w.Length();
    bool clamped = false;
    const double turn = lengthSide ? normal_.Dot(w.Cross(X)) : normal_.Dot(X.Cross(w));
    if (n == 0.0 && turn < 0.0) {
        // The turned side would point backwards.
        w = Y;
        R = kMinimumSize;
        clamped = true;
    }
    if (sX * (Dp - E).Dot(X) < 0.0) {
        // The dragged side would pass the far side.
        M = kMinimumSize;
        clamped = true;
    }
    w.Normalize();
    if (clamped) {
        E = Dp - X * (sX * M);
        F = E - w * (sY * R);
    }
    const Vec3d fourth = F + X * (sX * M);
    centre_ = (F + fourth + E + Dp) * 0.25;
    Y = NormalisedIfNeeded(w);
    if (!lengthSide) normal_ = widthAxis_.Cross(lengthAxis_);
    if (M > 0.0 && M != movingSize) movingSize = M;
    if (R > 0.0 && R != turningSize) turningSize = R;
    RegenerateCorners();
}

void RectangleGeometry::ScaleSizes(double factor) {
    if (factor == 1.0) return;
    width_ *= factor;
    length_ *= factor;
    RegenerateCorners();
}

void RectangleGeometry::ScaleAbout(const Vec3d&, double factor) { ScaleSizes(factor); }

void RectangleGeometry::ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d&, double factor) {
    if (ids.size() == 1 && ids.front().kind == ComponentEdge) {
        const std::vector<int> ends = GetConnectedVertexIndices(ids);
        const int s = ends.size() == 2 ? ends[0] + ends[1] : -1;
        if (s == 1 || s == 5) {
            length_ *= factor;
            RegenerateCorners();
            return;
        }
        if (s == 2 || s == 4) {
            width_ *= factor;
            RegenerateCorners();
            return;
        }
    }
    ScaleSizes(factor);
}

void RectangleGeometry::ScaleAlong(const Axis3d&, double factor) { ScaleSizes(factor); }

void RectangleGeometry::ScaleComponentsAlong(const std::vector<ComponentID>&, const Axis3d& axis, double factor) {
    ScaleAlong(axis, factor);
}

void RectangleGeometry::TransformAbout(const Vec3d& point, const Matrix4d& matrix) {
    const Vec3d r = GetRowLengths(matrix);
    const double spread =
        std::sqrt((r.y - r.z) * (r.y - r.z) + (r.z - r.x) * (r.z - r.x) + (r.x - r.y) * (r.x - r.y));
    if (spread < 0.0001) {
        std::vector<Vec3d> mapped = points_;
        Vec3d sum;
        for (Vec3d& p : mapped) {
            p = point + TransformPoint(matrix, p - point);
            sum += p;
        }
        centre_ = sum * 0.25;
        const Vec3d& T0 = mapped.at(static_cast<std::size_t>(order_[0]));
        const Vec3d& T1 = mapped.at(static_cast<std::size_t>(order_[1]));
        const Vec3d& T2 = mapped.at(static_cast<std::size_t>(order_[2]));
        lengthAxis_ = T1 - T0;
        length_ = AtLeastMinimum(lengthAxis_.Length());
        widthAxis_ = T2 - T0;
        width_ = AtLeastMinimum(widthAxis_.Length());
        lengthAxis_.Normalize();
        widthAxis_.Normalize();
        normal_ = widthAxis_.Cross(lengthAxis_).GetNormalized();
    } else {
        const double newWidth = TransformPoint(matrix, widthAxis_ * width_).Length();
        const double newLength = TransformPoint(matrix, lengthAxis_ * length_).Length();
        const double* m = matrix.m;
        const Matrix3d linear(m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]);
        const Matrix3d normalMatrix = InvertLinearPart(linear).GetTranspose();
        Vec3d newNormal(normalMatrix(0, 0) * normal_.x + normalMatrix(0, 1) * normal_.y + normalMatrix(0, 2) * normal_.z,
                        normalMatrix(1, 0) * normal_.x + normalMatrix(1, 1) * normal_.y + normalMatrix(1, 2) * normal_.z,
                        normalMatrix(2, 0) * normal_.x + normalMatrix(2, 1) * normal_.y + normalMatrix(2, 2) * normal_.z);
        newNormal.Normalize();
        const double angle = std::abs(std::atan2(normal_.Cross(newNormal).Length(), normal_.Dot(newNormal)));
        const Quat rotation(angle, normal_.Cross(newNormal));
        Vec3d newWidthAxis = widthAxis_, newLengthAxis = lengthAxis_;
        if (angle > 0.0001) {
            newWidthAxis = rotation.Rotate(widthAxis_).GetNormalized();
            newLengthAxis = rotation.Rotate(lengthAxis_).GetNormalized();
        }
        const Vec3d offset = point - centre_;
        double dA = offset.Dot(widthAxis_);
        double dB = offset.Dot(lengthAxis_);
        if (std::abs(dA) <= 0.0001) dA = 0.0;
        if (std::abs(dB) <= 0.0001) dB = 0.0;
        // A zero size has no fraction to keep.
        const double fA = width_ != 0.0 ? dA / width_ : 0.0;
        const double fB = length_ != 0.0 ? dB / length_ : 0.0;
        const double oldWidth = width_, oldLength = length_;
        width_ = AtLeastMinimum(newWidth);
        length_ = AtLeastMinimum(newLength);
        widthAxis_ = newWidthAxis;
        lengthAxis_ = newLengthAxis;
        normal_ = newNormal;
        if (angle > 0.0001) {
            centre_ = point - rotation.Rotate(point - centre_) - newLengthAxis * ((newLength - oldLength) * fB) -
                      newWidthAxis * ((newWidth - oldWidth) * fA);
        }
    }
    RegenerateCorners();
}

void RectangleGeometry::TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& point,
                                                 const Matrix4d& matrix) {
    const Vec3d r = GetRowLengths(matrix);
    const double squares = (r.y - r.z) * (r.y - r.z) + (r.z - r.x) * (r.z - r.x) + (r.x - r.y) * (r.x - r.y);
    if (ids.size() == 1 && ids.front().kind == ComponentEdge && squares >= 0.0001) {
        const std::vector<int> ends = GetConnectedVertexIndices(ids);
        const int s = ends.size() == 2 ? ends[0] + ends[1] : -1;
        const bool isLength = s == 1 || s == 5;
        const bool isWidth = s == 2 || s == 4;
        if (isLength || isWidth) {
            const Vec3d axis = isLength ? lengthAxis_ : widthAxis_;
            const double stretch = TransformPoint(matrix, axis).LengthSquared() / axis.LengthSquared();
            if (!(std::abs(stretch - 1.0) > 0.0001)) return;
        }
    }
    TransformAbout(point, matrix);
}

void RectangleGeometry::MirrorAcross(const Plane3d& plane) {
    Vec3d sum;
    for (Vec3d& p : points_) {
        p = plane.MirrorPoint(p);
        sum += p;
    }
    centre_ = sum * 0.25;
    normal_ = plane.MirrorVector(normal_).GetNormalized();
    lengthAxis_ = plane.MirrorVector(lengthAxis_).GetNormalized();
    widthAxis_ = plane.MirrorVector(widthAxis_).GetNormalized();
    RegenerateCorners();
}

void RectangleGeometry::MirrorComponentsAcross(const std::vector<ComponentID>&, const Plane3d& plane) {
    MirrorAcross(plane);
}

bool RectangleGeometry::FlattenPosition(const Vec3d&, double) { return false; }
bool RectangleGeometry::FlattenComponentsPosition(const std::vector<ComponentID>&, const Vec3d&, double) {
    return false;
}
bool RectangleGeometry::HasEditableTopology() const { return false; }
bool RectangleGeometry::CanDeleteComponents(const std::vector<ComponentID>&) const { return true; }
bool RectangleGeometry::CanSplitComponents(const std::vector<ComponentID>&) const { return false; }
bool RectangleGeometry::CanGrowComponents(const std::vector<ComponentID>&) const { return false; }
bool RectangleGeometry::SupportsFaceEditing() const { return true; }

bool RectangleGeometry::DeletesWholeObject(const std::vector<ComponentID>& ids) const {
    return std::any_of(ids.begin(), ids.end(), [](const ComponentID& id) {
        return id.kind == ComponentVertex || id.kind == ComponentEdge || id.kind == ComponentFace;
    });
}

void RectangleGeometry::DeleteComponents(const std::vector<ComponentID>&) {}
std::vector<ComponentID> RectangleGeometry::SplitComponents(const std::vector<ComponentID>& ids) { return ids; }
std::vector<ComponentID> RectangleGeometry::GrowComponents(const std::vector<ComponentID>&, const Vec3d&) {
    return {};
}
bool RectangleGeometry::CanCut() const { return false; }
bool RectangleGeometry::CanCutComponents(const std::vector<ComponentID>&) const { return false; }
void RectangleGeometry::Cut(const Plane3d&) {}
void RectangleGeometry::CutComponents(const std::vector<ComponentID>&, std::vector<ComponentID>&, const Plane3d&) {}

bool RectangleGeometry::SetEdgeLengths(const std::vector<ComponentID>& ids, double length) {
    const bool alternate = HasAlternateVertexOrder();
    bool setLength = false, setWidth = false;
    for (const ComponentID& id : ids) {
        if (id.kind != ComponentEdge) continue;
        if (id.index == 0 || id.index == 4) (alternate ? setWidth : setLength) = true;
        if (id.index == 1 || id.index == 3) (alternate ? setLength : setWidth) = true;
    }
    if (!setLength && !setWidth) return false;
    if (setLength) length_ = length;
    if (setWidth) width_ = length;
    RegenerateCorners();
    return true;
}

// --------------------------------------------------------------- rectangle

void RectangleGeometry::SetLength(double length) {
    if (length > 0.0 && length != length_) {
        length_ = length;
        RegenerateCorners();
    }
}

void RectangleGeometry::SetWidth(double width) {
    if (width > 0.0 && width != width_) {
        width_ = width;
        RegenerateCorners();
    }
}

void RectangleGeometry::SetLengthAndWidth(double length, double width, bool force) {
    bool changed = false;
    if (length > 0.0 && length != length_) {
        length_ = length;
        changed = true;
    }
    if (width > 0.0 && width != width_) {
        width_ = width;
        changed = true;
    }
    if (changed || force) RegenerateCorners();
}

bool RectangleGeometry::HasAlternateVertexOrder() const { return std::abs(order_[2] - order_[0]) == 1; }

void RectangleGeometry::SetAlternateVertexOrder(bool alternate) {
    if (alternate == HasAlternateVertexOrder()) return;
    std::swap(width_, length_);
    const Vec3d oldWidthAxis = widthAxis_, oldLengthAxis = lengthAxis_;
    if (alternate) {
        widthAxis_ = oldLengthAxis;
        lengthAxis_ = -oldWidthAxis;
        order_ = {1, 3, 0, 2};
    } else {
        widthAxis_ = -oldLengthAxis;
        lengthAxis_ = oldWidthAxis;
        order_ = {0, 1, 2, 3};
    }
    RegenerateCorners();
}

std::vector<Vec3d> RectangleGeometry::GetPointsCopy() const { return points_; }

// ----------------------------------------------------------------- text box

TextBoxGeometry::TextBoxGeometry() = default;
TextBoxGeometry::TextBoxGeometry(const TextBoxGeometry& other) = default;
TextBoxGeometry::TextBoxGeometry(const std::vector<Tri3d>& triangles, double tolerance, const Vec3d& up)
    : RectangleGeometry(triangles, tolerance, up) {}
TextBoxGeometry::TextBoxGeometry(const MeshGeometry& mesh, const Vec3d& up) : RectangleGeometry(mesh, up) {}
TextBoxGeometry::~TextBoxGeometry() = default;

const std::string& TextBoxGeometry::GetStaticTypeName() {
    static const std::string name = "TextBoxGeometry";
    return name;
}

Geometry* TextBoxGeometry::Clone() const { return new TextBoxGeometry(*this); }
std::string TextBoxGeometry::GetTypeName() const { return GetStaticTypeName(); }
TextBoxGeometry* TextBoxGeometry::AsTextBoxGeometry() { return this; }
const TextBoxGeometry* TextBoxGeometry::AsTextBoxGeometry() const { return this; }
double TextBoxGeometry::GetDefaultWidth() const { return 4.0; }
double TextBoxGeometry::GetDefaultLength() const { return 1.0; }

void TextBoxGeometry::GetFrontTextFrame(Vec3d* anchor, Vec3d* writing, Vec3d* up) const {
    if (anchor) *anchor = centre_ - widthAxis_ * (width_ / 2) + lengthAxis_ * (length_ / 2) + normal_ * 0.005;
    if (writing) *writing = widthAxis_;
    if (up) *up = lengthAxis_;
}

void TextBoxGeometry::GetBackTextFrame(bool mirrored, Vec3d* anchor, Vec3d* writing, Vec3d* up) const {
    const double side = mirrored ? 1.0 : -1.0;
    if (anchor) *anchor = centre_ + widthAxis_ * (side * width_ / 2) + lengthAxis_ * (length_ / 2) - normal_ * 0.005;
    if (writing) *writing = mirrored ? -widthAxis_ : widthAxis_;
    if (up) *up = lengthAxis_;
}

}  // namespace geometry
