// Weighted object lists read from text ("[[g,w],...]") and from a document's
// list group or element. Any input gives a list with one weight per id; the
// text written for it is stable after the first save, and a list with
// finite weights comes back equal from its own group.

#include "fuzz/FuzzTarget.h"
#include "fuzz/FuzzXml.h"

#include "attributes/WeightedGlobalIDVectorAttributeData.h"
#include "attributes/WeightedGlobalIDVectorText.h"
#include "core/Exception.h"
#include "core/XmlTree.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

void Check(const WeightedGlobalIDVectorAttributeData& value)
{
  const WeightedGlobalIDVector& list = value.GetWeightedGlobalIDVectorRef();
  px::fuzz::Require(list.GetWeights().size() == list.GetGlobalIDs().size(), "every id has its weight");
  (void)value.IsValid();

  // The text after one save reads back to the same text.
  const std::string once = value.GetString();
  WeightedGlobalIDVectorAttributeData reread;
  reread.SetString(once);
  px::fuzz::Require(reread.GetString() == once, "the list's text is stable after one save");
  (void)ToString(list, 3);

  // Its own group reads back equal unless a weight is not finite.
  xml::Group holder("Attr");
  if (!value.WriteToXml(&holder, "Data")) return;
  WeightedGlobalIDVectorAttributeData back;
  px::fuzz::Require(back.ReadFromXml(&holder, "Data"), "a written list group reads");
  const auto& weights = list.GetWeights();
  if (std::all_of(weights.begin(), weights.end(), [](double w) { return std::isfinite(w); })) {
    px::fuzz::Require(back.Equals(value), "a list reads back from its own group");
  }
}

} // namespace

PX_FUZZ_TARGET(data, size)
{
  px::fuzz::Input input(data, size);
  const bool asDocument = (input.Byte() & 1) != 0;
  if (!asDocument) {
    WeightedGlobalIDVectorAttributeData value;
    value.SetString(std::string(input.Rest()));
    Check(value);
    return 0;
  }

  xml::Document doc;
  const xml::Group* root = px::fuzz::LoadRoot(doc, input.Rest());
  if (root == nullptr) return 0;
  WeightedGlobalIDVectorAttributeData value;
  (void)value.ReadFromXml(root, "Data");
  Check(value);
  const WeightedGlobalIDVector read =
      ReadWeightedGlobalIDVectorElement(*root, "Origins", WeightedGlobalIDVector(), false);
  Check(WeightedGlobalIDVectorAttributeData(read));
  try {
    (void)ReadWeightedGlobalIDVectorElement(*root, "Origins", WeightedGlobalIDVector(), true);
  } catch (const vq::Exception&) {
    // A required element that is missing raises, as the XML layer does.
  }
  return 0;
}

PX_FUZZ_SEEDS(out)
{
  const px::GlobalID a = px::GlobalID::S_FromString("0123456789abcdef0123456789abcdef");
  const px::GlobalID b = px::GlobalID::S_FromString("fedcba9876543210fedcba9876543210");
  const WeightedGlobalIDVector lists[] = {
      WeightedGlobalIDVector(),
      WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChoiceManual, {{a, 0.25}, {b, 0.75}}),
      WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedChanceAuto, {{a, 100}, {b, 100}}),
      WeightedGlobalIDVector(WeightedGlobalIDVector::WeightedNone, {{a, 1.0 / 3}, {px::GlobalID(), 1e-9}}),
  };
  for (const WeightedGlobalIDVector& list : lists) {
    out.push_back(std::string(1, '\0') + ToString(list));
    out.push_back(std::string(1, '\0') + ToString(list, 4));
    out.push_back(std::string(1, '\1') + px::fuzz::SavedDocument([&](xml::Group& root) {
      WeightedGlobalIDVectorAttributeData(list).WriteToXml(&root, "Data");
      root.AddElement(std::make_unique<xml::Element>("Origins", ToString(list)));
    }));
  }
}
