#include "attributes/constants/StartupGlobals.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

const std::string& GetBuildNote() {
    static const std::string note;
    return note;
}

ScriptOutputCallback& GetScriptOutputCallback() {
    static ScriptOutputCallback callback;
    return callback;
}

const std::map<std::string, std::string>& GetScriptNameTable() {
    static const std::map<std::string, std::string> table{
        {"AgentSummariesQuery", "agent_summary_table_query"},
        {"FloorActor", "floor"},
        {"JourneyEvent", "journey"},
        {"PortalActor", "portal"},
        {"SimulationRun", "simulation_run"},
    };
    return table;
}

std::string StripTypeName(std::string_view typeName) {
    for (const std::string_view keyword : {std::string_view("class "), std::string_view("struct ")}) {
        if (typeName.substr(0, keyword.size()) == keyword) {
            typeName.remove_prefix(keyword.size());
            break;
        }
    }
    // The last "::" outside template arguments ends the namespaces.
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i < typeName.size(); ++i) {
        const char c = typeName[i];
        if (c == '<') {
            ++depth;
        } else if (c == '>') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < typeName.size() && typeName[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return std::string(typeName.substr(start));
}

std::string GetScriptClassName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> readable(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return StripTypeName(status == 0 && readable ? std::string_view(readable.get()) : std::string_view(type.name()));
}

std::string GetScriptName(std::string_view className) {
    const std::map<std::string, std::string>& table = GetScriptNameTable();
    const auto found = table.find(StripTypeName(className));
    return found != table.end() ? found->second : std::string();
}

std::string GetScriptName(const std::type_info& type) { return GetScriptName(GetScriptClassName(type)); }

ScriptContext& GetScriptContext() {
    static ScriptContext context;
    return context;
}
