#pragma once

#include "model/ObjectTables.h"
#include "model/SimObject.h"
#include "model/enums/NetworkEnums.h"

#include <memory>
#include <string>

class ObjectFilter;

// A named part of the route network (object type 20). Users consult it only
// through its member filter, built from the definition type and the lists
// and flags that type reads. A built filter never changes; while the
// network is compiled it hands out the one built at compile time, otherwise
// a fresh one per request.
class Network : public SimObject, public NetworkEnums {
    PX_OBJECT_TABLE(Network, Network)

public:
    Network(const px::GlobalID& globalId, int id, const std::string& name);
    ~Network() override;

    std::unique_ptr<SimObject> Clone() const override;
    int GetObjectType() const override;
    // Once; a second call changes nothing.
    bool Init(const Settings* settings) override;
    // Keeps the filter built now for the whole run.
    bool CompileForSimulation(const Settings* settings) override;
    bool DeleteCompile() override;
    // The by-type flags and list apply under type 1, the include list under
    // 2, the exclude list under 3; everything else always.
    using SimObject::IsAttributeEnabled;
    bool IsAttributeEnabled(const Attribute& attribute) const override;

    int GetDefinitionType() const;
    // A new filter from the current values: type 2 the gathered include
    // list (none gathered: nothing passes), type 3 all but the gathered
    // exclude list (none: everything), type 1 network actors by kind and
    // list, any other type everything.
    std::shared_ptr<ObjectFilter> CreateMemberFilter() const;
    // The compiled filter while compiled, else CreateMemberFilter().
    std::shared_ptr<ObjectFilter> GetMemberFilter() const;

private:
    std::shared_ptr<ObjectFilter> compiledFilter_;
};

// "World" in "ctxNetwork": the name of the whole route network where no
// network is given. Translated once.
const std::string& GetWorldNetworkDisplayName();
