// Time texts of the engine's clock ("1:02:03", "45"): any text gives a
// time without fault, and a time that is not negative, written as its time
// text, reads back as itself.

#include "fuzz/FuzzTarget.h"

#include "engine/simulation/Clock.h"

#include <climits>
#include <cmath>
#include <string>

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input input(data, size);
  const double raw = input.Double();
  const std::string_view text = input.Rest();

  int h = 0;
  int m = 0;
  int s = 0;
  const bool parsed = ParseTimeTextHMS(text, h, m, s);
  const double seconds = ParseTimeText(text);
  if (!parsed) px::fuzz::Require(seconds == 0.0 && h == 0 && m == 0 && s == 0, "an unread time is zero");

  const std::string written = FormatHMS(h, m, s);
  const double total = (static_cast<double>(h) * 60 + m) * 60 + s;
  if (total >= 0 && total <= INT_MAX) {
    px::fuzz::Require(ParseTimeText(written) == total, "a time text reads back as its time");
  }
  (void)FormatTimeOfDay(h, m, s);

  // Any double, NaN and infinities too, splits and formats without fault.
  (void)SecondsToTimeText(raw);
  (void)SecondsToTimeOfDayText(raw);
  Clock clock;
  clock.SetFrameLength(raw);
  clock.SetCurrentFrame(h);
  clock.SetFirstFrame(m);
  (void)clock.GetCurrentTimeStringWithTenths();
  (void)clock.GetTimeOfDayString();
  (void)clock.GetElapsedFrameString();
  clock.GetCurrentTimeHMS(h, m, s);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const std::string noDouble(8, '\0');
  for (const int total : {0, 45, 3723, 90061, 2147483647}) out.push_back(noDouble + FormatHMS(0, 0, total));
  out.push_back(noDouble + SecondsToTimeText(-30));
  out.push_back(noDouble + "1:2:3:4");
}
