#pragma once

#include "core/GlobalID.h"
#include "geometry/ComponentID.h"
#include "geometry/Transformable.h"
#include "math/BoundingVolumes.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"
#include "model/ObjectTables.h"
#include "model/SimObject.h"
#include "model/scene/Handle.h"
#include "model/scene/TextureLayer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Actor;
class Agent;
class Body;
class CameraObject;
class ColorFunction;
class Curve3d;
class Dispatch;
class ReferenceGeometry;
class SimulationRun;
class TextureData;
struct PickFilter;
struct Tri3d;

namespace geometry {
class Geometry;
class PickBeam;
class PickRay;
}  // namespace geometry

struct SceneObjectEnums {};

// The base of every project object with a shape. It owns one Body and runs
// every change of it through SetBody or ApplyBodyEdit: inside a project the
// body as it was goes to the store with the change messages, and four
// counters (attributes) tell views and caches what went stale.
class SceneObject : public SimObject, public SceneObjectEnums, public geometry::Transformable {
    PX_OBJECT_TABLE(SceneObject, SceneObject)

public:
    using ComponentList = std::vector<geometry::ComponentID>;
    using Box = BoundingBoxImpl<Vec3d>;
    using Boxf = BoundingBoxImpl<Vec3f>;
    using Sphere = BoundingSphereImpl<Vec3d>;
    using Centroid = std::pair<Vec3d, double>;

    // Adds the four counters and installs a new default body (the geometry
    // counter becomes 1).
    SceneObject(const px::GlobalID& globalId, int id, const std::string& name);
    // Removes the body first, so an object still in a store hands over its
    // last body; derived parts are gone by then.
    ~SceneObject() override;

    SceneObject* AsSceneObject() override { return this; }
    const SceneObject* AsSceneObject() const override { return this; }

    // --- SimObject

    bool Validate(IssueSet& issues) override;
    bool IsEqual(const SimObject* other) const override;
    bool CopyFrom(const SimObject* other) override;
    bool CompileForSimulation(const Settings* settings) override;
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    bool ResetAttribute(int attributeId) override;
    // The object's start, then: a TransformGroup naming a transform group
    // of the store that does not list the object yet and accepts it adds
    // the object to that group.
    bool Init(const Settings* settings) override;
    // A change of TransformGroup (not made by a group) moves the object
    // from the old group's list to the new one's.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;

    // --- views of subclasses; null here

    virtual Actor* AsActor() { return nullptr; }
    virtual const Actor* AsActor() const { return nullptr; }
    virtual Agent* AsAgent() { return nullptr; }
    virtual const Agent* AsAgent() const { return nullptr; }
    virtual SimulationRun* AsSimulationRun() { return nullptr; }
    virtual const SimulationRun* AsSimulationRun() const { return nullptr; }
    virtual ReferenceGeometry* AsReferenceGeometry() { return nullptr; }
    virtual const ReferenceGeometry* AsReferenceGeometry() const { return nullptr; }
    virtual CameraObject* AsCameraObject() { return nullptr; }
    virtual const CameraObject* AsCameraObject() const { return nullptr; }
    virtual Dispatch* AsDispatch() { return nullptr; }
    virtual const Dispatch* AsDispatch() const { return nullptr; }

    // --- scene object operations

    virtual int GetFrameCount() const { return 0; }
    virtual Sphere GetBoundingSphere(int frame) const;
    virtual void SetGeometry(const geometry::Geometry* geometry, bool checkTopology);
    virtual void UpdateGeometries();
    virtual void ResetGeometry(const geometry::Geometry* geometry);
    virtual void UpdateGeometryAtIndex(int index);
    // A line strip or Bezier curve needs a segment, a mesh a face, a drawing
    // a shape; other shapes count when present.
    virtual bool IsGeometryNonEmpty(int index) const;
    virtual bool IsEditable() const { return true; }
    // A copy of the first shape, count 0; null without one.
    virtual geometry::Geometry* CloneGeometry() const;
    virtual bool IsRectangleShaped() const { return false; }
    virtual void UpdateAfterTopologyChange() {}
    virtual void RecordBodyChange(const std::shared_ptr<Body>& previous);
    virtual Box GetComponentsBoundingBox(const PickFilter& filter, const ComponentList& ids) const;
    virtual Box GetBoundingBox(const PickFilter& filter) const;
    virtual Centroid GetComponentsCentroid(const ComponentList& ids) const;
    virtual Centroid GetCentroid() const;
    virtual bool HasComponentsOfKind(int mask) const;
    virtual ComponentList GetAllComponents(int kind) const;
    virtual geometry::ComponentID GetComponentID(const geometry::PickRay& ray, int mask, const PickFilter& filter,
                                                 Vec3d* hitPoint, Vec3d* secondPoint) const;
    virtual std::vector<geometry::ComponentHit> GetComponentHits(const geometry::PickRay& ray, int mask,
                                                                 const PickFilter& filter) const;
    virtual ComponentList GetComponentIDs(const geometry::PickBeam& beam, int mask, const PickFilter& filter) const;
    virtual bool CanMoveComponents(const ComponentList& ids) const;

    // --- edit handles; the base shows none

    virtual int GetHandleKinds() const { return 0; }
    virtual int GetHandleCount(int kind) const;
    virtual int GetHandleAttributeID(const geometry::ComponentID& id) const;
    virtual int GetHandleType(const geometry::ComponentID& id) const;
    // The components of the shape an edit of the listed handles changes;
    // here the object's own entries of kind 1024.
    virtual ComponentList GetOwnHandleComponents(const ComponentList& ids) const;
    virtual HandlePtr CreateOverlayItems(const geometry::ComponentID& id) const;

    // Builds every missing handle (const: fills the body's store).
    void UpdateHandles() const;
    const HandlePtr& GetHandle(const geometry::ComponentID& id) const;
    void ForEachHandleKind(const std::function<void(int)>& fn) const;
    bool HasHandles() const { return GetHandleKinds() != 0; }
    bool HasHandleKind(int kinds) const { return (GetHandleKinds() & kinds) != 0; }

    // --- the body

    Body* GetBody() const { return body_.get(); }
    // Installs body (null removes it); counts, clears selected components
    // when the structure changed, and announces with the previous body.
    void SetBody(std::unique_ptr<Body> body, bool checkTopology);
    // Runs one recorded edit of the body: inside a store the body as it was
    // is handed over when the edit answers true.
    bool ApplyBodyEdit(std::function<bool()> edit);
    void IncrementGeometryChangeCount();
    void IncrementHandleChangeCount();
    void IncrementTextureDataChangeCount();
    void IncrementColorFunctionChangeCount();
    void OnTopologyChanged();
    void SetGeometryAtIndex(int index, const geometry::Geometry* geometry, bool checkTopology);
    void SetGeometries(const std::vector<const geometry::Geometry*>& geometries, bool checkTopology);
    void ResetGeometryAtIndex(int index, const geometry::Geometry* geometry);
    bool AreAllGeometriesNonEmpty() const;

    // --- transform-group membership, written by the group itself

    // Writes groupId into TransformGroup (when the object has it) without
    // touching any group's list.
    void SetTransformGroupQuietly(const px::GlobalID& groupId);
    // Resets TransformGroup, quietly, when it names groupId.
    void LeaveTransformGroup(const px::GlobalID& groupId);

    // --- components

    bool NamesWholeObject(const ComponentList& ids) const;
    // Entries of this object with an index of 0 or more, in order.
    ComponentList GetOwnComponents(const ComponentList& ids) const;
    // The own components, handles resolved through GetOwnHandleComponents.
    ComponentList ResolveEditComponents(const ComponentList& ids) const;

    // --- texture layers (display data: counted, never recorded)

    void AddTextureLayer(const px::GlobalID& owner, TextureDataHandle data, int kind,
                         std::shared_ptr<ColorFunction> function, std::uint32_t word);
    void RemoveTextureLayers(const px::GlobalID& owner);
    void RemoveTextureLayer(const px::GlobalID& owner, int kind);
    void SetTextureLayers(std::vector<TextureLayer> layers);
    void ClearTextureLayers();
    const std::vector<TextureLayer>& GetTextureLayers() const { return textureLayers_; }
    // A project copy takes the source's list as it is (the body shows
    // nothing new) and counts a texture change.
    void CopyTextureLayerList(const std::vector<TextureLayer>& layers);
    void SetColorFunction(std::shared_ptr<ColorFunction> function, std::uint32_t word);
    void SetTextureData(TextureData* data);

    // --- bounds and component queries

    Box GetComponentsBoundingBox(const ComponentList& ids) const;
    Boxf GetComponentsBoundingBoxf(const ComponentList& ids) const;
    Box GetComponentsBoundingBoxInAxes(const ComponentList& ids, const Vec3d& xAxis, const Vec3d& yAxis,
                                       const Vec3d& zAxis) const;
    Vec3d GetComponentVertex(const geometry::ComponentID& id) const;
    Curve3d GetComponentEdge(const geometry::ComponentID& id) const;
    Tri3d GetComponentFace(const geometry::ComponentID& id) const;

    // --- geometry::Transformable

    void Translate(const Vec3d& delta) override;
    void TranslateComponents(const ComponentList& ids, const Vec3d& delta) override;
    void ScaleAbout(const Vec3d& centre, double factor) override;
    void ScaleComponentsAbout(const ComponentList& ids, const Vec3d& centre, double factor) override;
    void ScaleAlong(const Axis3d& axis, double factor) override;
    void ScaleComponentsAlong(const ComponentList& ids, const Axis3d& axis, double factor) override;
    void TransformAbout(const Vec3d& centre, const Matrix4d& matrix) override;
    void TransformComponentsAbout(const ComponentList& ids, const Vec3d& centre, const Matrix4d& matrix) override;
    void MirrorAcross(const Plane3d& plane) override;
    void MirrorComponentsAcross(const ComponentList& ids, const Plane3d& plane) override;
    bool FlattenPosition(const Vec3d& direction, double value) override;
    bool FlattenComponentsPosition(const ComponentList& ids, const Vec3d& direction, double value) override;
    bool CanDeleteComponents(const ComponentList& ids) const override;
    bool CanSplitComponents(const ComponentList& ids) const override;
    bool CanGrowComponents(const ComponentList& ids) const override;
    bool DeletesWholeObject(const ComponentList& ids) const override;
    void DeleteComponents(const ComponentList& ids) override;
    ComponentList SplitComponents(const ComponentList& ids) override;
    ComponentList GrowComponents(const ComponentList& ids, const Vec3d& offset) override;
    bool CanCut() const override;
    bool CanCutComponents(const ComponentList& ids) const override;
    void Cut(const Plane3d& plane) override;
    void CutComponents(const ComponentList& ids, ComponentList& result, const Plane3d& plane) override;
    bool CanSetEdgeLengths(const ComponentList& ids) const override;
    bool SetEdgeLengths(const ComponentList& ids, double length) override;

private:
    void RaiseCounter(int attributeId);
    // The pattern of the moving edits: whole object redirected, handles
    // brought up to date, the body's edit, the geometry counter.
    void RunMoveEdit(const ComponentList& ids, const std::function<void()>& whole,
                     const std::function<void(Body&, const ComponentList&)>& edit);

    std::unique_ptr<Body> body_;
    std::vector<TextureLayer> textureLayers_;
};
