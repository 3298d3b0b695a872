#include "core/ByteVectors.h"

#include <zlib.h>

#include <algorithm>
#include <limits>
#include <utility>

namespace {

constexpr std::size_t kStep = 256000;
constexpr std::size_t kMaxChunk = std::numeric_limits<uInt>::max();

// Feeds the input in chunks that fit zlib's 32-bit counts, so inputs above
// 4 GiB are not cut short.
void FeedInput(z_stream& stream, const unsigned char*& next, std::size_t& remaining) {
    if (stream.avail_in != 0 || remaining == 0) return;
    const std::size_t chunk = std::min(remaining, kMaxChunk);
    stream.next_in = const_cast<Bytef*>(next);
    stream.avail_in = static_cast<uInt>(chunk);
    next += chunk;
    remaining -= chunk;
}

// Offers the next 256000 bytes of room at the end of out.
void OfferRoom(z_stream& stream, std::vector<unsigned char>& out, std::size_t& used) {
    out.resize(used + kStep);
    stream.next_out = out.data() + used;
    stream.avail_out = static_cast<uInt>(kStep);
}

std::vector<unsigned char> Compress(const unsigned char* data, std::size_t size) {
    z_stream stream{};
    if (deflateInit(&stream, 9) != Z_OK) return {};

    std::vector<unsigned char> out;
    std::size_t used = 0;
    std::size_t remaining = size;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        FeedInput(stream, data, remaining);
        OfferRoom(stream, out, used);
        rc = deflate(&stream, remaining == 0 ? Z_FINISH : Z_NO_FLUSH);
        used += kStep - stream.avail_out;
        if (rc != Z_OK && rc != Z_STREAM_END) {
            deflateEnd(&stream);
            return {};
        }
    }
    deflateEnd(&stream);
    out.resize(used);
    out.shrink_to_fit();
    return out;
}

void ApplyExchange(std::vector<unsigned char>& bytes, const ByteLockScheme& scheme) {
    const std::size_t n = bytes.size();
    for (std::size_t p : scheme.exchangeOffsets) {
        if (p >= n) continue;
        const std::size_t q = n - 1 - p;
        if (p < q) std::swap(bytes[p], bytes[q]);
    }
}

void ApplyKey(std::vector<unsigned char>& bytes, const std::string& key, const ByteLockScheme& scheme) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char k =
            i < key.size() ? static_cast<unsigned char>(key[i]) : scheme.keyTail[i % scheme.keyTail.size()];
        bytes[i] ^= k;
    }
}

}  // namespace

std::vector<unsigned char> CompressBytes(const std::vector<unsigned char>& bytes) {
    return Compress(bytes.data(), bytes.size());
}

std::vector<unsigned char> CompressString(const std::string& text) {
    return Compress(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::vector<unsigned char> UncompressBytes(const unsigned char* data, int size) {
    if (data == nullptr || size <= 0) return {};
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return {};
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = static_cast<uInt>(size);

    std::vector<unsigned char> out;
    std::size_t used = 0;
    int rc = Z_OK;
    do {
        OfferRoom(stream, out, used);
        rc = inflate(&stream, Z_NO_FLUSH);
        used += kStep - stream.avail_out;
    } while (rc == Z_OK && stream.avail_out == 0);
    inflateEnd(&stream);

    // Anything short of the stream's verified end is a truncated or damaged
    // input; a partial text would only pass the fault on.
    if (rc != Z_STREAM_END) return {};
    out.resize(used);
    out.shrink_to_fit();
    return out;
}

std::vector<unsigned char> UncompressBytes(const std::vector<unsigned char>& bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return {};
    return UncompressBytes(bytes.data(), static_cast<int>(bytes.size()));
}

std::string UncompressToString(const std::vector<unsigned char>& bytes) {
    const std::vector<unsigned char> raw = UncompressBytes(bytes);
    return std::string(raw.begin(), raw.end());
}

bool IsCompressed(const std::vector<unsigned char>& bytes) {
    return bytes.size() >= 2 && bytes[0] == 0x78 && bytes[1] == 0xDA;
}

const ByteLockScheme& DefaultByteLockScheme() {
    // Fixed once: locked data written with these values is read only with them.
    static const ByteLockScheme scheme{
        {0x73, 0xc0, 0x20, 0xb4, 0x17, 0xae, 0x22, 0x51, 0x3f, 0xaf, 0xc0, 0x38, 0x40, 0x47, 0x97, 0xdf,
         0x74, 0xd8, 0x64, 0xb4, 0x18, 0x33, 0x79, 0x3b, 0xbb, 0xaf, 0x75, 0xb4, 0xab, 0x09, 0xe4},
        {0, 3, 7, 12, 18},
    };
    return scheme;
}

std::vector<unsigned char> LockBytes(const std::vector<unsigned char>& bytes, const std::string& key,
                                     const ByteLockScheme& scheme) {
    std::vector<unsigned char> out = bytes;
    ApplyExchange(out, scheme);
    ApplyKey(out, key, scheme);
    return out;
}

std::vector<unsigned char> UnlockBytes(const std::vector<unsigned char>& bytes, const std::string& key,
                                       const ByteLockScheme& scheme) {
    std::vector<unsigned char> out = bytes;
    ApplyKey(out, key, scheme);
    ApplyExchange(out, scheme);
    return out;
}

std::vector<unsigned char> LockString(const std::string& text, const std::string& key,
                                      const ByteLockScheme& scheme) {
    return LockBytes(std::vector<unsigned char>(text.begin(), text.end()), key, scheme);
}

std::string UnlockToString(const std::vector<unsigned char>& bytes, const std::string& key,
                           const ByteLockScheme& scheme) {
    const std::vector<unsigned char> raw = UnlockBytes(bytes, key, scheme);
    return std::string(raw.begin(), raw.end());
}
