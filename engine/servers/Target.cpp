#include "engine/servers/Target.h"

#include "core/Logger.h"
#include "core/StringUtils.h"

#include <cmath>
#include <cstdio>

namespace {

std::string SixDecimals(float value) {
    char number[64];
    std::snprintf(number, sizeof number, "%f", static_cast<double>(value));
    return number;
}

// "(x,y,z)" in the default number form, as the agent's dump writes vectors.
std::string VectorText(const Vec3f& v) {
    return "(" + ToString(v.x) + "," + ToString(v.y) + "," + ToString(v.z) + ")";
}

}  // namespace

Target::Target(const Vec3f& point, float facing) : point_(point), facing_(facing) {}

Target::~Target() = default;

std::unique_ptr<Target> Target::Clone() const { return std::make_unique<Target>(*this); }

float Target::GetDistance(const Vec3f& point) const { return (point_ - point).Length(); }

bool Target::IsNearSegment(const Vec3f& start, const Vec3f& delta, float radius) const {
    const float length = std::sqrt(delta.x * delta.x + delta.z * delta.z);
    float ux = delta.x;
    float uz = delta.z;
    if (length > 0.0f) {
        ux /= length;
        uz /= length;
    }
    const float wx = point_.x - start.x;
    const float wz = point_.z - start.z;
    const float along = wx * ux + wz * uz;
    float distance;
    if (along <= 0.0f) {
        distance = std::sqrt(wx * wx + wz * wz);
    } else if (along < length) {
        const float px = along * ux - wx;
        const float pz = along * uz - wz;
        distance = std::sqrt(px * px + pz * pz);
    } else {
        const float ex = point_.x - (start.x + delta.x);
        const float ez = point_.z - (start.z + delta.z);
        distance = std::sqrt(ex * ex + ez * ez);
    }
    return radius >= distance;
}

void Target::PrintState(const Vec3f& reference, vq::Log& log, const std::string& prefix) const {
    log << prefix << "Position\t\t\t  : " << VectorText(point_) << std::endl;
    log << prefix << "DistanceToPosition : " << SixDecimals((point_ - reference).Length()) << std::endl;
    log << prefix << "DistanceToEnd      : " << SixDecimals(GetDistance(reference)) << std::endl;
}
