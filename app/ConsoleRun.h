#pragma once

// The exit code of a script run's non-zero result: 1 gives 107, 2 gives 105,
// 3 gives 108, 4 gives 106, 5 gives 109, anything else 110.
int MapScriptResult(int result);

// A run with nothing to do: logs why and answers 103, or 102 when the
// product offers no scripting.
int ReportNothingToDo();
