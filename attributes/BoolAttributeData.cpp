#include "attributes/BoolAttributeData.h"

#include "attributes/SingleElementAttributeDataImpl.h"
#include "core/StringUtils.h"
#include "core/Translator.h"

std::string AttributeValueTraits<bool>::ToText(const bool& value) { return value ? "1" : "0"; }
std::string AttributeValueTraits<bool>::ToXmlText(const bool& value) { return value ? "1" : "0"; }

bool AttributeValueTraits<bool>::FromText(std::string_view text, const bool& fallback) {
    const std::string trimmed = TrimSpacesOr(text, "");
    if (trimmed.empty()) return fallback;
    return trimmed.find_first_not_of(" 0oOfFaAlLsSeE") != std::string::npos;
}

template class SingleElementAttributeData<bool>;
template class SingleConvertableElementAttributeData<bool>;

BoolAttributeData::~BoolAttributeData() = default;

std::unique_ptr<AttributeData> BoolAttributeData::Clone() const { return std::make_unique<BoolAttributeData>(*this); }
void BoolAttributeData::Copy(const AttributeData& other) { SetBool(other.GetBool()); }
bool BoolAttributeData::GetBool() const { return value_; }
void BoolAttributeData::SetBool(bool value) { value_ = value; }
int BoolAttributeData::GetInt() const { return value_ ? 1 : 0; }
void BoolAttributeData::SetInt(int value) { value_ = value != 0; }
double BoolAttributeData::GetDouble() const { return value_ ? 1.0 : 0.0; }
void BoolAttributeData::SetDouble(double value) { value_ = value < -0.0001 || value > 0.0001; }

std::string BoolAttributeData::GetString() const {
    // Translated once each, on first use, and kept for the run.
    if (value_) {
        static const std::string yes = Translator::Translate("ctxDefault", "true");
        return yes;
    }
    static const std::string no = Translator::Translate("ctxDefault", "false");
    return no;
}
