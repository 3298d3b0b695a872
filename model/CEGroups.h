#pragma once

#include "model/GroupObject.h"
#include "model/ObjectTables.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class CEActor;

// The shared part of the two groups of circulation elements: perimeters and
// route banks. Members are the circulation elements of the store that the
// member list names; the list may name others, which every query skips.
// Compiled, the group answers from the members it resolved then.
class CEGroupObject : public TwoWayGroupObject {
public:
    CEGroupObject(const px::GlobalID& globalId, int id, const std::string& name);
    ~CEGroupObject() override;

    void Fini() override;
    // Resolves the members; logs the group's empty-group line when none
    // resolves (the compile still succeeds).
    bool CompileForSimulation(const Settings* settings) override;
    bool DeleteCompile() override;

    void ForEachMemberGlobalID(const GlobalIDFunction& function) const override;
    void ForEachMember(const MemberFunction& function) const override;
    // The member attribute's own filter: circulation elements only.
    bool CanHaveMember(const SimObject* object) const override;

    // Appends; answers how many.
    int GetAllMembers(std::vector<CEActor*>& out) const;
    int GetAllMemberIDs(std::vector<int>& out) const;
    bool IsMemberGlobalID(const px::GlobalID& id) const;
    bool IsMember(int objectId) const;
    bool IsMember(const SimObject* object) const;

protected:
    // The element of the store that id names, or null.
    CEActor* FindElement(const px::GlobalID& id) const;
    // "Perimeter %1 is empty." or "Route bank %1 is empty." with its context.
    virtual void LogEmpty() const = 0;

private:
    std::map<int, CEActor*> compiledMembers_;
};

// Circulation elements whose channels carry the perimeter's id; the
// elements name it in CEActorAttr::Perimeters.
class Perimeter : public CEGroupObject {
    PX_OBJECT_TABLE(Perimeter, Perimeter)

public:
    Perimeter(const px::GlobalID& globalId, int id, const std::string& name);
    ~Perimeter() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetGroupType() const override { return GroupPerimeter; }
    int GetMemberAttributeID() const override;
    // The element's Perimeters gains (once) or loses this perimeter.
    void AddMemberReference(const px::GlobalID& id) override;
    void RemoveMemberReference(const px::GlobalID& id) override;

protected:
    void LogEmpty() const override;
};

// Circulation elements the route network treats as one bank; each element
// names at most one bank, in CEActorAttr::Bank. A bank that takes an
// element overwrites the bank it named; that bank keeps listing it.
class RouteBank : public CEGroupObject {
    PX_OBJECT_TABLE(RouteBank, RouteBank)

public:
    RouteBank(const px::GlobalID& globalId, int id, const std::string& name);
    ~RouteBank() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetGroupType() const override { return GroupRouteBank; }
    int GetMemberAttributeID() const override;
    // The element's Bank becomes this bank.
    void AddMemberReference(const px::GlobalID& id) override;
    // The element's Bank is reset while it names this bank.
    void RemoveMemberReference(const px::GlobalID& id) override;

protected:
    void LogEmpty() const override;
};
