#include "geometry/Geometry.h"

#include "geometry/UnsupportedOperation.h"
#include "core/Exception.h"
#include "core/XmlTree.h"
#include "math/Curve3d.h"
#include "math/Plane3d.h"
#include "math/Segment3d.h"
#include "math/Spline.h"
#include "math/Tri3d.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace geometry {

void ThrowUnsupportedOperation(const std::type_info& type, const char* operation) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    const std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    throw vq::Exception(name + " does not implement " + operation);
}

Geometry::~Geometry() = default;

Geometry* Geometry::Clone() const { ThrowUnsupportedOperation(typeid(*this), "Clone"); }

Geometry* Geometry::CloneAsPlainGeometry() const { return Clone(); }

std::string Geometry::GetTypeName() const { ThrowUnsupportedOperation(typeid(*this), "GetTypeName"); }

bool Geometry::ReadXml(const xml::Group* group) { return group != nullptr; }

bool Geometry::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    group->AddElement(std::make_unique<xml::Element>("GeometryType", GetTypeName(), xml::TextType));
    return true;
}

TransformableGeometry* Geometry::AsTransformableGeometry() { return nullptr; }
const TransformableGeometry* Geometry::AsTransformableGeometry() const { return nullptr; }
MeshGeometry* Geometry::AsMeshGeometry() { return nullptr; }
const MeshGeometry* Geometry::AsMeshGeometry() const { return nullptr; }
TexturedGeometry* Geometry::AsTexturedGeometry() { return nullptr; }
const TexturedGeometry* Geometry::AsTexturedGeometry() const { return nullptr; }
ParametricGeometry* Geometry::AsParametricGeometry() { return nullptr; }
const ParametricGeometry* Geometry::AsParametricGeometry() const { return nullptr; }
RectangleGeometry* Geometry::AsRectangleGeometry() { return nullptr; }
const RectangleGeometry* Geometry::AsRectangleGeometry() const { return nullptr; }
CurveGeometry* Geometry::AsCurveGeometry() { return nullptr; }
const CurveGeometry* Geometry::AsCurveGeometry() const { return nullptr; }
PointGeometry* Geometry::AsPointGeometry() { return nullptr; }
const PointGeometry* Geometry::AsPointGeometry() const { return nullptr; }
SphereGeometry* Geometry::AsSphereGeometry() { return nullptr; }
const SphereGeometry* Geometry::AsSphereGeometry() const { return nullptr; }
CylinderGeometry* Geometry::AsCylinderGeometry() { return nullptr; }
const CylinderGeometry* Geometry::AsCylinderGeometry() const { return nullptr; }
DrawingGeometry* Geometry::AsDrawingGeometry() { return nullptr; }
const DrawingGeometry* Geometry::AsDrawingGeometry() const { return nullptr; }
Viewpoint* Geometry::AsViewpoint() { return nullptr; }
const Viewpoint* Geometry::AsViewpoint() const { return nullptr; }
TextBoxGeometry* Geometry::AsTextBoxGeometry() { return nullptr; }
const TextBoxGeometry* Geometry::AsTextBoxGeometry() const { return nullptr; }
CuboidGeometry* Geometry::AsCuboidGeometry() { return nullptr; }
const CuboidGeometry* Geometry::AsCuboidGeometry() const { return nullptr; }

Vec3d Geometry::GetVertexPosition(const ComponentID&) const { return {}; }
Curve3d Geometry::GetComponentShape(const ComponentID&) const { return {}; }
LineSeg3d Geometry::GetEdgeSegment(const ComponentID&) const { return {}; }
SplineImpl<Vec3d> Geometry::GetCurveSegmentSpline(const ComponentID&) const { return {}; }
Tri3d Geometry::GetFaceTriangle(const ComponentID&) const { return {}; }
std::array<Vec3d, 4> Geometry::GetBoxFaceCorners(const ComponentID&) const { return {}; }
const MeshGeometry* Geometry::GetRegionMesh(const ComponentID&) const { return nullptr; }

void Geometry::ForEachVertex(const std::function<void(const Vec3d&)>&) const {}
void Geometry::ForEachEdge(const std::function<void(const LineSeg3d&)>&) const {}
void Geometry::ForEachCurveSegment(const std::function<void(const SplineImpl<Vec3d>&)>&) const {}
void Geometry::ForEachTriangle(const std::function<void(const Tri3d&)>&) const {}
void Geometry::ForEachRegionMesh(const std::function<void(const MeshGeometry*)>&) const {}

bool Geometry::HasVertices() const { return false; }
bool Geometry::HasEdges() const { return false; }
bool Geometry::HasCurveSegments() const { return false; }
bool Geometry::HasFaces() const { return false; }
bool Geometry::HasBoxFaces() const { return false; }
bool Geometry::HasDrawingPoints() const { return false; }
bool Geometry::HasDrawingShapes() const { return false; }
bool Geometry::HasDrawingRegions() const { return false; }

int Geometry::GetComponentCount(int) const { return 0; }

std::vector<ComponentID> Geometry::GetAllComponentIDs(int objectId, int geometryIndex, int kindMask) const {
    std::vector<ComponentID> ids;
    for (int kind = ComponentVertex; kind <= ComponentBoxFace; kind <<= 1) {
        if ((kindMask & kind) == 0) continue;
        const int count = GetComponentCount(kind);
        for (int i = 0; i < count; ++i) ids.emplace_back(objectId, kind, geometryIndex, i);
    }
    return ids;
}

std::vector<ComponentID> Geometry::GetAffectedComponentIDs(const std::vector<ComponentID>&) const { return {}; }
std::vector<int> Geometry::GetConnectedVertexIndices(const std::vector<ComponentID>&) const { return {}; }
std::vector<int> Geometry::GetConnectedEdgeIndices(const std::vector<ComponentID>&) const { return {}; }
std::vector<int> Geometry::GetConnectedCurveSegmentIndices(const std::vector<ComponentID>&) const { return {}; }
std::vector<int> Geometry::GetConnectedFaceIndices(const std::vector<ComponentID>&) const { return {}; }
std::vector<int> Geometry::GetConnectedDrawingPointIndices(const std::vector<ComponentID>&) const { return {}; }
std::vector<int> Geometry::GetConnectedDrawingShapeIndices(const std::vector<ComponentID>&) const { return {}; }
std::vector<int> Geometry::GetConnectedDrawingRegionIndices(const std::vector<ComponentID>&) const { return {}; }

float Geometry::GetBoundingRadius() const { ThrowUnsupportedOperation(typeid(*this), "GetBoundingRadius"); }

BoundingBoxImpl<Vec3d> Geometry::GetBoundingBox(const std::vector<ComponentID>&) const {
    ThrowUnsupportedOperation(typeid(*this), "GetBoundingBox");
}

BoundingBoxImpl<Vec3d> Geometry::GetBoundingBox() const { ThrowUnsupportedOperation(typeid(*this), "GetBoundingBox"); }

BoundingSphereImpl<Vec3d> Geometry::GetBoundingSphere() const {
    ThrowUnsupportedOperation(typeid(*this), "GetBoundingSphere");
}

BoundingBoxImpl<Vec3d> Geometry::GetBoundingBoxAlongAxes(const std::vector<ComponentID>&, const Vec3d&, const Vec3d&,
                                                         const Vec3d&) const {
    ThrowUnsupportedOperation(typeid(*this), "GetBoundingBoxAlongAxes");
}

double Geometry::GetFurthestDistanceFromPoint(const Vec3d&, const std::vector<ComponentID>&) const {
    ThrowUnsupportedOperation(typeid(*this), "GetFurthestDistanceFromPoint");
}

double Geometry::GetFurthestDistanceFromPoint(const Vec3d&) const {
    ThrowUnsupportedOperation(typeid(*this), "GetFurthestDistanceFromPoint");
}

double Geometry::GetFurthestSignedDistanceInDirection(const Vec3d&, const std::vector<ComponentID>&) const {
    ThrowUnsupportedOperation(typeid(*this), "GetFurthestSignedDistanceInDirection");
}

double Geometry::GetFurthestSignedDistanceInDirection(const Vec3d&) const {
    ThrowUnsupportedOperation(typeid(*this), "GetFurthestSignedDistanceInDirection");
}

std::pair<Vec3d, double> Geometry::GetCentroid(const std::vector<ComponentID>&) const {
    ThrowUnsupportedOperation(typeid(*this), "GetCentroid");
}

std::pair<Vec3d, double> Geometry::GetCentroid() const { ThrowUnsupportedOperation(typeid(*this), "GetCentroid"); }

ComponentID Geometry::GetComponentID(const PickRay&, int, bool, Vec3d*, Vec3d*) const {
    ThrowUnsupportedOperation(typeid(*this), "GetComponentID");
}

std::vector<ComponentHit> Geometry::GetComponentHits(const PickRay&, int, bool) const {
    ThrowUnsupportedOperation(typeid(*this), "GetComponentHits");
}

std::vector<ComponentID> Geometry::GetComponentIDs(const PickBeam&, int, bool) const {
    ThrowUnsupportedOperation(typeid(*this), "GetComponentIDs");
}

Vec3f Geometry::GetRandomPoint(vq::UniformRandomInterface&) const {
    ThrowUnsupportedOperation(typeid(*this), "GetRandomPoint");
}

bool Geometry::HasSameStructure(const Geometry*) const { ThrowUnsupportedOperation(typeid(*this), "HasSameStructure"); }

bool Geometry::IsEqual(const Geometry*, double) const { ThrowUnsupportedOperation(typeid(*this), "IsEqual"); }

bool Geometry::IsEqual(const Geometry* other) const { return IsEqual(other, 1e-6); }

BoundingBoxImpl<Vec3f> Geometry::GetBoundingBoxf() const {
    // A coordinate beyond the float range (the empty box's) becomes an infinity.
    const BoundingBoxImpl<Vec3d> box = GetBoundingBox();
    return {Vec3f(box.min), Vec3f(box.max)};
}

BoundingSphereImpl<Vec3f> Geometry::GetBoundingSpheref() const {
    const BoundingSphereImpl<Vec3d> sphere = GetBoundingSphere();
    return {Vec3f(sphere.centre), static_cast<float>(sphere.radius)};
}

bool Geometry::HasComponentsOfKinds(int kindMask) const {
    return ((kindMask & ComponentVertex) && HasVertices()) || ((kindMask & ComponentEdge) && HasEdges()) ||
           ((kindMask & ComponentCurve) && HasCurveSegments()) || ((kindMask & ComponentFace) && HasFaces()) ||
           ((kindMask & ComponentPoint) && HasDrawingPoints()) ||
           ((kindMask & ComponentShape) && HasDrawingShapes()) ||
           ((kindMask & ComponentRegion) && HasDrawingRegions());
}

double Geometry::GetFurthestSignedDistanceFromPlane(const Plane3d& plane) const {
    return GetFurthestSignedDistanceInDirection(plane.normal) - plane.normal.Dot(plane.point);
}

double Geometry::GetFurthestSignedDistanceFromPlane(const Plane3d& plane, const std::vector<ComponentID>& ids) const {
    return GetFurthestSignedDistanceInDirection(plane.normal, ids) - plane.normal.Dot(plane.point);
}

bool GeometriesDiffer(const Geometry* a, const Geometry* b) {
    if (a == nullptr || b == nullptr) return a != b;
    return !a->IsEqual(b, 1e-6);
}

bool GeometryStructuresDiffer(const Geometry* a, const Geometry* b) {
    if (a == nullptr || b == nullptr) return a != b;
    return !a->HasSameStructure(b);
}

}  // namespace geometry
