#include "attributes/Attribute.h"

#include "attributes/AttributeData.h"
#include "attributes/AttributePairData.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/TextDocumentAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "attributes/kinds/ColorFunctionAttributeData.h"
#include "core/EnumStringTable.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/Utf8String.h"
#include "core/XmlTree.h"
#include "math/Color.h"
#include "math/Date.h"
#include "math/Distribution.h"
#include "math/Quat.h"
#include "math/TimeRange.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

#include <unordered_map>

namespace {

const std::string& EmptyText() {
    static const std::string text;
    return text;
}

// The typed setters that SetValue<T> uses.
void SetInto(AttributeData& data, const bool& v) { data.SetBool(v); }
void SetInto(AttributeData& data, const int& v) { data.SetInt(v); }
void SetInto(AttributeData& data, const float& v) { data.SetDouble(static_cast<double>(v)); }
void SetInto(AttributeData& data, const double& v) { data.SetDouble(v); }
void SetInto(AttributeData& data, const std::string& v) { data.SetString(v); }
void SetInto(AttributeData& data, const px::GlobalID& v) { data.SetGlobalID(v); }
void SetInto(AttributeData& data, const Color& v) { data.SetColor(v); }
void SetInto(AttributeData& data, const Date& v) { data.SetDate(v); }
void SetInto(AttributeData& data, const TimeRange& v) { data.SetTimeRange(v); }
void SetInto(AttributeData& data, const Vec2d& v) { data.SetVec2(v); }
void SetInto(AttributeData& data, const Vec3d& v) { data.SetVec3(v); }
void SetInto(AttributeData& data, const Quat& v) { data.SetQuat(v); }
void SetInto(AttributeData& data, const std::vector<int>& v) { data.SetVectorInt(v); }
void SetInto(AttributeData& data, const std::vector<double>& v) { data.SetVectorDouble(v); }
void SetInto(AttributeData& data, const std::vector<std::string>& v) { data.SetVectorString(v); }
void SetInto(AttributeData& data, const std::vector<px::GlobalID>& v) { data.SetVectorGlobalID(v); }
void SetInto(AttributeData& data, const WeightedGlobalIDVector& v) { data.SetWeightedGlobalIDVector(v); }

}  // namespace

// ------------------------------------------------------------ traits

BaseAttributeTraits::~BaseAttributeTraits() = default;
int BaseAttributeTraits::GetID() const { return -1; }
const std::string& BaseAttributeTraits::GetXmlName() const { return EmptyText(); }
const std::string& BaseAttributeTraits::GetContext() const { return EmptyText(); }
const std::string& BaseAttributeTraits::GetTitle() const { return EmptyText(); }
const void* BaseAttributeTraits::GetAuxiliary() const { return nullptr; }
bool BaseAttributeTraits::HasObjectFilter(int) const { return false; }
const std::shared_ptr<ObjectFilter>* BaseAttributeTraits::GetObjectFilter(int) const { return nullptr; }

AttributeValidator::~AttributeValidator() = default;

// ------------------------------------------------------------ construction

Attribute::Attribute(const AttributeData& initial)
    : current_(initial.Clone()), default_(initial.Clone()), flags_(S_DefaultFlags) {}

Attribute::Attribute(const Attribute& other)
    : current_(other.current_->Clone()),
      default_(other.default_->Clone()),
      flags_(other.flags_),
      validator_(other.validator_),
      changeCallback_(other.changeCallback_) {}

Attribute::Attribute(Attribute&& other)
    : current_(std::move(other.current_)),
      default_(std::move(other.default_)),
      flags_(other.flags_),
      validator_(std::move(other.validator_)),
      changeCallback_(std::move(other.changeCallback_)) {
    other.current_ = std::make_unique<EmptyAttributeData>();
    other.default_ = std::make_unique<EmptyAttributeData>();
}

Attribute& Attribute::operator=(const Attribute& other) {
    if (this == &other) return *this;
    current_ = other.current_->Clone();
    validator_ = other.validator_;
    changeCallback_ = other.changeCallback_;
    return *this;
}

Attribute::~Attribute() = default;

int Attribute::GetDataType() const { return current_->GetDataType(); }

const AttributeData& Attribute::GetEmptyData1() const {
    static const EmptyAttributeData empty;
    return empty;
}

const AttributeData& Attribute::GetEmptyData2() const {
    static const EmptyAttributeData empty;
    return empty;
}

// ------------------------------------------------------------ writing

bool Attribute::SetData(const AttributeData& value) {
    if (value.Equals(*current_)) return false;
    // Called through copies: a callback may replace the attribute's callbacks.
    if (validator_) {
        const Validator validator = validator_;
        if (!validator(*this, value)) return false;
    }
    std::unique_ptr<AttributeData> old;
    if (changeCallback_) old = current_->Clone();
    if (current_->GetDataType() == value.GetDataType()) {
        current_->Copy(value);
    } else {
        current_ = value.Clone();
    }
    if (old) {
        const ChangeCallback callback = changeCallback_;
        if (callback) callback(*this, *old);
    }
    return true;
}

bool Attribute::Replace(std::unique_ptr<AttributeData> candidate, bool currentFirst) {
    const bool equal = currentFirst ? current_->Equals(*candidate) : candidate->Equals(*current_);
    if (equal) return false;
    if (validator_) {
        const Validator validator = validator_;
        if (!validator(*this, *candidate)) return false;
    }
    std::unique_ptr<AttributeData> old = std::move(current_);
    current_ = std::move(candidate);
    if (changeCallback_) {
        const ChangeCallback callback = changeCallback_;
        callback(*this, *old);
    }
    return true;
}

template <class T>
bool Attribute::SetValue(const T& value) {
    std::unique_ptr<AttributeData> candidate = current_->Clone();
    SetInto(*candidate, value);
    return Replace(std::move(candidate), false);
}

template bool Attribute::SetValue<bool>(const bool&);
template bool Attribute::SetValue<int>(const int&);
template bool Attribute::SetValue<float>(const float&);
template bool Attribute::SetValue<double>(const double&);
template bool Attribute::SetValue<std::string>(const std::string&);
template bool Attribute::SetValue<px::GlobalID>(const px::GlobalID&);
template bool Attribute::SetValue<Color>(const Color&);
template bool Attribute::SetValue<Date>(const Date&);
template bool Attribute::SetValue<TimeRange>(const TimeRange&);
template bool Attribute::SetValue<Vec2d>(const Vec2d&);
template bool Attribute::SetValue<Vec3d>(const Vec3d&);
template bool Attribute::SetValue<Quat>(const Quat&);
template bool Attribute::SetValue<std::vector<int>>(const std::vector<int>&);
template bool Attribute::SetValue<std::vector<double>>(const std::vector<double>&);
template bool Attribute::SetValue<std::vector<std::string>>(const std::vector<std::string>&);
template bool Attribute::SetValue<std::vector<px::GlobalID>>(const std::vector<px::GlobalID>&);
template bool Attribute::SetValue<WeightedGlobalIDVector>(const WeightedGlobalIDVector&);

template <>
bool Attribute::SetValue<ColorFunction>(const ColorFunction& function) {
    const ColorFunctionAttributeData value(function);
    return SetData(value);
}

bool Attribute::SetFloat(const float& value) { return SetValue<float>(value); }

bool Attribute::SetDistribution(const std::shared_ptr<Distribution>& distribution) {
    const DistributionAttributeData value(distribution.get());
    return SetData(value);
}

bool Attribute::SetDistribution(const std::unique_ptr<Distribution>& distribution) {
    const DistributionAttributeData value(distribution.get());
    return SetData(value);
}

bool Attribute::SetTextDocument(const TextDocument& document) {
    const TextDocumentAttributeData value(document);
    return SetData(value);
}

void Attribute::SetDefault(const AttributeData& value) { default_ = value.Clone(); }

void Attribute::SetFlag(std::uint32_t mask, bool on) {
    if (on) {
        flags_ |= mask;
    } else {
        flags_ &= ~mask;
    }
}

// ------------------------------------------------------------ reading

int Attribute::GetInt() const { return current_->GetInt(); }
double Attribute::GetDouble() const { return current_->GetDouble(); }
std::string Attribute::GetString() const { return current_->GetString(); }
const std::vector<int>& Attribute::GetVectorIntRef() const { return current_->GetVectorIntRef(); }
void Attribute::GetVectorInt(std::vector<int>& out) const { current_->GetVectorInt(out); }
std::vector<int> Attribute::GetVectorInt() const { return current_->GetVectorInt(); }
const std::vector<double>& Attribute::GetVectorDoubleRef() const { return current_->GetVectorDoubleRef(); }
void Attribute::GetVectorDouble(std::vector<double>& out) const { current_->GetVectorDouble(out); }
std::vector<double> Attribute::GetVectorDouble() const { return current_->GetVectorDouble(); }
const std::vector<std::string>& Attribute::GetVectorStringRef() const { return current_->GetVectorStringRef(); }
void Attribute::GetVectorString(std::vector<std::string>& out) const { current_->GetVectorString(out); }
std::vector<std::string> Attribute::GetVectorString() const { return current_->GetVectorString(); }
void Attribute::GetVectorGlobalID(std::vector<px::GlobalID>& out) const { current_->GetVectorGlobalID(out); }
std::vector<px::GlobalID> Attribute::GetVectorGlobalID() const { return current_->GetVectorGlobalID(); }
const WeightedGlobalIDVector& Attribute::GetWeightedGlobalIDVectorRef() const {
    return current_->GetWeightedGlobalIDVectorRef();
}
WeightedGlobalIDVector Attribute::GetWeightedGlobalIDVector() const { return current_->GetWeightedGlobalIDVector(); }

Color Attribute::GetColor() const { return current_->GetColor(); }
Date Attribute::GetDate() const { return current_->GetDate(); }
AttributePairData Attribute::GetPair() const { return current_->GetPair(); }
TimeRange Attribute::GetTimeRange() const { return current_->GetTimeRange(); }

std::string Attribute::GetInvalidValueText() const { return {}; }
std::string Attribute::GetMissingValueText() const { return {}; }
std::string Attribute::GetIssueText3() const { return {}; }
std::string Attribute::GetIssueText4() const { return {}; }
std::string Attribute::GetIssueText5() const { return {}; }
std::string Attribute::GetIssueText6() const { return {}; }
std::string Attribute::GetIssueText7() const { return {}; }
std::string Attribute::GetIssueText8() const { return {}; }
std::string Attribute::GetIssueText9() const { return {}; }
std::string Attribute::GetIssueText10() const { return {}; }

// ------------------------------------------------------------ checks

bool Attribute::IsValid() const {
    if (!HasFlag(EmptyAllowed) && current_->IsEmpty()) return false;
    return current_->IsValid();
}

bool Attribute::IsEqual(const Attribute& other) const {
    return GetXmlName() == other.GetXmlName() && flags_ == other.flags_ && current_->Equals(*other.current_) &&
           default_->Equals(*other.default_);
}

bool Attribute::Validate(AttributeValidator& validator, IssueSet& issues) const {
    return validator.Validate(*this, issues);
}

// ------------------------------------------------------------ XML

bool Attribute::ReadDataXml(const xml::Group* group) { return current_->ReadFromXml(group, "Data"); }

bool Attribute::WriteDataXml(xml::Group* group) const { return current_->WriteToXml(group, "Data"); }

bool Attribute::ReadXml(const xml::Group* group) {
    if (group == nullptr) {
        GlobalLog << vq::Log::WARNING
                  << FormatArg(Translator::Translate("ctxAttributeIssue", "Unable to read attribute %1"), GetXmlName())
                  << std::endl;
        return false;
    }
    const xml::Element* typeElement = group->GetElement("Type");
    const std::string key = typeElement != nullptr ? TrimSpacesOr(typeElement->GetValue(), "") : std::string();
    const int code = AttributeData::S_GetDataTypeTable().GetValue(key);
    const int expected = current_->GetDataType();
    if (code == expected) return ReadDataXml(group);
    GlobalLog << vq::Log::WARNING
              << FillPlaceholders(Translator::Translate("ctxAttributeIssue",
                                                        "Data type mismatch when reading attribute %1: read %2 but "
                                                        "expected %3"),
                                  {GetXmlName(), ToString<int>(code), ToString<int>(expected)})
              << std::endl;
    return false;
}

bool Attribute::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    group->AddElement(std::make_unique<xml::Element>(
        "Type", AttributeData::S_GetDataTypeTable().GetKey(current_->GetDataType())));
    return WriteDataXml(group);
}

// ------------------------------------------------------------ references

void Attribute::RemoveObjectReference(const px::GlobalID& id, const std::vector<int>& positions) {
    if (!current_->HasObjectReferences()) return;
    std::unique_ptr<AttributeData> copy = current_->Clone();
    copy->RemoveObjectReference(id, positions);
    Replace(std::move(copy), true);
}

void Attribute::RemoveObjectReferences(const std::vector<px::GlobalID>& ids,
                                       const std::vector<std::vector<int>>& positions) {
    if (!current_->HasObjectReferences() || ids.empty()) return;
    if (ids.size() == 1) {
        // A missing position list reads as an empty one.
        static const std::vector<int> none;
        RemoveObjectReference(ids.front(), positions.empty() ? none : positions.front());
        return;
    }
    std::unique_ptr<AttributeData> copy = current_->Clone();
    copy->RemoveObjectReferences(ids, positions);
    Replace(std::move(copy), true);
}

void Attribute::RemoveObjectReferences(const std::vector<AttributeObjectReference>& references) {
    if (references.empty()) return;
    if (references.size() == 1) {
        RemoveObjectReference(references.front().id, {references.front().position});
        return;
    }
    // Grouped by id, ids in order of first appearance, positions in list order.
    std::vector<px::GlobalID> ids;
    std::vector<std::vector<int>> positions;
    std::unordered_map<px::GlobalID, std::size_t> slot;
    for (const AttributeObjectReference& reference : references) {
        const auto [it, added] = slot.try_emplace(reference.id, ids.size());
        if (added) {
            ids.push_back(reference.id);
            positions.emplace_back();
        }
        positions[it->second].push_back(reference.position);
    }
    if (ids.size() == 1) {
        RemoveObjectReference(ids.front(), positions.front());
    } else {
        RemoveObjectReferences(ids, positions);
    }
}

// ------------------------------------------------------------ titles and dump

std::string Attribute::GetTranslatedTitle() const {
    // An untitled class shows nothing: a catalogue keeps its header under the
    // empty text, so the translator is not asked.
    if (GetTitle().empty()) return std::string();
    return Translator::Translate(GetContext(), GetTitle());
}

std::string Attribute::GetTitleLowerCase() const { return Utf8String::ToLower(GetTranslatedTitle()); }

std::string Attribute::GetTitleSentenceCase() const { return Utf8String::Capitalize(GetTranslatedTitle()); }

void Attribute::Dump(vq::Log& log, const std::string& indent) const {
    log << indent << "Name=" << GetXmlName() << ", ID=" << GetID()
        << ", Type=" << AttributeData::S_GetDataTypeTable().GetKey(GetDataType()) << ", Data=" << GetString()
        << std::endl;
}

vq::Log& operator<<(vq::Log& log, const Attribute* attribute) {
    if (attribute == nullptr) return log << Translator::Translate("ctxDefault", "<null>");
    return log << attribute->GetString();
}
