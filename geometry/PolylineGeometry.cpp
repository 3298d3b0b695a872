#include "geometry/PolylineGeometry.h"

#include "geometry/GeometryXml.h"
#include "geometry/NearestPickTracker.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "core/Exception.h"
#include "core/TextValues.h"
#include "core/XmlTree.h"
#include "math/Axis3d.h"
#include "math/Matrix4d.h"
#include "math/Plane3d.h"

#include <algorithm>
#include <utility>

namespace geometry {

PolylineGeometry::~PolylineGeometry() = default;

bool PolylineGeometry::ReadXml(const xml::Group* group) {
    length_ = 0.0;
    if (!Geometry::ReadXml(group)) return false;
    const xml::Node* curveNode = group->GetNode("CurveData");
    const xml::Group* curveData = curveNode ? curveNode->AsGroup() : nullptr;
    if (curveData == nullptr) throw vq::Exception("Unable to read curve data.");

    std::vector<double> numbers;
    const xml::Node* rawNode = curveData->GetNode("RawPoints");
    if (const xml::Element* raw = rawNode ? rawNode->AsElement() : nullptr) {
        ParseNumberList(raw->GetValue(), ',', 0.0, numbers);
    }
    std::vector<Vec3d> points;
    points.reserve(numbers.size() / 3);
    for (std::size_t i = 0; i + 2 < numbers.size(); i += 3) {
        points.emplace_back(numbers[i], numbers[i + 1], numbers[i + 2]);
    }
    PolylineGeometry::SetVertices(std::move(points));
    return true;
}

bool PolylineGeometry::WriteXml(xml::Group* group) const {
    if (!Geometry::WriteXml(group)) return false;
    std::vector<double> numbers;
    numbers.reserve(3 * vertices_.size());
    for (const Vec3d& v : vertices_) {
        numbers.push_back(v.x);
        numbers.push_back(v.y);
        numbers.push_back(v.z);
    }
    group->AddGroup("CurveData")->AddElement(MakeDoubleListElement("RawPoints", numbers));
    return true;
}

Vec3d PolylineGeometry::GetVertexPosition(const ComponentID& id) const {
    if (id.kind != ComponentVertex || !IsVertexIndex(id.index)) return {};
    return vertices_[static_cast<std::size_t>(id.index)];
}

void PolylineGeometry::ForEachVertex(const std::function<void(const Vec3d&)>& fn) const {
    for (const Vec3d& v : vertices_) fn(v);
}

bool PolylineGeometry::HasVertices() const { return !vertices_.empty(); }

bool PolylineGeometry::IsEqual(const Geometry* other, double tolerance) const {
    if (other == this) return true;
    if (other == nullptr || !HasSameStructure(other)) return false;
    const CurveGeometry* curve = other->AsCurveGeometry();
    const PolylineGeometry* polyline = curve ? curve->AsPolylineGeometry() : nullptr;
    if (polyline == nullptr || polyline->vertices_.size() != vertices_.size()) return false;
    for (std::size_t i = 0; i < vertices_.size(); ++i) {
        if ((vertices_[i] - polyline->vertices_[i]).LengthSquared() > tolerance) return false;
    }
    return true;
}

PolylineGeometry* PolylineGeometry::AsPolylineGeometry() { return this; }
const PolylineGeometry* PolylineGeometry::AsPolylineGeometry() const { return this; }

Vec3f PolylineGeometry::GetStartPoint() const { return vertices_.empty() ? Vec3f() : Vec3f(vertices_.front()); }
Vec3f PolylineGeometry::GetEndPoint() const { return vertices_.empty() ? Vec3f() : Vec3f(vertices_.back()); }

void PolylineGeometry::Reverse() { SetVertices(std::vector<Vec3d>(vertices_.rbegin(), vertices_.rend())); }

LineStripGeometry* PolylineGeometry::AsLineStripGeometry() { return nullptr; }
const LineStripGeometry* PolylineGeometry::AsLineStripGeometry() const { return nullptr; }

void PolylineGeometry::SetVertex(int index, const Vec3d& point) {
    if (!IsVertexIndex(index)) return;
    vertices_[static_cast<std::size_t>(index)] = point;
    UpdateCurveData();
    UpdateBounds();
}

void PolylineGeometry::SetVertices(std::vector<Vec3d> points) {
    vertices_ = std::move(points);
    UpdateCurveData();
    UpdateBounds();
}

void PolylineGeometry::InsertVertex(int index, const Vec3d& point) {
    if (index < 0 || index > GetVertexCount()) return;
    vertices_.insert(vertices_.begin() + index, point);
    OnVertexInserted(index);
    ExpandBounds(point);
}

void PolylineGeometry::AppendVertex(const Vec3d& point) {
    vertices_.push_back(point);
    OnVertexInserted(GetVertexCount() - 1);
    ExpandBounds(point);
}

void PolylineGeometry::PrependVertex(const Vec3d& point) {
    vertices_.insert(vertices_.begin(), point);
    OnVertexInserted(0);
    ExpandBounds(point);
}

void PolylineGeometry::RemoveVertex(int index) {
    if (!IsVertexIndex(index)) return;
    vertices_.erase(vertices_.begin() + index);
    OnVertexRemoved(index);
    UpdateBounds();
}

void PolylineGeometry::TranslateVertex(int index, const Vec3d& delta) {
    if (!IsVertexIndex(index)) return;
    vertices_[static_cast<std::size_t>(index)] += delta;
    OnVertexMoved(index);
    UpdateBounds();
}

std::vector<Vec3d> PolylineGeometry::GetSimplifiedVertices() const {
    if (vertices_.size() <= 2) return vertices_;
    std::vector<Vec3d> out = {vertices_[0], vertices_[1]};
    Vec3d direction = (vertices_[1] - vertices_[0]).GetNormalized();
    for (std::size_t i = 2; i < vertices_.size(); ++i) {
        const Vec3d& p = vertices_[i];
        const Vec3d v = p - out[out.size() - 2];
        const Vec3d e = v - direction * direction.Dot(v);
        const double squared = e.LengthSquared();
        if (squared * squared < 1e-6) {
            out.back() = p;
            continue;
        }
        out.push_back(p);
        const Vec3d next = out[out.size() - 1] - out[out.size() - 2];
        if (next.LengthSquared() > 0.0) direction = next.GetNormalized();
    }
    return out;
}

std::vector<int> PolylineGeometry::GetEditedVertexIndices(const std::vector<ComponentID>& ids) const {
    std::vector<int> indices;
    const int n = GetVertexCount();
    for (const ComponentID& id : ids) {
        if (id.kind == ComponentVertex && IsVertexIndex(id.index)) {
            indices.push_back(id.index);
        } else if ((id.kind == ComponentEdge || id.kind == ComponentCurve) && id.index >= 0 && id.index < n - 1) {
            indices.push_back(id.index);
            indices.push_back(id.index + 1);
        }
    }
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    return indices;
}

std::vector<ComponentHit> PolylineGeometry::GetVertexHits(const PickRay& ray) const {
    std::vector<ComponentHit> hits;
    if (!ray.TestBox(GetCachedBoundingBox())) return hits;
    for (int i = 0; i < GetVertexCount(); ++i) {
        Vec3d hit, snap;
        if (!PickVertex(i, ray, &hit, &snap)) continue;
        ComponentHit h;
        h.id = ComponentID(-1, ComponentVertex, -1, i);
        h.hitPoint = hit;
        h.distance = (hit - ray.origin).Dot(ray.direction);
        h.snapPoint = snap;
        hits.push_back(h);
    }
    return hits;
}

int PolylineGeometry::GetPickedVertex(const PickRay& ray, Vec3d* hit, Vec3d* snap) const {
    if (!ray.TestBox(GetCachedBoundingBox())) return -1;
    NearestPickTracker tracker(ray);
    int best = -1;
    for (int i = 0; i < GetVertexCount(); ++i) {
        Vec3d h, s;
        if (PickVertex(i, ray, &h, &s) && tracker.Offer(h, hit)) {
            best = i;
            if (snap) *snap = s;
        }
    }
    return best;
}

std::vector<int> PolylineGeometry::GetVerticesInRegion(const PickBeam& beam) const {
    std::vector<int> indices;
    if (!beam.OverlapsBox(GetCachedBoundingBox())) return indices;
    for (int i = 0; i < GetVertexCount(); ++i) {
        if (IsVertexInRegion(i, beam)) indices.push_back(i);
    }
    return indices;
}

template <class Fn>
void PolylineGeometry::EditListedVertices(const std::vector<ComponentID>& ids, Fn&& fn) {
    for (const int i : GetEditedVertexIndices(ids)) {
        Vec3d& v = vertices_[static_cast<std::size_t>(i)];
        v = fn(v);
    }
    UpdateCurveData();
    UpdateBounds();
}

void PolylineGeometry::Translate(const Vec3d& delta) {
    for (Vec3d& v : vertices_) v += delta;
    OnTranslated(delta);
    TranslateBounds(delta);
}

void PolylineGeometry::TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) {
    EditListedVertices(ids, [&](const Vec3d& v) { return v + delta; });
}

void PolylineGeometry::ScaleAbout(const Vec3d& centre, double factor) {
    for (Vec3d& v : vertices_) v = ScalePointAbout(v, centre, factor);
    OnScaledAbout(centre, factor);
    UpdateBounds();
}

void PolylineGeometry::ScaleComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre, double factor) {
    EditListedVertices(ids, [&](const Vec3d& v) { return ScalePointAbout(v, centre, factor); });
}

void PolylineGeometry::ScaleAlong(const Axis3d& axis, double factor) {
    for (Vec3d& v : vertices_) v = ScalePointAlong(v, axis, factor);
    UpdateCurveData();
    UpdateBounds();
}

void PolylineGeometry::ScaleComponentsAlong(const std::vector<ComponentID>& ids, const Axis3d& axis, double factor) {
    EditListedVertices(ids, [&](const Vec3d& v) { return ScalePointAlong(v, axis, factor); });
}

void PolylineGeometry::TransformAbout(const Vec3d& centre, const Matrix4d& matrix) {
    for (Vec3d& v : vertices_) v = TransformPointAbout(v, centre, matrix);
    UpdateCurveData();
    UpdateBounds();
}

void PolylineGeometry::TransformComponentsAbout(const std::vector<ComponentID>& ids, const Vec3d& centre,
                                                const Matrix4d& matrix) {
    EditListedVertices(ids, [&](const Vec3d& v) { return TransformPointAbout(v, centre, matrix); });
}

void PolylineGeometry::MirrorAcross(const Plane3d& plane) {
    for (Vec3d& v : vertices_) v = plane.MirrorPoint(v);
    UpdateCurveData();
    UpdateBounds();
}

void PolylineGeometry::MirrorComponentsAcross(const std::vector<ComponentID>& ids, const Plane3d& plane) {
    if (ids.empty()) return;
    EditListedVertices(ids, [&](const Vec3d& v) { return plane.MirrorPoint(v); });
}

bool PolylineGeometry::FlattenPosition(const Vec3d& normal, double offset) {
    Vec3d shift;
    if (!GetFlattenShift(GetCentroid().first, normal, offset, shift)) return false;
    Translate(shift);
    return true;
}

bool PolylineGeometry::FlattenComponentsPosition(const std::vector<ComponentID>& ids, const Vec3d& normal,
                                                 double offset) {
    if (ids.empty()) return false;
    std::vector<int> indices;
    std::vector<ComponentID> others;
    for (const ComponentID& id : ids) {
        if (id.kind != ComponentVertex) {
            others.push_back(id);
        } else if (IsVertexIndex(id.index)) {
            indices.push_back(id.index);
        }
    }
    for (const int i : GetConnectedVertexIndices(others)) {
        if (IsVertexIndex(i)) indices.push_back(i);
    }
    bool moved = false;
    for (const int i : indices) {
        Vec3d shift;
        if (GetFlattenShift(vertices_[static_cast<std::size_t>(i)], normal, offset, shift)) {
            vertices_[static_cast<std::size_t>(i)] += shift;
            moved = true;
        }
    }
    UpdateCurveData();
    UpdateBounds();
    return moved;
}

}  // namespace geometry
