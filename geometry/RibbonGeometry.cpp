#include "geometry/RibbonGeometry.h"

#include "geometry/GeometryXml.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "core/StringUtils.h"
#include "core/XmlTree.h"

#include <limits>
#include <memory>
#include <utility>

namespace geometry {

namespace {

constexpr double kNone = -std::numeric_limits<double>::infinity();

void Raise(double& best, double value) {
    if (value > best) best = value;
}

}  // namespace

RibbonGeometry::RibbonGeometry() = default;

RibbonGeometry::RibbonGeometry(double width) : width_(width) {}

RibbonGeometry::RibbonGeometry(std::vector<Vec3d> vertices, double width) : width_(width) {
    SetVertices(std::move(vertices));
}

RibbonGeometry::RibbonGeometry(const RibbonGeometry& other) = default;

RibbonGeometry::~RibbonGeometry() = default;

Geometry* RibbonGeometry::Clone() const { return new RibbonGeometry(*this); }

std::string RibbonGeometry::GetTypeName() const { return S_GetTypeName(); }

bool RibbonGeometry::ReadXml(const xml::Group* group) {
    if (!PolylineGeometry::ReadXml(group)) return false;
    const xml::Element* width = group->GetElement("RibbonWidth");
    if (width == nullptr) return false;
    width_ = ParseDoubleOr(width->GetValue(), 0.0);
    // The vertices were bounded before the width was known.
    UpdateBounds();
    return true;
}

bool RibbonGeometry::WriteXml(xml::Group* group) const {
    if (!PolylineGeometry::WriteXml(group)) return false;
    group->AddElement(std::make_unique<xml::Element>("RibbonWidth", FormatDouble(width_, 6), xml::RealType));
    return true;
}

double RibbonGeometry::GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const {
    if (ids.size() == 1 && ids.front().kind == ComponentObject) return GetFurthestDistanceFromPoint(point);
    double best = kNone;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            Raise(best, (GetVertexPosition(id) - point).Length());
        } else if (id.kind == ComponentEdge) {
            for (const Tri3d& t : GetSegmentQuad(id.index)) Raise(best, t.GetFurthestDistanceFromPoint(point));
        }
    }
    return best;
}

double RibbonGeometry::GetFurthestDistanceFromPoint(const Vec3d& point) const {
    double best = kNone;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        for (const Tri3d& t : GetSegmentQuad(i)) Raise(best, t.GetFurthestDistanceFromPoint(point));
    }
    return best;
}

double RibbonGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                            const std::vector<ComponentID>& ids) const {
    if (ids.size() == 1 && ids.front().kind == ComponentObject) return GetFurthestSignedDistanceInDirection(direction);
    double best = kNone;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            Raise(best, GetVertexPosition(id).Dot(direction));
        } else if (id.kind == ComponentEdge) {
            for (const Tri3d& t : GetSegmentQuad(id.index)) {
                Raise(best, t.GetFurthestSignedDistanceInDirection(direction));
            }
        }
    }
    return best;
}

double RibbonGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction) const {
    double best = kNone;
    for (int i = 0; i < GetSegmentCount(); ++i) {
        for (const Tri3d& t : GetSegmentQuad(i)) Raise(best, t.GetFurthestSignedDistanceInDirection(direction));
    }
    return best;
}

bool RibbonGeometry::HasSameStructure(const Geometry* other) const {
    if (other == this) return true;
    const CurveGeometry* curve = other ? other->AsCurveGeometry() : nullptr;
    const PolylineGeometry* polyline = curve ? curve->AsPolylineGeometry() : nullptr;
    const LineStripGeometry* strip = polyline ? polyline->AsLineStripGeometry() : nullptr;
    const RibbonGeometry* ribbon = strip ? strip->AsRibbonGeometry() : nullptr;
    return ribbon != nullptr && ribbon->GetVertexCount() == GetVertexCount();
}

bool RibbonGeometry::IsVertexInRegion(int index, const PickBeam& beam) const {
    return IsVertexIndex(index) && beam.ContainsPoint(vertices_[static_cast<std::size_t>(index)]);
}

bool RibbonGeometry::PickVertex(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const {
    if (!IsVertexIndex(index)) return false;
    const Vec3d& vertex = vertices_[static_cast<std::size_t>(index)];
    if (!ray.TestPoint(vertex, hit)) return false;
    if (snap) *snap = vertex;
    return true;
}

double RibbonGeometry::GetVertexRadius() const { return 0.0; }

RibbonGeometry* RibbonGeometry::AsRibbonGeometry() { return this; }
const RibbonGeometry* RibbonGeometry::AsRibbonGeometry() const { return this; }

bool RibbonGeometry::IsSegmentInRegion(int index, const PickBeam& beam) const {
    const std::vector<Tri3d> quad = GetSegmentQuad(index);
    if (quad.empty()) return false;
    const bool first = beam.ContainsTriangle(quad[0], false);
    if (beam.IsCrossing()) return first || beam.ContainsTriangle(quad[1], false);
    return first && beam.ContainsTriangle(quad[1], false);
}

bool RibbonGeometry::PickSegment(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const {
    for (const Tri3d& t : GetSegmentQuad(index)) {
        if (ray.TestTriangle(t, false, hit)) {
            if (snap) *snap = GetSegment(index).GetClosestPointToLine(ray.origin, ray.direction);
            return true;
        }
    }
    return false;
}

double RibbonGeometry::GetEdgeRadius() const { return width_; }

std::vector<Tri3d> RibbonGeometry::GetSegmentQuad(int index) const {
    if (!IsEdgeIndex(index)) return {};
    const LineSeg3d edge = GetSegment(index);
    const Vec3d o = GetSegmentOffset(edge.start, edge.end);
    const Vec3d& a = edge.start;
    const Vec3d& b = edge.end;
    return {Tri3d(a + o, a - o, b + o), Tri3d(a - o, b + o, b - o)};
}

Vec3d RibbonGeometry::GetSegmentOffset(const Vec3d& a, const Vec3d& b) const {
    const Vec3d d = b - a;
    const double plan = d.x * d.x + d.z * d.z;
    if (plan >= -1e-6 && plan <= 1e-6) return {width_ / 2.0, 0.0, 0.0};
    return Vec3d(-d.z, 0.0, d.x).GetNormalized() * (width_ / 2.0);
}

std::vector<Tri3d> RibbonGeometry::GetMiteredSegmentQuad(int index) const {
    if (!IsEdgeIndex(index)) return {};
    const LineSeg3d edge = GetSegment(index);
    const Vec3d o = GetSegmentOffset(edge.start, edge.end);
    Vec3d start = o, end = o;
    if (index > 0) {
        const LineSeg3d previous = GetSegment(index - 1);
        start = (o + GetSegmentOffset(previous.start, previous.end)) / 2.0;
    }
    if (index < GetSegmentCount() - 1) {
        const LineSeg3d next = GetSegment(index + 1);
        end = (o + GetSegmentOffset(next.start, next.end)) / 2.0;
    }
    const Vec3d& a = edge.start;
    const Vec3d& b = edge.end;
    return {Tri3d(a + start, a - start, b + end), Tri3d(a - start, b + end, b - end)};
}

void RibbonGeometry::SetWidth(double width) {
    width_ = width;
    UpdateBounds();
}

}  // namespace geometry
