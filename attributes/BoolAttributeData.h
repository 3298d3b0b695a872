#pragma once

#include "attributes/SingleElementAttributeData.h"

extern template class SingleElementAttributeData<bool>;
extern template class SingleConvertableElementAttributeData<bool>;

// Code 1: the on/off value. XML "1" or "0" with type 0; text reading is the
// flag reading (a character outside " 0oOfFaAlLsSeE" makes it true).
class BoolAttributeData : public SingleConvertableElementAttributeData<bool> {
public:
    BoolAttributeData() = default;
    explicit BoolAttributeData(bool value) : SingleConvertableElementAttributeData<bool>(value) {}
    ~BoolAttributeData() override;

    std::unique_ptr<AttributeData> Clone() const override;
    void Copy(const AttributeData& other) override;
    bool GetBool() const override;
    void SetBool(bool value) override;
    int GetInt() const override;
    void SetInt(int value) override;
    double GetDouble() const override;
    // True beyond 0.0001 either side of zero; NaN gives false.
    void SetDouble(double value) override;
    // "true" or "false", translated in "ctxDefault".
    std::string GetString() const override;
};
