#include "model/actors/PathActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "core/Logger.h"
#include "geometry/CurveGeometry.h"
#include "geometry/PipeGeometry.h"
#include "math/ContinuousDistributions.h"
#include "math/Vec3f.h"
#include "model/attrs/CurveAttr.h"
#include "model/attrs/WalkableActorAttr.h"
#include "model/scene/Body.h"

#include <sstream>
#include <vector>

namespace {

namespace WA = WalkableActorAttr;

// Half the length of a goal line.
constexpr float kHalfGoalLine = 0.2f;

const Vec3f kUp(0.0f, 1.0f, 0.0f);

Vec3f Unit(Vec3f v) {
    v.Normalize();
    return v;
}

LineSeg3d LineAcross(const Vec3f& centre, const Vec3f& normal) {
    return {Vec3d(centre - normal * kHalfGoalLine), Vec3d(centre + normal * kHalfGoalLine)};
}

}  // namespace

boost::intrusive_ptr<geometry::PipeGeometry> PathActor::GetDefaultGeometry() {
    static const boost::intrusive_ptr<geometry::PipeGeometry> pipe(
        new geometry::PipeGeometry(std::vector<Vec3d>{Vec3d(0.0, 0.02, -1.0), Vec3d(0.0, 0.02, 1.0)}));
    return pipe;
}

PathActor::PathActor(const px::GlobalID& globalId, int id, const std::string& name) : CEActor(globalId, id, name) {
    static const NormalDistribution spacing(0.0, 1.0, 0.25, 0.125);
    AddAttribute(std::make_unique<WA::IsVirtual>());
    AddAttribute(std::make_unique<WA::LocalMaxSpeedEnabled>());
    AddAttribute(std::make_unique<WA::LocalMaxSpeedFlat>());
    AddAttribute(std::make_unique<WA::LocalMovementStandardEnabled>());
    AddAttribute(std::make_unique<WA::LocalMovementStandard>());
    AddPriorityAttributes();
    AddDirectionAttribute(px::DirectionBidirectional);
    AddAttribute(std::make_unique<CurveAttr::Spacing>(DistributionAttributeData(&spacing)));
    AddAttribute(std::make_unique<CurveAttr::SpacingType>());
    AddAttribute(std::make_unique<CurveAttr::PersonalSpaceType>());
    SetGeometry(GetDefaultGeometry().get(), true);
}

PathActor::~PathActor() { NetworkActor::Fini(); }

std::unique_ptr<SimObject> PathActor::Clone() const {
    return std::make_unique<PathActor>(px::GlobalID(), -1, std::string());
}

const geometry::CurveGeometry* PathActor::GetCurve() const {
    const Body* body = GetBody();
    const geometry::Geometry* geometry = body != nullptr ? body->GetGeometry() : nullptr;
    return geometry != nullptr ? geometry->AsCurveGeometry() : nullptr;
}

float PathActor::GetCurveLength() const {
    const geometry::CurveGeometry* curve = GetCurve();
    return curve != nullptr ? static_cast<float>(curve->GetLength()) : 0.0f;
}

LineSeg3d PathActor::GetAlphaGoalLineByIndex(bool) const {
    const geometry::CurveGeometry* curve = GetCurve();
    if (curve == nullptr) return {};
    return LineAcross(curve->GetStartPoint(), Unit(curve->GetStartDirection().Cross(kUp)));
}

LineSeg3d PathActor::GetOmegaGoalLineByIndex(bool) const {
    const geometry::CurveGeometry* curve = GetCurve();
    if (curve == nullptr) return {};
    return LineAcross(curve->GetEndPoint(), Unit(kUp.Cross(curve->GetEndDirection())));
}

Vec3d PathActor::GetAlphaToOmegaVector() const {
    const geometry::CurveGeometry* curve = GetCurve();
    if (curve == nullptr) return {};
    return Vec3d(curve->GetEndPoint() - curve->GetStartPoint());
}

void PathActor::SwapEnds() {
    const geometry::CurveGeometry* curve = GetCurve();
    if (curve == nullptr) return;
    const geometry::GeometryHandle clone(curve->Clone());
    geometry::CurveGeometry* reversed = clone->AsCurveGeometry();
    if (reversed == nullptr) return;
    reversed->Reverse();
    SetGeometry(reversed, true);
}

bool PathActor::IsAttributeEnabled(const Attribute& attribute) const {
    if (!CEActor::IsAttributeEnabled(attribute)) return false;
    const int spacing = GetAttributeData(CurveAttr::SpacingType::kAttributeID).GetInt();
    if (attribute.GetID() == CurveAttr::Spacing::kAttributeID) {
        return spacing != CurveEnums::SpacingNone && spacing != CurveEnums::SpacingPersonalSpace;
    }
    if (attribute.GetID() == CurveAttr::PersonalSpaceType::kAttributeID) return static_cast<unsigned>(spacing) > 1u;
    return true;
}

void PathActor::DumpToLog(vq::Log& log) const {
    CEActor::DumpToLog(log);
    std::ostringstream text;
    text << "Curve Length (m)        : ";
    if (GetCurve() != nullptr) {
        text << GetCurveLength();
    } else {
        text << " <null>";
    }
    text << '\n';
    log << text.str();
}
