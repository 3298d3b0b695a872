#include "engine/servers/ElevatorDriverEnums.h"

#include "core/EnumTableRows.h"

bool ElevatorDriverEnums::IsNeitherShabbatNorList(std::int32_t behaviour) {
    return behaviour != ElevatorDriverShabbat && behaviour != ElevatorDriverList;
}

const EnumStringTable& GetSortOrderEnumTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {ElevatorDriverEnums::SortNone, "SortNone", "Manual"},
            {ElevatorDriverEnums::SortAscending, "SortAscending", "Ascending"},
            {ElevatorDriverEnums::SortDescending, "SortDescending", "Descending"},
        },
        "ctxSortOrder");
    return table;
}

const EnumStringTable& GetElevatorBehaviourEnumTable() {
    static const EnumStringTable table = MakeEnumTable(
        {
            {ElevatorDriverEnums::ElevatorDriverNone, "ElevatorDriverNone", "Do nothing"},
            {ElevatorDriverEnums::ElevatorDriverBanked, "ElevatorDriverBanked", "Banked"},
            {ElevatorDriverEnums::ElevatorDriverShabbat, "ElevatorDriverShabbat", "Shabbat"},
            {ElevatorDriverEnums::ElevatorDriverCallAnswer, "ElevatorDriverCallAnswer", "Call & Answer"},
            {ElevatorDriverEnums::ElevatorDriverShuttle, "ElevatorDriverShuttle", "Shuttle"},
            {ElevatorDriverEnums::ElevatorDriverList, "ElevatorDriverList", "Ordered List"},
            {ElevatorDriverEnums::ElevatorDriverRemoteCallAnswer,
             "ElevatorDriverRemoteCallAnswer", "Remote Call & Answer"},
            {ElevatorDriverEnums::ElevatorDriverRemoteAutomatic, "ElevatorDriverRemoteAutomatic", "Remote Automatic"},
            {ElevatorDriverEnums::ElevatorDriverRemoteDestination,
             "ElevatorDriverRemoteDestination", "Remote Destination"},
            {ElevatorDriverEnums::ElevatorDriverRemoteCaller, "ElevatorDriverRemoteCaller", "Remote Caller"},
        },
        "ctxElevatorBehaviour");
    return table;
}
