#include "engine/SurfaceMap.h"

#include "engine/ImageGridAccess.h"
#include "engine/network/Connector.h"
#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"
#include "math/BoundingVolumes.h"
#include "math/Tri3d.h"
#include "model/actors/WalkableActor.h"
#include "model/scene/Body.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

// Room above the floor's box in which obstacles count, and below it.
constexpr float kHeadroom = 0.4f;
constexpr float kFootroom = 0.001f;
// The vertical widening of the clip while the neighbours are drawn.
constexpr double kNeighbourRise = 1.0;
// Slack of the obstacles' box test.
constexpr float kBoxSlack = 0.001f;

Vec3d ToVec3d(const Vec3f& v) { return Vec3d(v.x, v.y, v.z); }

// The raster's own box: origin to origin + extent.
BoundingBoxImpl<Vec3f> RasterBox(const ImageGridAccess& raster) {
    return {raster.GetOrigin(), raster.GetOrigin() + raster.GetExtent()};
}

// A raster with cells; one never sized has no box.
bool HasBox(const SurfaceMap* map) {
    const ImageGridAccess* raster = map != nullptr ? map->GetRaster() : nullptr;
    return raster != nullptr && raster->GetWidth() > 0 && raster->GetHeight() > 0;
}

bool Overlaps(const BoundingBoxImpl<Vec3f>& box, const BoundingBoxImpl<Vec3f>& g) {
    return box.min.x - kBoxSlack <= g.max.x && g.min.x <= box.max.x + kBoxSlack && box.min.y - kBoxSlack <= g.max.y &&
           g.min.y <= box.max.y + kBoxSlack && box.min.z - kBoxSlack <= g.max.z && g.min.z <= box.max.z + kBoxSlack;
}

// The first geometry of an actor's body when it has one.
const geometry::Geometry* FirstGeometry(const NetworkActor* actor) {
    const Body* body = actor != nullptr ? actor->GetBody() : nullptr;
    return body != nullptr && body->HasGeometry() ? body->GetGeometry() : nullptr;
}

}  // namespace

SurfaceMap::~SurfaceMap() = default;

bool SurfaceMap::AllocateOver(const Vec3f& minimum, const Vec3f& maximum, float cellSize, double fillValue) {
    // NaN fails both tests.
    if (!(maximum.x > minimum.x) || !(maximum.z > minimum.z)) return false;
    try {
        GetRaster()->Allocate(minimum, maximum - minimum, cellSize, fillValue);
    } catch (const std::bad_array_new_length&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void SurfaceMap::RasteriseGeometry(const geometry::Geometry* geometry, const std::vector<Plane3d>& clip,
                                   double value) {
    const geometry::MeshGeometry* mesh = geometry != nullptr ? geometry->AsMeshGeometry() : nullptr;
    if (mesh == nullptr) return;
    ImageGridAccess* raster = GetRaster();
    std::vector<Vec3d> corners;
    mesh->AppendTrianglePoints(corners);
    std::vector<Tri3d> pieces;
    std::vector<Tri3d> next;
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
        pieces.assign(1, Tri3d(corners[i], corners[i + 1], corners[i + 2]));
        for (const Plane3d& plane : clip) {
            if (pieces.empty()) break;
            next.clear();
            plane.ClipTriangles(pieces, next, false);
            pieces.swap(next);
        }
        for (const Tri3d& t : pieces) {
            const Vec3d& c0 = t.a;
            const Vec3d& c1 = t.b;
            const Vec3d& c2 = t.c;
            const bool e01 = c0 == c1;
            const bool e12 = c1 == c2;
            const bool e02 = c0 == c2;
            const Vec3f f0(c0), f1(c1), f2(c2);
            if (e01 && e12) {
                raster->SetValue(f0, value);
            } else if (e01) {
                raster->DrawLine(f1, f2, value);
            } else if (e12 || e02) {
                raster->DrawLine(f0, f1, value);
            } else {
                raster->FillTriangle(f0, f1, f2, value);
            }
        }
    }
}

bool SurfaceMap::RasteriseFloor(const WalkableActor* actor, const std::vector<const geometry::Geometry*>& obstacles,
                                float cellSize, float buffer) {
    const float reach = cellSize + std::max(cellSize, buffer) + buffer;
    const bool positive = buffer > 0.0f;
    const Body* body = actor != nullptr ? actor->GetBody() : nullptr;
    const geometry::Geometry* floor = body != nullptr ? body->GetGeometry() : nullptr;
    if (floor == nullptr) return false;
    state_ = Building;
    buffer_ = buffer;

    actor->UpdateHandles();
    BoundingBoxImpl<Vec3f> box = body->GetBoundingBoxf();
    if (!box.IsValid()) return false;
    box.min.x -= reach;
    box.min.z -= reach;
    box.max.x += reach;
    box.max.z += reach;
    box.min.y -= kFootroom;
    box.max.y += kHeadroom;
    ImageGridAccess* raster = GetRaster();
    if (!AllocateOver(box.min, box.max, cellSize, raster->GetMinValue())) return false;
    const BoundingBoxImpl<Vec3f> own = RasterBox(*raster);
    const Vec3d lo = ToVec3d(own.min);
    const Vec3d hi = ToVec3d(own.max);

    std::vector<Plane3d> clip = {Plane3dPX(lo), Plane3dPZ(lo), Plane3dNX(hi), Plane3dNZ(hi), Plane3dPY(lo),
                                 Plane3dNY(hi)};
    RasteriseGeometry(floor, clip, raster->GetUnsetValue());

    const std::vector<Connector*>& connectors = actor->GetConnectors();
    if (!connectors.empty()) {
        // The neighbours may lie a little above or below the floor.
        clip[4] = Plane3dPY(Vec3d(lo.x, lo.y - kNeighbourRise, lo.z));
        clip[5] = Plane3dNY(Vec3d(hi.x, hi.y + kNeighbourRise, hi.z));
        const double w = static_cast<double>(std::max(cellSize, buffer)) + buffer;
        for (const Connector* connector : connectors) {
            if (connector == nullptr || connector->GetPoints().size() < 2) continue;
            const Vec3d p0 = ToVec3d(connector->GetPoints()[0]);
            const Vec3d p1 = ToVec3d(connector->GetPoints()[1]);
            Vec3d u(p1.x - p0.x, 0.0, p1.z - p0.z);
            const double length = u.Length();
            if (length > 0.0) u = u / length;
            const Vec3d n(u.z, 0.0, -u.x);
            // The rectangle reaching w beyond each end and to each side.
            clip.emplace_back(u, p0 - u * w);
            clip.emplace_back(-u, p1 + u * w);
            clip.emplace_back(n, p0 - n * w);
            clip.emplace_back(-n, p0 + n * w);
            const NetworkActor* first = connector->GetFirstActor();
            if (first != nullptr && first != actor) {
                RasteriseGeometry(FirstGeometry(first), clip, raster->GetUnsetValue());
            }
            const NetworkActor* second = connector->GetSecondActor();
            if (second != nullptr && second != actor && second->AsWalkableActor() != nullptr) {
                RasteriseGeometry(FirstGeometry(second), clip, raster->GetUnsetValue());
            }
            clip.resize(6);
        }
        clip[4] = Plane3dPY(lo);
        clip[5] = Plane3dNY(hi);
    }

    const auto rasteriseObstacles = [&](double value) {
        for (const geometry::Geometry* obstacle : obstacles) {
            if (obstacle != nullptr && Overlaps(own, obstacle->GetBoundingBoxf())) {
                RasteriseGeometry(obstacle, clip, value);
            }
        }
    };
    rasteriseObstacles(raster->GetMinValue());
    const std::shared_ptr<RandomGenerator> none;
    raster->Propagate(raster->GetMinValue(), raster->GetMinValue(), raster->GetMaxValue(), none, true);
    raster->ReplaceValues(raster->GetMinValue(), raster->GetMinValue(), raster->GetUnsetValue());
    raster->ReplaceValues(raster->GetMinValue(), raster->GetMinValue() + 1.0, raster->GetBlockedValue());
    raster->ReplaceValues(raster->GetMinValue(), raster->GetMaxValue(), raster->GetMaxValue());
    rasteriseObstacles(raster->GetBlockedValue());
    if (positive) state_ = Built;
    return true;
}

bool SurfaceMap::RasteriseAlongPoints(const std::vector<Vec3f>& points, float reach, const SurfaceMap& mapA,
                                      const SurfaceMap* mapB, const SurfaceMap* mapC, float cellSize, float buffer) {
    const bool positive = buffer > 0.0f;
    if (points.empty() || !(cellSize + buffer < reach)) return false;
    buffer_ = buffer;
    BoundingBoxImpl<Vec3f> p;
    for (const Vec3f& point : points) p.ExpandToInclude(point);
    BoundingBoxImpl<Vec3f> u;
    bool any = false;
    for (const SurfaceMap* map : {&mapA, mapB, mapC}) {
        if (!HasBox(map)) continue;
        u = any ? BoundingBoxImpl<Vec3f>::S_Union(u, RasterBox(*map->GetRaster())) : RasterBox(*map->GetRaster());
        any = true;
    }
    if (!any) return false;
    const Vec3f minimum(std::max(u.min.x - cellSize, p.min.x - reach), p.min.y,
                        std::max(u.min.z - cellSize, p.min.z - reach));
    const Vec3f maximum(std::min(u.max.x + cellSize, p.max.x + reach), p.max.y + kHeadroom,
                        std::min(u.max.z + cellSize, p.max.z + reach));
    ImageGridAccess* raster = GetRaster();
    if (!AllocateOver(minimum, maximum, cellSize, raster->GetUnsetValue())) return false;
    raster->MarkOpen(mapA, mapB, mapC, raster->GetMaxValue(), raster->GetUnsetValue());
    if (positive) state_ = Built;
    return true;
}

bool SurfaceMap::RasteriseFromMaps(const SurfaceMap& source, const std::vector<const SurfaceMap*>& maps,
                                   float cellSize, float buffer, float margin) {
    const bool positive = buffer > 0.0f;
    buffer_ = buffer;
    if (!HasBox(&source)) return false;
    BoundingBoxImpl<Vec3f> box = RasterBox(*source.GetRaster());
    const float grow = cellSize + margin;
    box.min.x -= grow;
    box.min.z -= grow;
    box.max.x += grow;
    box.max.z += grow;
    box.max.y += kHeadroom;
    ImageGridAccess* raster = GetRaster();
    if (!AllocateOver(box.min, box.max, cellSize, raster->GetUnsetValue())) return false;
    raster->MarkOpen(source, maps, raster->GetMaxValue(), raster->GetUnsetValue());
    if (positive) state_ = Built;
    return true;
}

void SurfaceMap::PrepareDistancePass() {
    ImageGridAccess* raster = GetRaster();
    raster->ReplaceUnset(raster->GetBlockedValue());
    raster->ReplaceValues(raster->GetMaxValue(), raster->GetMaxValue(), raster->GetUnsetValue());
}

void SurfaceMap::Finish() {
    ImageGridAccess* raster = GetRaster();
    if (buffer_ > 0.0f) {
        const double n =
            std::ceil(static_cast<double>(buffer_) / raster->GetCellSize() + raster->GetMinValue() - 1.0);
        raster->Propagate(raster->GetBlockedValue(), raster->GetMinValue(), n, nullptr, true);
        raster->ReplaceValues(raster->GetMinValue(), n, raster->GetBlockedValue());
    }
    state_ = Finished;
}

void SurfaceMap::SaveImage(const std::string& path, bool normalise) const {
    if (const ImageGridAccess* raster = GetRaster()) raster->SaveImage(path, normalise);
}
