#pragma once

#include "core/GlobalID.h"
#include "model/ObjectFilter.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class NetworkActor;
class WalkableActor;

// Filters with data of their own: object ids, a network's by-type
// membership, the start of a process chain and the channels of network
// actors. Each user builds its own and holds it through a shared pointer.

// Objects whose id is listed (repeats collapse).
class IsObjectWithID : public ObjectFilter {
public:
    explicit IsObjectWithID(const std::vector<int>& ids);
    bool Includes(const SimObject* object) const override;

private:
    std::unordered_set<int> ids_;
};

// Given objects whose id is not listed.
class IsObjectWithoutID : public ObjectFilter {
public:
    explicit IsObjectWithoutID(const std::vector<int>& ids);
    bool Includes(const SimObject* object) const override;

private:
    std::unordered_set<int> ids_;
};

// Network actors of a network defined by type: stairs, ramps, escalators,
// elevators and paths belong while their flag is set, or when listed; every
// other network actor always belongs.
class IsMemberOfNetworkByTypeOrID : public ObjectFilter {
public:
    bool Includes(const SimObject* object) const override;

    void SetStairs(bool on) { stairs_ = on; }
    void SetRamps(bool on) { ramps_ = on; }
    void SetEscalators(bool on) { escalators_ = on; }
    void SetElevators(bool on) { elevators_ = on; }
    void SetPaths(bool on) { paths_ = on; }
    // An empty list drops the listed objects.
    void SetObjectIDs(const std::vector<int>& ids);

private:
    bool stairs_ = true;
    bool ramps_ = true;
    bool escalators_ = true;
    bool elevators_ = true;
    bool paths_ = true;
    std::shared_ptr<IsObjectWithID> listed_;
};

// Where a process chain starts: a dispatch with sinks and no sources, or a
// server that no dispatch feeds.
class IsProcessStart : public ObjectFilter {
public:
    bool Includes(const SimObject* object) const override;
};

// Whether an actor's incoming (0) or outgoing (1) connections name the
// reference; every connection is visited.
template <int Dir>
struct DirectionChecker {
    static bool S_CheckConnection(const px::GlobalID& reference, const NetworkActor* actor);
};

// The channel filters' common part: the reference and the member suffix
// "Walkables".
class BaseChannelFilter : public ObjectFilter {
public:
    explicit BaseChannelFilter(const px::GlobalID& reference) : reference_(reference) {}
    const std::string& GetDisplayTextSource() const override;
    const std::string& GetDisplayContext() const override;
    const px::GlobalID& GetReference() const { return reference_; }

private:
    px::GlobalID reference_;
};

// T (NetworkActor or WalkableActor) actors connected with the reference in
// direction Dir. Instances exist for both kinds and both directions.
template <class T, int Dir>
class IsObjectWithChannel : public BaseChannelFilter {
public:
    using BaseChannelFilter::BaseChannelFilter;
    bool Includes(const SimObject* object) const override;
    static bool S_IncludeObject(const px::GlobalID& reference, const SimObject* object);
};

// As above, with the reference read as an object or a group of them: the
// first connected candidate passes the object.
template <class T, int Dir>
class IsObjectWithChannelOrGroup : public BaseChannelFilter {
public:
    using BaseChannelFilter::BaseChannelFilter;
    bool Includes(const SimObject* object) const override;
};

// As above, with the tested object also read as a group of T actors.
template <class T, int Dir>
class IsObjectOrGroupWithChannelOrGroup : public BaseChannelFilter {
public:
    using BaseChannelFilter::BaseChannelFilter;
    bool Includes(const SimObject* object) const override;
};

extern template struct DirectionChecker<0>;
extern template struct DirectionChecker<1>;
extern template class IsObjectWithChannel<NetworkActor, 0>;
extern template class IsObjectWithChannel<NetworkActor, 1>;
extern template class IsObjectWithChannel<WalkableActor, 0>;
extern template class IsObjectWithChannel<WalkableActor, 1>;
extern template class IsObjectWithChannelOrGroup<NetworkActor, 0>;
extern template class IsObjectWithChannelOrGroup<NetworkActor, 1>;
extern template class IsObjectWithChannelOrGroup<WalkableActor, 0>;
extern template class IsObjectWithChannelOrGroup<WalkableActor, 1>;
extern template class IsObjectOrGroupWithChannelOrGroup<NetworkActor, 0>;
extern template class IsObjectOrGroupWithChannelOrGroup<NetworkActor, 1>;
extern template class IsObjectOrGroupWithChannelOrGroup<WalkableActor, 0>;
extern template class IsObjectOrGroupWithChannelOrGroup<WalkableActor, 1>;
