#include "math/TimeRange.h"

#include "core/TextValues.h"
#include "core/Utf8String.h"
#include "core/XmlTree.h"
#include "math/TimeText.h"

#include <algorithm>
#include <climits>
#include "core/EnumStringTable.h"

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

const char* KeyOfType(int type) { return GetTimeRangeTypeEnumTable().GetKey(type).c_str(); }

int TypeOfKey(const std::string& key) { return GetTimeRangeTypeEnumTable().GetValue(key); }

int Saturate(std::int64_t value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int Add(int a, std::int64_t b) { return Saturate(static_cast<std::int64_t>(a) + b); }

bool TypeHasStart(int type) {
    return type == TimeRangeInstant || type == TimeRangeBoundedStart || type == TimeRangeBounded;
}

bool TypeHasEnd(int type) {
    return type == TimeRangeInstant || type == TimeRangeBoundedEnd || type == TimeRangeBounded;
}

// Frame number of a time, kept as a double so that no frame length can make
// the conversion overflow; NaN compares false everywhere.
double FrameOf(int t, double frameLength) {
    if (frameLength == 0) return 0;
    return std::floor(t / frameLength + frameLength * 0.49999999);
}

}  // namespace

TimeRange::TimeRange(int instant) { SetInstant(instant); }

TimeRange::TimeRange(int start, int end) { SetBounded(start, end); }

const TimeRange& TimeRange::S_GetInvalid() {
    static const TimeRange invalid = [] {
        TimeRange r;
        r.type_ = TimeRangeInvalid;
        return r;
    }();
    return invalid;
}

const TimeRange& TimeRange::S_GetUnbounded() {
    static const TimeRange unbounded;
    return unbounded;
}

void TimeRange::SetUnbounded() {
    type_ = TimeRangeUnbounded;
    start_ = -1;
    end_ = -1;
}

void TimeRange::SetInstant(int t) {
    type_ = TimeRangeInstant;
    start_ = t;
    end_ = Add(t, 1);
}

void TimeRange::SetBounded(int start, int end) {
    type_ = TimeRangeBounded;
    start_ = start;
    end_ = std::max(end, Add(start, 1));
}

void TimeRange::SetStartAndDuration(int start, int duration) {
    type_ = TimeRangeBounded;
    start_ = start;
    end_ = Add(start, duration);
}

void TimeRange::SetStart(int t) {
    if (!HasEndTime()) {
        start_ = t;
        type_ = TimeRangeBoundedStart;
    } else if (t < end_) {
        start_ = t;
        end_ = std::max(end_, Add(t, 1));
        type_ = TimeRangeBounded;
    } else {
        type_ = TimeRangeInvalid;
    }
}

void TimeRange::SetEnd(int t) {
    if (!HasStartTime()) {
        end_ = t;
        type_ = TimeRangeBoundedEnd;
    } else if (start_ < t) {
        end_ = std::max(t, Add(start_, 1));
        type_ = TimeRangeBounded;
    } else {
        type_ = TimeRangeInvalid;
    }
}

void TimeRange::ClearStart() {
    switch (type_) {
        case TimeRangeInstant:
        case TimeRangeBounded:
            type_ = TimeRangeBoundedEnd;
            start_ = -1;
            break;
        case TimeRangeBoundedStart:
            SetUnbounded();
            break;
        default:
            break;
    }
}

void TimeRange::ClearEnd() {
    switch (type_) {
        case TimeRangeInstant:
        case TimeRangeBounded:
            type_ = TimeRangeBoundedStart;
            end_ = -1;
            break;
        case TimeRangeBoundedEnd:
            SetUnbounded();
            break;
        default:
            break;
    }
}

void TimeRange::MoveStart(int delta) {
    if (!HasStartTime() || delta == 0) return;
    start_ = Add(start_, delta);
    if (type_ == TimeRangeInstant || type_ == TimeRangeBounded) {
        type_ = end_ <= start_ ? TimeRangeInvalid : TimeRangeBounded;
    }
}

void TimeRange::MoveEnd(int delta) {
    if (!HasEndTime() || delta == 0) return;
    end_ = Add(end_, delta);
    if (type_ == TimeRangeInstant || type_ == TimeRangeBounded) {
        type_ = end_ <= start_ ? TimeRangeInvalid : TimeRangeBounded;
    }
}

void TimeRange::Offset(int delta) {
    if (HasStartTime()) start_ = Add(start_, delta);
    if (HasEndTime()) end_ = Add(end_, delta);
}

bool TimeRange::HasStartTime() const { return TypeHasStart(type_); }

bool TimeRange::HasEndTime() const { return TypeHasEnd(type_); }

bool TimeRange::operator==(const TimeRange& other) const {
    if (type_ != other.type_) return false;
    switch (type_) {
        case TimeRangeInstant:
        case TimeRangeBounded:
            return start_ == other.start_ && end_ == other.end_;
        case TimeRangeBoundedStart:
            return start_ == other.start_;
        case TimeRangeBoundedEnd:
            return end_ == other.end_;
        default:
            return true;
    }
}

bool TimeRange::Contains(int t) const {
    switch (type_) {
        case TimeRangeInvalid:
            return false;
        case TimeRangeInstant:
            return t == start_;
        case TimeRangeBoundedStart:
            return t >= start_;
        case TimeRangeBoundedEnd:
            return t < end_;
        case TimeRangeBounded:
            return start_ <= t && t < end_;
        default:
            return true;
    }
}

bool TimeRange::ContainsFrame(int frame, double frameLength) const {
    const double f = frame;
    switch (type_) {
        case TimeRangeInvalid:
            return false;
        case TimeRangeInstant:
            return f == FrameOf(start_, frameLength);
        case TimeRangeBoundedStart:
            return f >= FrameOf(start_, frameLength);
        case TimeRangeBoundedEnd:
            return f < FrameOf(end_, frameLength);
        case TimeRangeBounded:
            return f >= FrameOf(start_, frameLength) && f < FrameOf(end_, frameLength);
        default:
            return true;
    }
}

bool TimeRange::Overlaps(const TimeRange& other) const {
    if (type_ == TimeRangeInvalid || other.type_ == TimeRangeInvalid) return false;
    if (type_ == TimeRangeUnbounded || other.type_ == TimeRangeUnbounded) return true;
    if (type_ == TimeRangeInstant && other.type_ == TimeRangeInstant) return start_ == other.start_;
    if (HasStartTime() && other.HasEndTime() && start_ >= other.end_) return false;
    if (HasEndTime() && other.HasStartTime() && end_ <= other.start_) return false;
    return true;
}

bool TimeRange::IsBefore(const TimeRange& other) const {
    return HasEndTime() && other.HasStartTime() && other.start_ >= end_;
}

bool TimeRange::IsAfter(const TimeRange& other) const {
    return HasStartTime() && other.HasEndTime() && start_ >= other.end_;
}

TimeRange TimeRange::Span(const TimeRange& other) const {
    if (type_ == TimeRangeInvalid) return other;
    if (other.type_ == TimeRangeUnbounded) return other;
    if (other.type_ == TimeRangeInvalid) return *this;
    if (type_ == TimeRangeUnbounded) return *this;
    if (*this == other) return other;

    const bool hasStart = HasStartTime() && other.HasStartTime();
    const bool hasEnd = HasEndTime() && other.HasEndTime();
    TimeRange result;
    if (hasStart && hasEnd) {
        const int start = std::min(start_, other.start_);
        const int end = std::max(end_, other.end_);
        if (end <= start) {
            result.type_ = TimeRangeInvalid;
            result.start_ = start;
        } else {
            result.SetBounded(start, end);
        }
    } else if (hasStart) {
        result.type_ = TimeRangeBoundedStart;
        result.start_ = std::min(start_, other.start_);
    } else if (hasEnd) {
        result.type_ = TimeRangeBoundedEnd;
        result.end_ = std::max(end_, other.end_);
    }
    return result;
}

TimeRange TimeRange::Intersect(const TimeRange& other) const {
    if (type_ == TimeRangeInvalid || other.type_ == TimeRangeInvalid) return S_GetInvalid();
    if (type_ == TimeRangeUnbounded) return other;
    if (other.type_ == TimeRangeUnbounded) return *this;
    if (*this == other) return other;
    if (type_ == TimeRangeInstant) {
        if (other.type_ == TimeRangeInstant) return S_GetInvalid();
        if (Overlaps(other)) return *this;
    } else if (other.type_ == TimeRangeInstant && other.Overlaps(*this)) {
        return other;
    }

    const bool hasStart = HasStartTime() || other.HasStartTime();
    const bool hasEnd = HasEndTime() || other.HasEndTime();
    int start = -1;
    if (HasStartTime() && other.HasStartTime()) {
        start = std::max(start_, other.start_);
    } else if (hasStart) {
        start = HasStartTime() ? start_ : other.start_;
    }
    int end = -1;
    if (HasEndTime() && other.HasEndTime()) {
        end = std::min(end_, other.end_);
    } else if (hasEnd) {
        end = HasEndTime() ? end_ : other.end_;
    }

    TimeRange result;
    if (hasStart && hasEnd) {
        if (start >= end) return S_GetInvalid();
        result.type_ = TimeRangeBounded;
        result.start_ = start;
        result.end_ = end;
    } else if (hasStart) {
        result.type_ = TimeRangeBoundedStart;
        result.start_ = start;
    } else if (hasEnd) {
        result.type_ = TimeRangeBoundedEnd;
        result.end_ = end;
    } else {
        return S_GetInvalid();
    }
    return result;
}

std::string TimeRange::ToString() const {
    switch (type_) {
        case TimeRangeInvalid:
            return "[invalid]";
        case TimeRangeUnbounded:
            return "[open]";
        case TimeRangeBoundedStart:
            return "[" + TimeTextFromSeconds(start_) + ",open]";
        case TimeRangeBoundedEnd:
            return "[open," + TimeTextFromSeconds(end_) + "]";
        case TimeRangeInstant:
        case TimeRangeBounded:
            return "[" + TimeTextFromSeconds(start_) + "," + TimeTextFromSeconds(end_) + "]";
        default:
            return "<invalid>";
    }
}

TimeRange TimeRange::FromString(std::string_view text, const TimeRange& fallback) {
    if (text.empty()) return fallback;
    std::string inner;
    if (text.front() == '[') {
        if (text.size() < 2 || text.back() != ']') return fallback;
        inner = Utf8String::ToLower(text.substr(1, text.size() - 2));
    } else {
        if (text.back() == ']') return fallback;
        inner = std::string(text);
    }

    if (inner.empty() || inner == "open") return S_GetUnbounded();
    if (inner == "invalid") return S_GetInvalid();

    std::vector<std::string> parts;
    ParseStringList(inner, ',', "", parts);
    if (parts.size() != 2) return fallback;

    const bool startOpen = parts[0].empty() || parts[0] == "open";
    const bool endOpen = parts[1].empty() || parts[1] == "open";
    TimeRange result;
    if (startOpen && endOpen) return result;
    if (startOpen) {
        result.type_ = TimeRangeBoundedEnd;
        result.end_ = SecondsFromTimeText(parts[1], 0);
    } else if (endOpen) {
        result.type_ = TimeRangeBoundedStart;
        result.start_ = SecondsFromTimeText(parts[0], 0);
    } else {
        const int start = SecondsFromTimeText(parts[0], 0);
        const int end = SecondsFromTimeText(parts[1], 0);
        if (start == end) {
            result.SetInstant(start);
        } else {
            result.SetBounded(start, end);
        }
    }
    return result;
}

bool TimeRange::ReadXml(const xml::Group* group) {
    SetUnbounded();
    if (group == nullptr) return false;
    type_ = TypeOfKey(group->GetString("TimeRangeType", "TimeRangeUnbounded"));
    start_ = SecondsFromTimeText(group->GetString("BoundedStartTime", ""), 0);
    end_ = SecondsFromTimeText(group->GetString("BoundedEndTime", ""), 0);
    return true;
}

void TimeRange::WriteXml(xml::Group* group) const {
    if (group == nullptr) return;
    group->AddElement(std::make_unique<xml::Element>("TimeRangeType", std::string(KeyOfType(type_))));
    group->AddElement(std::make_unique<xml::Element>("BoundedStartTime", TimeTextFromSeconds(start_)));
    group->AddElement(std::make_unique<xml::Element>("BoundedEndTime", TimeTextFromSeconds(end_)));
}

const EnumStringTable& GetTimeRangeTypeEnumTable() {
    static const EnumStringTable table = [] {
        EnumStringTable t;
        t.AddWithDisplayName(TimeRangeInvalid, "TimeRangeInvalid", "Invalid");
        t.AddWithDisplayName(TimeRangeUnbounded, "TimeRangeUnbounded", "Unbounded");
        t.AddWithDisplayName(TimeRangeInstant, "TimeRangeInstant", "Instant");
        t.AddWithDisplayName(TimeRangeBounded, "TimeRangeBounded", "Bounded");
        t.AddWithDisplayName(TimeRangeBoundedStart, "TimeRangeBoundedStart", "Bounded Start");
        t.AddWithDisplayName(TimeRangeBoundedEnd, "TimeRangeBoundedEnd", "Bounded End");
        t.SetDefaultValue(TimeRangeInvalid);
        t.SetDefaultKey("TimeRangeInvalid");
        return t;
    }();
    return table;
}
