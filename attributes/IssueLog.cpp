#include "attributes/IssueLog.h"

#include "attributes/IssueSet.h"
#include "core/Logger.h"
#include "core/StringUtils.h"

#include <mutex>

namespace {

using Lock = std::lock_guard<pxpl::Mutex>;

bool InRange(int category) { return category >= 0 && category < IssueEnums::CategoryCount; }

vq::Log::Level LevelOf(int category) {
    switch (category) {
    case IssueEnums::CategoryInformation: return vq::Log::INFO;
    case IssueEnums::CategoryWarning: return vq::Log::WARNING;
    default: return vq::Log::ERROR;
    }
}

}  // namespace

std::size_t IssueLog::TitleHash::operator()(std::string_view title) const noexcept {
    return static_cast<std::size_t>(Fnv1a64(title));
}

IssueLog::IssueLog() : mutex_(true) {}

IssueLog::~IssueLog() = default;

void IssueLog::AddIssue(const Issue::ContainerHandle& container, const IssuePtr& issue) {
    Lock lock(mutex_);
    AddLocked(container, issue);
}

void IssueLog::AddIssues(const Issue::ContainerHandle& container, const IssueSet& issues) {
    Lock lock(mutex_);
    // The single add takes the recursive lock again, as it would from outside.
    for (const IssuePtr& issue : issues.GetIssues()) AddIssue(container, issue);
}

void IssueLog::AddLocked(const Issue::ContainerHandle& container, const IssuePtr& issue) {
    if (!issue) return;
    const CompiledIssue compiled = issue->Compile(container);
    const int category = compiled.category;
    auto [it, added] = groups_.try_emplace(compiled.title);
    Group& group = it->second;
    if (added) group.title = compiled.title;
    if (InRange(category)) ++group.counts[static_cast<std::size_t>(category)];
    if (static_cast<int>(group.issues.size()) < cap_) {
        if (logging_) {
            GlobalLog << LevelOf(category)
                      << (compiled.title + ": " + compiled.summary + ". " + compiled.description) << std::endl;
        }
        group.issues.push_back(issue);
    }
    if (InRange(category)) ++counts_[static_cast<std::size_t>(category)];
    ++total_;
}

void IssueLog::Clear() {
    Lock lock(mutex_);
    groups_.clear();
    counts_ = {};
    total_ = 0;
}

bool IssueLog::IsLogging() const {
    Lock lock(mutex_);
    return logging_;
}

void IssueLog::SetLogging(bool on) {
    Lock lock(mutex_);
    logging_ = on;
}

IssueLog::Counts IssueLog::GetCategoryCounts() const {
    Lock lock(mutex_);
    return counts_;
}

int IssueLog::GetTotal() const {
    Lock lock(mutex_);
    return total_;
}

const IssueLog::Group* IssueLog::FindGroup(const std::string& title) const {
    const auto found = groups_.find(title);
    return found != groups_.end() ? &found->second : nullptr;
}

int IssueLog::GetIssueCount(const std::string& title) const {
    Lock lock(mutex_);
    const Group* group = FindGroup(title);
    return group ? static_cast<int>(group->issues.size()) : 0;
}

IssueLog::IssuePtr IssueLog::GetIssue(const std::string& title, int index) const {
    Lock lock(mutex_);
    const Group* group = FindGroup(title);
    if (group == nullptr || index < 0 || index >= static_cast<int>(group->issues.size())) return nullptr;
    return group->issues[static_cast<std::size_t>(index)];
}

std::vector<IssueLog::IssuePtr> IssueLog::GetIssues(const std::string& title) const {
    Lock lock(mutex_);
    const Group* group = FindGroup(title);
    return group ? group->issues : std::vector<IssuePtr>();
}

IssueLog::Counts IssueLog::GetCategoryCounts(const std::string& title) const {
    Lock lock(mutex_);
    const Group* group = FindGroup(title);
    return group ? group->counts : Counts{};
}

int IssueLog::GetCategoryCount(const std::string& title, int category) const {
    Lock lock(mutex_);
    const Group* group = FindGroup(title);
    if (group == nullptr || !InRange(category)) return 0;
    return group->counts[static_cast<std::size_t>(category)];
}

std::vector<std::string> IssueLog::GetTitles() const {
    Lock lock(mutex_);
    std::vector<std::string> titles;
    titles.reserve(groups_.size());
    for (const auto& [title, group] : groups_) titles.push_back(title);
    return titles;
}

void IssueLog::AppendIssues(IssueSet& out) const {
    Lock lock(mutex_);
    for (const auto& [title, group] : groups_) {
        for (const IssuePtr& issue : group.issues) out.AppendIssue(issue);
    }
}

void IssueLog::AppendIssues(const std::string& title, IssueSet& out) const {
    Lock lock(mutex_);
    if (const Group* group = FindGroup(title)) {
        for (const IssuePtr& issue : group->issues) out.AppendIssue(issue);
    }
}

std::vector<IssueLog::IssuePtr> IssueLog::CollectAll() const {
    std::vector<IssuePtr> all;
    for (const auto& [title, group] : groups_) all.insert(all.end(), group.issues.begin(), group.issues.end());
    return all;
}

// The visits run over copies: fn may add issues to this log while it runs.

void IssueLog::ForEachIssue(const std::function<void(const IssuePtr&)>& fn) const {
    Lock lock(mutex_);
    for (const IssuePtr& issue : CollectAll()) fn(issue);
}

void IssueLog::ForEachIssue(const std::string& title, const std::function<void(const IssuePtr&)>& fn) const {
    Lock lock(mutex_);
    for (const IssuePtr& issue : GetIssues(title)) fn(issue);
}

void IssueLog::ForEachTitle(const std::function<void(const std::string&)>& fn) const {
    Lock lock(mutex_);
    for (const std::string& title : GetTitles()) fn(title);
}
