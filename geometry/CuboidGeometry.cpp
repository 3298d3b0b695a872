#include "geometry/CuboidGeometry.h"

#include "geometry/GeometryXml.h"
#include "geometry/NearestPickTracker.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "core/TextValues.h"
#include "core/XmlTree.h"
#include "math/Axis3d.h"
#include "math/Curve3d.h"
#include "math/Plane3d.h"
#include "math/Quad3d.h"
#include "math/Segment3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geometry {

namespace {

constexpr int kCornerCount = 8;
constexpr int kEdgeCount = 12;
constexpr int kFaceCount = 6;

constexpr int kEdgeCorners[kEdgeCount][2] = {{0, 1}, {1, 3}, {3, 2}, {2, 0}, {4, 5}, {5, 7},
                                             {7, 6}, {6, 4}, {0, 4}, {1, 5}, {3, 7}, {2, 6}};

constexpr int kFaceCorners[kFaceCount][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {1, 3, 7, 5},
                                             {0, 4, 6, 2}, {3, 2, 6, 7}, {1, 5, 4, 0}};

bool IsCornerIndex(int i) { return i >= 0 && i < kCornerCount; }
bool IsEdgeIndex(int i) { return i >= 0 && i < kEdgeCount; }
bool IsFaceIndex(int i) { return i >= 0 && i < kFaceCount; }

std::array<Vec3d, 8> CornersOf(const Vec3d& m, const Vec3d& n) {
    std::array<Vec3d, 8> corners;
    for (int i = 0; i < kCornerCount; ++i) {
        corners[static_cast<std::size_t>(i)] = Vec3d((i & 2) ? n.x : m.x, (i & 4) ? n.y : m.y, (i & 1) ? n.z : m.z);
    }
    return corners;
}

const std::array<Vec3d, 8>& UnitCorners() {
    static const std::array<Vec3d, 8> corners = CornersOf(Vec3d(0, 0, 0), Vec3d(1, 1, 1));
    return corners;
}

// The corners the list names, with repetitions, in list order.
template <class Fn>
void ForEachCornerOf(const std::vector<ComponentID>& ids, Fn&& fn) {
    for (const ComponentID& id : ids) {
        switch (id.kind) {
            case GeometryEnums::ComponentObject:
                for (int i = 0; i < kCornerCount; ++i) fn(i);
                break;
            case GeometryEnums::ComponentVertex:
                if (IsCornerIndex(id.index)) fn(id.index);
                break;
            case GeometryEnums::ComponentEdge:
                if (IsEdgeIndex(id.index)) {
                    fn(kEdgeCorners[id.index][0]);
                    fn(kEdgeCorners[id.index][1]);
                }
                break;
            case GeometryEnums::ComponentBoxFace:
                if (IsFaceIndex(id.index)) {
                    for (const int corner : kFaceCorners[id.index]) fn(corner);
                }
                break;
            default:
                break;
        }
    }
}

bool ContainsWholeObject(const std::vector<ComponentID>& ids) {
    return std::any_of(ids.begin(), ids.end(),
                       [](const ComponentID& id) { return id.kind == GeometryEnums::ComponentObject; });
}

ComponentHit MakeHit(const PickRay& ray, const ComponentID& id, const Vec3d& point) {
    ComponentHit hit;
    hit.id = id;
    hit.hitPoint = point;
    hit.distance = (point - ray.origin).Dot(ray.direction);
    hit.snapPoint = point;
    return hit;
}

}  // namespace

CuboidGeometry::CuboidGeometry() : corners_(UnitCorners()) {}

CuboidGeometry::CuboidGeometry(const std::array<Vec3d, 8>& corners) : corners_(corners) {}

CuboidGeometry::CuboidGeometry(const BoundingBoxImpl<Vec3d>& box) : corners_(CornersOf(box.min, box.max)) {}

CuboidGeometry::CuboidGeometry(const CuboidGeometry& other) : TransformableGeometry(other), corners_(other.corners_) {}

CuboidGeometry::~CuboidGeometry() = default;

Vec3d CuboidGeometry::GetCorner(int index) const {
    return IsCornerIndex(index) ? corners_[static_cast<std::size_t>(index)] : Vec3d();
}

Quad3d CuboidGeometry::GetFaceQuad(int face) const {
    if (!IsFaceIndex(face)) return {};
    const int* c = kFaceCorners[face];
    return Quad3d(corners_[c[0]], corners_[c[1]], corners_[c[2]], corners_[c[3]]);
}

std::vector<Quad3d> CuboidGeometry::GetFaceQuads() const {
    std::vector<Quad3d> quads;
    quads.reserve(kFaceCount);
    for (int face = 0; face < kFaceCount; ++face) quads.push_back(GetFaceQuad(face));
    return quads;
}

bool CuboidGeometry::ContainsPoint(const Vec3d& point) const {
    for (int face = 0; face < kFaceCount; ++face) {
        if (GetFaceQuad(face).GetPlane().SignedDistance(point) > 0.0) return false;
    }
    return true;
}

bool CuboidGeometry::IsHitByRay(const PickRay& ray, bool edgesOnly) const {
    for (int face = 0; face < kFaceCount; ++face) {
        if (ray.TestQuad(GetFaceQuad(face), edgesOnly, nullptr)) return true;
    }
    return false;
}

bool CuboidGeometry::LiesInBeam(const PickBeam& beam, bool edgesOnly) const {
    for (int face = 0; face < kFaceCount; ++face) {
        const bool inside = beam.ContainsQuad(GetFaceQuad(face), edgesOnly);
        if (beam.IsCrossing() && inside) return true;
        if (!beam.IsCrossing() && !inside) return false;
    }
    return !beam.IsCrossing();
}

Geometry* CuboidGeometry::Clone() const { return new CuboidGeometry(*this); }

std::string CuboidGeometry::GetTypeName() const { return "CuboidGeometry"; }

bool CuboidGeometry::ReadXml(const xml::Group* group) {
    if (group == nullptr) return false;
    const xml::Element* element = group->GetElement("Vertices");
    if (element != nullptr) {
        std::vector<double> numbers;
        ParseNumberList(element->GetValue(), ',', 0.0, numbers);
        if (numbers.size() == 3 * kCornerCount) {
            for (std::size_t i = 0; i < kCornerCount; ++i) {
                corners_[i] = Vec3d(numbers[3 * i], numbers[3 * i + 1], numbers[3 * i + 2]);
            }
            return true;
        }
    }
    corners_ = UnitCorners();
    return element != nullptr;
}

bool CuboidGeometry::WriteXml(xml::Group* group) const {
    if (!Geometry::WriteXml(group)) return false;
    std::vector<double> numbers;
    numbers.reserve(3 * kCornerCount);
    for (const Vec3d& corner : corners_) {
        numbers.push_back(corner.x);
        numbers.push_back(corner.y);
        numbers.push_back(corner.z);
    }
    group->AddElement(MakeDoubleListElement("Vertices", numbers));
    return true;
}

CuboidGeometry* CuboidGeometry::AsCuboidGeometry() { return this; }

const CuboidGeometry* CuboidGeometry::AsCuboidGeometry() const { return this; }

Vec3d CuboidGeometry::GetVertexPosition(const ComponentID& id) const {
    return id.kind == ComponentVertex ? GetCorner(id.index) : Vec3d();
}

Curve3d CuboidGeometry::GetComponentShape(const ComponentID& id) const {
    Curve3d shape;
    shape.SetLine(GetEdgeSegment(id));
    return shape;
}

LineSeg3d CuboidGeometry::GetEdgeSegment(const ComponentID& id) const {
    if (id.kind != ComponentEdge || !IsEdgeIndex(id.index)) return {};
    return LineSeg3d(corners_[kEdgeCorners[id.index][0]], corners_[kEdgeCorners[id.index][1]]);
}

std::array<Vec3d, 4> CuboidGeometry::GetBoxFaceCorners(const ComponentID& id) const {
    if (id.kind != ComponentBoxFace || !IsFaceIndex(id.index)) return {};
    const Quad3d quad = GetFaceQuad(id.index);
    return {quad.p0, quad.p1, quad.p2, quad.p3};
}

bool CuboidGeometry::HasVertices() const { return true; }

bool CuboidGeometry::HasEdges() const { return true; }

bool CuboidGeometry::HasBoxFaces() const { return true; }

float CuboidGeometry::GetBoundingRadius() const {
    return static_cast<float>(GetFurthestDistanceFromPoint(GetCentroid().first));
}

BoundingBoxImpl<Vec3d> CuboidGeometry::GetBoundingBox(const std::vector<ComponentID>& ids) const {
    BoundingBoxImpl<Vec3d> box;
    ForEachCornerOf(ids, [&](int i) { box.ExpandToInclude(corners_[static_cast<std::size_t>(i)]); });
    return box;
}

BoundingBoxImpl<Vec3d> CuboidGeometry::GetBoundingBox() const { return GetBoundingBox({ComponentID::S_WholeObject()}); }

BoundingSphereImpl<Vec3d> CuboidGeometry::GetBoundingSphere() const {
    const Vec3d centre = GetCentroid().first;
    double radius = 0.0;
    for (const Vec3d& corner : corners_) radius = std::max(radius, (corner - centre).Length());
    return {centre, radius};
}

BoundingBoxImpl<Vec3d> CuboidGeometry::GetBoundingBoxAlongAxes(const std::vector<ComponentID>& ids,
                                                               const Vec3d& xAxis, const Vec3d& yAxis,
                                                               const Vec3d& zAxis) const {
    BoundingBoxImpl<Vec3d> box;
    ForEachCornerOf(ids, [&](int i) {
        const Vec3d& c = corners_[static_cast<std::size_t>(i)];
        box.ExpandToInclude(Vec3d(c.Dot(xAxis), c.Dot(yAxis), c.Dot(zAxis)));
    });
    return box;
}

double CuboidGeometry::GetFurthestDistanceFromPoint(const Vec3d& point, const std::vector<ComponentID>& ids) const {
    double furthest = -std::numeric_limits<double>::infinity();
    ForEachCornerOf(ids, [&](int i) {
        furthest = std::max(furthest, (corners_[static_cast<std::size_t>(i)] - point).Length());
    });
    return furthest;
}

double CuboidGeometry::GetFurthestDistanceFromPoint(const Vec3d& point) const {
    return GetFurthestDistanceFromPoint(point, {ComponentID::S_WholeObject()});
}

double CuboidGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction,
                                                            const std::vector<ComponentID>& ids) const {
    double furthest = -std::numeric_limits<double>::infinity();
    ForEachCornerOf(ids, [&](int i) {
        furthest = std::max(furthest, corners_[static_cast<std::size_t>(i)].Dot(direction));
    });
    return furthest;
}

double CuboidGeometry::GetFurthestSignedDistanceInDirection(const Vec3d& direction) const {
    return GetFurthestSignedDistanceInDirection(direction, {ComponentID::S_WholeObject()});
}

std::pair<Vec3d, double> CuboidGeometry::GetCentroid(const std::vector<ComponentID>& ids) const {
    Vec3d sum;
    double weight = 0.0;
    const auto add = [&](const Vec3d& point, double w) {
        sum += point * w;
        weight += w;
    };
    for (const ComponentID& id : ids) {
        switch (id.kind) {
            case ComponentObject: {
                const auto [point, w] = GetCentroid();
                add(point, w);
                break;
            }
            case ComponentVertex:
                if (IsCornerIndex(id.index)) add(corners_[static_cast<std::size_t>(id.index)], 1.0);
                break;
            case ComponentEdge:
                if (IsEdgeIndex(id.index)) {
                    const LineSeg3d edge = GetEdgeSegment(id);
                    add(Vec3d::S_Midpoint(edge.start, edge.end), (edge.end - edge.start).Length());
                }
                break;
            case ComponentBoxFace:
                if (IsFaceIndex(id.index)) {
                    const Quad3d quad = GetFaceQuad(id.index);
                    add(quad.GetCentroid().first, quad.GetArea());
                }
                break;
            default:
                break;
        }
    }
    if (weight == 0.0) return {Vec3d(), 0.0};
    return {sum / weight, weight};
}

std::pair<Vec3d, double> CuboidGeometry::GetCentroid() const {
    Vec3d sum;
    double area = 0.0;
    for (int face = 0; face < kFaceCount; ++face) {
        const Quad3d quad = GetFaceQuad(face);
        // A face weighs its area (Quad3d gives a zero-area face weight 1).
        const double faceArea = quad.GetArea();
        if (faceArea == 0.0) continue;
        sum += quad.GetCentroid().first * faceArea;
        area += faceArea;
    }
    if (area == 0.0) return {Vec3d(), 0.0};
    return {sum / area, area};
}

ComponentID CuboidGeometry::GetComponentID(const PickRay& ray, int kindMask, bool edgesOnly, Vec3d* hitPoint,
                                           Vec3d* snapPoint) const {
    ComponentID result;
    NearestPickTracker tracker(ray);
    const auto offer = [&](const Vec3d& hit, const ComponentID& id) {
        if (!tracker.Offer(hit, hitPoint)) return;
        result = id;
        if (snapPoint) *snapPoint = hit;
    };
    Vec3d hit;
    if (kindMask & ComponentObject) {
        for (int face = 0; face < kFaceCount; ++face) {
            if (ray.TestQuad(GetFaceQuad(face), edgesOnly, &hit)) offer(hit, ComponentID::S_WholeObject());
        }
    }
    if (kindMask & ComponentBoxFace) {
        for (int face = 0; face < kFaceCount; ++face) {
            if (ray.TestQuad(GetFaceQuad(face), edgesOnly, &hit)) offer(hit, {-1, ComponentBoxFace, -1, face});
        }
    }
    if (kindMask & ComponentEdge) {
        for (int edge = 0; edge < kEdgeCount; ++edge) {
            if (ray.TestSegment(GetEdgeSegment({-1, ComponentEdge, -1, edge}), &hit)) {
                offer(hit, {-1, ComponentEdge, -1, edge});
            }
        }
    }
    if (kindMask & ComponentVertex) {
        for (int corner = 0; corner < kCornerCount; ++corner) {
            if (ray.TestPoint(corners_[static_cast<std::size_t>(corner)], &hit)) {
                offer(hit, {-1, ComponentVertex, -1, corner});
            }
        }
    }
    return result;
}

std::vector<ComponentHit> CuboidGeometry::GetComponentHits(const PickRay& ray, int kindMask, bool edgesOnly) const {
    std::vector<ComponentHit> hits;
    Vec3d hit;
    if (kindMask & ComponentObject) {
        for (int face = 0; face < kFaceCount; ++face) {
            if (ray.TestQuad(GetFaceQuad(face), edgesOnly, &hit)) {
                hits.push_back(MakeHit(ray, ComponentID::S_WholeObject(), hit));
            }
        }
    }
    if (kindMask & ComponentBoxFace) {
        for (int face = 0; face < kFaceCount; ++face) {
            if (ray.TestQuad(GetFaceQuad(face), edgesOnly, &hit)) {
                hits.push_back(MakeHit(ray, {-1, ComponentBoxFace, -1, face}, hit));
            }
        }
    }
    if (kindMask & ComponentEdge) {
        for (int edge = 0; edge < kEdgeCount; ++edge) {
            if (ray.TestSegment(GetEdgeSegment({-1, ComponentEdge, -1, edge}), &hit)) {
                hits.push_back(MakeHit(ray, {-1, ComponentEdge, -1, edge}, hit));
            }
        }
    }
    if (kindMask & ComponentVertex) {
        for (int corner = 0; corner < kCornerCount; ++corner) {
            if (ray.TestPoint(corners_[static_cast<std::size_t>(corner)], &hit)) {
                hits.push_back(MakeHit(ray, {-1, ComponentVertex, -1, corner}, hit));
            }
        }
    }
    return hits;
}

std::vector<ComponentID> CuboidGeometry::GetComponentIDs(const PickBeam& beam, int kindMask, bool edgesOnly) const {
    std::vector<ComponentID> ids;
    if ((kindMask & ComponentObject) && LiesInBeam(beam, edgesOnly)) ids.push_back(ComponentID::S_WholeObject());
    if (kindMask & ComponentBoxFace) {
        for (int face = 0; face < kFaceCount; ++face) {
            if (beam.ContainsQuad(GetFaceQuad(face), edgesOnly)) ids.emplace_back(-1, ComponentBoxFace, -1, face);
        }
    }
    if (kindMask & ComponentEdge) {
        for (int edge = 0; edge < kEdgeCount; ++edge) {
            if (beam.ContainsSegment(GetEdgeSegment({-1, ComponentEdge, -1, edge}))) {
                ids.emplace_back(-1, ComponentEdge, -1, edge);
            }
        }
    }
    if (kindMask & ComponentVertex) {
        for (int corner = 0; corner < kCornerCount; ++corner) {
            if (beam.ContainsPoint(corners_[static_cast<std::size_t>(corner)])) {
                ids.emplace_back(-1, ComponentVertex, -1, corner);
            }
        }
    }
    return ids;
}

bool CuboidGeometry::HasSameStructure(const Geometry* other) const {
    return other != nullptr && other->AsCuboidGeometry() != nullptr;
}

bool CuboidGeometry::IsEqual(const Geometry* other, double tolerance) const {
    if (other == this) return true;
    if (!HasSameStructure(other)) return false;
    const CuboidGeometry* box = other->AsCuboidGeometry();
    for (std::size_t i = 0; i < kCornerCount; ++i) {
        const double d2 = (corners_[i] - box->corners_[i]).LengthSquared();
        if (!(d2 >= -tolerance && d2 <= tolerance)) return false;
    }
    return true;
}

template <class Fn>
void CuboidGeometry::ForEachListedCorner(const std::vector<ComponentID>& ids, Fn&& fn) {
    bool listed[kCornerCount] = {};
    ForEachCornerOf(ids, [&](int i) { listed[i] = true; });
    for (std::size_t i = 0; i < kCornerCount; ++i) {
        if (listed[i]) fn(corners_[i]);
    }
}

void CuboidGeometry::Translate(const Vec3d& delta) { TranslateComponents({ComponentID::S_WholeObject()}, delta); }

void CuboidGeometry::TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) {
    ForEachListedCorner(ids, [&](Vec3d& p) { p += delta; });
}

void CuboidGeometry::ScaleAbout(const Vec3d& centre, double factor) {
    ScaleComponentsAbout({ComponentID::S_WholeObject()}, centre, factor);
}

void CuboidGeometry::ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre, double factor) {
    ForEachListedCorner(ids, [&](Vec3d& p) { p = ScalePointAbout(p, centre, factor); });
}

void CuboidGeometry::ScaleAlong(const Axis3d& axis, double factor) {
    ScaleComponentsAlong({ComponentID::S_WholeObject()}, axis, factor);
}

void CuboidGeometry::ScaleComponentsAlong(const std::vector<ComponentID>& ids, const Axis3d& axis, double factor) {
    ForEachListedCorner(ids, [&](Vec3d& p) { p = ScalePointAlong(p, axis, factor); });
}

void CuboidGeometry::TransformAbout(const Vec3d& centre, const Matrix4d& matrix) {
    TransformComponentsAbout({ComponentID::S_WholeObject()}, centre, matrix);
}

void CuboidGeometry::TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre,
                                              const Matrix4d& matrix) {
    ForEachListedCorner(ids, [&](Vec3d& p) { p = TransformPointAbout(p, centre, matrix); });
}

void CuboidGeometry::MirrorAcross(const Plane3d& plane) { MirrorComponentsAcross({ComponentID::S_WholeObject()}, plane); }

void CuboidGeometry::MirrorComponentsAcross(const std::vector<ComponentID>& ids, const Plane3d& plane) {
    ForEachListedCorner(ids, [&](Vec3d& p) { p = plane.MirrorPoint(p); });
    if (ContainsWholeObject(ids)) {
        // A mirror image turns the box inside out; swapping these corners
        // restores the corner order and with it the outward winding.
        std::swap(corners_[1], corners_[2]);
        std::swap(corners_[5], corners_[6]);
    }
}

bool CuboidGeometry::FlattenPosition(const Vec3d& normal, double offset) {
    Vec3d shift;
    if (!GetFlattenShift(GetCentroid().first, normal, offset, shift)) return false;
    Translate(shift);
    return true;
}

bool CuboidGeometry::FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal,
                                               double offset) {
    bool moved = false;
    ForEachListedCorner(ids, [&](Vec3d& p) {
        Vec3d shift;
        if (GetFlattenShift(p, normal, offset, shift)) {
            p += shift;
            moved = true;
        }
    });
    return moved;
}

bool CuboidGeometry::DeletesWholeObject(const std::vector<ComponentID>&) const { return false; }

void CuboidGeometry::DeleteComponents(const std::vector<ComponentID>&) {}

std::vector<ComponentID> CuboidGeometry::SplitComponents(const std::vector<ComponentID>&) { return {}; }

std::vector<ComponentID> CuboidGeometry::GrowComponents(const std::vector<ComponentID>&, const Vec3d&) { return {}; }

bool CuboidGeometry::CanCut() const { return false; }

bool CuboidGeometry::CanCutComponents(const std::vector<ComponentID>&) const { return false; }

void CuboidGeometry::Cut(const Plane3d&) {}

void CuboidGeometry::CutComponents(const std::vector<ComponentID>&, std::vector<ComponentID>&, const Plane3d&) {}

bool CuboidGeometry::SetEdgeLengths(const std::vector<ComponentID>&, double) { return false; }

}  // namespace geometry
