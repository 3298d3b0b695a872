#pragma once

#include "core/MsgManager.h"
#include "model/ObjectTables.h"
#include "model/SelectionData.h"
#include "model/SelectionItem.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// What the user or a script has selected in one open project: whole objects
// and single components of their geometry, with the selection mode (the
// component kinds being selected). Every object store makes one for itself.
// Items are numbered in the order they are selected; each edit returns the
// record of what it selected and deselected and, when anything changed,
// announces it on the store's bus. Used on the main thread only; a function
// given to a walk or search must not edit the selection.

class Actor;
class Agent;
class ObjectDB;
class SceneObject;
class Selection;
class SimObject;

namespace geometry {
class DrawingGeometry;
}

struct SelectionMsgEnums {
    enum MsgType : std::int32_t {
        SelectionModeChangeMsgType = 10,
        SelectionChangeMsgType = 11,
    };
};

// One edit's record.
struct SelectionChangeMsg : Msg {
    SelectionChangeMsg() = default;
    SelectionChangeMsg(Selection* changed, SelectionChangeData::Ptr record)
        : selection(changed), data(std::move(record)) {}
    std::int32_t GetType() const override { return SelectionMsgEnums::SelectionChangeMsgType; }
    Selection* selection = nullptr;
    SelectionChangeData::Ptr data;
};

// The mode word changed; the items stay as they are.
struct SelectionModeChangeMsg : Msg {
    SelectionModeChangeMsg() = default;
    SelectionModeChangeMsg(Selection* changed, int previous) : selection(changed), previousMode(previous) {}
    std::int32_t GetType() const override { return SelectionMsgEnums::SelectionModeChangeMsgType; }
    Selection* selection = nullptr;
    int previousMode = 0;
};

class Selection : public SelectionEnums {
public:
    using Record = SelectionChangeData::Ptr;
    using ComponentID = geometry::ComponentID;

    // Mode 1537, nothing selected, counter 0, messages not blocked. Without
    // an owner nothing is announced and no id resolves to an object.
    explicit Selection(ObjectDB* owner);
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection();

    ObjectDB* GetObjectDB() const { return owner_; }

    // --- mode

    int GetModeWord() const { return mode_; }
    // Without the flag bits (0xe01).
    int GetMode() const { return mode_ & ~KindsModeFlags; }
    int GetModeFlags() const { return mode_ & KindsModeFlags; }
    bool IsInMode(int kinds) const { return (mode_ & kinds) != 0; }
    // A new word is stored and announced with the previous one; items stay.
    void SetMode(int mode);

    // --- messages

    void SetMessagesBlocked(bool blocked) { blocked_ = blocked; }
    bool AreMessagesBlocked() const { return blocked_; }
    // With an owner and messages not blocked.
    void SendChangeMsg(const Record& record);
    // With an owner, blocked or not.
    void SendModeChangeMsg(int previousMode);

    // --- edits. Items made from ids, objects and components are numbered in
    // the order given before anything is looked at (a null object makes the
    // empty item and takes no number); numbered items keep their numbers.
    // An edit that changes nothing posts nothing and answers an empty record.

    Record Add(int objectId);
    Record Add(const SimObject* object);
    Record Add(const ComponentID& id);
    Record Add(const std::vector<int>& objectIds);
    Record Add(const std::vector<SimObject*>& objects);
    Record Add(const std::vector<ComponentID>& ids);
    Record Add(const std::vector<SelectionItem>& items);

    // A removed whole object takes its geometry components (kinds 2 to 256)
    // with it, listed after everything removed directly; agents and handles
    // stay.
    Record Remove(int objectId);
    Record Remove(const SimObject* object);
    Record Remove(const ComponentID& id);
    Record Remove(const std::vector<int>& objectIds);
    Record Remove(const std::vector<SimObject*>& objects);
    Record Remove(const std::vector<ComponentID>& ids);
    // Their numbers are not looked at.
    Record Remove(const std::vector<SelectionItem>& items);

    // Removes what is selected, adds (numbered then) what is not.
    Record Toggle(int objectId);
    Record Toggle(const SimObject* object);
    Record Toggle(const ComponentID& id);
    Record Toggle(const std::vector<int>& objectIds);
    Record Toggle(const std::vector<SimObject*>& objects);
    Record Toggle(const std::vector<ComponentID>& ids);
    Record Toggle(const std::vector<SelectionItem>& items);

    // Takes every item of kinds out, then adds: from a list only the items
    // of those kinds, a single item whatever its kind. An item taken out and
    // added again is in both lists.
    Record Replace(int kinds, int objectId);
    Record Replace(int kinds, const SimObject* object);
    Record Replace(int kinds, const ComponentID& id);
    Record Replace(int kinds, const SelectionItem& item);
    Record Replace(int kinds, const std::vector<int>& objectIds);
    Record Replace(int kinds, const std::vector<SimObject*>& objects);
    Record Replace(int kinds, const std::vector<ComponentID>& ids);
    Record Replace(int kinds, const std::vector<SelectionItem>& items);

    // Object mode (announced when it was another mode, blocked or not), then
    // Replace(1537, the whole objects).
    Record SelectObject(int objectId);
    Record SelectObject(const SimObject* object);
    Record SelectObjects(const std::vector<int>& objectIds);
    Record SelectObjects(const std::vector<SimObject*>& objects);

    Record Clear(int kinds);
    Record Clear();
    // The object's geometry components (kinds 2 to 256).
    Record ClearComponents(int objectId);
    Record ClearComponents(const SimObject* object);

    // Replays a record (its removals, then its additions) or undoes it (its
    // additions out, its removals back under their old numbers). Neither
    // numbers items nor takes components along; each announces what it
    // changed.
    void Apply(const Record& record);
    void Revert(const Record& record);

    // Everything of the objects: whole-object items first, then every
    // component of every kind. The store runs it for objects that leave it.
    Record Forget(const std::vector<SimObject*>& objects);

    // --- membership

    bool IsEmpty() const { return data_.IsEmpty(); }
    bool IsEmpty(int kinds) const { return data_.IsEmpty(kinds); }
    // False when kinds shares no bit with the mode word.
    bool HasSelection(int kinds) const;
    bool IsItemSelected(const ComponentID& id) const { return data_.Contains(id); }
    bool IsObjectIDSelected(int objectId) const { return data_.IsObjectSelected(objectId); }
    bool IsObjectSelected(const SimObject* object) const;

    // --- counts and first items

    // Whole objects count once each when kinds has bit 1.
    int GetCount(int kinds) const { return data_.GetCount(kinds); }
    int GetChildCount(int objectId, int kinds) const { return data_.GetChildCount(objectId, kinds); }
    int GetChildCount(const SimObject* object, int kinds) const;
    bool HasChildren(int objectId, int kinds) const { return data_.ObjectHasChildren(objectId, kinds); }
    // False for null, as the counts.
    bool HasChildren(const SimObject* object, int kinds) const;
    // The earliest selected item of the kinds; the empty item when none.
    ComponentID GetFirstComponent(int kinds) const;
    int GetFirstObjectID() const;
    SimObject* GetFirstObject() const;
    // "", "Name", "Name:Face3", "Name:Multiple (3)" or "Multiple (3)", over
    // the items of the kinds of the whole mode word.
    std::string GetDescription() const;

    // --- lists and walks, in walk order (entries by object id; in each the
    // whole-object item first, then the components kind by kind, each kind
    // in selection order). Only objects selected as a whole count as whole
    // objects.

    void GetObjectIDs(std::vector<int>& out) const;
    // One id per item.
    void GetObjectIDs(int kinds, std::vector<int>& out) const;
    void GetComponents(int kinds, std::vector<ComponentID>& out) const;
    // The whole-object item first (kinds with bit 1, selected as a whole),
    // then the object's components of the kinds.
    void GetChildComponents(int objectId, int kinds, std::vector<ComponentID>& out) const;
    void GetChildComponents(int objectId, int kinds, int geometryIndex, std::vector<ComponentID>& out) const;
    // The same lists keeping only items of scene objects (model/scene/), and
    // of handle kinds only those whose handle is built and movable.
    void GetTransformableComponents(int kinds, std::vector<ComponentID>& out) const;
    void GetTransformableChildComponents(int objectId, int kinds, std::vector<ComponentID>& out) const;
    void GetTransformableChildComponents(int objectId, int kinds, int geometryIndex,
                                         std::vector<ComponentID>& out) const;
    // The one planar drawing the items of the kinds lie on: false when they
    // mix drawings with other shapes or lie on two drawing objects; true
    // with null outputs when none lies on a drawing. Outputs may be null.
    bool GetDrawing(int kinds, SceneObject** object, const geometry::DrawingGeometry** drawing) const;
    SceneObject* GetDrawingObject(int kinds) const;
    bool HasDrawing(int kinds) const;
    void GetChildIDs(int objectId, int kinds, int geometryIndex, std::vector<int>& out) const;
    // Per object, the geometry indexes of its items of the kinds, ascending
    // and each once.
    void GetGeometryIndexesByObjectID(int kinds, std::map<int, std::vector<int>>& out) const;
    // The whole objects of class T (a bound class, or SimObject) that the
    // owner resolves.
    template <class T>
    void GetObjects(std::vector<T*>& out) const {
        const int row = ObjectTableRowOf<T>();
        ForEachObjectID([this, row, &out](int id) {
            if (SimObject* object = FindObject(row, id)) out.push_back(static_cast<T*>(object));
        });
    }

    void ForEachObjectID(const std::function<void(int)>& function) const;
    // Once per item.
    void ForEachObjectIDWithComponents(int kinds, const std::function<void(int)>& function) const;
    void ForEachObject(const std::function<void(SimObject*)>& function) const;
    // Once per entry selected as a whole (kinds with bit 1) or holding a
    // component of the kinds.
    void ForEachObjectWithComponents(int kinds, const std::function<void(SimObject*)>& function) const;
    void ForEachComponent(int kinds, const std::function<void(const ComponentID&)>& function) const;
    void ForEachChildComponent(int objectId, int kinds, int geometryIndex,
                               const std::function<void(const ComponentID&)>& function) const;
    void ForEachChildID(int objectId, int kinds, int geometryIndex, const std::function<void(int)>& function) const;

    // --- searches: the first match in walk order. Searches over whole
    // objects offer only objects selected as a whole.

    int FindObjectIDIf(const std::function<bool(int)>& predicate) const;
    int FindObjectIDWithComponentsIf(int kinds, const std::function<bool(int)>& predicate) const;
    SimObject* FindObjectIf(const std::function<bool(SimObject*)>& predicate) const;
    SimObject* FindObjectWithComponentsIf(int kinds, const std::function<bool(SimObject*)>& predicate) const;
    ComponentID FindComponentIf(int kinds, const std::function<bool(const ComponentID&)>& predicate) const;
    ComponentID FindChildComponentIf(int objectId, int kinds, int geometryIndex,
                                     const std::function<bool(const ComponentID&)>& predicate) const;
    int FindChildIDIf(int objectId, int kinds, int geometryIndex, const std::function<bool(int)>& predicate) const;

    // --- actors among the whole objects (model/actors/SelectionActors.cpp)

    void ForEachActor(const std::function<void(Actor*)>& function) const;
    Actor* FindActorIf(const std::function<bool(Actor*)>& predicate) const;
    Actor* GetFirstActor() const;

    // --- agents among the whole objects (model/SelectionAgents.cpp)

    void ForEachAgent(const std::function<void(Agent*)>& function) const;
    Agent* FindAgentIf(const std::function<bool(Agent*)>& predicate) const;
    Agent* GetFirstAgent() const;

    const SelectionData& GetData() const { return data_; }
    // The last number given; the next item gets one more.
    std::int32_t GetCounter() const { return counter_; }

private:
    struct Edit {
        std::vector<SelectionItem> added;
        std::vector<SelectionItem> removed;
    };

    std::int32_t NextNumber() { return ++counter_; }
    SelectionItem Numbered(const ComponentID& id) { return SelectionItem(id, NextNumber()); }
    SelectionItem ItemOf(int objectId) { return Numbered(ComponentID(objectId, 1, -1, -1)); }
    SelectionItem ItemOf(const SimObject* object);
    std::vector<SelectionItem> ItemsOf(const std::vector<int>& objectIds);
    std::vector<SelectionItem> ItemsOf(const std::vector<SimObject*>& objects);
    std::vector<SelectionItem> ItemsOf(const std::vector<ComponentID>& ids);
    static ComponentID IdOf(const SimObject* object);

    Record AddItems(const std::vector<SelectionItem>& items);
    Record RemoveIds(const std::vector<ComponentID>& ids);
    Record ToggleIds(const std::vector<ComponentID>& ids, const std::vector<bool>& numbered);
    // items: already numbered; fromList: only items of the kinds are added.
    Record ReplaceItems(int kinds, const std::vector<SelectionItem>& items, bool fromList);
    Record SelectWholeObjects(const std::vector<SelectionItem>& items);
    // Every whole object removed directly takes its geometry components.
    void TakeComponentsOfRemovedObjects(Edit& edit);
    Record Finish(Edit& edit);
    SimObject* FindObject(int row, int objectId) const;

    ObjectDB* owner_;
    int mode_ = KindsObjectMode;
    SelectionData data_;
    std::int32_t counter_ = 0;
    bool blocked_ = false;
};
