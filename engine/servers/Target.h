#pragma once

#include "math/Vec3f.h"

#include <memory>
#include <string>

namespace vq {
class Log;
}

// The point an agent walks to, with the heading recorded when it was made.
// The agent owns at most one and copies it through Clone; marshals move the
// point every frame. This base answers with straight-line geometry; targets
// over an approach map answer with walking distances instead.
class Target {
public:
    Target() = default;
    Target(const Vec3f& point, float facing);
    Target(const Target& other) = default;
    Target& operator=(const Target& other) = default;
    virtual ~Target();

    virtual std::unique_ptr<Target> Clone() const;
    // Straight 3D distance from point to the target point.
    virtual float GetDistance(const Vec3f& point) const;
    // Whether the target point lies within radius of the segment from start
    // to start + delta, measured in the x-z plane (y is ignored). A zero
    // delta compares with the distance to start.
    virtual bool IsNearSegment(const Vec3f& start, const Vec3f& delta, float radius) const;
    // Three lines, each begun with prefix: the point, the straight distance
    // to reference and GetDistance(reference), both as "%f".
    virtual void PrintState(const Vec3f& reference, vq::Log& log, const std::string& prefix) const;

    const Vec3f& GetPoint() const { return point_; }
    void SetPoint(const Vec3f& point) { point_ = point; }
    float GetFacing() const { return facing_; }
    void SetFacing(float facing) { facing_ = facing; }

protected:
    Vec3f point_;
    float facing_ = 0.0f;
};
