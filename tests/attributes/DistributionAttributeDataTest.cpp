#include "attributes/DistributionAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "core/XmlTree.h"
#include "math/DiscreteDistributions.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::vector<double> ParametersOf(const Distribution& distribution) {
    std::vector<double> parameters;
    distribution.GetParameters(parameters);
    return parameters;
}

TEST(DistributionAttributeData, DefaultOfCode14HoldsNone) {
    const std::unique_ptr<AttributeData> created = AttributeData::S_CreateData(AttributeData::DataTypeDistribution);
    ASSERT_NE(created, nullptr);
    ASSERT_NE(dynamic_cast<const DistributionAttributeData*>(created.get()), nullptr);
    const std::unique_ptr<AttributeData> clone = created->Clone();
    for (const AttributeData* value : {created.get(), clone.get()}) {
        EXPECT_EQ(value->GetDataType(), 14);
        EXPECT_EQ(value->GetDistribution(), nullptr);
        EXPECT_TRUE(value->IsEmpty());
        EXPECT_FALSE(value->IsValid());
        EXPECT_EQ(value->GetCount(), 0);
        EXPECT_TRUE(value->IsSingleElement());
        EXPECT_EQ(value->GetString(), "");
    }
}

TEST(DistributionAttributeData, NoTwoValuesShareADistribution) {
    ChoiceDistribution choice({1, 2, 3}, 4);
    DistributionAttributeData value(&choice);
    ASSERT_NE(value.GetDistribution(), nullptr);
    EXPECT_NE(value.GetDistribution().get(), &choice);
    EXPECT_EQ(value.GetCount(), 1);
    EXPECT_TRUE(value.IsValid());

    // The source, a clone and a copy each change alone.
    choice.SetParameters({0, 9});
    EXPECT_EQ(ParametersOf(*value.GetDistribution()), (std::vector<double>{4, 1, 2, 3}));
    const std::unique_ptr<AttributeData> clone = value.Clone();
    DistributionAttributeData copied;
    copied.Copy(value);
    DistributionAttributeData constructed(value);
    DistributionAttributeData assigned;
    assigned = value;
    for (const AttributeData* other : std::vector<const AttributeData*>{clone.get(), &copied, &constructed, &assigned}) {
        ASSERT_NE(other->GetDistribution(), nullptr);
        EXPECT_NE(other->GetDistribution().get(), value.GetDistribution().get());
        EXPECT_TRUE(other->Equals(value));
    }
    clone->GetDistribution()->SetParameters({7, 5});
    EXPECT_EQ(ParametersOf(*value.GetDistribution()), (std::vector<double>{4, 1, 2, 3}));
    EXPECT_FALSE(clone->Equals(value));

    // Setters store clones too, and an empty handle empties the value.
    auto shared = std::make_shared<UniformDistribution>(1, 2);
    value.SetDistribution(std::shared_ptr<Distribution>(shared));
    EXPECT_NE(value.GetDistribution().get(), shared.get());
    EXPECT_EQ(value.GetDistribution()->GetType(), Distribution::DistributionUniform);
    std::unique_ptr<Distribution> owned = std::make_unique<ConstantDistribution>(3);
    value.SetDistribution(owned);
    EXPECT_NE(value.GetDistribution().get(), owned.get());
    EXPECT_EQ(value.GetDistribution()->GetMean(), 3);
    value.SetDistribution(std::shared_ptr<Distribution>());
    EXPECT_TRUE(value.IsEmpty());
}

TEST(DistributionAttributeData, CopyFromAnotherKindChangesNothing) {
    const ConstantDistribution two(2);
    DistributionAttributeData value(&two);
    value.Copy(DoubleAttributeData(5));
    ASSERT_NE(value.GetDistribution(), nullptr);
    EXPECT_EQ(value.GetDistribution()->GetMean(), 2);
    // A copy from an empty distribution value empties it.
    value.Copy(DistributionAttributeData());
    EXPECT_TRUE(value.IsEmpty());
}

TEST(DistributionAttributeData, Equality) {
    const ConstantDistribution one(1);
    const ConstantDistribution almostOne(1 + 5e-8);
    const ConstantDistribution notOne(1 + 1e-6);
    const ConstantDistribution nan(kNaN);
    const UniformDistribution uniform(1, 1);
    const DistributionAttributeData empty;
    struct Case {
        const char* name;
        const AttributeData& a;
        const AttributeData& b;
        bool equal;
    };
    const DistributionAttributeData vOne(&one), vAlmostOne(&almostOne), vNotOne(&notOne), vNaN(&nan),
        vNaN2(&nan), vUniform(&uniform);
    const DoubleAttributeData plainOne(1);
    const Case cases[] = {
        {"two empty values", empty, DistributionAttributeData(), true},
        {"empty and holding", empty, vOne, false},
        {"holding and empty", vOne, empty, false},
        {"within 1e-7", vOne, vAlmostOne, true},
        {"beyond 1e-7", vOne, vNotOne, false},
        {"different types, same range", vOne, vUniform, false},
        {"NaN and a number", vNaN, vOne, false},
        {"a number and NaN", vOne, vNaN, false},
        {"NaN and NaN", vNaN, vNaN2, true},
        {"another kind", vOne, plainOne, false},
        {"empty and another kind", empty, plainOne, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a.Equals(c.b), c.equal);
    }
}

TEST(DistributionAttributeData, ValidityFollowsTheDistribution) {
    const UniformDistribution backwards(2, 1);
    const DistributionAttributeData value(&backwards);
    EXPECT_FALSE(value.IsEmpty());
    EXPECT_FALSE(value.IsValid());
    EXPECT_EQ(value.GetCount(), 1);
    EXPECT_EQ(value.GetString(), backwards.ToString());
}

TEST(DistributionAttributeData, XmlThroughTheDistributionsOwnForm) {
    const TriangularDistribution triangular(1, 3, 2.5);
    const DistributionAttributeData value(&triangular);
    xml::Group attr("AttrSpeed");
    ASSERT_TRUE(value.WriteToXml(&attr, "Data"));
    const xml::Group* data = attr.GetGroup("Data");
    ASSERT_NE(data, nullptr);
    ASSERT_NE(data->GetElement("Type"), nullptr);
    EXPECT_EQ(data->GetElement("Type")->GetValue(), Distribution::S_KeyFromType(Distribution::DistributionTriangular));
    ASSERT_NE(data->GetElement("Values"), nullptr);

    DistributionAttributeData read;
    ASSERT_TRUE(read.ReadFromXml(&attr, "Data"));
    EXPECT_TRUE(read.Equals(value));

    // Nothing is written for an empty value, and a second write replaces the first.
    xml::Group none("AttrSpeed");
    EXPECT_FALSE(DistributionAttributeData().WriteToXml(&none, "Data"));
    EXPECT_EQ(none.GetChildCount(), 0u);
    const ConstantDistribution four(4);
    ASSERT_TRUE(DistributionAttributeData(&four).WriteToXml(&attr, "Data"));
    ASSERT_TRUE(read.ReadFromXml(&attr, "Data"));
    EXPECT_EQ(read.GetDistribution()->GetType(), Distribution::DistributionConstant);
    EXPECT_FALSE(value.WriteToXml(nullptr, "Data"));
}

TEST(DistributionAttributeData, FailedReadsLeaveTheValueEmpty) {
    const ConstantDistribution held(5);
    const auto readFrom = [&](const xml::Group* group) {
        DistributionAttributeData value(&held);
        const bool read = value.ReadFromXml(group, "Data");
        EXPECT_FALSE(read);
        EXPECT_TRUE(value.IsEmpty());
    };
    {
        SCOPED_TRACE("no Data child");
        xml::Group attr("AttrSpeed");
        attr.AddElement(std::make_unique<xml::Element>("Type", std::string("DataTypeDistribution")));
        readFrom(&attr);
    }
    {
        SCOPED_TRACE("a uniform distribution without values");
        xml::Group attr("AttrSpeed");
        xml::Group* data = attr.AddGroup("Data");
        data->AddElement(std::make_unique<xml::Element>("Type", std::string("Uniform")));
        data->AddElement(std::make_unique<xml::Element>("Values", std::string("[]")));
        readFrom(&attr);
    }
    {
        SCOPED_TRACE("Data is an element");
        xml::Group attr("AttrSpeed");
        attr.AddElement(std::make_unique<xml::Element>("Data", std::string("[1,2]")));
        readFrom(&attr);
    }
    {
        SCOPED_TRACE("no group");
        readFrom(nullptr);
    }
}

TEST(DistributionAttributeData, TypedAccessOnAnyValue) {
    const NormalDistribution normal;
    DistributionAttributeData value(&normal);
    EXPECT_EQ(&DistributionAttributeData::S_GetDistribution(value), &value.GetDistribution());

    // Another kind answers a constant zero distribution and ignores the setter.
    IntAttributeData other(7);
    const std::unique_ptr<Distribution>& zero = DistributionAttributeData::S_GetDistribution(other);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->GetType(), Distribution::DistributionConstant);
    EXPECT_TRUE(zero->IsZero());
    EXPECT_EQ(&DistributionAttributeData::S_GetDistribution(IntAttributeData(1)), &zero);
    const std::shared_ptr<Distribution> uniform = std::make_shared<UniformDistribution>(0, 4);
    DistributionAttributeData::S_SetDistribution(other, uniform);
    EXPECT_EQ(other.GetInt(), 7);

    DistributionAttributeData::S_SetDistribution(value, uniform);
    ASSERT_NE(value.GetDistribution(), nullptr);
    EXPECT_NE(value.GetDistribution().get(), uniform.get());
    EXPECT_TRUE(value.GetDistribution()->Equals(*uniform));
    DistributionAttributeData::S_SetDistribution(value, std::unique_ptr<Distribution>());
    EXPECT_TRUE(value.IsEmpty());
}

}  // namespace
