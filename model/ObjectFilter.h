#pragma once

#include "model/SimObject.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Predicates over project objects: which objects an attribute may reference,
// a group may hold or an operation takes part in. Each kind is a class with a
// static S_IncludeObject holding its whole test; the templates compose those
// tests at compile time, so a composed filter is one flat test. Filters are
// held as std::shared_ptr<ObjectFilter>; the stateless ones are shared.
// Every template and leaf test fails a null object; only IsAlwaysTrue and an
// IsAllOf over an empty list pass it.

class ObjectFilter {
public:
    virtual ~ObjectFilter();
    // The base passes every object that is given.
    virtual bool Includes(const SimObject* object) const;
    // The member suffix: the translated source text with a "." in front (an
    // empty text stays empty; one that begins with "." is kept as it is).
    virtual std::string GetDisplayText() const;
    // Untranslated suffix text and its context; empty in the base.
    virtual const std::string& GetDisplayTextSource() const;
    virtual const std::string& GetDisplayContext() const;
};

// Makes a policy class (one with a static S_IncludeObject) a filter.
template <class Policy>
class ObjectFilterPolicy : public ObjectFilter {
public:
    bool Includes(const SimObject* object) const override { return Policy::S_IncludeObject(object); }
};

template <int N>
struct IsObjectOfType : ObjectFilterPolicy<IsObjectOfType<N>> {
    static bool S_IncludeObject(const SimObject* object) {
        return object != nullptr && SimObject::CallGetObjectType(object) == N;
    }
};

template <int N, int M>
struct IsObjectOfTypeAndSubtype : ObjectFilterPolicy<IsObjectOfTypeAndSubtype<N, M>> {
    static bool S_IncludeObject(const SimObject* object) {
        return object != nullptr && SimObject::CallGetObjectType(object) == N &&
               SimObject::CallGetObjectSubType(object) == M;
    }
};

template <class F>
struct IsValidAndNot : ObjectFilterPolicy<IsValidAndNot<F>> {
    static bool S_IncludeObject(const SimObject* object) { return object != nullptr && !F::S_IncludeObject(object); }
};

template <class A, class B>
struct IsBoth : ObjectFilterPolicy<IsBoth<A, B>> {
    static bool S_IncludeObject(const SimObject* object) {
        return A::S_IncludeObject(object) && B::S_IncludeObject(object);
    }
};

template <class A, class B>
struct IsEither : ObjectFilterPolicy<IsEither<A, B>> {
    static bool S_IncludeObject(const SimObject* object) {
        return A::S_IncludeObject(object) || B::S_IncludeObject(object);
    }
};

template <class A, class B, class C>
struct IsAllOf3 : ObjectFilterPolicy<IsAllOf3<A, B, C>> {
    static bool S_IncludeObject(const SimObject* object) {
        return A::S_IncludeObject(object) && B::S_IncludeObject(object) && C::S_IncludeObject(object);
    }
};

template <class A, class B, class C, class D>
struct IsAllOf4 : ObjectFilterPolicy<IsAllOf4<A, B, C, D>> {
    static bool S_IncludeObject(const SimObject* object) {
        return A::S_IncludeObject(object) && B::S_IncludeObject(object) && C::S_IncludeObject(object) &&
               D::S_IncludeObject(object);
    }
};

template <class A, class B, class C>
struct IsAnyOf3 : ObjectFilterPolicy<IsAnyOf3<A, B, C>> {
    static bool S_IncludeObject(const SimObject* object) {
        return A::S_IncludeObject(object) || B::S_IncludeObject(object) || C::S_IncludeObject(object);
    }
};

// Whether object is a group and test passes at least one of the members
// that its member walk visits (every member is visited). False for null, for
// an object that is not a group and for a group outside a store.
bool AnyGroupMemberPasses(const SimObject* object, bool (*test)(const SimObject*));

// A group with a member that F passes; member groups count only when F
// passes them, their own members are not looked at.
template <class F>
struct IsGroupMatching : ObjectFilterPolicy<IsGroupMatching<F>> {
    static bool S_IncludeObject(const SimObject* object) { return AnyGroupMemberPasses(object, &F::S_IncludeObject); }
};

// F itself, or else a group with a member that F passes.
template <class F>
struct IsObjectOrGroupMatching : ObjectFilterPolicy<IsObjectOrGroupMatching<F>> {
    static bool S_IncludeObject(const SimObject* object) {
        return F::S_IncludeObject(object) || IsGroupMatching<F>::S_IncludeObject(object);
    }
};

// A circulation element (link, path, stair, escalator, ramp), reached
// through the scene-object, actor and family views; null never passes.
struct IsCEActor : ObjectFilterPolicy<IsCEActor> {
    static bool S_IncludeObject(const SimObject* object);
};

// A network actor, reached the same way.
struct IsNetworkActor : ObjectFilterPolicy<IsNetworkActor> {
    static bool S_IncludeObject(const SimObject* object);
};

// A walkable actor (floor, link, path, stair, escalator, ramp, wait space,
// elevator), reached the same way.
struct IsWalkableActor : ObjectFilterPolicy<IsWalkableActor> {
    static bool S_IncludeObject(const SimObject* object);
};

// A walkable actor that holds its walkable surface (paths and elevators
// have none).
struct IsWalkableSurface : ObjectFilterPolicy<IsWalkableSurface> {
    static bool S_IncludeObject(const SimObject* object);
};

// A gate: the object's CEActorAttr::GateEnabled reads true (an object
// without that attribute is no gate).
struct IsGate : ObjectFilterPolicy<IsGate> {
    static bool S_IncludeObject(const SimObject* object);
};

// An object with a scene-object view.
struct IsSceneObject : ObjectFilterPolicy<IsSceneObject> {
    static bool S_IncludeObject(const SimObject* object);
};

// An object that has a Visible attribute, whatever its value.
struct IsVisibleSupported : ObjectFilterPolicy<IsVisibleSupported> {
    static bool S_IncludeObject(const SimObject* object);
};

// A scene object whose body's first geometry can be transformed; a later
// transformable geometry does not count.
struct IsTransformable : ObjectFilterPolicy<IsTransformable> {
    static bool S_IncludeObject(const SimObject* object);
};

// An object is given and counts as enabled: its Enabled value is true, or
// it has no Enabled attribute.
inline bool IsNonNullAndEnabled(const SimObject* object) { return object != nullptr && object->IsEnabled(); }

// A portal (or a class derived from one) that agents may leave by: any
// network behaviour but "Entrance only", as frozen at compile once compiled.
struct IsPortalExit : ObjectFilterPolicy<IsPortalExit> {
    static bool S_IncludeObject(const SimObject* object);
};

// The object's Enabled value; an object without it counts as enabled.
struct IsObjectEnabled : ObjectFilterPolicy<IsObjectEnabled> {
    static bool S_IncludeObject(const SimObject* object) { return IsNonNullAndEnabled(object); }
};

// F with a member suffix of its own (context "ctxCollectionMemberSuffix"
// unless another is given).
template <class F>
class ObjectFilterWithDisplayText : public F {
public:
    explicit ObjectFilterWithDisplayText(std::string text, std::string context = "ctxCollectionMemberSuffix")
        : text_(std::move(text)), context_(std::move(context)) {}
    const std::string& GetDisplayTextSource() const override { return text_; }
    const std::string& GetDisplayContext() const override { return context_; }

private:
    std::string text_;
    std::string context_;
};

// Every object, null included. One shared instance stands in wherever an
// attribute gives no filter.
class IsAlwaysTrue : public ObjectFilter {
public:
    static bool S_IncludeObject(const SimObject*) { return true; }
    bool Includes(const SimObject* object) const override;
    static const std::shared_ptr<ObjectFilter>& S_GetShared();
};

class IsAlwaysFalse : public ObjectFilter {
public:
    static bool S_IncludeObject(const SimObject*) { return false; }
    bool Includes(const SimObject* object) const override;
};

// Filters chosen at run time. A null entry of the list passes everything,
// as a missing filter does everywhere.
class ObjectFilterList : public ObjectFilter {
public:
    using Filters = std::vector<std::shared_ptr<ObjectFilter>>;

    ObjectFilterList() = default;
    explicit ObjectFilterList(Filters filters) : filters_(std::move(filters)) {}
    void AddFilter(std::shared_ptr<ObjectFilter> filter) { filters_.push_back(std::move(filter)); }
    const Filters& GetFilters() const { return filters_; }

protected:
    static bool Passes(const std::shared_ptr<ObjectFilter>& filter, const SimObject* object) {
        return !filter || filter->Includes(object);
    }

    Filters filters_;
};

// Every filter passes (an empty list passes everything, null included).
class IsAllOf : public ObjectFilterList {
public:
    using ObjectFilterList::ObjectFilterList;
    bool Includes(const SimObject* object) const override;
};

// At least one filter passes (an empty list passes nothing).
class IsAnyOf : public ObjectFilterList {
public:
    using ObjectFilterList::ObjectFilterList;
    bool Includes(const SimObject* object) const override;
};

// A given object that no filter passes.
class IsValidAndNoneOf : public ObjectFilterList {
public:
    using ObjectFilterList::ObjectFilterList;
    bool Includes(const SimObject* object) const override;
};
