// The rough generator's state read back from text: whatever the text, the
// generator then draws multiples of 2^-31 in [0, 1), and its own state text
// reads back into a generator that goes on with the same values.

#include "fuzz/FuzzTarget.h"

#include "math/RoughRandomGenerator.h"

#include <cmath>
#include <sstream>
#include <string>

PX_FUZZ_TARGET(data, size)
{
  RoughRandomGenerator generator;
  generator.Seed(1234);
  std::istringstream in{std::string(px::fuzz::AsText(data, size))};
  generator.ReadState(in);
  for (int i = 0; i < 200; ++i) {
    const double value = generator.NextDouble();
    px::fuzz::Require(value >= 0.0 && value < 1.0, "a value lies in [0, 1)");
    const double scaled = value * 2147483648.0;
    px::fuzz::Require(scaled == std::floor(scaled), "a value is a multiple of 2^-31");
  }

  std::ostringstream out;
  generator.WriteState(out);
  RoughRandomGenerator reader;
  std::istringstream back(out.str());
  reader.ReadState(back);
  px::fuzz::Require(!back.fail(), "a written state reads back");
  for (int i = 0; i < 200; ++i) {
    px::fuzz::Require(reader.NextDouble() == generator.NextDouble(), "a read state goes on with the same values");
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  for (const int seed : {-1, 0, 1, 99, 2024}) {
    RoughRandomGenerator generator;
    generator.Seed(seed);
    std::ostringstream text;
    generator.WriteState(text);
    out.push_back(text.str());
  }
  out.push_back("281474976710655");
  out.push_back("281474976710656");
}
