#include "model/issues/SimObjectIssue.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "attributes/ObjectContainer.h"
#include "core/BaseObject.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "math/Distribution.h"

namespace {

std::string Tr(const char* context, const char* text) { return Translator::Translate(context, text); }

constexpr const char* kAttributeContext = "ctxAttributeIssue";
constexpr const char* kAvatarContext = "ctxAvatarIssue";

SimObjectIssue::Ptr Make(int code, int category = IssueEnums::CategoryError) {
    auto issue = std::make_shared<SimObjectIssue>(code);
    if (category != IssueEnums::CategoryError) issue->Reset(code, category);
    return issue;
}

SimObjectIssue::Ptr WithValue(int code, const Attribute* attribute) {
    auto issue = Make(code, IssueEnums::CategoryInformation);
    if (attribute != nullptr) {
        issue->SetAttribute(attribute);
        issue->SetDataCopy("AttributeValue", attribute->GetData());
    }
    return issue;
}

}  // namespace

SimObjectIssue::SimObjectIssue(int code) : Issue(code, CategoryError) {}

SimObjectIssue::SimObjectIssue(int code, const BaseObject* object) : SimObjectIssue(code) {
    if (object != nullptr) SetSubjectGlobalID(object->GetGlobalID());
}

SimObjectIssue::SimObjectIssue(int code, const Attribute* attribute) : SimObjectIssue(code) { SetAttribute(attribute); }

SimObjectIssue::~SimObjectIssue() = default;

std::string SimObjectIssue::FormatValue(const ContainerHandle& container, const AttributeData& value) {
    if (value.HasObjectReferences()) {
        std::string text;
        for (const px::GlobalID& id : value.GetVectorGlobalID()) {
            if (!text.empty()) text += ", ";
            text += GetSubjectName(container, id);
        }
        return text;
    }
    switch (value.GetDataType()) {
    case AttributeData::DataTypeDistribution: {
        const std::unique_ptr<Distribution>& distribution = value.GetDistribution();
        return distribution ? distribution->ToString() : std::string();
    }
    case AttributeData::DataTypeBuffer: return Translator::Translate("ctxDefault", "<buffer data>");
    default: return value.GetDisplayString();
    }
}

void SimObjectIssue::Render(const ContainerHandle& container, CompiledIssue& out) const {
    const auto customValue = [&] {
        return FillPlaceholders(Tr(kAttributeContext, "Custom value: %1"),
                                {FormatValue(container, GetData("AttributeValue"))});
    };
    const auto subjectAndSummary = [&](const char* context, const char* text) {
        GetSubject(container, out);
        out.summary = Tr(context, text);
    };

    switch (GetCode()) {
    case CustomValueByObject:
        GetSubject(container, out);
        out.title = GetData("AttributeDisplayName").GetString();
        out.summary = customValue();
        break;
    case CustomValueByAttribute:
        GetSubject(container, out);
        out.summary = customValue();
        break;
    case ReferencesDisabledNetwork:
        subjectAndSummary(kAttributeContext, "References disabled network");
        out.description = Tr(kAttributeContext, "All referenced networks have been disabled and so global network "
                                                "will be used");
        break;
    case CapacityRequired:
        RenderSummary(container, Tr(kAttributeContext, "Depends on enabled capacity"), out);
        out.description = FillPlaceholders(
            Tr(kAttributeContext, "%1 specifies a through passenger demand type for which capacity must be enabled"),
            {GetAttributePath()});
        break;
    case InvalidAgentFilter:
        GetSubject(container, out);
        out.description =
            FillPlaceholders(Tr(kAttributeContext, "Agent filter invalid: %1"), {GetData("ErrorMsg").GetString()});
        break;
    case AvatarNotAtOrigin:
        subjectAndSummary(kAvatarContext, "Avatar geometry is not positioned at origin.");
        break;
    case CustomAvatarWithPreset:
        subjectAndSummary(kAvatarContext, "Custom avatar shouldn't reference a preset geometry.");
        break;
    case PresetAvatarWithoutName:
        subjectAndSummary(kAvatarContext, "Preset avatar missing preset name.");
        break;
    case CordonWithoutBoundary:
        subjectAndSummary("ctxCordon", "Cordon does not have a valid boundary.");
        break;
    case WaitSpaceTooSmall:
        GetSubject(container, out);
        out.summary = FillPlaceholders(Tr("ctxWaitSpace", "Wait space with area %1m\u00b2 is too small."),
                                       {GetData("MeasuredArea").GetString()});
        out.description = FillPlaceholders(Tr("ctxWaitSpace", "A wait space must have an area larger tham %1m\u00b2"),
                                           {GetData("MinArea").GetString()});
        break;
    case EventDoesNothing:
        subjectAndSummary("ctxEvent", "Event does nothing.");
        break;
    default: break;
    }
}

// ------------------------------------------------------------ makers

SimObjectIssue::Ptr SimObjectIssue::MakeCustomValueByObject(const Attribute* attribute) {
    return WithValue(CustomValueByObject, attribute);
}

SimObjectIssue::Ptr SimObjectIssue::MakeCustomValueByAttribute(const Attribute* attribute) {
    return WithValue(CustomValueByAttribute, attribute);
}

SimObjectIssue::Ptr SimObjectIssue::MakeReferencesDisabledNetwork(const px::GlobalID& network) {
    auto issue = Make(ReferencesDisabledNetwork, CategoryWarning);
    issue->SetGlobalIDListData("ReferenceGlobalIDs", {network});
    return issue;
}

SimObjectIssue::Ptr SimObjectIssue::MakeCapacityRequired() { return Make(CapacityRequired); }

SimObjectIssue::Ptr SimObjectIssue::MakeInvalidAgentFilter(const std::string& reason) {
    auto issue = Make(InvalidAgentFilter);
    if (!reason.empty()) issue->SetStringData("ErrorMsg", reason);
    return issue;
}

SimObjectIssue::Ptr SimObjectIssue::MakeAvatarNotAtOrigin() { return Make(AvatarNotAtOrigin, CategoryWarning); }

SimObjectIssue::Ptr SimObjectIssue::MakeCustomAvatarWithPreset() { return Make(CustomAvatarWithPreset); }

SimObjectIssue::Ptr SimObjectIssue::MakePresetAvatarWithoutName() { return Make(PresetAvatarWithoutName); }

SimObjectIssue::Ptr SimObjectIssue::MakeCordonWithoutBoundary() { return Make(CordonWithoutBoundary); }

SimObjectIssue::Ptr SimObjectIssue::MakeWaitSpaceTooSmall(double measuredArea, double minimumArea) {
    auto issue = Make(WaitSpaceTooSmall);
    issue->SetDoubleData("MeasuredArea", measuredArea);
    issue->SetDoubleData("MinArea", minimumArea);
    return issue;
}

SimObjectIssue::Ptr SimObjectIssue::MakeEventDoesNothing() { return Make(EventDoesNothing); }
