// A scene object's side of its transform-group membership.

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "model/ObjectDB.h"
#include "model/TransformGroup.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/scene/SceneObject.h"

namespace {

// Sets the member-edit guard for its lifetime and restores it after.
class QuietEdit {
public:
    explicit QuietEdit(SimObject& object) : object_(object), wasSet_(object.HasStateFlag(SimObject::FlagUpdateGuard)) {
        object_.SetStateFlag(SimObject::FlagUpdateGuard, true);
    }
    ~QuietEdit() { object_.SetStateFlag(SimObject::FlagUpdateGuard, wasSet_); }
    QuietEdit(const QuietEdit&) = delete;
    QuietEdit& operator=(const QuietEdit&) = delete;

private:
    SimObject& object_;
    bool wasSet_;
};

TransformGroup* FindGroup(const std::shared_ptr<ObjectDB>& db, const px::GlobalID& id) {
    return db && id.IsValid() ? db->GetObject<TransformGroup>(id) : nullptr;
}

}  // namespace

bool SceneObject::Init(const Settings* settings) {
    if (!SimObject::Init(settings)) return false;
    const Attribute* attribute = GetAttribute(SceneObjectAttr::TransformGroup::kAttributeID);
    if (attribute == nullptr) return true;
    TransformGroup* group = FindGroup(GetObjectDB(), attribute->GetData().GetGlobalID());
    if (group != nullptr && !group->HasBaseMemberGlobalID(GetGlobalID()) && group->CanHaveMember(this)) {
        group->AddMember(GetGlobalID());
    }
    return true;
}

void SceneObject::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    SimObject::HandleAttributeChange(attribute, oldValue);
    if (HasStateFlag(FlagUpdateGuard) || attribute.GetID() != SceneObjectAttr::TransformGroup::kAttributeID) return;
    const std::shared_ptr<ObjectDB>& db = GetObjectDB();
    if (!db) return;
    if (TransformGroup* old = FindGroup(db, oldValue.GetGlobalID())) old->RemoveMember(GetGlobalID());
    if (TransformGroup* current = FindGroup(db, attribute.GetData().GetGlobalID())) current->AddMember(GetGlobalID());
}

void SceneObject::SetTransformGroupQuietly(const px::GlobalID& groupId) {
    Attribute* attribute = GetAttribute(SceneObjectAttr::TransformGroup::kAttributeID);
    if (attribute == nullptr) return;
    QuietEdit quiet(*this);
    attribute->SetValue(groupId);
}

void SceneObject::LeaveTransformGroup(const px::GlobalID& groupId) {
    if (GetAttributeData(SceneObjectAttr::TransformGroup::kAttributeID).GetGlobalID() != groupId) return;
    QuietEdit quiet(*this);
    ResetAttribute(SceneObjectAttr::TransformGroup::kAttributeID);
}
