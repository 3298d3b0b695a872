#pragma once

#include "attributes/Issue.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class Attribute;
class BaseObject;

// The issues of one validation, load or compile pass. A stack of context
// frames names the object, subject text, attribute and property path being
// worked on; each added issue is stamped with the innermost of each, looking
// no further out than the innermost object or subject-text frame.
class IssueSet : public IssueEnums {
public:
    using IssuePtr = std::shared_ptr<Issue>;

    IssueSet() = default;

    // Stamps the issue from the context, then keeps and counts it. A null
    // issue is ignored.
    void AddIssue(const IssuePtr& issue);
    void AddIssues(const std::vector<IssuePtr>& issues);
    void AddIssues(const IssueSet& other);
    // Keeps and counts the issue as it is, without stamping.
    void AppendIssue(const IssuePtr& issue);

    // An issue of category 3, 4 or 5 was added.
    bool HasErrors() const;

    const std::vector<IssuePtr>& GetIssues() const { return issues_; }
    const std::array<int, CategoryCount>& GetCategoryCounts() const { return counts_; }
    // 0 for a category outside 0 to 5.
    int GetCategoryCount(int category) const;

    // --- context; callers pop what they push

    void PushSubject(const BaseObject* subject);
    void PushSubjectText(const std::string& text);
    void PushAttribute(const Attribute* attribute);
    // The frame's path is Issue::BuildAttributePath(parent, name).
    void PushContext(const std::string& parent, const std::string& name);
    void PushPath(const std::string& path);
    // Nothing when the context is empty.
    void PopContext();

    const BaseObject* GetContextSubject() const;
    const std::string& GetContextSubjectText() const;
    const Attribute* GetContextAttribute() const;
    const std::string& GetContextPath() const;
    // The context subject's type name; empty without one.
    std::string GetContextSubjectTypeName() const;
    bool HasContextSubject() const { return GetContextSubject() != nullptr; }
    bool HasContextSubjectText() const { return !GetContextSubjectText().empty(); }
    bool HasContextAttribute() const { return GetContextAttribute() != nullptr; }
    bool HasContextPath() const { return !GetContextPath().empty(); }

private:
    struct Frame {
        bool barrier = false;
        const BaseObject* subject = nullptr;
        std::string subjectText;
        const Attribute* attribute = nullptr;
        std::string path;
    };

    // The innermost frame for which pick answers true, searching outwards
    // and stopping after the innermost barrier frame; null when none.
    template <class Pick>
    const Frame* FindFrame(Pick pick) const;

    std::vector<IssuePtr> issues_;
    std::deque<Frame> context_;
    std::array<int, CategoryCount> counts_{};
};
