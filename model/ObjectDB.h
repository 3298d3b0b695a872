#pragma once

#include "attributes/ObjectContainer.h"
#include "core/GlobalID.h"
#include "core/MsgManager.h"
#include "core/Mutex.h"
#include "model/ObjectTables.h"
#include "model/ObjectUseRecord.h"
#include "model/SimObject.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// The object store of one open project. It owns its objects, finds them by
// id, name and GlobalID, gives new objects their id and GlobalID, keeps the
// names of most kinds unique, registers which objects use which, batches
// deferred updates and announces every change on its own message bus.
//
// The store is always held by a shared handle: every operation that hands
// it to an object raises std::bad_weak_ptr, before anything happens, when
// there is none. Objects, indexes and registries are changed on one thread
// only; the mutex guards the batch flag and the deferred set alone and is
// never held while hooks run or messages go out.

struct AttributeObjectReference;
class Attribute;
class GroupObject;
class ObjectFilter;
class Selection;
class AttributeData;
class Agent;
class Body;

namespace vq {
class Log;
}

// The store's entry for one object: the object and its registry of uses,
// one record per (user, attribute), in that order.
class ObjectDescription {
public:
    using UseTable = std::map<std::pair<int, int>, ObjectUseRecord>;

    explicit ObjectDescription(SimObject* object) : object_(object) {}
    virtual ~ObjectDescription();

    SimObject* GetObject() const { return object_; }
    // Appends a copy of every use.
    void GetUses(std::vector<ObjectUseRecord>& out) const;
    const UseTable& GetUseTable() const { return uses_; }

private:
    friend class ObjectDB;

    SimObject* object_;
    UseTable uses_;
};

class ObjectDB : public ObjectContainer, public MsgManager, public std::enable_shared_from_this<ObjectDB> {
public:
    ObjectDB();
    // Deletes what is still here (an owner empties the store with Clear
    // while it holds its handle; this catches what it did not), then
    // disconnects every delegate.
    ~ObjectDB() override;

    // Both clear the store; Fini then disconnects every delegate.
    void Init() override;
    void Fini() override;

    // --- look-ups

    SimObject* GetObject(int id) override;
    SimObject* GetObject(const std::string& name) override;
    SimObject* GetObject(const px::GlobalID& id) override;
    const SimObject* GetObject(int id) const;
    // -1 for the empty name, the null GlobalID and anything not found.
    int GetObjectID(const std::string& name) const;
    int GetObjectID(const px::GlobalID& id) const;
    bool IsNameUsed(const std::string& name) const;
    bool HasGlobalID(const px::GlobalID& id) const;
    // The entry of the object with that id, or null.
    const ObjectDescription* GetObjectDescription(int id) const;
    // Objects in the id index.
    std::size_t GetObjectCount() const { return objects_.size(); }
    // Whether the store owns this object.
    bool Holds(const SimObject* object) const;

    // --- adding and removing; the store owns an object from its adding
    // until its removal. Objects the store does not hold are refused with
    // an "Internal DB: " warning and left as they are.

    // Gives a negative id the next free id and a null GlobalID a new one,
    // attaches the object and announces it. Answers the object.
    SimObject* AddObject(std::unique_ptr<SimObject> object);
    // Puts object in the place of the one with its GlobalID (which keeps its
    // id) and hands that one back, detached but not finalised; users keep
    // their references. Without such an object it adds object and answers
    // null.
    std::unique_ptr<SimObject> ReplaceObject(std::unique_ptr<SimObject> object);
    // Finalises, strips the references of its users, announces, detaches and
    // deletes.
    void RemoveObject(SimObject* object);
    void DeleteObject(int id);
    // As RemoveObject without finalising and deleting; null when refused.
    std::unique_ptr<SimObject> DetachObject(SimObject* object);
    // Several objects in one batch, with one message of each kind; answers
    // the objects detached, in order (the caller owns them).
    std::vector<std::unique_ptr<SimObject>> DetachObjects(const std::vector<SimObject*>& objects);
    void DeleteObjects(const std::vector<SimObject*>& objects);
    // Removes every object (each announced, no reference rewritten), then
    // ObjectDBClearMsg. The id counter keeps its value.
    void Clear();

    // --- identity changes of registered objects (their own setters call
    // these); false when refused, and for an object the id index does not
    // hold

    // Refuses the empty name and every name in the index, the object's own.
    bool RenameObject(SimObject* object, const std::string& name);
    bool ChangeGlobalID(SimObject* object, const px::GlobalID& id);
    // Always false: an object keeps the id it was added with.
    bool ChangeObjectID(SimObject* object, int id);

    // A name not in the index: name itself, or its base (without trailing
    // digits and blanks) followed by the first free number from the larger
    // of its trailing number, start and 1.
    std::string MakeUniqueName(const std::string& name, int start) const;
    // count such names, none of them entered.
    std::vector<std::string> MakeUniqueNames(const std::string& name, int count, int start) const;

    // --- the selection (model/Selection.h), made with the store; objects
    // that leave the store leave it first, with everything of theirs.

    Selection& GetSelection() { return *selection_; }
    const Selection& GetSelection() const { return *selection_; }

    // --- per-type tables (model/ObjectTables.h)

    using ObjectTable = std::map<int, SimObject*>;

    // The per-table step of entering, from row along its chain: a taken id
    // ends the chain with a warning (and false) and takes back the entries
    // this chain made; after the root table the indexes follow
    // (AddObjectCore), whose result is the result.
    bool AddObjectToTable(int row, SimObject* object);
    // The per-table step of taking out, from row along its chain: a table
    // without this object under its id ends the chain with a warning (and
    // null); after the root table the indexes follow (RemoveObjectCore).
    SimObject* RemoveObjectFromTable(int row, SimObject* object);
    // An empty table for a row outside the catalogue.
    const ObjectTable& GetTable(int row) const;
    template <class T>
    ObjectTableView<T> GetTable() const {
        return ObjectTableView<T>(GetTable(ObjectTableRowOf<T>()));
    }
    // Appends, ascending, the ids of every object of the type (types 0 to
    // 21), or of the type and subtype (the pairs of the catalogue; types
    // without kinds take any subtype); answers how many.
    int GetObjectIDs(int type, std::vector<int>& out) const;
    int GetObjectIDs(int type, int subtype, std::vector<int>& out) const;
    // Appends the agents of the run, ascending by id, after what the list
    // holds; answers how many (0 without agents, the list untouched).
    std::int64_t AppendAgents(std::vector<Agent*>& agents) const;

    // --- typed look-ups over the tables (T: a bound class, or SimObject for
    // every object); they change nothing and append to the caller's lists.
    // A missing filter lets every object pass.

    template <class T>
    T* GetObject(int id) const {
        return static_cast<T*>(FindInTable(ObjectTableRowOf<T>(), id));
    }
    // Null when the id names no object of class T.
    template <class T>
    T* GetObject(const px::GlobalID& id) const {
        return static_cast<T*>(FindInTable(ObjectTableRowOf<T>(), GetObjectID(id)));
    }
    template <class T>
    T* GetObject(const std::string& name) const {
        return static_cast<T*>(FindInTable(ObjectTableRowOf<T>(), GetObjectID(name)));
    }
    template <class T>
    bool HasObject(const std::string& name) const {
        return GetObject<T>(name) != nullptr;
    }
    // Ascending ids; answers how many.
    template <class T>
    int GetObjectIDs(std::vector<int>& out) const {
        return AppendTableIDs(ObjectTableRowOf<T>(), out);
    }
    template <class T>
    int GetObjects(std::vector<T*>& out) const {
        return AppendFound<T>(TableObjects(ObjectTableRowOf<T>()), out);
    }
    // The objects of class T among the ids of the type and subtype.
    template <class T>
    int GetObjectsOfType(int type, int subtype, std::vector<T*>& out) const {
        return AppendFound<T>(ObjectsOfType(ObjectTableRowOf<T>(), type, subtype), out);
    }
    // The group's members of class T that the filter passes; nothing when
    // object is no group or the filter refuses the group.
    template <class T, class U = T>
    int GatherObjectsFromGroup(const SimObject* object, std::vector<U*>& out,
                               const std::shared_ptr<ObjectFilter>& filter = nullptr) const {
        std::vector<SimObject*> found;
        GatherFromGroup(ObjectTableRowOf<T>(), object, found, filter.get());
        return AppendFound<T>(found, out);
    }
    // A group gives its accepted members; any other object of class T
    // itself, filter or no filter.
    template <class T, class U = T>
    int GatherObjectsFromObjectOrGroup(const px::GlobalID& id, std::vector<U*>& out,
                                       const std::shared_ptr<ObjectFilter>& filter = nullptr) const {
        return GatherObjectsFromObjectOrGroup<T, U>(FindInTable(ObjectTableRows::AllObjects, GetObjectID(id)), out,
                                                    filter);
    }
    template <class T, class U = T>
    int GatherObjectsFromObjectOrGroup(int id, std::vector<U*>& out,
                                       const std::shared_ptr<ObjectFilter>& filter = nullptr) const {
        return GatherObjectsFromObjectOrGroup<T, U>(FindInTable(ObjectTableRows::AllObjects, id), out, filter);
    }
    template <class T, class U = T>
    int GatherObjectsFromObjectOrGroup(const SimObject* object, std::vector<U*>& out,
                                       const std::shared_ptr<ObjectFilter>& filter = nullptr) const {
        std::vector<SimObject*> found;
        GatherFromObjectOrGroup(ObjectTableRowOf<T>(), object, found, filter.get());
        return AppendFound<T>(found, out);
    }
    // Each distinct object once, where it first turns up.
    template <class T, class U = T>
    int GatherObjectsFromObjectsOrGroups(const std::vector<px::GlobalID>& ids, std::vector<U*>& out,
                                         const std::shared_ptr<ObjectFilter>& filter = nullptr) const {
        std::vector<SimObject*> found;
        GatherFromObjectsOrGroups(ObjectTableRowOf<T>(), ids, found, filter.get());
        return AppendFound<T>(found, out);
    }
    // Objects with their shares of the total weight (groups share theirs
    // among their accepted members by member weight), in pairs at the same
    // positions; repeats stay. Entries beyond the shorter list, weights
    // below 1e-7 in size and weights that are not finite take no part.
    template <class T, class U = T>
    int GatherWeightedObjectsFromObjectsOrGroups(const std::vector<px::GlobalID>& ids,
                                                 const std::vector<double>& weights, std::vector<U*>& out,
                                                 std::vector<double>& outWeights,
                                                 const std::shared_ptr<ObjectFilter>& filter = nullptr) const {
        std::vector<SimObject*> found;
        GatherWeighted(ObjectTableRowOf<T>(), ids, weights, found, outWeights, filter.get());
        return AppendFound<T>(found, out);
    }
    template <class T, class U = T>
    int GatherWeightedObjectsFromObjectOrGroup(const px::GlobalID& id, std::vector<U*>& out,
                                               std::vector<double>& outWeights,
                                               const std::shared_ptr<ObjectFilter>& filter = nullptr) const {
        return GatherWeightedObjectsFromObjectsOrGroups<T, U>({id}, {1.0}, out, outWeights, filter);
    }
    template <class T>
    int GatherGlobalIDsFromObjectOrGroup(const px::GlobalID& id, std::vector<px::GlobalID>& out,
                                         const std::shared_ptr<ObjectFilter>& filter = nullptr) const {
        std::vector<SimObject*> found;
        const int count = GatherFromObjectOrGroup(
            ObjectTableRowOf<T>(), FindInTable(ObjectTableRows::AllObjects, GetObjectID(id)), found, filter.get());
        AppendGlobalIDs(found, out);
        return count;
    }
    template <class T>
    int GatherWeightedGlobalIDsFromObjectOrGroup(const px::GlobalID& id, std::vector<px::GlobalID>& out,
                                                 std::vector<double>& outWeights,
                                                 const std::shared_ptr<ObjectFilter>& filter = nullptr) const {
        std::vector<SimObject*> found;
        const int count = GatherWeighted(ObjectTableRowOf<T>(), {id}, {1.0}, found, outWeights, filter.get());
        AppendGlobalIDs(found, out);
        return count;
    }
    // In ascending id order.
    template <class T, class Function>
    void ForEachObject(Function&& function) const {
        for (SimObject* object : TableObjects(ObjectTableRowOf<T>())) function(static_cast<T*>(object));
    }
    // The name of the object with that GlobalID; a shared empty text when
    // there is none.
    const std::string& GetObjectName(const px::GlobalID& id) const;

    // --- the index step of the per-type chains

    // Enters the object into the id, GlobalID and name indexes (renaming a
    // taken name to a unique one, silently). False, with a warning, for a
    // taken id or GlobalID; the name still enters after a taken GlobalID.
    bool AddObjectCore(SimObject* object);
    // Takes the object out of the indexes; null, with a warning, when the id
    // index does not hold it. Only entries that name this object are erased.
    SimObject* RemoveObjectCore(SimObject* object);
    // Erases, silently, whatever index entry still names the object once it
    // has left (a broken table chain must not leave an entry for an object
    // that is about to be deleted).
    void ForgetObject(const SimObject* object);

    // --- registry of uses

    // Records one use of the referenced object; references to objects not
    // here are ignored.
    void RegisterUse(int userId, int attributeId, const AttributeObjectReference& reference);
    // Forgets the user's uses of that object through that attribute.
    void DeregisterUse(int userId, int attributeId, const px::GlobalID& id);
    // Tells each user of changed whose referencing attribute admits it.
    void NotifyUsers(SimObject* changed, const Attribute& attribute, const AttributeData& oldValue);
    // Strips every reference to object from its users.
    void DetachUsers(SimObject* object);
    // The same for several objects: one write per user and attribute.
    void DetachUsersOfObjects(const std::vector<SimObject*>& objects);
    // The registry of those objects, one line each and one per use.
    void DumpUses(const std::vector<int>& ids, vq::Log& log, const std::string& prefix);

    // --- batches

    // True when this call opened the batch; pass it to EndBatchUpdate.
    bool BeginBatchUpdate();
    // With true: closes the batch and runs each deferred object's update.
    void EndBatchUpdate(bool opened);
    void DeferUpdate(SimObject* object);
    void CancelDeferredUpdate(SimObject* object);
    bool IsBatchOpen();

    // --- change notifications (objects call these)

    void NotifyAttributeChanged(SimObject* object, const Attribute& attribute, const AttributeData& oldValue);
    void NotifyGeometryChanged(SimObject* object, const std::shared_ptr<Body>& previousBody);
    void NotifyNameChanged(SimObject* object, const std::string& oldName);
    void NotifyObjectChanged(SimObject* object);

private:
    std::string MakeUniqueNameFrom(const std::string& name, std::int64_t start) const;
    // The next id that no object has: the counter's value, normally.
    int TakeNextID();
    // After an object with this id joined: the counter goes past it.
    void RaiseCounterPast(int id);
    // Steps 1 to 5 of adding: ids, attaching, counter, message.
    SimObject* Attach(std::unique_ptr<SimObject> owned, const std::shared_ptr<ObjectDB>& self);
    // Detaches a held object: stripping of users, message before, leaving,
    // message after, cancelled deferred update. The caller finalises and
    // deletes as it needs.
    void DetachOne(SimObject* object, const std::shared_ptr<ObjectDB>& self);
    // The held objects among objects, in order, each once; others warned.
    std::vector<SimObject*> HeldObjects(const std::vector<SimObject*>& objects);
    // Removal without a shared handle, for the destructor.
    void DeleteLeftovers();
    void WarnUnknown(const SimObject* object) const;
    void EraseStray(const SimObject* object);
    // Erases the object's entries along the chain from row.
    void EraseTableEntries(int row, const SimObject* object);
    // Appends the ids of one table (the id index for AllObjects), ascending.
    int AppendTableIDs(int row, std::vector<int>& out) const;
    // The row-based work of the typed look-ups; null when the table (or, for
    // AllObjects, the id index) does not hold the id.
    SimObject* FindInTable(int row, int id) const;
    std::vector<SimObject*> TableObjects(int row) const;
    std::vector<SimObject*> ObjectsOfType(int row, int type, int subtype) const;
    int GatherFromGroup(int row, const SimObject* object, std::vector<SimObject*>& out,
                        const ObjectFilter* filter) const;
    int GatherFromObjectOrGroup(int row, const SimObject* object, std::vector<SimObject*>& out,
                                const ObjectFilter* filter) const;
    int GatherFromObjectsOrGroups(int row, const std::vector<px::GlobalID>& ids, std::vector<SimObject*>& out,
                                  const ObjectFilter* filter) const;
    int GatherWeighted(int row, const std::vector<px::GlobalID>& ids, const std::vector<double>& weights,
                       std::vector<SimObject*>& out, std::vector<double>& outWeights, const ObjectFilter* filter) const;
    static void AppendGlobalIDs(const std::vector<SimObject*>& objects, std::vector<px::GlobalID>& out);
    template <class T, class U>
    static int AppendFound(const std::vector<SimObject*>& found, std::vector<U*>& out) {
        out.reserve(out.size() + found.size());
        for (SimObject* object : found) out.push_back(static_cast<T*>(object));
        return static_cast<int>(found.size());
    }

    // The id the next object without one would get; 64 bits, so an id of
    // 2147483647 from a file cannot make it overflow.
    std::int64_t nextId_ = 0;
    std::unordered_map<int, ObjectDescription> objects_;
    std::unordered_map<px::GlobalID, int> globalIds_;
    std::unordered_map<std::string, int> names_;
    // Objects attached to this store whose id the index gave to another
    // object (a clash in a file): still owned here, so they are deleted.
    std::vector<SimObject*> strays_;

    pxpl::Mutex batchMutex_;
    bool batchOpen_ = false;
    // Ordered by id, so deferred updates run in a defined order (the
    // pointer only parts objects that clash on their id).
    std::set<std::pair<int, SimObject*>> deferred_;

    // One per catalogue row, in row order.
    std::array<ObjectTable, ObjectTableRows::Count> tables_;
    // Set when a table chain did not run to its end on leaving, so the next
    // ForgetObject looks through every table for entries of the object.
    bool tablesNeedSweep_ = false;
    // Made last, with a back pointer to the store.
    std::unique_ptr<Selection> selection_;
};
