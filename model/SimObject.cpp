#include "model/SimObject.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "attributes/AttributeDataKey.h"
#include "attributes/AttributeIssue.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/IssueSet.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/kinds/ColorAttributeData.h"
#include "core/EnumStringTable.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "math/Color.h"
#include "model/ObjectColors.h"
#include "model/ObjectDB.h"
#include "model/ObjectDBAttributeValidator.h"
#include "model/ObjectTypeTable.h"
#include "model/Selection.h"
#include "model/attrs/SimObjectAttr.h"

#include <algorithm>

namespace {

const EmptyAttributeData& EmptyValue() {
    static const EmptyAttributeData empty;
    return empty;
}

const std::string& NoneText() {
    static const std::string text = Translator::Translate("ctxDefault", "<none>");
    return text;
}

}  // namespace

// ------------------------------------------------------------ construction

SimObject::SimObject(const px::GlobalID& globalId, int id, const std::string& name) : BaseObject(globalId, id, name) {
    attributes_.SetEnabledPredicate([this](const Attribute& attribute) { return CheckAttributeEnabled(attribute); });
    attributes_.SetValidator([this](const Attribute& attribute, const AttributeData& candidate) {
        return IsAttributeValueAllowed(attribute, candidate);
    });
    attributes_.SetChangeHandler(
        [this](const Attribute& attribute, const AttributeData& oldValue) { HandleAttributeChange(attribute, oldValue); });
    AddAttributeWithFlags(std::make_unique<SimObjectAttr::ObjectColor>(), 0);
}

SimObject::~SimObject() {
    for (std::unique_ptr<SimObject>& object : subObjects_) object.reset();
    subObjects_.clear();
    attributes_.Clear();
}

// ------------------------------------------------------------ identity

void SimObject::SetName(const std::string& name) {
    if (name == GetName()) return;
    const std::string oldName = GetName();
    BaseObject::SetName(name);
    if (db_) {
        const std::shared_ptr<ObjectDB> db = db_;
        db->NotifyNameChanged(this, oldName);
    }
}

std::string SimObject::GetTypeName() const { return GetTypeDisplayName(); }

int SimObject::GetObjectSubType() const { return 0; }

std::string SimObject::GetTypeKey() const { return GetObjectTypeKey(GetObjectType()); }

std::string SimObject::GetTypeDisplayName() const { return GetObjectTypeDisplayName(); }

std::string SimObject::GetObjectTypeDisplayName() const { return ::GetObjectTypeDisplayName(GetObjectType()); }

int SimObject::CallGetObjectType(const SimObject* object) { return object->GetObjectType(); }

int SimObject::CallGetObjectSubType(const SimObject* object) { return object->GetObjectSubType(); }

int SimObject::GetRandomSeed(int offset) const {
    constexpr std::uint64_t kModulus = 2147483647u;
    std::uint64_t hash = 0;
    if (!GetName().empty()) {
        hash = Fnv1a64(GetName());
    } else if (GetID() > 0) {
        hash = static_cast<std::uint64_t>(GetID());
    }
    // The offset is sign-extended and the sum wraps modulo 2^64.
    const std::uint64_t sum = hash % kModulus + static_cast<std::uint64_t>(static_cast<std::int64_t>(offset));
    return static_cast<int>(sum % kModulus);
}

bool SimObject::IsValid() const { return GetID() >= 0 && GetGlobalID().IsValid(); }

bool SimObject::IsValid(std::string&) const { return true; }

std::string SimObject::GetIDString() const { return ToString<int>(GetID()); }

// ------------------------------------------------------------ attributes

std::vector<int> SimObject::GetAttributeIDs() const {
    std::vector<int> ids;
    ids.reserve(attributes_.GetAttributeCount());
    attributes_.ForEachAttribute([&ids](const Attribute& attribute) { ids.push_back(attribute.GetID()); });
    std::sort(ids.begin(), ids.end());
    return ids;
}

const AttributeData& SimObject::GetAttributeData(int attributeId) const {
    const Attribute* attribute = attributes_.GetAttribute(attributeId);
    return attribute != nullptr ? attribute->GetData() : EmptyValue();
}

Attribute* SimObject::GetAttribute(int attributeId) { return attributes_.GetAttribute(attributeId); }

const Attribute* SimObject::GetAttribute(int attributeId) const { return attributes_.GetAttribute(attributeId); }

const std::string& SimObject::GetAttributeName(int attributeId) const {
    const Attribute* attribute = attributes_.GetAttribute(attributeId);
    return attribute != nullptr ? attribute->GetXmlName() : NoneText();
}

Attribute* SimObject::AddAttribute(std::unique_ptr<Attribute> attribute) {
    Attribute* added = attribute.get();
    attributes_.AddAttribute(std::move(attribute));
    return added;
}

Attribute* SimObject::AddAttributeWithFlags(std::unique_ptr<Attribute> attribute, std::uint32_t flags) {
    if (attribute) {
        // The whole word: every other bit is cleared.
        attribute->SetFlag(~flags, false);
        attribute->SetFlag(flags, true);
    }
    return AddAttribute(std::move(attribute));
}

Attribute* SimObject::AddInternalAttribute(std::unique_ptr<Attribute> attribute) {
    return AddAttributeWithFlags(std::move(attribute), Attribute::InternalFlags);
}

Attribute* SimObject::AddInternalAttributeWithFlags(std::unique_ptr<Attribute> attribute, std::uint32_t flags) {
    return AddAttributeWithFlags(std::move(attribute), flags | Attribute::InternalFlags);
}

void SimObject::AddAttributeDependency(int attributeId, int dependentId) {
    attributes_.AddLink(attributeId, dependentId);
}

const std::vector<int>& SimObject::GetDependentAttributes(int attributeId) const {
    return attributes_.GetLinks(attributeId);
}

bool SimObject::HasDependentAttributes(int attributeId) const { return attributes_.HasLinks(attributeId); }

bool SimObject::ResetAttribute(int attributeId) {
    Attribute* attribute = attributes_.GetAttribute(attributeId);
    if (attribute == nullptr) return false;
    if (attribute->HasFlag(Attribute::KeepsValueOnReset)) return true;
    // A copy: a change handler may replace the default while the write
    // still reads the value it was given.
    const std::unique_ptr<AttributeData> defaultValue = attribute->GetDefaultData().Clone();
    return attribute->SetData(*defaultValue);
}

void SimObject::ResetAllAttributes() {
    // Ids first: a change handler may add or remove attributes.
    for (const int id : GetAttributeIDs()) ResetAttribute(id);
}

void SimObject::CopyNonDefaultAttributeValues(const SimObject& source) {
    for (const int id : source.GetAttributeIDs()) {
        const Attribute* theirs = source.GetAttribute(id);
        Attribute* mine = GetAttribute(id);
        if (theirs == nullptr || mine == nullptr || theirs->GetData().Equals(theirs->GetDefaultData())) continue;
        const std::unique_ptr<AttributeData> value = theirs->GetData().Clone();
        mine->SetData(*value);
    }
}

bool SimObject::CheckAttributeEnabled(const Attribute& attribute) const { return IsAttributeEnabled(attribute); }

bool SimObject::IsAttributeEnabled(const Attribute&) const { return true; }

bool SimObject::IsAttributeEnabled(int attributeId) const {
    const Attribute* attribute = attributes_.GetAttribute(attributeId);
    return attribute != nullptr && IsAttributeEnabled(*attribute);
}

bool SimObject::IsAttributeValueAllowed(const Attribute&, const AttributeData&) const { return true; }

void SimObject::HandleAttributeChange(const Attribute& attribute, const AttributeData& oldValue) {
    const AttributeData& value = attribute.GetData();
    if ((value.HasObjectReferences() || oldValue.HasObjectReferences()) && IsInitialised() && db_) {
        DeregisterAttributeReferences(attribute.GetID(), oldValue);
        RegisterAttributeReferences(attribute.GetID(), value);
    }
    NotifyAttributeChanged(attribute, oldValue);
}

void SimObject::OnAttributeChanged(int, SimObject*, const Attribute&, const AttributeData&) {}

void SimObject::NotifyAttributeChanged(const Attribute& attribute, const AttributeData& oldValue) {
    if (!db_) return;
    // Kept alive for both steps, whatever the delegates do.
    const std::shared_ptr<ObjectDB> db = db_;
    db->NotifyAttributeChanged(this, attribute, oldValue);
    db->NotifyUsers(this, attribute, oldValue);
}

bool SimObject::IsEnabled() const {
    const Attribute* attribute = attributes_.GetAttribute(SimObjectAttr::Enabled::kAttributeID);
    return attribute == nullptr || attribute->GetData().GetBool();
}

bool SimObject::IsEnabledStrict() const {
    const Attribute* attribute = attributes_.GetAttribute(SimObjectAttr::Enabled::kAttributeID);
    return attribute != nullptr && attribute->GetData().GetBool();
}

bool SimObject::IsDisabled() const {
    const Attribute* attribute = attributes_.GetAttribute(SimObjectAttr::Enabled::kAttributeID);
    return attribute != nullptr && !attribute->GetData().GetBool();
}

bool SimObject::IsVisible() const {
    const Attribute* attribute = attributes_.GetAttribute(SimObjectAttr::Visible::kAttributeID);
    return attribute == nullptr || attribute->GetData().GetBool();
}

bool SimObject::IsVisibleStrict() const {
    const Attribute* attribute = attributes_.GetAttribute(SimObjectAttr::Visible::kAttributeID);
    return attribute != nullptr && attribute->GetData().GetBool();
}

bool SimObject::IsHidden() const {
    const Attribute* attribute = attributes_.GetAttribute(SimObjectAttr::Visible::kAttributeID);
    return attribute != nullptr && !attribute->GetData().GetBool();
}

void SimObject::SetEnabled(bool enabled) {
    if (Attribute* attribute = attributes_.GetAttribute(SimObjectAttr::Enabled::kAttributeID)) {
        attribute->SetValue<bool>(enabled);
    }
}

void SimObject::SetVisible(bool visible) {
    if (Attribute* attribute = attributes_.GetAttribute(SimObjectAttr::Visible::kAttributeID)) {
        attribute->SetValue<bool>(visible);
    }
}

// ------------------------------------------------------------ colour

void SimObject::SetDefaultObjectColor(const Color& color) {
    Attribute* attribute = attributes_.GetAttribute(SimObjectAttr::ObjectColor::kAttributeID);
    if (attribute == nullptr) return;
    const AttributeData& oldDefault = attribute->GetDefaultData();
    const ColorAttributeData newDefault(color);
    if (newDefault.Equals(oldDefault)) return;
    const bool followsDefault = attribute->GetData().Equals(oldDefault);
    attribute->SetDefault(newDefault);
    if (followsDefault && !attribute->HasFlag(Attribute::KeepsValueOnReset)) attribute->SetData(newDefault);
}

bool SimObject::SetObjectColor(const Color& color) {
    return SetAttributeColor(SimObjectAttr::ObjectColor::kAttributeID, color);
}

const Color& SimObject::GetObjectColor() const {
    return GetAttributeData(SimObjectAttr::ObjectColor::kAttributeID).GetColorRef();
}

const Color& SimObject::GetDisplayColor() const { return GetObjectColor(); }

bool SimObject::SetAttributeColor(int attributeId, const Color& color) {
    Attribute* attribute = attributes_.GetAttribute(attributeId);
    return attribute != nullptr && attribute->SetValue<Color>(color);
}

// ------------------------------------------------------------ validation and comparison

bool SimObject::Validate(IssueSet& issues) {
    bool result = true;
    ObjectDBAttributeValidator validator(db_);
    for (const int id : GetAttributeIDs()) {
        const Attribute* attribute = attributes_.GetAttribute(id);
        if (attribute == nullptr || !CheckAttributeEnabled(*attribute)) continue;
        if (!attribute->HasFlag(Attribute::NotValidated)) {
            issues.PushSubject(this);
            issues.PushAttribute(attribute);
            if (!attribute->Validate(validator, issues)) result = false;
            issues.PopContext();
            issues.PopContext();
        }
        // The hook runs for every enabled attribute, also after a failure.
        result = ValidateAttribute(attribute, issues) && result;
    }
    return result;
}

bool SimObject::ValidateAttribute(const Attribute* attribute, IssueSet&) { return attribute != nullptr; }

namespace {

template <class T>
bool CheckRange(SimObject& object, const Attribute* attribute, T value, T minimum, T maximum, IssueSet& issues) {
    std::shared_ptr<AttributeIssue> issue;
    // A value that is not a number lies in no range: it is reported as below
    // the minimum.
    if (!(value >= minimum)) {
        issue = AttributeIssue::MakeValueBelowMinimum(static_cast<double>(value), static_cast<double>(minimum));
    } else if (maximum < value) {
        issue = AttributeIssue::MakeValueAboveMaximum(static_cast<double>(value), static_cast<double>(maximum));
    } else {
        return true;
    }
    issues.PushSubject(&object);
    issues.PushAttribute(attribute);
    issues.AddIssue(issue);
    issues.PopContext();
    issues.PopContext();
    return false;
}

}  // namespace

bool SimObject::CheckAttributeRange(const Attribute* attribute, double minimum, double maximum, IssueSet& issues) {
    if (attribute == nullptr || !CheckAttributeEnabled(*attribute) || attribute->HasFlag(Attribute::NotValidated)) {
        return true;
    }
    return CheckRange(*this, attribute, attribute->GetDouble(), minimum, maximum, issues);
}

bool SimObject::CheckAttributeRange(const Attribute* attribute, int minimum, int maximum, IssueSet& issues) {
    if (attribute == nullptr || !CheckAttributeEnabled(*attribute) || attribute->HasFlag(Attribute::NotValidated)) {
        return true;
    }
    return CheckRange(*this, attribute, attribute->GetInt(), minimum, maximum, issues);
}

bool SimObject::IsEqual(const SimObject* other) const {
    if (other == nullptr || other->GetGlobalID() != GetGlobalID() || other->GetName() != GetName()) return false;
    if (&other->attributes_ == &attributes_) return true;
    if (other->attributes_.GetAttributeCount() != attributes_.GetAttributeCount()) return false;
    bool equal = true;
    attributes_.ForEachAttribute([&](const Attribute& mine) {
        if (!equal) return;
        const Attribute* theirs = other->attributes_.GetAttribute(mine.GetID());
        if (theirs == nullptr) {
            equal = false;
        } else if (!mine.HasFlag(Attribute::NotCompared) && !mine.GetData().Equals(theirs->GetData())) {
            equal = false;
        }
    });
    return equal;
}

bool SimObject::CopyFrom(const SimObject* other) {
    if (other == nullptr) return false;
    SetObjectID(other->GetID());
    SetObjectGlobalID(other->GetGlobalID());
    SetObjectName(other->GetName());
    // Clones of the other's attributes, each given this object's callbacks.
    attributes_ = other->attributes_;
    return true;
}

// ------------------------------------------------------------ lifecycle

bool SimObject::Init(const Settings*) {
    state_ |= FlagInitialised;
    SetDefaultObjectColor(ComputeDefaultObjectColor(this));
    RegisterReferences();
    return db_ != nullptr;
}

void SimObject::Fini() {
    if (IsCompiled()) DeleteCompile();
    if (db_) DeregisterReferences();
    state_ &= static_cast<std::uint8_t>(~FlagInitialised);
}

bool SimObject::CompileForSimulation(const Settings* settings) {
    if (IsCompiled()) return true;
    if (!IsInitialised() && !Init(settings)) return false;
    state_ |= FlagCompiled;
    return true;
}

bool SimObject::DeleteCompile() {
    state_ &= static_cast<std::uint8_t>(~FlagCompiled);
    return true;
}

void SimObject::PrepareForCompile() {}

void SimObject::SetStateFlag(std::uint8_t mask, bool on) {
    if (on) {
        state_ |= mask;
    } else {
        state_ &= static_cast<std::uint8_t>(~mask);
    }
}

// ------------------------------------------------------------ views

SceneObject* SimObject::AsSceneObject() { return nullptr; }
const SceneObject* SimObject::AsSceneObject() const { return nullptr; }
bool SimObject::IsSelected() const { return db_ && db_->GetSelection().IsObjectSelected(this); }

GroupObject* SimObject::AsGroupObject() { return nullptr; }
const GroupObject* SimObject::AsGroupObject() const { return nullptr; }
Bookmark* SimObject::AsBookmark() { return nullptr; }
const Bookmark* SimObject::AsBookmark() const { return nullptr; }

// ------------------------------------------------------------ sub-objects

void SimObject::AddSubObject(std::unique_ptr<SimObject> object) {
    if (object) subObjects_.push_back(std::move(object));
}

int SimObject::GetSubObjects(std::vector<SimObject*>& out) const {
    for (const std::unique_ptr<SimObject>& object : subObjects_) out.push_back(object.get());
    return static_cast<int>(subObjects_.size());
}

// ------------------------------------------------------------ the store

void SimObject::SetObjectDB(const std::shared_ptr<ObjectDB>& db) {
    if (!db || db == db_) return;
    if (db_) {
        if (IsInitialised()) DeregisterReferences();
        const std::shared_ptr<ObjectDB> old = std::move(db_);
        db_.reset();
        RemoveFromObjectDB(old.get());
        old->ForgetObject(this);
    }
    // The object takes its handle only after it has entered the indexes,
    // so a rename to a unique name there announces nothing.
    AddToObjectDB(db.get());
    db_ = db;
    if (IsInitialised()) RegisterReferences();
}

void SimObject::DetachFromObjectDB(const std::shared_ptr<ObjectDB>& db) {
    if (IsInitialised()) DeregisterReferences();
    if (db) {
        RemoveFromObjectDB(db.get());
        db->ForgetObject(this);
    }
    db_.reset();
}

void SimObject::SetObjectID(int id) {
    if (db_) {
        db_->ChangeObjectID(this, id);
    } else {
        SetID(id);
    }
}

void SimObject::SetObjectGlobalID(const px::GlobalID& globalId) {
    if (db_) {
        db_->ChangeGlobalID(this, globalId);
    } else {
        SetGlobalID(globalId);
    }
}

bool SimObject::SetObjectName(const std::string& name) {
    if (db_) {
        const std::shared_ptr<ObjectDB> db = db_;
        return db->RenameObject(this, name);
    }
    SetName(name);
    return true;
}

// ------------------------------------------------------------ references

void SimObject::GetObjectReferences(std::vector<px::GlobalID>& out) const {
    std::vector<AttributeObjectReference> references;
    for (const int id : GetAttributeIDs()) {
        const AttributeData& value = GetAttributeData(id);
        if (!value.HasObjectReferences()) continue;
        references.clear();
        value.GetObjectReferences(references);
        for (const AttributeObjectReference& reference : references) out.push_back(reference.id);
    }
}

void SimObject::GetReferencedObjectIDs(std::vector<int>& out) const {
    if (!db_) return;
    std::vector<px::GlobalID> references;
    GetObjectReferences(references);
    for (const px::GlobalID& reference : references) {
        const int id = db_->GetObjectID(reference);
        if (id >= 0) out.push_back(id);
    }
}

void SimObject::RegisterAttributeReferences(int attributeId, const AttributeData& value) {
    if (!db_) return;
    std::vector<AttributeObjectReference> references;
    value.GetObjectReferences(references);
    for (const AttributeObjectReference& reference : references) db_->RegisterUse(GetID(), attributeId, reference);
}

void SimObject::DeregisterAttributeReferences(int attributeId, const AttributeData& value) {
    if (!db_) return;
    std::vector<AttributeObjectReference> references;
    value.GetObjectReferences(references);
    for (const AttributeObjectReference& reference : references) db_->DeregisterUse(GetID(), attributeId, reference.id);
}

void SimObject::RegisterReferences() {
    if (!db_) return;
    for (const int id : GetAttributeIDs()) {
        const AttributeData& value = GetAttributeData(id);
        if (value.HasObjectReferences()) RegisterAttributeReferences(id, value);
    }
}

void SimObject::DeregisterReferences() {
    if (!db_) return;
    for (const int id : GetAttributeIDs()) {
        const AttributeData& value = GetAttributeData(id);
        if (value.HasObjectReferences()) DeregisterAttributeReferences(id, value);
    }
}

void SimObject::RemoveAttributeReference(const px::GlobalID& id, int attributeId, const std::vector<int>& positions) {
    if (Attribute* attribute = attributes_.GetAttribute(attributeId)) attribute->RemoveObjectReference(id, positions);
}

void SimObject::RemoveAttributeReferences(const std::vector<px::GlobalID>& ids, int attributeId,
                                          const std::vector<std::vector<int>>& positions) {
    if (ids.empty()) return;
    Attribute* attribute = attributes_.GetAttribute(attributeId);
    if (attribute == nullptr) return;
    if (ids.size() == 1) {
        static const std::vector<int> none;
        attribute->RemoveObjectReference(ids.front(), positions.empty() ? none : positions.front());
    } else {
        attribute->RemoveObjectReferences(ids, positions);
    }
}

namespace {

// One set edit of AddGlobalIDToSetAttribute / RemoveGlobalIDFromSetAttribute.
void EditGlobalIDSet(SimObject& object, int attributeId, const px::GlobalID& id, bool insert) {
    const AttributeDataKey key(GlobalIDAttributeData{id});
    const AttributeData& current = object.GetAttributeData(attributeId);
    if (current.SetContains(key) == insert) return;
    const bool guarded = object.HasStateFlag(SimObject::FlagUpdateGuard);
    object.SetStateFlag(SimObject::FlagUpdateGuard, true);
    const std::unique_ptr<AttributeData> copy = current.Clone();
    if (insert) {
        copy->AddToSet(key);
    } else {
        copy->RemoveFromSet(key);
    }
    if (Attribute* attribute = object.GetAttribute(attributeId)) attribute->SetData(*copy);
    object.SetStateFlag(SimObject::FlagUpdateGuard, guarded);
}

}  // namespace

void SimObject::AddGlobalIDToSetAttribute(int attributeId, const px::GlobalID& id) {
    EditGlobalIDSet(*this, attributeId, id, true);
}

void SimObject::RemoveGlobalIDFromSetAttribute(int attributeId, const px::GlobalID& id) {
    EditGlobalIDSet(*this, attributeId, id, false);
}

// ------------------------------------------------------------ batches

void SimObject::BeginBatchUpdate() {}

void SimObject::EndBatchUpdate() {}

void SimObject::JoinBatchUpdate() {
    const bool wasDeferred = deferred_;
    deferred_ = true;
    if (!wasDeferred) BeginBatchUpdate();
}

void SimObject::FlushDeferredUpdate() {
    const bool wasDeferred = deferred_;
    deferred_ = false;
    if (wasDeferred) EndBatchUpdate();
}

// ------------------------------------------------------------ free functions

int GetObjectIDOrNone(const SimObject* object) { return object != nullptr ? object->GetID() : -1; }
