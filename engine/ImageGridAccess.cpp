#include "engine/ApproachImageGridAccess.h"
#include "engine/ImageGridAccess.h"
#include "engine/ObstacleImageGridAccess.h"

#include <cmath>

ImageGridAccess::~ImageGridAccess() = default;

double ImageGridAccess::Propagate(double value, double base, double limit,
                                  const std::shared_ptr<RandomGenerator>& generator, bool flag) {
    return Propagate(value, value, base, limit, generator, flag);
}

void ImageGridAccess::FindCorners(std::vector<CornerPoint>& /*corners*/) const {}

ImageRegion ImageGridAccess::GetBlockedOutline() const { return ImageRegion(); }

void ImageGridAccess::SaveImage(const std::string& path, bool normalise) const {
    ImageOptions options(4, false);
    options[FixedRange] = !normalise;
    WriteImage(path, options, {}, ImageRegion());
}

Vec2f ImageGridAccess::GetCellCoords(const Vec3f& point) const {
    // Rounding down is truncation for coordinates of 0 or more.
    const float u = std::floor((point.x - origin_.x) / cellSize_);
    const float v = std::floor((point.z - origin_.z) / cellSize_);
    return {u + 0.5f, v + 0.5f};
}

ObstacleImageGridAccess::~ObstacleImageGridAccess() = default;

ApproachImageGridAccess::~ApproachImageGridAccess() = default;
