#pragma once

// Shapes, grids and scene objects for the tests of bodies and scene objects.

#include "geometry/ComponentID.h"
#include "geometry/MeshGeometry.h"
#include "geometry/Transformable.h"
#include "math/Tri3d.h"
#include "model/ObjectDB.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/scene/Body.h"
#include "model/scene/SceneObject.h"
#include "query/TextureData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scenetest {

using geometry::ComponentID;
using geometry::GeometryHandle;

// A point-like shape that records its edits; equal when at the same place.
class ProbeShape : public geometry::TransformableGeometry {
public:
    explicit ProbeShape(const Vec3d& p = Vec3d()) : position(p) {}
    ProbeShape(const ProbeShape&) = default;
    ~ProbeShape() override = default;

    Geometry* Clone() const override { return new ProbeShape(*this); }
    std::string GetTypeName() const override { return "ProbeShape"; }
    bool HasSameStructure(const Geometry* other) const override {
        return dynamic_cast<const ProbeShape*>(other) != nullptr;
    }
    bool IsEqual(const Geometry* other, double tolerance) const override {
        const auto* probe = dynamic_cast<const ProbeShape*>(other);
        return probe != nullptr && (probe->position - position).Length() <= tolerance;
    }
    BoundingBoxImpl<Vec3d> GetBoundingBox() const override {
        return {position - Vec3d(1, 1, 1), position + Vec3d(1, 1, 1)};
    }
    std::pair<Vec3d, double> GetCentroid() const override { return {position, 1.0}; }
    std::pair<Vec3d, double> GetCentroid(const std::vector<ComponentID>&) const override { return {position, 1.0}; }
    void Translate(const Vec3d& delta) override { position += delta; }
    void TranslateComponents(const std::vector<ComponentID>& ids, const Vec3d& delta) override {
        lastList = ids;
        position += delta;
    }
    bool SetEdgeLengths(const std::vector<ComponentID>& ids, double) override {
        lastList = ids;
        return edgeAnswer;
    }
    std::vector<ComponentID> SplitComponents(const std::vector<ComponentID>& ids) override {
        lastList = ids;
        return {ComponentID(-1, 2, -1, splitIndex)};
    }
    void CutComponents(const std::vector<ComponentID>& ids, std::vector<ComponentID>& result,
                       const Plane3d&) override {
        lastList = ids;
        result.push_back(ComponentID(-1, 16, -1, splitIndex));
    }
    bool CanDeleteComponents(const std::vector<ComponentID>&) const override { return canAnswer; }
    bool CanSplitComponents(const std::vector<ComponentID>&) const override { return canAnswer; }
    bool CanGrowComponents(const std::vector<ComponentID>&) const override { return canAnswer; }
    bool CanCutComponents(const std::vector<ComponentID>&) const override { return canAnswer; }
    bool CanCut() const override { return canAnswer; }
    bool DeletesWholeObject(const std::vector<ComponentID>&) const override { return canAnswer; }

    Vec3d position;
    bool edgeAnswer = true;
    bool canAnswer = true;
    int splitIndex = 0;
    std::vector<ComponentID> lastList;
};

// A square of two faces in the plane z = 0, corners (x, y) to (x + 2, y + 2).
inline geometry::MeshGeometry* MakeSquare(double x = 0.0, double y = 0.0) {
    const Vec3d a(x, y, 0), b(x + 2, y, 0), c(x + 2, y + 2, 0), d(x, y + 2, 0);
    return new geometry::MeshGeometry(std::vector<Tri3d>{Tri3d(a, b, c), Tri3d(a, c, d)}, 1e-6);
}

// A grid that only counts.
class CountGrid : public TextureData {
public:
    TextureData* Clone() const override { return new CountGrid(*this); }
    int GetType() const override { return TextureDataHeightmap2d; }
    void ForEachValue(const std::function<void(double)>&) const override {}
};

// A scene object whose handles are configured by the test.
class TestScene : public SceneObject {
public:
    explicit TestScene(const std::string& name = "") : SceneObject(px::GlobalID(), -1, name) {}
    std::unique_ptr<SimObject> Clone() const override { return std::make_unique<TestScene>(); }
    int GetObjectType() const override { return 0; }
    int GetHandleKinds() const override { return handleKinds; }
    int GetHandleCount(int kind) const override { return kind == 2048 ? handleCount : -1; }
    HandlePtr CreateOverlayItems(const ComponentID& id) const override {
        asked.push_back(id);
        auto handle = std::make_shared<Handle>();
        handle->movable = movableHandles;
        handle->items.emplace_back(GeometryHandle(new ProbeShape(Vec3d(10.0 + id.index, 0, 0))), Color());
        return handle;
    }
    bool IsEditable() const override { return editable; }
    void UpdateAfterTopologyChange() override { ++topologyUpdates; }

    int handleKinds = 0;
    int handleCount = 0;
    bool movableHandles = false;
    bool editable = true;
    int topologyUpdates = 0;
    mutable std::vector<ComponentID> asked;
};

struct Counters {
    int geometry;
    int handle;
    int texture;
    int color;
    bool operator==(const Counters&) const = default;
};

inline Counters CountersOf(const SceneObject& object) {
    return {object.GetAttributeData(SceneObjectAttr::GeometryChangeCount::kAttributeID).GetInt(),
            object.GetAttributeData(SceneObjectAttr::HandleChangeCount::kAttributeID).GetInt(),
            object.GetAttributeData(SceneObjectAttr::TextureDataChangeCount::kAttributeID).GetInt(),
            object.GetAttributeData(SceneObjectAttr::ColorFunctionChangeCount::kAttributeID).GetInt()};
}

}  // namespace scenetest
