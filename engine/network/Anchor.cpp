#include "engine/network/Anchor.h"

#include "core/Logger.h"

#include <cmath>

Anchor::Anchor() = default;

Anchor::Anchor(const std::vector<Vec3f>& points) { SetPoints(points); }

Anchor::Anchor(const Vec3f& from, const Vec3f& to) { SetPoints(from, to); }

Anchor::Anchor(const Vec3f& point) : averagePointHeight_(point.y), points_{point} {}

Anchor::~Anchor() = default;

Connector* Anchor::AsConnector() { return nullptr; }

const Connector* Anchor::AsConnector() const { return nullptr; }

void Anchor::SetPoints(const std::vector<Vec3f>& points) {
    points_ = points;
    if (points_.empty()) {
        averagePointHeight_ = 0.0f;
        lengthAlongPoints_ = 0.0f;
        if (autoWidth_) effectiveWidth_ = 0.0f;
        return;
    }
    float length = 0.0f;
    float heights = points_.front().y;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        length += (points_[i] - points_[i - 1]).Length();
        heights += points_[i].y;
    }
    lengthAlongPoints_ = length;
    averagePointHeight_ = points_.size() >= 2 ? heights / static_cast<float>(points_.size()) : points_.front().y;
    if (autoWidth_) DeriveWidth();
}

void Anchor::SetPoints(const Vec3f& from, const Vec3f& to) { SetPoints(std::vector<Vec3f>{from, to}); }

void Anchor::SetPoint(const Vec3f& point) {
    points_.assign(1, point);
    averagePointHeight_ = point.y;
    lengthAlongPoints_ = 0.0f;
    if (autoWidth_) effectiveWidth_ = 0.0f;
}

void Anchor::SetAutoWidth(bool autoWidth) {
    if (autoWidth == autoWidth_) return;
    autoWidth_ = autoWidth;
    if (autoWidth_) DeriveWidth();
}

void Anchor::DeriveWidth() {
    effectiveWidth_ = points_.size() >= 2 ? (points_.back() - points_.front()).Length() : 0.0f;
}

Vec3f Anchor::GetCentroid() const {
    if (points_.empty()) return {};
    Vec3f sum;
    for (const Vec3f& p : points_) sum += p;
    return sum / static_cast<float>(points_.size());
}

float Anchor::GetHorizontalDistanceTo(const Vec3f& point) const {
    const auto flat = [](const Vec3f& v) { return Vec3f(v.x, 0.0f, v.z); };
    const Vec3f p = flat(point);
    if (points_.size() == 1) return (p - flat(points_[0])).Length();
    if (points_.size() != 2) return 0.0f;
    const Vec3f a = flat(points_[0]);
    const Vec3f b = flat(points_[1]);
    Vec3f d = b - a;
    const float length = d.Normalize();
    const float t = (p - a).Dot(d);
    if (t <= 0.0f) return (p - a).Length();
    if (t < length) return (p - (a + d * t)).Length();
    return (p - b).Length();
}

Vec3f Anchor::GetSideDirection(int index) const {
    const int count = GetPointCount();
    Vec3f sum;
    if (index < 0 || index >= count) return sum;
    // A quarter turn about the vertical: (x, y, z) -> (z, y, -x).
    const auto turn = [](const Vec3f& v) { return Vec3f(v.z, v.y, -v.x); };
    if (index > 0) sum += turn(points_[index] - points_[index - 1]);
    if (index + 1 < count) sum += turn(points_[index + 1] - points_[index]);
    sum.Normalize();
    return sum;
}

void Anchor::Dump(vq::Log& log, const std::string& indent) const {
    log << indent << "Point Count                    : " << GetPointCount() << "\n";
    log << indent << "Average Point Height (m)       : " << averagePointHeight_ << "\n";
    log << indent << "Length Along Points (m)        : " << lengthAlongPoints_ << "\n";
    log << indent << "Effective Width (m)            : " << effectiveWidth_ << "\n";
}
