#pragma once

class BaseObject;

namespace px {
class GlobalID;
}

// Where project objects are looked up. Issue texts take the container as a
// shared handle and read the name and type name of the objects they name;
// the project's object store implements it.
class ObjectContainer {
public:
    virtual ~ObjectContainer();
    // The object with that id, or null.
    virtual BaseObject* GetObject(const px::GlobalID& id) = 0;
};
