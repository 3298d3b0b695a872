#include "attributes/WeightedGlobalIDVector.h"

#include "attributes/AttributeText.h"
#include "core/EnumStringTable.h"
#include "core/StringUtils.h"
#include "core/XmlTree.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

bool IsValidIndex(int index, std::size_t count) { return index >= 0 && static_cast<std::size_t>(index) < count; }

}  // namespace

WeightedGlobalIDVector::WeightedGlobalIDVector(int type) : type_(type) {}

WeightedGlobalIDVector::WeightedGlobalIDVector(int type, const std::vector<px::GlobalID>& ids,
                                               const std::vector<double>& weights)
    : type_(type), ids_(ids), weights_(weights) {
    Normalise();
}

WeightedGlobalIDVector::WeightedGlobalIDVector(int type, const std::vector<Entry>& entries) : type_(type) {
    AddEntries(entries);
}

WeightedGlobalIDVector::~WeightedGlobalIDVector() = default;

double WeightedGlobalIDVector::GetDefaultWeight() const {
    return type_ == WeightedChanceAuto || type_ == WeightedChanceManual ? 100.0 : 0.0;
}

void WeightedGlobalIDVector::SetGlobalIDs(int type, const std::vector<px::GlobalID>& ids) {
    type_ = type;
    SetGlobalIDsOnly(ids);
}

void WeightedGlobalIDVector::SetGlobalIDsOnly(const std::vector<px::GlobalID>& ids) {
    ids_ = ids;
    MatchWeights();
    Normalise();
}

void WeightedGlobalIDVector::ReplaceGlobalIDs(const std::vector<px::GlobalID>& ids) {
    ids_ = ids;
    if (MatchWeights()) Normalise();
}

void WeightedGlobalIDVector::SetWeights(const std::vector<double>& weights) {
    weights_ = weights;
    MatchWeights();
    Normalise();
}

void WeightedGlobalIDVector::Set(int type, const std::vector<px::GlobalID>& ids, const std::vector<double>& weights) {
    type_ = type;
    Set(ids, weights);
}

void WeightedGlobalIDVector::Set(const std::vector<px::GlobalID>& ids, const std::vector<double>& weights) {
    ids_ = ids;
    weights_ = weights;
    MatchWeights();
    Normalise();
}

void WeightedGlobalIDVector::SetEntries(int type, const std::vector<Entry>& entries) {
    type_ = type;
    SetEntries(entries);
}

void WeightedGlobalIDVector::SetEntries(const std::vector<Entry>& entries) {
    ids_.clear();
    weights_.clear();
    AddEntries(entries);
}

void WeightedGlobalIDVector::AddGlobalID(const px::GlobalID& id) { AddGlobalID(id, GetDefaultWeight()); }

void WeightedGlobalIDVector::AddGlobalID(const px::GlobalID& id, double weight) {
    AppendEntry({id, weight});
    Normalise();
}

void WeightedGlobalIDVector::AppendEntry(const Entry& entry) {
    ids_.push_back(entry.first);
    weights_.push_back(entry.second);
}

void WeightedGlobalIDVector::AddGlobalIDs(const std::vector<px::GlobalID>& ids) {
    for (const px::GlobalID& id : ids) AddGlobalID(id);
}

void WeightedGlobalIDVector::AddEntries(const std::vector<Entry>& entries) {
    ids_.reserve(ids_.size() + entries.size());
    weights_.reserve(weights_.size() + entries.size());
    for (const Entry& entry : entries) AppendEntry(entry);
    Normalise();
}

void WeightedGlobalIDVector::AddGlobalIDsAndWeights(const std::vector<px::GlobalID>& ids,
                                                     const std::vector<double>& weights) {
    ids_.insert(ids_.end(), ids.begin(), ids.end());
    weights_.insert(weights_.end(), weights.begin(), weights.end());
    MatchWeights();
    Normalise();
}

void WeightedGlobalIDVector::RemoveAt(int index) {
    if (ids_.size() != weights_.size() || !IsValidIndex(index, ids_.size())) return;
    ids_.erase(ids_.begin() + index);
    weights_.erase(weights_.begin() + index);
    Normalise();
}

void WeightedGlobalIDVector::RemovePositions(const std::vector<int>& positions) {
    if (positions.empty()) return;
    if (positions.size() == 1) {
        RemoveAt(positions.front());
        return;
    }
    if (ids_.size() != weights_.size()) return;
    for (const int p : positions) {
        if (IsValidIndex(p, ids_.size())) ids_[p] = px::GlobalID();
    }
    std::size_t kept = 0;
    for (std::size_t i = 0; i < ids_.size(); ++i) {
        if (!ids_[i].IsValid()) continue;
        ids_[kept] = ids_[i];
        weights_[kept] = weights_[i];
        ++kept;
    }
    if (kept == ids_.size()) return;
    ids_.resize(kept);
    weights_.resize(kept);
    Normalise();
}

// Both read and write only what exists: a list built from separate lists may
// hold fewer weights than ids (a missing weight reads as the default one).
WeightedGlobalIDVector::Entry WeightedGlobalIDVector::GetEntry(int index) const {
    return {IsValidIndex(index, ids_.size()) ? ids_[index] : px::GlobalID(),
            IsValidIndex(index, weights_.size()) ? weights_[index] : GetDefaultWeight()};
}

void WeightedGlobalIDVector::SetEntry(int index, const Entry& entry) {
    if (IsValidIndex(index, ids_.size())) ids_[index] = entry.first;
    if (IsValidIndex(index, weights_.size())) weights_[index] = entry.second;
}

std::vector<WeightedGlobalIDVector::Entry> WeightedGlobalIDVector::GetEntries() const {
    std::vector<Entry> entries;
    const std::size_t count = std::min(ids_.size(), weights_.size());
    entries.reserve(count);
    for (std::size_t i = 0; i < count; ++i) entries.emplace_back(ids_[i], weights_[i]);
    return entries;
}

bool WeightedGlobalIDVector::MatchWeights() {
    if (weights_.size() == ids_.size()) return false;
    weights_.resize(ids_.size(), GetDefaultWeight());
    return true;
}

void WeightedGlobalIDVector::Normalise() {
    if (weights_.empty()) return;
    switch (type_) {
    case WeightedChoiceFlat:
    case WeightedChoiceAuto:
        std::fill(weights_.begin(), weights_.end(), 1.0 / static_cast<double>(weights_.size()));
        break;
    case WeightedChanceAuto: std::fill(weights_.begin(), weights_.end(), 100.0); break;
    default: break;
    }
}

void WeightedGlobalIDVector::ResetWeights() {
    if (weights_.empty()) return;
    switch (type_) {
    case WeightedNone: std::fill(weights_.begin(), weights_.end(), 0.0); break;
    case WeightedChoiceFlat:
    case WeightedChoiceAuto:
    case WeightedChoiceManual:
        std::fill(weights_.begin(), weights_.end(), 1.0 / static_cast<double>(weights_.size()));
        break;
    case WeightedChanceAuto:
    case WeightedChanceManual: std::fill(weights_.begin(), weights_.end(), 100.0); break;
    default: break;
    }
}

bool WeightedGlobalIDVector::HasValidWeights() const {
    if (type_ == WeightedNone) return true;
    // Written as "not at least" so that a NaN weight fails too.
    return std::none_of(weights_.begin(), weights_.end(), [](double w) { return !(w >= kMinimumWeight); });
}

bool WeightedGlobalIDVector::Equals(const WeightedGlobalIDVector& other) const {
    if (type_ != other.type_ || weights_.size() != other.weights_.size()) return false;
    for (std::size_t i = 0; i < weights_.size(); ++i) {
        if (!(std::fabs(weights_[i] - other.weights_[i]) < 1e-4)) return false;
    }
    return ids_ == other.ids_;
}

bool WeightedGlobalIDVector::ReadXml(const xml::Group* group) {
    ids_.clear();
    weights_.clear();
    if (group == nullptr) return false;
    if (const xml::Element* element = group->GetElement("GlobalIDs")) ReadGlobalIDListText(element->GetValue(), ids_);
    if (const xml::Element* element = group->GetElement("Weights")) ReadDoubleListText(element->GetValue(), weights_);
    const EnumStringTable& table = S_GetTypeTable();
    const xml::Element* typeElement = group->GetElement("WeightedType");
    const std::string& noneKey = table.GetKey(WeightedNone);
    type_ = table.GetValue(typeElement != nullptr ? TrimSpacesOr(typeElement->GetValue(), noneKey) : noneKey);
    MatchWeights();
    Normalise();
    return true;
}

bool WeightedGlobalIDVector::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    group->AddElement(std::make_unique<xml::Element>("GlobalIDs", GlobalIDListText(ids_), xml::TextType));
    group->AddElement(std::make_unique<xml::Element>("Weights", DoubleListXmlText(weights_), xml::RealType));
    group->AddElement(std::make_unique<xml::Element>("WeightedType", S_GetTypeTable().GetKey(type_)));
    return true;
}

const EnumStringTable& WeightedGlobalIDVector::S_GetTypeTable() {
    static const EnumStringTable table = [] {
        EnumStringTable t;
        for (const auto& [value, key] : {std::pair<int, const char*>{WeightedNone, "WeightedNone"},
                                         {WeightedChoiceFlat, "WeightedChoiceFlat"},
                                         {WeightedChoiceAuto, "WeightedChoiceAuto"},
                                         {WeightedChoiceManual, "WeightedChoiceManual"},
                                         {WeightedChanceAuto, "WeightedChanceAuto"},
                                         {WeightedChanceManual, "WeightedChanceManual"}}) {
            t.Add(value, key);
        }
        t.SetDefaultValue(WeightedNone);
        return t;
    }();
    return table;
}
