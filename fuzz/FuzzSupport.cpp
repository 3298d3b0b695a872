#include "fuzz/FuzzTarget.h"

#include <cstring>

namespace px::fuzz {

double Input::Double()
{
  unsigned char bytes[sizeof(double)] = {};
  for (unsigned char& b : bytes) b = Byte();
  double value;
  std::memcpy(&value, bytes, sizeof value);
  return value;
}

} // namespace px::fuzz
