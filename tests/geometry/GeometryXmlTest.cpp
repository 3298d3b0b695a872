#include "geometry/GeometryXml.h"

#include "core/Exception.h"
#include "core/StringUtils.h"
#include "core/TextValues.h"
#include "core/XmlTree.h"

#include "GeometryTestUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace geometry {
namespace {

TEST(GeometryXml, IntListsSplitLikeEveryNumberList) {
    const struct {
        const char* text;
        char separator;
        std::vector<int> expected;
    } cases[] = {
        {"[1, 2,3]", ',', {1, 2, 3}},
        {"1,,3", ',', {1, 0, 3}},
        {"1,2,", ',', {1, 2, 0}},
        {"[]", ',', {}},
        {"", ',', {}},
        {"[1,[2,3],4]", ',', {1, 0, 4}},
        {"(7;x;-2)", ';', {7, 0, -2}},
        {" 12abc , 99999999999 ", ',', {12, 0}},
        {"[1,2] tail", ',', {1, 2}},
        {"[1,2]]", ',', {0}},  // the opener's closer is not the last closer: one unreadable item
        {"{1.9,-4e3}", ',', {1, -4}},
    };
    for (const auto& c : cases) {
        std::vector<int> out;
        ParseIntList(c.text, c.separator, 0, out);
        EXPECT_EQ(out, c.expected) << c.text;
    }

    std::vector<float> floats;
    ParseFloatList("[0.5, 1e39, x]", ',', -1.0f, floats);
    EXPECT_EQ(floats, (std::vector<float>{0.5f, -1.0f, -1.0f}));  // 1e39 is out of the float range
    std::vector<double> doubles;
    ParseNumberList("[-0.0, 2.5e-3]", ',', 7.0, doubles);
    ASSERT_EQ(doubles.size(), 2u);
    EXPECT_TRUE(std::signbit(doubles[0]));
    EXPECT_EQ(doubles[1], 2.5e-3);
}

TEST(GeometryXml, VectorsAndTriangles) {
    const Vec3d fallback(9, 8, 7);
    const struct {
        const char* text;
        Vec3d expected;
    } vectors[] = {
        {"   ", fallback}, {"", fallback},         {"[1,2]", {1, 2, 0}},     {"a,b,c", {0, 0, 0}},
        {"5", {5, 0, 0}},  {"(1, 2, 3)", {1, 2, 3}}, {"1,2,3", {1, 2, 3}},     {"[1,2,3,4]", {1, 2, 3}},
        {"[]", {0, 0, 0}}, {"{-1e2,,3}", {-100, 0, 3}},
    };
    for (const auto& c : vectors) EXPECT_EQ(ParseVec3dOr(c.text, fallback), c.expected) << c.text;

    const Tri3d none({1, 1, 1}, {2, 2, 2}, {3, 3, 3});
    const Tri3d tri({0, 0, 0}, {1, 0, 0}, {0, 1, -0.5});
    EXPECT_EQ(ParseTriangleOr("[0,0,0,1,0,0,0,1,-0.5]", none), tri);
    EXPECT_EQ(ParseTriangleOr("0,0,0,1,0,0,0,1,-0.5", none), tri);
    EXPECT_EQ(ParseTriangleOr("[0,0,0,1,0,0,0,1]", none), none);
    EXPECT_EQ(ParseTriangleOr("[0,0,0,1,0,0,0,1,0,0]", none), none);
    EXPECT_EQ(ParseTriangleOr("", none), none);
    EXPECT_EQ(ParseTriangleOr("[a,0,0,1,0,0,0,1,-0.5]", none), Tri3d({0, 0, 0}, {1, 0, 0}, {0, 1, -0.5}));

    std::vector<Tri3d> list = {none};
    ParseTriangleList("[[0,0,0,1,0,0,0,1,-0.5], , [1,2,3], (0,0,0, 1,0,0, 0,1,-0.5)]", ',', none, list);
    EXPECT_EQ(list, (std::vector<Tri3d>{none, tri, none, none, tri}));
    list.clear();
    ParseTriangleList("[]", ',', none, list);
    EXPECT_TRUE(list.empty());
}

TEST(GeometryXml, WritersKeepTheSignOnlyInVectorsAndLists) {
    EXPECT_EQ(FormatDouble(-0.0, 6), "0.000000");
    EXPECT_EQ(FormatDouble(-0.0000001, 6), "0.000000");
    EXPECT_EQ(FormatDouble(1.5, 6), "1.500000");
    EXPECT_EQ(FormatDouble(1e20, 6), "100000000000000000000.000000");
    EXPECT_EQ(FormatText("-0"), "-0");
    EXPECT_EQ(FormatText(" a b "), " a b ");
    EXPECT_EQ(FormatInt(-12), "-12");
    EXPECT_EQ(FormatVec3d({-0.0, 1, 2}, 6), "[-0.000000,1.000000,2.000000]");
    EXPECT_EQ(FormatVec3d({0.5, -0.25, 1e-7}, 3), "[0.500,-0.250,0.000]");
    EXPECT_EQ(FormatIntList({}, ',', 6), "[]");
    EXPECT_EQ(FormatIntList({3}, ',', 6), "[3]");
    EXPECT_EQ(FormatIntList({3, -4, 0}, ';', 6), "[3;-4;0]");
    EXPECT_EQ(FormatDoubleList({}, ',', 6), "[]");
    EXPECT_EQ(FormatDoubleList({-0.0, 1.5, -0.0000001}, ',', 6), "[-0.000000,1.500000,-0.000000]");

    // What the writers write, the readers read back.
    const Vec3d v(-0.0, 123.456789, -1e-3);
    const Vec3d back = ParseVec3dOr(FormatVec3d(v, 6), {});
    EXPECT_TRUE(std::signbit(back.x));
    EXPECT_EQ(back, v);
    std::vector<int> ints;
    ParseIntList(FormatIntList({5, -6, 7}, ',', 6), ',', 0, ints);
    EXPECT_EQ(ints, (std::vector<int>{5, -6, 7}));
}

TEST(GeometryXml, ElementsAndTheirReaders) {
    xml::Group group("Geometry0");
    group.AddElement(MakeVec3dElement("Position", {-0.0, 2, 3.5}));
    group.AddElement(MakeIntListElement("Indices", {4, 5}));
    group.AddElement(MakeDoubleListElement("Values", {0.25, -0.0}));
    group.AddElement(std::make_unique<xml::Element>("Triangles", "[[0,0,0,1,0,0,0,1,0]]", xml::TextType));
    group.AddGroup("Vertices2");

    const xml::Element* position = group.GetElement("Position");
    ASSERT_NE(position, nullptr);
    EXPECT_EQ(position->GetValue(), "[-0.000000,2.000000,3.500000]");
    EXPECT_EQ(position->GetType(), 2);
    EXPECT_EQ(group.GetElement("Indices")->GetValue(), "[4,5]");
    EXPECT_EQ(group.GetElement("Indices")->GetType(), 1);
    EXPECT_EQ(group.GetElement("Values")->GetValue(), "[0.250000,-0.000000]");
    EXPECT_EQ(group.GetElement("Values")->GetType(), 2);

    EXPECT_EQ(GetElementVec3d(group, "Position", {1, 1, 1}), Vec3d(0, 2, 3.5));
    EXPECT_EQ(GetElementVec3d(group, "Missing", {1, 1, 1}), Vec3d(1, 1, 1));

    // Lists append to what the caller holds; a missing element adds nothing.
    std::vector<int> ints = {9};
    GetElementIntList(group, "Indices", -1, ints);
    GetElementIntList(group, "Missing", -1, ints);
    EXPECT_EQ(ints, (std::vector<int>{9, 4, 5}));
    std::vector<float> floats = {1.0f};
    GetElementFloatList(group, "Values", -1.0f, floats);
    EXPECT_EQ(floats, (std::vector<float>{1.0f, 0.25f, -0.0f}));
    std::vector<double> doubles;
    GetElementDoubleList(group, "Indices", -1.0, doubles);
    EXPECT_EQ(doubles, (std::vector<double>{4, 5}));
    // The type code is never read.
    std::vector<Tri3d> triangles;
    GetElementTriangleList(group, "Triangles", Tri3d(), triangles);
    EXPECT_EQ(triangles, (std::vector<Tri3d>{Tri3d({0, 0, 0}, {1, 0, 0}, {0, 1, 0})}));

    // A missing required element raises; the group accessors give the same message.
    const std::string message = "Unable to find element Vertices in group Geometry0";
    const auto expectMissing = [&](const std::function<void()>& call) {
        try {
            call();
            ADD_FAILURE() << "no exception";
        } catch (const vq::Exception& e) {
            EXPECT_EQ(e.GetMessageText(), message);
        }
    };
    expectMissing([&] { group.GetElement("Vertices", true); });
    expectMissing([&] { GetElementVec3d(group, "Vertices", {}, true); });
    expectMissing([&] { GetElementIntList(group, "Vertices", 0, ints, true); });
    expectMissing([&] { GetElementFloatList(group, "Vertices", 0.0f, floats, true); });
    expectMissing([&] { GetElementDoubleList(group, "Vertices", 0.0, doubles, true); });
    expectMissing([&] { GetElementTriangleList(group, "Vertices", Tri3d(), triangles, true); });
    EXPECT_EQ(ints, (std::vector<int>{9, 4, 5}));
    // A child group of that name is no element.
    EXPECT_EQ(GetElementVec3d(group, "Vertices2", {1, 2, 3}), Vec3d(1, 2, 3));
}

}  // namespace
}  // namespace geometry
