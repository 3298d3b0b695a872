#include "resultdb/ByteStream.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace resultdb {

namespace {

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big);

// The value's bytes in little-endian order, in place.
template <class T>
void ToLittleEndian(T& value) {
    if constexpr (std::endian::native == std::endian::big) {
        auto* bytes = reinterpret_cast<unsigned char*>(&value);
        std::reverse(bytes, bytes + sizeof(T));
    }
}

template <class T>
void WriteValue(OutputByteStream& stream, T value) {
    ToLittleEndian(value);
    stream.WriteBytes(&value, sizeof(T));
}

template <class T>
bool ReadValue(InputByteStream& stream, T& value) {
    T read;
    if (!stream.ReadBytes(&read, sizeof(T))) return false;
    ToLittleEndian(read);
    value = read;
    return true;
}

}  // namespace

void OutputByteStream::WriteBytes(const void* data, std::size_t size) {
    if (size == 0) return;
    const auto* bytes = static_cast<const unsigned char*>(data);
    bytes_.insert(bytes_.end(), bytes, bytes + size);
}

void OutputByteStream::WriteUInt8(std::uint8_t value) { bytes_.push_back(value); }
void OutputByteStream::WriteBool(bool value) { bytes_.push_back(value ? 1 : 0); }
void OutputByteStream::WriteInt32(std::int32_t value) { WriteValue(*this, value); }
void OutputByteStream::WriteUInt32(std::uint32_t value) { WriteValue(*this, value); }
void OutputByteStream::WriteUInt64(std::uint64_t value) { WriteValue(*this, value); }
void OutputByteStream::WriteFloat(float value) { WriteValue(*this, value); }
void OutputByteStream::WriteDouble(double value) { WriteValue(*this, value); }

void OutputByteStream::WriteText(const std::string& text) {
    WriteUInt64(text.size());
    WriteBytes(text.data(), text.size());
}

void OutputByteStream::WriteByteList(const Bytes& bytes) {
    WriteUInt64(bytes.size());
    WriteBytes(bytes.data(), bytes.size());
}

void OutputByteStream::WriteFloatList(const std::vector<float>& values) {
    WriteUInt64(values.size());
    for (const float value : values) WriteFloat(value);
}

InputByteStream::InputByteStream(const void* data, std::size_t size)
    : data_(static_cast<const unsigned char*>(data)), size_(data == nullptr ? 0 : size) {}

bool InputByteStream::ReadBytes(void* out, std::size_t size) {
    if (failed_ || size > size_ - position_) {
        failed_ = true;
        return false;
    }
    if (size > 0) std::memcpy(out, data_ + position_, size);
    position_ += size;
    return true;
}

bool InputByteStream::ReadUInt8(std::uint8_t& value) { return ReadBytes(&value, 1); }

bool InputByteStream::ReadBool(bool& value) {
    std::uint8_t byte = 0;
    if (!ReadUInt8(byte)) return false;
    value = byte != 0;
    return true;
}

bool InputByteStream::ReadInt32(std::int32_t& value) { return ReadValue(*this, value); }
bool InputByteStream::ReadUInt32(std::uint32_t& value) { return ReadValue(*this, value); }
bool InputByteStream::ReadUInt64(std::uint64_t& value) { return ReadValue(*this, value); }
bool InputByteStream::ReadFloat(float& value) { return ReadValue(*this, value); }
bool InputByteStream::ReadDouble(double& value) { return ReadValue(*this, value); }

bool InputByteStream::ReadCount(std::size_t elementSize, std::size_t& count) {
    std::uint64_t announced = 0;
    if (!ReadUInt64(announced)) return false;
    if (announced > Remaining() / elementSize) {
        failed_ = true;
        return false;
    }
    count = static_cast<std::size_t>(announced);
    return true;
}

bool InputByteStream::ReadText(std::string& text) {
    std::size_t length = 0;
    if (!ReadCount(1, length)) return false;
    const auto* start = reinterpret_cast<const char*>(data_ + position_);
    text.assign(start, std::find(start, start + length, '\0'));
    position_ += length;
    return true;
}

bool InputByteStream::ReadByteList(Bytes& bytes) {
    std::size_t count = 0;
    if (!ReadCount(1, count)) return false;
    bytes.assign(data_ + position_, data_ + position_ + count);
    position_ += count;
    return true;
}

bool InputByteStream::ReadFloatList(std::vector<float>& values) {
    std::size_t count = 0;
    if (!ReadCount(sizeof(float), count)) return false;
    std::vector<float> read(count);
    for (float& value : read) ReadFloat(value);
    values = std::move(read);
    return true;
}

}  // namespace resultdb
