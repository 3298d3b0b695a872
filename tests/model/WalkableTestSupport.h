#pragma once

// Plates, floors and a stair-like walkable actor for the tests of walkable
// actors, floors and the searches below points.

#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "geometry/MeshGeometry.h"
#include "math/Tri3d.h"
#include "model/ObjectDB.h"
#include "model/actors/FloorActor.h"
#include "model/actors/WalkableSurface.h"
#include "model/attrs/WalkableActorAttr.h"
#include "model/scene/Body.h"

#include <memory>
#include <string>
#include <vector>

namespace walkabletest {

// A horizontal rectangle at height y, x from x0 to x1, z from z0 to z1.
inline boost::intrusive_ptr<geometry::MeshGeometry> MakePlate(double x0, double z0, double x1, double z1,
                                                              double y = 0.0) {
    const Vec3d a(x0, y, z0), b(x1, y, z0), c(x1, y, z1), d(x0, y, z1);
    return new geometry::MeshGeometry(std::vector<Tri3d>{Tri3d(a, c, b), Tri3d(a, d, c)}, 1e-6);
}

// Two upright rectangles: walls with no area seen from above.
inline boost::intrusive_ptr<geometry::MeshGeometry> MakeWalls() {
    const Vec3d a(0, 0, 0), b(4, 0, 0), c(4, 3, 0), d(0, 3, 0);
    const Vec3d e(0, 0, 2), f(0, 3, 2);
    return new geometry::MeshGeometry(
        std::vector<Tri3d>{Tri3d(a, b, c), Tri3d(a, c, d), Tri3d(a, e, f), Tri3d(a, f, d)}, 1e-6);
}

inline FloorActor* AddFloor(ObjectDB& db, const std::string& name,
                            const boost::intrusive_ptr<geometry::MeshGeometry>& shape) {
    auto* floor = static_cast<FloorActor*>(db.AddObject(std::make_unique<FloorActor>(px::GlobalID(), -1, name)));
    floor->SetGeometry(shape.get(), false);
    return floor;
}

// A walkable actor with the attributes of a stair: up and down limits, no
// flat one, barriers ignored by default.
class TestStair : public WalkableActor {
public:
    explicit TestStair(const std::string& name) : WalkableActor(px::GlobalID(), -1, name) {
        SetWalkableSurface(std::make_unique<WalkableSurface>());
        AddAttribute(std::make_unique<WalkableActorAttr::IsVirtual>());
        AddAttribute(std::make_unique<WalkableActorAttr::IsIgnoreBarriers>(BoolAttributeData(true)));
        AddAttribute(std::make_unique<WalkableActorAttr::IsIgnoreNeighbors>());
        AddAttribute(std::make_unique<WalkableActorAttr::LocalMaxSpeedEnabled>());
        AddAttribute(std::make_unique<WalkableActorAttr::LocalMaxSpeedUp>());
        AddAttribute(std::make_unique<WalkableActorAttr::LocalMaxSpeedDown>());
        SetGeometry(MakePlate(0, 0, 2, 4).get(), false);
    }
    std::unique_ptr<SimObject> Clone() const override { return std::make_unique<TestStair>(std::string()); }
    int GetActorType() const override { return 6; }
    void ForEachNetworkConnectedGlobalID(GlobalIDFunction) const override {}
    void ForEachNetworkConnectedInGlobalID(GlobalIDFunction) const override {}
    void ForEachNetworkConnectedOutGlobalID(GlobalIDFunction) const override {}
    bool CanBePrimaryZoneMember() const override { return true; }
    bool CanBeSecondaryZoneMember() const override { return true; }
};

template <class Data, class Value>
void Set(SimObject& object, int attributeId, Value value) {
    object.GetAttribute(attributeId)->SetData(Data(value));
}

}  // namespace walkabletest
