#include "attributes/AttributeIssue.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/Utf8String.h"
#include "math/Distribution.h"

namespace {

std::string Tr(const char* text) { return Translator::Translate("ctxAttributeIssue", text); }

}  // namespace

AttributeIssue::AttributeIssue(int code) : Issue(code, CategoryError) {}

AttributeIssue::AttributeIssue(int code, const Attribute* attribute) : Issue(code, CategoryError) {
    SetAttribute(attribute);
}

AttributeIssue::~AttributeIssue() = default;

std::string AttributeIssue::GetAttributeTitle() const { return GetData("AttributeTitle").GetString(); }

void AttributeIssue::SetAttributeTexts(const Attribute* attribute) {
    if (attribute == nullptr) return;
    std::string text;
    if (GetCode() == InvalidValue) {
        text = attribute->GetInvalidValueText();
    } else if (GetCode() == MissingValue) {
        text = attribute->GetMissingValueText();
    }
    if (!text.empty()) SetAttributeTitle(text);
}

void AttributeIssue::Render(const ContainerHandle& container, CompiledIssue& out) const {
    const auto orDefault = [this](const char* fallback) {
        std::string title = GetAttributeTitle();
        return title.empty() ? Tr(fallback) : title;
    };
    const auto rangeText = [&](const char* sentence, const char* limitName) {
        return GetAttributePath() + " " +
               FillPlaceholders(Tr(sentence), {Utf8String::ToLower(GetData("DataValueName").GetString()),
                                               ToString<double>(GetData("DataValue").GetDouble()),
                                               ToString<double>(GetData(limitName).GetDouble())});
    };
    switch (GetCode()) {
    case InvalidValue: RenderSummary(container, orDefault("Invalid value"), out); break;
    case MissingValue: RenderSummary(container, orDefault("Missing value"), out); break;
    case NegativeValue: RenderSummary(container, orDefault("Negative value"), out); break;
    case InvalidDistribution:
        RenderSummary(container, Tr("Invalid distribution"), out);
        out.description = FillPlaceholders(Tr("%1 contains invalid %2 distribution"),
                                           {GetAttributePath(),
                                            Utf8String::ToLower(GetData("DistributionType").GetString())});
        break;
    case AboveMaximum:
        RenderSummary(container, Tr("Value out of range"), out);
        out.description = rangeText(" has %1 of %2. Maximum is %3.", "DataMax");
        break;
    case BelowMinimum:
        RenderSummary(container, Tr("Value out of range"), out);
        out.description = rangeText(" has %1 of %2. Minimum is %3.", "DataMin");
        break;
    case UnknownProperty:
        GetSubject(container, out);
        out.summary = FillPlaceholders(Tr("Unable to read data for unknown property '%1'"),
                                       {GetData("AttributeXmlName").GetString()});
        break;
    case UnreadableData: RenderSummary(container, Tr("Unable to read data"), out); break;
    default: break;
    }
}

std::shared_ptr<AttributeIssue> AttributeIssue::MakeInvalidValue(const Attribute* attribute) {
    auto issue = std::make_shared<AttributeIssue>(InvalidValue, attribute);
    issue->SetAttributeTitle(attribute ? attribute->GetInvalidValueText() : std::string());
    return issue;
}

std::shared_ptr<AttributeIssue> AttributeIssue::MakeMissingValue(const Attribute* attribute) {
    auto issue = std::make_shared<AttributeIssue>(MissingValue, attribute);
    issue->SetAttributeTitle(attribute ? attribute->GetMissingValueText() : std::string());
    return issue;
}

std::shared_ptr<AttributeIssue> AttributeIssue::MakeInvalidDistribution(
    const std::unique_ptr<Distribution>& distribution) {
    auto issue = std::make_shared<AttributeIssue>(InvalidDistribution);
    if (distribution) {
        issue->SetStringData("DistributionType", Distribution::S_GetTypeDisplayName(distribution->GetType()));
    }
    return issue;
}

std::shared_ptr<AttributeIssue> AttributeIssue::MakeAboveMaximum(const std::string& valueName, double value,
                                                                 double maximum) {
    auto issue = std::make_shared<AttributeIssue>(AboveMaximum);
    if (!valueName.empty()) issue->SetStringData("DataValueName", valueName);
    issue->SetDoubleData("DataValue", value);
    issue->SetDoubleData("DataMax", maximum);
    return issue;
}

std::shared_ptr<AttributeIssue> AttributeIssue::MakeValueAboveMaximum(double value, double maximum) {
    return MakeAboveMaximum("Value", value, maximum);
}

std::shared_ptr<AttributeIssue> AttributeIssue::MakeBelowMinimum(const std::string& valueName, double value,
                                                                 double minimum) {
    auto issue = std::make_shared<AttributeIssue>(BelowMinimum);
    if (!valueName.empty()) issue->SetStringData("DataValueName", valueName);
    issue->SetDoubleData("DataValue", value);
    issue->SetDoubleData("DataMin", minimum);
    return issue;
}

std::shared_ptr<AttributeIssue> AttributeIssue::MakeValueBelowMinimum(double value, double minimum) {
    return MakeBelowMinimum("Value", value, minimum);
}

std::shared_ptr<AttributeIssue> AttributeIssue::MakeUnknownProperty(const std::string& xmlName) {
    auto issue = std::make_shared<AttributeIssue>(UnknownProperty);
    issue->SetStringData("AttributeXmlName", xmlName);
    return issue;
}

std::shared_ptr<AttributeIssue> AttributeIssue::MakeUnreadableData(const Attribute* attribute,
                                                                   const std::string& xmlName) {
    auto issue = std::make_shared<AttributeIssue>(UnreadableData, attribute);
    issue->SetStringData("AttributeXmlName", xmlName);
    return issue;
}
