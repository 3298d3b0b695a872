#include "attributes/AttributeData.h"

#include "attributes/AttributePairData.h"
#include "attributes/EmptyAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "attributes/kinds/ColorFunction.h"
#include "core/Logger.h"
#include "core/Translator.h"
#include "math/Color.h"
#include "math/Date.h"
#include "math/Distribution.h"
#include "math/Quat.h"
#include "math/TimeRange.h"
#include "math/Vec2d.h"
#include "math/Vec3d.h"

namespace {

// The defaults handed out by reference: one constant per operation, made on
// first use and destroyed at exit.
template <class T>
const T& DefaultOf() {
    static const T value{};
    return value;
}

}  // namespace

AttributeData::~AttributeData() = default;

bool AttributeData::IsSingleElement() const { return false; }
bool AttributeData::IsVector() const { return false; }

bool AttributeData::HasObjectReferences() const { return false; }
void AttributeData::GetObjectReferences(std::vector<AttributeObjectReference>&) const {}
void AttributeData::RemoveObjectReference(const px::GlobalID&, const std::vector<int>&) {}
void AttributeData::RemoveObjectReferences(const std::vector<px::GlobalID>&, const std::vector<std::vector<int>>&) {}

bool AttributeData::GetBool() const { return false; }
void AttributeData::SetBool(bool) {}
int AttributeData::GetInt() const { return 0; }
void AttributeData::SetInt(int) {}
float AttributeData::GetFloat() const { return static_cast<float>(GetDouble()); }
void AttributeData::SetFloat(float value) { SetDouble(static_cast<double>(value)); }
double AttributeData::GetDouble() const { return 0.0; }
void AttributeData::SetDouble(double) {}
const std::string& AttributeData::GetStringRef() const { return DefaultOf<std::string>(); }
std::string AttributeData::GetString() const { return {}; }
std::string AttributeData::GetDisplayString() const { return GetString(); }
void AttributeData::SetString(const std::string&) {}
const px::GlobalID& AttributeData::GetGlobalIDRef() const { return DefaultOf<px::GlobalID>(); }
px::GlobalID AttributeData::GetGlobalID() const { return {}; }
void AttributeData::SetGlobalID(const px::GlobalID&) {}
const TimeRange& AttributeData::GetTimeRangeRef() const { return DefaultOf<TimeRange>(); }
TimeRange AttributeData::GetTimeRange() const { return {}; }
void AttributeData::SetTimeRange(const TimeRange&) {}
Date AttributeData::GetDate() const { return {}; }
void AttributeData::SetDate(const Date&) {}
const Color& AttributeData::GetColorRef() const { return DefaultOf<Color>(); }
Color AttributeData::GetColor() const { return {}; }
void AttributeData::SetColor(const Color&) {}
const Vec2d& AttributeData::GetVec2Ref() const { return DefaultOf<Vec2d>(); }
Vec2d AttributeData::GetVec2() const { return {}; }
void AttributeData::SetVec2(const Vec2d&) {}
const Vec3d& AttributeData::GetVec3Ref() const { return DefaultOf<Vec3d>(); }
Vec3d AttributeData::GetVec3() const { return {}; }
void AttributeData::SetVec3(const Vec3d&) {}
const Quat& AttributeData::GetQuatRef() const { return DefaultOf<Quat>(); }
Quat AttributeData::GetQuat() const { return {}; }
void AttributeData::SetQuat(const Quat&) {}

const std::vector<int>& AttributeData::GetVectorIntRef() const { return DefaultOf<std::vector<int>>(); }
void AttributeData::GetVectorInt(std::vector<int>&) const {}
std::vector<int> AttributeData::GetVectorInt() const { return {}; }
void AttributeData::SetVectorInt(const std::vector<int>&) {}
const std::vector<double>& AttributeData::GetVectorDoubleRef() const { return DefaultOf<std::vector<double>>(); }
void AttributeData::GetVectorDouble(std::vector<double>&) const {}
std::vector<double> AttributeData::GetVectorDouble() const { return {}; }
void AttributeData::SetVectorDouble(const std::vector<double>&) {}
const std::vector<std::string>& AttributeData::GetVectorStringRef() const {
    return DefaultOf<std::vector<std::string>>();
}
void AttributeData::GetVectorString(std::vector<std::string>&) const {}
std::vector<std::string> AttributeData::GetVectorString() const { return {}; }
void AttributeData::SetVectorString(const std::vector<std::string>&) {}
const std::vector<px::GlobalID>& AttributeData::GetVectorGlobalIDRef() const {
    return DefaultOf<std::vector<px::GlobalID>>();
}
void AttributeData::GetVectorGlobalID(std::vector<px::GlobalID>&) const {}
std::vector<px::GlobalID> AttributeData::GetVectorGlobalID() const { return {}; }
void AttributeData::SetVectorGlobalID(const std::vector<px::GlobalID>&) {}
const WeightedGlobalIDVector& AttributeData::GetWeightedGlobalIDVectorRef() const {
    return DefaultOf<WeightedGlobalIDVector>();
}
WeightedGlobalIDVector AttributeData::GetWeightedGlobalIDVector() const { return WeightedGlobalIDVector(); }
void AttributeData::SetWeightedGlobalIDVector(const WeightedGlobalIDVector&) {}

const std::unique_ptr<Distribution>& AttributeData::GetDistribution() const { return DefaultOf<std::unique_ptr<Distribution>>(); }
void AttributeData::SetDistribution(const std::shared_ptr<Distribution>&) {}
void AttributeData::SetDistribution(const std::unique_ptr<Distribution>&) {}
const std::unique_ptr<ColorFunction>& AttributeData::GetColorFunction() const {
    return DefaultOf<std::unique_ptr<ColorFunction>>();
}
void AttributeData::SetColorFunction(const std::shared_ptr<ColorFunction>&) {}
void AttributeData::SetColorFunction(const std::unique_ptr<ColorFunction>&) {}

const AttributePairData& AttributeData::GetPairRef() const { return DefaultOf<AttributePairData>(); }
AttributePairData AttributeData::GetPair() const { return AttributePairData(); }
void AttributeData::SetPair(const AttributeData& first, const AttributeData& second) {
    const AttributePairData pair(first, second);
    SetPair(pair);
}
void AttributeData::SetPair(const AttributePairData&) {}

int AttributeData::GetSetSize() const { return 0; }
void AttributeData::GetSetElements(std::vector<AttributeDataKey>&) const {}
bool AttributeData::SetContains(const AttributeDataKey&) const { return false; }
void AttributeData::ClearSet() {}
void AttributeData::RemoveFromSet(const AttributeDataKey&) {}
void AttributeData::AddToSet(const AttributeDataKey&) {}
void AttributeData::AddToSetWithValue(const AttributeDataKey&, const AttributeData&) {}
const AttributeData& AttributeData::GetSetValue(const AttributeDataKey&) const {
    return DefaultOf<EmptyAttributeData>();
}
void AttributeData::ForEachSetElement(std::function<void(const AttributeDataKey&)>) const {}
void AttributeData::ForEachSetElementWithValue(std::function<void(const AttributeDataKey&, const AttributeData&)>) const {}

std::vector<float> AttributeData::GetVectorFloat() const {
    const std::vector<double> values = GetVectorDouble();
    std::vector<float> out;
    out.reserve(values.size());
    for (const double v : values) out.push_back(static_cast<float>(v));
    return out;
}

template <> Color AttributeData::GetValue<Color>() const { return GetColor(); }
template <> Date AttributeData::GetValue<Date>() const { return GetDate(); }
template <> Quat AttributeData::GetValue<Quat>() const { return GetQuat(); }
template <> TimeRange AttributeData::GetValue<TimeRange>() const { return GetTimeRange(); }
template <> Vec2d AttributeData::GetValue<Vec2d>() const { return GetVec2(); }
template <> Vec3d AttributeData::GetValue<Vec3d>() const { return GetVec3(); }
template <> WeightedGlobalIDVector AttributeData::GetValue<WeightedGlobalIDVector>() const {
    return GetWeightedGlobalIDVector();
}
template <> const Color& AttributeData::GetValueRef<Color>() const { return GetColorRef(); }
template <> const Quat& AttributeData::GetValueRef<Quat>() const { return GetQuatRef(); }
template <> const TimeRange& AttributeData::GetValueRef<TimeRange>() const { return GetTimeRangeRef(); }
template <> const Vec2d& AttributeData::GetValueRef<Vec2d>() const { return GetVec2Ref(); }
template <> const Vec3d& AttributeData::GetValueRef<Vec3d>() const { return GetVec3Ref(); }
template <> const WeightedGlobalIDVector& AttributeData::GetValueRef<WeightedGlobalIDVector>() const {
    return GetWeightedGlobalIDVectorRef();
}

vq::Log& operator<<(vq::Log& log, const AttributeData* value) {
    if (!log.IsEnabled()) return log;
    if (value == nullptr) return log << Translator::Translate("ctxDefault", "<null>");
    return log << value->GetString();
}
