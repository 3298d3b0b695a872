#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace px {
class GlobalID;
}
class AttributePairData;
class TextDocument;
class WeightedGlobalIDVector;
struct Quat;
struct Vec3d;

// What the single-value templates need to know of their value type T.
//
// SingleElementAttributeData<T> uses:
//   static constexpr int kDataType;              // 0 when the kind reports its own
//   static bool Equal(const T& a, const T& b);   // the default ValueEquals
// SingleConvertableElementAttributeData<T> also uses:
//   static constexpr int kXmlType;               // "t" of the value element
//   static std::string ToText(const T& value);   // GetString
//   static std::string ToXmlText(const T& value);// "v", numbers with 6 decimals
//   static T FromText(std::string_view text, const T& fallback);
//
// Layers above add specialisations for their own value types.
template <class T>
struct AttributeValueTraits;

template <>
struct AttributeValueTraits<int> {
    static constexpr int kDataType = 2;
    static constexpr int kXmlType = 1;
    static bool Equal(const int& a, const int& b) { return a == b; }
    static std::string ToText(const int& value);
    static std::string ToXmlText(const int& value);
    // Blanks stripped, then a leading decimal integer; anything else gives
    // fallback.
    static int FromText(std::string_view text, const int& fallback);
};

template <>
struct AttributeValueTraits<double> {
    static constexpr int kDataType = 3;
    static constexpr int kXmlType = 2;
    static bool Equal(const double& a, const double& b) { return a == b; }
    // Six significant digits: 0.1, 2, 1.23457e+06, -0.
    static std::string ToText(const double& value);
    // Fixed with six decimals; a negative zero loses its sign.
    static std::string ToXmlText(const double& value);
    static double FromText(std::string_view text, const double& fallback);
};

template <>
struct AttributeValueTraits<std::string> {
    static constexpr int kDataType = 4;
    static bool Equal(const std::string& a, const std::string& b) { return a == b; }
};

template <>
struct AttributeValueTraits<px::GlobalID> {
    static constexpr int kDataType = 6;
    static constexpr int kXmlType = 3;
    static bool Equal(const px::GlobalID& a, const px::GlobalID& b);
    static std::string ToText(const px::GlobalID& value);
    static std::string ToXmlText(const px::GlobalID& value);
    // 32 hex digits, optionally in braces, with all four dashes of the
    // 8-4-4-4-12 grouping or none; anything else gives fallback.
    static px::GlobalID FromText(std::string_view text, const px::GlobalID& fallback);
};

template <>
struct AttributeValueTraits<bool> {
    static constexpr int kDataType = 1;
    static constexpr int kXmlType = 0;
    static bool Equal(const bool& a, const bool& b) { return a == b; }
    static std::string ToText(const bool& value);
    static std::string ToXmlText(const bool& value);
    // True when the trimmed text holds a character outside " 0oOfFaAlLsSeE".
    static bool FromText(std::string_view text, const bool& fallback);
};

template <>
struct AttributeValueTraits<Quat> {
    static constexpr int kDataType = 10;
    static constexpr int kXmlType = 2;
    // Component by component as doubles: a NaN component is never equal.
    static bool Equal(const Quat& a, const Quat& b);
    static std::string ToText(const Quat& value);
    static std::string ToXmlText(const Quat& value);
    static Quat FromText(std::string_view text, const Quat& fallback);
};

template <>
struct AttributeValueTraits<Vec3d> {
    static constexpr int kDataType = 8;
    static constexpr int kXmlType = 2;
    // Exact, component by component: a NaN component is never equal.
    static bool Equal(const Vec3d& a, const Vec3d& b);
    // [1.5,0,-2.25]
    static std::string ToText(const Vec3d& value);
    // [1.500000,0.000000,-2.250000]
    static std::string ToXmlText(const Vec3d& value);
    // A number list; missing components are 0; blank text gives fallback.
    static Vec3d FromText(std::string_view text, const Vec3d& fallback);
};

// Two values of any kinds; compared element by element.
template <>
struct AttributeValueTraits<AttributePairData> {
    static constexpr int kDataType = 16;
    static bool Equal(const AttributePairData& a, const AttributePairData& b);
};

// The key text and number of an enumeration value without a table.
template <>
struct AttributeValueTraits<std::pair<std::string, int>> {
    using Value = std::pair<std::string, int>;
    static constexpr int kDataType = 0;
    static constexpr int kXmlType = 3;
    static bool Equal(const Value& a, const Value& b) { return a == b; }
    // "[key,number]".
    static std::string ToText(const Value& value);
    static std::string ToXmlText(const Value& value);
    // Exactly two list items: the key and a number truncated toward zero.
    static Value FromText(std::string_view text, const Value& fallback);
};

template <>
struct AttributeValueTraits<TextDocument> {
    static constexpr int kDataType = 0;
    static bool Equal(const TextDocument& a, const TextDocument& b);
};

template <>
struct AttributeValueTraits<WeightedGlobalIDVector> {
    static constexpr int kDataType = 21;
    static constexpr int kXmlType = 3;
    static bool Equal(const WeightedGlobalIDVector& a, const WeightedGlobalIDVector& b);
    // The list's text form ("[[g,w],...]"); weights with 6 decimals in XML.
    static std::string ToText(const WeightedGlobalIDVector& value);
    static std::string ToXmlText(const WeightedGlobalIDVector& value);
    static WeightedGlobalIDVector FromText(std::string_view text, const WeightedGlobalIDVector& fallback);
};
