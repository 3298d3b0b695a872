#include "model/actors/EscalatorActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "core/Logger.h"
#include "geometry/MeshGeometry.h"
#include "model/actors/DefaultActorGeometry.h"
#include "model/attrs/EscalatorActorAttr.h"
#include "model/attrs/SurfaceAttr.h"
#include "model/attrs/WalkableActorAttr.h"

#include <cmath>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

namespace WA = WalkableActorAttr;

std::string Fixed(double value) {
    char number[64];
    std::snprintf(number, sizeof number, "%f", value);
    return number;
}

}  // namespace

boost::intrusive_ptr<geometry::MeshGeometry> GetDefaultEscalatorGeometry() {
    static const boost::intrusive_ptr<geometry::MeshGeometry> mesh = MakeInclinedWalkway(0.575, 3.5, 4.0, 4.02);
    return mesh;
}

EscalatorActor::EscalatorActor(const px::GlobalID& globalId, int id, const std::string& name)
    : VerticalCEActor(globalId, id, name) {
    AddAttribute(std::make_unique<SurfaceAttr::MapResolution>());
    AddAttribute(std::make_unique<WA::IsVirtual>());
    AddAttribute(std::make_unique<WA::IsIgnoreBarriers>(BoolAttributeData(true)));
    AddAttribute(std::make_unique<WA::IsIgnoreNeighbors>());
    AddDirectionAttribute(px::DirectionAlphaToOmega);
    AddAttribute(std::make_unique<EscalatorActorAttr::TreadSpeed>());
    SetGeometry(GetDefaultEscalatorGeometry().get(), false);
    SeedGoalVertices({Vec3d(0.5, 0.02, -4.0), Vec3d(-0.5, 0.02, -4.0), Vec3d(-0.5, 4.02, 4.0), Vec3d(0.5, 4.02, 4.0)});
}

EscalatorActor::~EscalatorActor() = default;

std::unique_ptr<SimObject> EscalatorActor::Clone() const {
    return std::make_unique<EscalatorActor>(px::GlobalID(), -1, std::string());
}

bool EscalatorActor::CopyFrom(const SimObject* other) {
    if (!VerticalCEActor::CopyFrom(other)) return false;
    const Actor* actor = other->AsSceneObject()->AsActor();
    if (actor->GetActorType() != GetActorType()) return false;
    treadSpeed_ = -1.0f;
    return true;
}

float EscalatorActor::LimitSpeed(float, int, int) const { return treadSpeed_; }

float EscalatorActor::ComputeHorizontalTreadSpeed() const {
    const auto tread = static_cast<float>(GetAttributeData(EscalatorActorAttr::TreadSpeed::kAttributeID).GetDouble());
    return tread * std::cos(GetRiseAngle());
}

float EscalatorActor::GetTreadSpeed() const { return IsCompiled() ? treadSpeed_ : ComputeHorizontalTreadSpeed(); }

void EscalatorActor::DumpToLog(vq::Log& log) const {
    VerticalCEActor::DumpToLog(log);
    std::ostringstream text;
    text << "Incline Tread Speed (m/s)     : "
         << Fixed(GetAttributeData(EscalatorActorAttr::TreadSpeed::kAttributeID).GetDouble()) << '\n';
    text << "Horizontal Tread Speed (m/s)   : " << Fixed(static_cast<double>(GetTreadSpeed())) << '\n';
    text << '\n';
    log << text.str();
}
