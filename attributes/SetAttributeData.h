#pragma once

#include "attributes/AttributeData.h"
#include "attributes/AttributeDataKey.h"

#include <unordered_set>

// Unordered collections of distinct single values: identities, integers or
// texts. They implement the set operations of AttributeData and convert to
// and from its list accessors (a list written in loses its order and its
// duplicates). Iteration follows the hash set: repeatable for the same
// history of changes, but neither insertion order nor sorted.
//
// XML: one value element "[a,b]" like the lists; texts are neither quoted
// nor escaped, so text elements must hold no "," and no brackets.
class SetAttributeData : public AttributeData {
public:
    SetAttributeData();
    SetAttributeData(const SetAttributeData& other);
    SetAttributeData& operator=(const SetAttributeData& other);
    ~SetAttributeData() override;

    // Same code, same size, and every element contained in the other set.
    bool Equals(const AttributeData& other) const override;
    bool IsValid() const override;
    bool IsEmpty() const override;
    int GetCount() const override;
    // Replaces the elements by the other set's, each converted to this
    // set's element kind; a value that is not a set leaves this set empty.
    void Copy(const AttributeData& other) override;
    // A child that is not a value element empties the set.
    bool ReadFromXml(const xml::Group* group, const std::string& name) override;
    bool WriteToXml(xml::Group* group, const std::string& name) const override;

    int GetSetSize() const override;
    void GetSetElements(std::vector<AttributeDataKey>& out) const override;
    bool SetContains(const AttributeDataKey& key) const override;
    void ClearSet() override;
    void RemoveFromSet(const AttributeDataKey& key) override;
    void AddToSet(const AttributeDataKey& key) override;
    void AddToSetWithValue(const AttributeDataKey& key, const AttributeData& value) override;
    const AttributeData& GetSetValue(const AttributeDataKey& key) const override;
    // fn must not change this set.
    void ForEachSetElement(std::function<void(const AttributeDataKey&)> fn) const override;
    void ForEachSetElementWithValue(std::function<void(const AttributeDataKey&, const AttributeData&)> fn) const override;

protected:
    using Elements = std::unordered_set<AttributeDataKey, AttributeDataKeyHash>;

    // A new element of this set's kind holding the default value.
    virtual std::unique_ptr<AttributeData> MakeElement() const = 0;
    // The list text of the elements and its type code.
    virtual std::string ListText() const = 0;
    virtual int ListXmlType() const = 0;
    // Replaces the elements by the items of a list text.
    virtual void ReadListText(std::string_view text) = 0;

    // Adds a copy of value converted to this set's kind.
    void AddConverted(const AttributeData& value);

    Elements elements_;
};

// Code 24. Every non-null member is an object reference (position -1).
class GlobalIDSetAttributeData : public SetAttributeData {
public:
    GlobalIDSetAttributeData() = default;
    ~GlobalIDSetAttributeData() override;

    int GetDataType() const override;
    bool IsValid() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    bool HasObjectReferences() const override;
    void GetObjectReferences(std::vector<AttributeObjectReference>& out) const override;
    // Positions are not consulted.
    void RemoveObjectReference(const px::GlobalID& id, const std::vector<int>& positions) override;
    void RemoveObjectReferences(const std::vector<px::GlobalID>& ids,
                                const std::vector<std::vector<int>>& positions) override;
    void GetVectorGlobalID(std::vector<px::GlobalID>& out) const override;
    std::vector<px::GlobalID> GetVectorGlobalID() const override;
    void SetVectorGlobalID(const std::vector<px::GlobalID>& values) override;
    // The objects of the list; the weights are dropped.
    void SetWeightedGlobalIDVector(const WeightedGlobalIDVector& value) override;

protected:
    std::unique_ptr<AttributeData> MakeElement() const override;
    std::string ListText() const override;
    int ListXmlType() const override;
    void ReadListText(std::string_view text) override;
};

// Code 23.
class IntSetAttributeData : public SetAttributeData {
public:
    IntSetAttributeData() = default;
    ~IntSetAttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    void GetVectorInt(std::vector<int>& out) const override;
    std::vector<int> GetVectorInt() const override;
    void SetVectorInt(const std::vector<int>& values) override;

protected:
    std::unique_ptr<AttributeData> MakeElement() const override;
    std::string ListText() const override;
    int ListXmlType() const override;
    void ReadListText(std::string_view text) override;
};

// Code 22.
class StringSetAttributeData : public SetAttributeData {
public:
    StringSetAttributeData() = default;
    ~StringSetAttributeData() override;

    int GetDataType() const override;
    std::unique_ptr<AttributeData> Clone() const override;
    void GetVectorString(std::vector<std::string>& out) const override;
    std::vector<std::string> GetVectorString() const override;
    void SetVectorString(const std::vector<std::string>& values) override;

protected:
    std::unique_ptr<AttributeData> MakeElement() const override;
    std::string ListText() const override;
    int ListXmlType() const override;
    void ReadListText(std::string_view text) override;
};
