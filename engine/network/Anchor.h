#pragma once

#include "math/Vec3f.h"

#include <string>
#include <vector>

class Connector;

namespace vq {
class Log;
}

// The engine's record of a line something sits on (a goal line, a queue or
// wait line, a marshal's curve) in world coordinates, with three measures
// kept in step with its points: the mean height, the length along the
// points and an effective width (first-to-last distance unless set by hand).
// Sums are taken in float, as the simulation reads them.
class Anchor {
public:
    Anchor();
    explicit Anchor(const std::vector<Vec3f>& points);
    Anchor(const Vec3f& from, const Vec3f& to);
    explicit Anchor(const Vec3f& point);
    virtual ~Anchor();

    Anchor(const Anchor&) = default;
    Anchor& operator=(const Anchor&) = default;

    virtual Connector* AsConnector();
    virtual const Connector* AsConnector() const;

    void SetPoints(const std::vector<Vec3f>& points);
    void SetPoints(const Vec3f& from, const Vec3f& to);
    void SetPoint(const Vec3f& point);
    // Turning it on derives the width at once; turning it off keeps it.
    void SetAutoWidth(bool autoWidth);
    // A width set by hand; derived widths come from the points.
    void SetEffectiveWidth(float width) { effectiveWidth_ = width; }

    bool IsAutoWidth() const { return autoWidth_; }
    float GetEffectiveWidth() const { return effectiveWidth_; }
    float GetLengthAlongPoints() const { return lengthAlongPoints_; }
    float GetAveragePointHeight() const { return averagePointHeight_; }
    const std::vector<Vec3f>& GetPoints() const { return points_; }
    int GetPointCount() const { return static_cast<int>(points_.size()); }

    // Mean of the points; (0, 0, 0) without points.
    Vec3f GetCentroid() const;
    // Distance in the x-z plane to the point (one point) or to the segment
    // (two points); 0 for no points and for three or more.
    float GetHorizontalDistanceTo(const Vec3f& point) const;
    // Unit horizontal normal at a point: the segments on either side turned
    // a quarter turn about the vertical and summed; zero when they cancel or
    // the index names no point.
    Vec3f GetSideDirection(int index) const;

    // Four labelled lines, each after indent.
    void Dump(vq::Log& log, const std::string& indent) const;

private:
    void DeriveWidth();

    bool autoWidth_ = true;
    float effectiveWidth_ = 0.0f;
    float lengthAlongPoints_ = 0.0f;
    float averagePointHeight_ = 0.0f;
    std::vector<Vec3f> points_;
};
