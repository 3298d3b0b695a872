// Version texts (project files' content versions, results databases): any
// text packs into four bytes, and the text written for them packs the same.

#include "fuzz/FuzzTarget.h"

#include "core/Version.h"

PX_FUZZ_TARGET(data, size)
{
  const std::uint32_t packed = ParseVersion(px::fuzz::AsText(data, size));
  const std::string text = VersionToString(packed >> 24, (packed >> 16) & 0xFF, (packed >> 8) & 0xFF, packed & 0xFF);
  px::fuzz::Require(ParseVersion(text) == packed, "a written version reads back the same");
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  out.push_back(VersionToString(11, 8, 1, 0));
  out.push_back("[" + VersionToString(9, 5, 4, 2) + "]");
  out.push_back(VersionToString(7, 0, 1, 255) + ".9");
}
