#pragma once

#include "model/ObjectFilter.h"
#include "model/ObjectTypeFlags.h"

#include <memory>

// The object filters that accept an object of some kind or a group holding
// one, each with its member suffix (context "ctxCollectionMemberSuffix").
// Attributes name them as their object filter; each is made once, on first
// use, and shared.
namespace MemberFilters {

using FloorsTest = IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 2>>;
using PortalsTest = IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 3>>;
// A portal agents may leave by, or a group with any portal among its members.
using ExitPortalsTest = IsEither<IsPortalExit, IsGroupMatching<IsObjectOfTypeAndSubtype<0, 3>>>;
using ServersTest = IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 20>>;
using CordonsTest = IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 22>>;
using ElevatorsTest = IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 24>>;
using WaitSpacesTest = IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 25>>;
using EventsTest = IsObjectOrGroupMatching<IsObjectOfType<2>>;
using TokensTest = IsObjectOrGroupMatching<IsObjectOfType<3>>;
using TallysTest = IsObjectOrGroupMatching<IsObjectOfType<4>>;
using ProfilesTest = IsObjectOrGroupMatching<IsObjectOfType<5>>;
using SimRunsTest = IsObjectOrGroupMatching<IsObjectOfType<13>>;
using NetworksTest = IsObjectOrGroupMatching<IsObjectOfType<20>>;
// Areas agents walk on and the groups around them.
using ZoneGroupTest = IsObjectOfTypeAndSubtype<14, 0>;
using RoutingGroupTest =
    IsEither<IsEither<IsObjectOfTypeAndSubtype<14, 2>, IsObjectOfTypeAndSubtype<14, 1>>, ZoneGroupTest>;
using VolumeOrWalkableTest = IsEither<IsObjectOfTypeAndSubtype<0, 23>, IsWalkableActor>;
using AreasTest = IsEither<ZoneGroupTest, IsObjectOrGroupMatching<VolumeOrWalkableTest>>;
using SeekableAreaTest = IsBoth<IsWalkableActor, IsValidAndNot<IsObjectOfTypeAndSubtype<0, 25>>>;
using SeekableAreasTest = IsObjectOrGroupMatching<SeekableAreaTest>;
using WalkablesTest = IsEither<RoutingGroupTest, IsObjectOrGroupMatching<IsWalkableActor>>;
using SurfacesTest = IsEither<RoutingGroupTest, IsObjectOrGroupMatching<IsWalkableSurface>>;
using SceneSurfacesTest = IsObjectOrGroupMatching<
    IsEither<IsEither<IsEither<IsObjectOfType<18>, IsObjectOfTypeAndSubtype<0, 9>>, IsObjectOfTypeAndSubtype<0, 8>>,
             IsWalkableSurface>>;
using PortalsAndAreasTest = IsObjectOrGroupMatching<IsEither<VolumeOrWalkableTest, IsObjectOfTypeAndSubtype<0, 3>>>;
using EndObjectsTest = IsObjectOrGroupMatching<
    IsEither<IsObjectOfTypeAndSubtype<0, 20>, IsEither<VolumeOrWalkableTest, IsObjectOfTypeAndSubtype<0, 3>>>>;
// Without a suffix: a walkable actor other than a wait space, or a portal.
using SeekableAreasOrPortalsTest =
    IsObjectOrGroupMatching<IsEither<SeekableAreaTest, IsObjectOfTypeAndSubtype<0, 3>>>;
using GatesTest = IsObjectOrGroupMatching<IsGate>;
// Scene objects that can be shown or hidden, simulation runs excepted.
using SceneObjectsTest =
    IsObjectOrGroupMatching<IsAllOf3<IsSceneObject, IsVisibleSupported, IsValidAndNot<IsObjectOfType<13>>>>;
// Floors, circulation elements and elevators.
using NetworkObjectsTest = IsObjectOrGroupMatching<
    IsAnyOf3<IsObjectOfTypeAndSubtype<0, 2>, IsCEActor, IsObjectOfTypeAndSubtype<0, 24>>>;
// Circulation elements other than links, and elevators.
using VerticalNetworkObjectsTest = IsObjectOrGroupMatching<
    IsBoth<IsEither<IsCEActor, IsObjectOfTypeAndSubtype<0, 24>>, IsValidAndNot<IsObjectOfTypeAndSubtype<0, 4>>>>;
// Without a suffix: avatars, and event kinds that create agents (trait 8).
using AvatarsTest = IsObjectOrGroupMatching<IsObjectOfTypeAndSubtype<0, 12>>;
using AgentCreatingTest = IsObjectOrGroupMatching<HasTrait<8>>;

// "Floors", "Portals", ... "VerticalNetworkObjects".
const std::shared_ptr<ObjectFilter>& Floors();
const std::shared_ptr<ObjectFilter>& Portals();
const std::shared_ptr<ObjectFilter>& ExitPortals();
const std::shared_ptr<ObjectFilter>& Servers();
const std::shared_ptr<ObjectFilter>& Cordons();
const std::shared_ptr<ObjectFilter>& Elevators();
const std::shared_ptr<ObjectFilter>& WaitSpaces();
const std::shared_ptr<ObjectFilter>& Events();
const std::shared_ptr<ObjectFilter>& Tokens();
const std::shared_ptr<ObjectFilter>& Tallys();
const std::shared_ptr<ObjectFilter>& Profiles();
const std::shared_ptr<ObjectFilter>& SimRuns();
const std::shared_ptr<ObjectFilter>& Networks();
const std::shared_ptr<ObjectFilter>& Areas();
const std::shared_ptr<ObjectFilter>& SeekableAreas();
const std::shared_ptr<ObjectFilter>& Walkables();
// Route banks, perimeters and zones, or walkable surfaces: "Surfaces".
const std::shared_ptr<ObjectFilter>& Surfaces();
// Reference geometry, visual-only actors, barriers or walkable surfaces:
// "Surfaces" as well.
const std::shared_ptr<ObjectFilter>& SceneSurfaces();
const std::shared_ptr<ObjectFilter>& PortalsAndAreas();
const std::shared_ptr<ObjectFilter>& EndObjects();
const std::shared_ptr<ObjectFilter>& Gates();
const std::shared_ptr<ObjectFilter>& SceneObjects();
const std::shared_ptr<ObjectFilter>& NetworkObjects();
const std::shared_ptr<ObjectFilter>& VerticalNetworkObjects();

}  // namespace MemberFilters
