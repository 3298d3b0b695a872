#include "geometry/PointGeometry.h"

#include "geometry/GeometryXml.h"
#include "geometry/PickRay.h"
#include "core/XmlTree.h"
#include "math/Axis3d.h"
#include "math/Plane3d.h"

#include <algorithm>

namespace geometry {

bool IsVertexZero(const ComponentID& id) { return id.kind == GeometryEnums::ComponentVertex && id.index == 0; }

bool ListsVertexZero(const std::vector<ComponentID>& ids) {
    return std::any_of(ids.begin(), ids.end(), [](const ComponentID& id) { return IsVertexZero(id); });
}

PointGeometry::PointGeometry(const PointGeometry& other) : TransformableGeometry(other), position_(other.position_) {}

PointGeometry::~PointGeometry() = default;

ComponentID PointGeometry::PickedComponent(int kindMask) {
    if (kindMask & ComponentObject) return ComponentID::S_WholeObject();
    if (kindMask & ComponentVertex) return ComponentID(-1, ComponentVertex, -1, 0);
    return ComponentID();
}

std::vector<ComponentHit> PointGeometry::PickedHits(const PickRay& ray, int kindMask, const Vec3d& point) const {
    ComponentHit hit;
    hit.id = PickedComponent(kindMask);
    hit.hitPoint = point;
    hit.distance = (point - ray.origin).Dot(ray.direction);
    hit.snapPoint = GetPosition();
    return {hit};
}

bool PointGeometry::ReadXml(const xml::Group* group) {
    if (!Geometry::ReadXml(group)) return false;
    const xml::Element* element = group->GetElement("Point");
    if (element == nullptr) return false;
    std::vector<float> numbers;
    ParseFloatList(element->GetValue(), ',', 0.0f, numbers);
    position_ = numbers.size() < 3 ? Vec3d() : Vec3d(numbers[0], numbers[1], numbers[2]);
    return true;
}

bool PointGeometry::WriteXml(xml::Group* group) const {
    if (!Geometry::WriteXml(group)) return false;
    group->AddElement(MakeDoubleListElement("Point", {position_.x, position_.y, position_.z}));
    return true;
}

PointGeometry* PointGeometry::AsPointGeometry() { return this; }

const PointGeometry* PointGeometry::AsPointGeometry() const { return this; }

Vec3d PointGeometry::GetVertexPosition(const ComponentID& id) const { return IsVertexZero(id) ? position_ : Vec3d(); }

void PointGeometry::ForEachVertex(const std::function<void(const Vec3d&)>& fn) const { fn(position_); }

bool PointGeometry::HasVertices() const { return true; }

int PointGeometry::GetComponentCount(int kindMask) const { return (kindMask & ComponentVertex) ? 1 : 0; }

BoundingBoxImpl<Vec3d> PointGeometry::GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids, const Vec3d& xAxis,
                                                              const Vec3d& yAxis, const Vec3d& zAxis) const {
    BoundingBoxImpl<Vec3d> box;
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentObject || IsVertexZero(id)) {
            box.ExpandToInclude(Vec3d(position_.Dot(xAxis), position_.Dot(yAxis), position_.Dot(zAxis)));
        }
    }
    return box;
}

std::pair<Vec3d, double> PointGeometry::GetCentroid(const std::vector<ComponentID>& ids) const {
    return ListsVertexZero(ids) ? GetCentroid() : std::pair<Vec3d, double>(Vec3d(), 0.0);
}

std::pair<Vec3d, double> PointGeometry::GetCentroid() const { return {position_, 1.0}; }

Vec3f PointGeometry::GetRandomPoint(vq::UniformRandomInterface&) const {
    return Vec3f(static_cast<float>(position_.x), static_cast<float>(position_.y), static_cast<float>(position_.z));
}

void PointGeometry::Translate(const Vec3d& delta) { position_ += delta; }

void PointGeometry::TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) {
    if (ListsVertexZero(ids)) Translate(delta);
}

void PointGeometry::ScaleAbout(const Vec3d& centre, double factor) {
    position_ = ScalePointAbout(position_, centre, factor);
}

void PointGeometry::ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre, double factor) {
    if (ListsVertexZero(ids)) ScaleAbout(centre, factor);
}

void PointGeometry::ScaleAlong(const Axis3d& axis, double factor) {
    position_ = ScalePointAlong(position_, axis, factor);
}

void PointGeometry::ScaleComponentsAlong(const std::vector<ComponentID>& ids, const Axis3d& axis, double factor) {
    if (ListsVertexZero(ids)) ScaleAlong(axis, factor);
}

void PointGeometry::TransformAbout(const Vec3d& centre, const Matrix4d& matrix) {
    position_ = TransformPointAbout(position_, centre, matrix);
}

void PointGeometry::TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre,
                                             const Matrix4d& matrix) {
    if (ListsVertexZero(ids)) TransformAbout(centre, matrix);
}

void PointGeometry::MirrorAcross(const Plane3d& plane) {
    position_ = plane.MirrorPoint(position_);
}

void PointGeometry::MirrorComponentsAcross(const std::vector<ComponentID>& ids, const Plane3d& plane) {
    if (ListsVertexZero(ids)) MirrorAcross(plane);
}

bool PointGeometry::FlattenPosition(const Vec3d& normal, double offset) {
    Vec3d shift;
    if (!GetFlattenShift(position_, normal, offset, shift)) return false;
    Translate(shift);
    return true;
}

bool PointGeometry::FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal,
                                              double offset) {
    return ListsVertexZero(ids) && FlattenPosition(normal, offset);
}

bool PointGeometry::CanDeleteComponents(const std::vector<ComponentID>& ids) const { return ListsVertexZero(ids); }

bool PointGeometry::DeletesWholeObject(const std::vector<ComponentID>& ids) const { return ListsVertexZero(ids); }

void PointGeometry::DeleteComponents(const std::vector<ComponentID>&) {}

std::vector<ComponentID> PointGeometry::SplitComponents(const std::vector<ComponentID>&) { return {}; }

std::vector<ComponentID> PointGeometry::GrowComponents(const std::vector<ComponentID>&, const Vec3d&) { return {}; }

void PointGeometry::Cut(const Plane3d&) {}

void PointGeometry::CutComponents(const std::vector<ComponentID>&, std::vector<ComponentID>&, const Plane3d&) {}

bool PointGeometry::SetEdgeLengths(const std::vector<ComponentID>&, double) { return false; }

}  // namespace geometry
