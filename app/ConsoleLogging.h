#pragma once

#include "core/Logger.h"

#include <string_view>

class ArgumentParser;

// The console level chosen by "verbosity": debug, verbose, warning, error,
// disable(d) in any letter case; INFO for anything else, for no value and
// when the option was not given.
vq::Log::Level ParseVerbosity(const ArgumentParser& parser);

// Writes text to the global log at level without a level prefix (help, the
// open-source list, interrupt lines): shown or hidden like a message of that
// level, and flushed.
void WriteWithoutPrefix(vq::Log::Level level, std::string_view text);
