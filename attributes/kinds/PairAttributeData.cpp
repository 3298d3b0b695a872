#include "attributes/kinds/PairAttributeData.h"

#include "attributes/SingleElementAttributeDataImpl.h"
#include "core/XmlTree.h"

bool AttributeValueTraits<AttributePairData>::Equal(const AttributePairData& a, const AttributePairData& b) {
    return a.Equals(b);
}

template class SingleElementAttributeData<AttributePairData>;

GenericPairAttributeData::GenericPairAttributeData() = default;

GenericPairAttributeData::GenericPairAttributeData(const AttributeData& first, const AttributeData& second)
    : SingleElementAttributeData<AttributePairData>(AttributePairData(first, second)) {}

GenericPairAttributeData::GenericPairAttributeData(const AttributePairData& pair)
    : SingleElementAttributeData<AttributePairData>(pair) {}

GenericPairAttributeData::GenericPairAttributeData(const GenericPairAttributeData& other)
    : SingleElementAttributeData<AttributePairData>(other.value_) {}

GenericPairAttributeData& GenericPairAttributeData::operator=(const GenericPairAttributeData& other) {
    if (this != &other) SetPair(other.value_);
    return *this;
}

GenericPairAttributeData::~GenericPairAttributeData() = default;

bool GenericPairAttributeData::IsValid() const {
    return value_.HasFirst() && value_.HasSecond() && value_.GetFirst().IsValid() && value_.GetSecond().IsValid();
}

bool GenericPairAttributeData::IsEmpty() const {
    return !value_.HasFirst() || !value_.HasSecond() || value_.GetFirst().IsEmpty() || value_.GetSecond().IsEmpty();
}

std::unique_ptr<AttributeData> GenericPairAttributeData::Clone() const {
    return std::make_unique<GenericPairAttributeData>(*this);
}

void GenericPairAttributeData::Copy(const AttributeData& other) {
    value_.Assign(other.GetPairRef());
    ForgetReferences();
}

bool GenericPairAttributeData::IsSingleElement() const { return false; }

bool GenericPairAttributeData::HasObjectReferences() const {
    return value_.GetFirst().HasObjectReferences() || value_.GetSecond().HasObjectReferences();
}

void GenericPairAttributeData::RefreshReferences() const {
    if (referencesValid_) return;
    references_.clear();
    const AttributeData* elements[] = {&value_.GetFirst(), &value_.GetSecond()};
    for (int element = 0; element < 2; ++element) {
        if (!elements[element]->HasObjectReferences()) continue;
        std::vector<AttributeObjectReference> found;
        elements[element]->GetObjectReferences(found);
        for (const AttributeObjectReference& reference : found) references_.push_back({element, reference});
    }
    referencesValid_ = true;
}

void GenericPairAttributeData::GetObjectReferences(std::vector<AttributeObjectReference>& out) const {
    RefreshReferences();
    for (std::size_t p = 0; p < references_.size(); ++p) {
        if (references_[p].reference.id.IsValid()) out.push_back({references_[p].reference.id, static_cast<int>(p)});
    }
}

// Removals number the references as a query would now (a clone made for the
// change has no list yet), clear each entry used so a repeated position
// counts once, and forget the list afterwards: the elements may have
// renumbered what they still hold.
void GenericPairAttributeData::RemoveObjectReference(const px::GlobalID& id, const std::vector<int>& positions) {
    RefreshReferences();
    std::vector<int> own[2];
    for (const int position : positions) {
        if (position < 0 || static_cast<std::size_t>(position) >= references_.size()) continue;
        CachedReference& entry = references_[static_cast<std::size_t>(position)];
        if (!entry.reference.id.IsValid()) continue;
        own[entry.element].push_back(entry.reference.position);
        entry.reference.id = px::GlobalID();
    }
    if (!own[0].empty()) value_.RemoveFirstObjectReference(id, own[0]);
    if (!own[1].empty()) value_.RemoveSecondObjectReference(id, own[1]);
    ForgetReferences();
}

void GenericPairAttributeData::RemoveObjectReferences(const std::vector<px::GlobalID>& ids,
                                                      const std::vector<std::vector<int>>& positions) {
    RefreshReferences();
    std::vector<px::GlobalID> ownIds[2];
    std::vector<std::vector<int>> ownPositions[2];
    const std::size_t count = std::min(ids.size(), positions.size());
    for (std::size_t k = 0; k < count; ++k) {
        for (const int position : positions[k]) {
            if (position < 0 || static_cast<std::size_t>(position) >= references_.size()) continue;
            CachedReference& entry = references_[static_cast<std::size_t>(position)];
            if (!entry.reference.id.IsValid()) continue;
            ownIds[entry.element].push_back(ids[k]);
            ownPositions[entry.element].push_back({entry.reference.position});
            entry.reference.id = px::GlobalID();
        }
    }
    if (!ownIds[0].empty()) value_.RemoveFirstObjectReferences(ownIds[0], ownPositions[0]);
    if (!ownIds[1].empty()) value_.RemoveSecondObjectReferences(ownIds[1], ownPositions[1]);
    ForgetReferences();
}

bool GenericPairAttributeData::ReadFromXml(const xml::Group* group, const std::string& name) {
    if (group == nullptr || name.empty()) return false;
    const bool read = value_.ReadXml(group->GetGroup(name));
    ForgetReferences();
    return read;
}

bool GenericPairAttributeData::WriteToXml(xml::Group* group, const std::string& name) const {
    if (group == nullptr || name.empty()) return false;
    return value_.WriteXml(group->AddGroup(name));
}

std::string GenericPairAttributeData::GetString() const {
    return "[" + value_.GetFirst().GetString() + "," + value_.GetSecond().GetString() + "]";
}

const AttributePairData& GenericPairAttributeData::GetPairRef() const { return value_; }

AttributePairData GenericPairAttributeData::GetPair() const { return value_; }

void GenericPairAttributeData::SetPair(const AttributeData& first, const AttributeData& second) {
    value_ = AttributePairData(first, second);
    ForgetReferences();
}

void GenericPairAttributeData::SetPair(const AttributePairData& pair) {
    value_ = pair;
    ForgetReferences();
}
