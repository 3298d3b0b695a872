// Frame blobs as a results file holds them: the first byte picks the codec
// (lossy, legacy, lossless), the next four are the stored content size, the
// rest is the blob.

#include "fuzz/FuzzTarget.h"

#include <cstdlib>
#include <cstring>

#include "resultdb/FrameData.h"
#include "resultdb/FrameDataCompressor.h"

namespace {

using namespace resultdb;

const FrameDataCompressor& Codec(std::uint8_t which)
{
  static const LossyFrameDataCompressor lossy;
  static const LegacyFrameDataCompressor legacy;
  static const LosslessFrameDataCompressor lossless;
  switch (which % 3) {
    case 0: return lossy;
    case 1: return legacy;
    default: return lossless;
  }
}

std::string Seed(std::uint8_t which, const FrameData& frame)
{
  std::int32_t size = -1;
  const Bytes blob = Codec(which).Compress(frame, &size);
  std::string seed(1, static_cast<char>(which));
  seed.append(reinterpret_cast<const char*>(&size), 4);
  seed.append(blob.begin(), blob.end());
  return seed;
}

} // namespace

PX_FUZZ_TARGET(data, size)
{
  if (size < 5) return 0;
  std::int32_t content = 0;
  std::memcpy(&content, data + 1, 4);
  const Bytes blob(data + 5, data + size);
  const Bytes records = Codec(data[0]).Decompress(blob, content);
  if (records.size() % AgentData::kRecordSize != 0) std::abort();
  // Never more than an LZ4 block can expand to.
  if (records.size() > 2 * 255 * blob.size()) std::abort();

  FrameData frame(1.0);
  if (void* at = frame.Allocate(static_cast<int>(records.size()))) std::memcpy(at, records.data(), records.size());
  std::int32_t again = -1;
  const Bytes lossy = LossyFrameDataCompressor().Compress(frame, &again);
  const Bytes back = LossyFrameDataCompressor().Decompress(lossy, again);
  if (back.size() != records.size()) std::abort();
  const Bytes lossless = LosslessFrameDataCompressor().Compress(frame, &again);
  if (LosslessFrameDataCompressor().Decompress(lossless, again) != records) std::abort();
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  FrameData frame(3.0);
  for (int i = 0; i < 12; ++i) {
    AgentData a;
    a.agentID = 100 + i;
    a.x = 2.5f * static_cast<float>(i);
    a.z = -1.0f * static_cast<float>(i);
    a.speed = 1.3f;
    a.heading = 0.5f * static_cast<float>(i);
    a.avatarIndex = i % 3;
    a.animationTime = 0.1f * static_cast<float>(i % 10);
    a.color = 0xFF00FF00u;
    a.density = 0.4f * static_cast<float>(i);
    a.radius = 0.25f;
    a.movementState = static_cast<std::uint8_t>(i % 6);
    a.losStandard = static_cast<std::uint8_t>(i % 5);
    frame.AddAgentData(a);
  }
  for (std::uint8_t which = 0; which < 3; ++which) out.push_back(Seed(which, frame));
}
