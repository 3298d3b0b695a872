#include "model/actors/VerticalCEActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "math/Vec3f.h"
#include "model/actors/WalkableSurface.h"
#include "model/attrs/VerticalCEActorAttr.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <sstream>

namespace {

namespace VA = VerticalCEActorAttr;

constexpr int kMoveStateUp = 3;
constexpr int kMoveStateDown = 4;
constexpr int kPD7974 = 2;
// Five degrees in single precision; an angle of exactly this is level.
constexpr float kSlopedAngle = 0.08726646f;
// The run between the nearest goal points loses the insets of both lines.
constexpr float kRunInset = 0.4f;
// The height over which the neighbour range is measured.
constexpr float kNeighborRise = 1.25f;
constexpr float kLevelNeighborRange = 5.0f;

bool IsStandard(int movementStandard) { return movementStandard >= 0 && movementStandard < 3; }

// Truncated towards zero; NaN gives 0 and the ends of the int range hold.
int WholeDegrees(float radians) {
    const double degrees = static_cast<double>(radians) * 180.0 / std::numbers::pi;
    if (std::isnan(degrees)) return 0;
    if (degrees >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (degrees <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(degrees);
}

}  // namespace

VerticalCEActor::VerticalCEActor(const px::GlobalID& globalId, int id, const std::string& name)
    : CEActor(globalId, id, name) {
    SetWalkableSurface(std::make_unique<WalkableSurface>());
    AddAttribute(std::make_unique<VA::RiseAngleUseCustom>());
    AddAttribute(std::make_unique<VA::RiseAngleDegree>());
}

VerticalCEActor::~VerticalCEActor() = default;

float VerticalCEActor::GetRiseAngle() const {
    if (IsCompiled()) return riseAngle_;
    if (GetAttributeData(VA::RiseAngleUseCustom::kAttributeID).GetBool()) {
        return static_cast<float>(GetAttributeData(VA::RiseAngleDegree::kAttributeID).GetDouble() * std::numbers::pi /
                                  180.0);
    }
    return ComputeRiseAngle();
}

bool VerticalCEActor::IsSloped() const {
    const float angle = GetRiseAngle();
    return angle < -kSlopedAngle || angle > kSlopedAngle;
}

float VerticalCEActor::GetSpeedFactor(int moveState, int movementStandard) const {
    if (IsStandard(movementStandard)) {
        const auto standard = static_cast<std::size_t>(movementStandard);
        if (moveState == kMoveStateUp) return upFactors_[standard];
        if (moveState == kMoveStateDown) return downFactors_[standard];
    }
    return CEActor::GetSpeedFactor(moveState, movementStandard);
}

float VerticalCEActor::GetSpeedConstantK(int moveState, int movementStandard) const {
    if (IsStandard(movementStandard) && (moveState == kMoveStateUp || moveState == kMoveStateDown)) {
        return speedConstants_[static_cast<std::size_t>(movementStandard)];
    }
    return CEActor::GetSpeedConstantK(moveState, movementStandard);
}

float VerticalCEActor::ComputeRiseAngle() const {
    const LineSeg3d first = GetAlphaGoalLine();
    const LineSeg3d second = GetOmegaGoalLine();
    const Vec3f ends[2][2] = {{Vec3f(first.start), Vec3f(first.end)}, {Vec3f(second.start), Vec3f(second.end)}};
    const Vec3f* p = nullptr;
    const Vec3f* q = nullptr;
    float nearest = 0.0f;
    for (const Vec3f& a : ends[0]) {
        for (const Vec3f& b : ends[1]) {
            const float distance = (a - b).Length();
            if (!std::isfinite(distance)) continue;
            if (p == nullptr || distance < nearest) {
                p = &a;
                q = &b;
                nearest = distance;
            }
        }
    }
    if (p == nullptr) {
        std::string text = Translator::Translate("ctxRouteNetworkIssue", "%1 does not have valid goal lines.");
        GlobalLog << vq::Log::ERROR << FormatArg(text, GetName()) << std::endl;
        return 0.0f;
    }
    const float rise = p->y - q->y;
    const float dx = p->x - q->x;
    const float dz = p->z - q->z;
    const float run = std::sqrt(dx * dx + dz * dz) - kRunInset;
    if (rise == 0.0f || run == 0.0f) return 0.0f;
    return std::fabs(std::atan(rise / run));
}

float VerticalCEActor::ComputeNeighborRange(float angle) const {
    return angle == 0.0f ? kLevelNeighborRange : kNeighborRise / std::tan(angle);
}

float VerticalCEActor::GetVerticalSpeedFactor(int, float) const { return 1.0f; }

float VerticalCEActor::GetDownwardSpeedFactor(int, float) const { return 1.0f; }

float VerticalCEActor::GetVerticalSpeedConstantK(int movementStandard, float) const {
    return movementStandard == kPD7974 ? 1.4f : 1.0f;
}

float VerticalCEActor::InterpolateTwoPoints(float x, float x0, float x1, float y0, float y1) const {
    if (x < x0) return y0;
    if (x > x1) return y1;
    const float m = (y1 - y0) / (x1 - x0);
    return m * x + (y1 - m * x1);
}

float VerticalCEActor::InterpolateThreePoints(float x, float x0, float x1, float x2, float y0, float y1,
                                              float y2) const {
    if (x < x0) return y0;
    if (x <= x1) return InterpolateTwoPoints(x, x0, x1, y0, y1);
    if (x <= x2) return InterpolateTwoPoints(x, x1, x2, y1, y2);
    return y2;
}

float VerticalCEActor::InterpolateFourPoints(float x, float x0, float x1, float x2, float x3, float y0, float y1,
                                             float y2, float y3) const {
    if (x < x0) return y0;
    if (x <= x1) return InterpolateTwoPoints(x, x0, x1, y0, y1);
    if (x <= x2) return InterpolateTwoPoints(x, x1, x2, y1, y2);
    if (x <= x3) return InterpolateTwoPoints(x, x2, x3, y2, y3);
    return y3;
}

void VerticalCEActor::DumpToLog(vq::Log& log) const {
    CEActor::DumpToLog(log);
    std::ostringstream text;
    text << "Rise Angle : " << WholeDegrees(GetRiseAngle()) << " degrees\n\n";
    log << text.str();
}
