#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "geometry/MeshGeometry.h"
#include "model/actors/BarrierActor.h"
#include "model/actors/DefaultActorGeometry.h"
#include "model/actors/VisOnlyActor.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/SimObjectAttr.h"

namespace {

constexpr std::uint32_t kEmptyAllowed = 0x40;

}  // namespace

BarrierActor::BarrierActor(const px::GlobalID& globalId, int id, const std::string& name) : Actor(globalId, id, name) {
    AddAttribute(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(true)));
    AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(true)));
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), kEmptyAllowed);
    SetGeometry(GetDefaultBarrierGeometry().get(), false);
}

BarrierActor::~BarrierActor() = default;

std::unique_ptr<SimObject> BarrierActor::Clone() const {
    return std::make_unique<BarrierActor>(px::GlobalID(), -1, std::string());
}

VisOnlyActor::VisOnlyActor(const px::GlobalID& globalId, int id, const std::string& name) : Actor(globalId, id, name) {
    AddAttribute(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(true)));
    AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), kEmptyAllowed);
    SetGeometry(GetDefaultVisOnlyGeometry().get(), false);
}

VisOnlyActor::~VisOnlyActor() = default;

std::unique_ptr<SimObject> VisOnlyActor::Clone() const {
    return std::make_unique<VisOnlyActor>(px::GlobalID(), -1, std::string());
}
