#include "app/ConsoleRun.h"

#include "app/Application.h"
#include "app/ConsoleOptions.h"
#include "core/Logger.h"
#include "core/Translator.h"

int MapScriptResult(int result) {
    switch (result) {
        case 1: return ExitCode::ScriptReturnedError;
        case 2: return ExitCode::UnableToOpenScript;
        case 3: return ExitCode::InternalScriptError;
        case 4: return ExitCode::InvalidScriptImport;
        case 5: return ExitCode::ScriptReentry;
        default: return ExitCode::UnknownScriptResult;
    }
}

int ReportNothingToDo() {
    const Application* application = GetRegisteredApplication();
    if (application != nullptr && application->HasProductCapability(4)) {
        GlobalLog << vq::Log::ERROR
                  << "Nothing to be done. Run a simulation using '--simulation' or a script using '--scriptobject' or "
                     "'--scriptfile'."
                  << std::endl;
        return ExitCode::NothingToDo;
    }
    GlobalLog << vq::Log::ERROR
              << Translator::Translate("ctxConsoleApplication",
                                       "No results database file specified (missing --simulation).")
              << std::endl;
    return ExitCode::MissingDatabaseFile;
}
