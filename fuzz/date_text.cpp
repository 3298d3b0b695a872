// Date texts (time stamps of runs and files): text read with the program's
// date patterns, the date written back with them, and the calendar fields
// read and edited.

#include "fuzz/FuzzTarget.h"

#include "math/Date.h"

#include <ctime>
#include <string>

namespace {

const char* const kPatterns[] = {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d", "%H:%M:%S", "%d/%m/%Y %H:%M", "%c", "%s"};

} // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input in(data, size);
  const char* pattern = kPatterns[in.Byte() % std::size(kPatterns)];
  const std::string_view text = in.Rest();
  Date date;
  date.SetFromString(pattern, text);
  for (const char* written : kPatterns) {
    const std::string out = date.ToString(written);
    Date again;
    again.SetFromString(written, out);
  }
  (void)date.QueryLocalTime([](const std::tm& fields) { return fields.tm_year; }, -1);
  Date shifted = date;
  shifted.SetTime(25, 61, -1);
  shifted.SetDate(-5000, 14, 0);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const Date dates[] = {Date(2024, 2, 29, 23, 59, 59), Date(1999, 11, 31, 0, 0, 0), Date(1970, 0, 1, 0, 0, 1)};
  for (const Date& date : dates) {
    for (std::size_t i = 0; i < std::size(kPatterns); ++i) {
      out.push_back(std::string(1, static_cast<char>(i)) + date.ToString(kPatterns[i]));
    }
  }
}
