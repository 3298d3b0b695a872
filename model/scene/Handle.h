#pragma once

#include "geometry/ComponentID.h"
#include "geometry/Geometry.h"
#include "math/Color.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

// One piece of an edit handle: a shape drawn with the object, its colours
// and whether pick rays see it.
struct OverlayItem {
    // Each constructor takes over the caller's reference (left empty).
    OverlayItem(geometry::GeometryHandle&& shape, const Color& color);
    OverlayItem(geometry::GeometryHandle&& shape, const Color& color, const Color& secondColor);
    OverlayItem(geometry::GeometryHandle&& shape, bool firstFlag, const Color& color, bool isPickable,
                const Color& secondColor);

    geometry::GeometryHandle geometry;
    bool drawFlag = true;
    Color color;
    bool pickable = true;
    Color secondColor{1.0F, 0.82F, 0.0F, 1.0F};
};

// An edit handle, built on demand by the object that shows it and kept in
// its body by kind and index. It counts as movable (and in the body's
// centroid) only when movable is set.
struct Handle {
    std::vector<OverlayItem> items;
    bool movable = false;
};

using HandlePtr = std::shared_ptr<Handle>;

// The body's handle store: per handle kind (1024, 2048, 4096, 8192) a list of
// slots; an empty slot is a handle not built yet. Kinds are walked in
// ascending order.
class HandleMap {
public:
    // Slots of every kind k of the store with (k & kinds) != 0.
    int GetCount(int kinds) const;
    bool HasKind(int kinds) const;
    bool IsEmpty() const { return slots_.empty(); }
    // A negative count removes the kind; otherwise its list becomes count
    // empty slots.
    void Resize(int kind, int count);
    // Stores the handle in slot (kind, index) when it exists.
    void Set(int kind, int index, HandlePtr handle);
    // The slot, or a shared empty slot.
    const HandlePtr& Get(int kind, int index) const;
    // Whether a slot of any kind is empty.
    bool HasEmptySlot() const;
    void Clear() { slots_.clear(); }
    // Empties the lists of the kinds; the kinds stay.
    void ClearKinds(int kinds);
    // Every built slot of the kinds with its component {objectId, kind, -1, index}.
    void ForEachBuilt(int kinds, int objectId,
                      const std::function<void(const geometry::ComponentID&, const Handle&)>& fn) const;

    static const HandlePtr& S_EmptySlot();

private:
    std::map<int, std::vector<HandlePtr>> slots_;
};
