#pragma once

#include "model/actors/VerticalCEActor.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <string>

class SpiralGeometryParameters;
class StraightRunGeometryParameters;

namespace geometry {
class MeshGeometry;
}

// A stair (actor type 6): a vertical element agents walk at the stair
// speeds of their movement standard, slower than on the level. Its ball end
// is the low end of its default shape, its box end the high end. New stairs
// share the straight run of the default parameters (1.5 m wide, 4.5 m at 30
// degrees, landings of 0.5 m).
class StairActor : public VerticalCEActor {
    PX_OBJECT_TABLE(StairActor, StairActor)

public:
    StairActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~StairActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetActorType() const override { return 6; }
    LOS::Type GetLOSType() const override { return LOS::Stair; }

    // Movement standard 2 reads the PD 7974 table (times c = |cos angle|,
    // over the level speed 1.19); every other standard the two-point line
    // between 27 and 32 degrees.
    float GetVerticalSpeedFactor(int movementStandard, float angle) const override;
    // The same as going up under standard 2; otherwise its own line.
    float GetDownwardSpeedFactor(int movementStandard, float angle) const override;
    // Standard 2: the PD 7974 k times c; otherwise the base's.
    float GetVerticalSpeedConstantK(int movementStandard, float angle) const override;

    // New copies of the default parameter sets (straight run: run 4.5,
    // width 1.5, rise 2.6, 30 degrees; spiral: height 3, radii 0.5 and 3,
    // 360 degrees); each set is built once.
    static std::shared_ptr<StraightRunGeometryParameters> GetDefaultStraightRunParameters();
    static std::shared_ptr<SpiralGeometryParameters> GetDefaultSpiralParameters();
};

// The shared mesh of new stairs: the straight run of the default parameters.
boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultStairGeometry();
