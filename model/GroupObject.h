#pragma once

#include "attributes/AttributeImpl.h"
#include "attributes/SingleValueAttributeData.h"
#include "model/ObjectTables.h"
#include "model/SimObject.h"
#include "model/attrs/GroupObjectAttr.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class EnumStringTable;

// A project object (type 14) whose main value is a list of other objects,
// its members, held as GlobalIDs in one attribute of each kind. Members are
// looked up in the store each time they are visited; a group owns none of
// them, its list may name objects that do not exist, and visits never
// descend into member groups.

struct GroupObjectEnums {
    enum GroupType : int {
        GroupZone = 0,
        GroupPerimeter = 1,
        GroupRouteBank = 2,
        GroupElevatorBank = 3,
        GroupCollection = 4,
        GroupTransform = 5,
    };
};

// Kinds 0 to 5 with their keys ("GroupZone" ...) and display texts (in
// "ctxDefault"); built once on first use.
const EnumStringTable& GetGroupTypeTable();
// The kind of a key from a project file; -1 for a key the table lacks.
int GetGroupTypeFromKey(std::string_view key);

class GroupObject : public SimObject, public GroupObjectEnums {
    PX_OBJECT_TABLE(GroupObject, GroupObject)

public:
    using GlobalIDFunction = std::function<void(const px::GlobalID&)>;
    using MemberFunction = std::function<void(SimObject*)>;
    using WeightedMemberFunction = std::function<void(SimObject*, double)>;

    // Adds Enabled (true), Visible (false, internal) and the dirty count.
    GroupObject(const px::GlobalID& globalId, int id, const std::string& name);
    ~GroupObject() override;

    int GetObjectType() const override;
    int GetObjectSubType() const override;
    std::string GetTypeKey() const override;
    std::string GetTypeDisplayName() const override;
    // The object's initialisation, then the visibility, whatever the first
    // answered; answers the first.
    bool Init(const Settings* settings) override;
    GroupObject* AsGroupObject() override;
    const GroupObject* AsGroupObject() const override;
    // After the base: a change of the member list updates the visibility
    // and, unless the member-edit guard is set, raises the dirty count.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;
    // A referenced member that changed its visibility updates the group's.
    void OnAttributeChanged(int attributeId, SimObject* changed, const Attribute& attribute,
                            const AttributeData& oldValue) override;
    void BeginBatchUpdate() override;
    // A visibility update left pending in the batch runs now.
    void EndBatchUpdate() override;

    virtual int GetGroupType() const = 0;
    // The attribute that holds the member list.
    virtual int GetMemberAttributeID() const = 0;
    // The GlobalIDs of the members: the base members here.
    virtual void ForEachMemberGlobalID(const GlobalIDFunction& function) const;
    // Each member that the store resolves, in list order; nothing outside
    // a store.
    virtual void ForEachMember(const MemberFunction& function) const;
    // Each resolved member with its weight: 1/n for a plain or unweighted
    // list (entries that resolve to nothing still count in n), the stored
    // weight otherwise.
    virtual void ForEachWeightedMember(const WeightedMemberFunction& function) const;
    // Writes the list through the attribute's write path; false without the
    // attribute, for an equal list or a refused write.
    virtual bool SetBaseMemberGlobalIDs(const std::vector<px::GlobalID>& ids);
    // Over a copy of the list taken first, so the function may edit it.
    virtual void ForEachBaseMemberGlobalID(const GlobalIDFunction& function) const;
    virtual std::vector<px::GlobalID> GetBaseMemberGlobalIDs() const;
    // Replaces out's content; leaves it alone without the attribute.
    virtual void CopyBaseMemberGlobalIDs(std::vector<px::GlobalID>& out) const;

    bool HasBaseMemberGlobalID(const px::GlobalID& id) const;
    int GetMemberCount() const;
    bool HasMembers() const;
    bool IsVisibilityPending() const { return visibilityPending_; }

protected:
    // Visible while any member is, or while no member carries Visible at
    // all; inside a batch the update waits for the batch's end.
    void UpdateVisible();

    // Sets the member-edit guard for its lifetime and restores it after.
    class UpdateGuard {
    public:
        explicit UpdateGuard(SimObject& object)
            : object_(object), wasSet_(object.HasStateFlag(SimObject::FlagUpdateGuard)) {
            object_.SetStateFlag(SimObject::FlagUpdateGuard, true);
        }
        ~UpdateGuard() { object_.SetStateFlag(SimObject::FlagUpdateGuard, wasSet_); }
        UpdateGuard(const UpdateGuard&) = delete;
        UpdateGuard& operator=(const UpdateGuard&) = delete;

    private:
        SimObject& object_;
        bool wasSet_;
    };

private:
    bool visibilityPending_ = true;
};

// A group whose members also name it, in a back-reference attribute of
// their own. Either side may change first; the other is written with the
// member-edit guard set on the written object, so neither calls back.
class TwoWayGroupObject : public GroupObject {
public:
    enum MemberOperation : int { MemberAdd = 0, MemberRemove = 1 };
    struct PendingMemberOperation {
        px::GlobalID id;
        int operation;
    };

    TwoWayGroupObject(const px::GlobalID& globalId, int id, const std::string& name);
    ~TwoWayGroupObject() override;

    // Once: the group's initialisation, then every member's back-reference
    // written again.
    bool Init(const Settings* settings) override;
    // A list edit made on the group writes the back-references of the
    // members it added and removed.
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;
    void BeginBatchUpdate() override;
    // Applies the member operations queued in the batch, then the group's
    // own end of batch.
    void EndBatchUpdate() override;

    virtual bool CanHaveMember(const SimObject* object) const = 0;
    // Inside a store: each back-reference, first to last.
    virtual void AddMemberReferences(const std::vector<px::GlobalID>& ids);
    // Inside a store: each back-reference, last to first.
    virtual void RemoveMemberReferences(const std::vector<px::GlobalID>& ids);
    // Writes the back-references of what current added to old and removes
    // those of what it dropped.
    virtual void UpdateMemberReferences(const std::vector<px::GlobalID>& old, const std::vector<px::GlobalID>& current);
    // Writes this group into, or out of, the member's back-reference.
    virtual void AddMemberReference(const px::GlobalID& id) = 0;
    virtual void RemoveMemberReference(const px::GlobalID& id) = 0;

    // A member whose back-reference now names (or no longer names) this
    // group; inside a batch the operation is queued.
    void AddMember(const px::GlobalID& id);
    void RemoveMember(const px::GlobalID& id);
    // The list with id appended (nothing when it is listed), or without
    // every entry equal to it (nothing when there is none).
    void AddBaseMember(const px::GlobalID& id);
    void RemoveBaseMember(const px::GlobalID& id);

    const std::vector<PendingMemberOperation>& GetPendingMemberOperations() const { return pending_; }

private:
    std::vector<PendingMemberOperation> pending_;
};
