#pragma once

#include "attributes/UniquePtrAttributeData.h"

#include <memory>

class ColorFunction;

extern template class UniquePtrAttributeData<ColorFunction>;

// Code 15: a colour function as an attribute value, owned alone (copies
// copy the function). A default value holds none.
class ColorFunctionAttributeData : public UniquePtrAttributeData<ColorFunction> {
public:
    ColorFunctionAttributeData();
    // Holds a copy of function; none for null.
    explicit ColorFunctionAttributeData(const ColorFunction* function);
    explicit ColorFunctionAttributeData(const ColorFunction& function);
    ColorFunctionAttributeData(const ColorFunctionAttributeData& other);
    ColorFunctionAttributeData& operator=(const ColorFunctionAttributeData& other);
    ~ColorFunctionAttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    // Holds a default function first when it holds none; then a readable
    // child group `name` replaces it (true). A missing child or an
    // unreadable function answers false and keeps what is held. False,
    // without change, for a null group.
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;
    // The function's XML in a new child group `name`. False, writing nothing,
    // when none is held, for a null group or an empty name.
    bool WriteToXml(xml::Group* group, const std::string& name) const override;
    // "ColorFunction", or "<none>" without a function; translated in
    // "ctxDefault".
    std::string GetString() const override;
    const std::unique_ptr<ColorFunction>& GetColorFunction() const override;
    // Hold a copy of the function; an empty handle leaves none.
    void SetColorFunction(const std::shared_ptr<ColorFunction>& function) override;
    void SetColorFunction(const std::unique_ptr<ColorFunction>& function) override;
};

// The function held by a colour-function value; for any other kind a shared
// holder of one default function.
const std::unique_ptr<ColorFunction>& GetColorFunctionOf(const AttributeData& value);
// A colour-function value takes a copy of function (none for null); any other
// kind is left alone.
void SetColorFunctionOf(AttributeData& value, const ColorFunction* function);
