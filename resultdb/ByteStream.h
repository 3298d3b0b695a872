#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace resultdb {

using Bytes = std::vector<unsigned char>;

// The byte-stream form of rows and frames: fields back to back as raw
// little-endian values, texts and lists as an unsigned 64-bit length or count
// followed by the data. No tags, no checks.
class OutputByteStream {
public:
    void WriteBytes(const void* data, std::size_t size);
    void WriteUInt8(std::uint8_t value);
    void WriteBool(bool value);
    void WriteInt32(std::int32_t value);
    void WriteUInt32(std::uint32_t value);
    void WriteUInt64(std::uint64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteText(const std::string& text);
    void WriteByteList(const Bytes& bytes);
    void WriteFloatList(const std::vector<float>& values);

    const Bytes& GetBytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// Reads the form above from bytes it does not own (they must outlive it).
// A read that would pass the end, or a length or count larger than what
// remains, reads nothing and fails the stream for good; the output is then
// left as it was. Nothing is allocated beyond the bytes that remain.
class InputByteStream {
public:
    InputByteStream(const void* data, std::size_t size);
    explicit InputByteStream(const Bytes& bytes) : InputByteStream(bytes.data(), bytes.size()) {}

    bool ReadBytes(void* out, std::size_t size);
    bool ReadUInt8(std::uint8_t& value);
    // Any non-zero byte reads as true.
    bool ReadBool(bool& value);
    bool ReadInt32(std::int32_t& value);
    bool ReadUInt32(std::uint32_t& value);
    bool ReadUInt64(std::uint64_t& value);
    bool ReadFloat(float& value);
    bool ReadDouble(double& value);
    // Kept up to the text's first zero byte.
    bool ReadText(std::string& text);
    bool ReadByteList(Bytes& bytes);
    bool ReadFloatList(std::vector<float>& values);

    std::size_t Remaining() const { return failed_ ? 0 : size_ - position_; }
    bool Failed() const { return failed_; }

private:
    // A length or count of elements of elementSize bytes that fits in what remains.
    bool ReadCount(std::size_t elementSize, std::size_t& count);

    const unsigned char* data_;
    std::size_t size_;
    std::size_t position_ = 0;
    bool failed_ = false;
};

}  // namespace resultdb
