#include "attributes/IssueSet.h"

#include "core/BaseObject.h"

namespace {

const std::string& EmptyText() {
    static const std::string text;
    return text;
}

}  // namespace

template <class Pick>
const IssueSet::Frame* IssueSet::FindFrame(Pick pick) const {
    for (auto it = context_.rbegin(); it != context_.rend(); ++it) {
        if (pick(*it)) return &*it;
        if (it->barrier) break;
    }
    return nullptr;
}

void IssueSet::AddIssue(const IssuePtr& issue) {
    if (!issue) return;
    if (!context_.empty()) {
        if (const Frame* f = FindFrame([](const Frame& f) { return f.subject != nullptr; })) {
            issue->SetSubjectGlobalID(f->subject->GetGlobalID());
        }
        if (const Frame* f = FindFrame([](const Frame& f) { return !f.subjectText.empty(); })) {
            issue->SetSubjectText(f->subjectText);
        }
        if (const Frame* f = FindFrame([](const Frame& f) { return f.attribute != nullptr; })) {
            issue->SetAttribute(f->attribute);
        }
        if (const Frame* f = FindFrame([](const Frame& f) { return !f.path.empty(); })) {
            issue->SetAttributePathOnly(f->path);
        }
    }
    AppendIssue(issue);
}

void IssueSet::AddIssues(const std::vector<IssuePtr>& issues) {
    // A copy first: the list may be this set's own.
    const std::vector<IssuePtr> adding = issues;
    for (const IssuePtr& issue : adding) AddIssue(issue);
}

void IssueSet::AddIssues(const IssueSet& other) { AddIssues(other.issues_); }

void IssueSet::AppendIssue(const IssuePtr& issue) {
    if (!issue) return;
    issues_.push_back(issue);
    const int category = issue->GetCategory();
    if (category >= 0 && category < CategoryCount) ++counts_[static_cast<std::size_t>(category)];
}

bool IssueSet::HasErrors() const {
    return counts_[CategoryError] > 0 || counts_[CategorySimulationError] > 0 || counts_[CategoryAgent] > 0;
}

int IssueSet::GetCategoryCount(int category) const {
    if (category < 0 || category >= CategoryCount) return 0;
    return counts_[static_cast<std::size_t>(category)];
}

void IssueSet::PushSubject(const BaseObject* subject) {
    Frame frame;
    frame.barrier = true;
    frame.subject = subject;
    context_.push_back(std::move(frame));
}

void IssueSet::PushSubjectText(const std::string& text) {
    Frame frame;
    frame.barrier = true;
    frame.subjectText = text;
    context_.push_back(std::move(frame));
}

void IssueSet::PushAttribute(const Attribute* attribute) {
    Frame frame;
    frame.attribute = attribute;
    context_.push_back(std::move(frame));
}

void IssueSet::PushContext(const std::string& parent, const std::string& name) {
    Frame frame;
    frame.path = Issue::BuildAttributePath(parent, name);
    context_.push_back(std::move(frame));
}

void IssueSet::PushPath(const std::string& path) {
    Frame frame;
    frame.path = path;
    context_.push_back(std::move(frame));
}

void IssueSet::PopContext() {
    if (!context_.empty()) context_.pop_back();
}

const BaseObject* IssueSet::GetContextSubject() const {
    const Frame* f = FindFrame([](const Frame& f) { return f.subject != nullptr; });
    return f ? f->subject : nullptr;
}

const std::string& IssueSet::GetContextSubjectText() const {
    const Frame* f = FindFrame([](const Frame& f) { return !f.subjectText.empty(); });
    return f ? f->subjectText : EmptyText();
}

const Attribute* IssueSet::GetContextAttribute() const {
    const Frame* f = FindFrame([](const Frame& f) { return f.attribute != nullptr; });
    return f ? f->attribute : nullptr;
}

const std::string& IssueSet::GetContextPath() const {
    const Frame* f = FindFrame([](const Frame& f) { return !f.path.empty(); });
    return f ? f->path : EmptyText();
}

std::string IssueSet::GetContextSubjectTypeName() const {
    const BaseObject* subject = GetContextSubject();
    return subject ? subject->GetTypeName() : std::string();
}
