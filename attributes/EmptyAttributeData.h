#pragma once

#include "attributes/AttributeData.h"

// The value of no kind (data type 0), answered where a value is missing.
// It never changes: every setter is the base's no-op, Copy does nothing and
// reading XML answers true without reading.
class EmptyAttributeData final : public AttributeData {
public:
    ~EmptyAttributeData() override;

    int GetDataType() const override;
    bool Equals(const AttributeData& other) const override;
    bool IsValid() const override;
    bool IsEmpty() const override;
    int GetCount() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    void Copy(const AttributeData& other) override;
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;
    bool WriteToXml(xml::Group* group, const std::string& name) const override;
};
