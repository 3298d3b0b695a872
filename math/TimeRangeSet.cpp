#include "math/TimeRangeSet.h"

#include "core/StringUtils.h"
#include "core/Utf8String.h"
#include "core/XmlTree.h"

#include <algorithm>
#include <string>

namespace {

// The index at the end of a child group's name ("TimeRange12" gives 12), or
// -1 when the name has none.
int IndexInName(const std::string& name) {
    return FromString<int>(Utf8String::GetNumberSuffix(name), -1);
}

}  // namespace

TimeRangeSet::TimeRangeSet(const TimeRange& range) : ranges_{range} {}

const TimeRangeSet& TimeRangeSet::S_GetEmpty() {
    static const TimeRangeSet empty;
    return empty;
}

const TimeRangeSet& TimeRangeSet::S_GetUnbounded() {
    static const TimeRangeSet unbounded{TimeRange()};
    return unbounded;
}

TimeRangeSet TimeRangeSet::UnionOf(const TimeRange& a, const TimeRange& b) {
    TimeRangeSet set(a);
    set.Add(b);
    return set;
}

TimeRangeSet TimeRangeSet::UnionOf(const std::vector<TimeRange>& ranges) {
    if (ranges.empty()) return {};
    TimeRangeSet set(ranges.front());
    for (std::size_t i = 1; i < ranges.size(); ++i) set.Add(ranges[i]);
    return set;
}

TimeRangeSet TimeRangeSet::IntersectionOf(const TimeRange& a, const TimeRange& b) {
    TimeRangeSet set(a);
    set.IntersectRange(b);
    return set;
}

TimeRangeSet TimeRangeSet::IntersectionOf(const std::vector<TimeRange>& ranges) {
    if (ranges.empty()) return {};
    TimeRangeSet set(ranges.front());
    for (std::size_t i = 1; i < ranges.size(); ++i) set.IntersectRange(ranges[i]);
    return set;
}

TimeRangeSet TimeRangeSet::ComplementOf(const TimeRange& range) {
    TimeRangeSet set;
    TimeRange before;
    TimeRange after;
    switch (range.GetType()) {
        case TimeRangeUnbounded:
            return set;
        case TimeRangeInstant:
            before.SetEnd(range.GetStart());
            after.SetStart(range.GetStart());
            after.MoveStart(1);
            break;
        case TimeRangeBoundedStart:
            before.SetEnd(range.GetStart());
            set.ranges_.push_back(before);
            return set;
        case TimeRangeBoundedEnd:
            after.SetStart(range.GetEnd());
            set.ranges_.push_back(after);
            return set;
        case TimeRangeBounded:
            before.SetEnd(range.GetStart());
            after.SetStart(range.GetEnd());
            break;
        default:
            set.SetUnbounded();
            return set;
    }
    // Added rather than listed, so a range that holds no second (an end at or
    // before its start) gives all time instead of two overlapping pieces.
    set.ranges_.push_back(before);
    set.Add(after);
    return set;
}

void TimeRangeSet::Set(const TimeRange& range) {
    ranges_.clear();
    if (range.GetType() != TimeRangeInvalid) ranges_.push_back(range);
}

void TimeRangeSet::SetUnbounded() { Set(TimeRange()); }

void TimeRangeSet::Add(const TimeRange& range) {
    if (range.GetType() == TimeRangeInvalid) return;
    if (IsUnbounded()) return;
    if (range.GetType() == TimeRangeUnbounded) {
        SetUnbounded();
        return;
    }
    if (ranges_.empty()) {
        ranges_.push_back(range);
        return;
    }

    std::vector<TimeRange> ordered;
    ordered.reserve(ranges_.size() + 1);
    TimeRange c = range;
    bool placed = false;
    for (const TimeRange& p : ranges_) {
        if (placed) {
            ordered.push_back(p);
        } else if (c.Overlaps(p)) {
            c = c.Span(p);
        } else if (c.IsBefore(p)) {
            ordered.push_back(c);
            ordered.push_back(p);
            placed = true;
        } else {
            ordered.push_back(p);
        }
    }
    if (!placed) ordered.push_back(c);
    Rebuild(ordered);
}

void TimeRangeSet::Add(const TimeRangeSet& other) {
    const std::vector<TimeRange> ranges = other.ranges_;  // other may be this set
    for (const TimeRange& r : ranges) Add(r);
}

void TimeRangeSet::IntersectRange(const TimeRange& range) {
    if (range.GetType() == TimeRangeUnbounded || ranges_.empty() || HoldsInvalid()) return;
    if (range.GetType() == TimeRangeInvalid) {
        ranges_.clear();
        return;
    }
    if (IsUnbounded()) {
        Set(range);
        return;
    }

    std::vector<TimeRange> parts;
    bool overlapped = false;
    for (const TimeRange& p : ranges_) {
        if (p.Overlaps(range)) {
            parts.push_back(p.Intersect(range));
            overlapped = true;
        } else if (overlapped) {
            break;
        }
    }
    Rebuild(parts);
}

void TimeRangeSet::Intersect(const TimeRangeSet& other) {
    if (other.ranges_.empty()) {
        ranges_.clear();
        return;
    }
    std::vector<TimeRangeSet> pieces;
    for (const TimeRange& q : other.ranges_) {
        TimeRangeSet copy = *this;
        copy.IntersectRange(q);
        if (!copy.ranges_.empty() && !copy.HoldsInvalid()) pieces.push_back(std::move(copy));
    }
    if (pieces.empty()) {
        ranges_.clear();
    } else if (pieces.size() == 1) {
        ranges_ = std::move(pieces.front().ranges_);
    } else {
        ranges_.clear();
        for (const TimeRangeSet& piece : pieces) Add(piece);
    }
}

void TimeRangeSet::Complement() {
    if (IsUnbounded()) {
        ranges_.clear();
        return;
    }
    if (ranges_.empty() || HoldsInvalid()) {
        SetUnbounded();
        return;
    }
    TimeRangeSet result = ComplementOf(ranges_.front());
    for (std::size_t i = 1; i < ranges_.size(); ++i) result.Intersect(ComplementOf(ranges_[i]));
    ranges_ = std::move(result.ranges_);
}

void TimeRangeSet::Offset(int delta) {
    for (TimeRange& r : ranges_) r.Offset(delta);
}

void TimeRangeSet::ClearStart() {
    if (HasStartTime()) ranges_.front().ClearStart();
}

void TimeRangeSet::ClearEnd() {
    if (HasEndTime()) ranges_.back().ClearEnd();
}

int TimeRangeSet::GetStart() const { return ranges_.empty() ? -1 : ranges_.front().GetStart(); }

int TimeRangeSet::GetEnd() const { return ranges_.empty() ? -1 : ranges_.back().GetEnd(); }

TimeRange TimeRangeSet::GetExtent() const {
    if (ranges_.empty()) return TimeRange::S_GetInvalid();
    if (ranges_.size() == 1) return ranges_.front();
    const TimeRange& first = ranges_.front();
    const TimeRange& last = ranges_.back();
    TimeRange extent;
    if (first.HasStartTime() && last.HasEndTime()) {
        extent.SetBounded(first.GetStart(), last.GetEnd());
    } else if (first.HasStartTime()) {
        extent.SetStart(first.GetStart());
    } else if (last.HasEndTime()) {
        extent.SetEnd(last.GetEnd());
    }
    return extent;
}

bool TimeRangeSet::HasStartTime() const { return !ranges_.empty() && ranges_.front().HasStartTime(); }

bool TimeRangeSet::HasEndTime() const { return !ranges_.empty() && ranges_.back().HasEndTime(); }

bool TimeRangeSet::HasAnyBound() const { return HasStartTime() || HasEndTime(); }

bool TimeRangeSet::IsBounded() const { return HasStartTime() && HasEndTime(); }

bool TimeRangeSet::IsInstant() const {
    return ranges_.size() == 1 && ranges_.front().GetType() == TimeRangeInstant;
}

bool TimeRangeSet::IsUnbounded() const {
    return ranges_.size() == 1 && ranges_.front().GetType() == TimeRangeUnbounded;
}

bool TimeRangeSet::IsValid() const { return !ranges_.empty() && !HoldsInvalid(); }

bool TimeRangeSet::Contains(int t) const {
    return std::any_of(ranges_.begin(), ranges_.end(), [t](const TimeRange& r) { return r.Contains(t); });
}

bool TimeRangeSet::ReadXml(const xml::Group* group) {
    if (group == nullptr) return false;
    ranges_.clear();
    std::vector<xml::Group*> children;
    group->GetGroups(children);
    // The tree keeps no document order; a defined order decides which of two
    // children naming the same index wins.
    std::sort(children.begin(), children.end(),
              [](const xml::Group* a, const xml::Group* b) { return a->GetName() < b->GetName(); });
    ranges_.resize(children.size());
    const int count = static_cast<int>(children.size());
    for (const xml::Group* child : children) {
        const int index = IndexInName(child->GetName());
        if (index < 0 || index >= count) {
            ranges_.clear();
            return false;
        }
        ranges_[static_cast<std::size_t>(index)].ReadXml(child);
    }
    return true;
}

void TimeRangeSet::WriteXml(xml::Group* group) const {
    if (group == nullptr) return;
    for (std::size_t i = 0; i < ranges_.size(); ++i) {
        ranges_[i].WriteXml(group->AddGroup("TimeRange" + std::to_string(i)));
    }
}

bool TimeRangeSet::HoldsInvalid() const {
    return std::any_of(ranges_.begin(), ranges_.end(),
                       [](const TimeRange& r) { return r.GetType() == TimeRangeInvalid; });
}

void TimeRangeSet::Rebuild(const std::vector<TimeRange>& ordered) {
    std::vector<TimeRange> joined;
    joined.reserve(ordered.size());
    for (const TimeRange& r : ordered) {
        if (!joined.empty() && joined.back().HasEndTime() && r.HasStartTime() &&
            r.GetStart() == joined.back().GetEnd()) {
            joined.back() = joined.back().Span(r);
        } else {
            joined.push_back(r);
        }
    }
    ranges_ = std::move(joined);
}
