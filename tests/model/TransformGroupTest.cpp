// Transform groups: members both ways, moves, turns and scales applied to
// the members, the bounding box, resets and the materials table.

#include "attributes/Attribute.h"
#include "attributes/IssueSet.h"
#include "core/XmlTree.h"
#include "geometry/MeshGeometry.h"
#include "math/Material.h"
#include "math/Tri3d.h"
#include "model/ObjectDBAttributeValidator.h"
#include "model/TransformGroup.h"
#include "model/actors/VisOnlyActor.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/TransformGroupAttr.h"
#include "ModelTestSupport.h"
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::LogCapture;
using modeltest::MsgRecorder;
using modeltest::Store;
using Ids = std::vector<px::GlobalID>;

// A scene object holding one triangle (or nothing) that may join a
// transform group.
class Member : public scenetest::TestScene {
public:
    explicit Member(const std::string& name, bool shaped = true) : TestScene(name) {
        AddAttributeWithFlags(std::make_unique<SceneObjectAttr::TransformGroup>(), Attribute::EmptyAllowed);
        if (shaped) {
            SetGeometries({new geometry::MeshGeometry(std::vector<Tri3d>{Tri3d(Vec3d(11, 0, 0), Vec3d(12, 0, 0),
                                                                               Vec3d(11, 2, 1))},
                                                      1e-6)},
                          true);
        }
    }
    std::unique_ptr<SimObject> Clone() const override { return std::make_unique<Member>(""); }

    std::vector<Vec3d> Points() const {
        std::vector<Vec3d> points;
        if (GetBody()->GetGeometry() != nullptr) {
            GetBody()->GetGeometry()->ForEachVertex([&points](const Vec3d& p) { points.push_back(p); });
        }
        return points;
    }
    px::GlobalID Group() const { return GetAttributeData(SceneObjectAttr::TransformGroup::kAttributeID).GetGlobalID(); }
    void SetGroup(const px::GlobalID& id) { GetAttribute(SceneObjectAttr::TransformGroup::kAttributeID)->SetValue(id); }
};

const std::vector<Vec3d> kStart = {Vec3d(11, 0, 0), Vec3d(12, 0, 0), Vec3d(11, 2, 1)};

std::vector<Vec3d> Map(const std::vector<Vec3d>& points, Vec3d (*f)(const Vec3d&)) {
    std::vector<Vec3d> out;
    for (const Vec3d& p : points) out.push_back(f(p));
    return out;
}

void ExpectNear(const std::vector<Vec3d>& actual, const std::vector<Vec3d>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-9) << i;
    }
}

void ExpectNear(const Vec3d& actual, const Vec3d& expected) { ExpectNear(std::vector<Vec3d>{actual}, {expected}); }

// A store with a group and two members, a shaped one and one without
// geometry, initialised.
struct Fixture {
    Store store;
    TransformGroup* group = Add(std::make_unique<TransformGroup>(px::GlobalID::Generate(), -1, "Group"));
    Member* shaped = Add(std::make_unique<Member>("Shaped"));
    Member* bare = Add(std::make_unique<Member>("Bare", false));

    Fixture() {
        group->SetBaseMemberGlobalIDs({shaped->GetGlobalID(), bare->GetGlobalID()});
        for (SimObject* object : std::vector<SimObject*>{group, shaped, bare}) object->Init(nullptr);
    }
    template <class T>
    T* Add(std::unique_ptr<T> object) {
        return static_cast<T*>(store->AddObject(std::move(object)));
    }
    Attribute* Get(int id) { return group->GetAttribute(id); }
    void SetVec(int id, const Vec3d& v) { ASSERT_TRUE(Get(id)->SetValue(v)); }
};

TEST(TransformGroup, NewGroupAndItsMembers) {
    TransformGroup fresh(px::GlobalID(), -1, "Fresh");
    EXPECT_EQ(fresh.GetObjectType(), 14);
    EXPECT_EQ(fresh.GetObjectSubType(), 5);
    EXPECT_EQ(fresh.GetTypeKey(), "GroupTransform");
    EXPECT_EQ(fresh.GetAttributeData(TransformGroupAttr::Scale::kAttributeID).GetDouble(), 1.0);
    ExpectNear(fresh.GetAttributeData(TransformGroupAttr::Translation::kAttributeID).GetVec3(), Vec3d(0, 0, 0));
    ExpectNear(fresh.GetAttributeData(TransformGroupAttr::Rotation::kAttributeID).GetVec3(), Vec3d(0, 0, 0));
    ExpectNear(fresh.GetBoundingBoxCentroid(), Vec3d(0, 0, 0));
    ExpectNear(fresh.GetBoundingBoxSize(), Vec3d(0, 0, 0));
    EXPECT_TRUE(fresh.IsBoundingBoxPending());
    EXPECT_TRUE(fresh.GetAttribute(TransformGroupAttr::TransformMembers::kAttributeID)->HasFlag(Attribute::EmptyAllowed));
    EXPECT_TRUE(fresh.GetAttribute(TransformGroupAttr::BoundingBoxSize::kAttributeID)->HasFlag(Attribute::NotSaved));

    // Init worked out the box over the shaped member alone.
    Fixture f;
    EXPECT_FALSE(f.group->IsBoundingBoxPending());
    ExpectNear(f.group->GetBoundingBoxCentroid(), Vec3d(11.5, 1, 0.5));
    ExpectNear(f.group->GetBoundingBoxSize(), Vec3d(1, 2, 1));
    const TransformGroup::Box box = f.group->GetBoundingBox();
    ExpectNear(box.min, Vec3d(11, 0, 0));
    ExpectNear(box.max, Vec3d(12, 2, 1));
    EXPECT_EQ(f.shaped->Group(), f.group->GetGlobalID());
    EXPECT_EQ(f.bare->Group(), f.group->GetGlobalID());
    EXPECT_TRUE(f.group->CanHaveMember(f.shaped));
    EXPECT_FALSE(f.group->CanHaveMember(f.bare));
    std::vector<std::string> transformable;
    f.group->ForEachTransformableObject([&transformable](SceneObject* s) { transformable.push_back(s->GetName()); });
    EXPECT_EQ(transformable, std::vector<std::string>{"Shaped"});

    // Validation names the member that cannot be transformed.
    IssueSet issues;
    ObjectDBAttributeValidator validator(f.store.db);
    EXPECT_FALSE(validator.Validate(*f.Get(TransformGroupAttr::TransformMembers::kAttributeID), issues));
    ASSERT_EQ(issues.GetIssues().size(), 1u);
    EXPECT_EQ(issues.GetIssues().front()->GetCode(), 6012);

    // A group without a transformable member has an empty box.
    f.group->SetBaseMemberGlobalIDs({f.bare->GetGlobalID()});
    ExpectNear(f.group->GetBoundingBoxCentroid(), Vec3d(0, 0, 0));
    ExpectNear(f.group->GetBoundingBoxSize(), Vec3d(0, 0, 0));
}

TEST(TransformGroup, TranslationMovesTheMembersAndBack) {
    Fixture f;
    f.SetVec(TransformGroupAttr::Translation::kAttributeID, Vec3d(1, 2, 3));
    ExpectNear(f.shaped->Points(), Map(kStart, [](const Vec3d& p) { return p + Vec3d(1, 2, 3); }));
    ExpectNear(f.group->GetBoundingBoxCentroid(), Vec3d(12.5, 3, 3.5));
    EXPECT_TRUE(f.bare->Points().empty());
    f.SetVec(TransformGroupAttr::Translation::kAttributeID, Vec3d(0, 0, 0));
    ExpectNear(f.shaped->Points(), kStart);
    ExpectNear(f.group->GetBoundingBoxCentroid(), Vec3d(11.5, 1, 0.5));
}

TEST(TransformGroup, RotationTurnsAboutTheTranslation) {
    Fixture f;
    f.SetVec(TransformGroupAttr::Translation::kAttributeID, Vec3d(10, 0, 0));
    const std::vector<Vec3d> moved = f.shaped->Points();
    // 90 degrees about Z through (10, 0, 0): (x, y) - c turns to (-y, x).
    f.SetVec(TransformGroupAttr::Rotation::kAttributeID, Vec3d(0, 0, 90));
    ExpectNear(f.shaped->Points(), Map(moved, [](const Vec3d& p) { return Vec3d(10 - p.y, p.x - 10, p.z); }));
    f.SetVec(TransformGroupAttr::Rotation::kAttributeID, Vec3d(0, 0, 180));
    ExpectNear(f.shaped->Points(), Map(moved, [](const Vec3d& p) { return Vec3d(20 - p.x, -p.y, p.z); }));
    // Back to no turn, then X and Y angles: first about X, then about Y.
    f.SetVec(TransformGroupAttr::Rotation::kAttributeID, Vec3d(0, 0, 0));
    ExpectNear(f.shaped->Points(), moved);
    f.SetVec(TransformGroupAttr::Rotation::kAttributeID, Vec3d(90, 90, 0));
    // About X: (x, y, z) -> (x, -z, y); then about Y: (x, y, z) -> (z, y, -x).
    ExpectNear(f.shaped->Points(), Map(moved, [](const Vec3d& p) {
                   const Vec3d q(p.x - 10, -p.z, p.y);
                   return Vec3d(10 + q.z, q.y, -q.x);
               }));
}

TEST(TransformGroup, NearTheOriginTurnsAndScalesAboutTheOrigin) {
    Fixture f;
    // |c|^2 = 1e-6: the origin is the centre.
    f.SetVec(TransformGroupAttr::Translation::kAttributeID, Vec3d(0, 0, 0.001));
    const std::vector<Vec3d> moved = f.shaped->Points();
    f.SetVec(TransformGroupAttr::Rotation::kAttributeID, Vec3d(0, 0, 90));
    ExpectNear(f.shaped->Points(), Map(moved, [](const Vec3d& p) { return Vec3d(-p.y, p.x, p.z); }));
    f.SetVec(TransformGroupAttr::Rotation::kAttributeID, Vec3d(0, 0, 0));
    ASSERT_TRUE(f.Get(TransformGroupAttr::Scale::kAttributeID)->SetValue(2.0));
    ExpectNear(f.shaped->Points(), Map(moved, [](const Vec3d& p) { return p * 2.0; }));
}

TEST(TransformGroup, ScaleAboutTheTranslationAndAtZero) {
    Fixture f;
    f.SetVec(TransformGroupAttr::Translation::kAttributeID, Vec3d(10, 0, 0));
    const std::vector<Vec3d> moved = f.shaped->Points();
    Attribute* scale = f.Get(TransformGroupAttr::Scale::kAttributeID);
    ASSERT_TRUE(scale->SetValue(2.0));
    ExpectNear(f.shaped->Points(),
               Map(moved, [](const Vec3d& p) { return Vec3d(10, 0, 0) + (p - Vec3d(10, 0, 0)) * 2.0; }));
    ExpectNear(f.group->GetBoundingBoxSize(), Vec3d(2, 4, 2));
    ASSERT_TRUE(scale->SetValue(1.0));
    ExpectNear(f.shaped->Points(), moved);

    // To 0 and back from 0: nothing moves, a warning each time.
    const double infinity = std::numeric_limits<double>::infinity();
    for (const double value : {0.0, 1.0, infinity, 3.0}) {
        SCOPED_TRACE(value);
        LogCapture log;
        ASSERT_TRUE(scale->SetValue(value));
        ExpectNear(f.shaped->Points(), moved);
        EXPECT_NE(log.Text().find("[WARNING] Transform group Group cannot scale"), std::string::npos) << log.Text();
    }
    // From 3 to 6 it scales again.
    ASSERT_TRUE(scale->SetValue(6.0));
    ExpectNear(f.shaped->Points(),
               Map(moved, [](const Vec3d& p) { return Vec3d(10, 0, 0) + (p - Vec3d(10, 0, 0)) * 2.0; }));
}

TEST(TransformGroup, OneBoxUpdatePerBatch) {
    Fixture f;
    MsgRecorder recorder(*f.store);
    const bool opened = f.store->BeginBatchUpdate();
    f.SetVec(TransformGroupAttr::Translation::kAttributeID, Vec3d(1, 0, 0));
    f.SetVec(TransformGroupAttr::Translation::kAttributeID, Vec3d(2, 0, 0));
    // The members moved; the box waits.
    ExpectNear(f.shaped->Points(), Map(kStart, [](const Vec3d& p) { return p + Vec3d(2, 0, 0); }));
    EXPECT_TRUE(f.group->IsBoundingBoxPending());
    ExpectNear(f.group->GetBoundingBoxCentroid(), Vec3d(11.5, 1, 0.5));
    f.store->EndBatchUpdate(opened);
    EXPECT_FALSE(f.group->IsBoundingBoxPending());
    ExpectNear(f.group->GetBoundingBoxCentroid(), Vec3d(13.5, 1, 0.5));
    int boxChanges = 0;
    for (const std::string& line : recorder.lines) {
        if (line == "change Group attribute AttrTransformGroupBoundingBoxCentroid") ++boxChanges;
    }
    EXPECT_EQ(boxChanges, 1);
}

TEST(TransformGroup, ResetsWithAndWithoutMovingTheMembers) {
    Fixture f;
    f.SetVec(TransformGroupAttr::Translation::kAttributeID, Vec3d(5, 0, 0));
    ASSERT_TRUE(f.Get(TransformGroupAttr::Scale::kAttributeID)->SetValue(2.0));
    const std::vector<Vec3d> placed = f.shaped->Points();
    const Ids members = f.group->GetBaseMemberGlobalIDs();

    f.group->ResetTransformWithoutChangingMembers();
    ExpectNear(f.group->GetAttributeData(TransformGroupAttr::Translation::kAttributeID).GetVec3(), Vec3d(0, 0, 0));
    EXPECT_EQ(f.group->GetAttributeData(TransformGroupAttr::Scale::kAttributeID).GetDouble(), 1.0);
    EXPECT_EQ(f.group->GetBaseMemberGlobalIDs(), members);
    ExpectNear(f.shaped->Points(), placed);
    EXPECT_EQ(f.shaped->Group(), f.group->GetGlobalID());
    ExpectNear(f.group->GetBoundingBoxSize(), Vec3d(2, 4, 2));

    // From there the transform applies anew; a plain reset moves them back.
    f.SetVec(TransformGroupAttr::Translation::kAttributeID, Vec3d(0, 1, 0));
    ExpectNear(f.shaped->Points(), Map(placed, [](const Vec3d& p) { return p + Vec3d(0, 1, 0); }));
    f.group->ResetTransform();
    ExpectNear(f.shaped->Points(), placed);
}

TEST(TransformGroup, MembershipBothWays) {
    Store store;
    const auto add = [&store](std::unique_ptr<SimObject> object) { return store->AddObject(std::move(object)); };
    auto* a = static_cast<TransformGroup*>(add(std::make_unique<TransformGroup>(px::GlobalID::Generate(), -1, "A")));
    auto* b = static_cast<TransformGroup*>(add(std::make_unique<TransformGroup>(px::GlobalID::Generate(), -1, "B")));
    auto* actor = static_cast<VisOnlyActor*>(add(std::make_unique<VisOnlyActor>(px::GlobalID::Generate(), -1, "V")));
    auto* bare = static_cast<Member*>(add(std::make_unique<Member>("Bare", false)));
    for (SimObject* object : std::vector<SimObject*>{a, b, actor, bare}) object->Init(nullptr);
    Attribute* link = actor->GetAttribute(SceneObjectAttr::TransformGroup::kAttributeID);
    const px::GlobalID id = actor->GetGlobalID();

    // The member names A, then B: it moves from list to list, once.
    ASSERT_TRUE(link->SetValue(a->GetGlobalID()));
    EXPECT_EQ(a->GetBaseMemberGlobalIDs(), Ids{id});
    ASSERT_TRUE(link->SetValue(b->GetGlobalID()));
    EXPECT_TRUE(a->GetBaseMemberGlobalIDs().empty());
    EXPECT_EQ(b->GetBaseMemberGlobalIDs(), Ids{id});

    // Written by a group, the attribute touches no list.
    actor->SetTransformGroupQuietly(a->GetGlobalID());
    EXPECT_EQ(link->GetData().GetGlobalID(), a->GetGlobalID());
    EXPECT_TRUE(a->GetBaseMemberGlobalIDs().empty());
    EXPECT_EQ(b->GetBaseMemberGlobalIDs(), Ids{id});
    actor->LeaveTransformGroup(b->GetGlobalID());  // names A: nothing happens
    EXPECT_EQ(link->GetData().GetGlobalID(), a->GetGlobalID());
    actor->LeaveTransformGroup(a->GetGlobalID());
    EXPECT_FALSE(link->GetData().GetGlobalID().IsValid());
    EXPECT_FALSE(actor->HasStateFlag(SimObject::FlagUpdateGuard));

    // The group's list writes the members' attribute and takes it back.
    ASSERT_TRUE(a->SetBaseMemberGlobalIDs({id}));
    EXPECT_EQ(link->GetData().GetGlobalID(), a->GetGlobalID());
    ASSERT_TRUE(a->SetBaseMemberGlobalIDs({}));
    EXPECT_FALSE(link->GetData().GetGlobalID().IsValid());

    // A start adds a member that names the group and that the group accepts.
    ASSERT_TRUE(b->SetBaseMemberGlobalIDs({}));
    actor->SetTransformGroupQuietly(b->GetGlobalID());
    bare->SetTransformGroupQuietly(b->GetGlobalID());
    actor->Fini();
    bare->Fini();
    EXPECT_TRUE(actor->Init(nullptr));
    EXPECT_TRUE(bare->Init(nullptr));
    EXPECT_EQ(b->GetBaseMemberGlobalIDs(), Ids{id});

    // A removed group leaves its members' attribute.
    store->RemoveObject(b);
    EXPECT_FALSE(link->GetData().GetGlobalID().IsValid());
}

TEST(TransformGroup, MaterialsInTheProjectFile) {
    const px::GlobalID low = px::GlobalID::S_FromString("00000000-0000-4000-8000-000000000001");
    const px::GlobalID high = px::GlobalID::S_FromString("ffffffff-0000-4000-8000-000000000002");
    TransformGroup group(px::GlobalID::Generate(), 3, "Group");
    group.SetMaterials({{high, MaterialHandle(new Material(Color(1, 0, 0, 1)))},
                        {low, MaterialHandle(new Material(Color(0, 0, 1, 1)))}});

    xml::Group written("Group");
    ASSERT_TRUE(group.WriteXml(&written));
    const xml::Group* table = written.GetGroup("Materials");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->GetChildCount(), 2u);
    ASSERT_NE(table->GetGroup("Material1"), nullptr);
    EXPECT_EQ(table->GetGroup("Material1")->GetString("MaterialGlobalID", ""), low.ToString());
    EXPECT_EQ(table->GetGroup("Material2")->GetString("MaterialGlobalID", ""), high.ToString());
    EXPECT_NE(table->GetGroup("Material2")->GetGroup("Material"), nullptr);

    TransformGroup read(px::GlobalID(), -1, "");
    ASSERT_TRUE(read.ReadXml(&written));
    ASSERT_EQ(read.GetMaterials().size(), 2u);
    EXPECT_EQ(read.GetMaterials().begin()->first, low);
    EXPECT_FLOAT_EQ(read.GetMaterials().at(high)->GetDiffuseColor().r, 1.0f);
    EXPECT_TRUE(read.IsEqual(&group));

    // A repeated GlobalID, a missing one or a missing material fails the
    // read and empties the table.
    const auto broken = [&written](const char* name, const std::string& id, bool material) {
        auto copy = std::unique_ptr<xml::Group>(static_cast<xml::Group*>(written.Clone().release()));
        xml::Group* entry = copy->GetGroup("Materials")->AddGroup(name);
        if (!id.empty()) entry->AddElement(std::make_unique<xml::Element>("MaterialGlobalID", id));
        if (material) Material(Color()).WriteXml(entry->AddGroup("Material"));
        return copy;
    };
    const std::unique_ptr<xml::Group> cases[] = {broken("Repeat", " " + low.ToString() + " ", true),
                                                 broken("NoId", "", true), broken("NoMaterial", "0-bad", false),
                                                 broken("Null", px::GlobalID().ToString(), true)};
    for (const auto& bad : cases) {
        TransformGroup target(px::GlobalID(), -1, "");
        target.SetMaterials(group.GetMaterials());
        EXPECT_FALSE(target.ReadXml(bad.get()));
        EXPECT_TRUE(target.GetMaterials().empty());
    }

    // Without a table nothing stays from before.
    TransformGroup plain(px::GlobalID::Generate(), 4, "Plain");
    xml::Group plainXml("Plain");
    ASSERT_TRUE(plain.WriteXml(&plainXml));
    EXPECT_EQ(plainXml.GetGroup("Materials"), nullptr);
    TransformGroup target(px::GlobalID(), -1, "");
    target.SetMaterials(group.GetMaterials());
    EXPECT_TRUE(target.ReadXml(&plainXml));
    EXPECT_TRUE(target.GetMaterials().empty());

    // Copies share the materials; comparing looks at the GlobalIDs only.
    std::unique_ptr<SimObject> copy = group.Clone();
    EXPECT_EQ(copy->GetGlobalID(), px::GlobalID());
    EXPECT_TRUE(static_cast<TransformGroup&>(*copy).GetMaterials().empty());
    ASSERT_TRUE(copy->CopyFrom(&group));
    EXPECT_EQ(static_cast<TransformGroup&>(*copy).GetMaterials().at(low), group.GetMaterials().at(low));
    EXPECT_TRUE(copy->IsEqual(&group));
    static_cast<TransformGroup&>(*copy).SetMaterials({{low, group.GetMaterials().at(high)}});
    EXPECT_FALSE(copy->IsEqual(&group));
}

TEST(TransformGroup, SizesOfTheMembers) {
    Fixture f;
    ExpectNear(f.group->GetAverageBoundingBoxSize(), Vec3d(1, 2, 1));
    double below = -1;
    double above = -1;
    // The diagonal is sqrt(6), about 2.449.
    f.group->GetRatioOutOfBounds(2.5, 3.0, below, above);
    EXPECT_EQ(below, 1.0);
    EXPECT_EQ(above, 0.0);
    f.group->GetRatioOutOfBounds(1.0, 2.4, below, above);
    EXPECT_EQ(below, 0.0);
    EXPECT_EQ(above, 1.0);
    f.group->SetBaseMemberGlobalIDs({});
    f.group->GetRatioOutOfBounds(2.5, 3.0, below, above);
    EXPECT_EQ(below, 0.0);
    EXPECT_EQ(above, 0.0);
    ExpectNear(f.group->GetAverageBoundingBoxSize(), Vec3d(0, 0, 0));
}

}  // namespace
