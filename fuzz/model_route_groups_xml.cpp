// Route networks, perimeters and route banks read from their XML groups,
// loose and inside a store beside a floor, two stairs and a zone that their
// lists may name; then started, their member filters built and asked,
// compiled and undone, and written and read again (a group read whole
// reads back equal).

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "attributes/Attribute.h"
#include "core/Exception.h"
#include "core/XmlDocument.h"
#include "model/CEGroups.h"
#include "model/Network.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/Settings.h"
#include "model/Zone.h"
#include "model/actors/FloorActor.h"
#include "model/actors/StairActor.h"
#include "model/attrs/CEActorAttr.h"
#include "model/attrs/NetworkAttr.h"
#include "model/attrs/PerimeterAttr.h"
#include "model/attrs/RouteBankAttr.h"

#include <memory>
#include <string>
#include <vector>

namespace {

px::GlobalID SeedId(unsigned char n) {
    px::GlobalID::Bytes bytes{};
    bytes[0] = 0x5c;
    bytes[6] = 0x40;
    bytes[15] = n;
    return px::GlobalID(bytes);
}

// The name is read from the group's own name, so it is written under it.
template <class T>
void RoundTrip(const T& object) {
    if (object.GetName().empty()) return;
    xml::Group written(object.GetName());
    if (!object.WriteXml(&written)) return;
    T again(px::GlobalID(), -1, "");
    px::fuzz::Require(again.ReadXml(&written), "a written group reads back");
    px::fuzz::Require(again.IsEqual(&object), "a written group reads back equal");
}

template <class T>
T* AddRead(ObjectDB& store, const xml::Group& source) {
    auto* object = static_cast<T*>(store.AddObject(std::make_unique<T>(px::GlobalID(), -1, "")));
    if (object != nullptr) object->ReadXml(&source);
    return object;
}

void Ask(const ObjectFilter& filter, const std::vector<SimObject*>& objects) {
    filter.Includes(nullptr);
    for (const SimObject* object : objects) filter.Includes(object);
}

void ReadGroup(const xml::Group& source) {
    {
        Network network(px::GlobalID(), -1, "");
        if (network.ReadXml(&source)) RoundTrip(network);
        Perimeter perimeter(px::GlobalID(), -1, "");
        if (perimeter.ReadXml(&source)) RoundTrip(perimeter);
        RouteBank bank(px::GlobalID(), -1, "");
        if (bank.ReadXml(&source)) RoundTrip(bank);
    }

    auto store = std::make_shared<ObjectDB>();
    store->Init();
    std::vector<SimObject*> objects = {
        store->AddObject(std::make_unique<FloorActor>(SeedId(1), 0, "Floor")),
        store->AddObject(std::make_unique<StairActor>(SeedId(2), 1, "Stair")),
        store->AddObject(std::make_unique<StairActor>(SeedId(3), 2, "Other")),
        store->AddObject(std::make_unique<Zone>(SeedId(4), 3, "Zone")),
    };
    Network* network = AddRead<Network>(*store, source);
    Perimeter* perimeter = AddRead<Perimeter>(*store, source);
    RouteBank* bank = AddRead<RouteBank>(*store, source);
    if (network == nullptr || perimeter == nullptr || bank == nullptr) {
        store->Clear();
        return;
    }
    objects.insert(objects.end(), {network, perimeter, bank});
    auto* stair = static_cast<StairActor*>(objects[1]);
    stair->GetAttribute(CEActorAttr::Bank::kAttributeID)->SetValue(bank->GetGlobalID());
    stair->SetPerimeters({perimeter->GetGlobalID(), SeedId(9)});
    Settings settings;
    for (SimObject* object : objects) object->Init(&settings);
    for (int type = 0; type < 5; ++type) {
        network->GetAttribute(NetworkAttr::DefinitionType::kAttributeID)->SetValue(type);
        Ask(*network->GetMemberFilter(), objects);
    }
    for (SimObject* object : {static_cast<SimObject*>(network), static_cast<SimObject*>(perimeter),
                              static_cast<SimObject*>(bank)}) {
        object->CompileForSimulation(&settings);
    }
    Ask(*network->GetMemberFilter(), objects);
    std::vector<int> ids;
    perimeter->GetAllMemberIDs(ids);
    bank->GetAllMemberIDs(ids);
    stair->GetCompiledPerimeterIDs(ids);
    stair->GetBankID();
    for (SimObject* object : objects) object->DeleteCompile();
    bank->SetBaseMemberGlobalIDs({});
    perimeter->SetBaseMemberGlobalIDs({});
    store->Clear();
}

}  // namespace

PX_FUZZ_TARGET(data, size)
{
    px::fuzz::ReadFirstGroups(px::fuzz::AsText(data, size), 6, ReadGroup);
    return 0;
}

PX_FUZZ_SEEDS(out)
{
    out.push_back(px::fuzz::SavedDocument([](xml::Group& root) {
        Network network(SeedId(10), 10, "Network");
        network.GetAttribute(NetworkAttr::DefinitionType::kAttributeID)->SetValue(1);
        network.GetAttribute(NetworkAttr::ByTypeStairs::kAttributeID)->SetValue(false);
        network.GetAttribute(NetworkAttr::ByTypeObjects::kAttributeID)
            ->SetValue(std::vector<px::GlobalID>{SeedId(2), SeedId(4)});
        network.GetAttribute(NetworkAttr::IncludeObjects::kAttributeID)
            ->SetValue(std::vector<px::GlobalID>{SeedId(1), SeedId(4), SeedId(8)});
        network.GetAttribute(NetworkAttr::ExcludeObjects::kAttributeID)
            ->SetValue(std::vector<px::GlobalID>{SeedId(3)});
        network.WriteXml(root.AddGroup("Network"));
        Perimeter perimeter(SeedId(11), 11, "Perimeter");
        perimeter.GetAttribute(PerimeterAttr::BaseMembers::kAttributeID)
            ->SetValue(std::vector<px::GlobalID>{SeedId(2), SeedId(2), SeedId(1)});
        perimeter.WriteXml(root.AddGroup("Perimeter"));
        RouteBank bank(SeedId(12), 12, "Bank");
        bank.GetAttribute(RouteBankAttr::BaseMembers::kAttributeID)
            ->SetValue(std::vector<px::GlobalID>{SeedId(3), SeedId(7)});
        bank.WriteXml(root.AddGroup("Bank"));
    }));
}
