#pragma once

#include "model/ObjectTables.h"
#include "model/SimObject.h"

#include <memory>
#include <string>

// A token that agents can be given and lose during a run (object type 3,
// "Token"). It carries only its identity and the common object attributes;
// tests, filters and queries ask about it by id.
class NamedToken : public SimObject {
    PX_OBJECT_TABLE(NamedToken, NamedToken)

public:
    NamedToken(const px::GlobalID& globalId, int id, const std::string& name);
    // A token made from a name alone: null GlobalID, id -1.
    explicit NamedToken(const std::string& name);
    ~NamedToken() override;

    // A new token without name, GlobalID (null) or id (-1).
    std::unique_ptr<SimObject> Clone() const override;
    int GetObjectType() const override;
};
