#pragma once

// One fuzz target per reader of outside input. A target file defines
//
//   PX_FUZZ_TARGET(data, size) { ...feed the bytes to one reader...; return 0; }
//
// and may define seeds, inputs written by the project's own writers, which
// start the fuzzer's corpus and are replayed by the ordinary test run:
//
//   PX_FUZZ_SEEDS(out) { out.push_back(...); }
//
// With -DPX_FUZZ=ON each target is a libFuzzer program (fuzz_<name>); in the
// ordinary build the same code is compiled under a per-target name into
// test_fuzz, which replays the seeds and every input kept under
// tests/data/fuzz/<name>/.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#define PX_FUZZ_TARGET(data, size) \
  extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)

#define PX_FUZZ_SEEDS(out) \
  extern "C" void PxFuzzSeeds(std::vector<std::string>& out)

namespace px::fuzz {

// The bytes as text (readers of text take them as they come, invalid UTF-8 too).
inline std::string_view AsText(const std::uint8_t* data, std::size_t size)
{
  return {reinterpret_cast<const char*>(data), size};
}

// Splits the input into a small control prefix and the rest, so one target
// can steer options of the reader without a second corpus.
class Input
{
public:
  Input(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

  // The next byte, or 0 when the input is used up.
  std::uint8_t Byte()
  {
    if (m_pos >= m_size) return 0;
    return m_data[m_pos++];
  }

  // The next eight bytes as a double (any bit pattern, NaN and infinities too).
  double Double();

  // With `raw` the next eight bytes as a double; otherwise a coordinate on a
  // quarter grid from -32 to 31.75 taken from one byte, so that shared ends,
  // collinear points and other exact ties come up often.
  double Coordinate(bool raw)
  {
    if (raw) return Double();
    return static_cast<std::int8_t>(Byte()) * 0.25;
  }

  // A number from low to high (inclusive) taken from the next byte.
  int Int(int low, int high)
  {
    const int span = high - low + 1;
    return low + static_cast<int>(Byte()) % (span > 0 ? span : 1);
  }

  // Everything not yet taken.
  std::string_view Rest() const
  {
    return {reinterpret_cast<const char*>(m_data) + m_pos, m_size - m_pos};
  }

  bool Empty() const { return m_pos >= m_size; }

private:
  const std::uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_pos = 0;
};

// A path in a folder of this process's own, made on first use and removed
// with everything in it when the process ends: for readers of files.
std::string TempPath(const std::string& name);

// Ends the run with the message when a property that every input must keep
// does not hold; the fuzzer and the replay test both report the abort.
void Require(bool holds, const char* what);

} // namespace px::fuzz
