#include "model/scene/Handle.h"

OverlayItem::OverlayItem(geometry::GeometryHandle&& shape, const Color& firstColor)
    : geometry(std::move(shape)), color(firstColor) {}

OverlayItem::OverlayItem(geometry::GeometryHandle&& shape, const Color& firstColor, const Color& second)
    : geometry(std::move(shape)), color(firstColor), secondColor(second) {}

OverlayItem::OverlayItem(geometry::GeometryHandle&& shape, bool firstFlag, const Color& firstColor, bool isPickable,
                         const Color& second)
    : geometry(std::move(shape)), drawFlag(firstFlag), color(firstColor), pickable(isPickable), secondColor(second) {}

int HandleMap::GetCount(int kinds) const {
    int count = 0;
    for (const auto& [kind, list] : slots_) {
        if ((kind & kinds) != 0) count += static_cast<int>(list.size());
    }
    return count;
}

bool HandleMap::HasKind(int kinds) const {
    for (const auto& entry : slots_) {
        if ((entry.first & kinds) != 0) return true;
    }
    return false;
}

void HandleMap::Resize(int kind, int count) {
    if (count < 0) {
        slots_.erase(kind);
        return;
    }
    std::vector<HandlePtr>& list = slots_[kind];
    list.clear();
    list.resize(static_cast<std::size_t>(count));
}

void HandleMap::Set(int kind, int index, HandlePtr handle) {
    const auto found = slots_.find(kind);
    if (found == slots_.end() || index < 0 || index >= static_cast<int>(found->second.size())) return;
    found->second[static_cast<std::size_t>(index)] = std::move(handle);
}

const HandlePtr& HandleMap::Get(int kind, int index) const {
    const auto found = slots_.find(kind);
    if (found == slots_.end() || index < 0 || index >= static_cast<int>(found->second.size())) return S_EmptySlot();
    return found->second[static_cast<std::size_t>(index)];
}

bool HandleMap::HasEmptySlot() const {
    for (const auto& entry : slots_) {
        for (const HandlePtr& slot : entry.second) {
            if (!slot) return true;
        }
    }
    return false;
}

void HandleMap::ClearKinds(int kinds) {
    for (auto& [kind, list] : slots_) {
        if ((kind & kinds) != 0) list.clear();
    }
}

void HandleMap::ForEachBuilt(int kinds, int objectId,
                             const std::function<void(const geometry::ComponentID&, const Handle&)>& fn) const {
    for (const auto& [kind, list] : slots_) {
        if ((kind & kinds) == 0) continue;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i]) fn(geometry::ComponentID(objectId, kind, -1, static_cast<int>(i)), *list[i]);
        }
    }
}

const HandlePtr& HandleMap::S_EmptySlot() {
    static const HandlePtr empty;
    return empty;
}
