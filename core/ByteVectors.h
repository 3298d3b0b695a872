#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// Compressed vectors are one zlib stream at level 9 (starting 0x78 0xDA) with
// nothing before or after it; the zipped and locked project forms use them.

std::vector<unsigned char> CompressBytes(const std::vector<unsigned char>& bytes);
std::vector<unsigned char> CompressString(const std::string& text);

// Empty when the input is not one complete, intact zlib stream (truncated,
// damaged, failed checksum) or is empty; bytes after the stream's end are
// ignored. A negative size counts as empty.
std::vector<unsigned char> UncompressBytes(const unsigned char* data, int size);
std::vector<unsigned char> UncompressBytes(const std::vector<unsigned char>& bytes);
std::string UncompressToString(const std::vector<unsigned char>& bytes);

// True when the vector starts like a level-9 zlib stream (0x78 0xDA).
bool IsCompressed(const std::vector<unsigned char>& bytes);

// Locking scrambles; it hides a project from a casual reader and protects
// nothing. A locked vector is read back only with the same key text and the
// same scheme, so the scheme's values never change once data is locked.
struct ByteLockScheme {
    // Key stream from the position after the key text's last byte on: byte i
    // of the stream is keyTail[i % 31].
    std::array<unsigned char, 31> keyTail;
    // Exchange step: each offset p is swapped with its mirror n-1-p when
    // p < n-1-p, n being the vector's length; the pairs never overlap, so the
    // step is its own inverse.
    std::vector<std::size_t> exchangeOffsets;
};

// The project's fixed scheme, used unless a caller passes another.
const ByteLockScheme& DefaultByteLockScheme();

// The exchange step, then the key step. Keeps the length.
std::vector<unsigned char> LockBytes(const std::vector<unsigned char>& bytes, const std::string& key,
                                     const ByteLockScheme& scheme = DefaultByteLockScheme());
// The key step, then the exchange step: the inverse of LockBytes.
std::vector<unsigned char> UnlockBytes(const std::vector<unsigned char>& bytes, const std::string& key,
                                       const ByteLockScheme& scheme = DefaultByteLockScheme());
std::vector<unsigned char> LockString(const std::string& text, const std::string& key,
                                      const ByteLockScheme& scheme = DefaultByteLockScheme());
std::string UnlockToString(const std::vector<unsigned char>& bytes, const std::string& key,
                           const ByteLockScheme& scheme = DefaultByteLockScheme());
