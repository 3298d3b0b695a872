#include "model/ObjectDBAttributeValidator.h"

#include "attributes/AttributeData.h"
#include "attributes/AttributeIssue.h"
#include "attributes/IssueSet.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/ReferenceCheck.h"
#include "model/issues/ReferenceAttributeIssue.h"

ObjectDBAttributeValidator::ObjectDBAttributeValidator() = default;

ObjectDBAttributeValidator::ObjectDBAttributeValidator(std::shared_ptr<ObjectDB> db) : db_(std::move(db)) {}

ObjectDBAttributeValidator::~ObjectDBAttributeValidator() = default;

bool ObjectDBAttributeValidator::Validate(const Attribute& attribute, IssueSet& issues) {
    if (attribute.HasFlag(Attribute::NotValidated)) return true;
    const AttributeData& value = attribute.GetData();

    if (value.HasObjectReferences()) {
        const std::vector<px::GlobalID> ids = attribute.GetVectorGlobalID();
        if (!ids.empty()) {
            const BaseAttributeTraits& traits = attribute.GetTraits();
            std::shared_ptr<ObjectFilter> filter;
            if (traits.HasObjectFilter(1)) {
                if (const std::shared_ptr<ObjectFilter>* own = traits.GetObjectFilter(1)) filter = *own;
            }
            if (!filter) filter = IsAlwaysTrue::S_GetShared();
            ReferenceCheck check(filter, attribute.GetFlags());
            const ReferenceCheck::StatusType status =
                value.GetDataType() == AttributeData::DataTypeVectorWeightedGlobalID
                    ? check.CheckWeighted(db_, attribute.GetWeightedGlobalIDVectorRef())
                    : check.Check(db_, ids);
            if (status != ReferenceCheck::StatusOK) {
                const std::shared_ptr<ReferenceAttributeIssue> issue = check.CreateIssue();
                issue->SetAttribute(&attribute);
                issue->SetAttributeTexts(&attribute);
                issues.AddIssue(issue);
                return false;
            }
        }
    }

    const bool emptyAllowed = attribute.HasFlag(Attribute::EmptyAllowed);
    if ((!value.IsEmpty() || emptyAllowed) && value.IsValid()) return true;
    if (!emptyAllowed && value.IsEmpty()) {
        issues.AddIssue(AttributeIssue::MakeMissingValue(&attribute));
    } else {
        issues.AddIssue(AttributeIssue::MakeInvalidValue(&attribute));
    }
    return false;
}
