#include "model/issues/ReferenceAttributeIssue.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "core/BaseObject.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/Utf8String.h"
#include "math/TimeText.h"

namespace {

constexpr const char* kContext = "ctxAttributeIssue";

std::string Tr(const char* text) { return Translator::Translate(kContext, text); }

ReferenceAttributeIssue::Ptr Make(int code, int category = IssueEnums::CategoryError) {
    auto issue = std::make_shared<ReferenceAttributeIssue>(code);
    if (category != IssueEnums::CategoryError) issue->Reset(code, category);
    return issue;
}

ReferenceAttributeIssue::Ptr WithReferences(int code, const std::vector<px::GlobalID>& ids,
                                            int category = IssueEnums::CategoryError) {
    auto issue = Make(code, category);
    issue->SetGlobalIDListData("ReferenceGlobalIDs", ids);
    return issue;
}

}  // namespace

ReferenceAttributeIssue::ReferenceAttributeIssue(int code) : AttributeIssue(code) {}

ReferenceAttributeIssue::ReferenceAttributeIssue(int code, const Attribute* attribute)
    : AttributeIssue(code, attribute) {}

ReferenceAttributeIssue::~ReferenceAttributeIssue() = default;

void ReferenceAttributeIssue::SetAttributeTexts(const Attribute* attribute) {
    AttributeIssue::SetAttributeTexts(attribute);
    if (attribute == nullptr) return;
    std::string title;
    std::string description;
    switch (GetCode()) {
    case WrongTypeReferences:
        title = attribute->GetIssueText3();
        description = attribute->GetIssueText4();
        break;
    case DisabledReferences:
        title = attribute->GetIssueText5();
        description = attribute->GetIssueText6();
        break;
    case NoUsableObjects:
        title = attribute->GetIssueText7();
        description = attribute->GetIssueText8();
        break;
    case UnusableCollections:
        title = attribute->GetIssueText9();
        description = attribute->GetIssueText10();
        break;
    default: return;
    }
    if (!title.empty()) SetAttributeTitle(title);
    if (!description.empty()) SetAttributeDescription(description);
}

std::string ReferenceAttributeIssue::FormatCircularPath(const std::vector<px::GlobalID>& path,
                                                        const ContainerHandle& container) {
    std::string text;
    if (path.empty()) return text;
    const px::GlobalID& last = path.back();
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool final = i + 1 == path.size();
        if (!final && path[i] == last) text += '(';
        text += GetSubjectName(container, path[i]);
        text += final ? ")" : " -> ";
    }
    return text;
}

void ReferenceAttributeIssue::Render(const ContainerHandle& container, CompiledIssue& out) const {
    const int code = GetCode();
    if (code < CircularReference || code > OverlappingScheduleIntervals) {
        AttributeIssue::Render(container, out);
        return;
    }
    const std::string path = GetAttributePath();
    const std::string ownDescription = GetAttributeDescription();
    // The attribute's own short text when it has one, else the catalogue's.
    const auto shortText = [this](const char* text) {
        std::string own = GetAttributeTitle();
        return own.empty() ? Tr(text) : own;
    };
    const auto names = [&] { return GetObjectNames(container, "ReferenceGlobalIDs"); };
    // Description with the names of the references: the own description
    // replaces the catalogue's sentence.
    const auto namedDescription = [&](const char* sentence) {
        if (!ownDescription.empty()) return FillPlaceholders("%1 %2: %3", {path, ownDescription, names()});
        return FillPlaceholders(Tr(sentence), {path, names()});
    };
    // Description of the path alone, or the path and the own description.
    const auto pathDescription = [&](const std::string& fallback) {
        if (!ownDescription.empty()) return FillPlaceholders("%1 %2", {path, ownDescription});
        return fallback;
    };
    const auto timeText = [this](const char* name) { return TimeTextFromSeconds(GetData(name).GetInt()); };
    const auto number = [this](const char* name) { return ToString<int>(GetData(name).GetInt()); };

    switch (code) {
    case CircularReference: {
        const std::string type =
            Utf8String::ToLower(GetSubjectTypeName(container, GetData("TargetGlobalID").GetGlobalID()));
        RenderSummary(container, FillPlaceholders(Tr("Circular reference in %1"), {type}), out);
        out.description =
            FillPlaceholders(Tr("%1 contains circular reference %2"),
                             {path, FormatCircularPath(GetData("CircularReferencePathGlobalIDs").GetVectorGlobalID(),
                                                       container)});
        break;
    }
    case UnknownReferences:
        RenderSummary(container, Tr("References unknown objects"), out);
        out.description = FillPlaceholders(
            Translator::Translate(kContext, "%1 references %n objects that could not be found in the project",
                                  GetData("ReferenceCount").GetInt()),
            {path});
        break;
    case WrongTypeReferences:
        RenderSummary(container, shortText("References objects of wrong type"), out);
        out.description =
            namedDescription("%1 references objects that do not match the required type. Objects: %2");
        break;
    case UnusableCollections:
        RenderSummary(container, shortText("References empty or unusable collections"), out);
        out.description = namedDescription(
            "%1 references collections that are either empty or do not contain usable objects. Collections: %2");
        break;
    case DisabledReferences:
        RenderSummary(container, shortText("References disabled objects"), out);
        out.description = namedDescription("%1 references only disabled objects: %2");
        break;
    case NoUsableObjects:
        RenderSummary(container, shortText("Does not reference usable objects"), out);
        out.description =
            pathDescription(FillPlaceholders(Tr("%1 does not reference any usable objects"), {path}));
        break;
    case ZeroWeights:
        RenderSummary(container, shortText("Contains entries with weights of 0"), out);
        out.description = namedDescription("%1 specifies a weight of 0 for objects: %2");
        break;
    case WeightsAffectedByDisabled:
        RenderSummary(container, shortText("Weights affected by disabled objects"), out);
        out.description =
            namedDescription("%1 will have remaining weights normalized to account for disabled objects: %2");
        break;
    case DisabledTest:
        RenderSummary(container, shortText("References disabled test"), out);
        out.description =
            pathDescription(FillPlaceholders("%1 %2", {path, Tr("references a test that has been disabled.")}));
        break;
    case TimeVaryingTest:
        RenderSummary(container, Tr("Invalid test type"), out);
        out.description = FillPlaceholders(Tr("%1 contains a test that is time varying.  Only static tests like "
                                              "'Entered at' or 'Initial exit' may be used."),
                                           {path});
        break;
    case ChanceTest:
        RenderSummary(container, Tr("Invalid test type"), out);
        out.description = FillPlaceholders(
            Tr("%1 contains a test that is based on chance.  Random chance tests may not be used."), {path});
        break;
    case DisabledAction:
        RenderSummary(container, shortText("References disabled action"), out);
        out.description = pathDescription(FillPlaceholders(
            Tr("%1 references an action that has been disabled and so will do nothing"), {path}));
        break;
    case ChoiceWithDisabledAction:
        RenderSummary(container, shortText("Chooses from set with disabled action"), out);
        out.description = pathDescription(FillPlaceholders(
            Tr("%1 chooses from a set of actions which includes a reference to a disabled action"), {path}));
        break;
    case ChoiceZeroChanceEntries:
        RenderSummary(container, shortText("Entries with chance 0"), out);
        out.description = pathDescription(FillPlaceholders(
            "%1 %2", {path, Tr("contains entries that will never be chosen as they have a chance value of 0")}));
        break;
    case ChoiceAllZeroChance:
        RenderSummary(container, shortText("All entries have chance 0"), out);
        out.description = pathDescription(FillPlaceholders(
            "%1 %2",
            {path, Tr("'choose action from set' must contain at least one entry with chance value greater than 0")}));
        break;
    case DiscontinuousRoute:
        RenderSummary(container, shortText("Discontinuous route."), out);
        out.description = pathDescription(
            FillPlaceholders(Tr("%1 uses ordered route that does not connect between %2 and %3."),
                             {path, GetObjectName(container, "FromGlobalID"), GetObjectName(container, "ToGlobalID")}));
        break;
    case ActionDoesNothing:
        GetSubject(container, out);
        out.summary = Tr("Action does nothing");
        out.description = Tr("The object specifies an action which produces no effect");
        break;
    case ReferencesNoEffectAction:
        RenderSummary(container, shortText("References an action which does nothing"), out);
        out.description =
            pathDescription(FillPlaceholders(Tr("%1 references an action that produces no effect"), {path}));
        break;
    case DisabledTrigger:
        RenderSummary(container, shortText("References disabled trigger"), out);
        out.description =
            pathDescription(FillPlaceholders("%1 %2", {path, Tr("references a trigger that has been disabled.")}));
        break;
    case ImpossibleTrigger:
        GetSubject(container, out);
        out.summary = Tr("Invalid condition for becoming active");
        out.description = Tr("The object specifies an impossible trigger condition and will never become active");
        break;
    case DisabledTally:
        RenderSummary(container, shortText("References disabled tally"), out);
        out.description =
            pathDescription(FillPlaceholders("%1 %2", {path, Tr("references a tally that has been disabled.")}));
        break;
    case ReadOnlyTally:
        RenderSummary(container, shortText("References read-only tally that cannot be changed"), out);
        out.description =
            ownDescription.empty()
                ? FillPlaceholders(Tr("%1 can only modify tally objects that are configured to be a cache."), {path})
                : path + " " + ownDescription;
        break;
    case EmptySchedule:
        RenderSummary(container, Tr("Schedule has no data"), out);
        out.description = FillPlaceholders(Tr("%1 has an empty schedule."), {path});
        break;
    case NegativeScheduleInterval:
        RenderSummary(container, Tr("Schedule has empty interval"), out);
        out.description = FillPlaceholders(Tr("%1 has a schedule with negative duration in row %2 (%3)."),
                                           {path, number("Index"), timeText("TimeInSeconds")});
        break;
    case OverlappingScheduleIntervals:
        RenderSummary(container, Tr("Schedule has overlapping intervals"), out);
        out.description =
            FillPlaceholders(Tr("%1 has a schedule with overlapping intervals at rows %2 (%3) and %4 (%5)."),
                             {path, number("Index1"), timeText("TimeInSeconds1"), number("Index2"),
                              timeText("TimeInSeconds2")});
        break;
    default: break;
    }
}

// ------------------------------------------------------------ makers

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeCircularReference(const std::vector<px::GlobalID>& path,
                                                                            const BaseObject* target) {
    auto issue = Make(CircularReference);
    issue->SetGlobalIDListData("CircularReferencePathGlobalIDs", path);
    if (target != nullptr) issue->SetGlobalIDData("TargetGlobalID", target->GetGlobalID());
    return issue;
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeUnknownReferences(int count) {
    auto issue = Make(UnknownReferences);
    issue->SetIntData("ReferenceCount", count);
    return issue;
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeWrongTypeReferences(const std::vector<px::GlobalID>& ids) {
    return WithReferences(WrongTypeReferences, ids);
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeUnusableCollections(const std::vector<px::GlobalID>& ids,
                                                                             int category) {
    return WithReferences(UnusableCollections, ids, category);
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeDisabledReferences(const std::vector<px::GlobalID>& ids) {
    return WithReferences(DisabledReferences, ids);
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeNoUsableObjects() { return Make(NoUsableObjects); }

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeZeroWeights(const std::vector<px::GlobalID>& ids) {
    return WithReferences(ZeroWeights, ids);
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeWeightsAffectedByDisabled(
    const std::vector<px::GlobalID>& ids) {
    return WithReferences(WeightsAffectedByDisabled, ids, CategoryWarning);
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeDisabledTest(const px::GlobalID& id) {
    return WithReferences(DisabledTest, {id});
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeTimeVaryingTest() { return Make(TimeVaryingTest); }

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeChanceTest() { return Make(ChanceTest); }

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeDisabledAction(const px::GlobalID& id) {
    return WithReferences(DisabledAction, {id}, CategoryWarning);
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeChoiceWithDisabledAction() {
    return Make(ChoiceWithDisabledAction);
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeChoiceZeroChanceEntries() {
    return Make(ChoiceZeroChanceEntries, CategoryWarning);
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeChoiceAllZeroChance() { return Make(ChoiceAllZeroChance); }

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeDiscontinuousRoute(const px::GlobalID& from,
                                                                             const px::GlobalID& to) {
    auto issue = Make(DiscontinuousRoute);
    issue->SetGlobalIDData("FromGlobalID", from);
    issue->SetGlobalIDData("ToGlobalID", to);
    return issue;
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeActionDoesNothing() {
    return Make(ActionDoesNothing, CategoryWarning);
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeReferencesNoEffectAction() {
    return Make(ReferencesNoEffectAction, CategoryWarning);
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeDisabledTrigger(const px::GlobalID& id) {
    return WithReferences(DisabledTrigger, {id});
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeImpossibleTrigger() { return Make(ImpossibleTrigger); }

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeDisabledTally(const px::GlobalID& id) {
    return WithReferences(DisabledTally, {id});
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeReadOnlyTally(const px::GlobalID& id) {
    return WithReferences(ReadOnlyTally, {id});
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeEmptySchedule() { return Make(EmptySchedule); }

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeNegativeScheduleInterval(int row, int seconds) {
    auto issue = Make(NegativeScheduleInterval);
    issue->SetIntData("Index", row);
    issue->SetIntData("TimeInSeconds", seconds);
    return issue;
}

ReferenceAttributeIssue::Ptr ReferenceAttributeIssue::MakeOverlappingScheduleIntervals(int row1, int seconds1,
                                                                                       int row2, int seconds2) {
    auto issue = Make(OverlappingScheduleIntervals);
    issue->SetIntData("Index1", row1);
    issue->SetIntData("TimeInSeconds1", seconds1);
    issue->SetIntData("Index2", row2);
    issue->SetIntData("TimeInSeconds2", seconds2);
    return issue;
}
