// PedorixConsole: the program entry. Prepares the process-wide services,
// registers the application, parses the command line, and then prints the
// help or the open-source list, or runs.

#include "app/Application.h"
#include "app/ConsoleLogging.h"
#include "app/ConsoleOptions.h"
#include "app/ConsoleRun.h"
#include "app/Interrupts.h"
#include "app/LocaleSettings.h"
#include "app/Product.h"
#include "core/ArgumentParser.h"
#include "core/CoreTranslatorDriver.h"
#include "core/CoreUtf8StringDriver.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/Utf8String.h"

#include <memory>
#include <string>

namespace {

int RunEntry(int argc, char** argv) {
    // Arguments arrive as UTF-8; the parser checks each one.
    const std::string program = argc > 0 && argv[0] != nullptr ? argv[0] : "";
    ArgumentParser parser;
    std::string parseError;

    GlobalLog.SetLevel(vq::Log::INFO);

    LocaleSettings settings(JoinPathName(GetExecutableFolder(), "PXLocale.ini"));
    settings.Load();
    const LocaleId locale = settings.locale.language == 0 ? LocaleId(1, 2) : settings.locale;
    Translator::SetDriver(std::make_unique<CoreTranslatorDriver>(locale));
    Utf8String::SetDriver(std::make_unique<CoreUtf8StringDriver>(locale));

    auto application = std::make_unique<Application>(std::make_shared<product::PedorixProduct>());

    int exitCode = ExitCode::Success;
    bool handlerInstalled = false;
    if (!RegisterApplication(application.get())) {
        exitCode = ExitCode::StartupFailed;
    } else {
        DeclareConsoleOptions(parser);
        if (!parser.Parse(argc, argv, &parseError)) {
            GlobalLog << vq::Log::ERROR << parseError << std::endl;
            exitCode = ExitCode::StartupFailed;
        } else if (parser.Has("help")) {
            const std::string example = Translator::Translate("ctxApplication", "Example") + ": " + program +
                                        " --project c:\\data\\helloworld.px --simulation c:\\data\\hwrun1.pxdb "
                                        "--seed 14451";
            WriteWithoutPrefix(vq::Log::INFO, parser.GetUsage(program, example));
            WriteWithoutPrefix(vq::Log::INFO, GetReturnCodesText());
        } else if (parser.Has("oss")) {
            const std::string productName = application->GetProductName();
            WriteWithoutPrefix(vq::Log::INFO, OSSDependencies::S_GetOSSInfoString(
                                                  productName, productName + "Console", GetExecutableFolder()));
        } else {
            if (parser.Has("verbosity")) GlobalLog.SetLevel(ParseVerbosity(parser));
            GlobalLog << vq::Log::INFO << program << Translator::Translate("ctxApplication", " Version: ")
                      << GetProgramVersionString() << std::endl;
            if (ReportUnavailableOptions(parser)) {
                exitCode = ExitCode::StartupFailed;
            } else {
                handlerInstalled = InstallInterruptHandler();
                exitCode = ReportNothingToDo();
            }
        }
    }

    // From here an interrupt no longer reaches the application; it ends the
    // process itself.
    UnregisterApplication();
    application.reset();
    if (handlerInstalled) RemoveInterruptHandler();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv) { return RunEntry(argc, argv); }
