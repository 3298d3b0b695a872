#include "model/ObjectDB.h"

#include "core/Logger.h"
#include "core/StringUtils.h"
#include "model/ObjectDBMsgs.h"
#include "model/ObjectTypeFlags.h"
#include "model/Selection.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <optional>

namespace {

void Warn(const std::string& text) { GlobalLog << vq::Log::WARNING << text << std::endl; }

std::string Decimal(int value) { return ToString<int>(value); }

// Whether the kind keeps its names unique in the name index (trait 7).
bool HasUniqueName(const SimObject* object) { return GetObjectTypeFlags(object).HasTrait(7); }

// The numeric tail of a name: everything after the last character that is
// neither a digit nor a blank; empty when that character ends the name or
// there is none. base is the name without its tail.
void SplitNumericTail(const std::string& name, std::string& base, std::string& tail) {
    const std::size_t last = name.find_last_not_of("0123456789 ");
    if (last == std::string::npos || last + 1 == name.size()) {
        base = name;
        tail.clear();
        return;
    }
    base = name.substr(0, last + 1);
    tail = name.substr(last + 1);
}

// The tail's number, blanks trimmed; none for blanks only or a number
// beyond the int range.
std::optional<int> ReadTailNumber(const std::string& tail) {
    const std::string trimmed = TrimSpacesOr(tail, "");
    if (trimmed.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end == trimmed.data()) return std::nullopt;
    return value;
}

}  // namespace

ObjectDescription::~ObjectDescription() = default;

void ObjectDescription::GetUses(std::vector<ObjectUseRecord>& out) const {
    out.reserve(out.size() + uses_.size());
    for (const auto& [key, use] : uses_) out.push_back(use);
}

// ------------------------------------------------------------ life

ObjectDB::ObjectDB() : selection_(std::make_unique<Selection>(this)) {}

ObjectDB::~ObjectDB() {
    DeleteLeftovers();
    MsgManager::Fini();
}

void ObjectDB::Init() { Clear(); }

void ObjectDB::Fini() {
    Clear();
    MsgManager::Fini();
}

// ------------------------------------------------------------ look-ups

SimObject* ObjectDB::GetObject(int id) {
    const auto found = objects_.find(id);
    return found != objects_.end() ? found->second.object_ : nullptr;
}

const SimObject* ObjectDB::GetObject(int id) const {
    const auto found = objects_.find(id);
    return found != objects_.end() ? found->second.object_ : nullptr;
}

SimObject* ObjectDB::GetObject(const std::string& name) {
    const int id = GetObjectID(name);
    return id >= 0 ? GetObject(id) : nullptr;
}

SimObject* ObjectDB::GetObject(const px::GlobalID& id) {
    const int objectId = GetObjectID(id);
    return objectId >= 0 ? GetObject(objectId) : nullptr;
}

int ObjectDB::GetObjectID(const std::string& name) const {
    if (name.empty()) return -1;
    const auto found = names_.find(name);
    return found != names_.end() ? found->second : -1;
}

int ObjectDB::GetObjectID(const px::GlobalID& id) const {
    if (!id.IsValid()) return -1;
    const auto found = globalIds_.find(id);
    return found != globalIds_.end() ? found->second : -1;
}

bool ObjectDB::IsNameUsed(const std::string& name) const { return !name.empty() && names_.count(name) != 0; }

bool ObjectDB::HasGlobalID(const px::GlobalID& id) const { return id.IsValid() && globalIds_.count(id) != 0; }

const ObjectDescription* ObjectDB::GetObjectDescription(int id) const {
    const auto found = objects_.find(id);
    return found != objects_.end() ? &found->second : nullptr;
}

bool ObjectDB::Holds(const SimObject* object) const {
    if (object == nullptr) return false;
    if (GetObject(object->GetID()) == object) return true;
    return std::find(strays_.begin(), strays_.end(), object) != strays_.end();
}

// ------------------------------------------------------------ ids

int ObjectDB::TakeNextID() {
    // The counter is above every id in use, so its value is normally free.
    while (nextId_ <= INT_MAX) {
        const int id = static_cast<int>(nextId_++);
        if (objects_.count(id) == 0) return id;
    }
    // Past the top of the range (an id of 2147483647 came from a file):
    // the lowest id no object has.
    int id = 0;
    while (objects_.count(id) != 0) ++id;
    return id;
}

void ObjectDB::RaiseCounterPast(int id) {
    if (static_cast<std::int64_t>(id) >= nextId_) nextId_ = static_cast<std::int64_t>(id) + 1;
}

// ------------------------------------------------------------ adding

SimObject* ObjectDB::AddObject(std::unique_ptr<SimObject> object) {
    if (!object) return nullptr;
    return Attach(std::move(object), shared_from_this());
}

SimObject* ObjectDB::Attach(std::unique_ptr<SimObject> owned, const std::shared_ptr<ObjectDB>& self) {
    SimObject* object = owned.get();
    if (object->GetID() < 0) object->SetID(TakeNextID());
    if (!object->GetGlobalID().IsValid()) object->SetGlobalID(px::GlobalID::Generate());
    object->SetObjectDB(self);
    owned.release();  // the store owns it from here
    // An object whose id the index gave to another (the warning said so)
    // is still this store's, to delete later.
    if (!Holds(object)) strays_.push_back(object);
    RaiseCounterPast(object->GetID());
    SendMsg(ObjectAddMsg({object}));
    return object;
}

std::unique_ptr<SimObject> ObjectDB::ReplaceObject(std::unique_ptr<SimObject> object) {
    if (!object) return nullptr;
    const std::shared_ptr<ObjectDB> self = shared_from_this();
    SimObject* old = GetObject(object->GetGlobalID());
    if (old == nullptr) {
        Attach(std::move(object), self);
        return nullptr;
    }
    object->SetObjectID(old->GetID());

    // The users' attributes as they are now, to be restored after the
    // exchange. Users are kept by id and looked up again before the write:
    // a delegate of the removal messages may have deleted one.
    std::vector<std::pair<int, std::unique_ptr<Attribute>>> restore;
    if (const ObjectDescription* description = GetObjectDescription(old->GetID())) {
        for (const auto& [key, use] : description->GetUseTable()) {
            SimObject* user = GetObject(use.user);
            const Attribute* attribute = user != nullptr ? user->GetAttribute(use.attribute) : nullptr;
            if (attribute != nullptr) restore.emplace_back(use.user, attribute->Clone());
        }
    }

    SendMsg(ObjectPreRemoveMsg({old}));
    old->DetachFromObjectDB(self);
    EraseStray(old);
    SendMsg(ObjectRemoveMsg({old}));
    CancelDeferredUpdate(old);
    std::unique_ptr<SimObject> replaced(old);

    Attach(std::move(object), self);

    for (const auto& [userId, copy] : restore) {
        SimObject* user = GetObject(userId);
        Attribute* attribute = user != nullptr ? user->GetAttribute(copy->GetID()) : nullptr;
        if (attribute != nullptr) attribute->SetData(copy->GetData());
    }
    return replaced;
}

// ------------------------------------------------------------ removing

void ObjectDB::WarnUnknown(const SimObject* object) const {
    Warn(FillPlaceholders("Internal DB: Attempt to remove unknown object %1 with ID %2",
                          {object->GetName(), Decimal(object->GetID())}));
}

void ObjectDB::EraseStray(const SimObject* object) {
    strays_.erase(std::remove(strays_.begin(), strays_.end(), object), strays_.end());
}

void ObjectDB::DetachOne(SimObject* object, const std::shared_ptr<ObjectDB>& self) {
    DetachUsers(object);
    selection_->Forget({object});
    SendMsg(ObjectPreRemoveMsg({object}));
    object->DetachFromObjectDB(self);
    EraseStray(object);
    SendMsg(ObjectRemoveMsg({object}));
    CancelDeferredUpdate(object);
}

void ObjectDB::RemoveObject(SimObject* object) {
    if (object == nullptr) return;
    if (!Holds(object)) {
        WarnUnknown(object);
        return;
    }
    const std::shared_ptr<ObjectDB> self = shared_from_this();
    if (object->IsInitialised()) object->Fini();
    DetachOne(object, self);
    delete object;
}

void ObjectDB::DeleteObject(int id) { RemoveObject(GetObject(id)); }

std::unique_ptr<SimObject> ObjectDB::DetachObject(SimObject* object) {
    if (object == nullptr) return nullptr;
    if (!Holds(object)) {
        WarnUnknown(object);
        return nullptr;
    }
    DetachOne(object, shared_from_this());
    return std::unique_ptr<SimObject>(object);
}

std::vector<SimObject*> ObjectDB::HeldObjects(const std::vector<SimObject*>& objects) {
    std::vector<SimObject*> held;
    held.reserve(objects.size());
    for (SimObject* object : objects) {
        if (object == nullptr || std::find(held.begin(), held.end(), object) != held.end()) continue;
        if (!Holds(object)) {
            WarnUnknown(object);
            continue;
        }
        held.push_back(object);
    }
    return held;
}

std::vector<std::unique_ptr<SimObject>> ObjectDB::DetachObjects(const std::vector<SimObject*>& objects) {
    std::vector<std::unique_ptr<SimObject>> detached;
    if (objects.empty()) return detached;
    const std::shared_ptr<ObjectDB> self = shared_from_this();
    const std::vector<SimObject*> work = HeldObjects(objects);
    if (work.empty()) return detached;

    const bool opened = BeginBatchUpdate();
    DetachUsersOfObjects(work);
    selection_->Forget(work);
    SendMsg(ObjectPreRemoveMsg(work));
    for (SimObject* object : work) {
        object->DetachFromObjectDB(self);
        EraseStray(object);
    }
    SendMsg(ObjectRemoveMsg(work));
    for (SimObject* object : work) CancelDeferredUpdate(object);
    EndBatchUpdate(opened);

    detached.reserve(work.size());
    for (SimObject* object : work) detached.emplace_back(object);
    return detached;
}

void ObjectDB::DeleteObjects(const std::vector<SimObject*>& objects) {
    if (objects.empty()) return;
    const std::shared_ptr<ObjectDB> self = shared_from_this();
    const std::vector<SimObject*> held = HeldObjects(objects);
    for (SimObject* object : held) {
        if (object->IsInitialised()) object->Fini();
    }
    // The objects die with the list.
    DetachObjects(held);
}

void ObjectDB::Clear() {
    const std::shared_ptr<ObjectDB> self = shared_from_this();
    selection_->Clear(1);
    // No reference is rewritten while everything goes.
    for (auto& [id, description] : objects_) description.uses_.clear();
    std::vector<int> ids;
    ids.reserve(objects_.size());
    for (const auto& [id, description] : objects_) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (const int id : ids) DeleteObject(id);
    const std::vector<SimObject*> strays = strays_;
    for (SimObject* object : strays) RemoveObject(object);
    SendMsg(ObjectDBClearMsg());
}

void ObjectDB::DeleteLeftovers() {
    // No shared handle exists any more, so nothing can hold one on this
    // store either: the objects are taken out directly.
    std::vector<SimObject*> leftovers;
    std::vector<int> ids;
    for (const auto& [id, description] : objects_) ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    for (const int id : ids) leftovers.push_back(GetObject(id));
    leftovers.insert(leftovers.end(), strays_.begin(), strays_.end());
    for (auto& [id, description] : objects_) description.uses_.clear();
    selection_->Clear(1);
    for (SimObject* object : leftovers) {
        if (object->IsInitialised()) object->Fini();
        selection_->Forget({object});
        SendMsg(ObjectPreRemoveMsg({object}));
        object->RemoveFromObjectDB(this);
        ForgetObject(object);
        EraseStray(object);
        SendMsg(ObjectRemoveMsg({object}));
        CancelDeferredUpdate(object);
        delete object;
    }
    SendMsg(ObjectDBClearMsg());
}

// ------------------------------------------------------------ identity changes

bool ObjectDB::RenameObject(SimObject* object, const std::string& name) {
    if (object == nullptr || name.empty() || names_.count(name) != 0) return false;
    // Only an indexed object: an entry for another would name it.
    if (GetObject(object->GetID()) != object) return false;
    // Only the entry that names this object goes: another object may hold
    // the same name in the index (a kind that keeps no unique names).
    const auto current = names_.find(object->GetName());
    if (current != names_.end() && current->second == object->GetID()) names_.erase(current);
    names_.emplace(name, object->GetID());
    object->SetName(name);
    return true;
}

bool ObjectDB::ChangeGlobalID(SimObject* object, const px::GlobalID& id) {
    if (object == nullptr || !id.IsValid() || globalIds_.count(id) != 0) return false;
    if (GetObject(object->GetID()) != object) return false;
    const auto current = globalIds_.find(object->GetGlobalID());
    if (current != globalIds_.end() && current->second == object->GetID()) globalIds_.erase(current);
    globalIds_.emplace(id, object->GetID());
    object->SetGlobalID(id);
    return true;
}

bool ObjectDB::ChangeObjectID(SimObject*, int) { return false; }

// ------------------------------------------------------------ names

std::string ObjectDB::MakeUniqueName(const std::string& name, int start) const {
    return MakeUniqueNameFrom(name, start);
}

std::string ObjectDB::MakeUniqueNameFrom(const std::string& name, std::int64_t start) const {
    if (names_.count(name) == 0) return name;
    std::string base;
    std::string tail;
    SplitNumericTail(name, base, tail);
    // 64 bits: a tail of 2147483647 must not overflow.
    std::int64_t number = start;
    if (!tail.empty()) {
        const std::optional<int> value = ReadTailNumber(tail);
        number = std::max<std::int64_t>({value ? *value : start, start, 1});
    }
    for (;; ++number) {
        std::string candidate = base + std::to_string(number);
        if (names_.count(candidate) == 0) return candidate;
    }
}

std::vector<std::string> ObjectDB::MakeUniqueNames(const std::string& name, int count, int start) const {
    std::vector<std::string> names;
    if (count <= 0) return names;
    names.reserve(static_cast<std::size_t>(count));
    std::string base;
    std::string tail;
    SplitNumericTail(name, base, tail);
    const std::optional<int> first = ReadTailNumber(tail);
    std::int64_t number = std::max<std::int64_t>({first ? *first : start, start, 1});
    std::string current = name;
    for (int i = 0; i < count; ++i) {
        std::string made = MakeUniqueNameFrom(current, number);
        SplitNumericTail(made, base, tail);
        if (!tail.empty()) {
            const std::optional<int> value = ReadTailNumber(tail);
            number = value ? static_cast<std::int64_t>(*value) + 1 : number + 1;
        }
        current = base + std::to_string(number);
        names.push_back(std::move(made));
    }
    return names;
}

// ------------------------------------------------------------ the indexes

bool ObjectDB::AddObjectCore(SimObject* object) {
    if (object == nullptr) return false;
    const int id = object->GetID();
    const auto [entry, added] = objects_.try_emplace(id, object);
    if (!added) {
        const SimObject* existing = entry->second.object_;
        Warn(FillPlaceholders("Internal DB: Attempt to add new %1 using existing ID: new=(%2,%3), existing=(%4,%5).",
                              {object->GetObjectTypeDisplayName(), object->GetName(), Decimal(id),
                               existing->GetName(), Decimal(existing->GetID())}));
        return false;
    }
    bool result = true;
    const px::GlobalID& globalId = object->GetGlobalID();
    if (globalId.IsValid()) {
        const auto [known, inserted] = globalIds_.try_emplace(globalId, id);
        if (!inserted) {
            const SimObject* holder = GetObject(known->second);
            Warn(FillPlaceholders(
                "Internal DB: Attempt to add new object %1 using existing GlobalID: new=(%2,%3), existing=(%4).",
                {object->GetObjectTypeDisplayName(), object->GetName(), globalId.ToString(),
                 holder != nullptr ? holder->GetName() : std::string("<invalid>")}));
            result = false;
        }
    }
    if (HasUniqueName(object) && !object->GetName().empty()) {
        if (!names_.try_emplace(object->GetName(), id).second) {
            // The object holds no handle on the store yet, so this rename
            // announces nothing; ObjectAddMsg shows the final name.
            const std::string unique = MakeUniqueName(object->GetName(), 1);
            names_.emplace(unique, id);
            object->SetName(unique);
        }
    }
    return result;
}

SimObject* ObjectDB::RemoveObjectCore(SimObject* object) {
    if (object == nullptr) return nullptr;
    const auto entry = objects_.find(object->GetID());
    if (entry == objects_.end() || entry->second.object_ != object) {
        WarnUnknown(object);
        return nullptr;
    }
    objects_.erase(entry);
    ForgetObject(object);
    return object;
}

void ObjectDB::ForgetObject(const SimObject* object) {
    if (object == nullptr) return;
    const int id = object->GetID();
    const auto entry = objects_.find(id);
    // Still indexed after leaving: its table chain did not run to the end.
    if (entry != objects_.end() && entry->second.object_ == object) tablesNeedSweep_ = true;
    if (tablesNeedSweep_) {
        tablesNeedSweep_ = false;
        for (ObjectTable& table : tables_) {
            const auto found = table.find(id);
            if (found != table.end() && found->second == object) table.erase(found);
        }
    }
    if (entry != objects_.end()) {
        // Another object may hold the id (a clash on adding): its entry stays.
        if (entry->second.object_ != object) return;
        objects_.erase(entry);
    }
    // Entries of another object under the same GlobalID or name stay.
    const auto known = globalIds_.find(object->GetGlobalID());
    if (known != globalIds_.end() && known->second == id && GetObject(id) == nullptr) globalIds_.erase(known);
    const auto named = names_.find(object->GetName());
    if (named != names_.end() && named->second == id && GetObject(id) == nullptr) names_.erase(named);
}

// ------------------------------------------------------------ per-type tables

bool ObjectDB::AddObjectToTable(int row, SimObject* object) {
    if (object == nullptr) return false;
    const int id = object->GetID();
    const int first = row;
    for (; row >= 0; row = GetObjectTableRowInfo(row).next) {
        if (row >= ObjectTableRows::Count) return false;
        const auto [entry, added] = tables_[static_cast<std::size_t>(row)].try_emplace(id, object);
        if (!added) {
            const SimObject* existing = entry->second;
            Warn(FillPlaceholders("Internal DB: Attempt to add new %1 using existing ID: new=(%2,%3), existing=(%4,%5).",
                                  {Decimal(object->GetObjectType()), object->GetName(), Decimal(id),
                                   existing->GetName(), Decimal(existing->GetID())}));
            EraseTableEntries(first, object);
            return false;
        }
    }
    const bool indexed = AddObjectCore(object);
    // Entered nowhere else either: no table may name an object that the id
    // index gave to another (typed look-ups would find the wrong object).
    if (!indexed && GetObject(id) != object) EraseTableEntries(first, object);
    return indexed;
}

void ObjectDB::EraseTableEntries(int row, const SimObject* object) {
    for (; row >= 0 && row < ObjectTableRows::Count; row = GetObjectTableRowInfo(row).next) {
        ObjectTable& table = tables_[static_cast<std::size_t>(row)];
        const auto entry = table.find(object->GetID());
        if (entry != table.end() && entry->second == object) table.erase(entry);
    }
}

SimObject* ObjectDB::RemoveObjectFromTable(int row, SimObject* object) {
    if (object == nullptr) return nullptr;
    const int id = object->GetID();
    for (; row >= 0; row = GetObjectTableRowInfo(row).next) {
        ObjectTable* table = row < ObjectTableRows::Count ? &tables_[static_cast<std::size_t>(row)] : nullptr;
        const auto entry = table != nullptr ? table->find(id) : ObjectTable::iterator();
        // Only the entry that names this object goes: after a clash on
        // adding, another object holds the id.
        if (table == nullptr || entry == table->end() || entry->second != object) {
            WarnUnknown(object);
            tablesNeedSweep_ = true;
            return nullptr;
        }
        table->erase(entry);
    }
    return RemoveObjectCore(object);
}

const ObjectDB::ObjectTable& ObjectDB::GetTable(int row) const {
    static const ObjectTable empty;
    if (row < 0 || row >= ObjectTableRows::Count) return empty;
    return tables_[static_cast<std::size_t>(row)];
}

int ObjectDB::AppendTableIDs(int row, std::vector<int>& out) const {
    if (row == ObjectTableRows::AllObjects) {
        const std::size_t first = out.size();
        out.reserve(first + objects_.size());
        for (const auto& [id, description] : objects_) out.push_back(id);
        std::sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
        return static_cast<int>(objects_.size());
    }
    const ObjectTable& table = GetTable(row);
    if (table.empty()) return 0;
    out.reserve(out.size() + table.size());
    for (const auto& [id, object] : table) out.push_back(id);
    return static_cast<int>(table.size());
}

int ObjectDB::GetObjectIDs(int type, std::vector<int>& out) const {
    const int row = GetObjectTableRowForType(type);
    return row >= 0 ? AppendTableIDs(row, out) : 0;
}

int ObjectDB::GetObjectIDs(int type, int subtype, std::vector<int>& out) const {
    const int row = GetObjectTableRowForTypeAndSubtype(type, subtype);
    return row >= 0 ? AppendTableIDs(row, out) : 0;
}
