// Look-ups of the parsed command line: options given by the user, each with
// any number of values, read back by name, as text and as numbers. Each
// input line is one option: its name, then values separated by tabs.

#include "fuzz/FuzzTarget.h"

#include "core/ArgumentParser.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> Split(std::string_view text, char separator)
{
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = text.find(separator, start);
    parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

void LookUp(const ArgumentParser& parser, const std::string& name)
{
  (void)parser.Has(name);
  (void)parser.GetValues(name);
  (void)parser.GetValueOr(name, "fallback");
  (void)parser.GetIntOr(name, -7);
}

} // namespace

PX_FUZZ_TARGET(data, size)
{
  ArgumentParser parser;
  std::vector<std::string> names;
  for (const std::string& line : Split(px::fuzz::AsText(data, size), '\n')) {
    std::vector<std::string> values = Split(line, '\t');
    const std::string name = values.front();
    values.erase(values.begin());
    parser.SetValues(name, std::move(values));
    names.push_back(name);
  }
  for (const std::string& name : names) {
    px::fuzz::Require(parser.Has(name), "every option given is found");
    LookUp(parser, name);
  }
  for (const char* name : {"project", "simulation", "seed", "threads", "popscale", "query", "csvseparator",
                           "verbosity", "help", ""}) {
    LookUp(parser, name);
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  out.push_back("project\tstation.px\nsimulation\tresults.pxdb\nseed\t42\nthreads\t 8 \nquery\tA\tB\nnothreads");
  out.push_back("popscale\t1.5\nverbosity\t-1\ncsvseparator\t;\nthreads\t99999999999\nhelp");
}
