#pragma once

#include "math/TimeRange.h"

#include <vector>

// A set of seconds made of time ranges. The operations that build and combine
// sets keep the ranges in ascending order, without overlaps, and join ranges
// that touch. All time is exactly one Unbounded range; no time is the empty
// set. A set built from one range holds it as given, even an Invalid one,
// which makes the set not valid.
class TimeRangeSet {
public:
    TimeRangeSet() = default;
    explicit TimeRangeSet(const TimeRange& range);

    static const TimeRangeSet& S_GetEmpty();
    static const TimeRangeSet& S_GetUnbounded();

    static TimeRangeSet UnionOf(const TimeRange& a, const TimeRange& b);
    static TimeRangeSet UnionOf(const std::vector<TimeRange>& ranges);
    static TimeRangeSet IntersectionOf(const TimeRange& a, const TimeRange& b);
    static TimeRangeSet IntersectionOf(const std::vector<TimeRange>& ranges);
    static TimeRangeSet ComplementOf(const TimeRange& range);

    const std::vector<TimeRange>& GetRanges() const { return ranges_; }

    void Clear() { ranges_.clear(); }
    // Holds the range alone; an Invalid range leaves the set empty.
    void Set(const TimeRange& range);
    void SetUnbounded();
    void Add(const TimeRange& range);
    void Add(const TimeRangeSet& other);
    // A set holding an Invalid range is left as it is.
    void IntersectRange(const TimeRange& range);
    void Intersect(const TimeRangeSet& other);
    // A set holding an Invalid range counts as empty here.
    void Complement();
    void Offset(int delta);
    void ClearStart();
    void ClearEnd();

    // The first range's start and the last range's end fields, -1 when empty.
    int GetStart() const;
    int GetEnd() const;
    // One range covering the whole set; Invalid for an empty set.
    TimeRange GetExtent() const;
    bool HasStartTime() const;
    bool HasEndTime() const;
    bool HasAnyBound() const;
    bool IsBounded() const;
    bool IsInstant() const;
    bool IsUnbounded() const;
    bool IsValid() const;
    bool Contains(int t) const;
    bool operator==(const TimeRangeSet& other) const { return ranges_ == other.ranges_; }

    // One child group per range, "TimeRange0", "TimeRange1", ...; reading
    // places each by the index in its name. A child without a usable index
    // empties the set and fails; a null group fails and changes nothing.
    bool ReadXml(const xml::Group* group);
    void WriteXml(xml::Group* group) const;

private:
    bool HoldsInvalid() const;
    // Replaces the ranges with the given ordered ones, joining touching neighbours.
    void Rebuild(const std::vector<TimeRange>& ordered);

    std::vector<TimeRange> ranges_;
};
