#include "model/actors/FloorActor.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/SetAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "geometry/MeshGeometry.h"
#include "model/actors/DefaultActorGeometry.h"
#include "model/actors/WalkableSurface.h"
#include "model/attrs/FloorAttr.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/attrs/SurfaceAttr.h"
#include "model/attrs/WalkableActorAttr.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

namespace WA = WalkableActorAttr;

constexpr std::uint32_t kEmptyAllowed = 0x40;
constexpr std::uint32_t kZoneMembership = 0x140;
// Beside the internal set: the connection lists are rebuilt, never saved.
constexpr std::uint32_t kConnectionExtra = 0x200;

const int kConnectedIn = FloorAttr::ConnectedIn::kAttributeID;
const int kConnectedOut = FloorAttr::ConnectedOut::kAttributeID;

AttributeDataKey KeyOf(const px::GlobalID& id) { return AttributeDataKey(GlobalIDAttributeData{id}); }

// One write of the edited list through the attribute, so the change
// handling (and the store's reference bookkeeping) runs as for any edit.
void EditConnection(SimObject& floor, int attributeId, const px::GlobalID& id, bool insert) {
    Attribute* attribute = floor.GetAttribute(attributeId);
    if (attribute == nullptr) return;
    const AttributeDataKey key = KeyOf(id);
    if (attribute->GetData().SetContains(key) == insert) return;
    const std::unique_ptr<AttributeData> copy = attribute->GetData().Clone();
    if (insert) {
        copy->AddToSet(key);
    } else {
        copy->RemoveFromSet(key);
    }
    attribute->SetData(*copy);
}

}  // namespace

FloorActor::FloorActor(const px::GlobalID& globalId, int id, const std::string& name)
    : WalkableActor(globalId, id, name) {
    SetWalkableSurface(std::make_unique<WalkableSurface>());
    AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(true)));
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), kEmptyAllowed);
    AddLocalBehaviourAttributes(false);
    AddAttribute(std::make_unique<WA::LocalMaxSpeedFlat>());
    AddAttributeWithFlags(std::make_unique<NetworkActorAttr::ZonesAsPrimaryMember>(), kZoneMembership);
    AddInternalAttributeWithFlags(std::make_unique<FloorAttr::ConnectedIn>(), kConnectionExtra);
    AddInternalAttributeWithFlags(std::make_unique<FloorAttr::ConnectedOut>(), kConnectionExtra);
    AddAttribute(std::make_unique<SurfaceAttr::MapResolution>());
    SetGeometry(GetDefaultFloorGeometry().get(), false);
}

FloorActor::~FloorActor() = default;

std::unique_ptr<SimObject> FloorActor::Clone() const {
    return std::make_unique<FloorActor>(px::GlobalID(), -1, std::string());
}

void FloorActor::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    WalkableActor::HandleAttributeChange(attribute, oldValue);
    const int id = attribute.GetID();
    if (id == kConnectedIn || id == kConnectedOut) NetworkActor::IncrementDirtyCount();
}

void FloorActor::ForEachNetworkConnectedInGlobalID(GlobalIDFunction function) const {
    for (const px::GlobalID& id : S_GetSortedSetIDs(GetAttributeData(kConnectedIn))) function(id);
}

void FloorActor::ForEachNetworkConnectedOutGlobalID(GlobalIDFunction function) const {
    for (const px::GlobalID& id : S_GetSortedSetIDs(GetAttributeData(kConnectedOut))) function(id);
}

void FloorActor::ForEachNetworkConnectedGlobalID(GlobalIDFunction function) const {
    std::set<px::GlobalID> seen;
    for (const int list : {kConnectedIn, kConnectedOut}) {
        for (const px::GlobalID& id : S_GetSortedSetIDs(GetAttributeData(list))) {
            if (seen.insert(id).second) function(id);
        }
    }
}

void FloorActor::AddConnectedIn(const px::GlobalID& id) { EditConnection(*this, kConnectedIn, id, true); }
void FloorActor::AddConnectedOut(const px::GlobalID& id) { EditConnection(*this, kConnectedOut, id, true); }
void FloorActor::RemoveConnectedIn(const px::GlobalID& id) { EditConnection(*this, kConnectedIn, id, false); }
void FloorActor::RemoveConnectedOut(const px::GlobalID& id) { EditConnection(*this, kConnectedOut, id, false); }

bool FloorActor::IsConnectedIn(const px::GlobalID& id) const {
    return GetAttributeData(kConnectedIn).SetContains(KeyOf(id));
}

bool FloorActor::IsConnectedOut(const px::GlobalID& id) const {
    return GetAttributeData(kConnectedOut).SetContains(KeyOf(id));
}
