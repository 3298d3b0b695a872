#include "geometry/Avatar.h"

#include "core/XmlTree.h"
#include "math/Tri3d.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kReferenceHeight = 1.75;
constexpr double kHeightScaleSpan = 1.5;
constexpr double kMinStrideFactor = 0.2;

bool Within(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

bool Within(const Vec3d& a, const Vec3d& b, double tolerance) {
    return (a - b).LengthSquared() <= tolerance * tolerance;
}

bool FramesEqual(const AvatarMesh& a, const AvatarMesh& b, double tolerance) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!a[i].IsEqual(b[i], tolerance)) return false;
    }
    return true;
}

bool FrameListsEqual(const std::vector<AvatarMesh>& a, const std::vector<AvatarMesh>& b, double tolerance) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (!FramesEqual(a[i], b[i], tolerance)) return false;
    }
    return true;
}

const std::string& EmptyText() {
    static const std::string empty;
    return empty;
}

}  // namespace

// ---- triangles -------------------------------------------------------------

AvatarTriangle::AvatarTriangle(const Vec3d& p0, const Vec3d& p1, const Vec3d& p2, const Vec3d& n0, const Vec3d& n1,
                               const Vec3d& n2)
    : positions{p0, p1, p2}, normals{n0, n1, n2} {}

AvatarTriangle::AvatarTriangle(const Tri3d& triangle) : positions{triangle.a, triangle.b, triangle.c} {
    const Vec3d normal = (triangle.b - triangle.a).Cross(triangle.c - triangle.a).GetNormalized();
    normals = {normal, normal, normal};
}

bool AvatarTriangle::operator==(const AvatarTriangle& other) const {
    return positions == other.positions && normals == other.normals;
}

bool AvatarTriangle::IsEqual(const AvatarTriangle& other, double tolerance) const {
    for (std::size_t k = 0; k < 3; ++k) {
        if (!Within(positions[k], other.positions[k], tolerance)) return false;
        if (!Within(normals[k], other.normals[k], tolerance)) return false;
    }
    return true;
}

// ---- locale strings ----------------------------------------------------------

bool AvatarLocaleStrings::ReadXml(const xml::Group* group) {
    if (group == nullptr) return false;
    const xml::Element* nameElement = group->GetElement("Name");
    const xml::Element* descriptionElement = group->GetElement("Description");
    if (nameElement == nullptr || descriptionElement == nullptr) return false;
    name = nameElement->GetValue();
    description = descriptionElement->GetValue();
    return true;
}

bool AvatarLocaleStrings::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    group->AddElement(std::make_unique<xml::Element>("Name", name));
    group->AddElement(std::make_unique<xml::Element>("Description", description));
    return true;
}

// ---- walk cycle ------------------------------------------------------------

double ComputeHeightScale(double height) { return 1 + (height - kReferenceHeight) / kHeightScaleSpan; }

double ComputeHalfCycleDistance(double height, double cycleDistance) {
    return (height / kReferenceHeight) * (cycleDistance * 0.5);
}

double ComputeNaturalWalkSpeed(double height, double cycleDistance, double cycleTime) {
    return (height / kReferenceHeight) * (cycleDistance / cycleTime);
}

double ComputeStrideFactor(double speed, double height, double cycleDistance, double cycleTime) {
    const double natural = ComputeNaturalWalkSpeed(height, cycleDistance, cycleTime);
    if (speed >= natural) return 1.0;
    return std::max(speed / natural, kMinStrideFactor);
}

double ComputeHalfStrideLength(double speed, double height, double cycleDistance, double cycleTime) {
    return ComputeStrideFactor(speed, height, cycleDistance, cycleTime) *
           ComputeHalfCycleDistance(height, cycleDistance);
}

Vec3d ScaleAvatarPointToHeight(const Vec3d& point, double thresholdHeight, double height) {
    const double scale = ComputeHeightScale(height);
    const double y = point.y > thresholdHeight ? point.y + (scale - 1) * thresholdHeight : scale * point.y;
    return {point.x, y, point.z};
}

bool IsStandingMovementState(std::int32_t state) { return state == 0 || state == 3 || state == 4; }

const px::GlobalID& GetDefaultAvatarGlobalID() {
    static const px::GlobalID id = px::GlobalID::S_FromString("3f9b3037-ea01-4709-9675-741b00295335");
    return id;
}

const px::GlobalID& GetSimpleAvatarGlobalID() {
    static const px::GlobalID id = px::GlobalID::S_FromString("f48412fc-7ec4-4ebf-ab2a-d2953fe573f2");
    return id;
}

namespace px {

// ---- walker ----------------------------------------------------------------

double Walker::GetStrideFactor(double speed, double height) const {
    return ComputeStrideFactor(speed, height, walkCycleDistance, walkCycleTime);
}

double Walker::GetHalfStrideLength(double speed, double height) const {
    return ComputeHalfStrideLength(speed, height, walkCycleDistance, walkCycleTime);
}

bool Walker::operator==(const Walker& other) const {
    return neckHeight == other.neckHeight && walkCycleDistance == other.walkCycleDistance &&
           walkCycleTime == other.walkCycleTime && walkFrames == other.walkFrames &&
           idleCycleTime == other.idleCycleTime && idleFrames == other.idleFrames && standFrame == other.standFrame;
}

bool Walker::IsEqual(const Walker& other, double tolerance) const {
    return Within(neckHeight, other.neckHeight, tolerance) &&
           Within(walkCycleDistance, other.walkCycleDistance, tolerance) &&
           Within(walkCycleTime, other.walkCycleTime, tolerance) &&
           Within(idleCycleTime, other.idleCycleTime, tolerance) &&
           FrameListsEqual(walkFrames, other.walkFrames, tolerance) &&
           FrameListsEqual(idleFrames, other.idleFrames, tolerance) &&
           FramesEqual(standFrame, other.standFrame, tolerance);
}

// ---- avatar ----------------------------------------------------------------

Avatar::Avatar() = default;
Avatar::~Avatar() = default;

const AvatarLocaleStrings* Avatar::FindStrings(const LocaleId& locale) const {
    auto it = localeStrings_.find(locale);
    if (it == localeStrings_.end()) it = localeStrings_.find(defaultLocale_);
    return it == localeStrings_.end() ? nullptr : &it->second;
}

const std::string& Avatar::GetName(const LocaleId& locale) const {
    const AvatarLocaleStrings* strings = FindStrings(locale);
    return strings ? strings->name : EmptyText();
}

const std::string& Avatar::GetDescription(const LocaleId& locale) const {
    const AvatarLocaleStrings* strings = FindStrings(locale);
    return strings ? strings->description : EmptyText();
}

std::string Avatar::GetEnglishName() const {
    const auto it = localeStrings_.find(kEnglishUnitedStates);
    return it == localeStrings_.end() ? std::string() : it->second.name;
}

void Avatar::SetName(const std::string& name, const LocaleId& locale) { localeStrings_[locale].name = name; }

void Avatar::SetDescription(const std::string& description, const LocaleId& locale) {
    localeStrings_[locale].description = description;
}

void Avatar::SetLocaleStrings(const LocaleId& locale, const AvatarLocaleStrings& strings) {
    localeStrings_[locale] = strings;
}

bool Avatar::HasWalker(std::int32_t level) const { return walkers_.count(level) != 0; }

const std::shared_ptr<Walker>& Avatar::GetWalker(std::int32_t level) const {
    static const std::shared_ptr<Walker> empty = std::make_shared<Walker>();
    const auto it = walkers_.find(level);
    return it == walkers_.end() ? empty : it->second;
}

void Avatar::SetWalker(std::int32_t level, std::shared_ptr<Walker> walker) {
    if (walker) {
        walkers_[level] = std::move(walker);
    } else {
        walkers_.erase(level);
    }
}

bool Avatar::operator==(const Avatar& other) const {
    return id_ == other.id_ && actorId_ == other.actorId_ && localeStrings_ == other.localeStrings_ &&
           walkers_ == other.walkers_;
}

bool Avatar::IsEqual(const Avatar& other, double tolerance) const {
    if (id_ != other.id_ || actorId_ != other.actorId_ || localeStrings_ != other.localeStrings_) return false;
    if (walkers_.size() != other.walkers_.size()) return false;
    for (auto a = walkers_.begin(), b = other.walkers_.begin(); a != walkers_.end(); ++a, ++b) {
        if (a->first != b->first) return false;
        if (!a->second->IsEqual(*b->second, tolerance)) return false;
    }
    return true;
}

}  // namespace px
