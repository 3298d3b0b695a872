#include "app/ConsoleOptions.h"

#include "app/Application.h"
#include "core/ArgumentParser.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"

namespace {

constexpr const char* kHelpContext = "ctxConsoleApplicationHelp";

std::string Help(const char* text) { return Translator::Translate(kHelpContext, text); }

bool OffersScripting() {
    const Application* application = GetRegisteredApplication();
    return application != nullptr && application->HasProductCapability(4);
}

// Declared options whose work comes with later parts of the console run.
constexpr const char* kUnavailableOptions[] = {
    "csvmicrosoft", "csvseparator", "dump",         "fullscreen", "nothreads",
    "popscale",     "project",      "query",        "queryall",   "scriptfile",
    "scriptobject", "seed",         "simulation",   "threads",    "vis",
};

}  // namespace

void DeclareConsoleOptions(ArgumentParser& parser) {
    parser.AddFlag("csvmicrosoft", Help("csv export for use in MS Excel, to be encoded as UTF-8 with BOM"));
    parser.AddOption("csvseparator", ArgumentKind::ZeroOrOne,
                     Help("field separating character for csv export: <arg> can be ") + "{comma|semicolon|tab}");
    parser.AddFlag("dump", Help("dump approach maps, obstacle maps, cost trees, etc. to 'debug'"));
    parser.AddFlag("fullscreen", Help("show graphics full screen (default is windowed)"));
    parser.AddAliasedOption("help", {"h"}, ArgumentKind::Flag, Help("display this message"));
    parser.AddFlag("nothreads", Help("disable threading during simulation"));
    parser.AddFlag("oss", Help("display a list of open source software packages used"));
    parser.AddOption("popscale", ArgumentKind::ZeroOrOne, Help("population multiplier scales number of agents created"));
    parser.AddPositional("project", ArgumentKind::ZeroOrOne, Help("project file to open"));
    parser.AddOption("query", ArgumentKind::ZeroOrMore,
                     Help("execute named query <arg> on database and export to csv (can be used multiple times)"));
    parser.AddFlag("queryall", Help("execute all query objects on database and export each to csv"));
    if (OffersScripting()) {
        parser.AddOption("scriptfile", ArgumentKind::ZeroOrOne, Help("python file <arg> to be executed"));
        parser.AddOption("scriptobject", ArgumentKind::ZeroOrOne,
                         Help("name of script object <arg> to run (executed before simulation)"));
    }
    parser.AddOption("seed", ArgumentKind::ZeroOrOne, Help("random number seed (overrides all project seeds)"));
    parser.AddAliasedOption("simulation", {"result", "results"}, ArgumentKind::ZeroOrOne,
                            Help("run simulation and write results to <arg> pxdb"));
    parser.AddOption("threads", ArgumentKind::ZeroOrOne,
                     Help("run simulation with <arg> number of threads (defaults to number of cores)"));
    parser.AddOption("verbosity", ArgumentKind::ZeroOrOne,
                     Help("type of messages to show: <arg> can be ") + "{ERROR|WARNING|VERBOSE|DEBUG|DISABLED}");
    parser.AddFlag("vis", Help("enable graphics display"));
}

bool ReportUnavailableOptions(const ArgumentParser& parser) {
    bool any = false;
    for (const char* name : kUnavailableOptions) {
        if (!parser.Has(name)) continue;
        GlobalLog << vq::Log::ERROR
                  << FormatArg(Translator::Translate("ctxConsoleApplication", "Option '--%1' is not available yet."),
                               name)
                  << std::endl;
        any = true;
    }
    return any;
}

std::string GetExitCodeText(int code) {
    switch (code) {
        case ExitCode::Success: return Help("Success");
        case ExitCode::UnableToOpenProject: return Help("Unable to open project");
        case ExitCode::MissingDatabaseFile: return Help("Missing database file");
        case ExitCode::NothingToDo: return Help("Nothing to do");
        case ExitCode::UnableToStartSimulation: return Help("Unable to start simulation");
        case ExitCode::UnableToOpenScript: return Help("Unable to open script");
        case ExitCode::InvalidScriptImport: return Help("Script import references invalid script object");
        case ExitCode::ScriptReturnedError: return Help("Script returned error");
        case ExitCode::InternalScriptError: return Help("Internal script error");
        case ExitCode::ScriptReentry: return Help("Script reentry");
        default: return Help("Unknown error");
    }
}

std::string GetReturnCodesText() {
    std::string text = "\r\n" + Help("Return Codes") + "\r\n--------------------\r\n";
    const auto addLine = [&text](int code) {
        text += " " + std::to_string(code) + "\t" + GetExitCodeText(code) + "\r\n";
    };
    for (const int code : {0, 101, 102, 103, 104}) addLine(code);
    if (OffersScripting()) {
        for (const int code : {105, 106, 107, 108, 109}) addLine(code);
    }
    text += "\r\n";
    return text;
}
