#pragma once

#include "geometry/Transformable.h"
#include "math/Vec3f.h"

namespace geometry {

class PolylineGeometry;
class PipeGeometry;
class BezierGeometry;
class WaitSpaceGoalGeometry;

// A curve: a transformable shape that knows its total arc length and answers
// by arc length or by parameter (the fraction of that length: 0 at the start,
// 1 at the end). Points and directions come back in single precision.
class CurveGeometry : public TransformableGeometry {
public:
    ~CurveGeometry() override;

    CurveGeometry* AsCurveGeometry() override;
    const CurveGeometry* AsCurveGeometry() const override;
    // GetPointAtDistance(u * length) for one draw u in [0, 1).
    Vec3f GetRandomPoint(vq::UniformRandomInterface& random) const override;

    virtual PolylineGeometry* AsPolylineGeometry();
    virtual const PolylineGeometry* AsPolylineGeometry() const;
    virtual PipeGeometry* AsPipeGeometry();
    virtual const PipeGeometry* AsPipeGeometry() const;
    virtual BezierGeometry* AsBezierGeometry();
    virtual const BezierGeometry* AsBezierGeometry() const;
    virtual WaitSpaceGoalGeometry* AsWaitSpaceGoalGeometry();
    virtual const WaitSpaceGoalGeometry* AsWaitSpaceGoalGeometry() const;

    virtual Vec3f GetPointAtDistance(double distance) const = 0;
    virtual Vec3f GetPointAtParameter(double t) const = 0;
    virtual Vec3f GetStartPoint() const;
    virtual Vec3f GetEndPoint() const;
    // Unit tangents (or zero where the curve has none).
    virtual Vec3f GetDirectionAtDistance(double distance) const = 0;
    virtual Vec3f GetDirectionAtParameter(double t) const = 0;
    virtual Vec3f GetStartDirection() const;
    virtual Vec3f GetEndDirection() const;
    // GetClosestParameterInRange(point, 0, 1).
    double GetClosestParameter(const Vec3f& point) const;
    // The parameter in [t0, t1] of the curve point nearest to point; 0 when
    // there is none.
    virtual double GetClosestParameterInRange(const Vec3f& point, double t0, double t1) const = 0;
    virtual void Reverse() = 0;

    double GetLength() const { return length_; }

protected:
    CurveGeometry() = default;
    CurveGeometry(const CurveGeometry&) = default;
    CurveGeometry& operator=(const CurveGeometry&) = default;

    // Total arc length, kept by the subclass.
    double length_ = 0.0;
};

}  // namespace geometry
