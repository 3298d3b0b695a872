#include "core/ApplicationLink.h"
#include "model/issues/ProjectIssue.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::AddTo;
using modeltest::EchoTranslator;
using modeltest::MakeId;
using modeltest::Store;
using Ptr = ProjectIssue::Ptr;

constexpr std::uint32_t Packed(unsigned major, unsigned minor, unsigned patch, unsigned build) {
    return major << 24 | minor << 16 | patch << 8 | build;
}

// A running application that calls itself "Atlas".
class Atlas : public ApplicationDriver {
public:
    Atlas() { ApplicationLink::Install(this); }
    ~Atlas() override { ApplicationLink::Install(nullptr); }
    std::string GetProductName() const override { return "Atlas"; }
    bool HasProductCapability(int) const override { return false; }
    void RegisterProject(const px::GlobalID&, Project*) override {}
    void UnregisterProject(const px::GlobalID&) override {}
    Project* FindProject(const px::GlobalID&) override { return nullptr; }
};

TEST(ProjectIssue, VersionProblemsNameThePackedVersion) {
    const struct {
        Ptr issue;
        int code;
        int category;
        const char* summary;
    } cases[] = {
        {ProjectIssue::MakeExperimentalVersion(Packed(6, 5, 0, 4)), 2001, 2,
         "Project file saved using experimental version 6.5.0.4"},
        {ProjectIssue::MakeNewerVersion(Packed(255, 0, 17, 1)), 2002, 3,
         "Unable to open file from newer version 255.0.17.1"},
        {ProjectIssue::MakeOlderDatabaseSlice(Packed(8, 9, 12, 0)), 2003, 2,
         "Analysis unavailable for older database slice from version 8.9.12.0"},
        {ProjectIssue::MakeOlderDatabase(Packed(7, 1, 2, 3)), 2004, 2,
         "Analysis unavailable for older database from version 7.1.2.3"},
        {ProjectIssue::MakeOlderDatabasePlayback(0), 2005, 2,
         "Playback unavailable for older database from version 0.0.0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.issue->GetCode(), c.code);
        const CompiledIssue out = c.issue->Compile(nullptr);
        EXPECT_EQ(out.category, c.category);
        EXPECT_EQ(out.title, "Project");
        EXPECT_EQ(out.summary, c.summary);
        if (c.code != 2001) {
            EXPECT_EQ(out.description, "");
        }
        EXPECT_TRUE(out.references.empty());
    }
    EXPECT_EQ(cases[0].issue->GetData("FileVersion").GetString(), "6.5.0.4");
    EXPECT_EQ(cases[0].issue->GetDataType("FileVersion"), AttributeData::DataTypeString);
}

TEST(ProjectIssue, ProductNameComesFromTheRunningApplication) {
    const Ptr experimental = ProjectIssue::MakeExperimentalVersion(Packed(6, 0, 0, 1));
    const Ptr viewer = ProjectIssue::MakeViewerNotSupported();
    EXPECT_EQ(experimental->Compile(nullptr).description,
              "The version of Unknown used to save the file was experimental.  The project may not behave as "
              "expected.");
    EXPECT_EQ(viewer->Compile(nullptr).summary, "Viewer files cannot be opened in Unknown");

    const Atlas atlas;
    EXPECT_EQ(experimental->Compile(nullptr).description,
              "The version of Atlas used to save the file was experimental.  The project may not behave as "
              "expected.");
    EXPECT_EQ(viewer->Compile(nullptr).summary, "Viewer files cannot be opened in Atlas");
}

TEST(ProjectIssue, ViewerIssuesKeepAnUntranslatedTitleAndCategoryThree) {
    const EchoTranslator translator;
    const CompiledIssue unknown = ProjectIssue::MakeViewerFormatUnknown()->Compile(nullptr);
    const CompiledIssue unsupported = ProjectIssue::MakeViewerNotSupported()->Compile(nullptr);
    EXPECT_EQ(unknown.category, 3);
    EXPECT_EQ(unknown.title, "Project");
    EXPECT_EQ(unknown.summary, "ctxProjectIssue|Viewer file format not recognized");
    EXPECT_EQ(unsupported.category, 3);
    EXPECT_EQ(unsupported.title, "Project");
    EXPECT_EQ(unsupported.summary, "ctxProjectIssue|Viewer files cannot be opened in ctxDefault|Unknown");
    // The version titles do translate.
    EXPECT_EQ(ProjectIssue::MakeOlderDatabase(0)->Compile(nullptr).title, "ctxProjectIssue|Project");
}

struct Objects {
    Store store;
    SimObject* bookmark = AddTo(*store, modeltest::MakeObject("B%2", 9));
    SimObject* r1 = AddTo(*store, modeltest::MakeObject("R1", 13));
    SimObject* r2 = AddTo(*store, modeltest::MakeObject("R2", 13));
    SimObject* server = AddTo(*store, modeltest::MakeObject("Server 1", 0, 20));
};

TEST(ProjectIssue, UpgradeProblemsNameTheirObject) {
    Objects f;
    const px::GlobalID server = f.server->GetGlobalID();
    const struct {
        Ptr issue;
        int code;
        const char* summary;
        const char* description;
    } cases[] = {
        {ProjectIssue::MakeConsumeTokenUnsupported(server), 2008, "Unsupported server property 'Consume Token'.",
         "Server has been configured to prefer or require a token, then consume that token on use.  This is no "
         "longer supported.  To remove a token please use a post-process action."},
        {ProjectIssue::MakeEffectiveWidthUnsupported(server, 0.5, 1.25), 2009,
         "Unsupported property 'Effective Width'.",
         "Object has effective widths of 0.5m (ball) and 1.25m (box). The property is no longer supported and "
         "widths will now be measured from the geometry."},
        {ProjectIssue::MakePaddingWidthUnsupported(server, 0.1234567), 2010,
         "Unsupported property 'Goal Line Padding Width'.",
         "Object has a goal line padding width of 0.123457m.  The property is no longer supported and the default "
         "of 0.2m will be used."},
        {ProjectIssue::MakePaddingLengthUnsupported(server, 2), 2011,
         "Unsupported property 'Goal Line Padding Length'.",
         "Object has a goal line padding length of 2m.  The property is no longer supported and the default of "
         "0.2m will be used."},
        {ProjectIssue::MakeDivideTallyChanged(server), 2013, "Behaviour of divide tally has changed.",
         "The value of a divide tally when computing 0/0 is now 0 by default, which may affect simulation results. "
         "This behaviour can be customized by editing the tally."},
        {ProjectIssue::MakeAvatarTypeUnsupported(server), 2014, "Unsupported avatar type.",
         "An avatar was referenced in the style/accessory format, which is no longer supported."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.issue->GetCode(), c.code);
        const CompiledIssue out = c.issue->Compile(f.store.db);
        EXPECT_EQ(out.category, 2);
        EXPECT_EQ(out.title, "Server 1");
        EXPECT_EQ(out.subject, server);
        EXPECT_EQ(out.summary, c.summary);
        EXPECT_EQ(out.description, c.description);
        EXPECT_EQ(out.references, std::vector<px::GlobalID>{server});
    }

    // An object the project no longer holds, and no subject at all.
    EXPECT_EQ(ProjectIssue::MakeAvatarTypeUnsupported(MakeId(90))->Compile(f.store.db).title, "<unknown>");
    EXPECT_EQ(ProjectIssue::MakeAvatarTypeUnsupported(px::GlobalID())->Compile(f.store.db).title, "");
}

TEST(ProjectIssue, RunsRemovedFromBookmarkNameTheBookmarkAndEachRun) {
    Objects f;
    const px::GlobalID missing = MakeId(77);
    const Ptr issue = ProjectIssue::MakeRunsRemovedFromBookmark(
        f.bookmark->GetGlobalID(), {f.r1->GetGlobalID(), f.r2->GetGlobalID(), missing});
    const CompiledIssue out = issue->Compile(f.store.db);
    EXPECT_EQ(out.category, 2);
    EXPECT_EQ(out.title, "B%2");
    EXPECT_EQ(out.summary, "Simulation runs removed from bookmark.");
    // The bookmark's own "%2" is not filled with the run names.
    EXPECT_EQ(out.description,
              "Simulation runs can't be shown/hidden from bookmarks and have been removed from B%2: R1,R2,<unknown>.");
    EXPECT_EQ(out.references.size(), 4u);

    const CompiledIssue none = ProjectIssue::MakeRunsRemovedFromBookmark(f.bookmark->GetGlobalID(), {})
                                   ->Compile(f.store.db);
    EXPECT_EQ(none.description,
              "Simulation runs can't be shown/hidden from bookmarks and have been removed from B%2: .");
}

TEST(ProjectIssue, TallyAndAvatarTextsTranslateInTheProjectContext) {
    const EchoTranslator translator;
    const CompiledIssue tally = ProjectIssue::MakeDivideTallyChanged(MakeId(1))->Compile(nullptr);
    const CompiledIssue avatar = ProjectIssue::MakeAvatarTypeUnsupported(MakeId(1))->Compile(nullptr);
    EXPECT_EQ(tally.summary, "ctxProject|Behaviour of divide tally has changed.");
    EXPECT_EQ(avatar.summary, "ctxProject|Unsupported avatar type.");
    EXPECT_TRUE(translator.Asked("ctxProject", "An avatar was referenced in the style/accessory format, which is "
                                               "no longer supported."));
    EXPECT_FALSE(translator.Asked("ctxProjectIssue", "Unsupported avatar type."));
    // The other upgrade texts stay in the catalogue's own context.
    EXPECT_EQ(ProjectIssue::MakeConsumeTokenUnsupported(MakeId(1))->Compile(nullptr).summary,
              "ctxProjectIssue|Unsupported server property 'Consume Token'.");
}

TEST(ProjectIssue, CodesOutsideTheCatalogueRenderNothing) {
    for (const int code : {2000, 2015, 0, -1}) {
        SCOPED_TRACE(code);
        ProjectIssue issue(code);
        issue.SetSubjectGlobalID(MakeId(1));
        const CompiledIssue out = issue.Compile(nullptr);
        EXPECT_EQ(out.category, 3);
        EXPECT_EQ(out.title, "");
        EXPECT_EQ(out.summary, "");
        EXPECT_EQ(out.description, "");
    }
}

}  // namespace
