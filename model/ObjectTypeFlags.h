#pragma once

#include "model/ObjectFilter.h"

#include <cstdint>

// Fixed facts about each kind of object, as a constant 16-bit set per
// (object type, subtype). Trait N is bit N + 1. Bit 0 marks a listed pair;
// unlisted pairs share the fallback set 0x2000. The traits read:
//   7 (bit 8)   persistent project object: unique indexed names, initialised
//               and compiled with the project, recorded, collection member
//   1 (bit 2)   part of the simulation's copy of the project
//   8 (bit 9)   event that creates agents
//   9, 10, 11   map, table and graph query
//   13 (bit 14) kind available only with product capability 4
// Traits 0, 2 to 6 and 12 are carried but read by nothing.
class ObjectTypeFlags {
public:
    // The fallback set: bit 13 only.
    constexpr ObjectTypeFlags() : bits_(0x2000) {}
    constexpr explicit ObjectTypeFlags(std::uint16_t bits) : bits_(bits) {}

    constexpr std::uint16_t GetBits() const { return bits_; }
    constexpr bool TestBit(int bit) const { return bit >= 0 && bit < 16 && ((bits_ >> bit) & 1u) != 0; }
    constexpr bool HasTrait(int trait) const { return TestBit(trait + 1); }

    constexpr bool TestBit1() const { return TestBit(1); }
    constexpr bool TestBit2() const { return TestBit(2); }
    constexpr bool TestBit3() const { return TestBit(3); }
    constexpr bool TestBit4() const { return TestBit(4); }
    constexpr bool TestBit5() const { return TestBit(5); }
    constexpr bool TestBit6() const { return TestBit(6); }
    constexpr bool TestBit7() const { return TestBit(7); }
    constexpr bool TestBit8() const { return TestBit(8); }
    constexpr bool TestBit9() const { return TestBit(9); }
    constexpr bool TestBit10() const { return TestBit(10); }
    constexpr bool TestBit11() const { return TestBit(11); }
    constexpr bool TestBit12() const { return TestBit(12); }
    constexpr bool TestBit13() const { return TestBit(13); }
    constexpr bool TestBit14() const { return TestBit(14); }

private:
    std::uint16_t bits_;
};

// The constant set of the pair; every unlisted pair answers the one fallback
// set. Any thread; no allocation.
const ObjectTypeFlags& GetObjectTypeFlags(int type, int subtype);
// The set of the object's type and subtype; object must not be null.
const ObjectTypeFlags& GetObjectTypeFlags(const SimObject* object);

// Passes a given object whose kind has trait N.
template <int N>
struct HasTrait : ObjectFilterPolicy<HasTrait<N>> {
    static_assert(N >= 0 && N < 15, "traits 0 to 14");
    static bool S_IncludeObject(const SimObject* object) {
        return object != nullptr && GetObjectTypeFlags(object).HasTrait(N);
    }
};

// Whether the running product offers the kind: capability 4, or a kind
// without trait 13. False for a null object.
bool IsObjectKindAvailable(const SimObject* object);
bool IsKindAvailable(int type, int subtype);

// The static type identity of a concrete class: subtype -1 stands for the
// whole type. Classes answer it through S_GetTypeIdentity().
struct ObjectTypeIdentity {
    int type = -1;
    int subtype = -1;
    friend constexpr bool operator==(const ObjectTypeIdentity&, const ObjectTypeIdentity&) = default;
};
