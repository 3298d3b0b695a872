#pragma once

#include "math/Vec3d.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vision {

// One neighbourhood offset of a voxel kernel with its weight.
struct KernelEntry {
    std::int64_t di = 0;
    std::int64_t dj = 0;
    std::int64_t dk = 0;
    float weight = 0.0f;
};

// Constant kernels, built once on first use and shared. Entries run with di
// outermost and dk fastest, each ascending; Gaussian weights are not
// normalised to sum to 1.
const std::vector<KernelEntry>& GetGaussianKernel5();
const std::vector<KernelEntry>& GetGaussianKernel3();
const std::vector<KernelEntry>& GetBoxKernel5();
const std::vector<KernelEntry>& GetBoxKernel3();
const std::vector<KernelEntry>& GetUnitKernel();

// Integer voxel index, ordered lexicographically on (i, j, k).
struct VoxelKey {
    std::int64_t i = 0;
    std::int64_t j = 0;
    std::int64_t k = 0;

    bool operator==(const VoxelKey& o) const { return i == o.i && j == o.j && k == o.k; }
    bool operator!=(const VoxelKey& o) const { return !(*this == o); }
    bool operator<(const VoxelKey& o) const {
        if (i != o.i) return i < o.i;
        if (j != o.j) return j < o.j;
        return k < o.k;
    }
};

// FNV-1a of each index combined with the golden-ratio mix; spelled out so
// keys spread whatever the standard library's integer hash is.
struct VoxelKeyHash {
    std::size_t operator()(const VoxelKey& key) const;
};

// Triangle with an orientation value (+1 or -1 in practice).
struct OrientedTriangle {
    Vec3d p[3];
    std::int32_t orientation = 1;
};

// Projection frame of the vision space: an origin and two in-plane axes.
struct ProjectionFrame {
    Vec3d origin;
    Vec3d u;
    Vec3d v;
    std::int32_t orientation = 1;
};

// Each vertex p becomes ((p - origin) . u, (p - origin) . v, p.z - origin.z);
// the orientation is the product of both orientations.
OrientedTriangle ProjectTriangleToFrame(const OrientedTriangle& triangle, const ProjectionFrame& frame);

}  // namespace vision

template <>
struct std::hash<vision::VoxelKey> {
    std::size_t operator()(const vision::VoxelKey& key) const { return vision::VoxelKeyHash()(key); }
};
