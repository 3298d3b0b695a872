#pragma once

#include "core/GlobalID.h"

#include <cstdint>
#include <memory>
#include <vector>

class EnumStringTable;
class ObjectDB;
class ObjectFilter;
class ReferenceAttributeIssue;
class WeightedGlobalIDVector;

// Checks the GlobalIDs that one reference-holding value lists (an
// attribute's, or a piece of agent logic's) against a store, an object
// filter and a flags word, sums the outcome up as one status and makes the
// issue that reports it. A short-lived local of one validation: the lists
// describe the last check only.
class ReferenceCheck {
public:
    using StatusType = int;
    enum Status : StatusType {
        StatusOK = 0,
        // 6011, with the count of missingIDs.
        StatusUnknownObjects = 1,
        // 6012: objects the filter rejects that do not count as groups.
        StatusWrongType = 2,
        // 6014: every accepted object is disabled.
        StatusDisabled = 3,
        // 6013: only groups that offer nothing usable.
        StatusUnusableGroups = 4,
        // 6013 (a warning): usable objects, and besides them such groups.
        StatusPartlyUnusableGroups = 5,
        // 6016: a weight of 0 or less.
        StatusZeroWeights = 6,
        // 6017 (a warning): a weighted entry names a disabled object.
        StatusWeightsAffectedByDisabled = 7,
        // 6015: nothing usable is referenced.
        StatusNoUsableObjects = 8,
    };

    // The bits of the flags word the check reads; they have the values of
    // the attribute flags of the same meaning.
    enum Flags : std::uint32_t {
        // An empty list passes; with nothing usable, 3, 4 and 8 are not raised.
        FlagEmptyAllowed = 0x40,
        // Accepted objects that are all disabled pass.
        FlagDisabledAllowed = 0x80,
        // A rejected group is of the wrong type, and groups without usable
        // members raise neither 4 nor 5.
        FlagGroupsAsObjects = 0x100,
    };

    // Without a filter every object is of the right type.
    ReferenceCheck();
    explicit ReferenceCheck(std::uint32_t flags);
    explicit ReferenceCheck(std::shared_ptr<ObjectFilter> filter);
    ReferenceCheck(std::shared_ptr<ObjectFilter> filter, std::uint32_t flags);
    ~ReferenceCheck();

    // Shares the filter; the lists and status stay as they are.
    void SetFilter(std::shared_ptr<ObjectFilter> filter);

    // Fills the lists and answers the status. Without a store nothing can
    // be looked up: a non-empty list then passes unchecked.
    StatusType Check(const std::shared_ptr<ObjectDB>& db, const std::vector<px::GlobalID>& ids);
    // Check over the list's GlobalIDs; then, for the manual choice and
    // chance kinds (3 and 5), weights not above 0 (6) and entries naming
    // accepted disabled objects (7). A weight that is not a number counts
    // as above 0.
    StatusType CheckWeighted(const std::shared_ptr<ObjectDB>& db, const WeightedGlobalIDVector& weighted);

    // The issue of the current status; null for 0 and for any value outside
    // 1 to 8. The caller attaches the attribute or object.
    std::shared_ptr<ReferenceAttributeIssue> CreateIssue() const;

    // Status 0, no lists, both marks false; filter and flags stay.
    void Reset();

    StatusType GetStatus() const { return status_; }
    std::uint32_t GetFlags() const { return flags_; }
    const std::shared_ptr<ObjectFilter>& GetFilter() const { return filter_; }
    bool IsAnyReferenced() const { return anyReferenced_; }
    bool IsAnyUsable() const { return anyUsable_; }
    const std::vector<px::GlobalID>& GetMissingIDs() const { return missingIDs_; }
    const std::vector<px::GlobalID>& GetUnusableGroupIDs() const { return unusableGroupIDs_; }
    const std::vector<px::GlobalID>& GetWrongTypeIDs() const { return wrongTypeIDs_; }
    const std::vector<px::GlobalID>& GetDisabledIDs() const { return disabledIDs_; }
    const std::vector<px::GlobalID>& GetGroupIDs() const { return groupIDs_; }
    const std::vector<px::GlobalID>& GetZeroWeightIDs() const { return zeroWeightIDs_; }

private:
    bool HasFlag(std::uint32_t flag) const { return (flags_ & flag) != 0; }

    std::shared_ptr<ObjectFilter> filter_;
    std::uint32_t flags_ = 0;
    StatusType status_ = StatusOK;
    bool anyReferenced_ = false;
    bool anyUsable_ = false;
    std::vector<px::GlobalID> missingIDs_;
    std::vector<px::GlobalID> unusableGroupIDs_;
    std::vector<px::GlobalID> wrongTypeIDs_;
    std::vector<px::GlobalID> disabledIDs_;
    std::vector<px::GlobalID> groupIDs_;
    std::vector<px::GlobalID> zeroWeightIDs_;
};

// The TimeRange kinds with their keys as key and display text, no context,
// default 0 ("TimeRangeInvalid"): the "TimeRangeType" texts of the time
// reference ranges. Built whole on the first call.
const EnumStringTable& GetTimeRangeTypeKeyTable();
