#pragma once

// Floors of any actor type, slope and level-of-service kind, and agents
// placed on them, for the tests of the echo and the surface tracker.

#include "engine/agents/Agent.h"
#include "math/Tri3d.h"
#include "model/actors/FloorActor.h"
#include "tests/engine/SurfaceMapTestSupport.h"
#include "tests/model/ModelTestSupport.h"

#include <memory>
#include <optional>
#include <string>

namespace locotest {

using maptest::FinishedMap;
using maptest::MakePlate;
using modeltest::Store;

// A floor that answers as a ramp, stair, escalator or elevator would.
class ShapedFloor : public FloorActor {
public:
    explicit ShapedFloor(const std::string& name) : FloorActor(px::GlobalID(), -1, name) {}

    int GetActorType() const override { return actorType; }
    float GetRiseAngle() const override { return riseAngle; }
    LOS::Type GetLOSType() const override { return losType; }
    bool ProjectOntoSurface(const Vec3f& point, Vec3f& hit) const override {
        if (!projectedHeight) return FloorActor::ProjectOntoSurface(point, hit);
        if (std::isnan(*projectedHeight)) return false;
        hit = Vec3f(point.x, *projectedHeight, point.z);
        return true;
    }

    int actorType = 2;
    float riseAngle = 0.0f;
    LOS::Type losType = LOS::Walkway;
    // The elevator car's floor height; NaN for an elevator not compiled.
    std::optional<float> projectedHeight;
};

inline ShapedFloor* AddShapedFloor(ObjectDB& db, const std::string& name,
                                   const boost::intrusive_ptr<geometry::MeshGeometry>& shape) {
    auto* floor = static_cast<ShapedFloor*>(db.AddObject(std::make_unique<ShapedFloor>(name)));
    floor->SetGeometry(shape.get(), false);
    return floor;
}

// A plane rising along +z at angle (radians) from z = 0, x and z from 0 to size.
inline boost::intrusive_ptr<geometry::MeshGeometry> MakeRamp(double size, double angle) {
    const double top = size * std::tan(angle);
    const Vec3d a(0, 0, 0), b(size, 0, 0), c(size, top, size), d(0, top, size);
    return new geometry::MeshGeometry(std::vector<Tri3d>{Tri3d(a, c, b), Tri3d(a, d, c)}, 1e-6);
}

// An agent of no profile with the given id.
inline std::unique_ptr<Agent> MakeAgent(int id) { return std::make_unique<Agent>(nullptr, id); }

}  // namespace locotest
