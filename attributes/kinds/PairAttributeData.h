#pragma once

#include "attributes/AttributePairData.h"
#include "attributes/SingleElementAttributeData.h"

#include <memory>
#include <vector>

extern template class SingleElementAttributeData<AttributePairData>;

// Code 16: two values of any kinds that belong together (a mode and the
// colour it uses, a switch and its count). Either element may be absent.
//
// The object references of both elements are reported as one numbered list:
// the number of a reference is its position in that list. Removals are routed
// back to the element that holds the reference, under the element's own
// number. The list is made on demand and kept until the pair changes; every
// change, a removal too, numbers the references afresh on the next query,
// so a value and a clone of it always number them alike.
class GenericPairAttributeData : public SingleElementAttributeData<AttributePairData> {
public:
    // Both elements absent.
    GenericPairAttributeData();
    // Clones of both values.
    GenericPairAttributeData(const AttributeData& first, const AttributeData& second);
    explicit GenericPairAttributeData(const AttributePairData& pair);
    // Clones the present elements; the reference list starts afresh.
    GenericPairAttributeData(const GenericPairAttributeData& other);
    GenericPairAttributeData& operator=(const GenericPairAttributeData& other);
    ~GenericPairAttributeData() override;

    // Both elements present and valid.
    bool IsValid() const override;
    // An element is absent or empty.
    bool IsEmpty() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    // Element by element: a present element copies the other pair's element
    // in place, an absent one becomes a clone of it (an absent element of the
    // other pair counts as the empty value). Any kind gives its pair, most
    // kinds the empty one.
    void Copy(const AttributeData& other) override;
    bool IsSingleElement() const override;

    bool HasObjectReferences() const override;
    // The references of the first element, then those of the second, each
    // numbered by its position in the combined list; cleared entries are
    // left out.
    void GetObjectReferences(std::vector<AttributeObjectReference>& out) const override;
    // Positions outside the list and negative ones are ignored; a position
    // given twice is used once.
    void RemoveObjectReference(const px::GlobalID& id, const std::vector<int>& positions) override;
    void RemoveObjectReferences(const std::vector<px::GlobalID>& ids,
                                const std::vector<std::vector<int>>& positions) override;

    // A child group `name` with "First" and "Second", each holding "Type"
    // (the element's data type key) and "Data". Reading fills the elements
    // held (their kinds never come from the file): false unless both are
    // present and read. False for a null group or an empty name.
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;
    bool WriteToXml(xml::Group* group, const std::string& name) const override;

    // "[first,second]"; an absent element gives the empty text.
    std::string GetString() const override;
    const AttributePairData& GetPairRef() const override;
    AttributePairData GetPair() const override;
    // Replaces both elements by clones.
    void SetPair(const AttributeData& first, const AttributeData& second) override;
    void SetPair(const AttributePairData& pair) override;

private:
    // One entry of the combined reference list.
    struct CachedReference {
        int element = 0;  // 0 first, 1 second
        AttributeObjectReference reference;
    };

    void RefreshReferences() const;
    void ForgetReferences() { referencesValid_ = false; }

    mutable std::vector<CachedReference> references_;
    mutable bool referencesValid_ = false;
};

// A pair whose attribute class fixes the element kinds A and B; a clone is
// again a PairAttributeData<A, B>.
template <class A, class B>
class PairAttributeData : public GenericPairAttributeData {
public:
    PairAttributeData() = default;
    PairAttributeData(const A& first, const B& second) : GenericPairAttributeData(first, second) {}
    explicit PairAttributeData(const AttributePairData& pair) : GenericPairAttributeData(pair) {}
    ~PairAttributeData() override = default;

    std::unique_ptr<AttributeData> Clone() const override { return std::make_unique<PairAttributeData>(*this); }
};
