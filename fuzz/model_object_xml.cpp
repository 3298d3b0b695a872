// Project objects read from their XML groups: loose and inside an object
// store (where ids, GlobalIDs and names go through the store's indexes),
// then validated, written back, read again, changed in a batch and removed.
// The first two bytes choose the object type and kind; the rest is the
// document, each group under its root one object.

#include "fuzz/FuzzTarget.h"

#include "attributes/AttributeImpl.h"
#include "attributes/IssueSet.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "attributes/constants/AttributeIndex.h"
#include "core/Logger.h"
#include "core/XmlDocument.h"
#include "math/Color.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/attrs/SimObjectAttr.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

struct MembersAttr : AttrWithObjectFilter<AttributeImpl<MembersAttr, GlobalIDVectorAttributeData>> {
    using AttrWithObjectFilter::AttrWithObjectFilter;
    MembersAttr() : AttrWithObjectFilter(GlobalIDVectorAttributeData()) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrFuzzMembers";
    static inline const std::string kTitleContext = "ctxFuzz";
    static inline const std::string kTitle = "Members";
    static inline const std::shared_ptr<ObjectFilter> kObjectFilter =
        std::make_shared<IsValidAndNot<IsObjectOfType<13>>>();
};

struct TargetAttr : AttributeImpl<TargetAttr, GlobalIDAttributeData> {
    using AttributeImpl::AttributeImpl;
    TargetAttr() : AttributeImpl(GlobalIDAttributeData()) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrFuzzTarget";
    static inline const std::string kTitleContext = "ctxFuzz";
    static inline const std::string kTitle = "Target";
};

struct ShareAttr : AttributeImpl<ShareAttr, WeightedGlobalIDVectorAttributeData> {
    using AttributeImpl::AttributeImpl;
    ShareAttr() : AttributeImpl(WeightedGlobalIDVectorAttributeData()) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrFuzzShare";
    static inline const std::string kTitleContext = "ctxFuzz";
    static inline const std::string kTitle = "Share";
};

struct SizeAttr : AttrWithDefault<AttributeImpl<SizeAttr, IntAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    SizeAttr() : AttrWithDefault(IntAttributeData(4)) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrFuzzSize";
    static inline const std::string kTitleContext = "ctxFuzz";
    static inline const std::string kTitle = "Size";
};

class FuzzObject : public SimObject {
public:
    FuzzObject(int type, int subtype, const std::string& name = std::string(), int id = -1,
               const px::GlobalID& globalId = px::GlobalID())
        : SimObject(globalId, id, name), type_(type), subtype_(subtype) {
        AddAttributeWithFlags(std::make_unique<MembersAttr>(), Attribute::EmptyAllowed);
        AddAttributeWithFlags(std::make_unique<TargetAttr>(), Attribute::EmptyAllowed);
        AddAttributeWithFlags(std::make_unique<ShareAttr>(), Attribute::EmptyAllowed);
        AddAttribute(std::make_unique<SizeAttr>());
        AddAttribute(std::make_unique<SimObjectAttr::Enabled>());
        AddInternalAttribute(std::make_unique<SimObjectAttr::Visible>());
    }
    std::unique_ptr<SimObject> Clone() const override { return std::make_unique<FuzzObject>(type_, subtype_); }
    int GetObjectType() const override { return type_; }
    int GetObjectSubType() const override { return subtype_; }
    void AddToObjectDB(ObjectDB* db) override { db->AddObjectCore(this); }
    void RemoveFromObjectDB(ObjectDB* db) override { db->RemoveObjectCore(this); }

private:
    int type_;
    int subtype_;
};

px::GlobalID SeedId(unsigned char n) {
    px::GlobalID::Bytes bytes{};
    bytes[0] = 0x7a;
    bytes[6] = 0x40;
    bytes[15] = n;
    return px::GlobalID(bytes);
}

// Reads, writes and reads again; everything is thrown away.
void RoundTrip(const FuzzObject& object, int type, int subtype) {
    xml::Group written(object.GetName().empty() ? std::string("Unnamed") : object.GetName());
    object.WriteXml(&written);
    FuzzObject again(type, subtype);
    again.ReadXml(&written);
    again.IsEqual(&object);
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input input(data, size);
  const int type = input.Byte() % 23;  // 22 is a type no table lists
  const int subtype = static_cast<int>(input.Byte() % 64) - 8;
  xml::Document document;
  if (!document.LoadBuffer(std::string(input.Rest()), false) || document.GetRoot() == nullptr) return 0;
  std::vector<xml::Group*> groups;
  document.GetRoot()->GetGroups(groups);
  std::sort(groups.begin(), groups.end(),
            [](const xml::Group* a, const xml::Group* b) { return a->GetName() < b->GetName(); });
  if (groups.size() > 16) groups.resize(16);

  auto store = std::make_shared<ObjectDB>();
  store->Init();
  // Residents that the read objects may clash with or refer to.
  store->AddObject(std::make_unique<FuzzObject>(0, 2, "Floor", 0, SeedId(1)));
  store->AddObject(std::make_unique<FuzzObject>(14, 0, "Zone", 1, SeedId(2)));
  std::vector<SimObject*> added;
  for (const xml::Group* group : groups) {
    FuzzObject loose(type, subtype);
    loose.ReadXml(group);
    RoundTrip(loose, type, subtype);

    auto owned = std::make_unique<FuzzObject>(type, subtype);
    owned->ReadXml(group);
    SimObject* object = store->AddObject(std::move(owned));
    object->Init(nullptr);
    object->ReadXml(group);  // again, through the store
    added.push_back(object);

    IssueSet issues;
    object->Validate(issues);
    for (const auto& issue : issues.GetIssues()) issue->Compile(store);
    vq::Log quiet;
    object->DumpToLog(quiet);
  }

  const bool opened = store->BeginBatchUpdate();
  if (SimObject* zone = store->GetObject(1)) zone->SetObjectColor(Color(1, 0, 0, 1));
  for (SimObject* object : added) {
    if (store->Holds(object)) object->SetObjectName(object->GetName() + " 2");
  }
  store->EndBatchUpdate(opened);

  std::vector<SimObject*> half(added.begin(), added.begin() + static_cast<std::ptrdiff_t>(added.size() / 2));
  store->DeleteObjects(half);
  store->DeleteObject(0);
  store->Clear();
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  // Objects as the object base writes them: references, weights, colours.
  const auto save = [&out](const std::vector<const FuzzObject*>& objects, unsigned char type,
                           unsigned char subtype) {
    xml::Document document("Seed");
    xml::Group* root = document.CreateRoot("Objects");
    for (const FuzzObject* object : objects) object->WriteXml(root->AddGroup(object->GetName()));
    std::string text;
    if (document.SaveBuffer(text, false)) out.push_back(std::string{char(type), char(subtype)} + text);
  };

  FuzzObject gate(5, 0, "Gate", 7, SeedId(7));
  gate.GetAttribute(MembersAttr::kAttributeID)->SetValue(std::vector<px::GlobalID>{SeedId(1), SeedId(2), SeedId(9)});
  gate.GetAttribute(TargetAttr::kAttributeID)->SetValue(SeedId(2));
  gate.GetAttribute(ShareAttr::kAttributeID)
      ->SetValue(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChoiceManual, {SeedId(1), SeedId(2)},
                                        {1.0, 0.0}));
  gate.GetAttribute(SizeAttr::kAttributeID)->SetValue(12);
  gate.SetObjectColor(Color(0.25f, 0.5f, 1, 0.75f));
  FuzzObject floor(0, 2, "Floor", 0, SeedId(1));  // clashes with the resident
  FuzzObject top(5, 0, "Top2147483647", 2147483647, SeedId(3));
  FuzzObject disabled(6, 0, "Floor 1", 3, SeedId(4));
  disabled.SetEnabled(false);
  save({&gate, &floor, &top, &disabled}, 5, 8);
  save({&gate}, 0, 10);
  save({&floor}, 22, 0);
}
