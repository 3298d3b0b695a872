#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace px {

// The 16-byte identity of every project object: a random (version 4) UUID.
// All zero is the null id, meaning "no object".
class GlobalID {
public:
    using Bytes = std::array<std::uint8_t, 16>;

    constexpr GlobalID() = default;
    constexpr explicit GlobalID(const Bytes& bytes) : bytes_(bytes) {}

    // A new random id from the operating system's cryptographic source.
    // Thread safe. Throws GlobalIDSourceError when the source fails.
    static GlobalID Generate();

    // The id spelled by text: 32 hex digits of either case, with all four
    // dashes of the 8-4-4-4-12 grouping or none, optionally in braces.
    // Anything else gives the null id; never throws.
    static GlobalID S_FromString(std::string_view text);

    // 36 characters, lower-case hex in 8-4-4-4-12 groups.
    std::string ToString() const;

    bool IsValid() const;

    // 64-bit hash combining the bytes in order; also the hash code scripts see.
    std::uint64_t Hash() const;

    const Bytes& GetBytes() const { return bytes_; }

    // Bytes compare as unsigned, byte 0 most significant (memcmp order).
    friend bool operator==(const GlobalID&, const GlobalID&) = default;
    friend std::strong_ordering operator<=>(const GlobalID&, const GlobalID&) = default;

private:
    Bytes bytes_{};
};

static_assert(sizeof(GlobalID) == 16);

// Raised when the random source cannot give bytes: the message is the name of
// the failing call, Status() its error number.
class GlobalIDSourceError : public std::runtime_error {
public:
    GlobalIDSourceError(const char* call, int status);
    int Status() const { return status_; }

private:
    int status_;
};

}  // namespace px

template <>
struct std::hash<px::GlobalID> {
    std::size_t operator()(const px::GlobalID& id) const noexcept {
        return static_cast<std::size_t>(id.Hash());
    }
};
