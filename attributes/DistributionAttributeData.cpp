#include "attributes/DistributionAttributeData.h"

#include "attributes/UniquePtrAttributeDataImpl.h"
#include "core/XmlTree.h"
#include "math/ContinuousDistributions.h"
#include "math/Distribution.h"

template class UniquePtrAttributeData<Distribution>;

DistributionAttributeData::DistributionAttributeData() = default;

DistributionAttributeData::DistributionAttributeData(const Distribution* distribution)
    : UniquePtrAttributeData<Distribution>(distribution) {}

DistributionAttributeData::DistributionAttributeData(const DistributionAttributeData& other) = default;

DistributionAttributeData& DistributionAttributeData::operator=(const DistributionAttributeData& other) = default;

DistributionAttributeData::~DistributionAttributeData() = default;

int DistributionAttributeData::GetDataType() const { return DataTypeDistribution; }

bool DistributionAttributeData::IsValid() const { return held_ != nullptr && held_->IsValid(); }

std::unique_ptr<AttributeData> DistributionAttributeData::Clone() const {
    return std::make_unique<DistributionAttributeData>(*this);
}

bool DistributionAttributeData::ReadFromXml(const xml::Group* group, const std::string& name) {
    held_.reset();
    if (group == nullptr) return false;
    const xml::Group* data = group->GetGroup(name);
    if (data == nullptr) return false;
    const std::shared_ptr<Distribution> read = Distribution::S_ReadXml(data);
    if (read) held_ = read->Clone();
    return held_ != nullptr;
}

bool DistributionAttributeData::WriteToXml(xml::Group* group, const std::string& name) const {
    if (held_ == nullptr || group == nullptr) return false;
    xml::Group* data = group->AddGroup(name);
    if (data == nullptr) return false;
    return held_->WriteXml(data);
}

std::string DistributionAttributeData::GetString() const { return held_ ? held_->ToString() : std::string(); }

const std::unique_ptr<Distribution>& DistributionAttributeData::GetDistribution() const { return held_; }

void DistributionAttributeData::SetDistribution(const std::shared_ptr<Distribution>& distribution) {
    SetHeld(distribution.get());
}

void DistributionAttributeData::SetDistribution(const std::unique_ptr<Distribution>& distribution) {
    SetHeld(distribution.get());
}

const std::unique_ptr<Distribution>& DistributionAttributeData::S_GetDistribution(const AttributeData& value) {
    if (const auto* own = dynamic_cast<const DistributionAttributeData*>(&value)) return own->held_;
    static const std::unique_ptr<Distribution> zero = std::make_unique<ConstantDistribution>(0.0);
    return zero;
}

void DistributionAttributeData::S_SetDistribution(AttributeData& value,
                                                  const std::shared_ptr<Distribution>& distribution) {
    if (auto* own = dynamic_cast<DistributionAttributeData*>(&value)) own->SetHeld(distribution.get());
}

void DistributionAttributeData::S_SetDistribution(AttributeData& value,
                                                  const std::unique_ptr<Distribution>& distribution) {
    if (auto* own = dynamic_cast<DistributionAttributeData*>(&value)) own->SetHeld(distribution.get());
}
