// Transform groups read from their XML groups (attributes and the materials
// table), loose and inside a store beside a member that names them; then
// started, transformed, written and read again. A group read whole writes a
// group that reads back equal.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "attributes/Attribute.h"
#include "core/Exception.h"
#include "core/XmlDocument.h"
#include "math/Material.h"
#include "math/Vec3d.h"
#include "model/ObjectDB.h"
#include "model/TransformGroup.h"
#include "model/actors/BarrierActor.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/TransformGroupAttr.h"

#include <memory>
#include <string>
#include <vector>

namespace {

px::GlobalID SeedId(unsigned char n) {
    px::GlobalID::Bytes bytes{};
    bytes[0] = 0x7b;
    bytes[6] = 0x40;
    bytes[15] = n;
    return px::GlobalID(bytes);
}

// The name is read from the group's own name, so it is written under it.
void RoundTrip(const TransformGroup& group) {
    if (group.GetName().empty()) return;
    xml::Group written(group.GetName());
    if (!group.WriteXml(&written)) return;
    TransformGroup again(px::GlobalID(), -1, "");
    px::fuzz::Require(again.ReadXml(&written), "a written transform group reads back");
    px::fuzz::Require(again.IsEqual(&group), "a written transform group reads back equal");
}

void ReadGroup(const xml::Group& source) {
    TransformGroup loose(px::GlobalID(), -1, "");
    if (loose.ReadXml(&source)) RoundTrip(loose);

    auto store = std::make_shared<ObjectDB>();
    store->Init();
    auto* member = static_cast<BarrierActor*>(
        store->AddObject(std::make_unique<BarrierActor>(SeedId(1), 0, "Barrier")));
    auto* group = static_cast<TransformGroup*>(
        store->AddObject(std::make_unique<TransformGroup>(px::GlobalID(), -1, "")));
    group->ReadXml(&source);
    member->GetAttribute(SceneObjectAttr::TransformGroup::kAttributeID)->SetValue(group->GetGlobalID());
    group->Init(nullptr);
    member->Init(nullptr);
    group->GetAttribute(TransformGroupAttr::Translation::kAttributeID)->SetValue(Vec3d(1, 2, 3));
    group->GetAttribute(TransformGroupAttr::Rotation::kAttributeID)->SetValue(Vec3d(0, 45, 0));
    group->GetAttribute(TransformGroupAttr::Scale::kAttributeID)->SetValue(0.5);
    group->ResetTransformWithoutChangingMembers();
    group->ResetTransform();
    store->Clear();
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
    px::fuzz::ReadFirstGroups(px::fuzz::AsText(data, size), 8, ReadGroup);
    return 0;
}

PX_FUZZ_SEEDS(out)
{
    out.push_back(px::fuzz::SavedDocument([](xml::Group& root) {
        TransformGroup group(SeedId(2), 1, "Group");
        group.SetMaterials({{SeedId(3), MaterialHandle(new Material(Color(1, 0.5f, 0, 1)))},
                            {SeedId(4), MaterialHandle(new Material())}});
        group.GetAttribute(TransformGroupAttr::TransformMembers::kAttributeID)
            ->SetValue(std::vector<px::GlobalID>{SeedId(1), SeedId(9)});
        group.GetAttribute(TransformGroupAttr::Translation::kAttributeID)->SetValue(Vec3d(4, 0, -2));
        group.GetAttribute(TransformGroupAttr::Rotation::kAttributeID)->SetValue(Vec3d(0, 90, 0));
        group.GetAttribute(TransformGroupAttr::Scale::kAttributeID)->SetValue(2.0);
        group.WriteXml(root.AddGroup("Group"));
        TransformGroup plain(SeedId(5), 2, "Plain");
        plain.WriteXml(root.AddGroup("Plain"));
    }));
}
