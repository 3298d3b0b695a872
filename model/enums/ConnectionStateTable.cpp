#include "model/enums/ConnectionStateTable.h"

#include "core/EnumTableRows.h"
#include "resultdb/DatabaseRegistry.h"

const EnumStringTable& GetConnectionStateTable() {
    using State = ConnectionHandleEnums;
    static const EnumStringTable table = MakeEnumTable(
        {
            {State::Disconnected, "StateInvalid", "Disconnected"},
            {State::LockedRead, "StateReadStrong", "Connected"},
            {State::SharedRead, "StateReadWeak", "Connected"},
            {State::ReadWhileWriting, "StateReadBlocked", "Database in use"},
            {State::Write, "StateWriteStrong", "Writing to database"},
        },
        "ctxSimulationRun");
    return table;
}
