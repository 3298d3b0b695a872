#pragma once

#include "attributes/Issue.h"

#include <cstdint>
#include <memory>
#include <vector>

// Problems met while a project is opened or upgraded (codes 2001 to 2014):
// files from newer or experimental versions, older results databases,
// viewer files, and properties older files carry that are no longer
// supported. Texts translate in "ctxProjectIssue" ("ctxProject" for 2013
// and 2014). The makers give category 2, except those of 2002, 2006 and
// 2007 (category 3).
class ProjectIssue : public Issue {
public:
    enum Code : int {
        ExperimentalVersion = 2001,
        NewerVersion = 2002,
        OlderDatabaseSlice = 2003,
        OlderDatabase = 2004,
        OlderDatabasePlayback = 2005,
        ViewerFormatUnknown = 2006,
        ViewerNotSupported = 2007,
        ConsumeTokenUnsupported = 2008,
        EffectiveWidthUnsupported = 2009,
        PaddingWidthUnsupported = 2010,
        PaddingLengthUnsupported = 2011,
        RunsRemovedFromBookmark = 2012,
        DivideTallyChanged = 2013,
        AvatarTypeUnsupported = 2014,
    };

    // Category 3, no named values.
    explicit ProjectIssue(int code);
    ~ProjectIssue() override;

    // Other codes leave the texts alone.
    void Render(const ContainerHandle& container, CompiledIssue& out) const override;

    using Ptr = std::shared_ptr<ProjectIssue>;

    // Versions are packed: major in bits 24-31, then minor, patch and build;
    // stored as the text "6.5.0.4" ("FileVersion").
    static Ptr MakeExperimentalVersion(std::uint32_t version);
    static Ptr MakeNewerVersion(std::uint32_t version);
    static Ptr MakeOlderDatabaseSlice(std::uint32_t version);
    static Ptr MakeOlderDatabase(std::uint32_t version);
    static Ptr MakeOlderDatabasePlayback(std::uint32_t version);
    static Ptr MakeViewerFormatUnknown();
    static Ptr MakeViewerNotSupported();
    static Ptr MakeConsumeTokenUnsupported(const px::GlobalID& object);
    // Widths in metres at the ball and the box end.
    static Ptr MakeEffectiveWidthUnsupported(const px::GlobalID& object, double ballWidth, double boxWidth);
    static Ptr MakePaddingWidthUnsupported(const px::GlobalID& object, double padding);
    static Ptr MakePaddingLengthUnsupported(const px::GlobalID& object, double padding);
    static Ptr MakeRunsRemovedFromBookmark(const px::GlobalID& bookmark, const std::vector<px::GlobalID>& runs);
    static Ptr MakeDivideTallyChanged(const px::GlobalID& tally);
    static Ptr MakeAvatarTypeUnsupported(const px::GlobalID& object);
};
