#pragma once

// Small attribute classes for the tests of the attribute layer. Their ids are
// whatever the tests give them; nothing writes them anywhere.

#include "attributes/AttributeImpl.h"
#include "attributes/DistributionAttributeData.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/TextDocumentAttributeData.h"
#include "attributes/VectorAttributeData.h"

#include <memory>
#include <string>

namespace attrtest {

struct SpeedAttr : AttrWithDefault<AttributeImpl<SpeedAttr, DoubleAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    SpeedAttr() : AttrWithDefault(DoubleAttributeData(1.5)) {}
    static inline const int kAttributeID = 101;
    static inline const std::string kXmlName = "AttrTestSpeed";
    static inline const std::string kTitleContext = "ctxTestProfile";
    static inline const std::string kTitle = "Walking Speed";
};

struct CountAttr : AttributeImpl<CountAttr, IntAttributeData> {
    using AttributeImpl::AttributeImpl;
    CountAttr() : AttributeImpl(IntAttributeData(3)) {}
    static inline const int kAttributeID = 102;
    static inline const std::string kXmlName = "AttrTestCount";
    static inline const std::string kTitleContext = "ctxTestProfile";
    static inline const std::string kTitle = "Count";
};

struct HeightAttr : AttrWithDefault<AttributeImpl<HeightAttr, DistributionAttributeData>> {
    using AttrWithDefault::AttrWithDefault;
    HeightAttr() : AttrWithDefault(DistributionAttributeData()) {}
    static inline const int kAttributeID = 103;
    static inline const std::string kXmlName = "AttrTestHeight";
    static inline const std::string kTitleContext = "ctxTestProfile";
    static inline const std::string kTitle = "Height";
};

// A reference list whose class has its own issue texts.
struct MembersAttr : AttributeImpl<MembersAttr, GlobalIDVectorAttributeData> {
    using AttributeImpl::AttributeImpl;
    MembersAttr() : AttributeImpl(GlobalIDVectorAttributeData()) {}
    std::string GetInvalidValueText() const override { return "Members must be floors"; }
    std::string GetMissingValueText() const override { return "No members chosen"; }
    static inline const int kAttributeID = 104;
    static inline const std::string kXmlName = "AttrTestMembers";
    static inline const std::string kTitleContext = "ctxTestGroup";
    static inline const std::string kTitle = "Members";
};

struct SourceAttr : AttributeImpl<SourceAttr, TextDocumentAttributeData> {
    using AttributeImpl::AttributeImpl;
    SourceAttr() : AttributeImpl(TextDocumentAttributeData()) {}
    static inline const int kAttributeID = 105;
    static inline const std::string kXmlName = "AttrTestSource";
    static inline const std::string kTitleContext = "ctxTestScript";
    static inline const std::string kTitle = "Source";
};

struct WeightsAttr : AttributeImpl<WeightsAttr, DoubleVectorAttributeData> {
    using AttributeImpl::AttributeImpl;
    WeightsAttr() : AttributeImpl(DoubleVectorAttributeData()) {}
    static inline const int kAttributeID = 106;
    static inline const std::string kXmlName = "AttrTestWeights";
    static inline const std::string kTitleContext = "ctxTestProfile";
    static inline const std::string kTitle = "Weights";
};

}  // namespace attrtest
