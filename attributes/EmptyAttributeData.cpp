#include "attributes/EmptyAttributeData.h"

EmptyAttributeData::~EmptyAttributeData() = default;

int EmptyAttributeData::GetDataType() const { return DataTypeUnknown; }
bool EmptyAttributeData::Equals(const AttributeData& other) const { return other.GetDataType() == DataTypeUnknown; }
bool EmptyAttributeData::IsValid() const { return true; }
bool EmptyAttributeData::IsEmpty() const { return true; }
int EmptyAttributeData::GetCount() const { return 0; }
std::unique_ptr<AttributeData> EmptyAttributeData::Clone() const { return std::make_unique<EmptyAttributeData>(); }
void EmptyAttributeData::Copy(const AttributeData&) {}
bool EmptyAttributeData::ReadFromXml(const xml::Group*, const std::string&) { return true; }
bool EmptyAttributeData::WriteToXml(xml::Group*, const std::string&) const { return true; }
