#pragma once

#include "core/GlobalID.h"

#include <memory>
#include <vector>

class AttributeData;

namespace xml {
class Group;
}

// Two attribute values of any kinds, each owned by the pair and possibly
// absent. The pair kinds keep their value in it.
class AttributePairData {
public:
    AttributePairData();
    // Holds clones of both values.
    AttributePairData(const AttributeData& first, const AttributeData& second);
    AttributePairData(const AttributePairData& other);
    AttributePairData(AttributePairData&& other) noexcept;
    AttributePairData& operator=(const AttributePairData& other);
    AttributePairData& operator=(AttributePairData&& other) noexcept;
    ~AttributePairData();

    // The value, or a shared empty value when it is absent.
    const AttributeData& GetFirst() const;
    const AttributeData& GetSecond() const;
    bool HasFirst() const { return first_ != nullptr; }
    bool HasSecond() const { return second_ != nullptr; }

    // Per side: a present value copies the other side in place (Copy, so a
    // missing side reads as the empty value); an absent one becomes a clone.
    void Assign(const AttributePairData& other);
    void Set(const AttributeData& first, const AttributeData& second);

    // Both sides present and equal, or both absent.
    bool Equals(const AttributePairData& other) const;

    // Forward to the value of that side when it is present.
    void RemoveFirstObjectReference(const px::GlobalID& id, const std::vector<int>& positions);
    void RemoveSecondObjectReference(const px::GlobalID& id, const std::vector<int>& positions);
    void RemoveFirstObjectReferences(const std::vector<px::GlobalID>& ids, const std::vector<std::vector<int>>& positions);
    void RemoveSecondObjectReferences(const std::vector<px::GlobalID>& ids,
                                      const std::vector<std::vector<int>>& positions);

    // Child groups "First" and "Second", each with the value's data type key
    // in "Type" and the value in "Data".
    bool WriteXml(xml::Group* group) const;
    // Reads into the values already held (the "Type" elements are not read):
    // false when either side is absent.
    bool ReadXml(const xml::Group* group);

private:
    std::unique_ptr<AttributeData> first_;
    std::unique_ptr<AttributeData> second_;
};
