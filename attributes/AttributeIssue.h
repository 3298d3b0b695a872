#pragma once

#include "attributes/Issue.h"

#include <memory>
#include <string>

class Distribution;

// The issues of attribute values (codes 6001 to 6008, category 3), rendered
// in the context "ctxAttributeIssue".
class AttributeIssue : public Issue {
public:
    enum Code : int {
        InvalidValue = 6001,
        MissingValue = 6002,
        NegativeValue = 6003,
        InvalidDistribution = 6004,
        AboveMaximum = 6005,
        BelowMinimum = 6006,
        UnknownProperty = 6007,
        UnreadableData = 6008,
    };

    explicit AttributeIssue(int code);
    // Also SetAttribute.
    AttributeIssue(int code, const Attribute* attribute);
    ~AttributeIssue() override;

    void Render(const ContainerHandle& container, CompiledIssue& out) const override;
    // For 6001 and 6002: the attribute's own invalid- or missing-value text
    // as "AttributeTitle", when it has one. Validators call it before adding
    // the issue.
    virtual void SetAttributeTexts(const Attribute* attribute);

    std::string GetAttributeTitle() const;

    static std::shared_ptr<AttributeIssue> MakeInvalidValue(const Attribute* attribute);
    static std::shared_ptr<AttributeIssue> MakeMissingValue(const Attribute* attribute);
    // "DistributionType": the translated display text of its type; nothing
    // for an empty handle.
    static std::shared_ptr<AttributeIssue> MakeInvalidDistribution(const std::unique_ptr<Distribution>& distribution);
    static std::shared_ptr<AttributeIssue> MakeAboveMaximum(const std::string& valueName, double value, double maximum);
    static std::shared_ptr<AttributeIssue> MakeValueAboveMaximum(double value, double maximum);
    static std::shared_ptr<AttributeIssue> MakeBelowMinimum(const std::string& valueName, double value, double minimum);
    static std::shared_ptr<AttributeIssue> MakeValueBelowMinimum(double value, double minimum);
    static std::shared_ptr<AttributeIssue> MakeUnknownProperty(const std::string& xmlName);
    static std::shared_ptr<AttributeIssue> MakeUnreadableData(const Attribute* attribute, const std::string& xmlName);
};
