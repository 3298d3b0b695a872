#pragma once

#include "core/GlobalID.h"

#include <cstdint>
#include <memory>
#include <vector>

class ObjectDB;
class ObjectFilter;
class ReferenceAttributeIssue;
class WeightedGlobalIDVector;

// Examines the non-empty GlobalID list of one attribute against a store, the
// attribute's object filter and its flags word. The result names the first
// kind of problem found (0 none) and, for a problem, the check has made the
// issue that reports it.
class ObjectReferenceCheck {
public:
    enum Result : int {
        ResultOK = 0,
        // 6011, with the count.
        ResultUnknownObjects = 1,
        // 6012: objects the filter refuses.
        ResultWrongType = 2,
        // 6014: nothing usable, some disabled.
        ResultDisabled = 3,
        // 6013: collections without usable members (nothing else usable /
        // others still usable, a warning).
        ResultUnusableCollections = 4,
        ResultPartlyUnusableCollections = 5,
        // 6016: weights of 0 or less (or not a number).
        ResultZeroWeights = 6,
        // 6017 (warning): some weighted objects are disabled.
        ResultWeightsAffectedByDisabled = 7,
        // 6015: nothing usable while an empty value is not allowed.
        ResultNoUsableObjects = 8,
    };

    // A null filter lets every object pass.
    ObjectReferenceCheck(std::shared_ptr<ObjectDB> db, std::shared_ptr<ObjectFilter> filter, std::uint32_t flags);
    ~ObjectReferenceCheck();

    // Without a store nothing can be looked up and nothing is reported.
    int Check(const std::vector<px::GlobalID>& ids);
    // The same for a weighted list: stored weights must be above zero (an
    // unweighted list's are not read), and disabled entries are reported.
    int Check(const WeightedGlobalIDVector& list);

    // The issue of the last problem found; null after a clean check.
    const std::shared_ptr<ReferenceAttributeIssue>& GetIssue() const { return issue_; }

private:
    int Run(const std::vector<px::GlobalID>& ids, bool weightedList, const std::vector<double>* weights);

    std::shared_ptr<ObjectDB> db_;
    std::shared_ptr<ObjectFilter> filter_;
    std::uint32_t flags_;
    std::shared_ptr<ReferenceAttributeIssue> issue_;
};
