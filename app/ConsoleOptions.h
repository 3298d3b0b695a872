#pragma once

#include <string>

class ArgumentParser;

// The exit codes of PedorixConsole.
struct ExitCode {
    enum Code : int {
        Success = 0,
        StartupFailed = 1,
        UnableToOpenProject = 101,
        MissingDatabaseFile = 102,
        NothingToDo = 103,
        UnableToStartSimulation = 104,
        UnableToOpenScript = 105,
        InvalidScriptImport = 106,
        ScriptReturnedError = 107,
        InternalScriptError = 108,
        ScriptReentry = 109,
        UnknownScriptResult = 110,
    };
};

// Declares the console's options, in the order of the usage text. The script
// options are declared only when the registered application's product offers
// scripting (capability 4).
void DeclareConsoleOptions(ArgumentParser& parser);

// The options whose work is not built yet: each one given is reported as an
// ERROR line, in declaration order. True when any was given.
bool ReportUnavailableOptions(const ArgumentParser& parser);

// The translated text of an exit code; "Unknown error" for codes without one.
std::string GetExitCodeText(int code);
// The "Return Codes" page of the help, CR LF line ends; the script codes
// only with the scripting capability.
std::string GetReturnCodesText();
