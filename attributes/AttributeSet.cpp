#include "attributes/AttributeSet.h"

#include "attributes/AttributeData.h"
#include "attributes/AttributeIssue.h"
#include "attributes/IssueSet.h"
#include "core/Logger.h"
#include "core/StringUtils.h"
#include "core/Translator.h"
#include "core/XmlTree.h"

namespace {

const std::string& EmptyText() {
    static const std::string text;
    return text;
}

const std::vector<int>& EmptyLinks() {
    static const std::vector<int> links;
    return links;
}

}  // namespace

AttributeSet::AttributeSet() = default;

AttributeSet::AttributeSet(const AttributeSet& other)
    : enabledPredicate_(other.enabledPredicate_),
      validator_(other.validator_),
      changeHandler_(other.changeHandler_) {
    CopyAttributesFrom(other);
}

AttributeSet::AttributeSet(AttributeSet&& other)
    : attributes_(std::move(other.attributes_)),
      idsByName_(std::move(other.idsByName_)),
      enabledPredicate_(std::move(other.enabledPredicate_)),
      validator_(std::move(other.validator_)),
      changeHandler_(std::move(other.changeHandler_)),
      links_(std::move(other.links_)) {
    other.attributes_.clear();
    other.idsByName_.clear();
    for (auto& [id, attribute] : attributes_) {
        attribute->SetValidator(validator_);
        attribute->SetChangeCallback(changeHandler_);
    }
}

AttributeSet& AttributeSet::operator=(const AttributeSet& other) {
    if (this == &other) return *this;
    Clear();
    CopyAttributesFrom(other);
    return *this;
}

AttributeSet::~AttributeSet() = default;

void AttributeSet::CopyAttributesFrom(const AttributeSet& other) {
    for (const auto& [id, attribute] : other.attributes_) AddAttribute(attribute->Clone());
    if (other.links_) links_ = std::make_unique<LinkMap>(*other.links_);
}

void AttributeSet::Clear() {
    attributes_.clear();
    idsByName_.clear();
    links_.reset();
}

// ------------------------------------------------------------ adding

void AttributeSet::AddAttribute(std::unique_ptr<Attribute> attribute) {
    if (!attribute) return;
    const int id = attribute->GetID();
    // A replaced attribute's key stays in the name map and finds the new
    // attribute under the same id.
    auto& slot = attributes_[id];
    attribute->SetValidator(validator_);
    attribute->SetChangeCallback(changeHandler_);
    idsByName_[attribute->GetXmlName()] = id;
    slot = std::move(attribute);
}

void AttributeSet::SetEnabledPredicate(EnabledPredicate predicate) { enabledPredicate_ = std::move(predicate); }

void AttributeSet::SetValidator(Attribute::Validator validator) {
    for (auto& [id, attribute] : attributes_) attribute->SetValidator(validator);
    validator_ = std::move(validator);
}

void AttributeSet::SetChangeHandler(Attribute::ChangeCallback handler) {
    for (auto& [id, attribute] : attributes_) attribute->SetChangeCallback(handler);
    changeHandler_ = std::move(handler);
}

void AttributeSet::AddLink(int id, int linkedId) {
    if (!links_) links_ = std::make_unique<LinkMap>();
    (*links_)[id].push_back(linkedId);
}

const std::vector<int>& AttributeSet::GetLinks(int id) const {
    if (!links_) return EmptyLinks();
    const auto found = links_->find(id);
    return found != links_->end() ? found->second : EmptyLinks();
}

bool AttributeSet::HasLinks(int id) const { return links_ && links_->count(id) != 0; }

// ------------------------------------------------------------ lookups

Attribute* AttributeSet::GetAttribute(int id) {
    const auto found = attributes_.find(id);
    return found != attributes_.end() ? found->second.get() : nullptr;
}

const Attribute* AttributeSet::GetAttribute(int id) const {
    const auto found = attributes_.find(id);
    return found != attributes_.end() ? found->second.get() : nullptr;
}

Attribute* AttributeSet::GetAttribute(const std::string& xmlName) {
    const auto found = idsByName_.find(xmlName);
    return found != idsByName_.end() ? GetAttribute(found->second) : nullptr;
}

const Attribute* AttributeSet::GetAttribute(const std::string& xmlName) const {
    const auto found = idsByName_.find(xmlName);
    return found != idsByName_.end() ? GetAttribute(found->second) : nullptr;
}

int AttributeSet::GetAttributeID(const std::string& xmlName) const {
    const auto found = idsByName_.find(xmlName);
    return found != idsByName_.end() ? found->second : -1;
}

const std::string& AttributeSet::GetXmlName(int id) const {
    const Attribute* attribute = GetAttribute(id);
    return attribute ? attribute->GetXmlName() : EmptyText();
}

bool AttributeSet::HasAttribute(int id) const { return attributes_.count(id) != 0; }

bool AttributeSet::HasAttribute(const std::string& xmlName) const { return idsByName_.count(xmlName) != 0; }

void AttributeSet::ForEachAttribute(const std::function<void(const Attribute&)>& fn) const {
    for (const auto& [id, attribute] : attributes_) fn(*attribute);
}

bool AttributeSet::RemoveAttribute(int id) { return DetachAttribute(id) != nullptr; }

std::unique_ptr<Attribute> AttributeSet::DetachAttribute(int id) {
    const auto found = attributes_.find(id);
    if (found == attributes_.end()) return nullptr;
    std::unique_ptr<Attribute> attribute = std::move(found->second);
    attributes_.erase(found);
    // Every key naming the id goes, also those of attributes it replaced.
    std::erase_if(idsByName_, [id](const auto& entry) { return entry.second == id; });
    return attribute;
}

// ------------------------------------------------------------ whole set

bool AttributeSet::Equals(const AttributeSet& other) const {
    if (this == &other) return true;
    if (attributes_.size() != other.attributes_.size()) return false;
    for (const auto& [id, attribute] : attributes_) {
        const Attribute* theirs = other.GetAttribute(id);
        if (theirs == nullptr) return false;
        if (!attribute->HasFlag(Attribute::NotCompared) && !attribute->IsEqual(*theirs)) return false;
    }
    return true;
}

bool AttributeSet::Validate(IssueSet& issues) const {
    bool result = true;
    for (const auto& [id, attribute] : attributes_) {
        if (enabledPredicate_) {
            const EnabledPredicate enabled = enabledPredicate_;
            if (!enabled(*attribute)) continue;
        }
        if (attribute->HasFlag(Attribute::NotValidated)) continue;
        if (attribute->IsValid()) continue;
        if (!attribute->HasFlag(Attribute::EmptyAllowed) && attribute->GetData().IsEmpty()) {
            issues.AddIssue(AttributeIssue::MakeMissingValue(attribute.get()));
        } else {
            issues.AddIssue(AttributeIssue::MakeInvalidValue(attribute.get()));
        }
        result = false;
    }
    return result;
}

bool AttributeSet::ReadXml(const xml::Group* group, IssueSet& issues) {
    if (group == nullptr) return false;

    // The change handlers that resets run may add or remove attributes, so
    // the ids are taken first and looked up again one by one.
    std::vector<int> ids;
    ids.reserve(attributes_.size());
    for (const auto& [id, attribute] : attributes_) ids.push_back(id);
    for (const int id : ids) {
        Attribute* attribute = GetAttribute(id);
        if (attribute == nullptr || attribute->HasFlag(Attribute::KeepsValueOnReset)) continue;
        // A copy: a change handler may replace the default or remove the
        // attribute while the write still reads the value it was given.
        const std::unique_ptr<AttributeData> defaultValue = attribute->GetDefaultData().Clone();
        attribute->SetData(*defaultValue);
    }

    std::vector<xml::Group*> children;
    group->GetGroups(children);
    for (const xml::Group* child : children) {
        const std::string& name = child->GetName();
        Attribute* attribute = GetAttribute(name);
        if (attribute == nullptr) {
            issues.AddIssue(AttributeIssue::MakeUnknownProperty(name));
            continue;
        }
        if (attribute->HasFlag(Attribute::NotSaved)) {
            GlobalLog << vq::Log::DEBUG
                      << FormatArg(Translator::Translate(
                                       "ctxAttributeIssue",
                                       "Skipping read of attribute %1 as attribute is not configured to be saved"),
                                   name)
                      << std::endl;
            continue;
        }
        if (!attribute->ReadXml(child)) issues.AddIssue(AttributeIssue::MakeUnreadableData(attribute, name));
    }
    return true;
}

bool AttributeSet::ReadXml(const xml::Group* group) {
    IssueSet discarded;
    return ReadXml(group, discarded);
}

bool AttributeSet::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    for (const auto& [id, attribute] : attributes_) {
        if (attribute->HasFlag(Attribute::NotSaved)) continue;
        attribute->WriteXml(group->AddGroup(attribute->GetXmlName()));
    }
    return true;
}

void AttributeSet::Dump(vq::Log& log, const std::string& indent) const {
    log << indent << "Attribute Count: " << static_cast<unsigned long>(attributes_.size()) << std::endl;
    const std::string inner = indent + "  ";
    for (const auto& [id, attribute] : attributes_) attribute->Dump(log, inner);
}

bool SetFloatAttribute(AttributeSet& attributes, int attributeIndex, const float& value) {
    Attribute* attribute = attributes.GetAttribute(attributeIndex);
    return attribute != nullptr && attribute->SetFloat(value);
}
