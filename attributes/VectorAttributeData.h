#pragma once

#include "attributes/AttributeData.h"
#include "core/GlobalID.h"

#include <string>
#include <vector>

// Ordered lists of integers, numbers, texts or object identities (duplicates
// and null ids allowed). A list kind answers only the list accessors of its
// own element type; every other getter keeps the base default, so an integer
// list asked for doubles answers an empty list.
//
// Text and XML: "[a,b,c]" ("[]" when empty), items neither quoted nor
// escaped, so a text item holding "," or a bracket, or blanks at its ends,
// does not come back unchanged after a save and load. Numbers in the XML
// text have six decimals (a negative zero keeps its sign); GetString uses six
// significant digits.
template <class T>
class VectorAttributeData : public AttributeData {
public:
    VectorAttributeData();
    explicit VectorAttributeData(const std::vector<T>& values);
    ~VectorAttributeData() override;

    int GetDataType() const override;
    // Same code, same length, and ValueEquals at every position.
    bool Equals(const AttributeData& other) const override;
    bool IsValid() const override;
    bool IsEmpty() const override;
    int GetCount() const override;
    bool IsVector() const override;
    // A child that is not a value element empties the list. "t" is not read.
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;
    bool WriteToXml(xml::Group* group, const std::string& name) const override;
    std::string GetString() const override;
    // Replaces the list by the items read from the text.
    void SetString(const std::string& value) override;

    virtual bool ValueEquals(const T& a, const T& b) const;

    const std::vector<T>& GetValues() const { return values_; }

protected:
    std::vector<T> values_;
};

extern template class VectorAttributeData<int>;
extern template class VectorAttributeData<double>;
extern template class VectorAttributeData<std::string>;
extern template class VectorAttributeData<px::GlobalID>;

// Code 17.
class IntVectorAttributeData : public VectorAttributeData<int> {
public:
    using VectorAttributeData<int>::VectorAttributeData;
    ~IntVectorAttributeData() override;

    std::unique_ptr<AttributeData> Clone() const override;
    void Copy(const AttributeData& other) override;
    const std::vector<int>& GetVectorIntRef() const override;
    void GetVectorInt(std::vector<int>& out) const override;
    std::vector<int> GetVectorInt() const override;
    void SetVectorInt(const std::vector<int>& values) override;
};

// Code 18. Items within 0.0001 are equal.
class DoubleVectorAttributeData : public VectorAttributeData<double> {
public:
    using VectorAttributeData<double>::VectorAttributeData;
    ~DoubleVectorAttributeData() override;

    std::unique_ptr<AttributeData> Clone() const override;
    void Copy(const AttributeData& other) override;
    const std::vector<double>& GetVectorDoubleRef() const override;
    void GetVectorDouble(std::vector<double>& out) const override;
    std::vector<double> GetVectorDouble() const override;
    void SetVectorDouble(const std::vector<double>& values) override;
    bool ValueEquals(const double& a, const double& b) const override;
};

// Code 19.
class StringVectorAttributeData : public VectorAttributeData<std::string> {
public:
    using VectorAttributeData<std::string>::VectorAttributeData;
    ~StringVectorAttributeData() override;

    std::unique_ptr<AttributeData> Clone() const override;
    void Copy(const AttributeData& other) override;
    const std::vector<std::string>& GetVectorStringRef() const override;
    void GetVectorString(std::vector<std::string>& out) const override;
    std::vector<std::string> GetVectorString() const override;
    void SetVectorString(const std::vector<std::string>& values) override;
};

// Code 20. Every element, null ones too, is an object reference at its index.
class GlobalIDVectorAttributeData : public VectorAttributeData<px::GlobalID> {
public:
    using VectorAttributeData<px::GlobalID>::VectorAttributeData;
    ~GlobalIDVectorAttributeData() override;

    std::unique_ptr<AttributeData> Clone() const override;
    void Copy(const AttributeData& other) override;
    bool HasObjectReferences() const override;
    void GetObjectReferences(std::vector<AttributeObjectReference>& out) const override;
    // One position: erases that element when it holds id. Several: the
    // elements holding id there become null, then every null element is
    // removed.
    void RemoveObjectReference(const px::GlobalID& id, const std::vector<int>& positions) override;
    // Nulls each ids[i] at positions[i], then removes every null element.
    void RemoveObjectReferences(const std::vector<px::GlobalID>& ids,
                                const std::vector<std::vector<int>>& positions) override;
    const std::vector<px::GlobalID>& GetVectorGlobalIDRef() const override;
    void GetVectorGlobalID(std::vector<px::GlobalID>& out) const override;
    std::vector<px::GlobalID> GetVectorGlobalID() const override;
    void SetVectorGlobalID(const std::vector<px::GlobalID>& values) override;
    // Weighting type none, each id weighted 1/n.
    WeightedGlobalIDVector GetWeightedGlobalIDVector() const override;
    // Keeps the ids, drops the weights.
    void SetWeightedGlobalIDVector(const WeightedGlobalIDVector& value) override;
};
