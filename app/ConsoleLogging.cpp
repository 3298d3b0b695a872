#include "app/ConsoleLogging.h"

#include "core/ArgumentParser.h"

#include <string>

vq::Log::Level ParseVerbosity(const ArgumentParser& parser) {
    if (!parser.Has("verbosity")) return vq::Log::INFO;
    std::string value = parser.GetValueOr("verbosity", "");
    for (char& c : value) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (value == "debug") return vq::Log::DEBUG;
    if (value == "verbose") return vq::Log::VERBOSE;
    if (value == "warning") return vq::Log::WARNING;
    if (value == "error") return vq::Log::ERROR;
    if (value == "disable" || value == "disabled") return vq::Log::DISABLED;
    return vq::Log::INFO;
}

void WriteWithoutPrefix(vq::Log::Level level, std::string_view text) {
    GlobalLog.SetMessageLevel(level);
    GlobalLog.WriteText(text);
    GlobalLog.Lock();
    GlobalLog.Flush();
    GlobalLog.Unlock();
}
