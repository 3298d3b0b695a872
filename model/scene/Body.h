#pragma once

#include "geometry/ComponentID.h"
#include "geometry/Geometry.h"
#include "geometry/Transformable.h"
#include "math/BoundingVolumes.h"
#include "math/Vec3d.h"
#include "math/Vec3f.h"
#include "model/scene/Handle.h"
#include "query/TextureData.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class Attribute;
class AttributeData;
class AttributeSet;
class ColorFunction;
class Curve3d;
class IssueSet;
struct Tri3d;

namespace geometry {
class PickBeam;
class PickRay;
}  // namespace geometry

namespace xml {
class Group;
}

// The geometry-and-attribute holder behind every scene object: the shapes
// (shared, never changed in place: an edit clones, changes the clone and
// puts it in place), geometry-related attributes, edit handles, and the
// texture data and colour function shown on the object. The owner undoes
// edits by swapping bodies, so a copy shares the shapes and carries neither
// display data nor handles.
class Body : public geometry::Transformable {
public:
    using ChangeCallback = std::function<void(const std::shared_ptr<Body>& previous)>;
    using Box = BoundingBoxImpl<Vec3d>;
    using Boxf = BoundingBoxImpl<Vec3f>;
    using Sphere = BoundingSphereImpl<Vec3d>;
    using Spheref = BoundingSphereImpl<Vec3f>;
    using Centroid = std::pair<Vec3d, double>;
    using ComponentList = std::vector<geometry::ComponentID>;
    // Builds a shape from one stored "Geometry<i>" group, or answers null
    // when the group's type is not its own.
    using GeometryReader = geometry::Geometry* (*)(const xml::Group* group);

    // One empty geometry entry, nothing else.
    Body();
    // Shares the shapes, copies the state word, the attributes and the
    // callback; no texture data, colour function or handles (an empty store
    // when the other has one).
    Body(const Body& other);
    Body& operator=(const Body&) = delete;
    ~Body() override;

    std::unique_ptr<Body> Clone() const;

    // --- geometries

    const geometry::Geometry* GetGeometry() const;
    const geometry::Geometry* GetGeometryAtIndex(int index) const;
    int GetGeometryCount() const { return static_cast<int>(geometries_.size()); }
    bool HasGeometry() const;
    // Replaces the entry when the new shape differs (in structure when
    // checkTopology, else within 1e-6); false for an equal shape or an index
    // outside the list.
    bool SetGeometryAtIndex(int index, const geometry::Geometry* geometry, bool checkTopology);
    bool SetGeometry(const geometry::Geometry* geometry, bool checkTopology);
    // Resizes the list to the given one, then replaces entry by entry; true
    // when the length changed or an entry was replaced.
    bool SetGeometries(const std::vector<const geometry::Geometry*>& geometries, bool checkTopology);
    // Same geometry count, equal shapes (1e-6) and equal attribute sets.
    bool IsEqual(const Body* other) const;

    // --- attributes

    Attribute* AddAttribute(std::unique_ptr<Attribute> attribute);
    Attribute* AddAttribute(std::unique_ptr<Attribute> attribute, std::uint32_t flags);
    AttributeSet& GetAttributes();
    const AttributeSet* GetAttributeSet() const { return attributes_.get(); }
    Attribute* GetAttribute(int id);
    const Attribute* GetAttribute(int id) const;
    bool HasAttribute(int id) const;
    const AttributeData& GetAttributeData(int id) const;
    const AttributeData& GetAttributeDefaultData(int id) const;
    const std::string& GetAttributeXmlName(int id) const;
    void ForEachAttribute(const std::function<void(const Attribute*)>& fn) const;
    bool HasEqualAttributes(const Body& other) const;
    // Runs an attribute edit; when it answers true the change callback gets
    // the body as it was (not while an object edit is in progress).
    bool ApplyAttributeEdit(const std::function<bool()>& edit);
    bool SetAttributeData(int id, const AttributeData& data);
    // Instantiated for bool, std::vector<int> and std::vector<double>.
    template <class T>
    bool SetAttributeDataValue(int id, const T& value);
    // A value that differs from its default counts as a change even when
    // the attribute keeps its value on reset.
    void ResetAttribute(int id);
    void ResetAllAttributes();

    // --- texture data and colour function

    TextureData* GetTextureData() const { return textureData_.get(); }
    bool HasTextureData() const { return textureData_ != nullptr; }
    void SetTextureData(TextureData* data);
    void SetColorFunction(std::shared_ptr<ColorFunction> function, std::uint32_t word);
    const std::shared_ptr<ColorFunction>& GetColorFunctionPointer() const { return colorFunction_; }
    bool HasColorFunction() const { return colorFunction_ != nullptr; }
    std::uint32_t GetStateWord() const { return stateWord_; }

    // --- handle slots

    // A new count leaves that many empty slots, the same count keeps the
    // built handles, a negative one drops the kind; a store left without any
    // kind goes. Without a store only a positive count makes one.
    void SetHandleCount(int kind, int count);
    // Slots of the kinds; -1 without store.
    int GetHandleCount(int kinds) const;
    const HandlePtr& GetHandle(const geometry::ComponentID& id) const;
    void SetHandle(const geometry::ComponentID& id, HandlePtr handle);
    void ClearHandles();
    void ClearHandlesOfKinds(int kinds);
    bool HasMissingHandle() const;
    bool HasHandleStore() const { return handles_ != nullptr; }

    // --- change callback and edit flag

    void SetChangeCallback(ChangeCallback callback) { changeCallback_ = std::move(callback); }
    const ChangeCallback& GetChangeCallback() const { return changeCallback_; }
    bool IsEditInProgress() const { return editInProgress_; }
    void SetEditInProgress(bool on) { editInProgress_ = on; }

    // --- XML, validation, initialisation

    // "Geometry" with "Geometry<i>" per non-empty entry, then "Attributes"
    // when there is an attribute set.
    bool WriteXml(xml::Group* group) const;
    // Resets the attributes, then reads "Geometry" (missing: vq::Exception)
    // and "Attributes". Indexes come from the names: the list grows to the
    // highest + 1 and unnamed entries are empty; an index below 0 or above
    // 65,535 fails the read, a name shorter than "Geometry" raises.
    bool ReadXml(const xml::Group* group);
    bool Validate(IssueSet& issues) const;
    bool Init() { return true; }

    // The readers tried on each stored shape, lowest order first; the
    // general "GeometryType" factory is built in at order 100.
    static void S_AddGeometryReader(int order, GeometryReader reader);
    static geometry::Geometry* S_ReadGeometry(const xml::Group* group);

    // --- spatial queries (empty answers without a non-empty entry)

    Box GetBoundingBoxd() const;
    Boxf GetBoundingBoxf() const;
    Box GetComponentsBoundingBox(const ComponentList& ids) const;
    Boxf GetComponentsBoundingBoxf(const ComponentList& ids) const;
    Box GetBoundingBoxInAxes(const Vec3d& xAxis, const Vec3d& yAxis, const Vec3d& zAxis) const;
    Box GetComponentsBoundingBoxInAxes(const ComponentList& ids, const Vec3d& xAxis, const Vec3d& yAxis,
                                       const Vec3d& zAxis) const;
    Sphere GetBoundingSphered() const;
    Spheref GetBoundingSpheref() const;
    float GetBoundingRadius() const;
    // Movable handles only.
    Centroid GetCentroid() const;
    // Listed handles, movable or not.
    Centroid GetComponentsCentroid(const ComponentList& ids) const;
    // Sorted by distance (NaN last), repeats in a row dropped.
    std::vector<geometry::ComponentHit> GetComponentHits(const geometry::PickRay& ray, int mask, bool flag) const;
    geometry::ComponentID GetComponentID(const geometry::PickRay& ray, int mask, bool flag, Vec3d* hitPoint,
                                         Vec3d* secondPoint) const;
    // Sorted, unique.
    ComponentList GetComponentIDs(const geometry::PickBeam& beam, int mask, bool flag) const;
    bool HasComponentsOfKind(int mask) const;
    Vec3d GetComponentVertex(const geometry::ComponentID& id) const;
    Curve3d GetComponentEdge(const geometry::ComponentID& id) const;
    Tri3d GetComponentFace(const geometry::ComponentID& id) const;
    ComponentList GetAllComponents(int objectId, int mask) const;

    // --- edits (geometry::Transformable); each touched shape is replaced by
    // an edited clone, in ascending geometry index order.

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
    // Moves every shape so the centroid lies on the plane; false for a zero
    // or non-finite direction (nothing moves) or when no shape moved.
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
    virtual bool CanMoveComponents(const ComponentList& ids) const;

private:
    bool ReplaceEntry(std::size_t index, const geometry::Geometry* geometry, bool checkTopology);
    // Clones entry index, applies edit to the clone and stores it when edit
    // answers true. False when the entry is empty or not transformable.
    bool EditEntry(std::size_t index, const std::function<bool(geometry::Transformable&)>& edit);
    void EditAll(const std::function<void(geometry::Transformable&)>& edit);
    // Sub-lists of the component list per geometry that can take them, in
    // ascending geometry index.
    std::vector<std::pair<std::size_t, ComponentList>> GroupByGeometry(const ComponentList& ids,
                                                                       bool transformable) const;
    bool AnyGroup(const ComponentList& ids,
                  const std::function<bool(const geometry::Transformable&, const ComponentList&)>& test) const;
    void EnsureAttributes();

    std::vector<geometry::GeometryHandle> geometries_;
    TextureDataHandle textureData_;
    std::shared_ptr<ColorFunction> colorFunction_;
    std::uint32_t stateWord_ = 0;
    std::unique_ptr<AttributeSet> attributes_;
    std::unique_ptr<HandleMap> handles_;
    ChangeCallback changeCallback_;
    bool editInProgress_ = false;
};
