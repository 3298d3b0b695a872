#include "model/Network.h"

#include "attributes/Attribute.h"
#include "attributes/BoolAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "core/Translator.h"
#include "model/ObjectDB.h"
#include "model/NetworkFilters.h"
#include "model/ObjectFilter.h"
#include "model/actors/NetworkActor.h"
#include "model/attrs/NetworkAttr.h"
#include "model/attrs/SimObjectAttr.h"

#include <vector>

namespace {

namespace NA = NetworkAttr;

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
            return std::make_shared<IsObjectWithID>(ids);
        }
        case NetworkObjectsExclude: {
            const std::vector<int> ids = GatherIDs(*this, NA::ExcludeObjects::kAttributeID);
            if (ids.empty()) return std::make_shared<IsAlwaysTrue>();
            return std::make_shared<IsObjectWithoutID>(ids);
        }
        case NetworkByType: {
            const auto flag = [this](int attributeId) { return GetAttributeData(attributeId).GetBool(); };
            auto filter = std::make_shared<IsMemberOfNetworkByTypeOrID>();
            filter->SetStairs(flag(NA::ByTypeStairs::kAttributeID));
            filter->SetRamps(flag(NA::ByTypeRamps::kAttributeID));
            filter->SetEscalators(flag(NA::ByTypeEscalators::kAttributeID));
            filter->SetElevators(flag(NA::ByTypeElevators::kAttributeID));
            filter->SetPaths(flag(NA::ByTypePaths::kAttributeID));
            filter->SetObjectIDs(GatherIDs(*this, NA::ByTypeObjects::kAttributeID));
            return filter;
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
