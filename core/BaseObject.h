#pragma once

#include <string>

#include "core/GlobalID.h"

// Identity part of every project object: the id valid inside one open
// project, the GlobalID that keys it across saves and results, and its name.
class BaseObject {
public:
    BaseObject(const px::GlobalID& globalId, int id, const std::string& name);
    virtual ~BaseObject();

    virtual void SetID(int id);
    virtual void SetGlobalID(const px::GlobalID& globalId);
    // Overridden where a rename must be announced (the object store's name index).
    virtual void SetName(const std::string& name);
    // Display name of the most specific type.
    virtual std::string GetTypeName() const = 0;

    int GetID() const { return id_; }
    const px::GlobalID& GetGlobalID() const { return globalId_; }
    const std::string& GetName() const { return name_; }

protected:
    BaseObject(const BaseObject&) = default;
    BaseObject& operator=(const BaseObject&) = default;

private:
    int id_;
    px::GlobalID globalId_;
    std::string name_;
};
