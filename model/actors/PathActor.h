#pragma once

#include "model/actors/CEActor.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <string>

namespace geometry {
class CurveGeometry;
class PipeGeometry;
}  // namespace geometry

// A path (actor type 19): a circulation element drawn as a curve. Its goal
// lines are 0.4 m across the curve's two ends, square to the curve there,
// and swapping its ends reverses the curve. It has no walkable surface and
// no goal vertices; agents waiting on it queue along the curve, spaced by
// Spacing, by their personal space or by both (SpacingType). New paths share
// a straight 2 m pipe along +z.
class PathActor : public CEActor {
    PX_OBJECT_TABLE(PathActor, PathActor)

public:
    PathActor(const px::GlobalID& globalId, int id, const std::string& name);
    // Finalises the path itself before its bases go.
    ~PathActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetActorType() const override { return 19; }
    using CEActor::IsAttributeEnabled;
    // Spacing is offered for spacing types 1, 3 and 4, PersonalSpaceType for
    // 2, 3 and 4.
    bool IsAttributeEnabled(const Attribute& attribute) const override;
    // The element's lines, then the curve's length.
    void DumpToLog(vq::Log& log) const override;

    // The goal line at the curve's first (last) point; the transposition
    // plays no part. The zero segment without a curve.
    LineSeg3d GetAlphaGoalLineByIndex(bool transposed) const override;
    LineSeg3d GetOmegaGoalLineByIndex(bool transposed) const override;
    // The curve's last point minus its first; zero without a curve.
    Vec3d GetAlphaToOmegaVector() const override;
    // Installs a reversed copy of the curve; nothing without a curve.
    void SwapEnds() override;

    // Metres along the curve; 0 without one.
    float GetCurveLength() const;
    // The first geometry as a curve, or null.
    const geometry::CurveGeometry* GetCurve() const;

    static boost::intrusive_ptr<geometry::PipeGeometry> GetDefaultGeometry();
};
