#include "engine/ObstacleMap.h"

#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "engine/ObstacleImageGridAccessImpl.h"
#include "math/BoundingVolumes.h"
#include "model/actors/WalkableActor.h"
#include "model/scene/Body.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kContext = "ctxSurfaceMapIssue";
constexpr const char* kNamedSwitch = "%1 is too large for a small surface map... switching to a larger one.";
constexpr const char* kUnnamedSwitch = "Size is too large for a small surface map... switching to a larger one.";
constexpr const char* kNamedFailure = "Unable to create obstacle map on %1: bad geometry.";
constexpr const char* kUnnamedFailure = "Unable to create obstacle map: bad geometry.";

// The open-corner probe: its step out of the corner cell and how far its ray
// looks for a blocked cell.
constexpr float kCornerProbeStep = 0.1f;
constexpr float kCornerProbeReach = 1.0f;
// Rays keep at least this many cells from obstacles.
constexpr float kSmallestClearanceCells = 1.5f;

void LogLine(vq::Log::Level level, const char* text, const std::string* name) {
    std::string line = Translator::Translate(kContext, text);
    if (name != nullptr) FormatArg(line, *name);
    GlobalLog << level << line << std::endl;
}

// The smaller horizontal side of a box.
float NarrowSide(const BoundingBoxImpl<Vec3f>& box) { return std::min(box.max.x - box.min.x, box.max.z - box.min.z); }

// The raster box of a map with cells.
bool RasterBoxOf(const SurfaceMap* map, BoundingBoxImpl<Vec3f>& box) {
    const ImageGridAccess* raster = map != nullptr ? map->GetRaster() : nullptr;
    if (raster == nullptr || raster->GetWidth() <= 0 || raster->GetHeight() <= 0) return false;
    box = {raster->GetOrigin(), raster->GetOrigin() + raster->GetExtent()};
    return true;
}

}  // namespace

ObstacleMap::ObstacleMap() : raster_(std::make_unique<ObstacleImageGridAccessImpl<std::uint16_t>>()) {}

ObstacleMap::ObstacleMap(const ObstacleMap& other)
    : SurfaceMap(other),
      raster_(static_cast<ObstacleImageGridAccess*>(other.raster_->Clone().release())),
      openCorners_(other.openCorners_),
      blockedOutline_(other.blockedOutline_),
      maxDistance_(other.maxDistance_) {}

ObstacleMap::~ObstacleMap() = default;

std::unique_ptr<SurfaceMap> ObstacleMap::Clone() const { return std::make_unique<ObstacleMap>(*this); }

const ImageGridAccess* ObstacleMap::GetRaster() const { return raster_.get(); }

ImageGridAccess* ObstacleMap::GetRaster() { return raster_.get(); }

bool ObstacleMap::HasLargeCells() const {
    return dynamic_cast<const ObstacleImageGridAccessImpl<std::uint32_t>*>(raster_.get()) != nullptr;
}

void ObstacleMap::UpdateBlockedOutline() { blockedOutline_ = raster_->GetBlockedOutline(); }

// ------------------------------------------------------------ builds

void ObstacleMap::ChooseCellWidth(float extent, double margin, const std::string* name) {
    // Half the extent in single precision, the factor in double; the extent
    // in metres stands for the largest distance in cells.
    const float half = extent * 0.5f;
    if (!(raster_->GetMaxValue() <= (static_cast<double>(half) + margin) * 1.1)) return;
    LogLine(vq::Log::VERBOSE, name != nullptr ? kNamedSwitch : kUnnamedSwitch, name);
    raster_ = std::make_unique<ObstacleImageGridAccessImpl<std::uint32_t>>();
}

void ObstacleMap::ChooseCellWidthFor(const WalkableActor* actor) {
    const Body* body = actor != nullptr ? actor->GetBody() : nullptr;
    if (body == nullptr) return;
    actor->UpdateHandles();
    const BoundingBoxImpl<Vec3f> box = body->GetBoundingBoxf();
    if (!box.IsValid()) return;
    ChooseCellWidth(NarrowSide(box), 0.0, &actor->GetName());
}

bool ObstacleMap::Build(const WalkableActor* actor, const std::vector<const geometry::Geometry*>& obstacles,
                        double cellSize, double buffer) {
    ChooseCellWidthFor(actor);
    if (RasteriseFloor(actor, obstacles, static_cast<float>(cellSize), static_cast<float>(buffer))) return true;
    const std::string name = actor != nullptr ? actor->GetName() : std::string();
    LogLine(vq::Log::ERROR, kNamedFailure, &name);
    return false;
}

bool ObstacleMap::BuildLike(const WalkableActor* actor, const SurfaceMap* templateMap) {
    ChooseCellWidthFor(actor);
    const ImageGridAccess* source = templateMap != nullptr ? templateMap->GetRaster() : nullptr;
    if (source != nullptr &&
        RasteriseFloor(actor, {}, source->GetCellSize(), templateMap->GetBuffer())) {
        raster_->CopyBlockedAndUnset(*templateMap);
        return true;
    }
    const std::string name = actor != nullptr ? actor->GetName() : std::string();
    LogLine(vq::Log::ERROR, kNamedFailure, &name);
    return false;
}

bool ObstacleMap::BuildAlongPoints(const std::vector<Vec3f>& points, float reach, const SurfaceMap* mapA,
                                   const SurfaceMap* mapB, const SurfaceMap* mapC, double cellSize, double buffer) {
    BoundingBoxImpl<Vec3f> all;
    bool any = false;
    for (const SurfaceMap* map : {mapA, mapB, mapC}) {
        BoundingBoxImpl<Vec3f> box;
        if (!RasterBoxOf(map, box)) continue;
        all = any ? BoundingBoxImpl<Vec3f>::S_Union(all, box) : box;
        any = true;
    }
    if (any) ChooseCellWidth(NarrowSide(all), 0.0, nullptr);
    if (mapA != nullptr && RasteriseAlongPoints(points, reach, *mapA, mapB, mapC, static_cast<float>(cellSize),
                                                static_cast<float>(buffer))) {
        return true;
    }
    LogLine(vq::Log::ERROR, kUnnamedFailure, nullptr);
    return false;
}

bool ObstacleMap::BuildFromMaps(const SurfaceMap* source, const std::vector<const SurfaceMap*>& maps,
                                double cellSize, double buffer, double margin) {
    BoundingBoxImpl<Vec3f> box;
    if (RasterBoxOf(source, box)) ChooseCellWidth(NarrowSide(box), margin, nullptr);
    if (source != nullptr && RasteriseFromMaps(*source, maps, static_cast<float>(cellSize),
                                               static_cast<float>(buffer), static_cast<float>(margin))) {
        return true;
    }
    LogLine(vq::Log::ERROR, kUnnamedFailure, nullptr);
    return false;
}

// ------------------------------------------------------------ finishing

void ObstacleMap::Finish() {
    PrepareDistancePass();
    UpdateBlockedOutline();
    SurfaceMap::Finish();
    maxDistance_ = raster_->Propagate(raster_->GetBlockedValue(), raster_->GetMinValue(), raster_->GetMaxValue(),
                                      nullptr, true);
    raster_->ReplaceValues(raster_->GetMinValue(), raster_->GetMinValue(), raster_->GetBlockedValue());
    CollectOpenCorners();
}

void ObstacleMap::CollectOpenCorners() {
    std::vector<CornerPoint> corners;
    raster_->FindCorners(corners);
    std::vector<RayHit> hits(1);
    for (const CornerPoint& corner : corners) {
        const Vec3f probe = corner.position + corner.direction * kCornerProbeStep;
        if (!raster_->HasValue(probe)) continue;
        hits.assign(1, RayHit{});
        Vec3f direction = corner.direction;
        const float length =
            std::sqrt(direction.x * direction.x + direction.y * direction.y + direction.z * direction.z);
        if (length > 0.0f) direction = direction / length;
        hits[0].direction = direction;
        if (!raster_->RaycastAll(probe, kCornerProbeReach, kCornerProbeStep, hits)) openCorners_.push_back(corner);
    }
}

void ObstacleMap::SaveImage(const std::string& path, bool normalise) const {
    ImageOptions options(4, false);
    options[ImageGridAccess::FixedRange] = !normalise;
    options[ImageGridAccess::BlackLowCells] = true;
    raster_->WriteImage(path, options, openCorners_, blockedOutline_);
}

// ------------------------------------------------------------ rays

bool ObstacleMap::Raycast(const Vec3f& point, float maxDistance, float minStep, float clearance,
                          RayHit& hit) const {
    const float least = kSmallestClearanceCells * raster_->GetCellSize();
    // A clearance that is not a number takes the least as well.
    return raster_->Raycast(point, maxDistance, minStep, clearance >= least ? clearance : least, hit);
}

bool ObstacleMap::Raycast(const Vec3f& point, float maxDistance, float minStep, RayHit& hit) const {
    return raster_->Raycast(point, maxDistance, minStep, hit);
}

bool ObstacleMap::RaycastAll(const Vec3f& point, float maxDistance, float minStep, std::vector<RayHit>& hits) const {
    return raster_->RaycastAll(point, maxDistance, minStep, hits);
}

bool ObstacleMap::FindSteeringDirection(const Vec3f& from, const Vec3f& goal, Vec3f& out) const {
    return raster_->FindSteeringDirection(goal, from, out);
}
