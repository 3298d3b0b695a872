#include "model/actors/WalkableSurface.h"

#include "engine/ObstacleMap.h"
#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"
#include "math/BoundingVolumes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kPlanTolerance = 1e-5;

double PlanLength(const Vec3d& a, const Vec3d& b) { return std::hypot(b.x - a.x, b.z - a.z); }

}  // namespace

WalkableSurface::WalkableSurface() { ClearBounds(); }

WalkableSurface::WalkableSurface(const WalkableSurface& other)
    : resolution_(other.resolution_), requestedResolution_(other.requestedResolution_) {
    ClearBounds();
    if (other.obstacleMap_) obstacleMap_ = std::make_unique<ObstacleMap>(*other.obstacleMap_);
}

WalkableSurface::~WalkableSurface() = default;

std::unique_ptr<WalkableSurface> WalkableSurface::Clone() const {
    return std::unique_ptr<WalkableSurface>(new WalkableSurface(*this));
}

void WalkableSurface::ClearBounds() {
    constexpr float big = std::numeric_limits<float>::max();
    boundsMin_ = Vec3f(big, big, big);
    boundsMax_ = Vec3f(-big, -big, -big);
}

void WalkableSurface::SetObstacleMap(std::unique_ptr<ObstacleMap> map) { obstacleMap_ = std::move(map); }

bool WalkableSurface::ContainsPoint(const Vec3f& point) const {
    return obstacleMap_ && obstacleMap_->GetRaster()->HasValue(point);
}

bool WalkableSurface::HasValidBounds() const {
    return boundsMax_.x >= boundsMin_.x && boundsMax_.y >= boundsMin_.y && boundsMax_.z >= boundsMin_.z;
}

void WalkableSurface::ApplyResolutionRule(float base) {
    float r = std::max(kSmallestResolution, base);
    if (HasValidBounds()) {
        const float dx = boundsMax_.x - boundsMin_.x;
        const float dz = boundsMax_.z - boundsMin_.z;
        const float narrow = dz < dx ? dz : dx;
        if (narrow / r < kCellsAcross) r = std::max(kSmallestResolution, narrow / kCellsAcross);
    }
    resolution_ = r;
}

void WalkableSurface::UpdateResolution(float requested) {
    ApplyResolutionRule(std::min(requestedResolution_, requested));
}

bool WalkableSurface::SetGeometry(const geometry::Geometry* geometry) {
    ClearBounds();
    if (!IsWalkableGeometry(geometry)) return false;
    const BoundingBoxImpl<Vec3f> box = geometry->GetBoundingBoxf();
    boundsMin_ = box.min;
    boundsMax_ = box.max;
    ApplyResolutionRule(std::min(requestedResolution_, resolution_));
    return true;
}

bool WalkableSurface::IsWalkableGeometry(const geometry::Geometry* geometry) {
    const geometry::MeshGeometry* mesh = geometry != nullptr ? geometry->AsMeshGeometry() : nullptr;
    if (mesh == nullptr) return false;
    const std::vector<Vec3d>& points = mesh->GetPoints();
    for (const geometry::MeshFace& face : mesh->GetFaces()) {
        const Vec3d& a = points[static_cast<std::size_t>(face.vertices[0])];
        const Vec3d& b = points[static_cast<std::size_t>(face.vertices[1])];
        const Vec3d& c = points[static_cast<std::size_t>(face.vertices[2])];
        if ((b.x == a.x && b.z == a.z) || (c.x == a.x && c.z == a.z)) continue;
        if (std::fabs(b.x - c.x) < kPlanTolerance && std::fabs(b.z - c.z) < kPlanTolerance) continue;
        const double ab = PlanLength(a, b);
        const double ac = PlanLength(a, c);
        const double bc = PlanLength(b, c);
        const double longest = std::max({ab, ac, bc});
        // A triangle whose plan is a line has its longest side equal to the
        // sum of the other two.
        if (std::fabs(2.0 * longest - (ab + ac + bc)) >= kPlanTolerance) return true;
    }
    return false;
}
