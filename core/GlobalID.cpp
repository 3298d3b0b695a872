#include "core/GlobalID.h"

#include <sys/random.h>

#include <cerrno>
#include <cstddef>
#include <mutex>

namespace px {

namespace {

// Every generation in the process goes through this one lock.
std::mutex g_generateMutex;

void FillRandom(std::uint8_t* out, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = getrandom(out + done, size - done, 0);
        if (n < 0) {
            if (errno == EINTR) continue;
            throw GlobalIDSourceError("getrandom", errno);
        }
        done += static_cast<std::size_t>(n);
    }
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

GlobalIDSourceError::GlobalIDSourceError(const char* call, int status)
    : std::runtime_error(call), status_(status) {}

GlobalID GlobalID::Generate() {
    Bytes bytes;
    {
        std::lock_guard<std::mutex> lock(g_generateMutex);
        FillRandom(bytes.data(), bytes.size());
    }
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    return GlobalID(bytes);
}

GlobalID GlobalID::S_FromString(std::string_view text) {
    if (!text.empty() && text.front() == '{') {
        if (text.size() < 2 || text.back() != '}') return GlobalID();
        text = text.substr(1, text.size() - 2);
    }
    const bool dashed = text.size() == 36;
    if (!dashed && text.size() != 32) return GlobalID();

    Bytes bytes{};
    std::size_t pos = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (dashed && (i == 4 || i == 6 || i == 8 || i == 10)) {
            if (text[pos] != '-') return GlobalID();
            ++pos;
        }
        const int hi = HexValue(text[pos]);
        const int lo = HexValue(text[pos + 1]);
        if (hi < 0 || lo < 0) return GlobalID();
        bytes[i] = static_cast<std::uint8_t>(hi << 4 | lo);
        pos += 2;
    }
    return GlobalID(bytes);
}

std::string GlobalID::ToString() const {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        text.push_back(kDigits[bytes_[i] >> 4]);
        text.push_back(kDigits[bytes_[i] & 0x0F]);
        if (i == 3 || i == 5 || i == 7 || i == 9) text.push_back('-');
    }
    return text;
}

bool GlobalID::IsValid() const {
    for (std::uint8_t b : bytes_) {
        if (b != 0) return true;
    }
    return false;
}

std::uint64_t GlobalID::Hash() const {
    std::uint64_t seed = 0;
    for (std::uint8_t b : bytes_) {
        seed ^= b + 0x9e3779b9ULL + (seed << 6) + (seed >> 2);
    }
    return seed;
}

}  // namespace px
