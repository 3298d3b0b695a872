// Vector and time-range texts of attribute values ("[x,y,z]", the range's
// own form): any text gives a value, and the text written for it reads back.

#include "fuzz/FuzzTarget.h"

#include "attributes/kinds/ValueText.h"
#include "math/TimeRange.h"
#include "math/Vec3d.h"

#include <cmath>

PX_FUZZ_TARGET(data, size)
{
  const std::string_view text = px::fuzz::AsText(data, size);
  const Vec3d fallback(1.0, 2.0, 3.0);
  const Vec3d v = FromStringOr<Vec3d>(text, fallback);
  const Vec3d back = FromStringOr<Vec3d>(ToString<Vec3d>(v, 17), fallback);
  const double parts[] = {v.x, v.y, v.z};
  const double again[] = {back.x, back.y, back.z};
  for (int i = 0; i < 3; ++i) {
    if (std::isfinite(parts[i]) && std::fabs(parts[i]) < 1e6) {
      px::fuzz::Require(std::fabs(again[i] - parts[i]) <= 1e-15 * (1 + std::fabs(parts[i])),
                        "a vector's precise text reads back");
    }
  }
  (void)ToString<Vec3d>(v);

  // An instant's text reads back as the bounded range of the same second.
  const auto sameSeconds = [](TimeRange r) {
    if (r.GetType() == TimeRangeInstant) r.SetBounded(r.GetStart(), r.GetEnd());
    return r;
  };
  const TimeRange range = FromStringOr<TimeRange>(text, TimeRange::S_GetInvalid());
  const TimeRange rangeBack = FromStringOr<TimeRange>(ToString<TimeRange>(range), TimeRange::S_GetUnbounded());
  px::fuzz::Require(sameSeconds(rangeBack) == sameSeconds(range), "a time range's text reads back");
  (void)ToString<TimeRange>(range, 3);
  (void)DropNegativeZeroSign(std::string(text));
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  out.push_back(ToString<Vec3d>(Vec3d(1.5, 0, -2.25)));
  out.push_back(ToString<Vec3d>(Vec3d(-0.0, 1e-7, 123456.789), 6));
  out.push_back(ToString<TimeRange>(TimeRange(0, 3600)));
  out.push_back(ToString<TimeRange>(TimeRange(-90)));
  out.push_back(ToString<TimeRange>(TimeRange::S_GetUnbounded()));
  TimeRange from;
  from.SetStart(60);
  out.push_back(ToString<TimeRange>(from));
}
