#pragma once

#include "geometry/ComponentID.h"

#include <cstdint>
#include <memory>
#include <vector>

// The items a selection holds and the record of one selection edit.

// Component kinds are single bits; masks combine them.
struct SelectionEnums {
    enum KindMask : std::int32_t {
        // Every kind: the whole object and the thirteen component kinds.
        KindsAll = 0x3fff,
        // The geometry components, vertex (2) to kind 256.
        KindsGeometry = 510,
        // The flag bits of the mode word: whole object, played-back agent,
        // object handle, process handle.
        KindsModeFlags = 0xe01,
        // Object mode: whole object, agent and object handle.
        KindsObjectMode = 1537,
        // The thirteen component kinds, 2 to 8192.
        KindsComponents = 0x3ffe,
    };
    static constexpr int kKindSetCount = 13;
};

// One selected thing: what, and the order number the selection gave it (a
// larger number was selected later). The whole-object item is {object id,
// 1, -1, -1}; the empty item {-1, 0, -1, -1} has order -1.
struct SelectionItem {
    geometry::ComponentID id;
    std::int32_t order = -1;

    SelectionItem() = default;
    SelectionItem(const geometry::ComponentID& component, std::int32_t number) : id(component), order(number) {}

    static SelectionItem S_WholeObject(int objectId, std::int32_t order) {
        return SelectionItem(geometry::ComponentID(objectId, 1, -1, -1), order);
    }

    bool operator==(const SelectionItem&) const = default;
};

// The order of a kind set's list: order number, then object id, geometry
// index, kind and component index, each as a signed number.
bool SelectionItemLess(const SelectionItem& a, const SelectionItem& b);

// FNV-1a over the four bytes of the geometry index and of the component
// index (lowest byte first), combined as h1 ^ (h2 + 0x9e3779b9 + (h1 << 6) +
// (h1 >> 2)); object id and kind take no part.
std::uint64_t HashComponentID(const geometry::ComponentID& id);

struct ComponentIDHasher {
    std::size_t operator()(const geometry::ComponentID& id) const { return static_cast<std::size_t>(HashComponentID(id)); }
};

// What one edit selected and deselected, in the order the edit met them.
// Never changed after it is made; always held by a shared pointer.
class SelectionChangeData {
public:
    using Ptr = std::shared_ptr<const SelectionChangeData>;

    // Takes over both lists: the caller's are empty afterwards.
    static Ptr S_Create(std::vector<SelectionItem>& added, std::vector<SelectionItem>& removed);
    static Ptr S_CreateEmpty();

    const std::vector<SelectionItem>& GetAdded() const { return added_; }
    const std::vector<SelectionItem>& GetRemoved() const { return removed_; }
    bool IsEmpty() const { return added_.empty() && removed_.empty(); }

private:
    std::vector<SelectionItem> added_;
    std::vector<SelectionItem> removed_;
};
