// Base64 text of texture images in project files: any text decodes without
// reading or writing outside its buffers, and the text written for the
// decoded bytes decodes to them again.

#include "fuzz/FuzzTarget.h"

#include "math/Base64.h"

#include <cstdlib>
#include <cstring>
#include <string>

PX_FUZZ_TARGET(data, size)
{
  if (size > 1 << 20) return 0;
  const std::string_view text = px::fuzz::AsText(data, size);
  std::int32_t length = -1;
  unsigned char* bytes = Base64Decode(text.data(), static_cast<std::int32_t>(text.size()), length);
  if (bytes != nullptr) px::fuzz::Require(length >= 0, "decoded bytes have a length");
  // Text of no bytes is too short to decode again, so the round trip starts
  // from one byte.
  if (bytes != nullptr && length > 0) {
    std::int32_t textLength = -1;
    char* again = Base64Encode(bytes, length, textLength);
    px::fuzz::Require(again != nullptr, "decoded bytes encode");
    std::int32_t back = -1;
    unsigned char* decoded = Base64Decode(again, textLength, back);
    px::fuzz::Require(decoded != nullptr && back == length && std::memcmp(decoded, bytes, length) == 0,
                      "written text decodes to the same bytes");
    std::free(decoded);
    std::free(again);
  }
  std::free(bytes);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const std::string samples[] = {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "a", "ab", "abc", ""};
  for (const std::string& sample : samples) {
    std::int32_t length = 0;
    char* text = Base64Encode(sample.data(), static_cast<std::int32_t>(sample.size()), length);
    if (text != nullptr) out.emplace_back(text, static_cast<std::size_t>(length));
    std::free(text);
  }
  out.push_back("QUJD=RA==");
}
