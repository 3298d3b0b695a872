#pragma once

#include <array>
#include <cstdint>

struct Vec3f;

// How far the floor is open around a point in 32 equal angular segments.
// Directions are horizontal, measured as atan2(x, z): 0 along +z, positive
// towards +x. Segment i covers -180 + 11.25 i to -180 + 11.25 (i + 1)
// degrees. A plain value, copied freely.
class AvailableSpace {
public:
    static constexpr int NUM_SEGMENTS = 32;
    using Radii = std::array<float, NUM_SEGMENTS>;

    // Flag bits.
    enum Flags : std::uint8_t {
        OnConnector = 0x1,  // measured on a connector's map
        Valid = 0x2,        // the value was set
    };

    // A reset value: all radii 0, not valid.
    AvailableSpace();
    // The radii as given, the minimum their smallest; valid.
    explicit AvailableSpace(const Radii& radii, bool onConnector = false);

    // Every radius and the minimum become radius; valid.
    void Set(float radius, bool onConnector = false);
    // Every radius and the minimum 0; both flags cleared.
    void Reset();

    // Sum over the segments of min(r, radius)^2 / 2 x pi / 16, each term in
    // double precision added to a single-precision sum.
    float GetArea(float r) const;
    // The area between two angles (radians): a plain sector when r is within
    // the minimum radius, the whole area for an arc of 2 pi or more, else the
    // segments whose centre indices the arc's ends round to. An arc whose
    // ends give no segment index (not a number, too far out) has area 0.
    float GetAreaInArc(float r, float fromAngle, float toAngle) const;
    // The segment holding direction (x, z), decided without trigonometry; on
    // a border strict comparisons decide.
    static int GetSegmentIndex(float x, float z);
    float GetSegmentRadius(const Vec3f& direction) const;

    // Shortens the radii whose central ray meets a face of the rectangle
    // [x0, x1] x [z0, z1] (relative to the centre) that faces the centre.
    // The minimum radius is left alone.
    void ClipByBox(float x0, float x1, float z0, float z1);
    static void ClipByBox(Radii& radii, float x0, float x1, float z0, float z1);

    const Radii& GetRadii() const { return radii_; }
    float GetRadius(int segment) const { return radii_[static_cast<std::size_t>(segment)]; }
    float GetMinRadius() const { return minRadius_; }
    bool IsValid() const { return (flags_ & Valid) != 0; }
    bool IsOnConnector() const { return (flags_ & OnConnector) != 0; }
    std::uint8_t GetFlags() const { return flags_; }

private:
    Radii radii_{};
    float minRadius_ = 0.0f;
    std::uint8_t flags_ = 0;
};
