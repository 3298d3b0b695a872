#include "model/actors/WalkableActor.h"

#include "attributes/AttributePairData.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "attributes/kinds/PairAttributeData.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "geometry/Geometry.h"
#include "geometry/MeshGeometry.h"
#include "math/UpVector.h"
#include "model/ObjectDB.h"
#include "model/actors/WalkableSurface.h"
#include "model/attrs/CEActorAttr.h"
#include "model/attrs/DrawFlagAttr.h"
#include "model/attrs/SurfaceAttr.h"
#include "model/attrs/WalkableActorAttr.h"
#include "model/issues/GeometryIssue.h"
#include "model/scene/Body.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

namespace WA = WalkableActorAttr;

// Flag 0x200 beside the internal set.
constexpr std::uint32_t kDrawFlagExtra = 0x200;

constexpr double kManyCells = 5e8;
constexpr double kTooManyCells = 4e9;

constexpr int kMoveStateUp = 3;

bool HasAttributeOf(const SimObject& object, int id) { return object.GetAttribute(id) != nullptr; }

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

WalkableActor::WalkableActor(const px::GlobalID& globalId, int id, const std::string& name)
    : NetworkActor(globalId, id, name) {
    AddAttribute(std::make_unique<WA::LocalAgentRadius>());
    AddAttribute(std::make_unique<WA::LocalAgentRadiusEnabled>());
    AddInternalAttributeWithFlags(std::make_unique<DrawFlagAttr::DrawObstacleMap>(), kDrawFlagExtra);
    AddInternalAttributeWithFlags(std::make_unique<DrawFlagAttr::MapSource>(), kDrawFlagExtra);
}

WalkableActor::~WalkableActor() = default;

// ------------------------------------------------------------ surface

void WalkableActor::SetWalkableSurface(std::unique_ptr<WalkableSurface> surface) {
    if (surface.get() == surface_.get()) {
        // Already held: the second owner lets go without deleting.
        static_cast<void>(surface.release());
        return;
    }
    surface_ = std::move(surface);
    if (!surface_) return;
    const Body* body = GetBody();
    if (body != nullptr && body->GetGeometry() != nullptr) surface_->SetGeometry(body->GetGeometry());
    if (HasMapResolution()) surface_->UpdateResolution(GetMapResolution());
}

void WalkableActor::BindSurfaceToGeometry() {
    if (!surface_) return;
    const Body* body = GetBody();
    surface_->SetGeometry(body != nullptr ? body->GetGeometry() : nullptr);
}

const geometry::MeshGeometry* WalkableActor::GetSurfaceMesh() const {
    const Body* body = GetBody();
    if (body == nullptr || !body->HasGeometry()) return nullptr;
    const geometry::Geometry* geometry = body->GetGeometry();
    return geometry != nullptr ? geometry->AsMeshGeometry() : nullptr;
}

float WalkableActor::S_GetResolutionInMetres(int value) {
    switch (value) {
    case px::SurfaceMapResolution50cm: return 0.5f;
    case px::SurfaceMapResolution20cm: return 0.2f;
    case px::SurfaceMapResolution10cm: return 0.1f;
    case px::SurfaceMapResolution5cm: return 0.05f;
    case px::SurfaceMapResolution2cm: return 0.02f;
    case px::SurfaceMapResolution1cm: return 0.01f;
    default: return 0.1f;
    }
}

bool WalkableActor::HasMapResolution() const { return HasAttributeOf(*this, SurfaceAttr::MapResolution::kAttributeID); }

float WalkableActor::GetMapResolution() const {
    if (!HasMapResolution()) return 0.0f;
    return S_GetResolutionInMetres(GetAttributeData(SurfaceAttr::MapResolution::kAttributeID).GetInt());
}

// ------------------------------------------------------------ local settings

bool WalkableActor::IsVirtual() const {
    if (IsCompiled()) return cachedVirtual_;
    return GetAttributeData(WA::IsVirtual::kAttributeID).GetBool();
}

bool WalkableActor::IsIgnoreBarriers() const {
    return IsVirtual() || GetAttributeData(WA::IsIgnoreBarriers::kAttributeID).GetBool();
}

bool WalkableActor::IsIgnoreNeighbors() const {
    if (IsCompiled()) return cachedIgnoreNeighbors_;
    return IsVirtual() || GetAttributeData(WA::IsIgnoreNeighbors::kAttributeID).GetBool();
}

bool WalkableActor::HasLocalMovementStandard() const {
    if (IsCompiled()) return cachedMovementStandardEnabled_;
    return GetAttributeData(WA::LocalMovementStandardEnabled::kAttributeID).GetBool();
}

int WalkableActor::GetLocalMovementStandard() const {
    if (IsCompiled()) return cachedMovementStandard_;
    const Attribute* attribute = GetAttribute(WA::LocalMovementStandard::kAttributeID);
    return attribute != nullptr ? attribute->GetData().GetInt() : px::MovementStandardFruin;
}

bool WalkableActor::HasLocalAgentRadius() const {
    if (IsCompiled()) return cachedAgentRadius_ > 0.0f;
    return GetAttributeData(WA::LocalAgentRadiusEnabled::kAttributeID).GetBool();
}

float WalkableActor::GetLocalAgentRadius() const {
    if (IsCompiled()) return cachedAgentRadius_;
    const Attribute* attribute = GetAttribute(WA::LocalAgentRadius::kAttributeID);
    return attribute != nullptr ? static_cast<float>(attribute->GetData().GetDouble()) : -1.0f;
}

bool WalkableActor::HasLocalDirectionBias() const {
    if (IsCompiled()) return cachedDirectionBiasEnabled_;
    return GetAttributeData(WA::LocalDirectionBiasEnabled::kAttributeID).GetBool();
}

float WalkableActor::GetLocalDirectionBias() const {
    if (IsCompiled()) return cachedDirectionBias_;
    const Attribute* attribute = GetAttribute(WA::LocalDirectionBias::kAttributeID);
    if (attribute == nullptr) return -1.0f;
    return px::DirectionBias::ToFactor(static_cast<px::DirectionBias::Type>(attribute->GetData().GetInt()));
}

float WalkableActor::GetLocalMaxSpeedUp() const {
    if (IsCompiled()) return cachedMaxSpeedUp_;
    const Attribute* attribute = GetAttribute(WA::LocalMaxSpeedUp::kAttributeID);
    return attribute != nullptr ? static_cast<float>(attribute->GetData().GetDouble()) : -1.0f;
}

float WalkableActor::GetLocalMaxSpeedDownOrFlat() const {
    if (IsCompiled()) return cachedMaxSpeedDownOrFlat_;
    if (const Attribute* flat = GetAttribute(WA::LocalMaxSpeedFlat::kAttributeID)) {
        return static_cast<float>(flat->GetData().GetDouble());
    }
    if (const Attribute* down = GetAttribute(WA::LocalMaxSpeedDown::kAttributeID)) {
        return static_cast<float>(down->GetData().GetDouble());
    }
    return -1.0f;
}

bool WalkableActor::HasLocalMaxSpeed() const {
    if (IsCompiled()) return cachedMaxSpeedDownOrFlat_ > 0.0f;
    return GetAttributeData(WA::LocalMaxSpeedEnabled::kAttributeID).GetBool();
}

float WalkableActor::LimitSpeed(float speed, int moveState, int /*movementStandard*/) const {
    if (!HasLocalMaxSpeed()) return speed;
    const float limit = moveState == kMoveStateUp ? GetLocalMaxSpeedUp() : GetLocalMaxSpeedDownOrFlat();
    return limit < speed ? limit : speed;
}

float WalkableActor::GetSpeedFactor(int /*moveState*/, int /*movementStandard*/) const { return 1.0f; }

float WalkableActor::GetSpeedConstantK(int /*moveState*/, int movementStandard) const {
    return movementStandard == px::MovementStandardPD7974 ? 1.4f : 1.0f;
}

void WalkableActor::AddLocalBehaviourAttributes(bool ignoreBarriersByDefault) {
    AddAttribute(std::make_unique<WA::IsVirtual>());
    AddAttribute(std::make_unique<WA::IsIgnoreBarriers>(BoolAttributeData(ignoreBarriersByDefault)));
    AddAttribute(std::make_unique<WA::IsIgnoreNeighbors>());
    AddAttribute(std::make_unique<WA::LocalMovementStandardEnabled>());
    AddAttribute(std::make_unique<WA::LocalMovementStandard>());
    AddAttribute(std::make_unique<WA::LocalDirectionBias>());
    AddAttribute(std::make_unique<WA::LocalDirectionBiasEnabled>());
    AddAttribute(std::make_unique<WA::LocalMaxSpeedEnabled>());
}

// ------------------------------------------------------------ probes

bool WalkableActor::HasSurfaceBelow(const Vec3f& point, float reach, float& distance) const {
    distance = 0.0f;
    const geometry::MeshGeometry* mesh = GetSurfaceMesh();
    if (mesh == nullptr) return false;
    return mesh->GetDistanceToFirstHitF(point, Vec3f(GetUpVector()) * -reach, &distance);
}

bool WalkableActor::HasSurfaceBelowd(const Vec3d& point, double reach, double& distance) const {
    distance = 0.0;
    const geometry::MeshGeometry* mesh = GetSurfaceMesh();
    if (mesh == nullptr) return false;
    return mesh->GetDistanceToFirstHit(point, GetUpVector() * -reach, &distance);
}

bool WalkableActor::IsPointSupported(const Vec3f& point, const Vec3f& direction, float clearance,
                                     float reach) const {
    float distance = 0.0f;
    if (!HasSurfaceBelow(point, reach, distance)) return false;
    const geometry::MeshGeometry* mesh = GetSurfaceMesh();
    const Vec3f up(GetUpVector());
    Vec3f u(direction.x, 0.0f, direction.z);
    const float length = std::sqrt(u.x * u.x + u.z * u.z);
    u = length > 0.0f ? u * (clearance / length) : Vec3f(0.0f, 0.0f, 0.0f);
    for (int i = 0; i < 4; ++i) {
        const Vec3f probe = point + u + up * reach;
        if (!mesh->GetDistanceToFirstHitF(probe, up * (-2.0f * reach), nullptr)) return false;
        u = Vec3f(u.z, 0.0f, -u.x);  // a quarter turn about the vertical
    }
    return true;
}

bool WalkableActor::ProjectOntoSurface(const Vec3f& point, Vec3f& hit) const {
    const geometry::MeshGeometry* mesh = GetSurfaceMesh();
    if (mesh == nullptr) return false;
    UpdateHandles();
    const Body::Boxf box = GetBody()->GetBoundingBoxf();
    const Vec3f top(point.x, box.max.y + 0.01f, point.z);
    const Vec3f bottom(point.x, box.min.y - 0.01f, point.z);
    return mesh->GetFirstSegmentIntersectionF(top, bottom, &hit);
}

// ------------------------------------------------------------ life cycle

bool WalkableActor::CompileForSimulation(const Settings* settings) {
    if (IsCompiled()) return true;
    if (surface_) {
        BindSurfaceToGeometry();
        if (HasMapResolution()) {
            const float resolution = GetMapResolution();
            surface_->SetRequestedResolution(resolution);
            surface_->UpdateResolution(resolution);
        }
    }
    cachedVirtual_ = IsVirtual();
    cachedIgnoreNeighbors_ = IsIgnoreNeighbors();
    cachedMovementStandardEnabled_ = HasLocalMovementStandard();
    cachedMovementStandard_ = GetLocalMovementStandard();
    cachedAgentRadius_ = GetAttributeData(WA::LocalAgentRadiusEnabled::kAttributeID).GetBool()
                             ? GetLocalAgentRadius()
                             : -1.0f;
    cachedDirectionBiasEnabled_ = HasLocalDirectionBias();
    cachedDirectionBias_ = cachedDirectionBiasEnabled_ ? GetLocalDirectionBias() : -1.0f;
    const bool limited = HasLocalMaxSpeed();
    cachedMaxSpeedUp_ = limited ? GetLocalMaxSpeedUp() : -1.0f;
    cachedMaxSpeedDownOrFlat_ = limited ? GetLocalMaxSpeedDownOrFlat() : -1.0f;
    population_ = 0;
    return NetworkActor::CompileForSimulation(settings);
}

void WalkableActor::ResetCaches() {
    cachedVirtual_ = false;
    cachedIgnoreNeighbors_ = false;
    cachedMovementStandardEnabled_ = false;
    cachedMovementStandard_ = 0;
    cachedAgentRadius_ = -1.0f;
    cachedMaxSpeedUp_ = -1.0f;
    cachedMaxSpeedDownOrFlat_ = -1.0f;
    cachedDirectionBiasEnabled_ = false;
    cachedDirectionBias_ = -1.0f;
}

bool WalkableActor::DeleteCompile() {
    if (!IsCompiled()) return true;
    if (!NetworkActor::DeleteCompile()) return false;
    ResetCaches();
    return true;
}

bool WalkableActor::CopyFrom(const SimObject* other) {
    if (!NetworkActor::CopyFrom(other)) return false;
    const WalkableActor* walkable = other->AsSceneObject()->AsActor()->AsWalkableActor();
    if (walkable == nullptr) return false;
    std::unique_ptr<WalkableSurface> clone = walkable->surface_ ? walkable->surface_->Clone() : nullptr;
    if (clone.get() != surface_.get()) {
        surface_ = std::move(clone);
        if (surface_) {
            const Body* body = GetBody();
            if (body != nullptr && body->GetGeometry() != nullptr) surface_->SetGeometry(body->GetGeometry());
            if (HasMapResolution()) surface_->UpdateResolution(GetMapResolution());
        }
    }
    cachedVirtual_ = walkable->cachedVirtual_;
    cachedIgnoreNeighbors_ = walkable->cachedIgnoreNeighbors_;
    cachedMovementStandardEnabled_ = walkable->cachedMovementStandardEnabled_;
    cachedMovementStandard_ = walkable->cachedMovementStandard_;
    cachedAgentRadius_ = walkable->cachedAgentRadius_;
    cachedMaxSpeedUp_ = walkable->cachedMaxSpeedUp_;
    cachedMaxSpeedDownOrFlat_ = walkable->cachedMaxSpeedDownOrFlat_;
    cachedDirectionBiasEnabled_ = walkable->cachedDirectionBiasEnabled_;
    cachedDirectionBias_ = walkable->cachedDirectionBias_;
    return true;
}

// ------------------------------------------------------------ attributes

void WalkableActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    NetworkActor::HandleAttributeChange(attribute, oldValue);
    if (HasStateFlag(FlagUpdateGuard) || attribute.GetID() != DrawFlagAttr::MapSource::kAttributeID) return;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return;
    const AttributePairData& pair = oldValue.GetPairRef();
    const px::GlobalID shown = pair.GetFirst().GetGlobalID();
    const int map = pair.GetSecond().GetInt();
    SimObject* owner = db->GetObject(shown);
    if (owner == nullptr) return;
    if (map == DrawFlagAttr::DrawObstacleMap::kAttributeID) {
        const bool guarded = HasStateFlag(FlagUpdateGuard);
        SetStateFlag(FlagUpdateGuard, true);
        ResetAttribute(DrawFlagAttr::DrawObstacleMap::kAttributeID);
        SetStateFlag(FlagUpdateGuard, guarded);
    } else if (map == DrawFlagAttr::DrawApproachMap::kAttributeID) {
        // Portals (3) and wait spaces (25) draw their approach maps on the floor.
        const int subtype = owner->GetObjectSubType();
        if (owner->GetObjectType() == 0 && (subtype == 3 || subtype == 25)) {
            owner->ResetAttribute(DrawFlagAttr::DrawApproachMap::kAttributeID);
        }
    } else if (map == DrawFlagAttr::DrawBallApproachMap::kAttributeID ||
               map == DrawFlagAttr::DrawBoxApproachMap::kAttributeID) {
        // An element's end map stays on while the element itself or the
        // floor under that end still shows it.
        const Actor* actor = owner->AsSceneObject() != nullptr ? owner->AsSceneObject()->AsActor() : nullptr;
        if (actor == nullptr || actor->AsCEActor() == nullptr) return;
        const int floorId = map == DrawFlagAttr::DrawBallApproachMap::kAttributeID ? CEActorAttr::FloorAlpha::kAttributeID
                                                                                   : CEActorAttr::FloorOmega::kAttributeID;
        const auto shows = [&](const SimObject* surface) {
            if (surface == nullptr) return false;
            const AttributePairData& source = surface->GetAttributeData(DrawFlagAttr::MapSource::kAttributeID).GetPairRef();
            return source.GetFirst().GetGlobalID() == shown && source.GetSecond().GetInt() == map;
        };
        if (shows(owner) || shows(db->GetObject(owner->GetAttributeData(floorId).GetGlobalID()))) return;
        owner->ResetAttribute(map);
    }
}

bool WalkableActor::IsAttributeEnabled(const Attribute& attribute) const {
    if (!NetworkActor::IsAttributeEnabled(attribute)) return false;
    const int id = attribute.GetID();
    const auto flag = [this](int switchId) { return GetAttributeData(switchId).GetBool(); };
    if (id == WA::LocalAgentRadius::kAttributeID) return flag(WA::LocalAgentRadiusEnabled::kAttributeID);
    if (id == WA::LocalDirectionBias::kAttributeID) return flag(WA::LocalDirectionBiasEnabled::kAttributeID);
    if (id == WA::LocalMaxSpeedUp::kAttributeID || id == WA::LocalMaxSpeedDown::kAttributeID ||
        id == WA::LocalMaxSpeedFlat::kAttributeID) {
        return flag(WA::LocalMaxSpeedEnabled::kAttributeID);
    }
    if (id == WA::LocalMovementStandard::kAttributeID) return flag(WA::LocalMovementStandardEnabled::kAttributeID);
    if (id == WA::IsIgnoreBarriers::kAttributeID || id == WA::IsIgnoreNeighbors::kAttributeID) {
        return !flag(WA::IsVirtual::kAttributeID);
    }
    return true;
}

// ------------------------------------------------------------ validation and dump

bool WalkableActor::Validate(IssueSet& issues) {
    const bool result = SceneObject::Validate(issues);
    if (!surface_) return result;
    const Body* body = GetBody();
    if (!WalkableSurface::IsWalkableGeometry(body != nullptr ? body->GetGeometry() : nullptr)) {
        issues.PushSubject(this);
        issues.AddIssue(GeometryIssue::MakeNotWalkable());
        issues.PopContext();
        return false;
    }
    UpdateHandles();
    const Body::Box box = body->GetBoundingBoxd();
    const double cell = surface_->GetResolution();
    const double cells = 4.0 * std::fabs(box.max.x - box.min.x) * std::fabs(box.max.z - box.min.z) / (cell * cell);
    // A NaN count is no reason to complain; every comparison below is false.
    if (!(cells > kManyCells)) return result;
    issues.PushSubject(this);
    issues.AddIssue(cells > kTooManyCells ? GeometryIssue::MakeTooLarge() : GeometryIssue::MakeVeryLarge());
    issues.PopContext();
    return false;
}

void WalkableActor::DumpToLog(vq::Log& log) const {
    NetworkActor::DumpToLog(log);
    std::ostringstream text;
    if (GetBody() != nullptr && surface_) {
        char number[64];
        std::snprintf(number, sizeof number, "%f", static_cast<double>(surface_->GetResolution()));
        text << "SurfaceMap Resolution            : " << number << '\n';
    }
    text << "Virtual\t\t\t\t\t\t\t: " << TrueFalse(IsVirtual()) << '\n';
    text << "Ignore Barriers\t\t\t\t\t: " << TrueFalse(IsIgnoreBarriers()) << '\n';
    text << "Ignore Neighbours\t\t\t\t\t: " << TrueFalse(IsIgnoreNeighbors()) << '\n';
    text << "Movement Standard                : "
         << (HasLocalMovementStandard()
                 ? enumvalue::DisplayText(GetMovementStandardEnumTable(), GetLocalMovementStandard())
                 : std::string("None"))
         << '\n';
    text << "Local Agent Radius (m)           : "
         << (HasLocalAgentRadius() ? ToString(GetLocalAgentRadius()) : std::string("None")) << '\n';
    const bool limited = HasLocalMaxSpeed();
    text << "Max Agent Speed Up (m/s)         : " << (limited ? ToString(GetLocalMaxSpeedUp()) : std::string("None"))
         << '\n';
    text << "Max Agent Speed Down/Flat (m/s)  : "
         << (limited ? ToString(GetLocalMaxSpeedDownOrFlat()) : std::string("None")) << '\n';
    text << "Current population               : " << population_ << '\n';
    text << '\n';
    log << text.str();
}
