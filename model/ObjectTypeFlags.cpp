#include "model/ObjectTypeFlags.h"

#include "core/ApplicationLink.h"

namespace {

// The sets, each derived from a simpler one as the comments say.
constexpr ObjectTypeFlags kFallback{};                  // 0x2000
constexpr ObjectTypeFlags kAgent{0x2035};               // fallback + 0, 2, 4, 5
constexpr ObjectTypeFlags kActor{0x2177};               // agent + 1, 8 (0x2137) + 6
constexpr ObjectTypeFlags kCordonOrVolume{0x217F};      // actor + 2, 3
constexpr ObjectTypeFlags kPathActor{0x21B7};           // agent + 1, 8 + 7
constexpr ObjectTypeFlags kServerActor{0x61B7};         // path actor + 14
constexpr ObjectTypeFlags kPlainObject{0x2105};         // fallback + 0, 2, 8
constexpr ObjectTypeFlags kPlainObjectWithTrait13{0x6105};
constexpr ObjectTypeFlags kTransformGroup{0x2101};      // fallback + 0, 8
constexpr ObjectTypeFlags kEvent{0x2107};               // fallback + 0, 1, 2, 8
constexpr ObjectTypeFlags kEventWithTrait13{0x6107};
constexpr ObjectTypeFlags kCreatingEvent{0x2307};       // event + 9
constexpr ObjectTypeFlags kCreatingEventWithTrait13{0x6307};
constexpr ObjectTypeFlags kGraphQuery{0x310B};          // analysis (0x2109) + 1 + 12
constexpr ObjectTypeFlags kMapQuery{0x250B};            // analysis + 1 + 10
constexpr ObjectTypeFlags kTableQuery{0x290B};          // analysis + 1 + 11
constexpr ObjectTypeFlags kAnalysis{0x2109};            // fallback + 0, 3, 8
constexpr ObjectTypeFlags kCamera{0x2131};              // fallback + 0, 4, 5, 8
constexpr ObjectTypeFlags kDispatch{0x6135};            // fallback + 0, 2, 4, 5, 8, 14
constexpr ObjectTypeFlags kSimulationRun{0x210D};       // fallback + 0, 2, 3, 8
constexpr ObjectTypeFlags kGoalOrWaypoint{0x0005};      // fallback + 0, 2 - 13
constexpr ObjectTypeFlags kDrawingLayer{0x2131};        // agent - 2 + 8
constexpr ObjectTypeFlags kReferenceGeometry{0x2171};   // drawing layer + 6

const ObjectTypeFlags& ActorFlags(int subtype) {
    switch (subtype) {
    case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 12: case 24: case 25: case 26:
        return kActor;
    case 19: return kPathActor;
    case 20: return kServerActor;
    case 22: case 23: return kCordonOrVolume;
    default: return kFallback;
    }
}

const ObjectTypeFlags& EventFlags(int subtype) {
    switch (subtype) {
    case 1: case 5: return kEvent;
    case 2: case 4: case 8: case 13: return kEventWithTrait13;
    case 3: case 7: case 9: case 10: case 12: return kCreatingEvent;
    case 6: case 11: return kCreatingEventWithTrait13;
    default: return kFallback;
    }
}

const ObjectTypeFlags& QueryFlags(int subtype) {
    if (subtype >= 1 && subtype <= 10) return kGraphQuery;
    if (subtype >= 11 && subtype <= 31) return kMapQuery;
    if (subtype >= 32 && subtype <= 51) return kTableQuery;
    return kFallback;
}

const ObjectTypeFlags& ReferenceGeometryFlags(int subtype) {
    switch (subtype) {
    case 0: case 2: case 3: return kReferenceGeometry;
    case 1: return kDrawingLayer;
    default: return kFallback;
    }
}

}  // namespace

const ObjectTypeFlags& GetObjectTypeFlags(int type, int subtype) {
    switch (type) {
    case 0: return ActorFlags(subtype);
    case 1: return kAgent;
    case 2: return EventFlags(subtype);
    case 3: case 4: case 6: case 7: case 19: case 21: return kPlainObjectWithTrait13;
    case 5: case 9: case 20: return kPlainObject;
    case 8: return kCamera;
    case 10: return kDispatch;
    case 11: case 12: return kGoalOrWaypoint;
    case 13: return kSimulationRun;
    case 14: return subtype == 5 ? kTransformGroup : kPlainObject;
    case 15: return QueryFlags(subtype);
    case 16: case 17: return kAnalysis;
    case 18: return ReferenceGeometryFlags(subtype);
    default: return kFallback;
    }
}

const ObjectTypeFlags& GetObjectTypeFlags(const SimObject* object) {
    // The subtype is asked first, then the type.
    const int subtype = SimObject::CallGetObjectSubType(object);
    const int type = SimObject::CallGetObjectType(object);
    return GetObjectTypeFlags(type, subtype);
}

bool IsObjectKindAvailable(const SimObject* object) {
    if (object == nullptr) return false;
    return ApplicationLink::HasProductCapability(4) || !GetObjectTypeFlags(object).HasTrait(13);
}

bool IsKindAvailable(int type, int subtype) {
    return ApplicationLink::HasProductCapability(4) || !GetObjectTypeFlags(type, subtype).HasTrait(13);
}
