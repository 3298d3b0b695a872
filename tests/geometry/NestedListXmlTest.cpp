#include "geometry/NestedListXml.h"

#include "core/Exception.h"
#include "core/XmlTree.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace geometry {
namespace {

using IntLists = std::vector<std::vector<int>>;
using RealLists = std::vector<std::vector<double>>;

TEST(NestedListXml, ParsingFindsInnerListsByTheirBrackets) {
    const struct {
        const char* text;
        char separator;
        IntLists expected;
    } cases[] = {
        {"[[1,2],[],[3]]", ',', {{1, 2}, {}, {3}}},
        {"[1,2,3]", ',', {}},                       // a flat list
        {"[[1,2],[3,4]", ',', {}},                  // the outer bracket is not closed
        {"[(1,2);{3}]", ',', {{1, 2}, {3}}},        // any bracket kind, no outer separator needed
        {"", ',', {}},
        {"[]", ',', {}},
        {"[[1,x,3] junk [4]]", ',', {{1, -7, 3}, {4}}},
        {"[[1;2],[3]]", ';', {{1, 2}, {3}}},
        {"[[1,[2,3]],[4]]", ',', {{1, -7}, {4}}},   // a nested item is one unreadable number
        {"x[[5]]y", ',', {{5}}},
        {"[[1],[2]", ',', {}},
        {"[[1]]", ',', {{1}}},
        {"[1][2]", ',', {}},                        // the inner list that closes the text is not taken
    };
    for (const auto& c : cases) {
        IntLists out{{99}};
        ParseNestedIntLists(c.text, c.separator, {-7, 5}, out);
        IntLists expected{{99}};  // parsing appends
        expected.insert(expected.end(), c.expected.begin(), c.expected.end());
        EXPECT_EQ(out, expected) << c.text;
    }

    RealLists reals;
    ParseNestedRealLists("[[0.5,-0.0],[x],{1e3}]", ',', {}, reals);
    ASSERT_EQ(reals, (RealLists{{0.5, 0.0}, {0.0}, {1000.0}}));  // no defaults: unreadable reads 0
    EXPECT_TRUE(std::signbit(reals[0][1]));
}

TEST(NestedListXml, WritingKeepsTheShapeAndTheSign) {
    EXPECT_EQ(FormatNestedIntLists({{1, 2}, {}, {3}}, ',', 0), "[[1,2],[],[3]]");
    EXPECT_EQ(FormatNestedIntLists({}, ',', 0), "[]");
    EXPECT_EQ(FormatNestedIntLists({{}}, ';', 0), "[[]]");
    EXPECT_EQ(FormatNestedIntLists({{1}, {2, -3}}, ';', 6), "[[1];[2,-3]]");
    EXPECT_EQ(FormatNestedRealLists({{0.5}, {1, 2}}, ',', 6), "[[0.500000],[1.000000,2.000000]]");
    EXPECT_EQ(FormatNestedRealLists({{-0.0, 0.25}}, ',', 2), "[[-0.00,0.25]]");
    EXPECT_EQ(FormatNestedRealLists({}, ',', 6), "[]");

    const std::unique_ptr<xml::Element> ints = MakeNestedIntListElement("ShapePointsLine", {{1, 2}, {}, {3}});
    EXPECT_EQ(ints->GetName(), "ShapePointsLine");
    EXPECT_EQ(ints->GetValue(), "[[1,2],[],[3]]");
    EXPECT_EQ(ints->GetType(), 1);
    const std::unique_ptr<xml::Element> reals = MakeNestedRealListElement("Values", {{0.5}, {1, 2}});
    EXPECT_EQ(reals->GetValue(), "[[0.500000],[1.000000,2.000000]]");
    EXPECT_EQ(reals->GetType(), 2);
    EXPECT_EQ(MakeNestedRealListElement("Values", {})->GetValue(), "[]");

    // What is written reads back.
    const RealLists values{{-0.0, 1.5}, {}, {2.25, -3, 1e6}};
    RealLists back;
    ParseNestedRealLists(FormatNestedRealLists(values, ',', 6), ',', {0.0}, back);
    EXPECT_EQ(back, values);
    EXPECT_TRUE(std::signbit(back[0][0]));
}

TEST(NestedListXml, ReadingFromAGroup) {
    xml::Group group("Geometry0");
    group.AddElement(MakeNestedIntListElement("ShapePointsCircle", {{4, 5, 6}, {7}}));
    group.AddGroup("ShapePointsArc");

    IntLists ints;
    ReadNestedIntLists(group, "ShapePointsCircle", {0}, ints);
    EXPECT_EQ(ints, (IntLists{{4, 5, 6}, {7}}));
    ReadNestedIntLists(group, "Missing", {0}, ints);
    ReadNestedIntLists(group, "ShapePointsArc", {0}, ints);  // a group is no element
    EXPECT_EQ(ints.size(), 2u);

    RealLists reals;
    ReadNestedRealLists(group, "ShapePointsCircle", {0.0}, reals);
    EXPECT_EQ(reals, (RealLists{{4, 5, 6}, {7}}));

    try {
        ReadNestedIntLists(group, "ShapePointsEllipse", {0}, ints, true);
        FAIL() << "a missing required element raises";
    } catch (const vq::Exception& e) {
        EXPECT_EQ(e.GetMessageText(), "Unable to find element ShapePointsEllipse in group Geometry0");
    }
    ReadNestedRealLists(group, "ShapePointsArc", {0.0}, reals, true);  // of another kind: nothing, no error
    EXPECT_EQ(reals.size(), 2u);
}

}  // namespace
}  // namespace geometry
