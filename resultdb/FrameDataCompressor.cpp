#include "resultdb/FrameDataCompressor.h"

#include <lz4.h>

#include <bit>
#include <cmath>
#include <cstring>

#include "core/LevelOfService.h"
#include "core/Quantisation.h"
#include "resultdb/FrameData.h"
#include "resultdb/SqlText.h"

namespace resultdb {

namespace {

static_assert(std::endian::native == std::endian::little);  // records are the file's bytes

constexpr int kRecord = AgentData::kRecordSize;
constexpr int kLossy = LossyFrameDataCompressor::kQuantisedSize;
constexpr int kLegacy = LegacyFrameDataCompressor::kLegacySize;

template <class T>
void Put(unsigned char* at, int offset, T value) {
    std::memcpy(at + offset, &value, sizeof(T));
}

template <class T>
T Get(const unsigned char* at, int offset) {
    T value;
    std::memcpy(&value, at + offset, sizeof(T));
    return value;
}

// Record r of n, stored at bytes r*stride .. r*stride+stride-1, spread so that
// byte b lands at b*n + r.
Bytes ToPlanar(const Bytes& records, std::size_t n, int stride) {
    Bytes planar(records.size());
    for (std::size_t r = 0; r < n; ++r) {
        const unsigned char* record = records.data() + r * stride;
        for (int b = 0; b < stride; ++b) planar[b * n + r] = record[b];
    }
    return planar;
}

Bytes FromPlanar(const Bytes& planar, std::size_t n, int stride) {
    Bytes records(planar.size());
    for (std::size_t r = 0; r < n; ++r) {
        unsigned char* record = records.data() + r * stride;
        for (int b = 0; b < stride; ++b) record[b] = planar[b * n + r];
    }
    return records;
}

// One raw LZ4 block; empty when LZ4 fails.
Bytes CompressBlock(const Bytes& content) {
    if (content.size() > static_cast<std::size_t>(LZ4_MAX_INPUT_SIZE)) return {};
    const int size = static_cast<int>(content.size());
    Bytes out(static_cast<std::size_t>(LZ4_compressBound(size)));
    const int written = LZ4_compress_default(reinterpret_cast<const char*>(content.data()),
                                             reinterpret_cast<char*>(out.data()), size, static_cast<int>(out.size()));
    out.resize(written > 0 ? static_cast<std::size_t>(written) : 0);
    return out;
}

// size zero bytes filled by LZ4 from the blob as far as it goes. Empty when
// the size is negative or beyond the 255-fold expansion an LZ4 block allows,
// so a damaged size never asks for a huge buffer.
bool DecompressBlock(const Bytes& blob, std::int32_t size, Bytes& content) {
    content.clear();
    if (size <= 0 || static_cast<std::uint64_t>(size) > 255u * static_cast<std::uint64_t>(blob.size())) return false;
    content.assign(static_cast<std::size_t>(size), 0);
    // The result is not looked at: what LZ4 could not produce stays zero.
    LZ4_decompress_safe(reinterpret_cast<const char*>(blob.data()), reinterpret_cast<char*>(content.data()),
                        static_cast<int>(blob.size()), size);
    return true;
}

// Content of n records of recordSize bytes; false when it does not fit an int32.
bool ContentSize(std::size_t n, int recordSize, std::int32_t& size) {
    const std::uint64_t bytes = static_cast<std::uint64_t>(n) * recordSize;
    if (bytes > static_cast<std::uint64_t>(INT32_MAX)) return false;
    size = static_cast<std::int32_t>(bytes);
    return true;
}

void Quantise(const AgentData& a, unsigned char* q) {
    Put(q, 0, a.agentID);
    Put(q, 4, QuantisePosition32(a.x));
    Put(q, 8, QuantisePosition32(a.y));
    Put(q, 12, QuantisePosition32(a.z));
    Put(q, 16, QuantiseSpeed32(a.speed));
    Put(q, 20, QuantiseHeading8(a.heading));
    Put(q, 21, a.avatarIndex);
    Put(q, 25, QuantiseUnit8(a.animationTime));
    Put(q, 26, a.color);
    Put(q, 30, QuantiseDensity16(a.density));
    Put(q, 32, QuantiseRadius16(a.radius));
    Put(q, 34, a.movementState);
    Put(q, 35, a.losStandard);
}

AgentData Dequantise(const unsigned char* q) {
    AgentData a;
    a.agentID = Get<std::int32_t>(q, 0);
    a.x = RestorePosition32(Get<std::uint32_t>(q, 4));
    a.y = RestorePosition32(Get<std::uint32_t>(q, 8));
    a.z = RestorePosition32(Get<std::uint32_t>(q, 12));
    a.speed = RestoreSpeed32(Get<std::uint32_t>(q, 16));
    a.heading = RestoreHeading8(Get<std::uint8_t>(q, 20));
    a.avatarIndex = Get<std::int32_t>(q, 21);
    a.animationTime = RestoreUnit8(Get<std::uint8_t>(q, 25));
    a.color = Get<std::uint32_t>(q, 26);
    a.density = RestoreDensity16(Get<std::uint16_t>(q, 30));
    a.radius = RestoreRadius16(Get<std::uint16_t>(q, 32));
    a.movementState = Get<std::uint8_t>(q, 34);
    a.losStandard = Get<std::uint8_t>(q, 35);
    return a;
}

std::uint16_t Thousandths(float value) {
    return static_cast<std::uint16_t>(sql::TruncateClamped(static_cast<double>(value) * 1000.0, 0, 65535, 0));
}

}  // namespace

// Lossy ----------------------------------------------------------------------

Bytes LossyFrameDataCompressor::Compress(const FrameData& frame, std::int32_t* uncompressedSize) const {
    const std::size_t n = static_cast<std::size_t>(frame.GetAgentCount());
    std::int32_t size = 0;
    if (n == 0 || !ContentSize(n, kLossy, size)) return {};
    Bytes quantised(static_cast<std::size_t>(size), 0);
    const auto records = frame.GetRecordBytes();
    for (std::size_t i = 0; i < n; ++i) {
        Quantise(AgentData::FromRecord(records.data() + i * kRecord), quantised.data() + i * kLossy);
    }
    if (uncompressedSize != nullptr) *uncompressedSize = size;
    return CompressBlock(ToPlanar(quantised, n, kLossy));
}

Bytes LossyFrameDataCompressor::Decompress(const Bytes& blob, std::int32_t uncompressedSize) const {
    Bytes planar;
    if (!DecompressBlock(blob, uncompressedSize, planar)) return {};
    const std::size_t n = planar.size() / kLossy;
    planar.resize(n * kLossy);
    const Bytes quantised = FromPlanar(planar, n, kLossy);
    Bytes out(n * kRecord, 0);
    for (std::size_t r = 0; r < n; ++r) Dequantise(quantised.data() + r * kLossy).ToRecord(out.data() + r * kRecord);
    return out;
}

// Legacy ---------------------------------------------------------------------

Bytes LegacyFrameDataCompressor::Compress(const FrameData& frame, std::int32_t* uncompressedSize) const {
    const std::size_t n = static_cast<std::size_t>(frame.GetAgentCount());
    std::int32_t size = 0;
    if (n == 0 || !ContentSize(n, kLegacy, size)) return {};
    Bytes out(static_cast<std::size_t>(size), 0);
    const auto records = frame.GetRecordBytes();
    for (std::size_t i = 0; i < n; ++i) {
        const unsigned char* record = records.data() + i * kRecord;
        const AgentData a = AgentData::FromRecord(record);
        unsigned char* legacy = out.data() + i * kLegacy;
        std::memcpy(legacy, record, 36);
        Put(legacy, 36, Thousandths(a.density));
        Put(legacy, 38, Thousandths(a.radius));
        const std::uint32_t packed = (a.movementState & 0xFu) |
                                     (static_cast<std::uint32_t>(a.GetLevelOfService()) & 0xFu) << 4 |
                                     (a.losStandard & 0xFu) << 8;
        Put(legacy, 40, packed);
    }
    if (uncompressedSize != nullptr) *uncompressedSize = size;
    return out;
}

Bytes LegacyFrameDataCompressor::Decompress(const Bytes& blob, std::int32_t) const {
    const std::size_t n = blob.size() / kLegacy;
    Bytes out(n * kRecord, 0);
    for (std::size_t r = 0; r < n; ++r) {
        const unsigned char* legacy = blob.data() + r * kLegacy;
        unsigned char* record = out.data() + r * kRecord;
        std::memcpy(record, legacy, 36);
        AgentData a = AgentData::FromRecord(record);
        a.density = static_cast<float>(Get<std::uint16_t>(legacy, 36)) / 1000.0f;
        a.radius = static_cast<float>(Get<std::uint16_t>(legacy, 38)) / 1000.0f;
        const std::uint32_t packed = Get<std::uint32_t>(legacy, 40);
        a.movementState = static_cast<std::uint8_t>(packed & 0xFu);
        a.losStandard = static_cast<std::uint8_t>((packed >> 8) & 0xFu);
        // The old layout kept the time unnormalised: a cycle lasted 6 while
        // walking (states 1, 2, 5 and up) and 2 otherwise.
        const double cycle = (a.movementState == 1 || a.movementState == 2 || a.movementState >= 5) ? 6.0 : 2.0;
        a.animationTime = static_cast<float>(std::fmod(static_cast<double>(a.animationTime), cycle) / cycle);
        a.ToRecord(record);
    }
    return out;
}

// Lossless -------------------------------------------------------------------

Bytes LosslessFrameDataCompressor::Compress(const FrameData& frame, std::int32_t* uncompressedSize) const {
    const std::size_t n = static_cast<std::size_t>(frame.GetAgentCount());
    std::int32_t size = 0;
    if (n == 0 || !ContentSize(n, kRecord, size)) return {};
    const auto records = frame.GetRecordBytes();
    const Bytes whole(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(n * kRecord));
    if (uncompressedSize != nullptr) *uncompressedSize = size;
    return CompressBlock(ToPlanar(whole, n, kRecord));
}

Bytes LosslessFrameDataCompressor::Decompress(const Bytes& blob, std::int32_t uncompressedSize) const {
    Bytes planar;
    if (!DecompressBlock(blob, uncompressedSize, planar)) return {};
    const std::size_t n = planar.size() / kRecord;
    planar.resize(n * kRecord);
    return FromPlanar(planar, n, kRecord);
}

}  // namespace resultdb
