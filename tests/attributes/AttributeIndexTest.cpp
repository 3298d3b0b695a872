#include "attributes/AttributeImpl.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/constants/AttributeIndex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <thread>
#include <vector>

namespace {

// Attribute classes that take their indices the way every class of the
// program does.
struct FirstIndexedAttr : AttributeImpl<FirstIndexedAttr, IntAttributeData> {
    FirstIndexedAttr() : AttributeImpl(IntAttributeData(0)) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrTestFirstIndexed";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "First";
};

struct SecondIndexedAttr : AttrWithDefault<AttributeImpl<SecondIndexedAttr, IntAttributeData>> {
    SecondIndexedAttr() : AttrWithDefault(IntAttributeData(0)) {}
    static inline const int kAttributeID = NextAttributeIndex();
    static inline const std::string kXmlName = "AttrTestSecondIndexed";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Second";
};

struct QueryIndexedAttr : AttributeImpl<QueryIndexedAttr, IntAttributeData> {
    QueryIndexedAttr() : AttributeImpl(IntAttributeData(0)) {}
    static inline const int kAttributeID = NextQueryAttributeIndex();
    static inline const std::string kXmlName = "AttrTestQueryIndexed";
    static inline const std::string kTitleContext = "ctxTest";
    static inline const std::string kTitle = "Query";
};

TEST(AttributeIndex, ClassesHaveDistinctIndicesAnsweredByAttributeAndTraits) {
    const FirstIndexedAttr first;
    const SecondIndexedAttr second;
    const QueryIndexedAttr query;
    EXPECT_NE(first.GetID(), second.GetID());
    EXPECT_NE(first.GetID(), query.GetID());
    for (const Attribute* attribute : std::vector<const Attribute*>{&first, &second, &query}) {
        EXPECT_EQ(attribute->GetTraits().GetID(), attribute->GetID()) << attribute->GetXmlName();
        EXPECT_EQ(attribute->Clone()->GetID(), attribute->GetID()) << attribute->GetXmlName();
    }
    EXPECT_EQ(first.GetID(), FirstIndexedAttr::kAttributeID);
    EXPECT_GE(first.GetID(), 0);
    EXPECT_LT(first.GetID(), kQueryAttributeIndexBase);
    EXPECT_GE(query.GetID(), kQueryAttributeIndexBase);
}

TEST(AttributeIndex, BaseTraitsDescribeNoClass) {
    const BaseAttributeTraits base;
    EXPECT_EQ(base.GetID(), -1);
    EXPECT_TRUE(base.GetXmlName().empty());
}

TEST(AttributeIndex, CountersHandOutConsecutiveNumbers) {
    const int a = NextAttributeIndex();
    const int b = NextAttributeIndex();
    EXPECT_EQ(b, a + 1);
    EXPECT_NE(a, FirstIndexedAttr::kAttributeID);
    EXPECT_NE(a, SecondIndexedAttr::kAttributeID);

    const int q = NextQueryAttributeIndex();
    EXPECT_GE(q, kQueryAttributeIndexBase);
    EXPECT_EQ(NextQueryAttributeIndex(), q + 1);
}

TEST(AttributeIndex, NoIndexIsGivenTwiceAcrossThreads) {
    constexpr int kThreads = 4;
    constexpr int kEach = 200;
    std::vector<std::vector<int>> drawn(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&drawn, t] {
            for (int i = 0; i < kEach; ++i) drawn[t].push_back(NextAttributeIndex());
        });
    }
    for (std::thread& thread : threads) thread.join();
    std::set<int> all;
    for (const auto& list : drawn) all.insert(list.begin(), list.end());
    EXPECT_EQ(all.size(), static_cast<std::size_t>(kThreads * kEach));
    // One unbroken run: nothing else draws meanwhile.
    EXPECT_EQ(*all.rbegin() - *all.begin() + 1, kThreads * kEach);
}

}  // namespace
