#include "core/XmlTree.h"
#include "engine/agents/Token.h"
#include "model/events/NamedToken.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>

namespace {

TEST(Token, MadeFromValuesObjectsAndOtherTokens) {
    const Token none;
    EXPECT_EQ(none.GetID(), -1);
    EXPECT_EQ(none.GetName(), "");
    EXPECT_EQ(Token::S_GetEmpty().GetID(), -1);
    EXPECT_EQ(&Token::S_GetEmpty(), &Token::S_GetEmpty());

    const NamedToken object(px::GlobalID(), 12, "VIP");
    const Token fromObject(&object);
    EXPECT_EQ(fromObject.GetID(), 12);
    EXPECT_EQ(fromObject.GetName(), "VIP");
    const Token fromNull(static_cast<const NamedToken*>(nullptr));
    EXPECT_EQ(fromNull.GetID(), -1);
    EXPECT_EQ(fromNull.GetName(), "");

    Token source(5, "Paid");
    Token moved(std::move(source));
    EXPECT_EQ(moved.GetName(), "Paid");
    EXPECT_EQ(source.GetName(), "");  // NOLINT: the moved-from name is empty by contract
    Token target;
    target = std::move(moved);
    EXPECT_EQ(target.GetID(), 5);
    EXPECT_EQ(moved.GetName(), "");  // NOLINT
    const Token& same = target;
    target = same;
    EXPECT_EQ(target.GetName(), "Paid");

    // From an object: its id and name. From a pointer: reset first, so null
    // leaves no token.
    Token assigned(7, "Old");
    assigned = object;
    EXPECT_EQ(assigned.GetID(), 12);
    EXPECT_EQ(assigned.GetName(), "VIP");
    assigned = static_cast<const NamedToken*>(nullptr);
    EXPECT_EQ(assigned.GetID(), -1);
    EXPECT_EQ(assigned.GetName(), "");
    assigned = &object;
    EXPECT_EQ(assigned.GetID(), 12);
}

TEST(Token, IdentityIsTheIdAlone) {
    const Token a(5, "Boarding");
    const Token b(5, "Any other name");
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a == Token(6, "Boarding"));
    EXPECT_EQ(std::hash<Token>{}(a), std::hash<Token>{}(b));

    std::set<Token> ordered{a, b, Token(2, "x")};
    EXPECT_EQ(ordered.size(), 2u);
    EXPECT_EQ(ordered.begin()->GetID(), 2);
    std::unordered_set<Token> held{a};
    EXPECT_TRUE(held.count(b) == 1);
    EXPECT_FALSE(held.insert(b).second);
}

TEST(Token, Xml) {
    xml::Group group("Token");
    const Token written(12, "Fast lane");
    EXPECT_TRUE(written.WriteXml(&group));
    EXPECT_FALSE(written.WriteXml(nullptr));
    ASSERT_NE(group.GetElement("Name"), nullptr);
    ASSERT_NE(group.GetElement("ID"), nullptr);
    EXPECT_EQ(group.GetElement("Name")->GetValue(), "Fast lane");
    EXPECT_EQ(group.GetElement("Name")->GetType(), xml::TextType);
    EXPECT_EQ(group.GetElement("ID")->GetValue(), "12");
    EXPECT_EQ(group.GetElement("ID")->GetType(), xml::IntType);

    Token read(3, "Stale");
    EXPECT_TRUE(read.ReadXml(&group));
    EXPECT_EQ(read.GetID(), 12);
    EXPECT_EQ(read.GetName(), "Fast lane");

    // Missing elements are no error: what is missing stays reset.
    const struct {
        const char* id;
        const char* name;
        int expectedId;
        const char* expectedName;
    } cases[] = {
        {nullptr, nullptr, -1, ""},
        {"40", nullptr, 40, ""},
        {nullptr, "Only a name", -1, "Only a name"},
        {"not a number", "Odd", -1, "Odd"},
    };
    for (const auto& c : cases) {
        xml::Group partial("Token");
        if (c.id != nullptr) partial.AddElement(std::make_unique<xml::Element>("ID", std::string(c.id)));
        if (c.name != nullptr) partial.AddElement(std::make_unique<xml::Element>("Name", std::string(c.name)));
        Token token(9, "Before");
        EXPECT_TRUE(token.ReadXml(&partial));
        EXPECT_EQ(token.GetID(), c.expectedId);
        EXPECT_EQ(token.GetName(), c.expectedName);
    }
    Token token(9, "Before");
    EXPECT_TRUE(token.ReadXml(nullptr));
    EXPECT_EQ(token.GetID(), -1);
}

}  // namespace
