#pragma once

#include "attributes/SingleElementAttributeData.h"
#include "math/Color.h"

// Colours compare channel by channel within 0.0001 (single precision), so a
// colour that went through its text form still equals itself.
template <>
struct AttributeValueTraits<Color> {
    static constexpr int kDataType = 7;
    static constexpr int kXmlType = 2;
    static bool Equal(const Color& a, const Color& b);
    // [1,0.5,0,1]
    static std::string ToText(const Color& value);
    // [1.000000,0.500000,0.000000,1.000000]
    static std::string ToXmlText(const Color& value);
    // Up to four numbers, brackets optional; missing red, green and blue are
    // 0, missing alpha 1; blank text gives fallback.
    static Color FromText(std::string_view text, const Color& fallback);
};

extern template class SingleElementAttributeData<Color>;
extern template class SingleConvertableElementAttributeData<Color>;

// Code 7: one RGBA colour (object colours, colour settings of runs). Its
// integer form packs the channels times 255, truncated, as 0xRRGGBBAA; its
// real list is r, g, b, a.
class ColorAttributeData : public SingleConvertableElementAttributeData<Color> {
public:
    ColorAttributeData() = default;
    explicit ColorAttributeData(const Color& value) : SingleConvertableElementAttributeData<Color>(value) {}
    ~ColorAttributeData() override;

    std::unique_ptr<AttributeData> Clone() const override;
    // The other value's colour; a kind without one gives opaque black.
    void Copy(const AttributeData& other) override;
    // A missing child sets opaque black and answers false; a child that is no
    // value element also gives black but answers true.
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;

    int GetInt() const override;
    void SetInt(int value) override;
    const Color& GetColorRef() const override;
    Color GetColor() const override;
    void SetColor(const Color& value) override;
    void GetVectorDouble(std::vector<double>& out) const override;
    std::vector<double> GetVectorDouble() const override;

    // The packed form of a colour. Channels are not clamped: each is scaled,
    // truncated toward zero and wraps into its byte position (a NaN channel
    // counts 0, one beyond the int range is held at its end).
    static std::uint32_t S_Pack(const Color& color);
    static Color S_Unpack(std::uint32_t packed);
};
