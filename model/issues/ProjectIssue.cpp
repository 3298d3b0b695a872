#include "model/issues/ProjectIssue.h"

#include "attributes/AttributeData.h"
#include "core/ApplicationLink.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/Version.h"

namespace {

std::string Tr(const char* text) { return Translator::Translate("ctxProjectIssue", text); }

std::string TrProject(const char* text) { return Translator::Translate("ctxProject", text); }

ProjectIssue::Ptr Make(int code, int category = IssueEnums::CategoryWarning) {
    auto issue = std::make_shared<ProjectIssue>(code);
    issue->Reset(code, category);
    return issue;
}

ProjectIssue::Ptr WithVersion(int code, std::uint32_t version, int category = IssueEnums::CategoryWarning) {
    auto issue = Make(code, category);
    issue->SetStringData("FileVersion", VersionToString(version >> 24, version >> 16, version >> 8, version));
    return issue;
}

ProjectIssue::Ptr WithSubject(int code, const px::GlobalID& subject) {
    auto issue = Make(code);
    issue->SetSubjectGlobalID(subject);
    return issue;
}

}  // namespace

ProjectIssue::ProjectIssue(int code) : Issue(code, CategoryError) {}

ProjectIssue::~ProjectIssue() = default;

void ProjectIssue::Render(const ContainerHandle& container, CompiledIssue& out) const {
    const auto version = [this](const char* text) {
        return FillPlaceholders(Tr(text), {GetData("FileVersion").GetString()});
    };
    const auto metres = [this](const char* name) { return GetData(name).GetString(); };

    switch (GetCode()) {
    case ExperimentalVersion:
        out.title = Tr("Project");
        out.summary = version("Project file saved using experimental version %1");
        out.description = FillPlaceholders(
            Tr("The version of %1 used to save the file was experimental.  The project may not behave as expected."),
            {ApplicationLink::GetProductName()});
        break;
    case NewerVersion:
        out.title = Tr("Project");
        out.summary = version("Unable to open file from newer version %1");
        break;
    case OlderDatabaseSlice:
        out.title = Tr("Project");
        out.summary = version("Analysis unavailable for older database slice from version %1");
        break;
    case OlderDatabase:
        out.title = Tr("Project");
        out.summary = version("Analysis unavailable for older database from version %1");
        break;
    case OlderDatabasePlayback:
        out.title = Tr("Project");
        out.summary = version("Playback unavailable for older database from version %1");
        break;
    case ViewerFormatUnknown:
        out.title = "Project";
        out.summary = Tr("Viewer file format not recognized");
        break;
    case ViewerNotSupported:
        out.title = "Project";
        out.summary =
            FillPlaceholders(Tr("Viewer files cannot be opened in %1"), {ApplicationLink::GetProductName()});
        break;
    case ConsumeTokenUnsupported:
        GetSubject(container, out);
        out.summary = Tr("Unsupported server property 'Consume Token'.");
        out.description = Tr("Server has been configured to prefer or require a token, then consume that token on "
                             "use.  This is no longer supported.  To remove a token please use a post-process "
                             "action.");
        break;
    case EffectiveWidthUnsupported:
        GetSubject(container, out);
        out.summary = Tr("Unsupported property 'Effective Width'.");
        out.description = FillPlaceholders(Tr("Object has effective widths of %1m (ball) and %2m (box). The property "
                                              "is no longer supported and widths will now be measured from the "
                                              "geometry."),
                                           {metres("AlphaWidth"), metres("OmegaWidth")});
        break;
    case PaddingWidthUnsupported:
        GetSubject(container, out);
        out.summary = Tr("Unsupported property 'Goal Line Padding Width'.");
        out.description = FillPlaceholders(Tr("Object has a goal line padding width of %1m.  The property is no "
                                              "longer supported and the default of 0.2m will be used."),
                                           {metres("Padding")});
        break;
    case PaddingLengthUnsupported:
        GetSubject(container, out);
        out.summary = Tr("Unsupported property 'Goal Line Padding Length'.");
        out.description = FillPlaceholders(Tr("Object has a goal line padding length of %1m.  The property is no "
                                              "longer supported and the default of 0.2m will be used."),
                                           {metres("Padding")});
        break;
    case RunsRemovedFromBookmark:
        GetSubject(container, out);
        out.summary = Tr("Simulation runs removed from bookmark.");
        out.description = FillPlaceholders(
            Tr("Simulation runs can't be shown/hidden from bookmarks and have been removed from %1: %2."),
            {out.title, GetObjectNames(container, "SimulationRuns")});
        break;
    case DivideTallyChanged:
        GetSubject(container, out);
        out.summary = TrProject("Behaviour of divide tally has changed.");
        out.description = TrProject("The value of a divide tally when computing 0/0 is now 0 by default, which may "
                                    "affect simulation results. This behaviour can be customized by editing the "
                                    "tally.");
        break;
    case AvatarTypeUnsupported:
        GetSubject(container, out);
        out.summary = TrProject("Unsupported avatar type.");
        out.description =
            TrProject("An avatar was referenced in the style/accessory format, which is no longer supported.");
        break;
    default: break;
    }
}

// ------------------------------------------------------------ makers

ProjectIssue::Ptr ProjectIssue::MakeExperimentalVersion(std::uint32_t version) {
    return WithVersion(ExperimentalVersion, version);
}

ProjectIssue::Ptr ProjectIssue::MakeNewerVersion(std::uint32_t version) {
    return WithVersion(NewerVersion, version, CategoryError);
}

ProjectIssue::Ptr ProjectIssue::MakeOlderDatabaseSlice(std::uint32_t version) {
    return WithVersion(OlderDatabaseSlice, version);
}

ProjectIssue::Ptr ProjectIssue::MakeOlderDatabase(std::uint32_t version) {
    return WithVersion(OlderDatabase, version);
}

ProjectIssue::Ptr ProjectIssue::MakeOlderDatabasePlayback(std::uint32_t version) {
    return WithVersion(OlderDatabasePlayback, version);
}

ProjectIssue::Ptr ProjectIssue::MakeViewerFormatUnknown() { return Make(ViewerFormatUnknown, CategoryError); }

ProjectIssue::Ptr ProjectIssue::MakeViewerNotSupported() { return Make(ViewerNotSupported, CategoryError); }

ProjectIssue::Ptr ProjectIssue::MakeConsumeTokenUnsupported(const px::GlobalID& object) {
    return WithSubject(ConsumeTokenUnsupported, object);
}

ProjectIssue::Ptr ProjectIssue::MakeEffectiveWidthUnsupported(const px::GlobalID& object, double ballWidth,
                                                              double boxWidth) {
    auto issue = WithSubject(EffectiveWidthUnsupported, object);
    issue->SetDoubleData("AlphaWidth", ballWidth);
    issue->SetDoubleData("OmegaWidth", boxWidth);
    return issue;
}

ProjectIssue::Ptr ProjectIssue::MakePaddingWidthUnsupported(const px::GlobalID& object, double padding) {
    auto issue = WithSubject(PaddingWidthUnsupported, object);
    issue->SetDoubleData("Padding", padding);
    return issue;
}

ProjectIssue::Ptr ProjectIssue::MakePaddingLengthUnsupported(const px::GlobalID& object, double padding) {
    auto issue = WithSubject(PaddingLengthUnsupported, object);
    issue->SetDoubleData("Padding", padding);
    return issue;
}

ProjectIssue::Ptr ProjectIssue::MakeRunsRemovedFromBookmark(const px::GlobalID& bookmark,
                                                           const std::vector<px::GlobalID>& runs) {
    auto issue = WithSubject(RunsRemovedFromBookmark, bookmark);
    issue->SetGlobalIDListData("SimulationRuns", runs);
    return issue;
}

ProjectIssue::Ptr ProjectIssue::MakeDivideTallyChanged(const px::GlobalID& tally) {
    return WithSubject(DivideTallyChanged, tally);
}

ProjectIssue::Ptr ProjectIssue::MakeAvatarTypeUnsupported(const px::GlobalID& object) {
    return WithSubject(AvatarTypeUnsupported, object);
}
