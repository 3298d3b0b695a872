#include "model/ObjectDBAttributeValidator.h"

#include "attributes/AttributeData.h"
#include "attributes/AttributeIssue.h"
#include "attributes/IssueSet.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/ObjectReferenceCheck.h"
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
            ObjectReferenceCheck check(db_, filter, attribute.GetFlags());
            const int result = value.GetDataType() == AttributeData::DataTypeVectorWeightedGlobalID
                                   ? check.Check(attribute.GetWeightedGlobalIDVectorRef())
                                   : check.Check(ids);
            if (result != ObjectReferenceCheck::ResultOK) {
                const std::shared_ptr<ReferenceAttributeIssue>& issue = check.GetIssue();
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
