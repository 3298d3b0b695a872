// The object store's registry of uses, its batches and its change
// notifications.

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "model/ObjectDB.h"
#include "model/ObjectDBMsgs.h"
#include "model/ObjectFilter.h"

#include <map>
#include <mutex>

namespace {

void WarnUse(const char* text, int usedId, int userId, int attributeId) {
    GlobalLog << vq::Log::WARNING
              << FillPlaceholders(text, {ToString<int>(usedId), ToString<int>(userId), ToString<int>(attributeId)})
              << std::endl;
}

}  // namespace

// ------------------------------------------------------------ registry of uses

void ObjectDB::RegisterUse(int userId, int attributeId, const AttributeObjectReference& reference) {
    const int id = GetObjectID(reference.id);
    if (id < 0) return;
    const auto entry = objects_.find(id);
    if (entry == objects_.end()) {
        WarnUse("Internal DB: Attempt to register use of unknown object %1 by object %2 for attribute << %3", id,
                userId, attributeId);
        return;
    }
    ObjectUseRecord& use = entry->second.uses_[{userId, attributeId}];
    use.user = userId;
    use.attribute = attributeId;
    if (reference.position >= 0) use.indices.push_back(reference.position);
}

void ObjectDB::DeregisterUse(int userId, int attributeId, const px::GlobalID& id) {
    const int objectId = GetObjectID(id);
    if (objectId < 0) return;
    const auto entry = objects_.find(objectId);
    if (entry == objects_.end()) {
        WarnUse("Internal DB: Attempt to deregister use of unknown object %1 by object %2 for attribute << %3",
                objectId, userId, attributeId);
        return;
    }
    entry->second.uses_.erase({userId, attributeId});
}

void ObjectDB::NotifyUsers(SimObject* changed, const Attribute& attribute, const AttributeData& oldValue) {
    if (changed == nullptr) return;
    const auto entry = objects_.find(changed->GetID());
    if (entry == objects_.end() || entry->second.object_ != changed || entry->second.uses_.empty()) return;
    // A copy: the users' reactions may change the registry.
    std::vector<ObjectUseRecord> uses;
    entry->second.GetUses(uses);
    for (const ObjectUseRecord& use : uses) {
        SimObject* user = GetObject(use.user);
        const Attribute* referring = user != nullptr ? user->GetAttribute(use.attribute) : nullptr;
        if (referring == nullptr) continue;
        const BaseAttributeTraits& traits = referring->GetTraits();
        if (traits.HasObjectFilter(1)) {
            const std::shared_ptr<ObjectFilter>* own = traits.GetObjectFilter(1);
            const std::shared_ptr<ObjectFilter>& filter =
                own != nullptr && *own ? *own : IsAlwaysTrue::S_GetShared();
            if (!filter->Includes(changed)) continue;
        }
        DeferUpdate(user);
        user->OnAttributeChanged(use.attribute, changed, attribute, oldValue);
    }
}

void ObjectDB::DetachUsers(SimObject* object) {
    if (object == nullptr) return;
    const auto entry = objects_.find(object->GetID());
    if (entry == objects_.end() || entry->second.object_ != object || entry->second.uses_.empty()) return;
    // A copy: each write deregisters the reference it drops.
    std::vector<ObjectUseRecord> uses;
    entry->second.GetUses(uses);
    const px::GlobalID globalId = object->GetGlobalID();
    for (const ObjectUseRecord& use : uses) {
        if (SimObject* user = GetObject(use.user)) user->RemoveAttributeReference(globalId, use.attribute, use.indices);
    }
}

void ObjectDB::DetachUsersOfObjects(const std::vector<SimObject*>& objects) {
    struct Removal {
        std::vector<px::GlobalID> ids;
        std::vector<std::vector<int>> positions;
    };
    // By user, then attribute: each attribute of each user is written once.
    std::map<int, std::map<int, Removal>> removals;
    for (const SimObject* object : objects) {
        if (object == nullptr) continue;
        const auto entry = objects_.find(object->GetID());
        if (entry == objects_.end() || entry->second.object_ != object) continue;
        for (const auto& [key, use] : entry->second.uses_) {
            Removal& removal = removals[use.user][use.attribute];
            removal.ids.push_back(object->GetGlobalID());
            removal.positions.push_back(use.indices);
        }
    }
    for (const auto& [userId, byAttribute] : removals) {
        for (const auto& [attributeId, removal] : byAttribute) {
            // Looked up again each time: a write may remove a user.
            if (SimObject* user = GetObject(userId)) {
                user->RemoveAttributeReferences(removal.ids, attributeId, removal.positions);
            }
        }
    }
}

void ObjectDB::DumpUses(const std::vector<int>& ids, vq::Log& log, const std::string& prefix) {
    if (ids.empty()) {
        log << prefix << "<empty>" << std::endl;
        return;
    }
    log << prefix << "Count=" << static_cast<unsigned long>(ids.size()) << std::endl;
    for (const int id : ids) {
        const auto entry = id >= 0 ? objects_.find(id) : objects_.end();
        if (entry == objects_.end()) {
            log << prefix << "<null>" << std::endl;
            continue;
        }
        const SimObject* object = entry->second.object_;
        log << prefix << "  ID=" << id << ", Name=" << object->GetName() << ", Type=" << object->GetTypeDisplayName()
            << ", Users=" << static_cast<unsigned long>(entry->second.uses_.size()) << std::endl;
        for (const auto& [key, use] : entry->second.uses_) {
            const SimObject* user = GetObject(use.user);
            std::string tags = "[";
            for (std::size_t i = 0; i < use.indices.size(); ++i) {
                if (i > 0) tags += ',';
                tags += ToString<int>(use.indices[i]);
            }
            tags += ']';
            static const std::string none = "<none>";
            log << prefix << "    Referenced by ID = " << use.user << ", Name=" << (user ? user->GetName() : std::string())
                << ", AttrID=" << use.attribute
                << ", AttrName=" << (user ? user->GetAttributeName(use.attribute) : none) << ", AttrTags=" << tags
                << std::endl;
        }
    }
}

// ------------------------------------------------------------ batches

bool ObjectDB::BeginBatchUpdate() {
    std::lock_guard<pxpl::Mutex> lock(batchMutex_);
    if (batchOpen_) return false;
    deferred_.clear();
    batchOpen_ = true;
    return true;
}

void ObjectDB::EndBatchUpdate(bool opened) {
    if (!opened) return;
    std::vector<SimObject*> flushing;
    {
        std::lock_guard<pxpl::Mutex> lock(batchMutex_);
        if (!batchOpen_) return;
        batchOpen_ = false;
        flushing.reserve(deferred_.size());
        for (const auto& [id, object] : deferred_) flushing.push_back(object);
        deferred_.clear();
    }
    // Hooks run without the lock; they may open batches or defer again.
    for (SimObject* object : flushing) object->FlushDeferredUpdate();
}

void ObjectDB::DeferUpdate(SimObject* object) {
    {
        std::lock_guard<pxpl::Mutex> lock(batchMutex_);
        if (!batchOpen_ || object == nullptr || object->IsUpdateDeferred()) return;
        deferred_.emplace(object->GetID(), object);
    }
    object->JoinBatchUpdate();
}

void ObjectDB::CancelDeferredUpdate(SimObject* object) {
    if (object == nullptr || !object->IsUpdateDeferred()) return;
    object->FlushDeferredUpdate();
    std::lock_guard<pxpl::Mutex> lock(batchMutex_);
    if (!batchOpen_) return;
    deferred_.erase({object->GetID(), object});
}

bool ObjectDB::IsBatchOpen() {
    std::lock_guard<pxpl::Mutex> lock(batchMutex_);
    return batchOpen_;
}

// ------------------------------------------------------------ change notifications

void ObjectDB::NotifyAttributeChanged(SimObject* object, const Attribute& attribute, const AttributeData& oldValue) {
    if (object == nullptr) return;
    DeferUpdate(object);
    ObjectChangeMsg change(object);
    change.attribute = &attribute;
    change.oldValue = oldValue.Clone();
    SendMsg(change);
    // Its own copy: a delegate of the first message may have changed or
    // kept nothing of the first.
    SendMsg(ObjectAttributeChangeMsg(object, &attribute, oldValue.Clone()));
}

void ObjectDB::NotifyGeometryChanged(SimObject* object, const std::shared_ptr<Body>& previousBody) {
    if (object == nullptr) return;
    DeferUpdate(object);
    ObjectChangeMsg change(object);
    change.previousBody = previousBody;
    SendMsg(change);
    SendMsg(ObjectGeometryChangeMsg(object, previousBody));
}

void ObjectDB::NotifyNameChanged(SimObject* object, const std::string& oldName) {
    if (object == nullptr) return;
    ObjectChangeMsg change(object);
    change.oldName = oldName;
    SendMsg(change);
    SendMsg(ObjectNameChangeMsg(object, oldName));
}

void ObjectDB::NotifyObjectChanged(SimObject* object) {
    if (object == nullptr) return;
    DeferUpdate(object);
    SendMsg(ObjectChangeMsg(object));
}
