// The seeded generator's state read back from text: whatever the text, the
// generator then draws values in [0, 1), and its own state text reads back
// into a generator that goes on with the same values.

#include "fuzz/FuzzTarget.h"

#include "math/FineRandomGenerator.h"

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

PX_FUZZ_TARGET(data, size)
{
  FineRandomGenerator generator(1234);
  std::istringstream in{std::string(px::fuzz::AsText(data, size))};
  generator.ReadState(in);
  for (int i = 0; i < 700; ++i) {
    const double value = generator.NextDouble();
    if (!(value >= 0.0 && value < 1.0)) std::abort();
  }

  std::ostringstream out;
  generator.WriteState(out);
  FineRandomGenerator reader(-1);
  std::istringstream back(out.str());
  reader.ReadState(back);
  if (back.fail()) std::abort();
  for (int i = 0; i < 700; ++i) {
    if (reader.NextDouble() != generator.NextDouble()) std::abort();
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  // State texts as generators write them, at the start, inside and at the
  // end of a block.
  for (const int drawn : {0, 1, 623, 624, 1000}) {
    FineRandomGenerator generator(drawn - 5);
    for (int i = 0; i < drawn; ++i) generator.NextDouble();
    std::ostringstream text;
    generator.WriteState(text);
    out.push_back(text.str());
  }
  out.push_back("1 2 3");
}
