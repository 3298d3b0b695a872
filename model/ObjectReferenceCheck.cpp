#include "model/ObjectReferenceCheck.h"

#include "attributes/Attribute.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "model/GroupObject.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/issues/ReferenceAttributeIssue.h"

#include <algorithm>

namespace {

// Appends id unless it is listed already, so an issue names each object once.
void AddOnce(std::vector<px::GlobalID>& list, const px::GlobalID& id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

// Whether a collection offers anything to use: a member that the filter
// passes, that is enabled and that is no group (groups are never expanded
// further). Groups of other kinds count as themselves.
bool IsUnusableCollection(const SimObject* object, const ObjectFilter* filter) {
    const GroupObject* group = object->AsGroupObject();
    if (group == nullptr || group->GetGroupType() != GroupObjectEnums::GroupCollection) return false;
    bool usable = false;
    group->ForEachMember([&usable, filter](const SimObject* member) {
        if (usable || member->AsGroupObject() != nullptr || member->IsDisabled()) return;
        usable = filter == nullptr || filter->Includes(member);
    });
    return !usable;
}

}  // namespace

ObjectReferenceCheck::ObjectReferenceCheck(std::shared_ptr<ObjectDB> db, std::shared_ptr<ObjectFilter> filter,
                                           std::uint32_t flags)
    : db_(std::move(db)), filter_(std::move(filter)), flags_(flags) {}

ObjectReferenceCheck::~ObjectReferenceCheck() = default;

int ObjectReferenceCheck::Check(const std::vector<px::GlobalID>& ids) { return Run(ids, false, nullptr); }

int ObjectReferenceCheck::Check(const WeightedGlobalIDVector& list) {
    // An unweighted list gives every entry an equal share; its stored
    // weights mean nothing and are not checked.
    const bool stored = list.GetType() != WeightedGlobalIDVector::WeightedNone;
    return Run(list.GetGlobalIDs(), true, stored ? &list.GetWeights() : nullptr);
}

int ObjectReferenceCheck::Run(const std::vector<px::GlobalID>& ids, bool weightedList,
                              const std::vector<double>* weights) {
    issue_.reset();
    if (!db_ || ids.empty()) return ResultOK;

    int unknownCount = 0;
    std::vector<px::GlobalID> wrongType;
    std::vector<px::GlobalID> disabled;
    std::vector<px::GlobalID> zeroWeights;
    std::vector<px::GlobalID> unusableCollections;
    bool anyUsable = false;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const SimObject* object = db_->GetObject(ids[i]);
        if (object == nullptr) {
            ++unknownCount;
            continue;
        }
        if (filter_ && !filter_->Includes(object)) {
            AddOnce(wrongType, ids[i]);
            continue;
        }
        if (object->IsDisabled()) {
            AddOnce(disabled, ids[i]);
        } else if (IsUnusableCollection(object, filter_.get())) {
            AddOnce(unusableCollections, ids[i]);
        } else {
            anyUsable = true;
        }
        // A weight that is not above zero (NaN too) can never be chosen.
        if (weights != nullptr && i < weights->size() && !((*weights)[i] > 0.0)) AddOnce(zeroWeights, ids[i]);
    }

    if (unknownCount > 0) {
        issue_ = ReferenceAttributeIssue::MakeUnknownReferences(unknownCount);
        return ResultUnknownObjects;
    }
    if (!wrongType.empty()) {
        issue_ = ReferenceAttributeIssue::MakeWrongTypeReferences(wrongType);
        return ResultWrongType;
    }
    if (!anyUsable && !disabled.empty()) {
        issue_ = ReferenceAttributeIssue::MakeDisabledReferences(disabled);
        return ResultDisabled;
    }
    if (!unusableCollections.empty()) {
        // Only a warning while other references stay usable.
        issue_ = ReferenceAttributeIssue::MakeUnusableCollections(
            unusableCollections, anyUsable ? IssueEnums::CategoryWarning : IssueEnums::CategoryError);
        return anyUsable ? ResultPartlyUnusableCollections : ResultUnusableCollections;
    }
    if (!zeroWeights.empty()) {
        issue_ = ReferenceAttributeIssue::MakeZeroWeights(zeroWeights);
        return ResultZeroWeights;
    }
    if (weightedList && !disabled.empty()) {
        issue_ = ReferenceAttributeIssue::MakeWeightsAffectedByDisabled(disabled);
        return ResultWeightsAffectedByDisabled;
    }
    if (!anyUsable && (flags_ & Attribute::EmptyAllowed) == 0) {
        issue_ = ReferenceAttributeIssue::MakeNoUsableObjects();
        return ResultNoUsableObjects;
    }
    return ResultOK;
}
