#pragma once

#include "core/GlobalID.h"
#include "core/Logger.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Program-wide holders that other components use from their first call on.
// Each is a function-local static, made on first use and destroyed at exit
// in reverse order; the global logger (core/Logger.h) is made before and
// destroyed after all of them, so their users may log at any time.

// The note the start-up banner shows after the version; empty in this build,
// so the banner adds nothing.
const std::string& GetBuildNote();

// Receives the output of running scripts; empty until the interpreter
// installs its writer. Used from the main thread only.
using ScriptOutputCallback = std::function<void(const std::string&)>;
ScriptOutputCallback& GetScriptOutputCallback();

// Class name -> the name generated script lines use after "get_" and
// "create_" ("SimulationRun" -> "simulation_run"). Each script name must be
// the tail of a method of the scripting interface.
const std::map<std::string, std::string>& GetScriptNameTable();

// The name a class is looked up by: a leading "class " or "struct " and every
// namespace removed ("class query::AgentSummariesQuery" and
// "query::AgentSummariesQuery" give "AgentSummariesQuery").
std::string StripTypeName(std::string_view typeName);
// StripTypeName of the type's readable (demangled) name.
std::string GetScriptClassName(const std::type_info& type);

// The script name of a class name (stripped first); empty for a class the
// table does not list.
std::string GetScriptName(std::string_view className);
std::string GetScriptName(const std::type_info& type);

// The script object that is running: the project that holds it, the script
// itself, the logger its output goes to, the output channels (log sink keys)
// whose levels the scripting interface may change and the level each had
// when the script started, so they can be put back when it ends. All zero
// and empty while no script object runs. Used from the main thread only.
struct ScriptContext {
    px::GlobalID projectId;
    px::GlobalID scriptId;
    vq::Log* logger = nullptr;
    std::vector<int> channels;
    std::map<int, vq::Log::Level> savedLevels;
};
ScriptContext& GetScriptContext();
