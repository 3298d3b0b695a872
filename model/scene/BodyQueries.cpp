#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"
#include "geometry/NearestPickTracker.h"
#include "math/Curve3d.h"
#include "math/Tri3d.h"
#include "model/scene/Body.h"

#include <algorithm>
#include <cmath>
#include <map>

using geometry::ComponentHit;
using geometry::ComponentID;

namespace {

constexpr int kHandleKinds = 0x3c00;
// Kinds 1024 and 2048 report the handle itself; 4096 and 8192 stand for the
// whole object when the mask asks for it.
constexpr int kHandleSelfKinds = 0xe00;
constexpr int kGeometryKinds = 510;

bool IsHandleKind(int kind) { return (kind & kHandleKinds) != 0 && (kind & (kind - 1)) == 0; }

void Merge(BoundingBoxImpl<Vec3d>& box, const BoundingBoxImpl<Vec3d>& other) {
    if (!other.IsValid()) return;
    box = box.IsValid() ? BoundingBoxImpl<Vec3d>::S_Union(box, other) : other;
}

BoundingBoxImpl<Vec3f> ToFloat(const BoundingBoxImpl<Vec3d>& box) { return {Vec3f(box.min), Vec3f(box.max)}; }

struct CentroidSum {
    Vec3d sum;
    double weight = 0.0;
    void Add(const std::pair<Vec3d, double>& c) {
        sum += c.first * c.second;
        weight += c.second;
    }
    std::pair<Vec3d, double> Get() const {
        if (!(weight > 0.0)) return {Vec3d(), 0.0};
        return {sum / weight, weight};
    }
};

// The second component of a hit kept in the record's handle fields: object
// id, kind, then geometry index (low half) and index (high half).
void SetSecondComponent(ComponentHit& hit, const ComponentID& second) {
    hit.handleIndex = second.objectId;
    hit.handleFlags = second.kind;
    hit.handleData = static_cast<std::int64_t>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(second.index))
                                                << 32) |
                                               static_cast<std::uint32_t>(second.geometryIndex));
}

// Hits nearest first, a distance that is not a number after all others.
bool HitBefore(const ComponentHit& a, const ComponentHit& b) {
    if (std::isnan(a.distance)) return false;
    if (std::isnan(b.distance)) return true;
    return a.distance < b.distance;
}

}  // namespace

std::vector<std::pair<std::size_t, Body::ComponentList>> Body::GroupByGeometry(const ComponentList& ids,
                                                                               bool transformable) const {
    std::map<int, ComponentList> groups;
    for (const ComponentID& id : ids) {
        if (id.geometryIndex < 0 || id.geometryIndex >= GetGeometryCount()) continue;
        groups[id.geometryIndex].push_back(id);
    }
    std::vector<std::pair<std::size_t, ComponentList>> result;
    for (auto& [index, list] : groups) {
        const geometry::Geometry* geometry = geometries_[static_cast<std::size_t>(index)].get();
        if (geometry == nullptr || (transformable && geometry->AsTransformableGeometry() == nullptr)) continue;
        result.emplace_back(static_cast<std::size_t>(index), std::move(list));
    }
    return result;
}

Body::Box Body::GetBoundingBoxd() const {
    Box box;
    if (!HasGeometry()) return box;
    for (const auto& geometry : geometries_) {
        if (geometry) Merge(box, geometry->GetBoundingBox());
    }
    if (handles_) {
        handles_->ForEachBuilt(kHandleKinds, -1, [&box](const ComponentID&, const Handle& handle) {
            for (const OverlayItem& item : handle.items) {
                if (item.geometry) Merge(box, item.geometry->GetBoundingBox());
            }
        });
    }
    return box;
}

Body::Boxf Body::GetBoundingBoxf() const { return ToFloat(GetBoundingBoxd()); }

Body::Box Body::GetComponentsBoundingBox(const ComponentList& ids) const {
    Box box;
    if (!HasGeometry()) return box;
    for (const auto& [index, list] : GroupByGeometry(ids, false)) {
        Merge(box, geometries_[index]->GetBoundingBox(list));
    }
    for (const ComponentID& id : ids) {
        if (!IsHandleKind(id.kind)) continue;
        if (const HandlePtr& handle = GetHandle(id)) {
            for (const OverlayItem& item : handle->items) {
                if (item.geometry) Merge(box, item.geometry->GetBoundingBox());
            }
        }
    }
    return box;
}

Body::Boxf Body::GetComponentsBoundingBoxf(const ComponentList& ids) const {
    return ToFloat(GetComponentsBoundingBox(ids));
}

Body::Box Body::GetBoundingBoxInAxes(const Vec3d& xAxis, const Vec3d& yAxis, const Vec3d& zAxis) const {
    Box box;
    if (!HasGeometry()) return box;
    const ComponentList whole{ComponentID::S_WholeObject()};
    for (const auto& geometry : geometries_) {
        if (geometry) Merge(box, geometry->GetBoundingBoxAlongAxes(whole, xAxis, yAxis, zAxis));
    }
    return box;
}

Body::Box Body::GetComponentsBoundingBoxInAxes(const ComponentList& ids, const Vec3d& xAxis, const Vec3d& yAxis,
                                               const Vec3d& zAxis) const {
    Box box;
    if (!HasGeometry()) return box;
    if (std::any_of(ids.begin(), ids.end(), [](const ComponentID& id) { return id.kind == 1; })) {
        return GetBoundingBoxInAxes(xAxis, yAxis, zAxis);
    }
    for (const auto& [index, list] : GroupByGeometry(ids, false)) {
        Merge(box, geometries_[index]->GetBoundingBoxAlongAxes(list, xAxis, yAxis, zAxis));
    }
    const ComponentList whole{ComponentID::S_WholeObject()};
    for (const ComponentID& id : ids) {
        if (!IsHandleKind(id.kind)) continue;
        if (const HandlePtr& handle = GetHandle(id)) {
            for (const OverlayItem& item : handle->items) {
                if (item.geometry) Merge(box, item.geometry->GetBoundingBoxAlongAxes(whole, xAxis, yAxis, zAxis));
            }
        }
    }
    return box;
}

Body::Sphere Body::GetBoundingSphered() const {
    Sphere sphere;
    if (!HasGeometry()) return sphere;
    for (const auto& geometry : geometries_) {
        if (geometry) sphere.Merge(geometry->GetBoundingSphere());
    }
    if (handles_) {
        handles_->ForEachBuilt(kHandleKinds, -1, [&sphere](const ComponentID&, const Handle& handle) {
            for (const OverlayItem& item : handle.items) {
                if (item.geometry) sphere.Merge(item.geometry->GetBoundingSphere());
            }
        });
    }
    return sphere;
}

Body::Spheref Body::GetBoundingSpheref() const {
    const Sphere sphere = GetBoundingSphered();
    return {Vec3f(sphere.centre), static_cast<float>(sphere.radius)};
}

float Body::GetBoundingRadius() const {
    const double radius = GetBoundingSphered().radius;
    return radius < 0.0 ? 0.0F : static_cast<float>(radius);
}

Body::Centroid Body::GetCentroid() const {
    CentroidSum sum;
    if (!HasGeometry()) return sum.Get();
    for (const auto& geometry : geometries_) {
        if (geometry) sum.Add(geometry->GetCentroid());
    }
    if (handles_) {
        handles_->ForEachBuilt(kHandleKinds, -1, [&sum](const ComponentID&, const Handle& handle) {
            if (!handle.movable) return;
            for (const OverlayItem& item : handle.items) {
                if (item.geometry) sum.Add(item.geometry->GetCentroid());
            }
        });
    }
    return sum.Get();
}

Body::Centroid Body::GetComponentsCentroid(const ComponentList& ids) const {
    CentroidSum sum;
    if (!HasGeometry()) return sum.Get();
    for (const auto& [index, list] : GroupByGeometry(ids, false)) sum.Add(geometries_[index]->GetCentroid(list));
    for (const ComponentID& id : ids) {
        if (!IsHandleKind(id.kind)) continue;
        if (const HandlePtr& handle = GetHandle(id)) {
            for (const OverlayItem& item : handle->items) {
                if (item.geometry) sum.Add(item.geometry->GetCentroid());
            }
        }
    }
    return sum.Get();
}

std::vector<ComponentHit> Body::GetComponentHits(const geometry::PickRay& ray, int mask, bool flag) const {
    std::vector<ComponentHit> hits;
    if (!HasGeometry()) return hits;
    for (std::size_t i = 0; i < geometries_.size(); ++i) {
        if (!geometries_[i]) continue;
        for (ComponentHit& hit : geometries_[i]->GetComponentHits(ray, mask, flag)) {
            if (ComponentID::IsIndexedKind(hit.id.kind)) hit.id.geometryIndex = static_cast<int>(i);
            hits.push_back(hit);
        }
    }
    if (handles_ && (mask & kHandleKinds) != 0) {
        handles_->ForEachBuilt(mask & kHandleKinds, -1, [&](const ComponentID& h, const Handle& handle) {
            for (std::size_t j = 0; j < handle.items.size(); ++j) {
                const OverlayItem& item = handle.items[j];
                if (!item.pickable || !item.geometry) continue;
                Vec3d p;
                Vec3d q;
                ComponentID c = item.geometry->GetComponentID(ray, kGeometryKinds, flag, &p, &q);
                if (c.kind == 0) continue;
                ComponentHit hit;
                hit.hitPoint = p;
                hit.distance = (p - ray.origin).Dot(ray.direction);
                hit.snapPoint = q;
                if ((h.kind & kHandleSelfKinds) != 0) {
                    hit.id = h;
                    c.objectId = static_cast<int>(j);
                    SetSecondComponent(hit, c);
                } else {
                    hit.id = (mask & 1) != 0 ? ComponentID::S_WholeObject() : h;
                    SetSecondComponent(hit, ComponentID());
                }
                hits.push_back(hit);
            }
        });
    }
    std::stable_sort(hits.begin(), hits.end(), HitBefore);
    hits.erase(std::unique(hits.begin(), hits.end(),
                           [](const ComponentHit& a, const ComponentHit& b) { return a.id == b.id; }),
               hits.end());
    return hits;
}

ComponentID Body::GetComponentID(const geometry::PickRay& ray, int mask, bool flag, Vec3d* hitPoint,
                                 Vec3d* secondPoint) const {
    ComponentID result;
    if (!HasGeometry()) return result;
    geometry::NearestPickTracker tracker(ray);
    for (std::size_t i = 0; i < geometries_.size(); ++i) {
        if (!geometries_[i]) continue;
        Vec3d p;
        Vec3d q;
        ComponentID c = geometries_[i]->GetComponentID(ray, mask, flag, &p, &q);
        if (ComponentID::IsIndexedKind(c.kind)) c.geometryIndex = static_cast<int>(i);
        if (c.kind == 0) continue;
        if (tracker.Offer(p, hitPoint)) {
            if (secondPoint != nullptr) *secondPoint = q;
            result = c;
        }
    }
    if (handles_ && (mask & kHandleKinds) != 0) {
        handles_->ForEachBuilt(mask & kHandleKinds, -1, [&](const ComponentID& h, const Handle& handle) {
            for (const OverlayItem& item : handle.items) {
                if (!item.pickable || !item.geometry) continue;
                Vec3d p;
                Vec3d q;
                const ComponentID c = item.geometry->GetComponentID(ray, kGeometryKinds, flag, &p, &q);
                if (c.kind == 0 || !tracker.Offer(p, hitPoint)) continue;
                if (secondPoint != nullptr) *secondPoint = q;
                if ((h.kind & kHandleSelfKinds) != 0) {
                    result = h;
                } else {
                    result = (mask & 1) != 0 ? ComponentID::S_WholeObject() : h;
                }
            }
        });
    }
    return result;
}

Body::ComponentList Body::GetComponentIDs(const geometry::PickBeam& beam, int mask, bool flag) const {
    ComponentList ids;
    if (!HasGeometry()) return ids;
    for (std::size_t i = 0; i < geometries_.size(); ++i) {
        if (!geometries_[i]) continue;
        for (ComponentID id : geometries_[i]->GetComponentIDs(beam, mask, flag)) {
            if (ComponentID::IsIndexedKind(id.kind)) id.geometryIndex = static_cast<int>(i);
            ids.push_back(id);
        }
    }
    if (handles_ && (mask & kHandleKinds) != 0) {
        handles_->ForEachBuilt(mask & kHandleKinds, -1, [&](const ComponentID& h, const Handle& handle) {
            for (const OverlayItem& item : handle.items) {
                if (item.geometry && !item.geometry->GetComponentIDs(beam, 1, flag).empty()) ids.push_back(h);
            }
        });
    }
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

bool Body::HasComponentsOfKind(int mask) const {
    if (!HasGeometry()) return false;
    for (const auto& geometry : geometries_) {
        if (geometry && geometry->HasComponentsOfKinds(mask)) return true;
    }
    return handles_ && handles_->HasKind(mask);
}

Vec3d Body::GetComponentVertex(const ComponentID& id) const {
    const geometry::Geometry* geometry = GetGeometryAtIndex(id.geometryIndex);
    return geometry != nullptr ? geometry->GetVertexPosition(id) : Vec3d();
}

Curve3d Body::GetComponentEdge(const ComponentID& id) const {
    const geometry::Geometry* geometry = GetGeometryAtIndex(id.geometryIndex);
    return geometry != nullptr ? geometry->GetComponentShape(id) : Curve3d();
}

Tri3d Body::GetComponentFace(const ComponentID& id) const {
    const geometry::Geometry* geometry = GetGeometryAtIndex(id.geometryIndex);
    return geometry != nullptr ? geometry->GetFaceTriangle(id) : Tri3d();
}

Body::ComponentList Body::GetAllComponents(int objectId, int mask) const {
    ComponentList ids;
    for (std::size_t i = 0; i < geometries_.size(); ++i) {
        if (!geometries_[i]) continue;
        const ComponentList own = geometries_[i]->GetAllComponentIDs(objectId, static_cast<int>(i), mask);
        ids.insert(ids.end(), own.begin(), own.end());
    }
    if (handles_) {
        handles_->ForEachBuilt(mask, objectId, [&ids](const ComponentID& h, const Handle&) { ids.push_back(h); });
    }
    return ids;
}
