#include "core/Exception.h"
#include "core/GlobalID.h"
#include "core/XmlTree.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using xml::Group;

// Parses text and returns its first element (kept alive by doc).
const tinyxml2::XMLElement* Parse(tinyxml2::XMLDocument& doc, const std::string& text) {
    EXPECT_EQ(doc.Parse(text.c_str()), tinyxml2::XML_SUCCESS) << text;
    return doc.FirstChildElement();
}

// The message of the vq::Exception that f raises, or "" when it raises none.
template <class F>
std::string Raised(F f) {
    try {
        f();
    } catch (const vq::Exception& e) {
        return e.GetMessageText();
    }
    return "";
}

// Writes group into a fresh document and prints it compactly.
std::string Print(const Group& group) {
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* element = doc.NewElement(group.GetName().c_str());
    doc.InsertEndChild(element);
    EXPECT_TRUE(group.WriteXml(element, true));
    tinyxml2::XMLPrinter printer(nullptr, true);
    doc.Print(&printer);
    return printer.CStr();
}

std::vector<std::string> SortedNames(const Group& group) {
    std::vector<xml::Node*> nodes;
    group.GetNodes(nodes);
    std::vector<std::string> names;
    for (const auto* node : nodes) names.push_back(node->GetName());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(XmlTree, ValueTexts) {
    EXPECT_EQ(xml::ToString(-0.0, 6), "0.000000");
    EXPECT_EQ(xml::ToString(-0.0000001, 6), "0.000000");  // rounds to a negative zero
    EXPECT_EQ(xml::ToString(-0.5, 6), "-0.500000");
    EXPECT_EQ(xml::ToString(1.5, 6), "1.500000");
    EXPECT_EQ(xml::ToString(0.1f, 6), "0.100000");
    EXPECT_EQ(xml::ToString(-5, 6), "-5");
    EXPECT_EQ(xml::ToString(true, 6), "1");
    EXPECT_EQ(xml::ToString(false, 6), "0");
    EXPECT_EQ(xml::ToString(std::vector<double>{1, 2}, ',', 6), "[1.000000,2.000000]");
    EXPECT_EQ(xml::ToString(std::vector<double>{}, ',', 6), "[]");
    // Lists drop a negative zero's sign unless asked to keep it; other items are the same either way.
    EXPECT_EQ(xml::ToString(std::vector<double>{-0.0, 1}, ',', 6), "[0.000000,1.000000]");
    EXPECT_EQ(xml::ToString(std::vector<double>{-0.0, 1}, ',', 6, xml::ZeroSign::Keep), "[-0.000000,1.000000]");
    EXPECT_EQ(xml::ToString(std::vector<double>{-0.0000001, -0.5}, ';', 6, xml::ZeroSign::Keep),
              "[-0.000000;-0.500000]");
    EXPECT_EQ(xml::ToString(std::vector<double>{}, ',', 6, xml::ZeroSign::Keep), "[]");
    EXPECT_EQ(xml::ToString(std::vector<int>{1, -2}, ',', 6), "[1,-2]");
    EXPECT_EQ(xml::ToString(std::vector<std::string>{"a", "b c", "d,e"}, ',', 6), "[a,b c,d,e]");
    // Texts are not numbers: a text that looks like a negative zero keeps its sign.
    EXPECT_EQ(xml::ToString(std::string("-0.0"), 6), "-0.0");
    EXPECT_EQ(xml::ToString("-", 6), "-");
}

TEST(XmlTree, ElementValuesCarryTheirTypeCode) {
    const auto id = px::GlobalID::S_FromString("0123456789abcdef0123456789abcdef");
    const struct {
        xml::Element element;
        const char* value;
        int type;
    } cases[] = {
        {xml::Element("n"), "", -1},
        {xml::Element("n", true), "1", 0},
        {xml::Element("n", 42), "42", 1},
        {xml::Element("n", 2.25), "2.250000", 2},
        {xml::Element("n", 0.5f), "0.500000", 2},
        {xml::Element("n", "literal"), "literal", 3},  // not taken as a boolean
        {xml::Element("n", std::string(" spaced ")), " spaced ", 3},
        {xml::Element("n", id), "01234567-89ab-cdef-0123-456789abcdef", 3},
        {xml::Element("n", std::vector<int>{3, 4}), "[3,4]", 1},
        {xml::Element("n", std::vector<double>{-0.0, 1}), "[0.000000,1.000000]", 2},
        {xml::Element("n", std::vector<std::string>{"x", "y"}), "[x,y]", 3},
        {xml::Element("n", std::vector<px::GlobalID>{id, px::GlobalID()}),
         "[01234567-89ab-cdef-0123-456789abcdef,00000000-0000-0000-0000-000000000000]", 3},
        // A text written by the caller keeps its sign and takes the given code.
        {xml::Element("n", std::string("[-0.000000]"), 2), "[-0.000000]", 2},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.element.GetValue(), c.value);
        EXPECT_EQ(c.element.GetType(), c.type) << c.value;
    }
    xml::Element element("n", 1);
    element.SetValue("now text");
    EXPECT_EQ(element.GetType(), 3);
    element.SetValue(false);
    EXPECT_EQ(element.GetValue(), "0");
    EXPECT_EQ(element.GetType(), 0);
    element.SetValue(std::string("[1,2]"), 1);
    EXPECT_EQ(element.GetValue(), "[1,2]");
    EXPECT_EQ(element.GetType(), 1);
}

TEST(XmlTree, ReadErrorsNameTheNode) {
    const struct {
        const char* children;
        const char* message;
    } cases[] = {
        {R"(<a v="1"/>)", "Could not find 't=' type attribute in node a"},
        {R"(<a t="1"/>)", "Could not find 'v=' value attribute in node a"},
        {R"(<a x="1"/>)", "Could not find 'v=' value attribute in node a"},
        {R"(<a v="1" t="abc"/>)", "Could not interperet 't=abc' attribute in node a: unknown type"},
        {R"(<a v="1" t="-1"/>)", "Could not interperet 't=-1' attribute in node a: unknown type"},
        {R"(<ok v="1" t="1"/>hello)", "Could not read child hello of group G"},
        {R"(<![CDATA[raw]]>)", "Could not read child raw of group G"},
        // Below the top every read is strict.
        {R"(<H><I><a v="1" t="x"/></I></H>)", "Could not interperet 't=x' attribute in node a: unknown type"},
    };
    for (const auto& c : cases) {
        tinyxml2::XMLDocument doc;
        const auto* source = Parse(doc, std::string("<G>") + c.children + "</G>");
        Group strict("G");
        EXPECT_EQ(Raised([&] { strict.ReadXml(source, true); }), c.message) << c.children;

        Group quiet("G");
        bool result = true;
        EXPECT_EQ(Raised([&] { result = quiet.ReadXml(source, false); }), "") << c.children;
        EXPECT_FALSE(result) << c.children;
    }
    Group group("G");
    EXPECT_EQ(Raised([&] { group.ReadXml(nullptr, true); }), "Error reading group node [NULL]");
    EXPECT_FALSE(group.ReadXml(nullptr, false));
}

TEST(XmlTree, ReadBuildsTheTree) {
    tinyxml2::XMLDocument doc;
    const auto* source = Parse(doc, R"(<G>
        <a v="1" t="1"/>
        <!-- note -->
        <a v="2" t="1"/>
        <empty/>
        <!---->
        <sub><b v="x" t=" 3 "/><c v="7" t="2junk"/></sub>
        <bad v="1"/>
        <never v="1" t="1"/>
    </G>)");
    Group group("G");
    group.AddGroup("before");
    EXPECT_FALSE(group.ReadXml(source, false));
    // Of duplicate names the last wins; an empty comment is dropped; what was
    // read before the failure stays, and so do earlier children.
    EXPECT_EQ(SortedNames(group), (std::vector<std::string>{" note ", "a", "bad", "before", "empty", "sub"}));
    EXPECT_EQ(group.GetElement("a")->GetValue(), "2");
    ASSERT_NE(group.GetGroup("empty"), nullptr);
    EXPECT_EQ(group.GetGroup("empty")->GetChildCount(), 0u);
    EXPECT_NE(group.GetNode(" note ")->AsComment(), nullptr);
    EXPECT_EQ(group.GetGroup("sub")->GetElement("b")->GetType(), 3);
    EXPECT_EQ(group.GetGroup("sub")->GetElement("c")->GetType(), 2);
    EXPECT_EQ(group.GetElement("bad")->GetValue(), "");

    // A lone element read without the flag accepts an unknown type.
    tinyxml2::XMLDocument one;
    xml::Element element("e");
    EXPECT_TRUE(element.ReadXml(Parse(one, R"(<e v="q" t="abc"/>)"), false));
    EXPECT_EQ(element.GetType(), -1);
    EXPECT_EQ(element.GetValue(), "q");
}

TEST(XmlTree, NodeKindMismatches) {
    tinyxml2::XMLDocument doc;
    const auto* source = Parse(doc, "<G><!--c--><e v=\"1\" t=\"1\"/></G>");
    const tinyxml2::XMLNode* comment = source->FirstChild();
    const tinyxml2::XMLNode* element = comment->NextSibling();

    xml::Element e("e");
    xml::Comment c("c");
    EXPECT_EQ(Raised([&] { e.ReadXml(comment, true); }), "Error reading node [c] as an Element");
    EXPECT_EQ(Raised([&] { c.ReadXml(element, true); }), "Error reading node [e] as an Comment");
    EXPECT_FALSE(e.ReadXml(comment, false));
    EXPECT_FALSE(c.ReadXml(element, false));

    tinyxml2::XMLDocument out;
    tinyxml2::XMLElement* target = out.NewElement("t");
    tinyxml2::XMLComment* note = out.NewComment("n");
    out.InsertEndChild(target);
    out.InsertEndChild(note);
    EXPECT_EQ(Raised([&] { c.WriteXml(target, true); }), "Error writing node [t] as a Comment");
    EXPECT_EQ(Raised([&] { e.WriteXml(note, true); }), "Error writing node [n] as an Element");
    EXPECT_FALSE(e.WriteXml(note, false));
    Group g("G");
    EXPECT_EQ(Raised([&] { g.WriteXml(nullptr, true); }), "Error writing group node G");
}

TEST(XmlTree, WritesChildrenSortedByName) {
    Group group("G");
    for (const char* name : {"b", "a", "B", "ab"}) group.AddElement(std::make_unique<xml::Element>(name, 1));
    group.AddComment("zz note");
    group.AddGroup("sub")->AddElement(std::make_unique<xml::Element>("v", 0.5));
    EXPECT_EQ(Print(group),
              "<G><B v=\"1\" t=\"1\"/><a v=\"1\" t=\"1\"/><ab v=\"1\" t=\"1\"/><b v=\"1\" t=\"1\"/>"
              "<sub><v v=\"0.500000\" t=\"2\"/></sub><!--zz note--></G>");

    // Read back, the printed tree gives the same text again.
    tinyxml2::XMLDocument doc;
    Group back("G");
    ASSERT_TRUE(back.ReadXml(Parse(doc, Print(group)), true));
    EXPECT_EQ(Print(back), Print(group));

    group.SetSortChildren(false);
    const std::string unsorted = Print(group);
    for (const char* part : {"<B ", "<a ", "<ab ", "<b ", "<sub>", "<!--zz note-->"}) {
        EXPECT_NE(unsorted.find(part), std::string::npos) << part;
    }
}

TEST(XmlTree, AddingReplacesAndRefuses) {
    Group group("G");
    EXPECT_EQ(group.AddGroup(""), nullptr);
    EXPECT_EQ(group.AddComment(""), nullptr);
    EXPECT_EQ(group.GetChildCount(), 0u);

    auto unnamed = std::make_unique<xml::Element>("", 1);
    EXPECT_EQ(group.AddElement(std::move(unnamed)), nullptr);
    ASSERT_NE(unnamed, nullptr);  // still the caller's
    auto named = std::make_unique<xml::Element>("keep", 1);
    EXPECT_EQ(group.AddElement("", std::move(named)), nullptr);
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->GetName(), "keep");

    group.AddGroup("x")->AddGroup("deep");
    xml::Element* x = group.AddElement(std::make_unique<xml::Element>("x", 5));
    EXPECT_EQ(group.GetGroup("x"), nullptr);  // the group x was deleted
    EXPECT_EQ(group.GetElement("x"), x);
    EXPECT_EQ(group.AddNode("y", std::move(named))->GetName(), "y");
    EXPECT_EQ(group.GetElement("keep"), nullptr);

    Group* made = group.GetOrAddGroup("x");  // replaces the element x
    EXPECT_EQ(group.GetGroup("x"), made);
    EXPECT_EQ(group.GetOrAddGroup("x"), made);

    group.Remove("x");
    group.Remove("missing");
    EXPECT_EQ(SortedNames(group), std::vector<std::string>{"y"});
    group.Clear();
    EXPECT_EQ(group.GetChildCount(), 0u);
}

TEST(XmlTree, LookupsReportMissingNamesOnly) {
    Group group("G");
    group.AddGroup("x");
    group.AddElement(std::make_unique<xml::Element>("e", 1));

    EXPECT_EQ(Raised([&] { EXPECT_EQ(group.GetElement("x", true), nullptr); }), "");
    EXPECT_EQ(Raised([&] { EXPECT_EQ(group.GetGroup("e", true), nullptr); }), "");
    EXPECT_EQ(Raised([&] { group.GetGroup("y", true); }), "Unable to find group y in group G");
    EXPECT_EQ(Raised([&] { group.GetElement("y", true); }), "Unable to find element y in group G");
    EXPECT_EQ(Raised([&] { group.GetNode("y", true); }), "Unable to find node y in group G");
    EXPECT_EQ(Raised([&] { group.GetInt("y", 0, true); }), "Unable to find element y in group G");
    EXPECT_EQ(group.GetNode("y"), nullptr);

    // Detaching a child of another kind leaves it and reports the name missing.
    EXPECT_EQ(Raised([&] { group.DetachElement("x", true); }), "Unable to find element x in group G");
    EXPECT_EQ(Raised([&] { group.DetachGroup("e", true); }), "Unable to find group e in group G");
    EXPECT_EQ(Raised([&] { group.DetachNode("q", true); }), "Unable to find node q in group G");
    EXPECT_EQ(group.DetachGroup("e"), nullptr);
    EXPECT_EQ(group.GetChildCount(), 2u);

    std::unique_ptr<Group> x = group.DetachGroup("x");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->GetName(), "x");
    EXPECT_EQ(group.GetNode("x"), nullptr);
    std::vector<std::unique_ptr<xml::Node>> all;
    group.DetachAll(all);
    EXPECT_EQ(all.size(), 1u);
    EXPECT_EQ(group.GetChildCount(), 0u);
}

TEST(XmlTree, RenamingReKeysChildren) {
    Group group("G");
    xml::Element* a = group.AddElement(std::make_unique<xml::Element>("a", 1));
    group.AddElement(std::make_unique<xml::Element>("b", 2));
    group.AddGroup("g");

    EXPECT_EQ(group.RenameElement("a", "a"), a);  // onto itself: nothing deleted
    EXPECT_EQ(group.RenameElement("a", "b"), a);  // the old b is deleted
    EXPECT_EQ(a->GetName(), "b");
    EXPECT_EQ(group.GetElement("b")->GetValue(), "1");
    EXPECT_EQ(group.RenameElement("b", ""), nullptr);
    EXPECT_EQ(a->GetName(), "b");
    EXPECT_EQ(group.RenameGroup("b", "c"), nullptr);  // b is not a group
    EXPECT_EQ(group.RenameElement("missing", "c"), nullptr);
    EXPECT_NE(group.RenameGroup("g", "h"), nullptr);
    EXPECT_NE(group.RenameNode("b", "c"), nullptr);
    EXPECT_EQ(SortedNames(group), (std::vector<std::string>{"c", "h"}));
}

TEST(XmlTree, TypedGetters) {
    Group group("G");
    group.AddElement(std::make_unique<xml::Element>("text", std::string("  padded  ")));
    group.AddElement(std::make_unique<xml::Element>("blank", std::string("   ")));
    group.AddElement(std::make_unique<xml::Element>("int", std::string(" 12 ")));
    group.AddElement(std::make_unique<xml::Element>("word", std::string("abc")));
    group.AddElement(std::make_unique<xml::Element>("real", 2.5));
    group.AddElement(std::make_unique<xml::Element>("two", std::string("[1,2]")));
    group.AddElement(std::make_unique<xml::Element>("four", std::string("4, 5, 6, 7")));
    group.AddGroup("sub");

    EXPECT_EQ(group.GetString("text", "d"), "padded");
    EXPECT_EQ(group.GetString("blank", "d"), "d");
    EXPECT_EQ(group.GetString("sub", "d"), "d");
    EXPECT_EQ(group.GetInt("int", -1), 12);
    EXPECT_EQ(group.GetInt("word", -1), -1);
    EXPECT_EQ(group.GetInt("missing", -1), -1);
    EXPECT_DOUBLE_EQ(group.GetDouble("real", 0), 2.5);
    EXPECT_DOUBLE_EQ(group.GetDouble("word", 9), 9);

    const std::array<double, 3> fallback{7, 8, 9};
    EXPECT_EQ(group.GetVec3("two", fallback), (std::array<double, 3>{1, 2, 0}));
    EXPECT_EQ(group.GetVec3("four", fallback), (std::array<double, 3>{4, 5, 6}));
    EXPECT_EQ(group.GetVec3("blank", fallback), fallback);
    EXPECT_EQ(group.GetVec3("missing", fallback), fallback);
}

TEST(XmlTree, ClonesAreDeep) {
    Group group("G");
    group.SetSortChildren(false);
    group.AddGroup("sub")->AddElement(std::make_unique<xml::Element>("v", 1));
    group.AddComment("note");

    std::unique_ptr<xml::Node> copy = group.Clone("H");
    Group* clone = copy->AsGroup();
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), "H");
    EXPECT_FALSE(clone->GetSortChildren());
    clone->GetGroup("sub")->GetElement("v")->SetValue(2);
    EXPECT_EQ(group.GetGroup("sub")->GetElement("v")->GetValue(), "1");
    EXPECT_NE(clone->GetNode("note")->AsComment(), nullptr);

    const auto element = xml::Element("e", 3.0).Clone();
    EXPECT_EQ(element->AsElement()->GetType(), 2);
    EXPECT_EQ(element->AsElement()->GetValue(), "3.000000");
}

}  // namespace
