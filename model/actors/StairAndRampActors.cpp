// Stairs and ramps: the walked vertical elements, their attributes, default
// shapes and slope speed tables.
#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "geometry/GeometryParameters.h"
#include "geometry/MeshGeometry.h"
#include "model/actors/DefaultActorGeometry.h"
#include "model/actors/RampActor.h"
#include "model/actors/StairActor.h"
#include "model/attrs/SurfaceAttr.h"
#include "model/attrs/WalkableActorAttr.h"

#include <cmath>
#include <vector>

namespace {

namespace WA = WalkableActorAttr;

constexpr int kPD7974 = 2;

// The breakpoints of the PD 7974 stair tables: 26.57, 28.44, 32.47 and 36.87
// degrees; the two-point lines of the other standards run from 27 to 32.
constexpr float kStairBreaks[4] = {0.46373397f, 0.49637163f, 0.5667084f, 0.6435029f};
constexpr float kStairLineFrom = 0.4712389f;
constexpr float kStairLineTo = 0.5585054f;
// The level reference speed of the PD 7974 speed-density relation.
constexpr float kLevelSpeed = 1.19f;

// Ramp breakpoints: 5, 10 and 20 degrees.
constexpr float kRampGentle = 0.087266f;
constexpr float kRampModerate = 0.174533f;
constexpr float kRampSteep = 0.34907f;

// The walked vertical elements share one set of attributes, in this order.
void AddWalkedVerticalAttributes(VerticalCEActor& actor) {
    actor.AddAttribute(std::make_unique<SurfaceAttr::MapResolution>());
    actor.AddLocalBehaviourAttributes(true);
    actor.AddAttribute(std::make_unique<WA::LocalMaxSpeedUp>());
    actor.AddAttribute(std::make_unique<WA::LocalMaxSpeedDown>());
}

const StraightRunGeometryParameters& DefaultStraightRun() {
    static const StraightRunGeometryParameters parameters(4.5, 1.5, 2.6, 30.0);
    return parameters;
}

const SpiralGeometryParameters& DefaultSpiral() {
    static const SpiralGeometryParameters parameters(3.0, 0.5, 3.0, 360.0);
    return parameters;
}

}  // namespace

// ------------------------------------------------------------ stair

boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultStairGeometry() {
    static const boost::intrusive_ptr<geometry::MeshGeometry> mesh = DefaultStraightRun().CreateMeshGeometry();
    return mesh;
}

std::shared_ptr<StraightRunGeometryParameters> StairActor::GetDefaultStraightRunParameters() {
    return std::make_shared<StraightRunGeometryParameters>(DefaultStraightRun());
}

std::shared_ptr<SpiralGeometryParameters> StairActor::GetDefaultSpiralParameters() {
    return std::make_shared<SpiralGeometryParameters>(DefaultSpiral());
}

StairActor::StairActor(const px::GlobalID& globalId, int id, const std::string& name)
    : VerticalCEActor(globalId, id, name) {
    AddWalkedVerticalAttributes(*this);
    AddPriorityAttributes();
    AddDirectionAttribute(px::DirectionBidirectional);
    SetGeometry(GetDefaultStairGeometry().get(), false);
    SeedGoalVertices({Vec3d(0.75, 0.02, -3.5), Vec3d(-0.75, 0.02, -3.5), Vec3d(-0.75, 2.02, 3.5),
                      Vec3d(0.75, 2.02, 3.5)});
}

StairActor::~StairActor() = default;

std::unique_ptr<SimObject> StairActor::Clone() const {
    return std::make_unique<StairActor>(px::GlobalID(), -1, std::string());
}

float StairActor::GetVerticalSpeedFactor(int movementStandard, float angle) const {
    if (movementStandard != kPD7974) return InterpolateTwoPoints(angle, kStairLineFrom, kStairLineTo, 0.426415f, 0.377358f);
    const float c = std::fabs(std::cos(angle));
    return InterpolateFourPoints(angle, kStairBreaks[0], kStairBreaks[1], kStairBreaks[2], kStairBreaks[3], 1.05f * c,
                                 1.00f * c, 0.95f * c, 0.85f * c) /
           kLevelSpeed;
}

float StairActor::GetDownwardSpeedFactor(int movementStandard, float angle) const {
    if (movementStandard == kPD7974) return GetVerticalSpeedFactor(movementStandard, angle);
    return InterpolateTwoPoints(angle, kStairLineFrom, kStairLineTo, 0.573585f, 0.498113f);
}

float StairActor::GetVerticalSpeedConstantK(int movementStandard, float angle) const {
    if (movementStandard != kPD7974) return VerticalCEActor::GetVerticalSpeedConstantK(movementStandard, angle);
    const float c = std::fabs(std::cos(angle));
    return InterpolateFourPoints(angle, kStairBreaks[0], kStairBreaks[1], kStairBreaks[2], kStairBreaks[3], 1.23f * c,
                                 1.16f * c, 1.08f * c, 1.00f * c);
}

// ------------------------------------------------------------ ramp

boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultRampGeometry() {
    static const boost::intrusive_ptr<geometry::MeshGeometry> mesh = MakeInclinedWalkway(0.75, 3.0, 3.5, 0.52);
    return mesh;
}

RampActor::RampActor(const px::GlobalID& globalId, int id, const std::string& name)
    : VerticalCEActor(globalId, id, name) {
    AddWalkedVerticalAttributes(*this);
    AddPriorityAttributes();
    AddDirectionAttribute(px::DirectionBidirectional);
    SetGeometry(GetDefaultRampGeometry().get(), false);
    SeedGoalVertices({Vec3d(0.75, 0.02, -3.5), Vec3d(-0.75, 0.02, -3.5), Vec3d(-0.75, 0.02, 3.5),
                      Vec3d(0.75, 0.02, 3.5)});
}

RampActor::~RampActor() = default;

std::unique_ptr<SimObject> RampActor::Clone() const {
    return std::make_unique<RampActor>(px::GlobalID(), -1, std::string());
}

float RampActor::GetVerticalSpeedFactor(int movementStandard, float angle) const {
    if (movementStandard == kPD7974) return VerticalCEActor::GetVerticalSpeedFactor(movementStandard, angle);
    if (angle > kRampGentle && angle <= kRampModerate) return 0.885f;
    return InterpolateThreePoints(angle, kRampGentle, kRampModerate, kRampSteep, 1.0f, 0.885f, 0.75f);
}
