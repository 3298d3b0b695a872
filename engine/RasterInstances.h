#pragma once

// For the engine's own sources only: calls X(K, T) for each instance of
// ImageGridAccessImpl, so that a source defining some of the template's
// members instantiates them for all four.
#define PX_FOR_EACH_RASTER_INSTANCE(X)          \
    X(ObstacleImageGridAccess, std::uint16_t)   \
    X(ObstacleImageGridAccess, std::uint32_t)   \
    X(ApproachImageGridAccess, std::uint16_t)   \
    X(ApproachImageGridAccess, std::uint32_t)
