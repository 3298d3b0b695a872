#pragma once

#include "attributes/SingleElementAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"

extern template class SingleElementAttributeData<WeightedGlobalIDVector>;
extern template class SingleConvertableElementAttributeData<WeightedGlobalIDVector>;

// Code 21: a weighted list of objects as one value. It is both a single
// element (one WeightedGlobalIDVector) and a list: GetCount is the number of
// objects, the id and weight lists are its GlobalID and double lists, and
// every entry is an object reference at its index. XML: always a group of
// the given name holding "GlobalIDs", "Weights" and "WeightedType", never
// the value element of the template. Text: "[[g1,w1],[g2,w2]]".
class WeightedGlobalIDVectorAttributeData : public SingleConvertableElementAttributeData<WeightedGlobalIDVector> {
public:
    WeightedGlobalIDVectorAttributeData() = default;
    // A stored list always has one weight per id (see SetWeightedGlobalIDVector).
    explicit WeightedGlobalIDVectorAttributeData(const WeightedGlobalIDVector& value);
    ~WeightedGlobalIDVectorAttributeData() override;

    // Type none always; otherwise every weight at least 0.000001.
    bool IsValid() const override;
    bool IsEmpty() const override;
    int GetCount() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    // From the other value's weighted list (a GlobalID list gives weights 1/n).
    void Copy(const AttributeData& other) override;
    bool IsVector() const override;
    bool HasObjectReferences() const override;
    void GetObjectReferences(std::vector<AttributeObjectReference>& out) const override;
    // The entries at the given positions that hold id are removed
    // (WeightedGlobalIDVector::RemovePositions).
    void RemoveObjectReference(const px::GlobalID& id, const std::vector<int>& positions) override;
    void RemoveObjectReferences(const std::vector<px::GlobalID>& ids,
                                const std::vector<std::vector<int>>& positions) override;
    // Empties both lists (the type stays), then reads the child group
    // `name`; false for a null group, an empty name or no such child group
    // (nothing is thrown: a reader of a whole object goes on with the rest).
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;
    bool WriteToXml(xml::Group* group, const std::string& name) const override;
    // The text form, weights in the stream's default form.
    std::string GetString() const override;
    // The text read leniently into a list of type none; a blank text gives
    // the empty list.
    void SetString(const std::string& value) override;

    const std::vector<double>& GetVectorDoubleRef() const override;
    void GetVectorDouble(std::vector<double>& out) const override;
    std::vector<double> GetVectorDouble() const override;
    const std::vector<px::GlobalID>& GetVectorGlobalIDRef() const override;
    void GetVectorGlobalID(std::vector<px::GlobalID>& out) const override;
    std::vector<px::GlobalID> GetVectorGlobalID() const override;
    // The list becomes unweighted (type none): kept positions keep their
    // weights, new ones weigh 0.0.
    void SetVectorGlobalID(const std::vector<px::GlobalID>& values) override;
    const WeightedGlobalIDVector& GetWeightedGlobalIDVectorRef() const override;
    WeightedGlobalIDVector GetWeightedGlobalIDVector() const override;
    void SetWeightedGlobalIDVector(const WeightedGlobalIDVector& value) override;
};
