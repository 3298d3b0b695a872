#include "model/actors/AvatarActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "geometry/Avatar.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"
#include "attributes/IssueSet.h"
#include "model/actors/DefaultActorGeometry.h"
#include "model/attrs/AvatarActorAttr.h"
#include "model/issues/SimObjectIssue.h"
#include "model/scene/Body.h"

namespace {

// The built-in figure's values; a custom avatar always animates with them.
constexpr double kNeckHeight = 1.4682;
constexpr double kWalkingCycleDistance = 1.706116;
constexpr double kWalkingCycleTime = 1.1666667;
constexpr double kIdleCycleTime = 6.0;

constexpr std::uint32_t kKeep = 0x2000 | 0x10;

const px::Walker* ChooseWalker(const px::Avatar& avatar) {
    for (const std::int32_t level : {1, 0}) {
        if (avatar.HasWalker(level) && avatar.GetWalker(level)) return avatar.GetWalker(level).get();
    }
    return nullptr;
}

}  // namespace

AvatarActor::AvatarActor(const px::GlobalID& globalId, int id, const std::string& name) : Actor(globalId, id, name) {
    AddAttributeWithFlags(std::make_unique<AvatarActorAttr::IsCustom>(), kKeep);
    AddAttributeWithFlags(std::make_unique<AvatarActorAttr::PresetID>(), kKeep | 0x60);
    AddAttributeWithFlags(std::make_unique<AvatarActorAttr::PresetName>(), kKeep | 0x40);
    AddAttributeWithFlags(std::make_unique<AvatarActorAttr::NeckHeight>(), kKeep | 0x40);
    AddAttributeWithFlags(std::make_unique<AvatarActorAttr::WalkingCycleDistance>(), kKeep | 0x40);
    AddAttributeWithFlags(std::make_unique<AvatarActorAttr::WalkingCycleTime>(), kKeep | 0x40);
    AddAttributeWithFlags(std::make_unique<AvatarActorAttr::IdleCycleTime>(), kKeep | 0x40);
    SetGeometry(GetDefaultAvatarGeometry().get(), false);
}

AvatarActor::~AvatarActor() = default;

std::unique_ptr<SimObject> AvatarActor::Clone() const {
    return std::make_unique<AvatarActor>(px::GlobalID(), -1, std::string());
}

bool AvatarActor::IsCustom() const { return GetAttributeData(AvatarActorAttr::IsCustom::kAttributeID).GetBool(); }

bool AvatarActor::IsCustomNow() const { return IsCompiled() && compiled_ ? compiled_->custom : IsCustom(); }

void AvatarActor::SetIsCustom(bool custom) {
    if (IsCompiled()) return;
    if (Attribute* attribute = GetAttribute(AvatarActorAttr::IsCustom::kAttributeID)) {
        attribute->SetData(BoolAttributeData(custom));
    }
}

void AvatarActor::WriteDouble(int attributeId, double value) {
    if (Attribute* attribute = GetAttribute(attributeId)) attribute->SetData(DoubleAttributeData(value));
}

bool AvatarActor::Validate(IssueSet& issues) {
    const bool result = SceneObject::Validate(issues);
    const Body* body = GetBody();
    if (body != nullptr && body->GetGeometryCount() > 0 && body->GetGeometryAtIndex(0) != nullptr) {
        const BoundingBoxImpl<Vec3d> box = body->GetGeometryAtIndex(0)->GetBoundingBox();
        const Vec3d probe(0.0, 0.1, 0.0);
        const double slack = 0.001;
        const bool inside = probe.x >= box.min.x - slack && probe.x <= box.max.x + slack &&
                            probe.y >= box.min.y - slack && probe.y <= box.max.y + slack &&
                            probe.z >= box.min.z - slack && probe.z <= box.max.z + slack;
        if (!inside) {
            SimObjectIssue::Ptr issue = SimObjectIssue::MakeAvatarNotAtOrigin();
            issues.AddIssue(issue);
        }
    }
    if (IsCustomNow()) return result;
    if (GetAttributeData(AvatarActorAttr::PresetID::kAttributeID).GetGlobalID().IsValid() == false) {
        SimObjectIssue::Ptr issue = SimObjectIssue::MakePresetAvatarWithoutName();
        issues.AddIssue(issue);
        return false;
    }
    return result;
}

bool AvatarActor::CompileForSimulation(const Settings* settings) {
    if (IsCompiled()) return true;
    if (!SceneObject::CompileForSimulation(settings)) return false;
    compiled_ = std::make_unique<AvatarParameters>();
    if (IsCustom()) {
        *compiled_ = {true, kNeckHeight, kWalkingCycleDistance, kWalkingCycleTime, kIdleCycleTime};
    } else {
        *compiled_ = {false, GetAttributeData(AvatarActorAttr::NeckHeight::kAttributeID).GetDouble(),
                      GetAttributeData(AvatarActorAttr::WalkingCycleDistance::kAttributeID).GetDouble(),
                      GetAttributeData(AvatarActorAttr::WalkingCycleTime::kAttributeID).GetDouble(),
                      GetAttributeData(AvatarActorAttr::IdleCycleTime::kAttributeID).GetDouble()};
    }
    return true;
}

bool AvatarActor::DeleteCompile() {
    if (!IsCompiled()) return true;
    if (!SceneObject::DeleteCompile()) return false;
    compiled_.reset();
    return true;
}

double AvatarActor::GetIdleCycleTime() const {
    if (IsCompiled() && compiled_) return compiled_->idleCycleTime;
    return GetAttributeData(AvatarActorAttr::IdleCycleTime::kAttributeID).GetDouble();
}

double AvatarActor::GetHalfStrideLength(double speed, double height) const {
    double distance = kWalkingCycleDistance;
    double time = kWalkingCycleTime;
    if (!IsCustomNow()) {
        if (IsCompiled() && compiled_) {
            distance = compiled_->walkingCycleDistance;
            time = compiled_->walkingCycleTime;
        } else {
            distance = GetAttributeData(AvatarActorAttr::WalkingCycleDistance::kAttributeID).GetDouble();
            time = GetAttributeData(AvatarActorAttr::WalkingCycleTime::kAttributeID).GetDouble();
        }
    }
    return ComputeHalfStrideLength(speed, height, distance, time);
}

void AvatarActor::CopyWalkerParameters(const px::Avatar& avatar) {
    const px::Walker* walker = ChooseWalker(avatar);
    if (walker == nullptr || IsCompiled()) return;
    WriteDouble(AvatarActorAttr::NeckHeight::kAttributeID, walker->neckHeight);
    WriteDouble(AvatarActorAttr::WalkingCycleDistance::kAttributeID, walker->walkCycleDistance);
    WriteDouble(AvatarActorAttr::WalkingCycleTime::kAttributeID, walker->walkCycleTime);
    WriteDouble(AvatarActorAttr::IdleCycleTime::kAttributeID, walker->idleCycleTime);
}

std::unique_ptr<AvatarActor> AvatarActor::CreateFromAvatar(const std::shared_ptr<px::Avatar>& avatar) {
    if (!avatar) return nullptr;
    auto actor = std::make_unique<AvatarActor>(px::GlobalID(), -1, std::string());
    actor->SetIsCustom(false);
    if (Attribute* id = actor->GetAttribute(AvatarActorAttr::PresetID::kAttributeID)) {
        id->SetData(GlobalIDAttributeData(avatar->GetID()));
    }
    const std::string& name = avatar->GetName(avatar->GetDefaultLocale());
    if (Attribute* preset = actor->GetAttribute(AvatarActorAttr::PresetName::kAttributeID)) {
        preset->SetData(StringAttributeData(name));
    }
    actor->SetGlobalID(avatar->GetActorGlobalID());
    actor->SetName(FillPlaceholders(Translator::Translate("ctxAvatar", "%1Avatar"), {name}));
    actor->CopyWalkerParameters(*avatar);
    if (const px::Walker* walker = ChooseWalker(*avatar)) {
        std::vector<Tri3d> triangles;
        triangles.reserve(walker->standFrame.size());
        for (const AvatarTriangle& t : walker->standFrame) {
            triangles.emplace_back(t.positions[0], t.positions[1], t.positions[2]);
        }
        const boost::intrusive_ptr<geometry::MeshGeometry> mesh(new geometry::MeshGeometry(triangles, 1e-6));
        actor->SetGeometry(mesh.get(), true);
    }
    return actor;
}
