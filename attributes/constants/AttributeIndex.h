#pragma once

// Attribute indices: the small integers that identify an attribute class
// within one run. Each attribute class takes one during start-up, in the
// order its constants happen to be made, so the numbers may differ between
// builds: they are used only as keys and compared only for equality, never
// written to a file or shown to a script.
//
//   static inline const int kAttributeID = NextAttributeIndex();
//
// or, for the classes declared with the macros of attributes/AttributeImpl.h,
// an AttributeIndex made among the start-up constants.

// The query attribute classes count from here, so both ranges never meet.
inline constexpr int kQueryAttributeIndexBase = 1000;

// 0, 1, 2, ... one per call.
int NextAttributeIndex();
// kQueryAttributeIndexBase, then one more per call.
int NextQueryAttributeIndex();

// An attribute class's index as a constant object: it takes the next index
// when it is made and reads as an int afterwards. A copy holds the same
// index (it takes no new one).
class AttributeIndex {
public:
    AttributeIndex() : value_(NextAttributeIndex()) {}
    constexpr operator int() const { return value_; }

private:
    int value_;
};
