#pragma once

class EnumStringTable;

// Keys and display texts of the states of a results-file handle
// (ConnectionHandleEnums::State): 0 "StateInvalid", 1 "StateReadStrong",
// 2 "StateReadWeak", 3 "StateReadBlocked", 4 "StateWriteStrong". Both reading
// states show "Connected". Context "ctxSimulationRun"; no default. Built
// completely on its first call.
const EnumStringTable& GetConnectionStateTable();
