#include "attributes/IssueSet.h"
#include "model/issues/GeometryIssue.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using modeltest::AddTo;
using modeltest::EchoTranslator;
using modeltest::MakeId;
using modeltest::Store;
using Ptr = GeometryIssue::Ptr;

TEST(GeometryIssue, EveryMakerGivesItsCodeCategoryAndSummary) {
    const struct {
        Ptr issue;
        int code;
        int category;
        const char* summary;
    } cases[] = {
        {GeometryIssue::MakeNoGeometry(), 11001, 3, "No geometry found."},
        {GeometryIssue::MakeNoTopSurface(), 11002, 3, "No top surface found."},
        {GeometryIssue::MakeNoBottomSurface(), 11003, 3, "No bottom surface found."},
        {GeometryIssue::MakeColinearLines(), 11004, 3, "Unable to span colinear lines."},
        {GeometryIssue::MakeUnspannableLines(), 11005, 3, "Unable to span selected lines."},
        {GeometryIssue::MakeStairNotBuilt(), 11006, 3, "Could not build stair from geometry."},
        {GeometryIssue::MakeEscalatorNotBuilt(), 11007, 3, "Could not build escalator from geometry."},
        {GeometryIssue::MakeRampNotBuilt(), 11008, 3, "Could not build ramp from geometry."},
        {GeometryIssue::MakeZeroLengthEdges(), 11009, 3, "Could not build geometry from zero length edges."},
        {GeometryIssue::MakeVerticalLines(), 11010, 3, "Could not build geometry from vertical lines."},
        {GeometryIssue::MakeVeryLarge(), 11011, 2,
         "Geometry is very large - consider reducing size or increasing map resolution."},
        {GeometryIssue::MakeTooLarge(), 11012, 3, "Geometry is too large - reduce size or increase map resolution."},
        {GeometryIssue::MakeNotWalkable(), 11013, 3, "Geometry is not walkable."},
        {GeometryIssue::MakeMultiBranchPathsNotBuilt(), 11014, 3, "Could not build multi branch paths from edges."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.issue->GetCode(), c.code);
        const CompiledIssue out = c.issue->Compile(nullptr);
        EXPECT_EQ(out.category, c.category);
        EXPECT_EQ(out.title, "Geometry");
        EXPECT_EQ(out.summary, c.summary);
        EXPECT_EQ(out.description, "");
    }
}

TEST(GeometryIssue, TitleIsTheSubjectOrGeometry) {
    Store store;
    SimObject* floor = AddTo(*store, modeltest::MakeObject("Level 2", 0, 2));
    IssueSet issues;
    issues.PushSubject(floor);
    issues.AddIssue(GeometryIssue::MakeNotWalkable());
    issues.PopContext();
    issues.PushSubjectText("Imported plan");
    issues.AddIssue(GeometryIssue::MakeNotWalkable());
    issues.PopContext();
    issues.AddIssue(GeometryIssue::MakeNotWalkable());
    ASSERT_EQ(issues.GetIssues().size(), 3u);
    EXPECT_EQ(issues.GetIssues()[0]->Compile(store.db).title, "Level 2");
    EXPECT_EQ(issues.GetIssues()[0]->Compile(store.db).subject, floor->GetGlobalID());
    EXPECT_EQ(issues.GetIssues()[1]->Compile(store.db).title, "Imported plan");
    EXPECT_EQ(issues.GetIssues()[2]->Compile(store.db).title, "Geometry");

    // A subject the project does not hold is named, not replaced.
    const Ptr lost = GeometryIssue::MakeTooLarge();
    lost->SetSubjectGlobalID(MakeId(42));
    EXPECT_EQ(lost->Compile(store.db).title, "<unknown>");

    const EchoTranslator translator;
    const CompiledIssue out = issues.GetIssues()[2]->Compile(store.db);
    EXPECT_EQ(out.title, "ctxGeometryIssue|Geometry");
    EXPECT_EQ(out.summary, "ctxGeometryIssue|Geometry is not walkable.");
}

TEST(GeometryIssue, CodesOutsideTheCatalogueRenderNothing) {
    for (const int code : {11000, 11015}) {
        GeometryIssue issue(code);
        EXPECT_EQ(issue.GetCategory(), 3);
        const CompiledIssue out = issue.Compile(nullptr);
        EXPECT_EQ(out.title + out.summary + out.description, "") << code;
    }
}

}  // namespace
