#include "geometry/WaitSpaceGoalGeometry.h"

#include "geometry/GeometryXml.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "core/StringUtils.h"
#include "core/XmlTree.h"

#include <algorithm>
#include <memory>

namespace geometry {

namespace {

bool ListsWholeObject(const std::vector<ComponentID>& ids) {
    return std::any_of(ids.begin(), ids.end(),
                       [](const ComponentID& id) { return id.kind == GeometryEnums::ComponentObject; });
}

}  // namespace

WaitSpaceGoalGeometry::WaitSpaceGoalGeometry() = default;

WaitSpaceGoalGeometry::WaitSpaceGoalGeometry(const std::vector<Vec3d>& vertices, double width, double vertexRadius)
    : RibbonGeometry(width), vertexRadius_(vertexRadius) {
    SetVertices(vertices);
}

WaitSpaceGoalGeometry::WaitSpaceGoalGeometry(const WaitSpaceGoalGeometry& other) = default;

WaitSpaceGoalGeometry::~WaitSpaceGoalGeometry() = default;

Geometry* WaitSpaceGoalGeometry::Clone() const { return new WaitSpaceGoalGeometry(*this); }

std::string WaitSpaceGoalGeometry::GetTypeName() const { return S_GetTypeName(); }

bool WaitSpaceGoalGeometry::ReadXml(const xml::Group* group) {
    if (!RibbonGeometry::ReadXml(group)) return false;
    const xml::Element* radius = group->GetElement("VertexRadius");
    if (radius == nullptr) return false;
    SetVertexRadius(ParseDoubleOr(radius->GetValue(), 0.0));
    return true;
}

bool WaitSpaceGoalGeometry::WriteXml(xml::Group* group) const {
    if (!RibbonGeometry::WriteXml(group)) return false;
    group->AddElement(std::make_unique<xml::Element>("VertexRadius", FormatDouble(vertexRadius_, 6), xml::RealType));
    return true;
}

BoundingBoxImpl<Vec3d> WaitSpaceGoalGeometry::GetBoundingBox(const std::vector<ComponentID>& ids) const {
    if (ListsWholeObject(ids)) return {};
    return RibbonGeometry::GetBoundingBox(ids);
}

BoundingBoxImpl<Vec3d> WaitSpaceGoalGeometry::GetBoundingBox() const { return {}; }

BoundingSphereImpl<Vec3d> WaitSpaceGoalGeometry::GetBoundingSphere() const { return {}; }

BoundingBoxImpl<Vec3d> WaitSpaceGoalGeometry::GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids,
                                                                      const Vec3d& xAxis, const Vec3d& yAxis,
                                                                      const Vec3d& zAxis) const {
    if (ListsWholeObject(ids)) return {};
    return RibbonGeometry::GetBoundingBoxAlongAxes(ids, xAxis, yAxis, zAxis);
}

std::pair<Vec3d, double> WaitSpaceGoalGeometry::GetCentroid(const std::vector<ComponentID>& ids) const {
    return RibbonGeometry::GetCentroid(ids);
}

std::pair<Vec3d, double> WaitSpaceGoalGeometry::GetCentroid() const {
    return {RibbonGeometry::GetCentroid().first, 0.0};
}

WaitSpaceGoalGeometry* WaitSpaceGoalGeometry::AsWaitSpaceGoalGeometry() { return this; }
const WaitSpaceGoalGeometry* WaitSpaceGoalGeometry::AsWaitSpaceGoalGeometry() const { return this; }

bool WaitSpaceGoalGeometry::IsVertexInRegion(int index, const PickBeam& beam) const {
    return IsVertexIndex(index) && beam.ContainsSphere(vertices_[static_cast<std::size_t>(index)], vertexRadius_);
}

bool WaitSpaceGoalGeometry::PickVertex(int index, const PickRay& ray, Vec3d* hit, Vec3d* snap) const {
    if (!IsVertexIndex(index)) return false;
    const Vec3d& vertex = vertices_[static_cast<std::size_t>(index)];
    if (!ray.TestSphere(BoundingSphereImpl<Vec3d>(vertex, vertexRadius_), hit)) return false;
    if (snap) *snap = vertex;
    return true;
}

double WaitSpaceGoalGeometry::GetVertexRadius() const { return vertexRadius_; }

void WaitSpaceGoalGeometry::SetVertexRadius(double radius) {
    vertexRadius_ = radius;
    UpdateBounds();
}

WaitSpaceGoalGeometry* WaitSpaceGoalGeometry::CreateSimplifiedCopy() const {
    return new WaitSpaceGoalGeometry(vertices_.size() > 2 ? GetSimplifiedVertices() : vertices_, GetWidth(),
                                     vertexRadius_);
}

}  // namespace geometry
