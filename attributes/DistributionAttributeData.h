#pragma once

#include "attributes/UniquePtrAttributeData.h"

class Distribution;

extern template class UniquePtrAttributeData<Distribution>;

// A statistical distribution as an attribute value (data type 14). The value
// owns its distribution alone; the default value holds none. XML: the
// distribution's own group form under the value's name.
class DistributionAttributeData : public UniquePtrAttributeData<Distribution> {
public:
    DistributionAttributeData();
    // Holds a clone of distribution; none for null.
    explicit DistributionAttributeData(const Distribution* distribution);
    DistributionAttributeData(const DistributionAttributeData& other);
    DistributionAttributeData& operator=(const DistributionAttributeData& other);
    ~DistributionAttributeData() override;

    int GetDataType() const override;
    // A distribution is held and it is valid.
    bool IsValid() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    // Empties the value first, so a missing or unreadable child leaves it
    // empty (false).
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;
    // False, writing nothing, when no distribution is held.
    bool WriteToXml(xml::Group* group, const std::string& name) const override;
    // The distribution's description; empty when none is held.
    std::string GetString() const override;
    const std::unique_ptr<Distribution>& GetDistribution() const override;
    void SetDistribution(const std::shared_ptr<Distribution>& distribution) override;
    void SetDistribution(const std::unique_ptr<Distribution>& distribution) override;

    // The holder of a distribution value; for any other kind a shared holder
    // of a constant zero distribution.
    static const std::unique_ptr<Distribution>& S_GetDistribution(const AttributeData& value);
    // Stores a clone when value is a distribution value; nothing otherwise.
    static void S_SetDistribution(AttributeData& value, const std::shared_ptr<Distribution>& distribution);
    static void S_SetDistribution(AttributeData& value, const std::unique_ptr<Distribution>& distribution);
};
