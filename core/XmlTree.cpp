#include "core/XmlTree.h"

#include "core/Exception.h"
#include "core/GlobalID.h"
#include "core/StringUtils.h"
#include "core/TextValues.h"

#include <tinyxml2.h>

#include <algorithm>
#include <locale>
#include <sstream>

namespace xml {

namespace {

// Reports a failure: raises with throwOnError, otherwise answers false.
bool Fail(bool throwOnError, std::string message) {
    if (throwOnError) throw vq::Exception(std::move(message));
    return false;
}

std::string NodeValue(const tinyxml2::XMLNode* node) {
    const char* value = node ? node->Value() : nullptr;
    return value ? value : "";
}

template <class T>
std::string StreamNumber(const T& value, int precision, ZeroSign zeroSign = ZeroSign::Drop) {
    std::ostringstream out;
    out.imbue(std::locale::classic());
    if (precision > 0) {
        out.setf(std::ios::fixed, std::ios::floatfield);
        out.precision(precision);
    }
    out << value;
    if (out.fail()) return {};
    std::string text = out.str();
    // Negative zero ("-0.000000") is written without its sign unless asked.
    if (zeroSign == ZeroSign::Drop && text.size() > 1 && text.front() == '-' &&
        text.find_first_not_of("0.", 1) == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

template <class T, class Format>
std::string ListText(const std::vector<T>& values, char separator, Format&& format) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += separator;
        out += format(values[i]);
    }
    out += ']';
    return out;
}

template <class T>
std::string ListText(const std::vector<T>& values, char separator, int precision) {
    return ListText(values, separator, [precision](const T& value) { return ToString(value, precision); });
}

bool IsElementNode(const Node& node) { return node.AsElement() != nullptr; }
bool IsGroupNode(const Node& node) { return node.AsGroup() != nullptr; }
bool IsAnyNode(const Node&) { return true; }

// The tree node for a tinyxml2 child: comments, elements with attributes
// (values) and elements without (groups); nothing for other kinds.
std::unique_ptr<Node> MakeNode(const tinyxml2::XMLNode* source) {
    if (const auto* comment = source->ToComment()) return std::make_unique<Comment>(NodeValue(comment));
    if (const auto* element = source->ToElement()) {
        if (element->FirstAttribute() != nullptr) return std::make_unique<Element>(element->Name());
        return std::make_unique<Group>(element->Name());
    }
    return nullptr;
}

}  // namespace

std::string ToString(bool value, int) { return value ? "1" : "0"; }
std::string ToString(int value, int precision) { return StreamNumber(value, precision); }
std::string ToString(double value, int precision) { return StreamNumber(value, precision); }
std::string ToString(const std::string& value, int) { return value; }
std::string ToString(const char* value, int) { return value ? value : ""; }
std::string ToString(const px::GlobalID& value, int) { return value.ToString(); }

std::string ToString(const std::vector<int>& values, char separator, int precision) {
    return ListText(values, separator, precision);
}
std::string ToString(const std::vector<double>& values, char separator, int precision, ZeroSign zeroSign) {
    return ListText(values, separator,
                    [precision, zeroSign](double value) { return StreamNumber(value, precision, zeroSign); });
}
std::string ToString(const std::vector<std::string>& values, char separator, int precision) {
    return ListText(values, separator, precision);
}
std::string ToString(const std::vector<px::GlobalID>& values, char separator, int precision) {
    return ListText(values, separator, precision);
}

// ---------------------------------------------------------------- Node

Node::~Node() = default;

std::unique_ptr<Node> Node::Clone(const std::string& name) const {
    std::unique_ptr<Node> copy = Clone();
    if (copy) copy->SetName(name);
    return copy;
}

// ---------------------------------------------------------------- Element

namespace {
constexpr int kPrecision = 6;
}

Element::Element(const std::string& name) : Node(name) {}
Element::Element(const std::string& name, bool value) : Node(name) { SetValue(value); }
Element::Element(const std::string& name, int value) : Node(name) { SetValue(value); }
Element::Element(const std::string& name, double value) : Node(name) { SetValue(value); }
Element::Element(const std::string& name, const char* value) : Node(name) { SetValue(value); }
Element::Element(const std::string& name, const std::string& value) : Node(name) { SetValue(value); }
Element::Element(const std::string& name, const px::GlobalID& value) : Node(name) { SetValue(value); }
Element::Element(const std::string& name, const std::vector<int>& values) : Node(name) { SetValue(values); }
Element::Element(const std::string& name, const std::vector<double>& values) : Node(name) { SetValue(values); }
Element::Element(const std::string& name, const std::vector<std::string>& values) : Node(name) { SetValue(values); }
Element::Element(const std::string& name, const std::vector<px::GlobalID>& values) : Node(name) {
    SetValue(values);
}
Element::Element(const std::string& name, const std::string& value, int type) : Node(name) {
    SetValue(value, type);
}
Element::~Element() = default;

void Element::Assign(std::string value, int type) {
    value_ = std::move(value);
    type_ = type;
}

void Element::SetValue(bool value) { Assign(ToString(value, kPrecision), BoolType); }
void Element::SetValue(int value) { Assign(ToString(value, kPrecision), IntType); }
void Element::SetValue(double value) { Assign(ToString(value, kPrecision), RealType); }
void Element::SetValue(const char* value) { Assign(ToString(value, kPrecision), TextType); }
void Element::SetValue(const std::string& value) { Assign(value, TextType); }
void Element::SetValue(const px::GlobalID& value) { Assign(value.ToString(), TextType); }
void Element::SetValue(const std::vector<int>& values) { Assign(ToString(values, ',', kPrecision), IntType); }
void Element::SetValue(const std::vector<double>& values) { Assign(ToString(values, ',', kPrecision), RealType); }
void Element::SetValue(const std::vector<std::string>& values) {
    Assign(ToString(values, ',', kPrecision), TextType);
}
void Element::SetValue(const std::vector<px::GlobalID>& values) {
    Assign(ToString(values, ',', kPrecision), TextType);
}
void Element::SetValue(const std::string& value, int type) { Assign(value, type); }

std::unique_ptr<Node> Element::Clone() const { return std::unique_ptr<Node>(new Element(*this)); }

bool Element::WriteXml(tinyxml2::XMLNode* target, bool throwOnError) const {
    tinyxml2::XMLElement* element = target ? target->ToElement() : nullptr;
    if (element == nullptr) {
        return Fail(throwOnError, "Error writing node [" + NodeValue(target) + "] as an Element");
    }
    element->SetAttribute("v", value_.c_str());
    element->SetAttribute("t", ::ToString<int>(type_).c_str());
    return true;
}

bool Element::ReadXml(const tinyxml2::XMLNode* source, bool throwOnError) {
    value_.clear();
    type_ = NoType;
    const tinyxml2::XMLElement* element = source ? source->ToElement() : nullptr;
    if (element == nullptr) {
        const std::string what = source ? NodeValue(source) : "NULL";
        return Fail(throwOnError, "Error reading node [" + what + "] as an Element");
    }
    const char* value = element->Attribute("v");
    if (value == nullptr) {
        return Fail(throwOnError, "Could not find 'v=' value attribute in node " + GetName());
    }
    value_ = value;
    const char* type = element->Attribute("t");
    if (type == nullptr) {
        value_.clear();
        return Fail(throwOnError, "Could not find 't=' type attribute in node " + GetName());
    }
    type_ = ParseIntOr(type, NoType);
    if (type_ == NoType && throwOnError) {
        throw vq::Exception("Could not interperet 't=" + std::string(type) + "' attribute in node " + GetName() +
                            ": unknown type");
    }
    return true;
}

// ---------------------------------------------------------------- Comment

Comment::Comment(const std::string& text) : Node(text) {}
Comment::~Comment() = default;

std::unique_ptr<Node> Comment::Clone() const { return std::make_unique<Comment>(GetName()); }

bool Comment::WriteXml(tinyxml2::XMLNode* target, bool throwOnError) const {
    tinyxml2::XMLComment* comment = target ? target->ToComment() : nullptr;
    if (comment == nullptr) {
        return Fail(throwOnError, "Error writing node [" + NodeValue(target) + "] as a Comment");
    }
    comment->SetValue(GetName().c_str());
    return true;
}

bool Comment::ReadXml(const tinyxml2::XMLNode* source, bool throwOnError) {
    const tinyxml2::XMLComment* comment = source ? source->ToComment() : nullptr;
    if (comment == nullptr) {
        const std::string what = source ? NodeValue(source) : "NULL";
        return Fail(throwOnError, "Error reading node [" + what + "] as an Comment");
    }
    SetName(NodeValue(comment));
    return true;
}

// ---------------------------------------------------------------- Group

Group::Group(const std::string& name) : Node(name) {}

Group::~Group() = default;

void Group::OnChildLeaving(const Node*) {}

void Group::Erase(ChildMap::iterator it) {
    OnChildLeaving(it->second.get());
    children_.erase(it);
}

Node* Group::GetNode(const std::string& name, bool required) {
    return const_cast<Node*>(static_cast<const Group*>(this)->GetNode(name, required));
}

const Node* Group::GetNode(const std::string& name, bool required) const {
    const auto it = children_.find(name);
    if (it != children_.end()) return it->second.get();
    if (required) throw vq::Exception("Unable to find node " + name + " in group " + GetName());
    return nullptr;
}

Element* Group::GetElement(const std::string& name, bool required) {
    return const_cast<Element*>(static_cast<const Group*>(this)->GetElement(name, required));
}

const Element* Group::GetElement(const std::string& name, bool required) const {
    const auto it = children_.find(name);
    if (it != children_.end()) return it->second->AsElement();
    if (required) throw vq::Exception("Unable to find element " + name + " in group " + GetName());
    return nullptr;
}

Group* Group::GetGroup(const std::string& name, bool required) {
    return const_cast<Group*>(static_cast<const Group*>(this)->GetGroup(name, required));
}

const Group* Group::GetGroup(const std::string& name, bool required) const {
    const auto it = children_.find(name);
    if (it != children_.end()) return it->second->AsGroup();
    if (required) throw vq::Exception("Unable to find group " + name + " in group " + GetName());
    return nullptr;
}

std::string Group::GetString(const std::string& name, const std::string& fallback, bool required) const {
    const Element* element = GetElement(name, required);
    return element ? TrimSpacesOr(element->GetValue(), fallback) : fallback;
}

int Group::GetInt(const std::string& name, int fallback, bool required) const {
    const Element* element = GetElement(name, required);
    return element ? ParseIntOr(element->GetValue(), fallback) : fallback;
}

double Group::GetDouble(const std::string& name, double fallback, bool required) const {
    const Element* element = GetElement(name, required);
    return element ? ParseDoubleOr(element->GetValue(), fallback) : fallback;
}

std::array<double, 3> Group::GetVec3(const std::string& name, const std::array<double, 3>& fallback,
                                     bool required) const {
    const Element* element = GetElement(name, required);
    if (element == nullptr) return fallback;
    const std::string text = TrimSpacesOr(element->GetValue(), "");
    if (text.empty()) return fallback;
    std::vector<double> numbers;
    ParseNumberList(text, ',', 0.0, numbers);
    std::array<double, 3> result{0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < 3 && i < numbers.size(); ++i) result[i] = numbers[i];
    return result;
}

Node* Group::Insert(std::unique_ptr<Node>& node) {
    if (!node || node->GetName().empty()) return nullptr;
    Node* raw = node.get();
    const auto it = children_.find(raw->GetName());
    if (it != children_.end()) {
        OnChildLeaving(it->second.get());
        it->second = std::move(node);
    } else {
        children_.emplace(raw->GetName(), std::move(node));
    }
    return raw;
}

Node* Group::AddNode(std::unique_ptr<Node>&& node) { return Insert(node); }

Element* Group::AddElement(std::unique_ptr<Element>&& element) {
    if (!element || element->GetName().empty()) return nullptr;
    std::unique_ptr<Node> node(element.release());
    return Insert(node)->AsElement();
}

Group* Group::AddGroup(std::unique_ptr<Group>&& group) {
    if (!group || group->GetName().empty()) return nullptr;
    std::unique_ptr<Node> node(group.release());
    return Insert(node)->AsGroup();
}

Comment* Group::AddComment(std::unique_ptr<Comment>&& comment) {
    if (!comment || comment->GetName().empty()) return nullptr;
    std::unique_ptr<Node> node(comment.release());
    return Insert(node)->AsComment();
}

Node* Group::AddNode(const std::string& name, std::unique_ptr<Node>&& node) {
    if (!node || name.empty()) return nullptr;
    node->SetName(name);
    return Insert(node);
}

Element* Group::AddElement(const std::string& name, std::unique_ptr<Element>&& element) {
    if (!element || name.empty()) return nullptr;
    element->SetName(name);
    return AddElement(std::move(element));
}

Group* Group::AddGroup(const std::string& name, std::unique_ptr<Group>&& group) {
    if (!group || name.empty()) return nullptr;
    group->SetName(name);
    return AddGroup(std::move(group));
}

Group* Group::AddGroup(const std::string& name) {
    if (name.empty()) return nullptr;
    return AddGroup(std::make_unique<Group>(name));
}

Comment* Group::AddComment(const std::string& text) {
    if (text.empty()) return nullptr;
    return AddComment(std::make_unique<Comment>(text));
}

Group* Group::GetOrAddGroup(const std::string& name) {
    if (Group* group = GetGroup(name)) return group;
    return AddGroup(name);
}

void Group::Remove(const std::string& name) {
    const auto it = children_.find(name);
    if (it != children_.end()) Erase(it);
}

std::unique_ptr<Node> Group::Detach(const std::string& name, bool required, const char* kind,
                                    bool (*isKind)(const Node&)) {
    const auto it = children_.find(name);
    if (it == children_.end() || !isKind(*it->second)) {
        if (required) {
            throw vq::Exception(std::string("Unable to find ") + kind + " " + name + " in group " + GetName());
        }
        return nullptr;
    }
    OnChildLeaving(it->second.get());
    std::unique_ptr<Node> node = std::move(it->second);
    children_.erase(it);
    return node;
}

std::unique_ptr<Node> Group::DetachNode(const std::string& name, bool required) {
    return Detach(name, required, "node", IsAnyNode);
}

std::unique_ptr<Element> Group::DetachElement(const std::string& name, bool required) {
    Node* node = Detach(name, required, "element", IsElementNode).release();
    return std::unique_ptr<Element>(node ? node->AsElement() : nullptr);
}

std::unique_ptr<Group> Group::DetachGroup(const std::string& name, bool required) {
    Node* node = Detach(name, required, "group", IsGroupNode).release();
    return std::unique_ptr<Group>(node ? node->AsGroup() : nullptr);
}

void Group::DetachAll(std::vector<std::unique_ptr<Node>>& out) {
    for (auto& [name, node] : children_) {
        OnChildLeaving(node.get());
        out.push_back(std::move(node));
    }
    children_.clear();
}

Node* Group::Rename(const std::string& oldName, const std::string& newName, bool (*isKind)(const Node&)) {
    const auto it = children_.find(oldName);
    if (it == children_.end() || !isKind(*it->second) || newName.empty()) return nullptr;
    if (oldName == newName) return it->second.get();
    std::unique_ptr<Node> node = std::move(it->second);
    children_.erase(it);
    node->SetName(newName);
    return Insert(node);
}

Node* Group::RenameNode(const std::string& oldName, const std::string& newName) {
    return Rename(oldName, newName, IsAnyNode);
}

Element* Group::RenameElement(const std::string& oldName, const std::string& newName) {
    Node* node = Rename(oldName, newName, IsElementNode);
    return node ? node->AsElement() : nullptr;
}

Group* Group::RenameGroup(const std::string& oldName, const std::string& newName) {
    Node* node = Rename(oldName, newName, IsGroupNode);
    return node ? node->AsGroup() : nullptr;
}

void Group::GetNodes(std::vector<Node*>& out) const {
    for (const auto& [name, node] : children_) out.push_back(node.get());
}

void Group::GetElements(std::vector<Element*>& out) const {
    for (const auto& [name, node] : children_) {
        if (Element* element = node->AsElement()) out.push_back(element);
    }
}

void Group::GetGroups(std::vector<Group*>& out) const {
    for (const auto& [name, node] : children_) {
        if (Group* group = node->AsGroup()) out.push_back(group);
    }
}

void Group::Clear() {
    for (auto& [name, node] : children_) OnChildLeaving(node.get());
    children_.clear();
}

std::unique_ptr<Node> Group::Clone() const {
    auto copy = std::make_unique<Group>(GetName());
    copy->sortChildren_ = sortChildren_;
    for (const auto& [name, node] : children_) {
        if (std::unique_ptr<Node> child = node->Clone()) copy->children_.emplace(name, std::move(child));
    }
    return copy;
}

bool Group::ReadXml(const tinyxml2::XMLNode* source, bool throwOnError) {
    if (source == nullptr) return Fail(throwOnError, "Error reading group node [NULL]");
    if (throwOnError) return ReadChildren(source);
    try {
        return ReadChildren(source);
    } catch (const vq::Exception&) {
        return false;
    }
}

bool Group::ReadChildren(const tinyxml2::XMLNode* source) {
    for (const tinyxml2::XMLNode* child = source->FirstChild(); child; child = child->NextSibling()) {
        std::unique_ptr<Node> node = MakeNode(child);
        if (!node) {
            throw vq::Exception("Could not read child " + NodeValue(child) + " of group " + GetName());
        }
        if (node->GetName().empty()) continue;  // an empty comment
        Node* inserted = Insert(node);
        // Below the top every read is strict.
        if (!inserted->ReadXml(child, true)) return false;
    }
    return true;
}

bool Group::WriteXml(tinyxml2::XMLNode* target, bool throwOnError) const {
    if (target == nullptr) return Fail(throwOnError, "Error writing group node " + GetName());
    if (throwOnError) return WriteChildren(target);
    try {
        return WriteChildren(target);
    } catch (const vq::Exception&) {
        return false;
    }
}

bool Group::WriteChildren(tinyxml2::XMLNode* target) const {
    std::vector<const Node*> order;
    order.reserve(children_.size());
    for (const auto& [name, node] : children_) order.push_back(node.get());
    if (sortChildren_) {
        // Byte order: "B" < "a" < "ab" < "b".
        std::sort(order.begin(), order.end(),
                  [](const Node* a, const Node* b) { return a->GetName() < b->GetName(); });
    }
    tinyxml2::XMLDocument* document = target->GetDocument();
    for (const Node* child : order) {
        tinyxml2::XMLNode* made = nullptr;
        if (child->AsComment()) {
            made = document->NewComment(child->GetName().c_str());
        } else if (child->AsElement() || child->AsGroup()) {
            made = document->NewElement(child->GetName().c_str());
        }
        tinyxml2::XMLNode* appended = made ? target->InsertEndChild(made) : nullptr;
        if (appended == nullptr) {
            if (made) document->DeleteNode(made);
            throw vq::Exception("Error writing child " + child->GetName() + " of group " + GetName());
        }
        if (!child->WriteXml(appended, true)) return false;
    }
    return true;
}

}  // namespace xml
