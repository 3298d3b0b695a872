// Route networks: the member filter of each definition type, the lists it
// gathers through groups, the filter frozen by compiling, which attributes
// apply under which type, and the whole network's display name.

#include "ModelTestSupport.h"

#include "attributes/AttributeSet.h"
#include "attributes/BoolAttributeData.h"
#include "core/EnumStringTable.h"
#include "attributes/IssueSet.h"
#include "attributes/VectorAttributeData.h"
#include "core/XmlTree.h"
#include "model/Network.h"
#include "model/ObjectDB.h"
#include "model/ObjectFilter.h"
#include "model/Settings.h"
#include "model/Zone.h"
#include "model/actors/BarrierActor.h"
#include "model/actors/FloorActor.h"
#include "model/actors/LinkActor.h"
#include "model/actors/PortalActor.h"
#include "model/actors/RampActor.h"
#include "model/actors/StairActor.h"
#include "model/attrs/NetworkAttr.h"
#include "model/attrs/SimObjectAttr.h"
#include "model/enums/NetworkEnums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using modeltest::AddNamed;
using modeltest::Store;
using Ids = std::vector<px::GlobalID>;
namespace NA = NetworkAttr;

struct Fixture {
    Store store;
    FloorActor* floor = AddNamed<FloorActor>(*store, "F");
    FloorActor* upper = AddNamed<FloorActor>(*store, "U");
    StairActor* stair = AddNamed<StairActor>(*store, "S");
    StairActor* stair2 = AddNamed<StairActor>(*store, "S2");
    RampActor* ramp = AddNamed<RampActor>(*store, "R");
    LinkActor* link = AddNamed<LinkActor>(*store, "L");
    PortalActor* portal = AddNamed<PortalActor>(*store, "P");
    BarrierActor* barrier = AddNamed<BarrierActor>(*store, "B");
    Zone* zone = AddNamed<Zone>(*store, "Z");
    Network* network = AddNamed<Network>(*store, "N");

    void SetType(int type) { network->GetAttribute(NA::DefinitionType::kAttributeID)->SetValue(type); }
    void SetList(int attributeId, const Ids& ids) { network->GetAttribute(attributeId)->SetValue(ids); }
    void SetFlag(int attributeId, bool value) { network->GetAttribute(attributeId)->SetValue(value); }
    // The names of the store's objects the filter admits, in the fixture's order.
    std::string Admitted(const ObjectFilter& filter) const {
        std::string names;
        for (const SimObject* object : std::vector<const SimObject*>{floor, upper, stair, stair2, ramp, link, portal,
                                                                    barrier, zone, network}) {
            if (filter.Includes(object)) names += (names.empty() ? "" : " ") + object->GetName();
        }
        return names;
    }
};

const std::string kNetworkActors = "F U S S2 R L P";
const std::string kEverything = "F U S S2 R L P B Z N";

TEST(Network, ANewNetworkAdmitsEverything) {
    Fixture f;
    EXPECT_EQ(f.network->GetObjectType(), 20);
    EXPECT_EQ(f.store->GetObject<Network>(f.network->GetID()), f.network);
    EXPECT_EQ(f.network->GetDefinitionType(), 0);
    const std::shared_ptr<ObjectFilter> filter = f.network->GetMemberFilter();
    EXPECT_NE(dynamic_cast<IsAlwaysTrue*>(filter.get()), nullptr);
    EXPECT_TRUE(filter->Includes(nullptr));
    EXPECT_EQ(f.Admitted(*filter), kEverything);
    // Nothing cached: every request builds a new filter.
    EXPECT_NE(f.network->CreateMemberFilter(), f.network->CreateMemberFilter());
    // A type the table lacks behaves as 0.
    f.SetType(7);
    EXPECT_NE(dynamic_cast<IsAlwaysTrue*>(f.network->GetMemberFilter().get()), nullptr);

    const std::unique_ptr<SimObject> blank = f.network->Clone();
    EXPECT_EQ(blank->GetGlobalID(), px::GlobalID());
    EXPECT_EQ(blank->GetID(), -1);
    EXPECT_EQ(blank->GetName(), "");
    EXPECT_EQ(static_cast<Network*>(blank.get())->GetDefinitionType(), 0);
    EXPECT_EQ(GetNetworkDefinitionTypeTable().GetKey(0), "NetworkIcludeAll");
    EXPECT_EQ(GetWorldNetworkDisplayName(), "World");
    EXPECT_EQ(&GetWorldNetworkDisplayName(), &GetWorldNetworkDisplayName());
}

TEST(Network, IncludeAndExcludeListsGatherThroughGroups) {
    Fixture f;
    // The zone holds the upper floor and a stair; the network lists the
    // floor, the zone and the stair once more directly.
    f.zone->SetBaseMemberGlobalIDs({f.upper->GetGlobalID(), f.stair->GetGlobalID()});
    f.SetType(2);
    EXPECT_NE(dynamic_cast<IsAlwaysFalse*>(f.network->GetMemberFilter().get()), nullptr);
    EXPECT_EQ(f.Admitted(*f.network->GetMemberFilter()), "");
    f.SetList(NA::IncludeObjects::kAttributeID,
              {f.floor->GetGlobalID(), f.zone->GetGlobalID(), f.stair->GetGlobalID(), px::GlobalID::Generate()});
    EXPECT_EQ(f.Admitted(*f.network->GetMemberFilter()), "F U S");
    EXPECT_FALSE(f.network->GetMemberFilter()->Includes(nullptr));
    // Objects that are not network actors never count, even when listed.
    f.SetList(NA::IncludeObjects::kAttributeID, {f.barrier->GetGlobalID()});
    EXPECT_EQ(f.Admitted(*f.network->GetMemberFilter()), "");

    f.SetType(3);
    EXPECT_NE(dynamic_cast<IsAlwaysTrue*>(f.network->GetMemberFilter().get()), nullptr);
    f.SetList(NA::ExcludeObjects::kAttributeID, {f.stair->GetGlobalID()});
    EXPECT_EQ(f.Admitted(*f.network->GetMemberFilter()), "F U S2 R L P B Z N");
    EXPECT_FALSE(f.network->GetMemberFilter()->Includes(nullptr));
    f.SetList(NA::ExcludeObjects::kAttributeID, {f.zone->GetGlobalID()});
    EXPECT_EQ(f.Admitted(*f.network->GetMemberFilter()), "F S2 R L P B Z N");
}

TEST(Network, ByTypeKeepsNetworkActorsOfTheKindsSwitchedOn) {
    Fixture f;
    f.SetType(1);
    EXPECT_EQ(f.Admitted(*f.network->GetMemberFilter()), kNetworkActors);
    EXPECT_FALSE(f.network->GetMemberFilter()->Includes(nullptr));

    // Stairs off: only the listed stair stays; floors, links and portals
    // whatever the flags.
    f.SetFlag(NA::ByTypeStairs::kAttributeID, false);
    EXPECT_EQ(f.Admitted(*f.network->GetMemberFilter()), "F U R L P");
    f.SetList(NA::ByTypeObjects::kAttributeID, {f.stair->GetGlobalID()});
    EXPECT_EQ(f.Admitted(*f.network->GetMemberFilter()), "F U S R L P");
    f.SetFlag(NA::ByTypeRamps::kAttributeID, false);
    EXPECT_EQ(f.Admitted(*f.network->GetMemberFilter()), "F U S L P");
    // Through a group.
    f.zone->SetBaseMemberGlobalIDs({f.stair2->GetGlobalID()});
    f.SetList(NA::ByTypeObjects::kAttributeID, {f.zone->GetGlobalID()});
    EXPECT_EQ(f.Admitted(*f.network->GetMemberFilter()), "F U S2 L P");
    // Listed objects that are no network actors stay out.
    f.SetList(NA::ByTypeObjects::kAttributeID, {f.barrier->GetGlobalID()});
    EXPECT_EQ(f.Admitted(*f.network->GetMemberFilter()), "F U L P");
}

TEST(Network, ACompiledNetworkKeepsItsFilter) {
    Fixture f;
    Settings settings;
    f.SetType(2);
    f.zone->SetBaseMemberGlobalIDs({f.floor->GetGlobalID()});
    f.SetList(NA::IncludeObjects::kAttributeID, {f.zone->GetGlobalID()});
    ASSERT_TRUE(f.network->CompileForSimulation(&settings));
    const std::shared_ptr<ObjectFilter> compiled = f.network->GetMemberFilter();
    EXPECT_EQ(f.network->GetMemberFilter(), compiled);
    EXPECT_TRUE(f.network->CompileForSimulation(&settings));
    EXPECT_EQ(f.network->GetMemberFilter(), compiled);

    // The zone gains a member: the compiled filter does not see it.
    f.zone->SetBaseMemberGlobalIDs({f.floor->GetGlobalID(), f.upper->GetGlobalID()});
    f.SetType(0);
    EXPECT_EQ(f.Admitted(*f.network->GetMemberFilter()), "F");

    ASSERT_TRUE(f.network->DeleteCompile());
    EXPECT_TRUE(f.network->DeleteCompile());
    // A share taken before stays usable.
    EXPECT_EQ(f.Admitted(*compiled), "F");
    f.SetType(2);
    EXPECT_EQ(f.Admitted(*f.network->GetMemberFilter()), "F U");
}

TEST(Network, ListsApplyUnderTheirTypes) {
    Fixture f;
    const int lists[] = {NA::ByTypeStairs::kAttributeID, NA::ByTypeObjects::kAttributeID,
                         NA::IncludeObjects::kAttributeID, NA::ExcludeObjects::kAttributeID,
                         NA::DefinitionType::kAttributeID, SimObjectAttr::Enabled::kAttributeID};
    // Which of the six apply, per definition type 0 to 3.
    const std::vector<std::vector<bool>> applies = {{false, false, false, false, true, true},
                                                    {true, true, false, false, true, true},
                                                    {false, false, true, false, true, true},
                                                    {false, false, false, true, true, true}};
    // An empty include list is missing only under 2, an empty exclude list
    // only under 3; the by-type list may be empty.
    const bool valid[] = {true, true, false, false};
    for (int type = 0; type < 4; ++type) {
        SCOPED_TRACE(type);
        f.SetType(type);
        for (std::size_t i = 0; i < std::size(lists); ++i) {
            EXPECT_EQ(f.network->IsAttributeEnabled(*f.network->GetAttribute(lists[i])), applies[type][i]) << i;
        }
        IssueSet issues;
        EXPECT_EQ(f.network->Validate(issues), valid[type]);
        EXPECT_EQ(issues.GetIssues().empty(), valid[type]);
    }
}

TEST(Network, AttributesFiltersAndReadBack) {
    Fixture f;
    std::vector<std::string> keys;
    f.network->GetAttributes().ForEachAttribute(
        [&keys](const Attribute& attribute) { keys.push_back(attribute.GetXmlName()); });
    std::sort(keys.begin(), keys.end());
    std::vector<std::string> expected = {
        "AttrObjectColor",         "AttrNetworkDefinitionType", "AttrEnabled",
        "AttrNetworkByTypeStairs", "AttrNetworkByTypeRamps",    "AttrNetworkByTypeEscalators",
        "AttrNetworkByTypeElevators", "AttrNetworkByTypePaths", "AttrNetworkByTypeObjects",
        "AttrNetworkIncludeObjects", "AttrNetworkExcludeObjects"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(f.network->GetAttribute(NA::ByTypeObjects::kAttributeID)->GetFlags() & 0x40u, 0x40u);
    EXPECT_EQ(f.network->GetAttribute(NA::IncludeObjects::kAttributeID)->GetFlags() & 0x40u, 0u);
    EXPECT_EQ(NA::ByTypeObjects::kObjectFilter->GetDisplayTextSource(), "VerticalNetworkObjects");
    EXPECT_EQ(NA::IncludeObjects::kObjectFilter->GetDisplayTextSource(), "NetworkObjects");
    EXPECT_FALSE(NA::IncludeObjects::kObjectFilter->Includes(f.zone));
    EXPECT_FALSE(NA::ByTypeObjects::kObjectFilter->Includes(f.link));
    EXPECT_TRUE(NA::ByTypeObjects::kObjectFilter->Includes(f.stair));

    f.SetType(3);
    f.SetList(NA::ExcludeObjects::kAttributeID, {f.stair->GetGlobalID()});
    xml::Group group("N");
    ASSERT_TRUE(f.network->WriteXml(&group));
    Network read(px::GlobalID(), -1, "");
    ASSERT_TRUE(read.ReadXml(&group));
    EXPECT_TRUE(read.IsEqual(f.network));
    EXPECT_EQ(read.GetDefinitionType(), 3);
}

}  // namespace
