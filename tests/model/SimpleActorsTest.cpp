#include "ModelTestSupport.h"

#include "attributes/BoolAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/SingleValueAttributeData.h"
#include "geometry/Avatar.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"
#include "model/Settings.h"
#include "model/actors/AvatarActor.h"
#include "model/actors/BarrierActor.h"
#include "model/actors/DefaultActorGeometry.h"
#include "model/actors/VisOnlyActor.h"
#include "model/attrs/AvatarActorAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/scene/Body.h"

#include <gtest/gtest.h>

using modeltest::Store;

TEST(BarrierAndVisualActors, ShareTheirDefaultShapesAndCloneToDefaults) {
    BarrierActor first(px::GlobalID(), -1, "B1");
    BarrierActor second(px::GlobalID(), -1, "B2");
    EXPECT_EQ(first.GetActorType(), 8);
    EXPECT_EQ(first.GetTypeKey(), "BarrierActor");
    EXPECT_EQ(first.GetBody()->GetGeometryAtIndex(0), GetDefaultBarrierGeometry().get());
    EXPECT_EQ(second.GetBody()->GetGeometryAtIndex(0), first.GetBody()->GetGeometryAtIndex(0));
    const Attribute* group = first.GetAttribute(SceneObjectAttr::TransformGroup::kAttributeID);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetFlags() & 0x40u, 0x40u);
    EXPECT_TRUE(first.GetAttributeData(SimObjectAttr::Enabled::kAttributeID).GetBool());

    first.Translate(Vec3d(5, 0, 0));
    EXPECT_NE(first.GetBody()->GetGeometryAtIndex(0), GetDefaultBarrierGeometry().get());
    const std::unique_ptr<SimObject> clone = first.Clone();
    auto* barrier = static_cast<BarrierActor*>(clone.get());
    EXPECT_EQ(barrier->GetName(), "");
    EXPECT_EQ(barrier->GetID(), -1);
    EXPECT_EQ(barrier->GetBody()->GetGeometryAtIndex(0), GetDefaultBarrierGeometry().get());

    VisOnlyActor visual(px::GlobalID(), -1, "V");
    EXPECT_EQ(visual.GetActorType(), 9);
    EXPECT_EQ(visual.GetTypeDisplayName(), "Visual");
    EXPECT_EQ(visual.AsNetworkActor(), nullptr);
    const auto box = visual.GetBody()->GetGeometryAtIndex(0)->GetBoundingBox();
    EXPECT_EQ(box.min, Vec3d(-0.5, 0.02, -0.5));
    EXPECT_EQ(box.max, Vec3d(0.5, 1.02, 0.5));
    EXPECT_EQ(visual.GetAttribute(SimObjectAttr::Enabled::kAttributeID), nullptr);
}

TEST(AvatarActor, NewAvatarIsCustomWithExactDefaults) {
    AvatarActor avatar(px::GlobalID(), -1, "A");
    EXPECT_TRUE(avatar.IsCustom());
    EXPECT_TRUE(avatar.IsEditable());
    EXPECT_EQ(avatar.GetBody()->GetGeometryAtIndex(0), GetDefaultAvatarGeometry().get());
    struct Row {
        int id;
        double value;
        std::uint32_t flags;
    };
    const Row rows[] = {
        {AvatarActorAttr::NeckHeight::kAttributeID, 1.4682, 0x2050},
        {AvatarActorAttr::WalkingCycleDistance::kAttributeID, 1.706116, 0x2050},
        {AvatarActorAttr::WalkingCycleTime::kAttributeID, 1.1666667, 0x2050},
        {AvatarActorAttr::IdleCycleTime::kAttributeID, 6.0, 0x2050},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(avatar.GetAttributeData(row.id).GetDouble(), row.value);
        EXPECT_EQ(avatar.GetAttribute(row.id)->GetFlags() & 0x2070u, row.flags);
    }
    EXPECT_EQ(avatar.GetAttribute(AvatarActorAttr::IsCustom::kAttributeID)->GetFlags() & 0x2070u, 0x2010u);
    EXPECT_EQ(avatar.GetAttribute(AvatarActorAttr::PresetID::kAttributeID)->GetFlags() & 0x2070u, 0x2070u);
    EXPECT_EQ(avatar.GetAttribute(AvatarActorAttr::PresetName::kAttributeID)->GetFlags() & 0x2070u, 0x2050u);

    // All seven keep their values through a reset.
    AvatarActor edited(px::GlobalID(), -1, "E");
    edited.SetIsCustom(false);
    edited.GetAttribute(AvatarActorAttr::PresetID::kAttributeID)->SetData(GlobalIDAttributeData(modeltest::MakeId(3)));
    edited.GetAttribute(AvatarActorAttr::PresetName::kAttributeID)->SetData(StringAttributeData("N"));
    for (const Row& row : rows) edited.GetAttribute(row.id)->SetData(DoubleAttributeData(row.value + 1));
    const std::vector<int> all = {AvatarActorAttr::IsCustom::kAttributeID, AvatarActorAttr::PresetID::kAttributeID,
                                  AvatarActorAttr::PresetName::kAttributeID, rows[0].id, rows[1].id, rows[2].id,
                                  rows[3].id};
    for (const int id : all) edited.ResetAttribute(id);
    EXPECT_FALSE(edited.IsCustom());
    EXPECT_EQ(edited.GetAttributeData(AvatarActorAttr::PresetID::kAttributeID).GetGlobalID(), modeltest::MakeId(3));
    EXPECT_EQ(edited.GetAttributeData(AvatarActorAttr::PresetName::kAttributeID).GetString(), "N");
    for (const Row& row : rows) EXPECT_EQ(edited.GetAttributeData(row.id).GetDouble(), row.value + 1);

    IssueSet issues;
    EXPECT_TRUE(avatar.Validate(issues));
    EXPECT_TRUE(issues.GetIssues().empty());
}

TEST(AvatarActor, ValidationCompileAndStride) {
    Settings settings;
    AvatarActor preset(px::GlobalID(), -1, "P");
    preset.SetIsCustom(false);
    IssueSet issues;
    EXPECT_FALSE(preset.Validate(issues));
    ASSERT_EQ(issues.GetIssues().size(), 1u);
    EXPECT_EQ(issues.GetIssues()[0]->GetCode(), 5008);
    EXPECT_EQ(issues.GetIssues()[0]->GetCategory(), 3);
    preset.GetAttribute(AvatarActorAttr::PresetID::kAttributeID)->SetData(GlobalIDAttributeData(modeltest::MakeId(4)));
    IssueSet clean;
    EXPECT_TRUE(preset.Validate(clean));

    AvatarActor raised(px::GlobalID(), -1, "R");
    raised.Translate(Vec3d(0, 1, 0));
    IssueSet moved;
    EXPECT_TRUE(raised.Validate(moved));
    ASSERT_EQ(moved.GetIssues().size(), 1u);
    EXPECT_EQ(moved.GetIssues()[0]->GetCode(), 5006);
    EXPECT_EQ(moved.GetIssues()[0]->GetCategory(), 2);

    // A custom avatar compiles to the built-in values whatever it holds.
    Store store;
    auto* custom = static_cast<AvatarActor*>(store->AddObject(std::make_unique<AvatarActor>(px::GlobalID(), -1, "C")));
    custom->GetAttribute(AvatarActorAttr::WalkingCycleTime::kAttributeID)->SetData(DoubleAttributeData(9.0));
    ASSERT_TRUE(custom->CompileForSimulation(&settings));
    ASSERT_NE(custom->GetCompiledParameters(), nullptr);
    EXPECT_EQ(custom->GetCompiledParameters()->walkingCycleTime, 1.1666667);
    custom->SetIsCustom(false);
    EXPECT_TRUE(custom->IsCustom());
    const double full = 1.706116 * 0.5;
    EXPECT_DOUBLE_EQ(custom->GetHalfStrideLength(0.0, 1.75), 0.2 * full);
    EXPECT_DOUBLE_EQ(custom->GetHalfStrideLength(10.0, 1.75), full);
    EXPECT_TRUE(custom->DeleteCompile());
    EXPECT_EQ(custom->GetCompiledParameters(), nullptr);
}

TEST(AvatarActor, CreateFromAvatarTakesTheLibraryValues) {
    EXPECT_EQ(AvatarActor::CreateFromAvatar(nullptr), nullptr);
    auto avatar = std::make_shared<px::Avatar>();
    avatar->SetID(modeltest::MakeId(10));
    avatar->SetActorGlobalID(modeltest::MakeId(11));
    avatar->SetName("Runner", avatar->GetDefaultLocale());
    const std::unique_ptr<AvatarActor> bare = AvatarActor::CreateFromAvatar(avatar);
    ASSERT_NE(bare, nullptr);
    EXPECT_FALSE(bare->IsCustom());
    EXPECT_EQ(bare->GetName(), "RunnerAvatar");
    EXPECT_EQ(bare->GetGlobalID(), modeltest::MakeId(11));
    EXPECT_EQ(bare->GetAttributeData(AvatarActorAttr::PresetID::kAttributeID).GetGlobalID(), modeltest::MakeId(10));
    EXPECT_EQ(bare->GetAttributeData(AvatarActorAttr::PresetName::kAttributeID).GetString(), "Runner");
    EXPECT_EQ(bare->GetBody()->GetGeometryAtIndex(0), GetDefaultAvatarGeometry().get());
    EXPECT_EQ(bare->GetAttributeData(AvatarActorAttr::IdleCycleTime::kAttributeID).GetDouble(), 6.0);

    auto walker = std::make_shared<px::Walker>();
    walker->neckHeight = 1.5;
    walker->walkCycleDistance = 1.8;
    walker->walkCycleTime = 1.2;
    walker->idleCycleTime = 4.0;
    walker->standFrame.push_back(AvatarTriangle(Tri3d(Vec3d(0, 0, 0), Vec3d(1, 0, 0), Vec3d(0, 2, 0))));
    avatar->SetWalker(0, walker);
    const std::unique_ptr<AvatarActor> walking = AvatarActor::CreateFromAvatar(avatar);
    EXPECT_EQ(walking->GetAttributeData(AvatarActorAttr::NeckHeight::kAttributeID).GetDouble(), 1.5);
    EXPECT_EQ(walking->GetAttributeData(AvatarActorAttr::IdleCycleTime::kAttributeID).GetDouble(), 4.0);
    const auto box = walking->GetBody()->GetGeometryAtIndex(0)->GetBoundingBox();
    EXPECT_EQ(box.max, Vec3d(1, 2, 0));
}
