#include "engine/agents/Token.h"

#include "core/StringUtils.h"
#include "core/XmlTree.h"
#include "model/events/NamedToken.h"

#include <memory>
#include <utility>

Token::Token() = default;

Token::Token(int id, std::string name) : id_(id), name_(std::move(name)) {}

Token::Token(const NamedToken* token) {
    if (token != nullptr) {
        id_ = token->GetID();
        name_ = token->GetName();
    }
}

Token::Token(const Token& other) = default;

Token::Token(Token&& other) noexcept : id_(other.id_), name_(std::move(other.name_)) { other.name_.clear(); }

Token& Token::operator=(const Token& other) {
    if (this != &other) {
        id_ = other.id_;
        name_ = other.name_;
    }
    return *this;
}

Token& Token::operator=(Token&& other) noexcept {
    if (this != &other) {
        id_ = other.id_;
        name_ = std::move(other.name_);
        other.name_.clear();
    }
    return *this;
}

Token& Token::operator=(const NamedToken& token) {
    id_ = token.GetID();
    name_ = token.GetName();
    return *this;
}

Token& Token::operator=(const NamedToken* token) {
    id_ = -1;
    name_.clear();
    if (token != nullptr) *this = *token;
    return *this;
}

Token::~Token() = default;

bool Token::ReadXml(const xml::Group* group) {
    id_ = -1;
    name_.clear();
    if (group == nullptr) return true;
    if (const xml::Element* id = group->GetElement("ID")) id_ = ParseIntOr(id->GetValue(), -1);
    if (const xml::Element* name = group->GetElement("Name")) name_ = name->GetValue();
    return true;
}

bool Token::WriteXml(xml::Group* group) const {
    if (group == nullptr) return false;
    group->AddElement(std::make_unique<xml::Element>("Name", name_, xml::TextType));
    group->AddElement(std::make_unique<xml::Element>("ID", id_));
    return true;
}

const Token& Token::S_GetEmpty() {
    static const Token empty;
    return empty;
}
