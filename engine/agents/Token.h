#pragma once

#include <cstddef>
#include <functional>
#include <string>

class NamedToken;

namespace xml {
class Group;
}

// The engine's value of one token an agent may hold: the id and name of a
// token object of the project. A token is identified by its id alone: two
// tokens with one id are the same token in every container, whatever their
// names. Id -1 is no token.
class Token {
public:
    // Id -1, no name.
    Token();
    Token(int id, std::string name);
    // The object's id and name; null gives id -1 and no name.
    explicit Token(const NamedToken* token);
    Token(const Token& other);
    // Takes the name over and leaves the source's name empty.
    Token(Token&& other) noexcept;
    Token& operator=(const Token& other);
    Token& operator=(Token&& other) noexcept;
    // The object's id and name.
    Token& operator=(const NamedToken& token);
    // Resets to id -1 and no name first, then takes a non-null object's.
    Token& operator=(const NamedToken* token);
    virtual ~Token();

    // Resets, then takes the integer of an "ID" element and the text of a
    // "Name" element where they exist; missing elements are no error, so
    // the answer is always true (a null group reads as an empty one).
    virtual bool ReadXml(const xml::Group* group);
    // Adds "Name" (text) and then "ID" (integer); false for a null group.
    virtual bool WriteXml(xml::Group* group) const;

    int GetID() const { return id_; }
    const std::string& GetName() const { return name_; }

    // One shared empty token, made on first use.
    static const Token& S_GetEmpty();

    friend bool operator==(const Token& a, const Token& b) { return a.id_ == b.id_; }
    friend bool operator<(const Token& a, const Token& b) { return a.id_ < b.id_; }

private:
    int id_ = -1;
    std::string name_;
};

template <>
struct std::hash<Token> {
    std::size_t operator()(const Token& token) const noexcept { return std::hash<int>{}(token.GetID()); }
};
