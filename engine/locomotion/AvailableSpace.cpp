#include "engine/locomotion/AvailableSpace.h"

#include "math/Vec3f.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// pi / 16 in single precision, carried as a double.
constexpr double kPiOver16 = static_cast<double>(static_cast<float>(std::numbers::pi / 16.0));
constexpr float kTwoPi = 6.2831855f;

constexpr double kTan11_25 = 0.198912367379658;
constexpr double kTan22_5 = 0.41421356237309503;
constexpr double kTan33_75 = 0.6681786379192989;

// Segment of each key 16 (x > 0) + 8 (z > 0) + 4 (|z| > |x|) + 2 m1 + m2.
constexpr int kSegmentOfKey[32] = {7,  6,  5,  4,  0,  1,  2,  3,  8,  9,  10, 11, 15, 14, 13, 12,
                                   24, 25, 26, 27, 31, 30, 29, 28, 23, 22, 21, 20, 16, 17, 18, 19};

// Sines, cosines and their reciprocals of the segments' central directions.
struct CentralDirections {
    float sine[AvailableSpace::NUM_SEGMENTS];
    float cosine[AvailableSpace::NUM_SEGMENTS];
    float inverseSine[AvailableSpace::NUM_SEGMENTS];
    float inverseCosine[AvailableSpace::NUM_SEGMENTS];
};

const CentralDirections& GetCentralDirections() {
    static const CentralDirections table = [] {
        CentralDirections t{};
        for (int i = 0; i < AvailableSpace::NUM_SEGMENTS; ++i) {
            const double angle = (-180.0 + 11.25 * (i + 0.5)) * std::numbers::pi / 180.0;
            t.sine[i] = static_cast<float>(std::sin(angle));
            t.cosine[i] = static_cast<float>(std::cos(angle));
            t.inverseSine[i] = static_cast<float>(1.0 / std::sin(angle));
            t.inverseCosine[i] = static_cast<float>(1.0 / std::cos(angle));
        }
        return t;
    }();
    return table;
}

// The area of one segment up to the smaller of r and its radius.
double SegmentArea(float r, float radius) {
    const double m = std::min(r, radius);
    return m * m / 2.0 * kPiOver16;
}

// floor((angle + pi) / (pi / 16) + 0.5) as an int; false when that is no int.
bool ArcIndex(float angle, int& index) {
    const double value = std::floor((angle + std::numbers::pi) / kPiOver16 + 0.5);
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())) return false;
    index = static_cast<int>(value);
    return true;
}

float MinimumOf(const AvailableSpace::Radii& radii) {
    float minimum = radii[0];
    for (const float r : radii) minimum = std::min(minimum, r);
    return minimum;
}

void Shorten(float& radius, float d) { radius = std::min(radius, d); }

}  // namespace

AvailableSpace::AvailableSpace() = default;

AvailableSpace::AvailableSpace(const Radii& radii, bool onConnector)
    : radii_(radii),
      minRadius_(MinimumOf(radii)),
      flags_(static_cast<std::uint8_t>(Valid | (onConnector ? OnConnector : 0))) {}

void AvailableSpace::Set(float radius, bool onConnector) {
    radii_.fill(radius);
    minRadius_ = radius;
    flags_ = static_cast<std::uint8_t>(Valid | (onConnector ? OnConnector : 0));
}

void AvailableSpace::Reset() {
    radii_.fill(0.0f);
    minRadius_ = 0.0f;
    flags_ = 0;
}

float AvailableSpace::GetArea(float r) const {
    float sum = 0.0f;
    for (const float radius : radii_) sum += SegmentArea(r, radius);
    return sum;
}

float AvailableSpace::GetAreaInArc(float r, float fromAngle, float toAngle) const {
    if (r <= minRadius_) {
        const float angle = std::clamp(toAngle - fromAngle, 0.0f, kTwoPi);
        return angle * r * r * 0.5f;
    }
    if (toAngle - fromAngle >= kTwoPi) return GetArea(r);
    int first = 0;
    int last = 0;
    if (!ArcIndex(fromAngle, first) || !ArcIndex(toAngle, last) || last < first) return 0.0f;
    float sum = 0.0f;
    // The arc is shorter than 2 pi, so this runs over at most 33 indices.
    for (long long i = first; i <= last; ++i) {
        const auto segment = static_cast<std::size_t>(((i % NUM_SEGMENTS) + NUM_SEGMENTS) % NUM_SEGMENTS);
        sum += SegmentArea(r, radii_[segment]);
    }
    return sum;
}

int AvailableSpace::GetSegmentIndex(float x, float z) {
    const double ax = std::fabs(x);
    const double az = std::fabs(z);
    const double big = std::max(ax, az);
    const double small = std::min(ax, az);
    const bool m1 = small > big * kTan22_5;
    const bool m2 = m1 ? small > big * kTan33_75 : small > big * kTan11_25;
    const int key = (x > 0.0f ? 16 : 0) + (z > 0.0f ? 8 : 0) + (az > ax ? 4 : 0) + (m1 ? 2 : 0) + (m2 ? 1 : 0);
    return kSegmentOfKey[key];
}

float AvailableSpace::GetSegmentRadius(const Vec3f& direction) const {
    return radii_[static_cast<std::size_t>(GetSegmentIndex(direction.x, direction.z))];
}

void AvailableSpace::ClipByBox(float x0, float x1, float z0, float z1) { ClipByBox(radii_, x0, x1, z0, z1); }

void AvailableSpace::ClipByBox(Radii& radii, float x0, float x1, float z0, float z1) {
    const CentralDirections& c = GetCentralDirections();
    // A face x = const: each segment's ray meets it at d, and counts when the
    // crossing lies within the face.
    const auto clipAlongX = [&](float x, int first, int last) {
        for (int i = first; i <= last; ++i) {
            const float d = x * c.inverseSine[i];
            const float z = d * c.cosine[i];
            if (z >= z0 && z <= z1) Shorten(radii[static_cast<std::size_t>(i)], d);
        }
    };
    const auto clipAlongZ = [&](float z, int first, int last) {
        for (int i = first; i <= last; ++i) {
            const float d = z * c.inverseCosine[i];
            const float x = d * c.sine[i];
            if (x >= x0 && x <= x1) Shorten(radii[static_cast<std::size_t>(i)], d);
        }
    };
    if (x0 > 0.0f) clipAlongX(x0, GetSegmentIndex(x0, z1), GetSegmentIndex(x0, z0));
    if (x1 < 0.0f) clipAlongX(x1, GetSegmentIndex(x1, z0), GetSegmentIndex(x1, z1));
    if (z0 > 0.0f) clipAlongZ(z0, GetSegmentIndex(x0, z0), GetSegmentIndex(x1, z0));
    if (z1 < 0.0f) {
        // The face behind the centre may straddle the -180/180 border.
        const int first = GetSegmentIndex(x1, z1);
        const int last = GetSegmentIndex(x0, z1);
        if (last < first) {
            clipAlongZ(z1, first, NUM_SEGMENTS - 1);
            clipAlongZ(z1, 0, last);
        } else {
            clipAlongZ(z1, first, last);
        }
    }
}
