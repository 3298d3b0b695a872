#include "geometry/CurveGeometry.h"

#include "math/RandomGenerator.h"

namespace geometry {

CurveGeometry::~CurveGeometry() = default;

CurveGeometry* CurveGeometry::AsCurveGeometry() { return this; }
const CurveGeometry* CurveGeometry::AsCurveGeometry() const { return this; }

Vec3f CurveGeometry::GetRandomPoint(vq::UniformRandomInterface& random) const {
    return GetPointAtDistance(random.NextUniform() * length_);
}

PolylineGeometry* CurveGeometry::AsPolylineGeometry() { return nullptr; }
const PolylineGeometry* CurveGeometry::AsPolylineGeometry() const { return nullptr; }
PipeGeometry* CurveGeometry::AsPipeGeometry() { return nullptr; }
const PipeGeometry* CurveGeometry::AsPipeGeometry() const { return nullptr; }
BezierGeometry* CurveGeometry::AsBezierGeometry() { return nullptr; }
const BezierGeometry* CurveGeometry::AsBezierGeometry() const { return nullptr; }
WaitSpaceGoalGeometry* CurveGeometry::AsWaitSpaceGoalGeometry() { return nullptr; }
const WaitSpaceGoalGeometry* CurveGeometry::AsWaitSpaceGoalGeometry() const { return nullptr; }

Vec3f CurveGeometry::GetStartPoint() const { return GetPointAtParameter(0.0); }
Vec3f CurveGeometry::GetEndPoint() const { return GetPointAtParameter(1.0); }
Vec3f CurveGeometry::GetStartDirection() const { return GetDirectionAtParameter(0.0); }
Vec3f CurveGeometry::GetEndDirection() const { return GetDirectionAtParameter(1.0); }

double CurveGeometry::GetClosestParameter(const Vec3f& point) const {
    return GetClosestParameterInRange(point, 0.0, 1.0);
}

}  // namespace geometry
