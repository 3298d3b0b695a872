// Time texts (timetable cells, time values of attributes): clock times,
// durations and plain seconds through every reader and check, and the text
// written for a whole number of seconds reads back as that number.

#include "fuzz/FuzzTarget.h"

#include "core/TextValues.h"
#include "math/TimeText.h"

PX_FUZZ_TARGET(data, size)
{
  const std::string_view text = px::fuzz::AsText(data, size);
  int hours = 0;
  int minutes = 0;
  double seconds = 0;
  if (ParseTime(text, 5430.0, hours, minutes, seconds)) (void)FormatTime(hours, minutes, seconds);
  (void)FormatTime(hours, minutes, seconds);
  (void)TextToTime(text, -1);
  (void)IsTimeText(text);
  (void)IsClockTimeText(text);
  (void)IsDurationText(text);

  const int whole = SecondsFromTimeText(text, 0.0);
  px::fuzz::Require(SecondsFromTimeText(TimeTextFromSeconds(whole), 12345.0) == whole,
                    "the text of a number of seconds reads back as that number");
  (void)TimeTextFromHMS(hours, minutes, static_cast<int>(whole));
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  out.push_back(FormatTime(1, 30, 15.5));
  out.push_back(FormatTime(-2, -5, -9));
  out.push_back(FormatTime(100, 0, 0));
  out.push_back(TimeTextFromSeconds(-1));
  out.push_back(TimeTextFromSeconds(2147483647));
  out.push_back(TimeTextFromHMS(12, 30, 5));
  out.push_back("90m");
  out.push_back(" 1.5h");
  out.push_back("-45 s");
}
