// Set edits that groups make in their members' back-reference sets, and the
// object filters of the membership attributes.

#include "ModelTestSupport.h"
#include "attributes/SetAttributeData.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/SceneObjectAttr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using modeltest::TestObject;

// An object with a set attribute that records each change and whether the
// member-edit guard was set while it ran.
class SetHolder : public TestObject {
public:
    SetHolder() : TestObject("holder", 0, 2) {
        AddInternalAttribute(std::make_unique<NetworkActorAttr::ZonesAsSecondaryMember>());
    }
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override {
        TestObject::HandleAttributeChange(attribute, oldValue);
        if (attribute.GetID() == NetworkActorAttr::ZonesAsSecondaryMember::kAttributeID) {
            guardedChanges.push_back(HasStateFlag(FlagUpdateGuard));
        }
    }
    const AttributeData& Set() const {
        return GetAttributeData(NetworkActorAttr::ZonesAsSecondaryMember::kAttributeID);
    }

    std::vector<bool> guardedChanges;
};

bool Contains(const AttributeData& set, const px::GlobalID& id) {
    return set.SetContains(AttributeDataKey(GlobalIDAttributeData(id)));
}

TEST(SetAttributeEdit, AddAndRemoveWriteOnlyRealChangesUnderTheGuard) {
    SetHolder holder;
    const int attr = NetworkActorAttr::ZonesAsSecondaryMember::kAttributeID;
    const px::GlobalID a = px::GlobalID::Generate();
    const px::GlobalID b = px::GlobalID::Generate();

    holder.AddGlobalIDToSetAttribute(attr, a);
    holder.AddGlobalIDToSetAttribute(attr, b);
    holder.AddGlobalIDToSetAttribute(attr, a);  // present: nothing written
    EXPECT_EQ(2, holder.Set().GetSetSize());
    EXPECT_TRUE(Contains(holder.Set(), a));
    EXPECT_TRUE(Contains(holder.Set(), b));
    EXPECT_EQ((std::vector<bool>{true, true}), holder.guardedChanges);
    EXPECT_FALSE(holder.HasStateFlag(SimObject::FlagUpdateGuard));

    holder.RemoveGlobalIDFromSetAttribute(attr, a);
    holder.RemoveGlobalIDFromSetAttribute(attr, a);  // absent: nothing written
    EXPECT_EQ(1, holder.Set().GetSetSize());
    EXPECT_FALSE(Contains(holder.Set(), a));
    EXPECT_EQ(3u, holder.guardedChanges.size());

    // A guard that was already set stays set afterwards.
    holder.SetStateFlag(SimObject::FlagUpdateGuard, true);
    holder.AddGlobalIDToSetAttribute(attr, a);
    EXPECT_TRUE(holder.HasStateFlag(SimObject::FlagUpdateGuard));
    EXPECT_EQ(4u, holder.guardedChanges.size());
    EXPECT_TRUE(holder.guardedChanges.back());
}

TEST(SetAttributeEdit, AnAbsentAttributeOrOneThatIsNoSetIsLeftAlone) {
    SetHolder holder;
    const px::GlobalID a = px::GlobalID::Generate();
    holder.AddGlobalIDToSetAttribute(NetworkActorAttr::ZonesAsPrimaryMember::kAttributeID, a);
    holder.RemoveGlobalIDFromSetAttribute(NetworkActorAttr::ZonesAsPrimaryMember::kAttributeID, a);
    EXPECT_EQ(nullptr, holder.GetAttribute(NetworkActorAttr::ZonesAsPrimaryMember::kAttributeID));
    // A single reference holds no set: nothing is inserted.
    holder.AddGlobalIDToSetAttribute(modeltest::TargetAttr::kAttributeID, a);
    EXPECT_FALSE(holder.GetTarget().IsValid());
    EXPECT_TRUE(holder.guardedChanges.empty());
    EXPECT_FALSE(holder.HasStateFlag(SimObject::FlagUpdateGuard));
}

TEST(SetAttributeEdit, InAStoreTheEditRegistersItsReference) {
    const auto db = std::make_shared<ObjectDB>();
    auto* zone = static_cast<TestObject*>(db->AddObject(modeltest::MakeObject("zone", 14, 0)));
    auto* holder = static_cast<SetHolder*>(db->AddObject(std::make_unique<SetHolder>()));
    ASSERT_TRUE(holder->Init(nullptr));
    holder->AddGlobalIDToSetAttribute(NetworkActorAttr::ZonesAsSecondaryMember::kAttributeID, zone->GetGlobalID());
    std::vector<int> referenced;
    holder->GetReferencedObjectIDs(referenced);
    EXPECT_EQ((std::vector<int>{zone->GetID()}), referenced);
    ASSERT_NE(nullptr, db->GetObjectDescription(zone->GetID()));
    EXPECT_EQ(1u, db->GetObjectDescription(zone->GetID())->GetUseTable().size());
    db->Clear();
}

TEST(SetAttributeEdit, MembershipAttributesAdmitZonesAndTransformGroupsOnly) {
    const std::unique_ptr<Attribute> zones = std::make_unique<NetworkActorAttr::ZonesAsPrimaryMember>();
    const std::unique_ptr<Attribute> transform = std::make_unique<SceneObjectAttr::TransformGroup>();
    ASSERT_TRUE(zones->GetTraits().HasObjectFilter(1));
    ASSERT_TRUE(transform->GetTraits().HasObjectFilter(1));
    const ObjectFilter& zoneFilter = **zones->GetTraits().GetObjectFilter(1);
    const ObjectFilter& transformFilter = **transform->GetTraits().GetObjectFilter(1);

    struct Case {
        int type;
        int subtype;
        bool zone;
        bool transformGroup;
    };
    for (const Case& c : {Case{14, 0, true, false}, Case{14, 5, false, true}, Case{14, 1, false, false},
                          Case{0, 0, false, false}, Case{0, 5, false, false}, Case{5, 0, false, false}}) {
        const std::unique_ptr<TestObject> object = modeltest::MakeObject("", c.type, c.subtype);
        EXPECT_EQ(c.zone, zoneFilter.Includes(object.get())) << c.type << "/" << c.subtype;
        EXPECT_EQ(c.transformGroup, transformFilter.Includes(object.get())) << c.type << "/" << c.subtype;
    }
    EXPECT_FALSE(zoneFilter.Includes(nullptr));
    EXPECT_FALSE(transformFilter.Includes(nullptr));
    EXPECT_EQ(AttributeDataEnums::DataTypeSetGlobalID, zones->GetDataType());
    EXPECT_EQ(AttributeDataEnums::DataTypeGlobalID, transform->GetDataType());
}

}  // namespace
