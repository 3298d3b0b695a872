#include "ModelTestSupport.h"
#include "WalkableTestSupport.h"

#include "attributes/Attribute.h"
#include "model/ObjectFilter.h"
#include "model/actors/FloorActor.h"
#include "model/actors/PortalActor.h"
#include "model/attrs/ActionEventAttr.h"
#include "model/attrs/BillboardActorAttr.h"
#include "model/attrs/BookmarkAttr.h"
#include "model/attrs/CEActorAttr.h"
#include "model/attrs/CirculateEventAttr.h"
#include "model/attrs/CollectionAttr.h"
#include "model/attrs/DispatchAttr.h"
#include "model/attrs/ElevatorActorAttr.h"
#include "model/attrs/ElevatorBankAttr.h"
#include "model/attrs/EvacuationEventAttr.h"
#include "model/attrs/EventAttr.h"
#include "model/attrs/GateEventAttr.h"
#include "model/attrs/NetworkActorAttr.h"
#include "model/attrs/NetworkAttr.h"
#include "model/attrs/PerimeterAttr.h"
#include "model/attrs/ProfileAttr.h"
#include "model/attrs/RouteBankAttr.h"
#include "model/attrs/SceneObjectAttr.h"
#include "model/attrs/ServerAttr.h"
#include "model/attrs/ServerEventAttr.h"
#include "model/attrs/SettingsAttr.h"
#include "model/attrs/SimulationRunAttr.h"
#include "model/attrs/TallyEventAttr.h"
#include "model/attrs/TimetableAttr.h"
#include "model/attrs/TransformGroupAttr.h"
#include "model/attrs/VehicleArrivalEventAttr.h"
#include "model/attrs/WorkbenchEvacuationEventAttr.h"
#include "model/attrs/ZoneAttr.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using modeltest::Store;

namespace {

struct FilterRow {
    std::string name;
    std::function<std::unique_ptr<Attribute>()> make;
};

#define PX_FILTER_ROW(Holder, Name) \
    FilterRow { #Holder "::" #Name, [] { return std::unique_ptr<Attribute>(std::make_unique<Holder::Name>()); } }

// Every reference attribute class that restricts what it may name.
const std::vector<FilterRow>& Rows() {
    static const std::vector<FilterRow> rows = {
        PX_FILTER_ROW(ActionEventAttr, TargetZone),
        PX_FILTER_ROW(BillboardActorAttr, ClockTally),
        PX_FILTER_ROW(BillboardActorAttr, Tallies),
        PX_FILTER_ROW(BookmarkAttr, CameraObject),
        PX_FILTER_ROW(BookmarkAttr, VisibilityObjects),
        PX_FILTER_ROW(CEActorAttr, Bank),
        PX_FILTER_ROW(CEActorAttr, Perimeters),
        PX_FILTER_ROW(CirculateEventAttr, CirculatePortals),
        PX_FILTER_ROW(CollectionAttr, BaseMembers),
        PX_FILTER_ROW(DispatchAttr, Sinks),
        PX_FILTER_ROW(DispatchAttr, Sources),
        PX_FILTER_ROW(ElevatorActorAttr, Bank),
        PX_FILTER_ROW(ElevatorActorAttr, DestinationFloors),
        PX_FILTER_ROW(ElevatorActorAttr, InitialFloor),
        PX_FILTER_ROW(ElevatorActorAttr, OrderedFloors),
        PX_FILTER_ROW(ElevatorActorAttr, PrimaryFloors),
        PX_FILTER_ROW(ElevatorActorAttr, PrimaryFloorsIn),
        PX_FILTER_ROW(ElevatorActorAttr, PrimaryFloorsOut),
        PX_FILTER_ROW(ElevatorActorAttr, SecondaryFloors),
        PX_FILTER_ROW(ElevatorActorAttr, SecondaryFloorsIn),
        PX_FILTER_ROW(ElevatorActorAttr, SecondaryFloorsOut),
        PX_FILTER_ROW(ElevatorBankAttr, AlternateRouteMembers),
        PX_FILTER_ROW(ElevatorBankAttr, BaseMembers),
        PX_FILTER_ROW(ElevatorBankAttr, DestinationFloors),
        PX_FILTER_ROW(ElevatorBankAttr, OrderedFloors),
        PX_FILTER_ROW(EvacuationEventAttr, EvacuationZones),
        PX_FILTER_ROW(EventAttr, BirthProfile),
        PX_FILTER_ROW(EventAttr, WeightedDestinations),
        PX_FILTER_ROW(EventAttr, WeightedOrigins),
        PX_FILTER_ROW(GateEventAttr, Gates),
        PX_FILTER_ROW(NetworkActorAttr, ZonesAsPrimaryMember),
        PX_FILTER_ROW(NetworkAttr, ByTypeObjects),
        PX_FILTER_ROW(NetworkAttr, ExcludeObjects),
        PX_FILTER_ROW(NetworkAttr, IncludeObjects),
        PX_FILTER_ROW(PerimeterAttr, BaseMembers),
        PX_FILTER_ROW(ProfileAttr, Avatar),
        PX_FILTER_ROW(ProfileAttr, Network),
        PX_FILTER_ROW(RouteBankAttr, BaseMembers),
        PX_FILTER_ROW(SceneObjectAttr, TransformGroup),
        PX_FILTER_ROW(ServerAttr, SinkDispatch),
        PX_FILTER_ROW(ServerAttr, SourceDispatch),
        PX_FILTER_ROW(ServerEventAttr, Servers),
        PX_FILTER_ROW(SettingsAttr, DefaultBookmark),
        PX_FILTER_ROW(SimulationRunAttr, Avatars),
        PX_FILTER_ROW(TallyEventAttr, TallyObjects),
        PX_FILTER_ROW(TimetableAttr, DefaultProfile),
        PX_FILTER_ROW(TransformGroupAttr, TransformMembers),
        PX_FILTER_ROW(VehicleArrivalEventAttr, AlightingBirthProfile),
        PX_FILTER_ROW(VehicleArrivalEventAttr, AlightingDestinations),
        PX_FILTER_ROW(VehicleArrivalEventAttr, AlightingOrigins),
        PX_FILTER_ROW(VehicleArrivalEventAttr, BoardingBirthProfile),
        PX_FILTER_ROW(VehicleArrivalEventAttr, BoardingWeightedDestinations),
        PX_FILTER_ROW(VehicleArrivalEventAttr, BoardingWeightedOrigins),
        PX_FILTER_ROW(VehicleArrivalEventAttr, CarDoors),
        PX_FILTER_ROW(VehicleArrivalEventAttr, CarFloors),
        PX_FILTER_ROW(VehicleArrivalEventAttr, ThroughPaxBirthProfile),
        PX_FILTER_ROW(VehicleArrivalEventAttr, ThroughPaxOrigins),
        PX_FILTER_ROW(WorkbenchEvacuationEventAttr, TargetToken),
        PX_FILTER_ROW(WorkbenchEvacuationEventAttr, TargetZone),
        PX_FILTER_ROW(ZoneAttr, BaseMembers),
    };
    return rows;
}

const ObjectFilter& FilterOf(const Attribute& attribute) {
    return **attribute.GetTraits().GetObjectFilter(1);
}

}  // namespace

TEST(ObjectFilterInstances, EveryReferenceClassHandsOutItsOwnFilter) {
    ASSERT_EQ(Rows().size(), 60u);
    std::set<const void*> pointers;
    std::set<const ObjectFilter*> filters;
    for (const FilterRow& row : Rows()) {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<Attribute> attribute = row.make();
        const BaseAttributeTraits& traits = attribute->GetTraits();
        EXPECT_TRUE(traits.HasObjectFilter(1));
        const std::shared_ptr<ObjectFilter>* first = traits.GetObjectFilter(1);
        ASSERT_NE(first, nullptr);
        ASSERT_TRUE(*first);
        EXPECT_EQ(traits.GetObjectFilter(1), first) << "the same pointer every time";
        EXPECT_EQ(row.make()->GetTraits().GetObjectFilter(1), first) << "one per class, not per attribute";
        for (const int purpose : {0, 2}) {
            EXPECT_FALSE(traits.HasObjectFilter(purpose)) << purpose;
            EXPECT_EQ(traits.GetObjectFilter(purpose), nullptr) << purpose;
        }
        EXPECT_TRUE(pointers.insert(first).second) << "shared with another class";
        EXPECT_TRUE(filters.insert(first->get()).second) << "filter object shared with another class";
        EXPECT_FALSE((*first)->Includes(nullptr));
    }
}

TEST(ObjectFilterInstances, FloorsPortalsAndTexts) {
    Store store;
    FloorActor* floor = walkabletest::AddFloor(*store, "F", walkabletest::MakePlate(0, 0, 1, 1));
    SimObject* floors = modeltest::AddGroup(*store, "Floors", {floor->GetGlobalID()});
    EXPECT_TRUE(FilterOf(ElevatorActorAttr::InitialFloor()).Includes(floor));
    EXPECT_FALSE(FilterOf(ElevatorActorAttr::InitialFloor()).Includes(floors));
    EXPECT_TRUE(FilterOf(ElevatorActorAttr::PrimaryFloors()).Includes(floors));
    EXPECT_TRUE(FilterOf(VehicleArrivalEventAttr::CarFloors()).Includes(floors));

    auto* portal = static_cast<PortalActor*>(store->AddObject(std::make_unique<PortalActor>(px::GlobalID(), -1, "P")));
    SimObject* portals = modeltest::AddGroup(*store, "Portals", {portal->GetGlobalID()});
    const bool exit = IsPortalExit::S_IncludeObject(portal);
    EXPECT_EQ(FilterOf(EventAttr::WeightedDestinations()).Includes(portal), exit);
    EXPECT_TRUE(FilterOf(EventAttr::WeightedDestinations()).Includes(portals)) << "any portal member";
    EXPECT_TRUE(FilterOf(EventAttr::WeightedOrigins()).Includes(portal));
    EXPECT_FALSE(FilterOf(EventAttr::WeightedOrigins()).Includes(floor));

    EXPECT_EQ(FilterOf(TallyEventAttr::TallyObjects()).GetDisplayTextSource(), "Tallys");
    EXPECT_EQ(FilterOf(ServerEventAttr::Servers()).GetDisplayTextSource(), "Servers");
    EXPECT_EQ(FilterOf(BookmarkAttr::VisibilityObjects()).GetDisplayTextSource(), "SceneObjects");
    EXPECT_EQ(FilterOf(GateEventAttr::Gates()).GetDisplayTextSource(), "Gates");
    EXPECT_EQ(FilterOf(EventAttr::WeightedDestinations()).GetDisplayTextSource(), "ExitPortals");
    EXPECT_EQ(FilterOf(ElevatorBankAttr::DestinationFloors()).GetDisplayTextSource(), "Floors");
    EXPECT_EQ(FilterOf(EventAttr::BirthProfile()).GetDisplayTextSource(), "Profiles");
    EXPECT_EQ(FilterOf(ServerAttr::SinkDispatch()).GetDisplayTextSource(), "");
}
