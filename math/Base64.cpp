#include "math/Base64.h"

#include <cstdio>
#include <cstdlib>

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Largest byte count whose text length still fits the 32-bit arithmetic.
constexpr std::int32_t kMaxEncodeBytes = 536870910;

unsigned Value(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned>(c - 'A');
    if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c - 'a' + 26);
    if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0' + 52);
    if (c == '+') return 62;
    if (c == '/') return 63;
    return 0;
}

void PrintOutOfMemory(const char* who) {
    std::printf("ERROR: %s could not allocate enough memory.\n", who);
    std::printf("I must stop because I could not get enough\n");
    std::fflush(stdout);
}

}  // namespace

char* Base64Encode(const void* bytes, std::int32_t n, std::int32_t& length) {
    length = 0;
    if (n < 0 || n > kMaxEncodeBytes || (n > 0 && bytes == nullptr)) return nullptr;
    const std::int32_t pad = (n % 3 == 0) ? 0 : (n % 3 == 1 ? 2 : 1);
    length = (n + pad) / 3 * 4;
    char* out = static_cast<char*>(std::malloc(static_cast<std::size_t>(length) + 1));
    if (out == nullptr) {
        PrintOutOfMemory("base64");
        return nullptr;
    }
    const auto* in = static_cast<const unsigned char*>(bytes);
    std::int32_t i = 0;
    char* o = out;
    for (; i + 2 < n; i += 3) {
        const unsigned b0 = in[i], b1 = in[i + 1], b2 = in[i + 2];
        *o++ = kAlphabet[b0 >> 2];
        *o++ = kAlphabet[((b0 & 3) << 4) | (b1 >> 4)];
        *o++ = kAlphabet[((b1 & 15) << 2) | (b2 >> 6)];
        *o++ = kAlphabet[b2 & 63];
    }
    if (n - i == 1) {
        const unsigned b0 = in[i];
        *o++ = kAlphabet[b0 >> 2];
        *o++ = kAlphabet[(b0 & 3) << 4];
        *o++ = '=';
        *o++ = '=';
    } else if (n - i == 2) {
        const unsigned b0 = in[i], b1 = in[i + 1];
        *o++ = kAlphabet[b0 >> 2];
        *o++ = kAlphabet[((b0 & 3) << 4) | (b1 >> 4)];
        *o++ = kAlphabet[(b1 & 15) << 2];
        *o++ = '=';
    }
    *o = '\0';
    return out;
}

unsigned char* Base64Decode(const char* text, std::int32_t n, std::int32_t& length) {
    if (n < 2 || text == nullptr) {
        std::printf("ERROR: You passed an invalid base64 string (too short). You get NULL back.\n");
        std::fflush(stdout);
        length = 0;
        return nullptr;
    }
    std::int32_t pad = 0;
    if (text[n - 1] == '=') {
        ++pad;
        if (text[n - 2] == '=') ++pad;
    }
    // 64-bit so that no character count near the 32-bit limit overflows.
    const std::int64_t computed = 3 * static_cast<std::int64_t>(n) / 4 - pad;
    if (computed < 0 || computed > INT32_MAX) {
        // Padding that does not fit the length: nothing sound to decode.
        length = 0;
        return nullptr;
    }
    length = static_cast<std::int32_t>(computed);
    // At least one byte, so an empty result is still a buffer, not a failure.
    auto* out = static_cast<unsigned char*>(std::malloc(length > 0 ? static_cast<std::size_t>(length) : 1));
    if (out == nullptr) {
        PrintOutOfMemory("unbase64");
        return nullptr;
    }
    // Every write is bounded by the allocation and every read by the text, so
    // texts whose length is not a multiple of four cannot overrun either.
    std::int32_t w = 0;
    auto put = [&](unsigned v) {
        if (w < length) out[w++] = static_cast<unsigned char>(v & 0xFF);
    };
    const std::int32_t groups = (n - pad) / 4;
    std::int32_t r = 0;
    for (std::int32_t g = 0; g < groups; ++g, r += 4) {
        const unsigned a = Value(text[r]), b = Value(text[r + 1]);
        const unsigned c = Value(text[r + 2]), d = Value(text[r + 3]);
        put((a << 2) | (b >> 4));
        put((b << 4) | (c >> 2));
        put((c << 6) | d);
    }
    auto at = [&](std::int32_t k) { return k < n ? Value(text[k]) : 0u; };
    if (pad == 1) {
        const unsigned a = at(r), b = at(r + 1), c = at(r + 2);
        put((a << 2) | (b >> 4));
        put((b << 4) | (c >> 2));
    } else if (pad == 2) {
        const unsigned a = at(r), b = at(r + 1);
        put((a << 2) | (b >> 4));
    }
    // Ill-formed lengths can promise more bytes than the text fills: zero them
    // rather than hand back uninitialised memory.
    while (w < length) out[w++] = 0;
    return out;
}
