#include "math/VoxelKernel.h"

#include <cmath>
#include <numbers>

namespace vision {
namespace {

using Weight = float (*)(std::int64_t r2);

std::vector<KernelEntry> MakeKernel(std::int64_t half, Weight weight) {
    std::vector<KernelEntry> out;
    const std::int64_t side = 2 * half + 1;
    out.reserve(static_cast<std::size_t>(side * side * side));
    for (std::int64_t di = -half; di <= half; ++di) {
        for (std::int64_t dj = -half; dj <= half; ++dj) {
            for (std::int64_t dk = -half; dk <= half; ++dk) {
                out.push_back({di, dj, dk, weight(di * di + dj * dj + dk * dk)});
            }
        }
    }
    return out;
}

float Gaussian5(std::int64_t r2) {
    const float x = static_cast<float>(-r2) * 0.5f;
    const double e = std::exp(x);  // single-precision exponential
    return static_cast<float>(e / std::pow(2.0 * std::numbers::pi, 1.5));
}

float Gaussian3(std::int64_t r2) {
    const float negated = static_cast<float>(-r2);
    const float x = negated + negated;
    const double e = std::exp(x);
    return static_cast<float>(e / std::pow(std::numbers::pi, 1.5));
}

float One(std::int64_t) { return 1.0f; }

std::uint64_t Fnv1a(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    std::uint64_t h = 14695981039346656037ull;
    for (int byte = 0; byte < 8; ++byte) {
        h ^= (bits >> (8 * byte)) & 0xffu;
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

const std::vector<KernelEntry>& GetGaussianKernel5() {
    static const std::vector<KernelEntry> kernel = MakeKernel(2, Gaussian5);
    return kernel;
}

const std::vector<KernelEntry>& GetGaussianKernel3() {
    static const std::vector<KernelEntry> kernel = MakeKernel(1, Gaussian3);
    return kernel;
}

const std::vector<KernelEntry>& GetBoxKernel5() {
    static const std::vector<KernelEntry> kernel = MakeKernel(2, One);
    return kernel;
}

const std::vector<KernelEntry>& GetBoxKernel3() {
    static const std::vector<KernelEntry> kernel = MakeKernel(1, One);
    return kernel;
}

const std::vector<KernelEntry>& GetUnitKernel() {
    static const std::vector<KernelEntry> kernel = MakeKernel(0, One);
    return kernel;
}

std::size_t VoxelKeyHash::operator()(const VoxelKey& key) const {
    std::uint64_t seed = Fnv1a(key.i);
    for (const std::uint64_t v : {Fnv1a(key.j), Fnv1a(key.k)}) {
        seed ^= v + 0x9e3779b9ull + (seed << 6) + (seed >> 2);
    }
    return static_cast<std::size_t>(seed);
}

OrientedTriangle ProjectTriangleToFrame(const OrientedTriangle& triangle, const ProjectionFrame& frame) {
    OrientedTriangle out;
    for (int n = 0; n < 3; ++n) {
        const Vec3d d = triangle.p[n] - frame.origin;
        out.p[n] = Vec3d(d.Dot(frame.u), d.Dot(frame.v), d.z);
    }
    // Wide product: orientation values from outside cannot overflow.
    out.orientation = static_cast<std::int32_t>(static_cast<std::int64_t>(triangle.orientation) *
                                                static_cast<std::int64_t>(frame.orientation));
    return out;
}

}  // namespace vision
