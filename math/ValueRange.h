#pragma once

namespace xml {
class Group;
}

// Which ends bound a value range; the numbers are stored in project files.
enum ValueRangeType : int {
    ValueRangeInvalid = 0,
    ValueRangeUnbounded = 1,
    ValueRangeBoundedMin = 2,
    ValueRangeBoundedMax = 3,
    ValueRangeBounded = 4,
};

// An interval of measurements (speeds, densities): minimum inclusive,
// maximum exclusive. An end the kind does not use keeps whatever it held
// (-1 when unset). A NaN value passes every range.
class EnumStringTable;

class ValueRange {
public:
    ValueRange() = default;
    ValueRange(float minimum, float maximum);

    static const ValueRange& S_GetInvalid();
    // Keys, display texts and defaults of the range kinds (no context).
    static const EnumStringTable& S_GetTypeTable();
    static const ValueRange& S_GetUnbounded();

    int GetType() const { return type_; }
    float GetMinimum() const { return minimum_; }
    float GetMaximum() const { return maximum_; }

    // Bounded with 0 <= minimum <= maximum: a minimum above the maximum
    // becomes 0, a negative one 0, and the maximum is raised to the minimum.
    void SetBounded(float minimum, float maximum);
    // On a range with the other end: SetBounded. Otherwise the one end is
    // stored as given.
    void SetMinimum(float value);
    void SetMaximum(float value);
    // Both ends -1; the kind stays.
    void ResetBounds();

    bool Contains(float value) const;
    // Kinds equal and both ends equal as floats (a NaN end never is).
    bool operator==(const ValueRange& other) const;

    // "ValueRangeType", "BoundedMin", "BoundedMax" (six decimals). Reading
    // sets both ends to -1 first, takes a missing kind as BoundedMin and
    // stores what it finds without checks. Both false only for a null group.
    bool ReadXml(const xml::Group* group);
    bool WriteXml(xml::Group* group) const;

private:
    int type_ = ValueRangeUnbounded;
    float minimum_ = -1;
    float maximum_ = -1;
};
