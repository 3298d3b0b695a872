#pragma once

#include <string>
#include <string_view>

class EnumStringTable;

// The object types: 0 Actor to 21 Script. Kinds (subtypes) of actors,
// events, groups, queries and reference geometry have tables of their own.
struct ObjectTypeEnums {
    enum ObjectType : int {
        ObjectTypeActor = 0,
        ObjectTypeAgent = 1,
        ObjectTypeEvent = 2,
        ObjectTypeToken = 3,
        ObjectTypeTally = 4,
        ObjectTypeProfile = 5,
        ObjectTypeAgentAction = 6,
        ObjectTypeAgentTest = 7,
        ObjectTypeCamera = 8,
        ObjectTypeBookmark = 9,
        ObjectTypeDispatch = 10,
        ObjectTypeGoal = 11,
        ObjectTypeWaypoint = 12,
        ObjectTypeSimulationRun = 13,
        ObjectTypeGroup = 14,
        ObjectTypeQuery = 15,
        ObjectTypeNamedAgentFilter = 16,
        ObjectTypeNamedTrip = 17,
        ObjectTypeReferenceGeometry = 18,
        ObjectTypeTrigger = 19,
        ObjectTypeNetwork = 20,
        ObjectTypeScript = 21,
    };
};

// Number, key (files, factory, logs) and display name of each object type,
// in the table's own order; display names translate in "ctxDefault". Built
// once on first use.
const EnumStringTable& GetObjectTypeTable();
// "<unknown>" for a number the table does not list.
std::string GetObjectTypeKey(int type);
// -1 for a key the table does not list (display names are not keys).
int GetObjectTypeFromKey(std::string_view key);
// Translated; "Undefined" (translated) for an unlisted number.
std::string GetObjectTypeDisplayName(int type);
