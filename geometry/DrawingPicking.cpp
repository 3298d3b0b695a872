// Picking of a drawing's points, shapes, regions and of the whole drawing by
// a pick ray or a rubber-band beam. Every test first rejects by the drawing's
// bounding box.

#include "geometry/DrawingGeometry.h"
#include "geometry/MeshGeometry.h"
#include "geometry/NearestPickTracker.h"
#include "geometry/PickBeam.h"
#include "geometry/PickRay.h"

namespace geometry {

namespace {

ComponentID Id(int kind, int index) { return {-1, kind, -1, index}; }

}  // namespace

bool DrawingGeometry::RayMissesBox(const PickRay& ray) const { return !ray.TestBox(GetBoundingBox()); }

bool DrawingGeometry::BeamMissesBox(const PickBeam& beam) const { return !beam.OverlapsBox(GetBoundingBox()); }

bool DrawingGeometry::SegmentInBeam(const PickBeam& beam, const LineSeg3d& s) const {
    return beam.ContainsSegment(s);
}

bool DrawingGeometry::PickObject(const PickRay& ray, Vec3d* hit) const {
    if (RayMissesBox(ray)) return false;
    NearestPickTracker tracker(ray);
    Vec3d q;
    for (const Vec3d& p : vertex3dCache.GetAll(*this)) {
        if (ray.TestPoint(p, &q)) tracker.Offer(q, hit);
    }
    for (const std::vector<LineSeg3d>& segments : shape3dLineCache.GetAll(*this)) {
        for (const LineSeg3d& s : segments) {
            if (ray.TestSegment(s, &q)) tracker.Offer(q, hit);
        }
    }
    return tracker.HasPoint();
}

int DrawingGeometry::PickPointExcept(const PickRay& ray, int excluded, Vec3d* hit) const {
    if (RayMissesBox(ray)) return -1;
    NearestPickTracker tracker(ray);
    int best = -1;
    Vec3d q;
    const std::vector<Vec3d>& positions = vertex3dCache.GetAll(*this);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (static_cast<int>(i) == excluded) continue;
        if (ray.TestPoint(positions[i], &q) && tracker.Offer(q, hit)) best = static_cast<int>(i);
    }
    return best;
}

int DrawingGeometry::PickPoint(const PickRay& ray, Vec3d* hit) const { return PickPointExcept(ray, -1, hit); }

int DrawingGeometry::PickShape(const PickRay& ray, Vec3d* hit) const {
    if (RayMissesBox(ray)) return -1;
    NearestPickTracker tracker(ray);
    int best = -1;
    Vec3d q;
    const auto& all = shape3dLineCache.GetAll(*this);
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (const LineSeg3d& s : all[i]) {
            if (ray.TestSegment(s, &q) && tracker.Offer(q, hit)) best = static_cast<int>(i);
        }
    }
    return best;
}

int DrawingGeometry::PickRegion(const PickRay& ray, Vec3d* hit) const {
    if (RayMissesBox(ray)) return -1;
    NearestPickTracker tracker(ray);
    int best = -1;
    Vec3d q;
    const auto& meshes = region3dData.Get(*this)->regionMeshes;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        // Mode 0: the faces of either winding, so a region is hit from both sides.
        if (meshes[i] && meshes[i]->PickSurface(ray, 0, &q) && tracker.Offer(q, hit)) best = static_cast<int>(i);
    }
    return best;
}

std::vector<ComponentHit> DrawingGeometry::GetPointHits(const PickRay& ray) const {
    std::vector<ComponentHit> hits;
    if (RayMissesBox(ray)) return hits;
    Vec3d q;
    const std::vector<Vec3d>& positions = vertex3dCache.GetAll(*this);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (ray.TestPoint(positions[i], &q)) {
            hits.push_back(MakeComponentHit(ray, Id(ComponentPoint, static_cast<int>(i)), positions[i]));
        }
    }
    return hits;
}

std::vector<ComponentHit> DrawingGeometry::GetShapeHits(const PickRay& ray) const {
    std::vector<ComponentHit> hits;
    if (RayMissesBox(ray)) return hits;
    Vec3d q;
    const auto& all = shape3dLineCache.GetAll(*this);
    for (std::size_t i = 0; i < all.size(); ++i) {
        NearestPickTracker tracker(ray);
        for (const LineSeg3d& s : all[i]) {
            if (ray.TestSegment(s, &q)) tracker.Offer(q, nullptr);
        }
        if (tracker.HasPoint()) {
            hits.push_back(MakeComponentHit(ray, Id(ComponentShape, static_cast<int>(i)), tracker.GetPoint()));
        }
    }
    return hits;
}

std::vector<ComponentHit> DrawingGeometry::GetRegionHits(const PickRay& ray) const {
    std::vector<ComponentHit> hits;
    if (RayMissesBox(ray)) return hits;
    Vec3d q;
    const auto& meshes = region3dData.Get(*this)->regionMeshes;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        if (meshes[i] && meshes[i]->PickSurface(ray, 0, &q)) {
            hits.push_back(MakeComponentHit(ray, Id(ComponentRegion, static_cast<int>(i)), q));
        }
    }
    return hits;
}

ComponentID DrawingGeometry::GetComponentID(const PickRay& ray, int kindMask, bool, Vec3d* bestPoint,
                                            Vec3d* hitPoint) const {
    ComponentID result;
    if (RayMissesBox(ray)) return result;
    NearestPickTracker tracker(ray);
    Vec3d chosen;
    const auto take = [&](const Vec3d& at, const ComponentID& id) {
        if (!tracker.Offer(at, bestPoint)) return false;
        result = id;
        chosen = at;
        return true;
    };
    Vec3d at;
    if ((kindMask & ComponentObject) && PickObject(ray, &at)) take(at, ComponentID::S_WholeObject());
    const bool points = (kindMask & ComponentPoint) != 0, shapes = (kindMask & ComponentShape) != 0;
    if (points && shapes) {
        const int p = PickPoint(ray, &at);
        if (!(p >= 0 && take(at, Id(ComponentPoint, p)))) {
            const int s = PickShape(ray, &at);
            if (s >= 0) take(at, Id(ComponentShape, s));
        }
    } else if (shapes) {
        const int s = PickShape(ray, &at);
        if (s >= 0) take(at, Id(ComponentShape, s));
    } else if (points) {
        const int p = PickPoint(ray, &at);
        if (p >= 0) take(at, Id(ComponentPoint, p));
    }
    if (kindMask & ComponentRegion) {
        const int r = PickRegion(ray, &at);
        if (r >= 0) take(at, Id(ComponentRegion, r));
    }
    if (hitPoint != nullptr && !result.IsNone()) *hitPoint = chosen;
    return result;
}

std::vector<ComponentHit> DrawingGeometry::GetComponentHits(const PickRay& ray, int kindMask, bool) const {
    std::vector<ComponentHit> hits;
    Vec3d at;
    if ((kindMask & ComponentObject) && PickObject(ray, &at)) {
        hits.push_back(MakeComponentHit(ray, ComponentID::S_WholeObject(), at));
    }
    const auto append = [&hits](std::vector<ComponentHit>&& more) {
        hits.insert(hits.end(), more.begin(), more.end());
    };
    if (kindMask & ComponentRegion) append(GetRegionHits(ray));
    if (kindMask & ComponentShape) append(GetShapeHits(ray));
    if (kindMask & ComponentPoint) append(GetPointHits(ray));
    return hits;
}

bool DrawingGeometry::IsInBeam(const PickBeam& beam) const {
    if (BeamMissesBox(beam)) return false;
    const bool touch = beam.IsCrossing();
    for (const Vec3d& p : vertex3dCache.GetAll(*this)) {
        const bool inside = beam.ContainsPoint(p);
        if (touch && inside) return true;
        if (!touch && !inside) return false;
    }
    for (const std::vector<LineSeg3d>& segments : shape3dLineCache.GetAll(*this)) {
        for (const LineSeg3d& s : segments) {
            const bool passes = SegmentInBeam(beam, s);
            if (touch && passes) return true;
            if (!touch && !passes) return false;
        }
    }
    return !touch;
}

std::vector<int> DrawingGeometry::GetPointsInBeam(const PickBeam& beam) const {
    std::vector<int> out;
    if (BeamMissesBox(beam)) return out;
    const std::vector<Vec3d>& positions = vertex3dCache.GetAll(*this);
    for (std::size_t i = 0; i < positions.size(); ++i) {
        if (beam.ContainsPoint(positions[i])) out.push_back(static_cast<int>(i));
    }
    return out;
}

std::vector<int> DrawingGeometry::GetShapesInBeam(const PickBeam& beam) const {
    std::vector<int> out;
    if (BeamMissesBox(beam)) return out;
    const bool touch = beam.IsCrossing();
    const auto& all = shape3dLineCache.GetAll(*this);
    for (std::size_t i = 0; i < all.size(); ++i) {
        bool selected = !touch;
        for (const LineSeg3d& s : all[i]) {
            const bool passes = SegmentInBeam(beam, s);
            if (touch && passes) {
                selected = true;
                break;
            }
            if (!touch && !passes) {
                selected = false;
                break;
            }
        }
        if (selected) out.push_back(static_cast<int>(i));
    }
    return out;
}

std::vector<int> DrawingGeometry::GetRegionsInBeam(const PickBeam& beam) const {
    std::vector<int> out;
    if (BeamMissesBox(beam)) return out;
    const auto& meshes = region3dData.Get(*this)->regionMeshes;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        if (meshes[i] && meshes[i]->IsInBeam(beam, false)) out.push_back(static_cast<int>(i));
    }
    return out;
}

std::vector<ComponentID> DrawingGeometry::GetComponentIDs(const PickBeam& beam, int kindMask, bool) const {
    std::vector<ComponentID> out;
    if ((kindMask & ComponentObject) && IsInBeam(beam)) out.push_back(ComponentID::S_WholeObject());
    if (kindMask & ComponentRegion) {
        for (const int r : GetRegionsInBeam(beam)) out.push_back(Id(ComponentRegion, r));
    }
    if (kindMask & ComponentShape) {
        for (const int s : GetShapesInBeam(beam)) out.push_back(Id(ComponentShape, s));
    }
    if (kindMask & ComponentPoint) {
        for (const int p : GetPointsInBeam(beam)) out.push_back(Id(ComponentPoint, p));
    }
    return out;
}

}  // namespace geometry
