#pragma once

#include "attributes/AttributeSet.h"
#include "core/BaseObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The base of every project object: identity, a set of typed attributes,
// the lifecycle (initialised, compiled for simulation) and membership in one
// object store. The store, the project, the project files, validation, the
// scene and the scripts treat every object through this interface.

namespace xml {
class Group;
}
namespace vq {
class Log;
}

class Attribute;
class AttributeData;
class Bookmark;
class Color;
class GroupObject;
class IssueSet;
class ObjectDB;
class SceneObject;
class Settings;

class SimObject : public BaseObject {
public:
    // State flag bits; the others are the classes' own and keep their value.
    enum StateFlags : std::uint8_t {
        FlagInitialised = 0x1,
        FlagCompiled = 0x2,
        // Set by a class while it rewrites its own attributes on behalf of a
        // related object, so its change handlers leave membership alone.
        FlagUpdateGuard = 0x4,
    };

    // Adds the object colour attribute; classes add their own after it.
    SimObject(const px::GlobalID& globalId, int id, const std::string& name);
    SimObject(const SimObject&) = delete;
    SimObject& operator=(const SimObject&) = delete;
    // Deletes the sub-objects, then the attributes. Does not leave the
    // store: the store detaches an object before deleting it.
    ~SimObject() override;

    // --- identity

    // Announces a change to the store (two messages); the store's name index
    // is kept by SetObjectName, which calls this.
    void SetName(const std::string& name) final;
    // The translated display name of the type (or kind).
    std::string GetTypeName() const final;

    // A new object of the same class with its attributes at their defaults,
    // the null GlobalID, id -1 and no name; nothing of this one is copied.
    virtual std::unique_ptr<SimObject> Clone() const = 0;
    virtual int GetObjectType() const = 0;
    // 0; actors, events, groups, queries, reference geometry, waypoints and
    // goals answer their kind.
    virtual int GetObjectSubType() const;
    // The type's key in the object type table; kinds give their own.
    virtual std::string GetTypeKey() const;
    virtual std::string GetTypeDisplayName() const;
    // The object type's display name, never that of a kind.
    std::string GetObjectTypeDisplayName() const;

    // Out-of-line forwarding for the filters; object must not be null.
    static int CallGetObjectType(const SimObject* object);
    static int CallGetObjectSubType(const SimObject* object);

    // A seed in 0 to 2147483646 from the name (64-bit FNV-1a) or, unnamed,
    // the id, plus offset; stable across runs and saves.
    int GetRandomSeed(int offset) const;
    // Id not negative and GlobalID not null.
    bool IsValid() const;
    // True; events and queries write why they are not valid into reason.
    virtual bool IsValid(std::string& reason) const;
    std::string GetIDString() const;

    // --- attributes

    // The current value, or the shared empty value when the object has no
    // such attribute. No lookup beyond one hash, no copy.
    const AttributeData& GetAttributeData(int attributeId) const;
    Attribute* GetAttribute(int attributeId);
    const Attribute* GetAttribute(int attributeId) const;
    const AttributeSet& GetAttributes() const { return attributes_; }
    // The attribute's XML key, or "<none>" (translated) without one.
    const std::string& GetAttributeName(int attributeId) const;

    // Adding hands the attribute to the set (one of the same id is replaced
    // and deleted) and answers it; null does nothing. The flagged forms set
    // the whole flags word first (internal attributes: 0x36, or flags | 0x36).
    Attribute* AddAttribute(std::unique_ptr<Attribute> attribute);
    Attribute* AddAttributeWithFlags(std::unique_ptr<Attribute> attribute, std::uint32_t flags);
    Attribute* AddInternalAttribute(std::unique_ptr<Attribute> attribute);
    Attribute* AddInternalAttributeWithFlags(std::unique_ptr<Attribute> attribute, std::uint32_t flags);
    void AddAttributeDependency(int attributeId, int dependentId);
    const std::vector<int>& GetDependentAttributes(int attributeId) const;
    bool HasDependentAttributes(int attributeId) const;

    // False without the attribute; true without change for one that keeps
    // its value on reset; otherwise the write of the default value.
    virtual bool ResetAttribute(int attributeId);
    void ResetAllAttributes();
    // For every attribute of source whose value differs from its default,
    // that value is written to this object's attribute of the same id.
    void CopyNonDefaultAttributeValues(const SimObject& source);

    // The attribute set's enabled test.
    bool CheckAttributeEnabled(const Attribute& attribute) const;
    // True; classes answer false for attributes their other settings make
    // irrelevant.
    virtual bool IsAttributeEnabled(const Attribute& attribute) const;
    // False without the attribute. (A class that overrides the test above
    // brings this overload back with a using-declaration.)
    bool IsAttributeEnabled(int attributeId) const;
    // The value check of every attribute: true; classes may veto.
    virtual bool IsAttributeValueAllowed(const Attribute& attribute, const AttributeData& candidate) const;
    // The change callback of every attribute: moves the store's registration
    // of references from the old value to the new one, then announces.
    virtual void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue);
    // Told, by the store, that an object this one references through
    // attribute attributeId changed one of its attributes. Empty here.
    virtual void OnAttributeChanged(int attributeId, SimObject* changed, const Attribute& attribute,
                                    const AttributeData& oldValue);
    // With a store: its attribute-change messages, then its users are told.
    void NotifyAttributeChanged(const Attribute& attribute, const AttributeData& oldValue);

    // Enabled and Visible: the plain forms count a missing attribute as on,
    // the strict forms as off; IsDisabled and IsHidden are true only for an
    // attribute that is there and off. The setters do nothing without it.
    bool IsEnabled() const;
    bool IsEnabledStrict() const;
    bool IsDisabled() const;
    bool IsVisible() const;
    bool IsVisibleStrict() const;
    bool IsHidden() const;
    void SetEnabled(bool enabled);
    void SetVisible(bool visible);

    // --- colour

    // Makes colour the default of the object colour attribute; a colour that
    // still equalled the old default follows it (unless the attribute keeps
    // its value on reset). Nothing when the default already equals colour
    // within 0.0001.
    void SetDefaultObjectColor(const Color& color);
    virtual bool SetObjectColor(const Color& color);
    virtual const Color& GetObjectColor() const;
    virtual const Color& GetDisplayColor() const;
    // False without the attribute.
    bool SetAttributeColor(int attributeId, const Color& color);

    // --- validation and comparison

    // Every enabled attribute not exempt from validation is checked against
    // the store, then ValidateAttribute runs for every enabled attribute;
    // problems go into issues.
    virtual bool Validate(IssueSet& issues);
    virtual bool ValidateAttribute(const Attribute* attribute, IssueSet& issues);
    // Range checks of one attribute's value (limits included; NaN fails as
    // below the minimum); true for a null, disabled or exempt attribute.
    bool CheckAttributeRange(const Attribute* attribute, double minimum, double maximum, IssueSet& issues);
    bool CheckAttributeRange(const Attribute* attribute, int minimum, int maximum, IssueSet& issues);
    // Same GlobalID, name and attribute values (attributes not compared
    // excepted); ids, state and store do not count.
    virtual bool IsEqual(const SimObject* other) const;
    // Id, GlobalID and name through the store, then a copy of every
    // attribute. False for null.
    virtual bool CopyFrom(const SimObject* other);

    // --- lifecycle

    // Initialises (default colour, references); answers whether the object
    // is in a store, but is initialised either way.
    virtual bool Init(const Settings* settings);
    virtual void Fini();
    virtual bool CompileForSimulation(const Settings* settings);
    virtual bool DeleteCompile();
    virtual void PrepareForCompile();
    bool IsInitialised() const { return (state_ & FlagInitialised) != 0; }
    bool IsCompiled() const { return (state_ & FlagCompiled) != 0; }
    std::uint8_t GetStateFlags() const { return state_; }
    bool HasStateFlag(std::uint8_t mask) const { return (state_ & mask) != 0; }
    void SetStateFlag(std::uint8_t mask, bool on);

    // --- views; null here

    virtual SceneObject* AsSceneObject();
    virtual const SceneObject* AsSceneObject() const;
    virtual GroupObject* AsGroupObject();
    virtual const GroupObject* AsGroupObject() const;
    virtual Bookmark* AsBookmark();
    virtual const Bookmark* AsBookmark() const;

    // Whether the store's selection holds the object as a whole; false
    // outside a store.
    bool IsSelected() const;

    // --- sub-objects

    void AddSubObject(std::unique_ptr<SimObject> object);
    // Appends the sub-objects in order and answers how many.
    virtual int GetSubObjects(std::vector<SimObject*>& out) const;

    // --- XML and diagnostics

    // Name, ID, GlobalID, ObjectType, ObjectSubType and, when there are
    // attributes, the group "Attributes". False for a null group.
    virtual bool WriteXml(xml::Group* group) const;
    // Id, GlobalID, then the name from the group's own name, each through
    // the store; then the attributes (reset first). False for a null group
    // or one without "Attributes" (nothing is reset then).
    virtual bool ReadXml(const xml::Group* group);
    // The labelled description, as one block.
    virtual void DumpToLog(vq::Log& log) const;
    // The description into folder/DBG_<number>_<name>.txt; failures leave no
    // file and no message.
    virtual void Dump(const std::string& folder, int number) const;
    // "DBG_<number>_<name>.txt" with the name made safe as a file name.
    std::string GetDumpFileName(int number) const;

    // --- the store

    // Enters this object into a store's per-type tables and indexes, and
    // takes it out; each class runs the steps of its chain.
    virtual void AddToObjectDB(ObjectDB* db) = 0;
    virtual void RemoveFromObjectDB(ObjectDB* db) = 0;
    const std::shared_ptr<ObjectDB>& GetObjectDB() const { return db_; }
    // Joins db (leaving the store it was in); nothing for an empty handle or
    // the store it is in.
    void SetObjectDB(const std::shared_ptr<ObjectDB>& db);
    void DetachFromObjectDB(const std::shared_ptr<ObjectDB>& db);
    // Through the store when in one: the id stays, a used or null GlobalID
    // and an empty or used name are refused.
    void SetObjectID(int id);
    void SetObjectGlobalID(const px::GlobalID& globalId);
    bool SetObjectName(const std::string& name);

    // --- references to other objects

    // The GlobalIDs every reference-holding attribute names; duplicates stay.
    virtual void GetObjectReferences(std::vector<px::GlobalID>& out) const;
    // The ids of those that the store knows, in the same order.
    void GetReferencedObjectIDs(std::vector<int>& out) const;
    void RegisterAttributeReferences(int attributeId, const AttributeData& value);
    void DeregisterAttributeReferences(int attributeId, const AttributeData& value);
    void RegisterReferences();
    void DeregisterReferences();
    // Drops references from one attribute through its write path.
    void RemoveAttributeReference(const px::GlobalID& id, int attributeId, const std::vector<int>& positions);
    // positions[i] belongs to ids[i]; several ids are dropped in one write.
    void RemoveAttributeReferences(const std::vector<px::GlobalID>& ids, int attributeId,
                                   const std::vector<std::vector<int>>& positions);

    // Inserts id into, or takes it out of, the set held by attribute
    // attributeId, through the attribute's write path and with the
    // member-edit guard set for the write (restored after). Nothing is
    // written when id is already in (or not in) the set, or without the
    // attribute. Groups use these to mirror their lists in their members.
    void AddGlobalIDToSetAttribute(int attributeId, const px::GlobalID& id);
    void RemoveGlobalIDFromSetAttribute(int attributeId, const px::GlobalID& id);

    // --- batches of the store

    // Run when the object joins a batch and when the batch ends.
    virtual void BeginBatchUpdate();
    virtual void EndBatchUpdate();
    void JoinBatchUpdate();
    void FlushDeferredUpdate();
    bool IsUpdateDeferred() const { return deferred_; }

private:
    // Attribute ids in ascending order: the order of writing, dumping,
    // validating and listing references.
    std::vector<int> GetAttributeIDs() const;

    std::shared_ptr<ObjectDB> db_;
    AttributeSet attributes_;
    bool deferred_ = false;
    std::vector<std::unique_ptr<SimObject>> subObjects_;
    std::uint8_t state_ = 0;
};

// -1 for a null object.
int GetObjectIDOrNone(const SimObject* object);

// "(name:id)" into the current message; "<null>" (translated) for null.
vq::Log& operator<<(vq::Log& log, const SimObject& object);
vq::Log& operator<<(vq::Log& log, const SimObject* object);
// The type's key from the object type table.
void WriteObjectType(vq::Log& log, int objectType);
