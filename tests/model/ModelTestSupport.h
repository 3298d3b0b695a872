#pragma once

// Small object classes and helpers for the tests of the project model.

#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "attributes/constants/AttributeIndex.h"
#include "core/MsgManager.h"
#include "model/GroupObject.h"
#include "model/ObjectDB.h"
#include "model/ObjectDBMsgs.h"
#include "model/ObjectFilter.h"
#include "model/SimObject.h"
#include "model/attrs/SimObjectAttr.h"
#include "tests/attributes/AttributeTestSupport.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace modeltest {

using attrtest::EchoTranslator;
using attrtest::LogCapture;

// A list of references.
struct MembersAttr : AttributeImpl<MembersAttr, GlobalIDVectorAttributeData> {
    using AttributeImpl::AttributeImpl;
    MembersAttr() : AttributeImpl(GlobalIDVectorAttributeData()) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrTestMembers";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Members";
};

// One reference.
struct TargetAttr : AttributeImpl<TargetAttr, GlobalIDAttributeData> {
    using AttributeImpl::AttributeImpl;
    TargetAttr() : AttributeImpl(GlobalIDAttributeData()) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrTestTarget";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Target";
};

// A list of references that admits groups (type 14) only, with its own
// texts for the wrong-type problem.
struct GroupsAttr : AttrWithObjectFilter<AttributeImpl<GroupsAttr, GlobalIDVectorAttributeData>> {
    using AttrWithObjectFilter::AttrWithObjectFilter;
    GroupsAttr() : AttrWithObjectFilter(GlobalIDVectorAttributeData()) {}
    std::string GetIssueText3() const override { return title; }
    std::string GetIssueText4() const override { return description; }
    std::string title;
    std::string description;
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrTestGroups";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Groups";
    static inline const std::shared_ptr<ObjectFilter> kObjectFilter = std::make_shared<IsObjectOfType<14>>();
};

// Weighted references.
struct ShareAttr : AttributeImpl<ShareAttr, WeightedGlobalIDVectorAttributeData> {
    using AttributeImpl::AttributeImpl;
    ShareAttr() : AttributeImpl(WeightedGlobalIDVectorAttributeData()) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrTestShare";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Share";
};

// A plain number.
struct SizeAttr : AttrWithDefault<AttributeImpl<SizeAttr, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    SizeAttr() : AttrWithDefault(IntAttributeData(4)) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrTestSize";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Size";
};

// An object of any type and kind, with the test attributes, that records
// its batch hooks and the changes of the objects it references.
class TestObject : public SimObject {
public:
    struct Told {
        int attributeId;
        int changedId;
    };

    explicit TestObject(const std::string& name = "", int type = 5, int subtype = 0, int id = -1,
                        const px::GlobalID& globalId = px::GlobalID())
        : SimObject(globalId, id, name), type_(type), subtype_(subtype) {
        // Empty references are allowed, so a fresh object validates.
        AddAttributeWithFlags(std::make_unique<MembersAttr>(), Attribute::EmptyAllowed);
        AddAttributeWithFlags(std::make_unique<TargetAttr>(), Attribute::EmptyAllowed);
        AddAttribute(std::make_unique<SizeAttr>());
    }

    std::unique_ptr<SimObject> Clone() const override {
        return std::make_unique<TestObject>("", type_, subtype_, -1, px::GlobalID());
    }
    int GetObjectType() const override { return type_; }
    int GetObjectSubType() const override { return subtype_; }
    void AddToObjectDB(ObjectDB* db) override { db->AddObjectCore(this); }
    void RemoveFromObjectDB(ObjectDB* db) override {
        if (!skipRemoval) db->RemoveObjectCore(this);
    }
    void BeginBatchUpdate() override { ++begun; }
    void EndBatchUpdate() override { ++ended; }
    void OnAttributeChanged(int attributeId, SimObject* changed, const Attribute&, const AttributeData&) override {
        told.push_back({attributeId, changed->GetID()});
    }

    void SetMembers(const std::vector<px::GlobalID>& ids) { GetAttribute(MembersAttr::kAttributeID)->SetValue(ids); }
    std::vector<px::GlobalID> GetMembers() const { return GetAttributeData(MembersAttr::kAttributeID).GetVectorGlobalID(); }
    void SetTarget(const px::GlobalID& id) { GetAttribute(TargetAttr::kAttributeID)->SetValue(id); }
    px::GlobalID GetTarget() const { return GetAttributeData(TargetAttr::kAttributeID).GetGlobalID(); }
    void SetSize(int size) { GetAttribute(SizeAttr::kAttributeID)->SetValue(size); }

    int begun = 0;
    int ended = 0;
    std::vector<Told> told;
    // Leaves the indexes alone on removal, as a broken table chain would.
    bool skipRemoval = false;

private:
    int type_;
    int subtype_;
};

// A test object bound to one per-type table row, so it enters the tables
// of that row's chain like the class that owns the row.
template <int Row>
class TableObject : public TestObject {
public:
    using ObjectTableClass = TableObject;
    static constexpr int kObjectTableRow = Row;

    using TestObject::TestObject;
    void AddToObjectDB(ObjectDB* db) override { EnterObjectTables(db, Row, this); }
    void RemoveFromObjectDB(ObjectDB* db) override {
        if (!skipRemoval) LeaveObjectTables(db, Row, this);
    }
};

template <int Row>
std::unique_ptr<TableObject<Row>> MakeTableObject(const std::string& name, int type, int subtype = 0, int id = -1) {
    return std::make_unique<TableObject<Row>>(name, type, subtype, id);
}

template <int Row>
TableObject<Row>* AddTableObject(ObjectDB& db, const std::string& name, int type, int subtype = 0, int id = -1) {
    return static_cast<TableObject<Row>*>(db.AddObject(MakeTableObject<Row>(name, type, subtype, id)));
}

// A plain group of any kind, in the collection row; its members are held in
// MembersAttr or, weighted, in ShareAttr.
class TestGroup : public GroupObject {
    PX_OBJECT_TABLE(TestGroup, Collection)

public:
    explicit TestGroup(const std::string& name = "", int kind = GroupCollection, bool weighted = false, int id = -1)
        : GroupObject(px::GlobalID(), id, name), kind_(kind), weighted_(weighted) {
        if (weighted) {
            AddAttributeWithFlags(std::make_unique<ShareAttr>(), Attribute::EmptyAllowed);
        } else {
            AddAttributeWithFlags(std::make_unique<MembersAttr>(), Attribute::EmptyAllowed);
        }
    }
    std::unique_ptr<SimObject> Clone() const override { return std::make_unique<TestGroup>("", kind_, weighted_); }
    int GetGroupType() const override { return kind_; }
    int GetMemberAttributeID() const override { return memberAttribute != 0 ? memberAttribute : DefaultMemberAttribute(); }

    void SetMembers(const std::vector<px::GlobalID>& ids) { GetAttribute(MembersAttr::kAttributeID)->SetValue(ids); }
    std::vector<px::GlobalID> GetMembers() const { return GetBaseMemberGlobalIDs(); }
    int GetDirtyCount() const { return GetAttributeData(GroupObjectAttr::BaseMembersDirtyCount::kAttributeID).GetInt(); }

    // Another attribute to hold the members (0: the one made above).
    int memberAttribute = 0;

private:
    int DefaultMemberAttribute() const { return weighted_ ? ShareAttr::kAttributeID : MembersAttr::kAttributeID; }

    int kind_;
    bool weighted_;
};

inline TestGroup* AddGroup(ObjectDB& db, const std::string& name, const std::vector<px::GlobalID>& members = {},
                           int kind = GroupObjectEnums::GroupCollection) {
    auto* group = static_cast<TestGroup*>(db.AddObject(std::make_unique<TestGroup>(name, kind)));
    group->SetMembers(members);
    return group;
}

inline std::unique_ptr<TestObject> MakeObject(const std::string& name = "", int type = 5, int subtype = 0,
                                              int id = -1) {
    return std::make_unique<TestObject>(name, type, subtype, id);
}

inline TestObject* AddTo(ObjectDB& db, std::unique_ptr<TestObject> object) {
    return static_cast<TestObject*>(db.AddObject(std::move(object)));
}

inline px::GlobalID MakeId(unsigned char n) {
    px::GlobalID::Bytes bytes{};
    bytes[0] = 0x51;
    bytes[6] = 0x40;
    bytes[15] = n;
    return px::GlobalID(bytes);
}

// A store held by a shared handle, emptied before the handle goes (objects
// hold handles on their store, so an owner always clears it first).
struct Store {
    std::shared_ptr<ObjectDB> db = std::make_shared<ObjectDB>();
    Store() { db->Init(); }
    ~Store() { db->Clear(); }
    ObjectDB* operator->() const { return db.get(); }
    ObjectDB& operator*() const { return *db; }
};

// A named object of class T (constructed from GlobalID, id, name) added to the store.
template <class T>
T* AddNamed(ObjectDB& db, const std::string& name) {
    return static_cast<T*>(db.AddObject(std::make_unique<T>(px::GlobalID(), -1, name)));
}
template <class T>
T* AddNamed(Store& store, const std::string& name) {
    return AddNamed<T>(*store, name);
}

// A weighted group sharing its weight among members by the given member weights.
inline px::GlobalID AddWeightedGroup(Store& store, const std::string& name, const std::vector<SimObject*>& members,
                                     const std::vector<double>& weights) {
    auto* group = static_cast<TestGroup*>(store->AddObject(std::make_unique<TestGroup>(name, 4, true)));
    std::vector<px::GlobalID> ids;
    for (const SimObject* member : members) ids.push_back(member->GetGlobalID());
    group->GetAttribute(ShareAttr::kAttributeID)
        ->SetValue(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChoiceManual, ids, weights));
    return group->GetGlobalID();
}

// Records the store's messages as "<kind> <names>" lines.
class MsgRecorder {
public:
    explicit MsgRecorder(ObjectDB& db) {
        add_.Connect(&db, [this](const ObjectAddMsg& m) { Note("add", m.objects); });
        preRemove_.Connect(&db, [this](const ObjectPreRemoveMsg& m) {
            Note("preremove", m.objects);
            if (onPreRemove) onPreRemove(m);
        });
        remove_.Connect(&db, [this](const ObjectRemoveMsg& m) {
            Note("remove", m.objects);
            if (onRemove) onRemove(m);
        });
        change_.Connect(&db, [this](const ObjectChangeMsg& m) {
            std::string line = "change " + m.object->GetName();
            if (m.attribute) line += " attribute " + m.attribute->GetXmlName();
            if (m.oldName) line += " from " + *m.oldName;
            lines.push_back(line);
        });
        rename_.Connect(&db, [this](const ObjectNameChangeMsg& m) {
            lines.push_back("rename " + m.oldName + " to " + m.object->GetName());
        });
        clear_.Connect(&db, [this](const ObjectDBClearMsg&) { lines.push_back("clear"); });
    }

    std::vector<std::string> lines;
    std::function<void(const ObjectPreRemoveMsg&)> onPreRemove;
    std::function<void(const ObjectRemoveMsg&)> onRemove;

private:
    void Note(const std::string& kind, const std::vector<SimObject*>& objects) {
        std::string line = kind;
        for (const SimObject* object : objects) line += " " + object->GetName();
        lines.push_back(line);
    }

    MsgDelegate<ObjectAddMsg> add_;
    MsgDelegate<ObjectPreRemoveMsg> preRemove_;
    MsgDelegate<ObjectRemoveMsg> remove_;
    MsgDelegate<ObjectChangeMsg> change_;
    MsgDelegate<ObjectNameChangeMsg> rename_;
    MsgDelegate<ObjectDBClearMsg> clear_;
};

}  // namespace modeltest
