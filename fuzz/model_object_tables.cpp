// Objects and groups read from their XML groups into an object store, where
// their ids (clashes included) go through the per-type tables, their member
// lists and stored weights are gathered, and they and their components are
// selected, edited in a batch and removed. The first byte chooses the table
// rows, the second the component kinds; the rest is the document, each group
// under its root one object (every third a group, every fifth a two-way one).

#include "fuzz/FuzzTarget.h"

#include "attributes/AttributeImpl.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "attributes/constants/AttributeIndex.h"
#include "core/XmlDocument.h"
#include "model/GroupObject.h"
#include "model/MemberFilters.h"
#include "model/ObjectDB.h"
#include "model/Selection.h"
#include "model/attrs/SimObjectAttr.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct MembersAttr : AttributeImpl<MembersAttr, GlobalIDVectorAttributeData> {
    using AttributeImpl::AttributeImpl;
    MembersAttr() : AttributeImpl(GlobalIDVectorAttributeData()) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrFuzzTableMembers";
    static inline const std::string kTitleContext = "ctxFuzz";
    static inline const std::string kTitle = "Members";
};

struct ShareAttr : AttributeImpl<ShareAttr, WeightedGlobalIDVectorAttributeData> {
    using AttributeImpl::AttributeImpl;
    ShareAttr() : AttributeImpl(WeightedGlobalIDVectorAttributeData()) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrFuzzTableShare";
    static inline const std::string kTitleContext = "ctxFuzz";
    static inline const std::string kTitle = "Share";
};

// Names the two-way group it belongs to.
struct ZoneAttr : AttributeImpl<ZoneAttr, GlobalIDAttributeData> {
    using AttributeImpl::AttributeImpl;
    ZoneAttr() : AttributeImpl(GlobalIDAttributeData()) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrFuzzTableZone";
    static inline const std::string kTitleContext = "ctxFuzz";
    static inline const std::string kTitle = "Zone";
};

class Zone;

// A plain object in the tables of any row.
class Member : public SimObject {
public:
    explicit Member(int row, const std::string& name = std::string()) : SimObject(px::GlobalID(), -1, name), row_(row) {
        AddAttributeWithFlags(std::make_unique<ZoneAttr>(), Attribute::EmptyAllowed);
        AddInternalAttribute(std::make_unique<SimObjectAttr::Visible>(BoolAttributeData(true)));
    }
    std::unique_ptr<SimObject> Clone() const override { return std::make_unique<Member>(row_); }
    int GetObjectType() const override { return 0; }
    int GetObjectSubType() const override { return row_ % 27; }
    void AddToObjectDB(ObjectDB* db) override { EnterObjectTables(db, row_, this); }
    void RemoveFromObjectDB(ObjectDB* db) override { LeaveObjectTables(db, row_, this); }
    void HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) override;

private:
    int row_;
};

class Collection : public GroupObject {
    PX_OBJECT_TABLE(Collection, Collection)

public:
    explicit Collection(const std::string& name = std::string()) : GroupObject(px::GlobalID(), -1, name) {
        AddAttributeWithFlags(std::make_unique<ShareAttr>(), Attribute::EmptyAllowed);
    }
    std::unique_ptr<SimObject> Clone() const override { return std::make_unique<Collection>(); }
    int GetGroupType() const override { return GroupCollection; }
    int GetMemberAttributeID() const override { return ShareAttr::kAttributeID; }
};

class Zone : public TwoWayGroupObject {
    PX_OBJECT_TABLE(Zone, Zone)

public:
    explicit Zone(const std::string& name = std::string()) : TwoWayGroupObject(px::GlobalID(), -1, name) {
        AddAttributeWithFlags(std::make_unique<MembersAttr>(), Attribute::EmptyAllowed);
    }
    std::unique_ptr<SimObject> Clone() const override { return std::make_unique<Zone>(); }
    int GetGroupType() const override { return GroupZone; }
    int GetMemberAttributeID() const override { return MembersAttr::kAttributeID; }
    bool CanHaveMember(const SimObject* object) const override {
        return object != nullptr && object->AsGroupObject() == nullptr;
    }
    void AddMemberReference(const px::GlobalID& id) override { Write(id, GetGlobalID()); }
    void RemoveMemberReference(const px::GlobalID& id) override { Write(id, px::GlobalID()); }

private:
    void Write(const px::GlobalID& memberId, const px::GlobalID& value) {
        SimObject* member = GetObjectDB() ? GetObjectDB()->GetObject(memberId) : nullptr;
        Attribute* attribute = member != nullptr ? member->GetAttribute(ZoneAttr::kAttributeID) : nullptr;
        if (attribute == nullptr) return;
        UpdateGuard guard(*member);
        attribute->SetValue(value);
    }
};

Zone* AsZone(ObjectDB* db, const px::GlobalID& id) {
    return db != nullptr ? db->GetObject<Zone>(id) : nullptr;
}

void Member::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    SimObject::HandleAttributeChange(attribute, oldValue);
    if (attribute.GetID() != ZoneAttr::kAttributeID || HasStateFlag(FlagUpdateGuard)) return;
    ObjectDB* db = GetObjectDB().get();
    if (Zone* old = AsZone(db, oldValue.GetGlobalID())) old->RemoveMember(GetGlobalID());
    Zone* zone = AsZone(db, attribute.GetData().GetGlobalID());
    if (zone != nullptr && zone->CanHaveMember(this)) zone->AddMember(GetGlobalID());
}

std::unique_ptr<SimObject> MakeObject(std::size_t index, int firstRow) {
    if (index % 5 == 4) return std::make_unique<Zone>();
    if (index % 3 == 2) return std::make_unique<Collection>();
    // Any row but those of the group classes, which only groups may enter.
    int row = (firstRow + static_cast<int>(index) * 37) % ObjectTableRows::Count;
    if (row >= ObjectTableRows::GroupObject && row <= ObjectTableRows::Perimeter) row += 7;
    return std::make_unique<Member>(row);
}

px::GlobalID SeedId(unsigned char n) {
    px::GlobalID::Bytes bytes{};
    bytes[0] = 0x7b;
    bytes[6] = 0x40;
    bytes[15] = n;
    return px::GlobalID(bytes);
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input input(data, size);
  const int firstRow = input.Byte() % ObjectTableRows::Count;
  const int kinds = (input.Byte() << 6 | 0x21) & SelectionEnums::KindsAll;
  xml::Document document;
  if (!document.LoadBuffer(std::string(input.Rest()), false) || document.GetRoot() == nullptr) return 0;
  std::vector<xml::Group*> groups;
  document.GetRoot()->GetGroups(groups);
  std::sort(groups.begin(), groups.end(),
            [](const xml::Group* a, const xml::Group* b) { return a->GetName() < b->GetName(); });
  if (groups.size() > 16) groups.resize(16);

  auto store = std::make_shared<ObjectDB>();
  store->Init();
  Selection& selection = store->GetSelection();
  std::vector<SimObject*> added;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    std::unique_ptr<SimObject> object = MakeObject(i, firstRow);
    object->ReadXml(groups[i]);
    SimObject* held = store->AddObject(std::move(object));
    held->ReadXml(groups[i]);  // again, through the store
    added.push_back(held);
  }
  for (SimObject* object : added) {
    if (store->Holds(object)) object->Init(nullptr);
  }

  // Gathering through every group, plain and weighted, with and without a
  // filter; ids by type along the way.
  std::vector<px::GlobalID> ids;
  for (SimObject* object : added) {
    if (store->Holds(object)) ids.push_back(object->GetGlobalID());
  }
  std::vector<SimObject*> objects;
  std::vector<double> weights;
  store->GatherObjectsFromObjectsOrGroups<SimObject>(ids, objects);
  store->GatherObjectsFromObjectsOrGroups<GroupObject, SimObject>(ids, objects, MemberFilters::Floors());
  for (std::size_t i = 0; i < ids.size(); ++i) weights.push_back(static_cast<double>(i % 3) - 0.5);
  std::vector<double> shares;
  store->GatherWeightedObjectsFromObjectsOrGroups<SimObject>(ids, weights, objects, shares);
  for (const px::GlobalID& id : ids) {
    store->GatherWeightedObjectsFromObjectOrGroup<SimObject>(id, objects, shares, MemberFilters::Cordons());
    std::vector<px::GlobalID> gathered;
    store->GatherGlobalIDsFromObjectOrGroup<SimObject>(id, gathered);
  }
  std::vector<int> typed;
  for (int type = -1; type <= 22; ++type) {
    store->GetObjectIDs(type, typed);
    store->GetObjectIDs(type, firstRow % 60 - 4, typed);
  }

  // Selection: whole objects and components made from the ids read.
  std::vector<geometry::ComponentID> components;
  for (SimObject* object : added) {
    const int id = object->GetID();
    for (int bit = 1; bit <= 0x2000; bit <<= 1) {
      if ((kinds & bit) != 0) components.emplace_back(id, bit, id % 3 - 1, (id / 3) % 4 - 1);
    }
  }
  selection.SetMode(kinds);
  const Selection::Record first = selection.Add(components);
  selection.Add(added);
  selection.Toggle(std::vector<SimObject*>(added.begin(), added.begin() + static_cast<std::ptrdiff_t>(added.size() / 2)));
  const Selection::Record replaced = selection.Replace(kinds, components);
  selection.GetDescription();
  selection.GetFirstComponent(kinds);
  std::map<int, std::vector<int>> geometries;
  selection.GetGeometryIndexesByObjectID(kinds, geometries);
  selection.Revert(replaced);
  selection.Apply(first);
  selection.SelectObjects(added);

  // Membership edits in a batch, then removals.
  const bool opened = store->BeginBatchUpdate();
  for (SimObject* object : added) {
    if (!store->Holds(object)) continue;
    if (GroupObject* group = object->AsGroupObject()) {
      std::vector<px::GlobalID> members = group->GetBaseMemberGlobalIDs();
      std::reverse(members.begin(), members.end());
      group->SetBaseMemberGlobalIDs(members);
    } else if (Attribute* zone = object->GetAttribute(ZoneAttr::kAttributeID)) {
      zone->SetValue(ids.empty() ? px::GlobalID() : ids[static_cast<std::size_t>(object->GetID()) % ids.size()]);
    }
  }
  store->EndBatchUpdate(opened);

  std::vector<SimObject*> half(added.begin(), added.begin() + static_cast<std::ptrdiff_t>(added.size() / 2));
  store->DeleteObjects(half);
  store->Clear();
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const auto save = [&out](const std::vector<const SimObject*>& objects, unsigned char row, unsigned char kinds) {
    xml::Document document("Seed");
    xml::Group* root = document.CreateRoot("Objects");
    char name[] = "a";
    for (const SimObject* object : objects) {
      object->WriteXml(root->AddGroup(name));
      ++name[0];
    }
    std::string text;
    if (document.SaveBuffer(text, false)) out.push_back(std::string{char(row), char(kinds)} + text);
  };

  // Members a, b; collection c holding them with weights; d clashes with a's
  // id; zone e holding a and b.
  Member a(18, "Stair");
  a.SetObjectID(3);
  a.SetObjectGlobalID(SeedId(1));
  a.GetAttribute(ZoneAttr::kAttributeID)->SetValue(SeedId(5));
  Member b(51, "Waypoint");
  b.SetObjectID(4);
  b.SetObjectGlobalID(SeedId(2));
  Collection c("Collection");
  c.SetObjectID(5);
  c.SetObjectGlobalID(SeedId(3));
  c.GetAttribute(ShareAttr::kAttributeID)
      ->SetValue(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChoiceManual, {SeedId(1), SeedId(2), SeedId(9)},
                                        {1.0, 3.0, 2.0}));
  Member d(11, "Floor");
  d.SetObjectID(3);
  d.SetObjectGlobalID(SeedId(4));
  Zone e("Zone");
  e.SetObjectID(7);
  e.SetObjectGlobalID(SeedId(5));
  e.GetAttribute(MembersAttr::kAttributeID)->SetValue(std::vector<px::GlobalID>{SeedId(1), SeedId(2)});
  save({&a, &b, &c, &d, &e}, 18, 0x10);
  save({&a, &b, &c}, 51, 0xff);
  save({&e, &c}, 0, 0x01);
}
