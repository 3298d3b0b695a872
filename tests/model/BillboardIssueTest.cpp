#include "attributes/IssueSet.h"
#include "model/issues/BillboardIssue.h"
#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

using modeltest::AddTo;
using modeltest::EchoTranslator;
using modeltest::Store;

TEST(BillboardIssue, MakersGiveWarningsNamedByTheirSubject) {
    Store store;
    SimObject* sign = AddTo(*store, modeltest::MakeObject("Departures", 0, 29));
    IssueSet issues;
    issues.PushSubject(sign);
    issues.AddIssue(BillboardIssue::MakeMoreTalliesThanPlaceholders());
    issues.AddIssue(BillboardIssue::MakeMorePlaceholdersThanTallies());
    issues.PopContext();
    ASSERT_EQ(issues.GetIssues().size(), 2u);

    const struct {
        int code;
        const char* summary;
    } expected[] = {
        {0, "More tallies specified than placeholders."},
        {1, "More placeholders in text than tallies specified."},
    };
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(issues.GetIssues()[i]->GetCode(), expected[i].code);
        EXPECT_EQ(issues.GetIssues()[i]->GetCategory(), 2);
        const CompiledIssue out = issues.GetIssues()[i]->Compile(store.db);
        EXPECT_EQ(out.category, 2);
        EXPECT_EQ(out.title, "Departures");
        EXPECT_EQ(out.subject, sign->GetGlobalID());
        EXPECT_EQ(out.summary, expected[i].summary);
        EXPECT_EQ(out.description, "");
    }

    const EchoTranslator translator;
    EXPECT_EQ(BillboardIssue::MakeMoreTalliesThanPlaceholders()->Compile(nullptr).summary,
              "ctxBillboardIssue|More tallies specified than placeholders.");
}

TEST(BillboardIssue, TheConstructorGivesAnErrorAndOtherCodesRenderNothing) {
    for (const int code : {0, 1, 2, -1}) {
        BillboardIssue issue(code);
        issue.SetSubjectText("Sign");
        EXPECT_EQ(issue.GetCategory(), 3);
        const CompiledIssue out = issue.Compile(nullptr);
        EXPECT_EQ(out.category, 3);
        const bool known = code == 0 || code == 1;
        EXPECT_EQ(out.title, known ? "Sign" : "") << code;
        EXPECT_EQ(out.summary.empty(), !known) << code;
    }
}

}  // namespace
