#include "attributes/WeightedGlobalIDVectorAttributeData.h"

#include "attributes/SingleElementAttributeDataImpl.h"
#include "attributes/WeightedGlobalIDVectorText.h"

#include <algorithm>

bool AttributeValueTraits<WeightedGlobalIDVector>::Equal(const WeightedGlobalIDVector& a,
                                                         const WeightedGlobalIDVector& b) {
    return a.Equals(b);
}

std::string AttributeValueTraits<WeightedGlobalIDVector>::ToText(const WeightedGlobalIDVector& value) {
    return ToString(value);
}

std::string AttributeValueTraits<WeightedGlobalIDVector>::ToXmlText(const WeightedGlobalIDVector& value) {
    return ToString(value, 6);
}

WeightedGlobalIDVector AttributeValueTraits<WeightedGlobalIDVector>::FromText(std::string_view text,
                                                                              const WeightedGlobalIDVector& fallback) {
    return FromStringOr(text, fallback);
}

template class SingleElementAttributeData<WeightedGlobalIDVector>;
template class SingleConvertableElementAttributeData<WeightedGlobalIDVector>;

namespace {

// The positions among `positions` whose entry holds id.
void AppendMatching(const std::vector<px::GlobalID>& ids, const px::GlobalID& id, const std::vector<int>& positions,
                    std::vector<int>& out) {
    for (const int p : positions) {
        if (p >= 0 && static_cast<std::size_t>(p) < ids.size() && ids[p] == id) out.push_back(p);
    }
}

// The list with one weight per id. A list built from separate lists of
// different lengths would otherwise keep references that removal refuses to
// touch (it works only on lists of one length).
WeightedGlobalIDVector Matched(WeightedGlobalIDVector value) {
    if (value.MatchWeights()) value.Normalise();
    return value;
}

}  // namespace

WeightedGlobalIDVectorAttributeData::WeightedGlobalIDVectorAttributeData(const WeightedGlobalIDVector& value)
    : SingleConvertableElementAttributeData<WeightedGlobalIDVector>(Matched(value)) {}

WeightedGlobalIDVectorAttributeData::~WeightedGlobalIDVectorAttributeData() = default;

bool WeightedGlobalIDVectorAttributeData::IsValid() const { return value_.HasValidWeights(); }
bool WeightedGlobalIDVectorAttributeData::IsEmpty() const { return value_.IsEmpty(); }
int WeightedGlobalIDVectorAttributeData::GetCount() const { return value_.GetCount(); }

std::unique_ptr<AttributeData> WeightedGlobalIDVectorAttributeData::Clone() const {
    return std::make_unique<WeightedGlobalIDVectorAttributeData>(*this);
}

void WeightedGlobalIDVectorAttributeData::Copy(const AttributeData& other) {
    SetWeightedGlobalIDVector(other.GetWeightedGlobalIDVector());
}

bool WeightedGlobalIDVectorAttributeData::IsVector() const { return true; }
bool WeightedGlobalIDVectorAttributeData::HasObjectReferences() const { return true; }

void WeightedGlobalIDVectorAttributeData::GetObjectReferences(std::vector<AttributeObjectReference>& out) const {
    const std::vector<px::GlobalID>& ids = value_.GetGlobalIDs();
    out.reserve(out.size() + ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) out.push_back({ids[i], static_cast<int>(i)});
}

void WeightedGlobalIDVectorAttributeData::RemoveObjectReference(const px::GlobalID& id,
                                                                const std::vector<int>& positions) {
    std::vector<int> matching;
    AppendMatching(value_.GetGlobalIDs(), id, positions, matching);
    value_.RemovePositions(matching);
}

void WeightedGlobalIDVectorAttributeData::RemoveObjectReferences(const std::vector<px::GlobalID>& ids,
                                                                 const std::vector<std::vector<int>>& positions) {
    std::vector<int> matching;
    const std::size_t count = std::min(ids.size(), positions.size());
    for (std::size_t i = 0; i < count; ++i) AppendMatching(value_.GetGlobalIDs(), ids[i], positions[i], matching);
    std::sort(matching.begin(), matching.end());
    matching.erase(std::unique(matching.begin(), matching.end()), matching.end());
    value_.RemovePositions(matching);
}

bool WeightedGlobalIDVectorAttributeData::ReadFromXml(const xml::Group* group, const std::string& name) {
    value_ = WeightedGlobalIDVector(value_.GetType());
    if (group == nullptr || name.empty()) return false;
    // A missing group (or a value element in its place) is answered, not
    // raised: one malformed attribute must not stop a project from opening.
    const xml::Group* child = group->GetGroup(name);
    if (child == nullptr) return false;
    return value_.ReadXml(child);
}

bool WeightedGlobalIDVectorAttributeData::WriteToXml(xml::Group* group, const std::string& name) const {
    if (group == nullptr || name.empty()) return false;
    return value_.WriteXml(group->AddGroup(name));
}

std::string WeightedGlobalIDVectorAttributeData::GetString() const { return ToString(value_); }

void WeightedGlobalIDVectorAttributeData::SetString(const std::string& value) {
    SetWeightedGlobalIDVector(FromStringOr(value, WeightedGlobalIDVector()));
}

const std::vector<double>& WeightedGlobalIDVectorAttributeData::GetVectorDoubleRef() const {
    return value_.GetWeights();
}
void WeightedGlobalIDVectorAttributeData::GetVectorDouble(std::vector<double>& out) const {
    out.insert(out.end(), value_.GetWeights().begin(), value_.GetWeights().end());
}
std::vector<double> WeightedGlobalIDVectorAttributeData::GetVectorDouble() const { return value_.GetWeights(); }

const std::vector<px::GlobalID>& WeightedGlobalIDVectorAttributeData::GetVectorGlobalIDRef() const {
    return value_.GetGlobalIDs();
}
void WeightedGlobalIDVectorAttributeData::GetVectorGlobalID(std::vector<px::GlobalID>& out) const {
    out.insert(out.end(), value_.GetGlobalIDs().begin(), value_.GetGlobalIDs().end());
}
std::vector<px::GlobalID> WeightedGlobalIDVectorAttributeData::GetVectorGlobalID() const {
    return value_.GetGlobalIDs();
}
void WeightedGlobalIDVectorAttributeData::SetVectorGlobalID(const std::vector<px::GlobalID>& values) {
    value_.SetGlobalIDs(WeightedGlobalIDVector::WeightedNone, values);
}

const WeightedGlobalIDVector& WeightedGlobalIDVectorAttributeData::GetWeightedGlobalIDVectorRef() const {
    return value_;
}
WeightedGlobalIDVector WeightedGlobalIDVectorAttributeData::GetWeightedGlobalIDVector() const { return value_; }
void WeightedGlobalIDVectorAttributeData::SetWeightedGlobalIDVector(const WeightedGlobalIDVector& value) {
    value_ = Matched(value);
}
