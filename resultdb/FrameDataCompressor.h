#pragma once

#include <cstdint>

#include "resultdb/ByteStream.h"

namespace resultdb {

class FrameData;

// Turns the records of a frame into the blob of a "Frames" row and back.
// Decompress gives 46-byte records; a damaged blob still gives
// size / record-size records, zero where the blob could not fill them, while
// a size below 0 or beyond what the blob can expand to gives none.
class FrameDataCompressor {
public:
    virtual ~FrameDataCompressor() = default;
    // The blob; an empty frame gives an empty blob and leaves
    // uncompressedSize (when given) untouched; otherwise it receives the
    // content size before LZ4.
    virtual Bytes Compress(const FrameData& frame, std::int32_t* uncompressedSize) const = 0;
    virtual Bytes Decompress(const Bytes& blob, std::int32_t uncompressedSize) const = 0;
};

// Frame-data version 8.0: each record quantised to 36 bytes, all records'
// byte 0 first, then byte 1 and so on, compressed as one raw LZ4 block.
class LossyFrameDataCompressor : public FrameDataCompressor {
public:
    static constexpr int kQuantisedSize = 36;
    Bytes Compress(const FrameData& frame, std::int32_t* uncompressedSize) const override;
    Bytes Decompress(const Bytes& blob, std::int32_t uncompressedSize) const override;
};

// Versions below 8.0: 44-byte records back to back, uncompressed; the size is
// not used. Compress writes the same layout (animation time as given).
class LegacyFrameDataCompressor : public FrameDataCompressor {
public:
    static constexpr int kLegacySize = 44;
    Bytes Compress(const FrameData& frame, std::int32_t* uncompressedSize) const override;
    Bytes Decompress(const Bytes& blob, std::int32_t uncompressedSize) const override;
};

// The 46-byte records themselves in the planar order of the lossy codec,
// compressed as one raw LZ4 block.
class LosslessFrameDataCompressor : public FrameDataCompressor {
public:
    Bytes Compress(const FrameData& frame, std::int32_t* uncompressedSize) const override;
    Bytes Decompress(const Bytes& blob, std::int32_t uncompressedSize) const override;
};

}  // namespace resultdb
