// Rotation texts "[x,y,z,w]" of attribute values: any text gives a rotation,
// and the precise text written for it reads back to the same components.

#include "fuzz/FuzzTarget.h"

#include "math/Quat.h"
#include "math/QuatText.h"

#include <cmath>
#include <sstream>

PX_FUZZ_TARGET(data, size)
{
  const Quat fallback(0.0, 0.0, 0.0, 1.0);
  const Quat q = QuatFromString(px::fuzz::AsText(data, size), fallback);
  const Quat back = QuatFromString(QuatToStringPrecise(q, 17), fallback);
  const double parts[] = {q.x, q.y, q.z, q.w};
  const double again[] = {back.x, back.y, back.z, back.w};
  for (int i = 0; i < 4; ++i) {
    if (std::isfinite(parts[i]) && std::fabs(parts[i]) < 1e6) {
      px::fuzz::Require(std::fabs(again[i] - parts[i]) <= 1e-15 * (1 + std::fabs(parts[i])),
                        "a rotation's precise text reads back");
    }
  }
  std::ostringstream stream;
  QuatToString(q, stream);
  (void)QuatToStringPrecise(q, 0);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  out.push_back(QuatToStringPrecise(Quat(0.0, 0.70710678118654757, 0.0, 0.70710678118654757), 6));
  out.push_back(QuatToStringPrecise(Quat(1.0, -2.5, 1e-9, 0.0), 0));
  std::ostringstream stream;
  QuatToString(Quat(0.5, 0.5, 0.5, 0.5), stream);
  out.push_back(stream.str());
  out.push_back("(1, 2)");
}
