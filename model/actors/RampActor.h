#pragma once

#include "model/actors/VerticalCEActor.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <string>

namespace geometry {
class MeshGeometry;
}

// A ramp (actor type 5): a walked slope with the attributes of a stair,
// slower upwards only where it is steeper than 5 degrees. New ramps share a
// 1.5 m wide slope rising 0.5 m over 6 m between two 0.5 m landings.
class RampActor : public VerticalCEActor {
    PX_OBJECT_TABLE(RampActor, RampActor)

public:
    RampActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~RampActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetActorType() const override { return 5; }

    // Standard 2: 1; otherwise 1 up to 5 degrees, 0.885 up to 10, falling
    // to 0.75 at 20 degrees and 0.75 beyond.
    float GetVerticalSpeedFactor(int movementStandard, float angle) const override;
};

// The shared mesh of new ramps.
boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultRampGeometry();
