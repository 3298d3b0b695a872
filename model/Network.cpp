#include "model/Network.h"

#include "attributes/Attribute.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "core/Translator.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/actors/NetworkActor.h"
#include "model/attrs/NetworkAttr.h"
#include "model/attrs/SimObjectAttr.h"

#include <unordered_set>
#include <vector>

namespace {

namespace NA = NetworkAttr;

using IDSet = std::unordered_set<int>;

// Objects by object id: those in the set, or (inverted) every other object.
// Null never passes.
class IDSetFilter : public ObjectFilter {
public:
    IDSetFilter(const std::vector<int>& ids, bool inverted) : ids_(ids.begin(), ids.end()), inverted_(inverted) {}
    bool Includes(const SimObject* object) const override {
        return object != nullptr && (ids_.count(object->GetID()) != 0) != inverted_;
    }

private:
    IDSet ids_;
    bool inverted_;
};

// Every network actor (object type 0), except the kinds switched off that
// the listed ids do not name.
class ByTypeFilter : public ObjectFilter {
public:
    struct Switches {
        bool stairs = true;
        bool ramps = true;
        bool escalators = true;
        bool elevators = true;
        bool paths = true;
    };

    ByTypeFilter(const Switches& switches, const std::vector<int>& listed)
        : switches_(switches), listed_(listed.begin(), listed.end()) {}

    bool Includes(const SimObject* object) const override {
        if (!IsNetworkActor::S_IncludeObject(object) || SimObject::CallGetObjectType(object) != 0) return false;
        if (IsSwitchedOn(SimObject::CallGetObjectSubType(object))) return true;
        return listed_.count(object->GetID()) != 0;
    }

private:
    bool IsSwitchedOn(int actorType) const {
        switch (actorType) {
            case 6: return switches_.stairs;
            case 5: return switches_.ramps;
            case 7: return switches_.escalators;
            case 24: return switches_.elevators;
            case 19: return switches_.paths;
            default: return true;
        }
    }

    Switches switches_;
    IDSet listed_;
};

constexpr std::uint32_t kEmptyAllowed = 0x40;

}  // namespace

Network::Network(const px::GlobalID& globalId, int id, const std::string& name) : SimObject(globalId, id, name) {
    AddAttributeWithFlags(std::make_unique<NA::DefinitionType>(), 0);
    AddAttributeWithFlags(std::make_unique<SimObjectAttr::Enabled>(BoolAttributeData(true)), 0);
    AddAttributeWithFlags(std::make_unique<NA::ByTypeStairs>(), 0);
    AddAttributeWithFlags(std::make_unique<NA::ByTypeRamps>(), 0);
    AddAttributeWithFlags(std::make_unique<NA::ByTypeEscalators>(), 0);
    AddAttributeWithFlags(std::make_unique<NA::ByTypeElevators>(), 0);
    AddAttributeWithFlags(std::make_unique<NA::ByTypePaths>(), 0);
    AddAttributeWithFlags(std::make_unique<NA::ByTypeObjects>(), kEmptyAllowed);
    AddAttributeWithFlags(std::make_unique<NA::IncludeObjects>(), 0);
    AddAttributeWithFlags(std::make_unique<NA::ExcludeObjects>(), 0);
}

Network::~Network() { compiledFilter_.reset(); }

std::unique_ptr<SimObject> Network::Clone() const {
    return std::make_unique<Network>(px::GlobalID(), -1, std::string());
}

int Network::GetObjectType() const { return 20; }

bool Network::Init(const Settings* settings) { return IsInitialised() || SimObject::Init(settings); }

int Network::GetDefinitionType() const { return GetAttributeData(NA::DefinitionType::kAttributeID).GetInt(); }

bool Network::IsAttributeEnabled(const Attribute& attribute) const {
    if (!SimObject::IsAttributeEnabled(attribute)) return false;
    const int id = attribute.GetID();
    if (id == NA::ByTypeStairs::kAttributeID || id == NA::ByTypeRamps::kAttributeID ||
        id == NA::ByTypeEscalators::kAttributeID || id == NA::ByTypeElevators::kAttributeID ||
        id == NA::ByTypePaths::kAttributeID || id == NA::ByTypeObjects::kAttributeID) {
        return GetDefinitionType() == NetworkByType;
    }
    if (id == NA::IncludeObjects::kAttributeID) return GetDefinitionType() == NetworkObjectsInclude;
    if (id == NA::ExcludeObjects::kAttributeID) return GetDefinitionType() == NetworkObjectsExclude;
    return true;
}

namespace {

// The object ids of the network actors a list names, directly or as group
// members, each once in first-seen order; none outside a store.
std::vector<int> GatherIDs(const SimObject& network, int attributeId) {
    std::vector<int> ids;
    const std::shared_ptr<ObjectDB>& db = network.GetObjectDB();
    const AttributeData& value = network.GetAttributeData(attributeId);
    if (!db || value.GetDataType() != AttributeData::DataTypeVectorGlobalID) return ids;
    std::vector<NetworkActor*> actors;
    db->GatherObjectsFromObjectsOrGroups<NetworkActor>(value.GetVectorGlobalIDRef(), actors);
    ids.reserve(actors.size());
    for (const NetworkActor* actor : actors) ids.push_back(actor->GetID());
    return ids;
}

}  // namespace

std::shared_ptr<ObjectFilter> Network::CreateMemberFilter() const {
    switch (GetDefinitionType()) {
        case NetworkObjectsInclude: {
            const std::vector<int> ids = GatherIDs(*this, NA::IncludeObjects::kAttributeID);
            if (ids.empty()) return std::make_shared<IsAlwaysFalse>();
            return std::make_shared<IDSetFilter>(ids, false);
        }
        case NetworkObjectsExclude: {
            const std::vector<int> ids = GatherIDs(*this, NA::ExcludeObjects::kAttributeID);
            if (ids.empty()) return std::make_shared<IsAlwaysTrue>();
            return std::make_shared<IDSetFilter>(ids, true);
        }
        case NetworkByType: {
            const auto flag = [this](int attributeId) { return GetAttributeData(attributeId).GetBool(); };
            ByTypeFilter::Switches switches;
            switches.stairs = flag(NA::ByTypeStairs::kAttributeID);
            switches.ramps = flag(NA::ByTypeRamps::kAttributeID);
            switches.escalators = flag(NA::ByTypeEscalators::kAttributeID);
            switches.elevators = flag(NA::ByTypeElevators::kAttributeID);
            switches.paths = flag(NA::ByTypePaths::kAttributeID);
            return std::make_shared<ByTypeFilter>(switches, GatherIDs(*this, NA::ByTypeObjects::kAttributeID));
        }
        default:
            return std::make_shared<IsAlwaysTrue>();
    }
}

std::shared_ptr<ObjectFilter> Network::GetMemberFilter() const {
    if (IsCompiled() && compiledFilter_) return compiledFilter_;
    return CreateMemberFilter();
}

bool Network::CompileForSimulation(const Settings* settings) {
    if (IsCompiled()) return true;
    if (!SimObject::CompileForSimulation(settings)) return false;
    compiledFilter_ = CreateMemberFilter();
    return true;
}

bool Network::DeleteCompile() {
    if (!IsCompiled()) return true;
    if (!SimObject::DeleteCompile()) return false;
    compiledFilter_.reset();
    return true;
}

const std::string& GetWorldNetworkDisplayName() {
    static const std::string kName = Translator::Translate("ctxNetwork", "World");
    return kName;
}
