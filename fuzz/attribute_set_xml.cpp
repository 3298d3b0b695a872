// An object's attributes read from the project file's "Attributes" group:
// one attribute of every value kind, each child group read by its XML key,
// then the set validated, its issues compiled, written and read again.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "attributes/Attribute.h"
#include "attributes/AttributeData.h"
#include "attributes/AttributeDataTypes.h"
#include "attributes/AttributePairData.h"
#include "attributes/AttributeSet.h"
#include "attributes/Issue.h"
#include "attributes/IssueSet.h"
#include "attributes/SingleValueAttributeData.h"
#include "attributes/VectorAttributeData.h"
#include "attributes/WeightedGlobalIDVector.h"
#include "attributes/kinds/EnumAttributeData.h"
#include "attributes/kinds/LOSColorFunctionFactory.h"
#include "attributes/kinds/PairAttributeData.h"
#include "attributes/kinds/Vec3AttributeData.h"
#include "core/EnumStringTable.h"
#include "core/GlobalID.h"
#include "math/ContinuousDistributions.h"
#include "math/Quat.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

enum FuzzShade : int {};

const EnumStringTable& ShadeTable()
{
  static const EnumStringTable table = [] {
    EnumStringTable t;
    t.AddWithDisplayName(0, "ShadeLight", "Light");
    t.AddWithDisplayName(1, "ShadeDark", "Dark");
    t.AddWithDisplayName(5, "ShadeNone", "None");
    t.SetDefaultValue(5);
    t.SetContext("ctxShade");
    return t;
  }();
  return table;
}

} // namespace

template <>
struct EnumTableOf<FuzzShade> {
  static const EnumStringTable& Get() { return ShadeTable(); }
};

namespace {

// An attribute whose id and key are given at run time.
class AnyAttribute : public Attribute {
public:
  AnyAttribute(int id, std::string key, const AttributeData& initial)
      : Attribute(initial), m_id(id), m_key(std::move(key))
  {
  }
  std::unique_ptr<Attribute> Clone() const override { return std::make_unique<AnyAttribute>(*this); }
  int GetID() const override { return m_id; }
  const std::string& GetXmlName() const override { return m_key; }
  const std::string& GetContext() const override
  {
    static const std::string context = "ctxFuzz";
    return context;
  }
  const std::string& GetTitle() const override { return m_key; }
  const BaseAttributeTraits& GetTraits() const override
  {
    static const BaseAttributeTraits traits;
    return traits;
  }

private:
  int m_id;
  std::string m_key;
};

px::GlobalID Id(const char* text) { return px::GlobalID::S_FromString(text); }

// Every value kind once: each code the data-type table lists that gives a
// value, and the kinds that sit under a shared code.
std::vector<std::unique_ptr<AttributeData>> EveryKind()
{
  RegisterAttributeDataTypes();
  std::vector<std::unique_ptr<AttributeData>> values;
  for (const int code : AttributeData::S_GetDataTypeTable().GetValues()) {
    if (auto value = AttributeData::S_CreateData(code)) values.push_back(std::move(value));
  }
  values.push_back(std::make_unique<Vec3AttributeData>());
  values.push_back(std::make_unique<EnumAttributeData<FuzzShade>>(1));
  values.push_back(std::make_unique<PairAttributeData<IntAttributeData, GlobalIDVectorAttributeData>>());
  return values;
}

// The values a project would hold: every setter of the wide interface, each
// taken by the kinds it fits.
void FillIn(AttributeData& value)
{
  value.SetString("Gate A, [north]");
  value.SetBool(true);
  value.SetInt(42);
  value.SetDouble(-1.25);
  value.SetGlobalID(Id("0123456789abcdef0123456789abcdef"));
  value.SetVec3(Vec3d(1.5, -2, 0.25));
  value.SetQuat(Quat(0, 0.6, 0, 0.8));
  value.SetVectorInt({1, -2, 3});
  value.SetVectorDouble({0.5, 1e-7, -3});
  value.SetVectorString({"a", "b c", ""});
  value.SetVectorGlobalID({Id("0123456789abcdef0123456789abcdef"), Id("fedcba9876543210fedcba9876543210")});
  value.SetWeightedGlobalIDVector(WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChoiceManual,
                                                         {Id("00000000000000000000000000000001")}, {2.5}));
  value.SetDistribution(std::shared_ptr<Distribution>(std::make_shared<UniformDistribution>(1.0, 4.0)));
  value.SetColorFunction(LOSColorFunctionFactory::S_CreateFruinStairway(1));
  value.SetPair(IntAttributeData(7), GlobalIDVectorAttributeData({Id("00000000000000000000000000000002")}));
}

// Text list and set items holding a separator or a bracket, or blanks at
// their ends, do not survive a save in the file's list form (a documented
// limit of the format), so values holding them are not compared.
bool HasLossyTextItems(const AttributeData& value)
{
  const int type = value.GetDataType();
  if (type == AttributeData::DataTypePair) {
    return HasLossyTextItems(value.GetPairRef().GetFirst()) || HasLossyTextItems(value.GetPairRef().GetSecond());
  }
  if (type != AttributeData::DataTypeVectorString && type != AttributeData::DataTypeSetString) return false;
  for (const std::string& item : value.GetVectorString()) {
    if (item.find_first_of(",[](){}") != std::string::npos) return true;
    if (!item.empty() && (item.front() == ' ' || item.back() == ' ')) return true;
  }
  return false;
}

AttributeSet MakeSet(bool filled)
{
  AttributeSet set;
  int id = 1;
  for (const std::unique_ptr<AttributeData>& value : EveryKind()) {
    if (filled) FillIn(*value);
    auto attribute = std::make_unique<AnyAttribute>(id, "AttrFuzz" + std::to_string(id), *value);
    if (id % 3 == 0) attribute->SetFlag(Attribute::EmptyAllowed, true);
    if (id % 5 == 0) attribute->SetFlag(Attribute::KeepsValueOnReset, true);
    set.AddAttribute(std::move(attribute));
    ++id;
  }
  return set;
}

} // namespace

PX_FUZZ_TARGET(data, size)
{
  xml::Document doc;
  const xml::Group* root = px::fuzz::LoadRoot(doc, px::fuzz::AsText(data, size));
  if (root == nullptr) return 0;
  AttributeSet set = MakeSet(false);
  IssueSet issues;
  px::fuzz::Require(set.ReadXml(root, issues), "a group is always read");
  set.Validate(issues);
  for (const std::shared_ptr<Issue>& issue : issues.GetIssues()) (void)issue->Compile(nullptr);

  // Values are written in the file's own precision, so the first save may
  // round them; from then on a save and a read change nothing. Sets write
  // their members in hash order, which may differ after a read.
  const std::string first = px::fuzz::SavedDocument([&](xml::Group& group) { set.WriteXml(&group); });
  xml::Document firstDoc;
  AttributeSet again = MakeSet(false);
  again.ReadXml(px::fuzz::LoadRoot(firstDoc, first));
  const std::string second = px::fuzz::SavedDocument([&](xml::Group& group) { again.WriteXml(&group); });
  xml::Document secondDoc;
  AttributeSet third = MakeSet(false);
  third.ReadXml(px::fuzz::LoadRoot(secondDoc, second));
  again.ForEachAttribute([&](const Attribute& attribute) {
    const Attribute* other = third.GetAttribute(attribute.GetID());
    px::fuzz::Require(other != nullptr, "every attribute stays");
    if (HasLossyTextItems(attribute.GetData())) return;
    const int type = attribute.GetData().GetDataType();
    if (type >= AttributeData::DataTypeSetString && type <= AttributeData::DataTypeSetGlobalID) {
      px::fuzz::Require(attribute.GetData().Equals(other->GetData()), "a set reads back equal");
      return;
    }
    const std::string mine = px::fuzz::SavedDocument([&](xml::Group& group) { attribute.WriteXml(&group); });
    const std::string theirs = px::fuzz::SavedDocument([&](xml::Group& group) { other->WriteXml(&group); });
    if (mine != theirs) std::fprintf(stderr, "%s\n----\n%s\n", mine.c_str(), theirs.c_str());
    px::fuzz::Require(mine == theirs, "a written value reads back and writes the same");
  });
  const AttributeSet copy(set);
  (void)copy.Equals(set);
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const AttributeSet filled = MakeSet(true);
  out.push_back(px::fuzz::SavedDocument([&](xml::Group& root) { filled.WriteXml(&root); }));
  const AttributeSet plain = MakeSet(false);
  out.push_back(px::fuzz::SavedDocument([&](xml::Group& root) { plain.WriteXml(&root); }));
}
