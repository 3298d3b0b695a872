#pragma once

#include "model/actors/CEActor.h"

#include <array>
#include <string>

// The circulation element that changes level: the base of stairs, ramps and
// escalators. Its rise angle comes from RiseAngleDegree when
// RiseAngleUseCustom is set and is measured from the goal lines otherwise;
// from that angle the element derives, once per compile, its speed factors
// up and down and its speed constant k for each movement standard, and the
// range within which its agents see agents on other surfaces. Until then
// every factor is 1 and the range 5 m. Speeds and interpolations are in
// single precision.
class VerticalCEActor : public CEActor {
    PX_OBJECT_TABLE(VerticalCEActor, VerticalCEActor)

public:
    // The element, its own empty walkable surface, then RiseAngleUseCustom
    // and RiseAngleDegree.
    VerticalCEActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~VerticalCEActor() override;

    // The element's lines, then "Rise Angle : <whole degrees> degrees".
    void DumpToLog(vq::Log& log) const override;
    bool IsVertical() const override { return true; }
    // Steeper than 5 degrees either way.
    bool IsSloped() const override;
    // Compiled: the angle fixed then; otherwise from the attributes or the
    // goal lines, on every call.
    float GetRiseAngle() const override;
    float GetNeighborRange() const override { return neighborRange_; }
    // Move state 3 the upward factor, 4 the downward one, of the standard.
    float GetSpeedFactor(int moveState, int movementStandard) const override;
    // Move states 3 and 4 the element's k of the standard.
    float GetSpeedConstantK(int moveState, int movementStandard) const override;

    // --- own virtual operations

    // The angle between the nearest points of the two goal lines, the run
    // shortened by the 0.4 m of the insets; 0 for a level pair. Goal lines
    // without a usable pair of points log an error and give 0.
    virtual float ComputeRiseAngle() const;
    // The horizontal distance over which the element rises 1.25 m; 5 for 0.
    virtual float ComputeNeighborRange(float angle) const;
    virtual float GetVerticalSpeedFactor(int movementStandard, float angle) const;
    virtual float GetDownwardSpeedFactor(int movementStandard, float angle) const;
    // 1.4 under movement standard 2, else 1.
    virtual float GetVerticalSpeedConstantK(int movementStandard, float angle) const;
    // Piecewise linear through the points, y0 left of x0 and the last y
    // right of the last x; each piece through InterpolateTwoPoints.
    virtual float InterpolateFourPoints(float x, float x0, float x1, float x2, float x3, float y0, float y1, float y2,
                                        float y3) const;
    virtual float InterpolateThreePoints(float x, float x0, float x1, float x2, float y0, float y1, float y2) const;
    virtual float InterpolateTwoPoints(float x, float x0, float x1, float y0, float y1) const;

private:
    float riseAngle_ = 0.0f;
    float neighborRange_ = 5.0f;
    std::array<float, 3> upFactors_{1.0f, 1.0f, 1.0f};
    std::array<float, 3> downFactors_{1.0f, 1.0f, 1.0f};
    std::array<float, 3> speedConstants_{1.0f, 1.0f, 1.0f};
};
