#pragma once

#include "attributes/WeightedGlobalIDVector.h"
#include "model/GroupObject.h"
#include "model/ObjectTables.h"

#include <memory>
#include <string>

struct CollectionEnums {};

// A named group of project objects with an optional weight per member, and
// the one group kind that writes nothing into its members. It never holds
// another group. Weighting kind 0 gives every member 1/n, kind 3 each its
// stored weight.
class Collection : public GroupObject, public CollectionEnums {
    PX_OBJECT_TABLE(Collection, Collection)

public:
    Collection(const px::GlobalID& globalId, int id, const std::string& name);
    ~Collection() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetGroupType() const override { return GroupCollection; }
    int GetMemberAttributeID() const override;

    WeightedGlobalIDVector GetBaseMembers() const;
    // Manual weights (kind 3).
    bool IsWeighted() const;
    // The setters go through the attribute's write path: an equal list is
    // refused and changes nothing.
    void SetBaseMembers(const WeightedGlobalIDVector& members);
    // The same GlobalIDs and stored weights, weighting kind 0.
    void SetAutomaticWeights();
    // Kind 3, every weight defaultWeight.
    void SetManualWeights(double defaultWeight);
};
