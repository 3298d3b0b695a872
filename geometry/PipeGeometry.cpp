#include "geometry/PipeGeometry.h"

#include "geometry/GeometryXml.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "core/StringUtils.h"
#include "core/XmlTree.h"
#include "math/Cylinder.h"

#include <algorithm>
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

PipeGeometry::PipeGeometry() = default;

PipeGeometry::PipeGeometry(std::vector<Vec3d> vertices)
    : PipeGeometry(std::move(vertices), S_GetDefaultEdgeRadius(), S_GetDefaultVertexRadius()) {}

PipeGeometry::PipeGeometry(std::vector<Vec3d> vertices, double edgeRadius, double vertexRadius)
    : edgeRadius_(edgeRadius), vertexRadius_(vertexRadius) {
    SetVertices(std::move(vertices));
}

PipeGeometry::PipeGeometry(const PipeGeometry& other) = default;

PipeGeometry::~PipeGeometry() = default;

Geometry* PipeGeometry::Clone() const { return new PipeGeometry(*this); }

std::string PipeGeometry::GetTypeName() const { return S_GetTypeName(); }

bool PipeGeometry::ReadXml(const xml::Group* group) {
    if (!PolylineGeometry::ReadXml(group)) return false;
    const xml::Element* edge = group->GetElement("EdgeRadius");
    if (edge == nullptr) return false;
    edgeRadius_ = ParseDoubleOr(edge->GetValue(), 0.0);
    const xml::Element* vertex = group->GetElement("VertexRadius");
    if (vertex == nullptr) return false;
    vertexRadius_ = ParseDoubleOr(vertex->GetValue(), 0.0);
    // The vertices were bounded before the radii were known.
    UpdateBounds();
    return true;
}

bool PipeGeometry::WriteXml(xml::Group* group) const {
    if (!PolylineGeometry::WriteXml(group)) return false;
    group->AddElement(std::make_unique<xml::Element>("EdgeRadius", FormatDouble(edgeRadius_, 6), xml::RealType));
    group->AddElement(std::make_unique<xml::Element>("VertexRadius", FormatDouble(vertexRadius_, 6), xml::RealType));
    return true;
}

double PipeGeometry::GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const {
    double best = kNone;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) return GetFurthestDistanceFromPoint(point);
        if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            Raise(best, (point - vertices_[static_cast<std::size_t>(id.index)]).Length() + vertexRadius_);
        } else if (id.kind == ComponentEdge && IsEdgeIndex(id.index)) {
            const LineSeg3d edge = GetSegment(id.index);
            Raise(best, Cylinder3d(edge.start, edge.end, edgeRadius_).GetFurthestDistanceFromPoint(point));
        }
    }
    return best;
}

double PipeGeometry::GetFurthestDistanceFromPoint(const Vec3d& point) const {
    double best = kNone;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        Raise(best, (point - vertices_[i]).Length() + vertexRadius_);
        if (i >= 1) {
            Raise(best, Cylinder3d(vertices_[i - 1], vertices_[i], edgeRadius_).GetFurthestDistanceFromPoint(point));
        }
    }
    return best;
}

double PipeGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                          const std::vector<ComponentID>& ids) const {
    double best = kNone;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject) return GetFurthestSignedDistanceInDirection(direction);
        if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            Raise(best, vertices_[static_cast<std::size_t>(id.index)].Dot(direction) + vertexRadius_);
        } else if (id.kind == ComponentEdge && IsEdgeIndex(id.index)) {
            const LineSeg3d edge = GetSegment(id.index);
            Raise(best, Cylinder3d(edge.start, edge.end, edgeRadius_).GetFurthestSignedDistanceInDirection(direction));
        }
    }
    return best;
}

double PipeGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction) const {
    double best = kNone;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        Raise(best, vertices_[i].Dot(direction) + vertexRadius_);
        if (i >= 1) {
            Raise(best, Cylinder3d(vertices_[i - 1], vertices_[i], edgeRadius_)
                            .GetFurthestSignedDistanceInDirection(direction));
        }
    }
    return best;
}

bool PipeGeometry::HasSameStructure(const Geometry* other) const {
    if (other == this) return true;
    const CurveGeometry* curve = other ? other->AsCurveGeometry() : nullptr;
    const PipeGeometry* pipe = curve ? curve->AsPipeGeometry() : nullptr;
    return pipe != nullptr && pipe->GetVertexCount() == GetVertexCount();
}

PipeGeometry* PipeGeometry::AsPipeGeometry() { return this; }
const PipeGeometry* PipeGeometry::AsPipeGeometry() const { return this; }

bool PipeGeometry::IsVertexInRegion(int index, const PickBeam& beam) const {
    return IsVertexIndex(index) && beam.ContainsSphere(vertices_[static_cast<std::size_t>(index)], vertexRadius_);
}

bool PipeGeometry::PickVertex(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const {
    if (!IsVertexIndex(index)) return false;
    const Vec3d& vertex = vertices_[static_cast<std::size_t>(index)];
    if (!ray.TestSphere(BoundingSphereImpl<Vec3d>(vertex, vertexRadius_), hit)) return false;
    if (snap) *snap = vertex;
    return true;
}

double PipeGeometry::GetVertexRadius() const { return vertexRadius_; }

bool PipeGeometry::IsSegmentInRegion(int index, const PickBeam& beam) const {
    return IsEdgeIndex(index) && beam.ContainsSegment(GetSegment(index));
}

bool PipeGeometry::PickSegment(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const {
    if (!IsEdgeIndex(index)) return false;
    const LineSeg3d edge = GetSegment(index);
    if (!ray.TestCapsule(Cylinder3d(edge.start, edge.end, edgeRadius_), hit)) return false;
    if (snap) *snap = edge.GetClosestPointToLine(ray.origin, ray.direction);
    return true;
}

double PipeGeometry::GetEdgeRadius() const { return edgeRadius_; }

PipeGeometry* PipeGeometry::CreateSimplifiedCopy() const {
    return new PipeGeometry(vertices_.size() > 2 ? GetSimplifiedVertices() : vertices_, edgeRadius_, vertexRadius_);
}

}  // namespace geometry
