#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class AttributeData;

// One element of a set value: owns one single value. Copying clones the
// value; keys are equal when their values are (Equals) and hashed by value.
class AttributeDataKey {
public:
    // Holds a clone of value.
    explicit AttributeDataKey(const AttributeData& value);
    // Takes value; a null pointer holds the empty value.
    explicit AttributeDataKey(std::unique_ptr<AttributeData> value);
    AttributeDataKey(const AttributeDataKey& other);
    AttributeDataKey(AttributeDataKey&& other) noexcept;
    AttributeDataKey& operator=(const AttributeDataKey& other);
    AttributeDataKey& operator=(AttributeDataKey&& other) noexcept;
    ~AttributeDataKey();

    const AttributeData& GetValue() const { return *value_; }

    bool operator==(const AttributeDataKey& other) const;

private:
    // Never null, except in a key that was moved from.
    std::unique_ptr<AttributeData> value_;
};

// Hash of a single value by its data type: 0 for the empty value, the int
// for integers and enumerations, FNV-1a 64 over the text for texts and over
// GetString for other kinds, and the GlobalID's own hash for identities.
std::uint64_t HashAttributeData(const AttributeData& value);

struct AttributeDataKeyHash {
    std::size_t operator()(const AttributeDataKey& key) const;
};
