#include "model/ReferenceCheck.h"

#include "attributes/WeightedGlobalIDVector.h"
#include "core/EnumStringTable.h"
#include "math/TimeRange.h"
#include "model/GroupObject.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/issues/ReferenceAttributeIssue.h"

ReferenceCheck::ReferenceCheck() = default;

ReferenceCheck::ReferenceCheck(std::uint32_t flags) : flags_(flags) {}

ReferenceCheck::ReferenceCheck(std::shared_ptr<ObjectFilter> filter) : filter_(std::move(filter)) {}

ReferenceCheck::ReferenceCheck(std::shared_ptr<ObjectFilter> filter, std::uint32_t flags)
    : filter_(std::move(filter)), flags_(flags) {}

ReferenceCheck::~ReferenceCheck() = default;

void ReferenceCheck::SetFilter(std::shared_ptr<ObjectFilter> filter) { filter_ = std::move(filter); }

void ReferenceCheck::Reset() {
    status_ = StatusOK;
    anyReferenced_ = false;
    anyUsable_ = false;
    missingIDs_.clear();
    unusableGroupIDs_.clear();
    wrongTypeIDs_.clear();
    disabledIDs_.clear();
    groupIDs_.clear();
    zeroWeightIDs_.clear();
}

ReferenceCheck::StatusType ReferenceCheck::Check(const std::shared_ptr<ObjectDB>& db,
                                                 const std::vector<px::GlobalID>& ids) {
    // Held for the whole check, whatever the filter's owner does meanwhile.
    const std::shared_ptr<ObjectFilter> filter = filter_;
    const auto rejects = [&filter](const SimObject* object) { return filter && !filter->Includes(object); };
    Reset();

    if (ids.empty()) {
        status_ = HasFlag(FlagEmptyAllowed) ? StatusOK : StatusNoUsableObjects;
        return status_;
    }
    if (!db) return status_;

    for (const px::GlobalID& id : ids) {
        if (!id.IsValid()) continue;
        anyReferenced_ = true;
        const SimObject* object = db->GetObject(id);
        if (object == nullptr) {
            missingIDs_.push_back(id);
            continue;
        }
        const GroupObject* group = object->AsGroupObject();
        if (rejects(object)) {
            if (group != nullptr && !HasFlag(FlagGroupsAsObjects)) {
                groupIDs_.push_back(id);
                if (group->GetMemberCount() > 0) unusableGroupIDs_.push_back(id);
            } else {
                wrongTypeIDs_.push_back(id);
            }
            continue;
        }
        if (object->IsDisabled()) {
            disabledIDs_.push_back(object->GetGlobalID());
            continue;
        }
        if (group == nullptr) {
            anyUsable_ = true;
            continue;
        }
        groupIDs_.push_back(id);
        bool usableMember = false;
        // Members are looked at once; member groups count as themselves.
        group->ForEachMember([this, &rejects, &usableMember](const SimObject* member) {
            if (rejects(member)) return;
            if (member->IsDisabled()) {
                disabledIDs_.push_back(member->GetGlobalID());
            } else {
                anyUsable_ = true;
                usableMember = true;
            }
        });
        if (!usableMember) unusableGroupIDs_.push_back(id);
    }

    if (!missingIDs_.empty()) {
        status_ = StatusUnknownObjects;
    } else if (!wrongTypeIDs_.empty()) {
        status_ = StatusWrongType;
    } else if (anyReferenced_ && !anyUsable_) {
        if (HasFlag(FlagEmptyAllowed)) {
            // Nothing usable is fine here.
        } else if (!disabledIDs_.empty()) {
            status_ = HasFlag(FlagDisabledAllowed) ? StatusOK : StatusDisabled;
        } else if (!groupIDs_.empty()) {
            status_ = HasFlag(FlagGroupsAsObjects) ? StatusOK : StatusUnusableGroups;
        } else {
            status_ = StatusNoUsableObjects;
        }
    }
    // Only a warning, and only when nothing worse was found: it must not
    // hide a missing or wrong-type reference.
    if (status_ == StatusOK && anyUsable_ && !unusableGroupIDs_.empty() && !HasFlag(FlagGroupsAsObjects)) {
        status_ = StatusPartlyUnusableGroups;
    }
    return status_;
}

ReferenceCheck::StatusType ReferenceCheck::CheckWeighted(const std::shared_ptr<ObjectDB>& db,
                                                         const WeightedGlobalIDVector& weighted) {
    const std::vector<px::GlobalID>& ids = weighted.GetGlobalIDs();
    status_ = Check(db, ids);
    if (status_ != StatusOK || ids.empty()) return status_;
    const int type = weighted.GetType();
    if (type != WeightedGlobalIDVector::WeightedChoiceManual && type != WeightedGlobalIDVector::WeightedChanceManual) {
        return status_;
    }
    const std::vector<double>& weights = weighted.GetWeights();
    const std::shared_ptr<ObjectFilter> filter = filter_;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // A list whose weights fell short counts the missing ones as 0.
        const double weight = i < weights.size() ? weights[i] : 0.0;
        if (weight <= 0.0) {
            status_ = StatusZeroWeights;
            zeroWeightIDs_.push_back(ids[i]);
        } else if (status_ == StatusOK && db) {
            const SimObject* object = db->GetObject(ids[i]);
            if (object != nullptr && (!filter || filter->Includes(object)) && object->IsDisabled()) {
                status_ = StatusWeightsAffectedByDisabled;
            }
        }
    }
    return status_;
}

std::shared_ptr<ReferenceAttributeIssue> ReferenceCheck::CreateIssue() const {
    switch (status_) {
    case StatusUnknownObjects:
        return ReferenceAttributeIssue::MakeUnknownReferences(static_cast<int>(missingIDs_.size()));
    case StatusWrongType: return ReferenceAttributeIssue::MakeWrongTypeReferences(wrongTypeIDs_);
    case StatusDisabled: return ReferenceAttributeIssue::MakeDisabledReferences(disabledIDs_);
    case StatusUnusableGroups: return ReferenceAttributeIssue::MakeUnusableCollections(groupIDs_);
    case StatusPartlyUnusableGroups:
        return ReferenceAttributeIssue::MakeUnusableCollections(unusableGroupIDs_, IssueEnums::CategoryWarning);
    case StatusZeroWeights: return ReferenceAttributeIssue::MakeZeroWeights(zeroWeightIDs_);
    case StatusWeightsAffectedByDisabled: return ReferenceAttributeIssue::MakeWeightsAffectedByDisabled(disabledIDs_);
    case StatusNoUsableObjects: return ReferenceAttributeIssue::MakeNoUsableObjects();
    default: return nullptr;
    }
}

const EnumStringTable& GetTimeRangeTypeKeyTable() {
    // Built whole inside the one-time initialisation, so a first call on one
    // thread never meets a half-filled table on another.
    static const EnumStringTable table = [] {
        EnumStringTable t;
        t.Add(TimeRangeInvalid, "TimeRangeInvalid");
        t.Add(TimeRangeUnbounded, "TimeRangeUnbounded");
        t.Add(TimeRangeInstant, "TimeRangeInstant");
        t.Add(TimeRangeBounded, "TimeRangeBounded");
        t.Add(TimeRangeBoundedStart, "TimeRangeBoundedStart");
        t.Add(TimeRangeBoundedEnd, "TimeRangeBoundedEnd");
        t.SetDefaultValue(TimeRangeInvalid);
        t.SetDefaultKey(t.GetKey(TimeRangeInvalid));
        return t;
    }();
    return table;
}
