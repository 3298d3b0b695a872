#include "model/TransformGroup.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/kinds/Vec3AttributeData.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/XmlTree.h"
#include "geometry/Geometry.h"
#include "math/Matrix4d.h"
#include "math/Quat.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/attrs/TransformGroupAttr.h"
#include "model/scene/Body.h"
#include "model/scene/SceneObject.h"

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Translations this close to the origin turn and scale about the origin.
constexpr double kCentreEpsilon = 1e-5;

// The Hamilton product a·b: b first, then a.
Quat Hamilton(const Quat& a, const Quat& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Quat Inverse(const Quat& q) {
    const double n = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

// Angles in degrees about X, Y and Z, applied in that order: qZ·qY·qX.
Quat FromAngles(const Vec3d& degrees) {
    const double toRadians = 3.141592653589793 / 180;
    const Quat qx(degrees.x * toRadians, Vec3d(1, 0, 0));
    const Quat qy(degrees.y * toRadians, Vec3d(0, 1, 0));
    const Quat qz(degrees.z * toRadians, Vec3d(0, 0, 1));
    return Hamilton(Hamilton(qz, qy), qx);
}

bool IsTransformGroup(const SimObject* object) {
    return object != nullptr && object->GetObjectType() == 14 &&
           object->GetObjectSubType() == GroupObjectEnums::GroupTransform;
}

const TransformGroup* AsTransformGroup(const SimObject* object) {
    return IsTransformGroup(object) ? dynamic_cast<const TransformGroup*>(object) : nullptr;
}

}  // namespace

TransformGroup::TransformGroup(const px::GlobalID& globalId, int id, const std::string& name)
    : TwoWayGroupObject(globalId, id, name) {
    AddAttributeWithFlags(std::make_unique<TransformGroupAttr::TransformMembers>(), Attribute::EmptyAllowed);
    AddAttributeWithFlags(std::make_unique<TransformGroupAttr::Translation>(), 0);
    AddAttributeWithFlags(std::make_unique<TransformGroupAttr::Rotation>(), 0);
    AddAttributeWithFlags(std::make_unique<TransformGroupAttr::Scale>(), 0);
    AddInternalAttribute(std::make_unique<TransformGroupAttr::BoundingBoxCentroid>());
    AddInternalAttribute(std::make_unique<TransformGroupAttr::BoundingBoxSize>());
}

TransformGroup::~TransformGroup() = default;

std::unique_ptr<SimObject> TransformGroup::Clone() const {
    return std::make_unique<TransformGroup>(px::GlobalID(), -1, std::string());
}

int TransformGroup::GetMemberAttributeID() const { return TransformGroupAttr::TransformMembers::kAttributeID; }

bool TransformGroup::CanHaveMember(const SimObject* object) const {
    return TransformGroupAttr::TransformMembers::kObjectFilter->Includes(object);
}

void TransformGroup::AddMemberReference(const px::GlobalID& id) {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    SimObject* object = db ? db->GetObject(id) : nullptr;
    if (SceneObject* scene = object != nullptr ? object->AsSceneObject() : nullptr) {
        scene->SetTransformGroupQuietly(GetGlobalID());
    }
}

void TransformGroup::RemoveMemberReference(const px::GlobalID& id) {
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    SimObject* object = db ? db->GetObject(id) : nullptr;
    if (SceneObject* scene = object != nullptr ? object->AsSceneObject() : nullptr) {
        scene->LeaveTransformGroup(GetGlobalID());
    }
}

// ------------------------------------------------------------ life cycle

bool TransformGroup::Init(const Settings* settings) {
    if (!TwoWayGroupObject::Init(settings)) return false;
    UpdateBoundingBox();
    return true;
}

void TransformGroup::EndBatchUpdate() {
    TwoWayGroupObject::EndBatchUpdate();
    if (boundingBoxPending_) UpdateBoundingBox();
}

bool TransformGroup::CopyFrom(const SimObject* other) {
    if (!TwoWayGroupObject::CopyFrom(other)) return false;
    const TransformGroup* group = AsTransformGroup(other);
    if (group == nullptr) return false;
    materials_ = group->materials_;
    return true;
}

bool TransformGroup::IsEqual(const SimObject* other) const {
    if (!TwoWayGroupObject::IsEqual(other)) return false;
    const TransformGroup* group = AsTransformGroup(other);
    if (group == nullptr || group->materials_.size() != materials_.size()) return false;
    auto theirs = group->materials_.begin();
    for (const auto& entry : materials_) {
        if (entry.first != (theirs++)->first) return false;
    }
    return true;
}

// ------------------------------------------------------------ XML

bool TransformGroup::ReadXml(const xml::Group* group) {
    if (!TwoWayGroupObject::ReadXml(group)) return false;
    // The table read describes the object, as the attributes do.
    materials_.clear();
    const xml::Group* table = group->GetGroup("Materials");
    if (table == nullptr) return true;
    std::vector<xml::Group*> entries;
    table->GetGroups(entries);
    for (const xml::Group* entry : entries) {
        const px::GlobalID id = px::GlobalID::S_FromString(TrimSpacesOr(entry->GetString("MaterialGlobalID", ""), ""));
        MaterialHandle material = Material::S_CreateFromXml(entry->GetGroup("Material"));
        if (!id.IsValid() || !material || materials_.count(id) != 0) {
            materials_.clear();
            return false;
        }
        materials_.emplace(id, std::move(material));
    }
    return true;
}

bool TransformGroup::WriteXml(xml::Group* group) const {
    if (!TwoWayGroupObject::WriteXml(group)) return false;
    if (materials_.empty()) return true;
    xml::Group* table = group->AddGroup("Materials");
    int number = 0;
    for (const auto& [id, material] : materials_) {
        if (!id.IsValid() || !material) return false;
        xml::Group* entry = table->AddGroup("Material" + std::to_string(++number));
        entry->AddElement(std::make_unique<xml::Element>("MaterialGlobalID", id.ToString()));
        if (!material->WriteXml(entry->AddGroup("Material"))) return false;
    }
    return true;
}

// ------------------------------------------------------------ transforms

void TransformGroup::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    TwoWayGroupObject::HandleAttributeChange(attribute, oldValue);
    if (HasStateFlag(FlagUpdateGuard)) return;
    const int id = attribute.GetID();
    if (id == TransformGroupAttr::Translation::kAttributeID) {
        ApplyTranslation(oldValue.GetVec3(), attribute.GetData().GetVec3());
    } else if (id == TransformGroupAttr::Rotation::kAttributeID) {
        ApplyRotation(oldValue.GetVec3(), attribute.GetData().GetVec3());
    } else if (id == TransformGroupAttr::Scale::kAttributeID) {
        ApplyScale(oldValue.GetDouble(), attribute.GetData().GetDouble());
    } else if (id != TransformGroupAttr::TransformMembers::kAttributeID) {
        return;
    }
    UpdateBoundingBox();
}

Vec3d TransformGroup::GetTranslation() const {
    return GetAttributeData(TransformGroupAttr::Translation::kAttributeID).GetVec3();
}

void TransformGroup::ApplyTranslation(const Vec3d& from, const Vec3d& to) {
    ForEachTransformableObject([&from, &to](SceneObject* member) {
        member->Translate(-from);
        member->Translate(to);
    });
}

void TransformGroup::ApplyRotation(const Vec3d& from, const Vec3d& to) {
    const Quat turn = Hamilton(FromAngles(to), Inverse(FromAngles(from)));
    const Matrix4d matrix = turn.ToMatrix4d();
    const Vec3d centre = GetTranslation();
    const bool aboutCentre = centre.LengthSquared() > kCentreEpsilon;
    ForEachTransformableObject([&](SceneObject* member) {
        if (aboutCentre) member->Translate(-centre);
        member->TransformAbout(Vec3d(0, 0, 0), matrix);
        if (aboutCentre) member->Translate(centre);
    });
}

void TransformGroup::ApplyScale(double from, double to) {
    const double factor = to / from;
    // A scale of 0 would collapse the members (or undo such a collapse by
    // an infinite factor): nothing moves.
    if (from == 0.0 || to == 0.0 || !std::isfinite(factor) || factor == 0.0) {
        GlobalLog << vq::Log::WARNING
                  << FillPlaceholders(Translator::Translate("ctxCollectionTransform",
                                                            "Transform group %1 cannot scale from %2 to %3; its "
                                                            "members were not moved."),
                                      {GetName(), ToString<double>(from), ToString<double>(to)})
                  << std::endl;
        return;
    }
    const Vec3d centre = GetTranslation();
    const bool aboutCentre = centre.LengthSquared() > kCentreEpsilon;
    ForEachTransformableObject([&](SceneObject* member) {
        if (aboutCentre) member->Translate(-centre);
        member->ScaleAbout(Vec3d(0, 0, 0), factor);
        if (aboutCentre) member->Translate(centre);
    });
}

void TransformGroup::ResetTransform() {
    ResetAttribute(TransformGroupAttr::Translation::kAttributeID);
    ResetAttribute(TransformGroupAttr::Scale::kAttributeID);
    ResetAttribute(TransformGroupAttr::Rotation::kAttributeID);
}

void TransformGroup::ResetTransformWithoutChangingMembers() {
    const std::vector<px::GlobalID> members = GetBaseMemberGlobalIDs();
    {
        UpdateGuard guard(*this);
        ResetAttribute(TransformGroupAttr::TransformMembers::kAttributeID);
    }
    ResetTransform();
    {
        UpdateGuard guard(*this);
        SetBaseMemberGlobalIDs(members);
    }
    UpdateBoundingBox();
}

// ------------------------------------------------------------ members and bounds

void TransformGroup::ForEachTransformableObject(const SceneFunction& function) const {
    ForEachMember([&function](SimObject* member) {
        if (IsTransformable::S_IncludeObject(member)) function(member->AsSceneObject());
    });
}

void TransformGroup::UpdateBoundingBox() {
    if (IsUpdateDeferred()) {
        boundingBoxPending_ = true;
        return;
    }
    boundingBoxPending_ = false;
    Box box;
    ForEachTransformableObject([&box](SceneObject* member) {
        member->UpdateHandles();
        const Box own = member->GetBody()->GetBoundingBoxd();
        if (own.IsValid()) box = Box::S_Union(box, own);
    });
    const Vec3d centroid = (box.min + box.max) * 0.5;
    const Vec3d size = box.IsValid() ? box.max - box.min : Vec3d(0, 0, 0);
    GetAttribute(TransformGroupAttr::BoundingBoxCentroid::kAttributeID)->SetValue(centroid);
    GetAttribute(TransformGroupAttr::BoundingBoxSize::kAttributeID)->SetValue(size);
}

Vec3d TransformGroup::GetBoundingBoxCentroid() const {
    return GetAttributeData(TransformGroupAttr::BoundingBoxCentroid::kAttributeID).GetVec3();
}

Vec3d TransformGroup::GetBoundingBoxSize() const {
    return GetAttributeData(TransformGroupAttr::BoundingBoxSize::kAttributeID).GetVec3();
}

TransformGroup::Box TransformGroup::GetBoundingBox() const {
    const Vec3d centroid = GetBoundingBoxCentroid();
    const Vec3d half = GetBoundingBoxSize() * 0.5;
    return {centroid - half, centroid + half};
}

Vec3d TransformGroup::GetAverageBoundingBoxSize() const {
    Vec3d sum(0, 0, 0);
    int count = 0;
    ForEachTransformableObject([&sum, &count](SceneObject* member) {
        const Box box = member->GetBody()->GetGeometry()->GetBoundingBox();
        sum += box.max - box.min;
        ++count;
    });
    return count == 0 ? Vec3d(0, 0, 0) : sum * (1.0 / count);
}

void TransformGroup::GetRatioOutOfBounds(double minimumSize, double maximumSize, double& below,
                                         double& above) const {
    int count = 0;
    int small = 0;
    int large = 0;
    ForEachTransformableObject([&](SceneObject* member) {
        const Box box = member->GetBody()->GetGeometry()->GetBoundingBox();
        const double diagonal = (box.max - box.min).LengthSquared();
        ++count;
        if (diagonal < minimumSize * minimumSize) ++small;
        if (diagonal > maximumSize * maximumSize) ++large;
    });
    below = count == 0 ? 0.0 : static_cast<double>(small) / count;
    above = count == 0 ? 0.0 : static_cast<double>(large) / count;
}
