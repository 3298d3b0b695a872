#pragma once

#include "attributes/SingleElementAttributeData.h"
#include "math/Vec3d.h"

extern template class SingleElementAttributeData<Vec3d>;
extern template class SingleConvertableElementAttributeData<Vec3d>;

// Code 8: a point or direction in space. Text [1.5,0,-2.25]; XML
// [1.500000,0.000000,-2.250000] with type 2. Two vectors are equal when they
// lie less than 0.0001 apart.
class Vec3AttributeData : public SingleConvertableElementAttributeData<Vec3d> {
public:
    Vec3AttributeData() = default;
    explicit Vec3AttributeData(const Vec3d& value) : SingleConvertableElementAttributeData<Vec3d>(value) {}
    ~Vec3AttributeData() override;

    std::unique_ptr<AttributeData> Clone() const override;
    // Takes the other value's vector; a kind without one gives (0, 0, 0).
    void Copy(const AttributeData& other) override;
    const Vec3d& GetVec3Ref() const override;
    Vec3d GetVec3() const override;
    void SetVec3(const Vec3d& value) override;
    // Squared distance below 1e-8; false when a component is NaN.
    bool ValueEquals(const Vec3d& a, const Vec3d& b) const override;
};
