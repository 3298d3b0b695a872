#pragma once

#include <string>

class BaseObject;

namespace px {
class GlobalID;
}

// Where project objects are looked up by id, name or GlobalID. Issue texts
// take the container as a shared handle and read the name and type name of
// the objects they name; the project's object store implements it.
class ObjectContainer {
public:
    virtual ~ObjectContainer();
    // Each answers the object, or null.
    virtual BaseObject* GetObject(int id) = 0;
    virtual BaseObject* GetObject(const std::string& name) = 0;
    virtual BaseObject* GetObject(const px::GlobalID& id) = 0;
};
