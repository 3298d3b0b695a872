#pragma once

#include "core/GlobalID.h"
#include "math/BoundingVolumes.h"
#include "math/Material.h"
#include "math/Vec3d.h"
#include "model/GroupObject.h"
#include "model/ObjectTables.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

class SceneObject;

// Moves, turns and scales its members together: a change of Translation,
// Rotation or Scale applies the difference between the old and the new
// value to every member that can be transformed (a scene object whose
// body's first geometry is transformable), through the member's own edit
// interface, so each member records its own change. Members name the group
// in their SceneObjectAttr::TransformGroup. The group keeps the box over
// its transformable members (two internal attributes) and the materials
// that textured geometries refer to.
class TransformGroup : public TwoWayGroupObject {
    PX_OBJECT_TABLE(TransformGroup, TransformGroup)

public:
    using MaterialMap = std::map<px::GlobalID, MaterialHandle>;
    using Box = BoundingBoxImpl<Vec3d>;
    using SceneFunction = std::function<void(SceneObject*)>;

    TransformGroup(const px::GlobalID& globalId, int id, const std::string& name);
    ~TransformGroup() override;

    std::unique_ptr<SimObject> Clone() const override;
    // The base comparison, and the same material GlobalIDs in the same
    // order (the materials themselves are not compared).
    bool IsEqual(const SimObject* other) const override;
    // The two-way start, then the box.
    bool Init(const Settings* settings) override;
    // The base copy, then a copy of the other group's materials (shared
    // handles); false unless other is a transform group.
    bool CopyFrom(const SimObject* other) override;
    // After the base reading, the materials table: a malformed table (an
    // entry without a GlobalID or material, a GlobalID twice) fails the
    // read and leaves the table empty.
    bool ReadXml(const xml::Group* group) override;
    bool WriteXml(xml::Group* group) const override;
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;
    // A box update left pending in the batch runs now.
    void EndBatchUpdate() override;

    int GetGroupType() const override { return GroupTransform; }
    int GetMemberAttributeID() const override;
    bool CanHaveMember(const SimObject* object) const override;
    // The member's TransformGroup names this group (written quietly).
    void AddMemberReference(const px::GlobalID& id) override;
    // The member's TransformGroup is reset while it names this group.
    void RemoveMemberReference(const px::GlobalID& id) override;

    // Every member that takes part in transforms, in member order.
    void ForEachTransformableObject(const SceneFunction& function) const;

    const MaterialMap& GetMaterials() const { return materials_; }
    void SetMaterials(const MaterialMap& materials) { materials_ = materials; }

    Vec3d GetBoundingBoxCentroid() const;
    Vec3d GetBoundingBoxSize() const;
    // Centroid -/+ half the size.
    Box GetBoundingBox() const;
    // The mean extent of the boxes of the transformable members' first
    // geometries; (0, 0, 0) without such a member.
    Vec3d GetAverageBoundingBoxSize() const;
    // The shares of those members whose box diagonal is shorter than
    // minimumSize and longer than maximumSize (0 without such a member).
    void GetRatioOutOfBounds(double minimumSize, double maximumSize, double& below, double& above) const;

    // Translation, Scale, then Rotation back to their defaults; the members
    // move back with them.
    void ResetTransform();
    // The same, the members staying where they are and in the list.
    void ResetTransformWithoutChangingMembers();

    bool IsBoundingBoxPending() const { return boundingBoxPending_; }

private:
    void UpdateBoundingBox();
    void ApplyTranslation(const Vec3d& from, const Vec3d& to);
    void ApplyRotation(const Vec3d& from, const Vec3d& to);
    void ApplyScale(double from, double to);
    Vec3d GetTranslation() const;

    bool boundingBoxPending_ = true;
    MaterialMap materials_;
};
