#pragma once

#include "attributes/SingleElementAttributeData.h"
#include "math/Quat.h"

extern template class SingleElementAttributeData<Quat>;
extern template class SingleConvertableElementAttributeData<Quat>;

// Code 10: a rotation, the identity when new. Text "[x,y,z,w]": GetString
// with six significant digits ([0,0,0,1]), XML with six decimals and type 2;
// reading fills missing x, y, z with 0 and a missing w with 1.
class QuatAttributeData : public SingleConvertableElementAttributeData<Quat> {
public:
    QuatAttributeData() = default;
    explicit QuatAttributeData(const Quat& value) : SingleConvertableElementAttributeData<Quat>(value) {}
    ~QuatAttributeData() override;

    std::unique_ptr<AttributeData> Clone() const override;
    void Copy(const AttributeData& other) override;
    const Quat& GetQuatRef() const override;
    Quat GetQuat() const override;
    void SetQuat(const Quat& value) override;
};
