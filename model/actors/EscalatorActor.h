#pragma once

#include "model/actors/VerticalCEActor.h"

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <string>

namespace geometry {
class MeshGeometry;
}

// An escalator (actor type 7): a moving stair that carries every agent on
// it, one way only, at the horizontal part of its tread speed. The speed is
// fixed when the escalator compiles (-1 until then and after a copy); its
// speed limit answers that speed whatever it is asked. New escalators run
// from the ball end up to the box end of a shared mesh 1.15 m wide, rising
// 4 m over 7 m between two 0.5 m landings.
class EscalatorActor : public VerticalCEActor {
    PX_OBJECT_TABLE(EscalatorActor, EscalatorActor)

public:
    EscalatorActor(const px::GlobalID& globalId, int id, const std::string& name);
    ~EscalatorActor() override;

    std::unique_ptr<SimObject> Clone() const override;
    // The walkable copy; false for another class (after that copy), and the
    // compiled tread speed back to -1.
    bool CopyFrom(const SimObject* other) override;
    // The vertical element's lines, then both tread speeds.
    void DumpToLog(vq::Log& log) const override;
    int GetActorType() const override { return 7; }
    bool HasLocalMaxSpeed() const override { return true; }
    // The compiled horizontal tread speed, whatever is asked.
    float LimitSpeed(float speed, int moveState, int movementStandard) const override;
    LOS::Type GetLOSType() const override { return LOS::Stair; }

    // Compiled: the speed fixed then; otherwise computed from the attributes.
    float GetTreadSpeed() const;
    // TreadSpeed times the cosine of the rise angle, in single precision.
    float ComputeHorizontalTreadSpeed() const;

private:
    float treadSpeed_ = -1.0f;
};

// The shared mesh of new escalators.
boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultEscalatorGeometry();
