#include "attributes/kinds/ColorFunctionAttributeData.h"

#include "attributes/UniquePtrAttributeDataImpl.h"
#include "attributes/kinds/ColorFunction.h"
#include "core/Translator.h"
#include "core/XmlTree.h"

#include <typeinfo>

template class UniquePtrAttributeData<ColorFunction>;

ColorFunctionAttributeData::ColorFunctionAttributeData() = default;

ColorFunctionAttributeData::ColorFunctionAttributeData(const ColorFunction* function)
    : UniquePtrAttributeData<ColorFunction>(function) {}

ColorFunctionAttributeData::ColorFunctionAttributeData(const ColorFunction& function)
    : UniquePtrAttributeData<ColorFunction>(&function) {}

ColorFunctionAttributeData::ColorFunctionAttributeData(const ColorFunctionAttributeData& other) = default;

ColorFunctionAttributeData& ColorFunctionAttributeData::operator=(const ColorFunctionAttributeData& other) = default;

ColorFunctionAttributeData::~ColorFunctionAttributeData() = default;

int ColorFunctionAttributeData::GetDataType() const { return DataTypeColorFunction; }

std::unique_ptr<AttributeData> ColorFunctionAttributeData::Clone() const {
    return std::make_unique<ColorFunctionAttributeData>(*this);
}

bool ColorFunctionAttributeData::ReadFromXml(const xml::Group* group, const std::string& name) {
    if (group == nullptr) return false;
    if (!held_) held_ = std::make_unique<ColorFunction>();
    const std::shared_ptr<ColorFunction> read = ColorFunction::S_CreateFromXml(group->GetGroup(name));
    if (!read) return false;
    SetHeld(read.get());
    return true;
}

bool ColorFunctionAttributeData::WriteToXml(xml::Group* group, const std::string& name) const {
    if (!held_ || group == nullptr) return false;
    xml::Group* child = group->AddGroup(name);
    return child != nullptr && held_->WriteXml(child);
}

std::string ColorFunctionAttributeData::GetString() const {
    return Translator::Translate("ctxDefault", held_ ? "ColorFunction" : "<none>");
}

const std::unique_ptr<ColorFunction>& ColorFunctionAttributeData::GetColorFunction() const { return held_; }

void ColorFunctionAttributeData::SetColorFunction(const std::shared_ptr<ColorFunction>& function) {
    SetHeld(function.get());
}

void ColorFunctionAttributeData::SetColorFunction(const std::unique_ptr<ColorFunction>& function) {
    SetHeld(function.get());
}

const std::unique_ptr<ColorFunction>& GetColorFunctionOf(const AttributeData& value) {
    if (typeid(value) == typeid(ColorFunctionAttributeData)) {
        return static_cast<const ColorFunctionAttributeData&>(value).GetColorFunction();
    }
    static const std::unique_ptr<ColorFunction> fallback = std::make_unique<ColorFunction>();
    return fallback;
}

void SetColorFunctionOf(AttributeData& value, const ColorFunction* function) {
    if (typeid(value) != typeid(ColorFunctionAttributeData)) return;
    static_cast<ColorFunctionAttributeData&>(value).SetHeld(function);
}
