#pragma once

#include "attributes/Attribute.h"

#include <memory>

class ObjectDB;

// Validates one attribute at a time against an object store (which may be
// missing): the objects a reference value names must exist, fit the
// attribute's filter, be enabled and carry weights above zero, and every
// value must be present (unless empty is allowed) and valid. Made for one
// validation pass; it shares, and never changes, the store.
class ObjectDBAttributeValidator : public AttributeValidator {
public:
    ObjectDBAttributeValidator();
    explicit ObjectDBAttributeValidator(std::shared_ptr<ObjectDB> db);
    ~ObjectDBAttributeValidator() override;

    // True for an attribute exempt from validation. A failing check adds one
    // issue to issues and answers false.
    bool Validate(const Attribute& attribute, IssueSet& issues) override;

private:
    std::shared_ptr<ObjectDB> db_;
};
