#pragma once

// Ctrl+C (and SIGTERM): the first two interrupts write a line and ask the
// registered application to quit; the third, or any interrupt while no
// application is registered, writes its line and ends the process with
// status 1.
//
// The signals are never handled inside a signal handler: InstallInterruptHandler
// blocks them in the calling thread (the main thread, before any other thread
// starts, so every later thread inherits the mask) and starts one thread that
// waits for them on a signalfd and runs OnInterruptSignal.

// Blocks SIGINT and SIGTERM and starts the signal thread; false (nothing
// changed) when the platform refuses. Calling it again does nothing.
bool InstallInterruptHandler();
// Stops and joins the signal thread; the signals stay blocked.
void RemoveInterruptHandler();

// The steps for one interrupt; runs on the signal thread.
void OnInterruptSignal(int signal);
// How many more interrupts lead to a clean quit (2 at the start).
int GetInterruptCountdown();
