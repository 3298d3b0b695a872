#pragma once

#include "attributes/Issue.h"
#include "core/Mutex.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class IssueSet;

// All issues of a run, grouped by their compiled title and counted by
// category. Each kept issue is written to the global log as one line; at
// most 100 issues per title are kept and logged, the rest only counted.
// Every operation holds one recursive lock, so issues may be added from any
// thread and the visiting functions may call back into the log. Answers are
// copies, never references into the log.
class IssueLog : public IssueEnums {
public:
    using IssuePtr = std::shared_ptr<Issue>;
    using Counts = std::array<int, CategoryCount>;

    static constexpr int kMaxIssuesPerTitle = 100;

    IssueLog();
    IssueLog(const IssueLog&) = delete;
    IssueLog& operator=(const IssueLog&) = delete;
    ~IssueLog();

    // A null issue is ignored.
    void AddIssue(const Issue::ContainerHandle& container, const IssuePtr& issue);
    // The whole set under one hold of the lock.
    void AddIssues(const Issue::ContainerHandle& container, const IssueSet& issues);
    void Clear();

    bool IsLogging() const;
    void SetLogging(bool on);

    // --- all issues added, kept or not
    Counts GetCategoryCounts() const;
    int GetTotal() const;

    // --- per title
    int GetIssueCount(const std::string& title) const;
    // Null for an unknown title or index.
    IssuePtr GetIssue(const std::string& title, int index) const;
    std::vector<IssuePtr> GetIssues(const std::string& title) const;
    // Of every issue added under the title, kept or not; zeros when unknown.
    Counts GetCategoryCounts(const std::string& title) const;
    int GetCategoryCount(const std::string& title, int category) const;
    std::vector<std::string> GetTitles() const;

    // Appends kept issues to the set as they are (no context stamping).
    void AppendIssues(IssueSet& out) const;
    void AppendIssues(const std::string& title, IssueSet& out) const;
    void ForEachIssue(const std::function<void(const IssuePtr&)>& fn) const;
    void ForEachIssue(const std::string& title, const std::function<void(const IssuePtr&)>& fn) const;
    void ForEachTitle(const std::function<void(const std::string&)>& fn) const;

private:
    struct Group {
        std::string title;
        std::vector<IssuePtr> issues;
        Counts counts{};
    };
    struct TitleHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view title) const noexcept;
    };
    using GroupMap = std::unordered_map<std::string, Group, TitleHash, std::equal_to<>>;

    void AddLocked(const Issue::ContainerHandle& container, const IssuePtr& issue);
    const Group* FindGroup(const std::string& title) const;
    std::vector<IssuePtr> CollectAll() const;

    GroupMap groups_;
    Counts counts_{};
    int total_ = 0;
    int cap_ = kMaxIssuesPerTitle;
    bool logging_ = true;
    mutable pxpl::Mutex mutex_;
};
