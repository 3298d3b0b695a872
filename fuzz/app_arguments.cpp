// Command lines: the input is split at zero bytes into arguments (the first
// is the program) and parsed with the console's options, or, steered by a
// first byte, with a parser of every option kind. A parsed line is then read
// through every reader and turned into its usage text.

#include "fuzz/FuzzTarget.h"

#include "app/ConsoleLogging.h"
#include "app/ConsoleOptions.h"
#include "core/ArgumentParser.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> SplitArguments(std::string_view text) {
  std::vector<std::string> arguments;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == '\0') {
      arguments.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return arguments;
}

// Every kind, named and positional, with aliases valid and not.
void DeclareEveryKind(ArgumentParser& parser, std::uint8_t shape) {
  parser.AddAliasedOption("help", {"h", "?", "hh"}, ArgumentKind::Flag, "help");
  parser.AddOption("one", (shape & 1) ? ArgumentKind::One : ArgumentKind::ZeroOrOne, "one");
  parser.AddOption("many", (shape & 2) ? ArgumentKind::OneOrMore : ArgumentKind::ZeroOrMore, "many");
  parser.AddPositional("first", static_cast<ArgumentKind>(1 + (shape >> 2) % 4), "first");
  parser.AddPositional("second", static_cast<ArgumentKind>(1 + (shape >> 4) % 4), "second");
  parser.AddFlag("x", "x");
}

const char* const kNames[] = {"help", "oss", "verbosity", "project", "query", "simulation", "result",
                              "seed", "one", "many", "first", "second", "x", "h"};

}  // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input input(data, size);
  const std::uint8_t steer = input.Byte();
  const std::vector<std::string> arguments = SplitArguments(input.Rest());

  ArgumentParser parser;
  if (steer & 0x80) {
    DeclareEveryKind(parser, steer);
  } else {
    DeclareConsoleOptions(parser);
  }
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  std::string error;
  const bool parsed = parser.Parse(static_cast<int>(argv.size()), argv.data(), &error);
  if (!parsed && error.empty()) __builtin_trap();  // every failure says why

  for (const char* name : kNames) {
    const std::vector<std::string>* values = parser.GetValues(name);
    if ((values != nullptr) != parser.Has(name)) __builtin_trap();
    (void)parser.GetFirstValue(name);
    (void)parser.GetValueOr(name, "fallback");
    (void)parser.GetIntOr(name, -1);
  }
  (void)ParseVerbosity(parser);
  (void)ReportUnavailableOptions(parser);
  (void)parser.GetUsage(arguments.empty() ? std::string() : arguments.front(), "Example");
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const auto line = [](std::initializer_list<const char*> arguments) {
    std::string text(1, '\0');  // console options
    bool first = true;
    for (const char* argument : arguments) {
      if (!first) text += '\0';
      text += argument;
      first = false;
    }
    return text;
  };
  out.push_back(line({"PedorixConsole"}));
  out.push_back(line({"PedorixConsole", "--help"}));
  out.push_back(line({"PedorixConsole", "-h", "--oss"}));
  out.push_back(line({"PedorixConsole", "--project", "c:\\data\\helloworld.px", "--simulation",
                      "c:\\data\\hwrun1.pxdb", "--seed", "14451"}));
  out.push_back(line({"PedorixConsole", "site.px", "--results", "run1", "--query", "Trips", "--query", "Flow",
                      "Density", "--csvseparator", "semicolon", "--csvmicrosoft"}));
  out.push_back(line({"PedorixConsole", "--verbosity", "debug", "--threads", "4", "--nothreads", "--popscale",
                      "0.5", "--vis", "--fullscreen", "--dump", "--queryall"}));
  out.push_back(line({"PedorixConsole", "--Help"}));
  std::string kinds = line({"prog", "a", "--one", "-5", "--many", "x", "y", "b", "-?"});
  kinds[0] = static_cast<char>(0x80 | 0x1f);
  out.push_back(kinds);
}
