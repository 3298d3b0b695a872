#pragma once

#include <memory>
#include <set>

class ObjectFilter;

// The pick options the scene view passes to every object's picking, built
// from its display settings. Everything is off or empty on construction.
struct PickFilter {
    // Set by the view when its object render type is 1.
    bool renderTypeOne = false;
    // Agents on floors hidden in playback are not pickable.
    bool hideAgentsOnHiddenFloors = false;
    // A view state flag that some object kinds' picking reads.
    bool viewStateFlag = false;
    bool drawCustomAvatars = false;
    bool drawAnimatedAvatars = false;
    bool scaleAvatarsByRadius = false;
    // Restricts which objects can be picked; empty for all.
    std::shared_ptr<ObjectFilter> objectFilter;
    std::set<int> keys;
};
