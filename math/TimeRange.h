#pragma once

#include <string>
#include <string_view>

namespace xml {
class Group;
}

// Which ends bound a time range. The numbers are stored in project files;
// 5 (Bounded) was added after the one-ended kinds.
enum TimeRangeType : int {
    TimeRangeInvalid = 0,    // no time at all
    TimeRangeUnbounded = 1,  // all time
    TimeRangeInstant = 2,    // one second: start t, end t + 1
    TimeRangeBoundedStart = 3,
    TimeRangeBoundedEnd = 4,
    TimeRangeBounded = 5,
};

// An interval of simulation time in whole seconds: start inclusive, end
// exclusive. A field the type does not use is -1 after the constructors and
// after the operations that clear it; otherwise it keeps whatever it held
// (and is ignored by the comparisons). Type numbers the enumeration does not
// list behave as having neither end.
//
// Arithmetic on the seconds (t + 1, moves, offsets) is done in 64 bits and
// held at the nearest end of the int range, so values read from files never
// overflow.
class EnumStringTable;

// Keys, display texts and defaults of the range types (no context of its own).
const EnumStringTable& GetTimeRangeTypeEnumTable();

class TimeRange {
public:
    TimeRange() = default;
    explicit TimeRange(int instant);
    TimeRange(int start, int end);

    static const TimeRange& S_GetInvalid();
    static const TimeRange& S_GetUnbounded();

    int GetType() const { return type_; }
    int GetStart() const { return start_; }
    int GetEnd() const { return end_; }

    void SetUnbounded();
    void SetInstant(int t);
    // end becomes at least start + 1.
    void SetBounded(int start, int end);
    // end = start + duration, not raised: a negative duration gives an empty range.
    void SetStartAndDuration(int start, int duration);
    // Adds or moves one end; an end that passes the other makes the range Invalid.
    void SetStart(int t);
    void SetEnd(int t);
    void ClearStart();
    void ClearEnd();
    // Moves one existing end; crossing the other end makes the range Invalid.
    void MoveStart(int delta);
    void MoveEnd(int delta);
    // Moves every existing end.
    void Offset(int delta);

    bool HasStartTime() const;
    bool HasEndTime() const;
    // Compares the type and the fields the type uses.
    bool operator==(const TimeRange& other) const;

    bool Contains(int t) const;
    // Frames are numbered floor(t / frameLength + frameLength * 0.49999999);
    // a frame length of 0 puts every time in frame 0.
    bool ContainsFrame(int frame, double frameLength) const;
    // Touching ranges do not overlap.
    bool Overlaps(const TimeRange& other) const;
    bool IsBefore(const TimeRange& other) const;
    bool IsAfter(const TimeRange& other) const;
    // The smallest range covering both.
    TimeRange Span(const TimeRange& other) const;
    // The seconds both cover; Invalid when they share none.
    TimeRange Intersect(const TimeRange& other) const;

    // "[01:00:00,01:30:00]", "[08:00:00,open]", "[open]", "[invalid]".
    std::string ToString() const;
    // The range the text describes, or fallback when the text is malformed.
    // Bracketed text is read case-insensitively; a time that cannot be read
    // counts as 0 seconds.
    static TimeRange FromString(std::string_view text, const TimeRange& fallback);

    // "TimeRangeType", "BoundedStartTime", "BoundedEndTime". Reading first
    // resets to Unbounded and stores what it finds without checks; false
    // only for a null group.
    bool ReadXml(const xml::Group* group);
    void WriteXml(xml::Group* group) const;

private:
    int type_ = TimeRangeUnbounded;
    int start_ = -1;
    int end_ = -1;
};
