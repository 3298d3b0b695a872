#include "model/issues/BillboardIssue.h"

#include "core/Translator.h"

namespace {

BillboardIssue::Ptr MakeWarning(int code) {
    auto issue = std::make_shared<BillboardIssue>(code);
    issue->Reset(code, IssueEnums::CategoryWarning);
    return issue;
}

}  // namespace

BillboardIssue::BillboardIssue(int code) : Issue(code, CategoryError) {}

BillboardIssue::~BillboardIssue() = default;

void BillboardIssue::Render(const ContainerHandle& container, CompiledIssue& out) const {
    const char* message = nullptr;
    switch (GetCode()) {
    case MoreTalliesThanPlaceholders: message = "More tallies specified than placeholders."; break;
    case MorePlaceholdersThanTallies: message = "More placeholders in text than tallies specified."; break;
    default: return;
    }
    GetSubject(container, out);
    out.summary = Translator::Translate("ctxBillboardIssue", message);
}

BillboardIssue::Ptr BillboardIssue::MakeMoreTalliesThanPlaceholders() {
    return MakeWarning(MoreTalliesThanPlaceholders);
}

BillboardIssue::Ptr BillboardIssue::MakeMorePlaceholdersThanTallies() {
    return MakeWarning(MorePlaceholdersThanTallies);
}
