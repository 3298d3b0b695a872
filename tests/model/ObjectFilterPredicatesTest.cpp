// The leaf predicates of the object filters that read scene objects and
// attributes, and the member filters with their suffix texts.

#include "attributes/BoolAttributeData.h"
#include "geometry/Geometry.h"
#include "model/MemberFilters.h"
#include "model/ObjectFilter.h"
#include "model/attrs/CEActorAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "ModelTestSupport.h"
#include "SceneTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::AddGroup;
using modeltest::AddTo;
using modeltest::MakeObject;
using modeltest::Store;
using modeltest::TestObject;

// A shape without the edit interface.
class FixedShape : public geometry::Geometry {
public:
    Geometry* Clone() const override { return new FixedShape(); }
    bool HasSameStructure(const Geometry* other) const override {
        return dynamic_cast<const FixedShape*>(other) != nullptr;
    }
    bool IsEqual(const Geometry* other, double) const override { return HasSameStructure(other); }
};

// A scene object of any type, with or without Visible.
class Scene : public scenetest::TestScene {
public:
    Scene(const std::string& name, int type, bool visible) : TestScene(name), type_(type) {
        if (visible) AddAttribute(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(false)));
    }
    int GetObjectType() const override { return type_; }

private:
    int type_;
};

template <class Object>
Object* Add(ObjectDB& db, std::unique_ptr<Object> object) {
    return static_cast<Object*>(db.AddObject(std::move(object)));
}

TEST(FilterPredicates, NullFailsEveryOne) {
    EXPECT_FALSE(IsGate::S_IncludeObject(nullptr));
    EXPECT_FALSE(IsNonNullAndEnabled(nullptr));
    EXPECT_FALSE(IsObjectEnabled::S_IncludeObject(nullptr));
    EXPECT_FALSE(IsSceneObject::S_IncludeObject(nullptr));
    EXPECT_FALSE(IsVisibleSupported::S_IncludeObject(nullptr));
    EXPECT_FALSE(IsTransformable::S_IncludeObject(nullptr));
    EXPECT_FALSE(IsCEActor::S_IncludeObject(nullptr));
    EXPECT_FALSE(IsNetworkActor::S_IncludeObject(nullptr));
    EXPECT_FALSE(IsGate().Includes(nullptr));
    EXPECT_FALSE(IsTransformable().Includes(nullptr));
    EXPECT_FALSE(ObjectFilter().Includes(nullptr));
    EXPECT_FALSE((IsValidAndNot<IsObjectOfType<13>>().Includes(nullptr)));
}

TEST(FilterPredicates, GatesAndVisibility) {
    TestObject plain("Plain");
    TestObject closed("Closed");
    closed.AddAttribute(std::make_unique<CEActorAttr::GateEnabled>(BoolAttributeData(false)));
    TestObject open("Open");
    open.AddAttribute(std::make_unique<CEActorAttr::GateEnabled>(BoolAttributeData(true)));
    EXPECT_FALSE(IsGate::S_IncludeObject(&plain));
    EXPECT_FALSE(IsGate::S_IncludeObject(&closed));
    EXPECT_TRUE(IsGate::S_IncludeObject(&open));

    TestObject hidden("Hidden");
    hidden.AddAttribute(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(false)));
    EXPECT_TRUE(IsVisibleSupported::S_IncludeObject(&hidden));
    EXPECT_FALSE(IsVisibleSupported::S_IncludeObject(&plain));
    EXPECT_FALSE(IsSceneObject::S_IncludeObject(&hidden));

    // Enabled: a missing attribute counts as on.
    TestObject off("Off");
    off.AddAttribute(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(false)));
    EXPECT_TRUE(IsNonNullAndEnabled(&plain));
    EXPECT_FALSE(IsNonNullAndEnabled(&off));
    EXPECT_FALSE(IsObjectEnabled::S_IncludeObject(&off));
}

TEST(FilterPredicates, OnlyTheFirstGeometryDecidesTransformable) {
    scenetest::TestScene empty;
    scenetest::TestScene mesh;
    mesh.SetGeometries({scenetest::MakeSquare()}, true);
    scenetest::TestScene fixedFirst;
    fixedFirst.SetGeometries({new FixedShape(), scenetest::MakeSquare()}, true);
    scenetest::TestScene emptyFirst;
    emptyFirst.SetGeometries({nullptr, scenetest::MakeSquare()}, true);
    scenetest::TestScene bodiless;
    bodiless.SetBody(nullptr, true);
    TestObject notScene("NotScene");

    EXPECT_TRUE(IsSceneObject::S_IncludeObject(&empty));
    EXPECT_FALSE(IsTransformable::S_IncludeObject(&empty));
    EXPECT_TRUE(IsTransformable::S_IncludeObject(&mesh));
    EXPECT_FALSE(IsTransformable::S_IncludeObject(&fixedFirst));
    EXPECT_FALSE(IsTransformable::S_IncludeObject(&emptyFirst));
    EXPECT_FALSE(IsTransformable::S_IncludeObject(&bodiless));
    EXPECT_FALSE(IsTransformable::S_IncludeObject(&notScene));
}

TEST(MemberFilterTexts, EveryFilterWithItsSuffix) {
    const struct {
        const std::shared_ptr<ObjectFilter>& filter;
        const char* text;
    } rows[] = {
        {MemberFilters::Floors(), "Floors"},
        {MemberFilters::Portals(), "Portals"},
        {MemberFilters::Servers(), "Servers"},
        {MemberFilters::Cordons(), "Cordons"},
        {MemberFilters::Elevators(), "Elevators"},
        {MemberFilters::WaitSpaces(), "WaitSpaces"},
        {MemberFilters::Events(), "Events"},
        {MemberFilters::Tokens(), "Tokens"},
        {MemberFilters::Tallys(), "Tallys"},
        {MemberFilters::Profiles(), "Profiles"},
        {MemberFilters::SimRuns(), "SimRuns"},
        {MemberFilters::Networks(), "Networks"},
        {MemberFilters::Gates(), "Gates"},
        {MemberFilters::SceneObjects(), "SceneObjects"},
        {MemberFilters::NetworkObjects(), "NetworkObjects"},
        {MemberFilters::VerticalNetworkObjects(), "VerticalNetworkObjects"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.text);
        ASSERT_NE(row.filter, nullptr);
        EXPECT_EQ(row.filter->GetDisplayTextSource(), row.text);
        EXPECT_EQ(row.filter->GetDisplayContext(), "ctxCollectionMemberSuffix");
        EXPECT_EQ(row.filter->GetDisplayText(), std::string(".") + row.text);
        EXPECT_FALSE(row.filter->Includes(nullptr));
    }
}

TEST(MemberFilterTexts, GatesSceneObjectsAndNetworkObjects) {
    Store store;
    TestObject* gate = AddTo(*store, MakeObject("Gate", 0, 3));
    gate->AddAttribute(std::make_unique<CEActorAttr::GateEnabled>(BoolAttributeData(true)));
    TestObject* floor = AddTo(*store, MakeObject("Floor", 0, 2));
    TestObject* elevator = AddTo(*store, MakeObject("Elevator", 0, 24));
    Scene* shown = Add(*store, std::make_unique<Scene>("Shown", 0, true));
    Scene* run = Add(*store, std::make_unique<Scene>("Run", 13, true));
    Scene* plainScene = Add(*store, std::make_unique<Scene>("PlainScene", 0, false));
    const px::GlobalID gates = AddGroup(*store, "Gates", {floor->GetGlobalID(), gate->GetGlobalID()})->GetGlobalID();
    const px::GlobalID runs = AddGroup(*store, "Runs", {run->GetGlobalID()})->GetGlobalID();
    const px::GlobalID scenes = AddGroup(*store, "Scenes", {run->GetGlobalID(), shown->GetGlobalID()})->GetGlobalID();
    const px::GlobalID floors = AddGroup(*store, "Floors", {floor->GetGlobalID()})->GetGlobalID();
    const auto at = [&store](const px::GlobalID& id) { return store->GetObject(id); };

    const struct {
        const char* what;
        const std::shared_ptr<ObjectFilter>& filter;
        const SimObject* object;
        bool passes;
    } cases[] = {
        {"gate", MemberFilters::Gates(), gate, true},
        {"no gate", MemberFilters::Gates(), floor, false},
        {"a group with a gate", MemberFilters::Gates(), at(gates), true},
        {"a hidden-capable scene object", MemberFilters::SceneObjects(), shown, true},
        {"a simulation run", MemberFilters::SceneObjects(), run, false},
        {"no Visible", MemberFilters::SceneObjects(), plainScene, false},
        {"not a scene object", MemberFilters::SceneObjects(), floor, false},
        {"a group of runs", MemberFilters::SceneObjects(), at(runs), false},
        {"a group with a scene object", MemberFilters::SceneObjects(), at(scenes), true},
        {"floor", MemberFilters::NetworkObjects(), floor, true},
        {"elevator", MemberFilters::NetworkObjects(), elevator, true},
        {"a group of floors", MemberFilters::NetworkObjects(), at(floors), true},
        {"a portal", MemberFilters::NetworkObjects(), gate, false},
        {"vertical elevator", MemberFilters::VerticalNetworkObjects(), elevator, true},
        {"no vertical floor", MemberFilters::VerticalNetworkObjects(), floor, false},
        {"no vertical group of floors", MemberFilters::VerticalNetworkObjects(), at(floors), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.filter->Includes(c.object), c.passes);
    }
}

}  // namespace
