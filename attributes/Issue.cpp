#include "attributes/Issue.h"

#include "attributes/Attribute.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/ObjectContainer.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "core/BaseObject.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/Utf8String.h"

#include <tuple>

namespace {

const EmptyAttributeData& Empty() {
    static const EmptyAttributeData empty;
    return empty;
}

std::string Unknown() { return Translator::Translate("ctxDefault", "<unknown>"); }

}  // namespace

bool operator<(const CompiledIssue& a, const CompiledIssue& b) {
    // Higher categories first.
    return std::tie(a.orderKey, b.category, a.title) < std::tie(b.orderKey, a.category, b.title);
}

std::size_t Issue::NameHash::operator()(std::string_view name) const noexcept {
    return static_cast<std::size_t>(Fnv1a64(name));
}

Issue::Issue(int code, int category) : code_(code), category_(category) {}

Issue::~Issue() = default;

CompiledIssue Issue::Compile(const ContainerHandle& container) const {
    CompiledIssue out;
    out.category = category_;
    Render(container, out);
    std::vector<px::GlobalID> references;
    for (const auto& [name, value] : data_) {
        if (!value->HasObjectReferences()) continue;
        // What the value holds: a single null id holds none, a list keeps
        // its null entries.
        const std::vector<px::GlobalID> ids = value->GetVectorGlobalID();
        references.insert(references.end(), ids.begin(), ids.end());
    }
    if (!references.empty()) out.references = std::move(references);
    return out;
}

void Issue::Reset(int code, int category) {
    ClearData();
    code_ = code;
    category_ = category;
}

// ------------------------------------------------------------ named values

void Issue::SetData(const std::string& name, std::unique_ptr<AttributeData> value) {
    if (!value) {
        data_.erase(name);
        return;
    }
    data_[name] = std::move(value);
}

void Issue::SetDataCopy(const std::string& name, const AttributeData& value) { SetData(name, value.Clone()); }

void Issue::SetIntData(const std::string& name, int value) {
    SetData(name, std::make_unique<IntAttributeData>(value));
}

void Issue::SetDoubleData(const std::string& name, double value) {
    SetData(name, std::make_unique<DoubleAttributeData>(value));
}

void Issue::SetStringData(const std::string& name, const std::string& value) {
    SetData(name, std::make_unique<StringAttributeData>(value));
}

void Issue::SetGlobalIDData(const std::string& name, const px::GlobalID& value) {
    SetData(name, std::make_unique<GlobalIDAttributeData>(value));
}

void Issue::SetIntListData(const std::string& name, const std::vector<int>& values) {
    SetData(name, std::make_unique<IntVectorAttributeData>(values));
}

void Issue::SetDoubleListData(const std::string& name, const std::vector<double>& values) {
    SetData(name, std::make_unique<DoubleVectorAttributeData>(values));
}

void Issue::SetStringListData(const std::string& name, const std::vector<std::string>& values) {
    SetData(name, std::make_unique<StringVectorAttributeData>(values));
}

void Issue::SetGlobalIDListData(const std::string& name, const std::vector<px::GlobalID>& values) {
    SetData(name, std::make_unique<GlobalIDVectorAttributeData>(values));
}

void Issue::ClearData() { data_.clear(); }

const AttributeData& Issue::GetData(const std::string& name) const {
    const auto found = data_.find(name);
    if (found == data_.end()) return Empty();
    return *found->second;
}

bool Issue::HasData(const std::string& name) const { return GetDataType(name) != 0; }

int Issue::GetDataType(const std::string& name) const {
    const auto found = data_.find(name);
    return found != data_.end() ? found->second->GetDataType() : 0;
}

void Issue::ForEachData(const std::function<void(const AttributeData&)>& fn) const {
    for (const auto& [name, value] : data_) fn(*value);
}

void Issue::ForEachData(const std::function<void(const std::string&, const AttributeData&)>& fn) const {
    for (const auto& [name, value] : data_) fn(name, *value);
}

// ------------------------------------------------------------ base values

void Issue::SetSubjectGlobalID(const px::GlobalID& id) { SetGlobalIDData("SubjectGlobalID", id); }

void Issue::SetSubjectText(const std::string& text) { SetStringData("SubjectText", text); }

void Issue::SetAttribute(const Attribute* attribute) {
    if (attribute == nullptr) return;
    SetStringData("AttributeName", attribute->GetXmlName());
    SetStringData("AttributeDisplayName", attribute->GetTranslatedTitle());
}

void Issue::SetAttributeTitle(const std::string& title) { SetStringData("AttributeTitle", title); }

void Issue::SetAttributeDescription(const std::string& description) {
    SetStringData("AttributeDescription", description);
}

void Issue::SetAttributePath(const std::string& parent, const std::string& name) {
    SetStringData("AttributePath", BuildAttributePath(parent, name));
}

void Issue::SetAttributePathOnly(const std::string& path) { SetAttributePath(path, std::string()); }

void Issue::SetFile(const std::string& description, const std::string& name) {
    if (!description.empty()) SetStringData("FileDescription", description);
    if (!name.empty()) SetStringData("FileName", name);
}

void Issue::SetPath(const std::string& description, const std::string& name) {
    if (!description.empty()) SetStringData("PathDescription", description);
    if (!name.empty()) SetStringData("PathName", name);
}

std::string Issue::GetAttributePath() const {
    std::string path = GetData("AttributePath").GetString();
    if (path.empty()) return Translator::Translate("ctxIssue", "Property");
    return path;
}

std::string Issue::GetAttributeDescription() const { return GetData("AttributeDescription").GetString(); }

std::string Issue::GetObjectName(const ContainerHandle& container, const std::string& name) const {
    return GetSubjectName(container, GetData(name).GetGlobalID());
}

std::string Issue::GetObjectNames(const ContainerHandle& container, const std::string& name) const {
    std::string names;
    bool first = true;
    for (const px::GlobalID& id : GetData(name).GetVectorGlobalID()) {
        if (!first) names += ',';
        names += GetSubjectName(container, id);
        first = false;
    }
    return names;
}

std::string Issue::GetPrefixedPath(const std::string& prefix) const {
    std::string path = GetData(prefix + "Path").GetString();
    if (!path.empty()) path += '.';
    path += CamelCase(GetData(prefix + "Type").GetString(), " ");
    if (!path.empty() && path.front() == '.') path.erase(0, 1);
    return path;
}

std::string Issue::GetPrefixedType(const std::string& prefix) const { return GetData(prefix + "Type").GetString(); }

// ------------------------------------------------------------ rendering

void Issue::GetSubject(const ContainerHandle& container, CompiledIssue& out) const {
    const px::GlobalID id = GetData("SubjectGlobalID").GetGlobalID();
    out.title = id.IsValid() ? GetSubjectName(container, id) : GetData("SubjectText").GetString();
    out.subject = id;
}

void Issue::RenderSummary(const ContainerHandle& container, const std::string& message, CompiledIssue& out) const {
    GetSubject(container, out);
    const std::string subjectWord = out.subject.IsValid() ? GetSubjectTypeName(container, out.subject) : out.title;
    out.summary = FillPlaceholders(Translator::Translate("ctxIssue", "%1 property %2: %3"),
                                   {subjectWord, GetData("AttributeDisplayName").GetString(), message});
}

// ------------------------------------------------------------ text helpers

std::string Issue::BuildAttributePath(const std::string& parent, const std::string& name) {
    std::string path = parent;
    if (!parent.empty() && !name.empty()) path += '.';
    if (!name.empty()) path += CamelCase(name, " ");
    if (!path.empty() && path.front() == '.') path.erase(0, 1);
    return path;
}

std::string Issue::CamelCase(const std::string& text, const std::string& separator) {
    return Utf8String::ToCamelCase(text, separator);
}

std::string Issue::GetSubjectName(const ContainerHandle& container, const px::GlobalID& id) {
    const BaseObject* object = container ? container->GetObject(id) : nullptr;
    return object ? object->GetName() : Unknown();
}

std::string Issue::GetSubjectTypeName(const ContainerHandle& container, const px::GlobalID& id) {
    const BaseObject* object = container ? container->GetObject(id) : nullptr;
    return object ? object->GetTypeName() : Unknown();
}
