#include "model/Collection.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "model/ReferenceCheck.h"
#include "model/attrs/CollectionAttr.h"

#include <vector>

Collection::Collection(const px::GlobalID& globalId, int id, const std::string& name) : GroupObject(globalId, id, name) {
    // A listed group is reported as an object of the wrong type, not as a
    // collection without usable members: a collection cannot hold groups.
    AddAttributeWithFlags(std::make_unique<CollectionAttr::BaseMembers>(), ReferenceCheck::FlagGroupsAsObjects);
}

Collection::~Collection() = default;

std::unique_ptr<SimObject> Collection::Clone() const {
    return std::make_unique<Collection>(px::GlobalID(), -1, std::string());
}

int Collection::GetMemberAttributeID() const { return CollectionAttr::BaseMembers::kAttributeID; }

WeightedGlobalIDVector Collection::GetBaseMembers() const {
    return GetAttributeData(CollectionAttr::BaseMembers::kAttributeID).GetWeightedGlobalIDVector();
}

bool Collection::IsWeighted() const { return GetBaseMembers().GetType() == WeightedGlobalIDVector::WeightedChoiceManual; }

void Collection::SetBaseMembers(const WeightedGlobalIDVector& members) {
    if (Attribute* attribute = GetAttribute(CollectionAttr::BaseMembers::kAttributeID)) attribute->SetValue(members);
}

void Collection::SetAutomaticWeights() {
    WeightedGlobalIDVector members = GetBaseMembers();
    members.SetType(WeightedGlobalIDVector::WeightedNone);
    SetBaseMembers(members);
}

void Collection::SetManualWeights(double defaultWeight) {
    const WeightedGlobalIDVector current = GetBaseMembers();
    const std::vector<double> weights(current.GetGlobalIDs().size(), defaultWeight);
    SetBaseMembers(
        WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChoiceManual, current.GetGlobalIDs(), weights));
}
