#include "attributes/AttributePairData.h"

#include "attributes/AttributeData.h"
#include "attributes/EmptyAttributeData.h"
#include "core/EnumStringTable.h"
#include "core/XmlTree.h"

namespace {

std::unique_ptr<AttributeData> CloneOrNull(const std::unique_ptr<AttributeData>& value) {
    return value ? value->Clone() : nullptr;
}

// One side of Assign: copy in place when present, else take a clone.
void AssignSide(std::unique_ptr<AttributeData>& side, const AttributeData& from) {
    if (side) {
        side->Copy(from);
    } else {
        side = from.Clone();
    }
}

bool SideEquals(const std::unique_ptr<AttributeData>& a, const std::unique_ptr<AttributeData>& b) {
    if (a && b) return a->Equals(*b);
    return !a && !b;
}

bool WriteSide(xml::Group* group, const char* childName, const AttributeData& value) {
    xml::Group* child = group->AddGroup(childName);
    const std::string& typeKey = AttributeData::S_GetDataTypeTable().GetKey(value.GetDataType());
    child->AddElement(std::make_unique<xml::Element>("Type", typeKey));
    return value.WriteToXml(child, "Data");
}

}  // namespace

AttributePairData::AttributePairData() = default;

AttributePairData::AttributePairData(const AttributeData& first, const AttributeData& second)
    : first_(first.Clone()), second_(second.Clone()) {}

AttributePairData::AttributePairData(const AttributePairData& other)
    : first_(CloneOrNull(other.first_)), second_(CloneOrNull(other.second_)) {}

AttributePairData::AttributePairData(AttributePairData&& other) noexcept = default;

AttributePairData& AttributePairData::operator=(const AttributePairData& other) {
    if (this != &other) {
        // Clone first, so a failing clone leaves this pair as it was.
        auto first = CloneOrNull(other.first_);
        auto second = CloneOrNull(other.second_);
        first_ = std::move(first);
        second_ = std::move(second);
    }
    return *this;
}

AttributePairData& AttributePairData::operator=(AttributePairData&& other) noexcept = default;

AttributePairData::~AttributePairData() = default;

const AttributeData& AttributePairData::GetFirst() const {
    static const EmptyAttributeData empty;
    if (first_) return *first_;
    return empty;
}

const AttributeData& AttributePairData::GetSecond() const {
    static const EmptyAttributeData empty;
    if (second_) return *second_;
    return empty;
}

void AttributePairData::Assign(const AttributePairData& other) {
    if (this == &other) return;
    AssignSide(first_, other.GetFirst());
    AssignSide(second_, other.GetSecond());
}

void AttributePairData::Set(const AttributeData& first, const AttributeData& second) {
    AssignSide(first_, first);
    AssignSide(second_, second);
}

bool AttributePairData::Equals(const AttributePairData& other) const {
    if (this == &other) return true;
    return SideEquals(first_, other.first_) && SideEquals(second_, other.second_);
}

void AttributePairData::RemoveFirstObjectReference(const px::GlobalID& id, const std::vector<int>& positions) {
    if (first_) first_->RemoveObjectReference(id, positions);
}

void AttributePairData::RemoveSecondObjectReference(const px::GlobalID& id, const std::vector<int>& positions) {
    if (second_) second_->RemoveObjectReference(id, positions);
}

void AttributePairData::RemoveFirstObjectReferences(const std::vector<px::GlobalID>& ids,
                                                    const std::vector<std::vector<int>>& positions) {
    if (first_) first_->RemoveObjectReferences(ids, positions);
}

void AttributePairData::RemoveSecondObjectReferences(const std::vector<px::GlobalID>& ids,
                                                     const std::vector<std::vector<int>>& positions) {
    if (second_) second_->RemoveObjectReferences(ids, positions);
}

bool AttributePairData::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    if (!WriteSide(group, "First", GetFirst())) return false;
    return WriteSide(group, "Second", GetSecond());
}

bool AttributePairData::ReadXml(const xml::Group* group) {
    if (group == nullptr || !first_ || !second_) return false;
    if (!first_->ReadFromXml(group->GetGroup("First"), "Data")) return false;
    return second_->ReadFromXml(group->GetGroup("Second"), "Data");
}
